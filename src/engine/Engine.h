#pragma once
// The engine assembled: a window with its GL context, input, the world, content and drawing. The game
// registers its types, makes an Engine and calls Run; the pilot calls Step with its own frame time
// and its own input events instead.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

class World;
class Input;
class ActionMaps;
class ContentLoader;
class Preferences;
namespace render {
class Window;
class SceneRenderer;
}  // namespace render
namespace audio {
class SoundManager;
}  // namespace audio
namespace physics {
class PhysicsWorld;
}  // namespace physics
namespace nav {
class Navigation;
}  // namespace nav
namespace ui {
class UiSystem;
}  // namespace ui
namespace online {
class GamesService;
class RealtimeDatabase;
class AdService;
}  // namespace online

struct EngineOptions {
    IVec2 size{1280, 720};
    bool fullscreen = false;
    /// Where progress, preferences and the log live; empty: the user's data folder.
    std::string dataDir;
    /// Where content lives; empty: found from the executable or the source tree.
    std::string contentDir;
    /// The games service's file, shareable between running games; empty: services.sqlite in the data folder.
    std::string servicesFile;
    /// The account a manual sign-in signs in to; empty: the user's login name.
    std::string account;
    uint64_t seed = 1;
    /// "pc" or "mobile".
    std::string device = "pc";
    /// Developer tools are offered (the game's and the pilot's --dev).
    bool developer = false;
    bool verbose = false;
    /// The first scene to load.
    std::string scene = "menu";
    /// Frames per second Run aims for; 0 runs as fast as it can.
    int frameRateTarget = 60;
};

/// Loads what every world shares from the content folder: the palette, data assets, models, sounds,
/// animation, the theme and the string tables. The Engine calls it; tools without a window may too.
void LoadContent(const std::string& root);
/// LoadContent less the string tables: touches no window, device or event, so it may run on a thread
/// of its own while nothing else uses the assets.
void LoadAssets(const std::string& root);

class Engine {
public:
    /// Opens the window and loads content; throws EngineError (or ContentError) with one clear message.
    explicit Engine(EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs frames in real time until the game quits or the window is closed; returns the exit code.
    int Run();
    /// Runs one frame of `dt` seconds: the window's events (when `pollWindow`), then the queued ones.
    /// Not polled, the window's events are dropped, all but a request to quit (see CloseRequested).
    void Step(float dt, bool pollWindow = true);
    /// Whether the window was closed or the process asked to quit (e.g. by a signal).
    bool CloseRequested() const { return closeRequested_; }
    /// Queues an input event for the next Step, as if the player had made it.
    void Inject(InputEvent event) { injected_.push_back(std::move(event)); }
    /// Writes what the window shows now as a PNG.
    void SaveScreenshot(const std::string& path);
    /// Whether frames are drawn and shown (the default). Off, a frame runs the game just the same, brings
    /// the camera and the interface's layout up to date, and draws nothing: a headless run that nobody
    /// watches spends its time on the game and not on software rasterising. Screenshots still draw.
    void SetDrawing(bool on) { drawing_ = on; }
    bool Drawing() const { return drawing_; }

    World& GetWorld() { return *world_; }
    Input& GetInput() { return *input_; }
    ActionMaps& Actions() { return *actions_; }
    ContentLoader& Content() { return *content_; }
    Preferences& Prefs() { return *preferences_; }
    render::Window& GetWindow() { return *window_; }
    render::SceneRenderer& Renderer() { return *renderer_; }
    /// The interface: drawn over the scene, and first to hear the pointer.
    ui::UiSystem& Ui() { return *ui_; }
    physics::PhysicsWorld& Physics() { return *physics_; }
    nav::Navigation& Navigation() { return *navigation_; }
    /// Silent when there is no audio device.
    audio::SoundManager& Sound() { return *sound_; }
    /// Accounts and saved games; also the current games service while this engine lives.
    online::GamesService& Games() { return *games_; }
    /// The realtime database, in the games service's file; also the current one while this engine lives.
    online::RealtimeDatabase& Database() { return *database_; }
    /// Advertisements, logged in the games service's file; also the current advertising service.
    online::AdService& Ads() { return *ads_; }
    /// Frames per second Run aims for from the next frame on; 0 runs as fast as it can.
    void SetFrameRateTarget(int framesPerSecond) { options_.frameRateTarget = std::max(framesPerSecond, 0); }
    int FrameRateTarget() const { return options_.frameRateTarget; }
    const EngineOptions& Options() const { return options_; }
    const std::string& DataDir() const { return dataDir_; }
    const std::string& ContentDir() const { return contentDir_; }

    static Engine* Current();

private:
    void ApplyInputRequests();
    /// The scene, unless the interface covers it whole, and the interface over it.
    void DrawFrame();

    EngineOptions options_;
    std::string dataDir_;
    std::string contentDir_;
    std::unique_ptr<render::Window> window_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<ActionMaps> actions_;
    std::unique_ptr<Preferences> preferences_;
    std::unique_ptr<World> world_;
    std::unique_ptr<physics::PhysicsWorld> physics_;
    std::unique_ptr<nav::Navigation> navigation_;
    std::unique_ptr<ContentLoader> content_;
    std::unique_ptr<render::SceneRenderer> renderer_;
    std::unique_ptr<ui::UiSystem> ui_;
    std::unique_ptr<audio::SoundManager> sound_;
    std::unique_ptr<online::GamesService> games_;
    std::unique_ptr<online::RealtimeDatabase> database_;
    std::unique_ptr<online::AdService> ads_;
    std::vector<InputEvent> injected_;
    bool drawing_ = true;
    bool closeRequested_ = false;
    bool cursorLocked_ = false;
    bool textEntry_ = false;
};

}  // namespace engine
