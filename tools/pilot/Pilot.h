#pragma once
// The pilot plays the real game with no display and a fixed frame time, as fast as it can, through
// the same input events a person makes. Journeys use it as a library; its command line runs scripts.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/RenderQuality.h"

namespace engine {
class SceneObject;
}

namespace pilot {

class Pilot;

struct PilotOptions {
    std::string scene = "menu";
    uint64_t seed = 1;
    int fps = 60;
    engine::IVec2 size{1280, 720};
    std::string device = "pc";
    /// The game offers its developer tools (--dev).
    bool developer = false;
    /// Empty: a fresh temporary folder, removed when the pilot ends.
    std::string dataDir;
    /// The accounts file; empty: the one in the data folder. Several pilots may share one.
    std::string servicesFile;
    /// The account a sign-in signs in to; empty: the user's login name.
    std::string account;
    /// The game's log goes to stderr as well as to its file.
    bool verbose = false;
    /// The most the drawing may cost, whatever the game's settings ask for: the software renderer spends
    /// most of a headless frame on shadows and lights, so a long walk runs faster at a lower one.
    engine::render::RenderQuality quality = engine::render::RenderQuality::High;
    /// Every frame is drawn; off, only screenshots draw and the rest of each frame runs as before.
    bool draw = true;
};

/// A command that could not be carried out; the message says why.
class PilotFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Pilot {
public:
    /// Starts the game headless (SDL's offscreen driver) and loads the first scene.
    explicit Pilot(PilotOptions options);
    ~Pilot();

    engine::Engine& Game() { return *engine_; }
    const PilotOptions& Options() const { return options_; }

    /// Lets `seconds` of game time pass at the pilot's frame rate.
    void Wait(double seconds);
    /// Runs one frame.
    void Frame();
    /// Raised after every frame the pilot runs, however it was asked for (a wait, a walk, a press): for
    /// observers that must see each frame.
    engine::Event<> frameRun;
    /// Runs frames until `condition` holds; PilotFailure after `seconds` of game time.
    void Until(const std::function<bool()>& condition, double seconds, const std::string& what);

    void Press(const std::string& key);
    void Hold(const std::string& key);
    void Release(const std::string& key);
    void Type(const std::string& text);

    /// The screen position (pixels, origin bottom-left) of a world point; false when behind the camera.
    bool ScreenPoint(engine::Vec3 world, engine::Vec2& screen) const;
    /// Moves the mouse to a screen point, or to where an object is on screen.
    void PointAt(engine::Vec2 screen);
    void PointAt(const std::string& object);
    void Click(const std::string& object);
    void Drag(const std::string& from, const std::string& to);
    /// Turns the mouse wheel by `steps` (+Y away from the player) with the pointer on the object.
    void Scroll(const std::string& object, engine::Vec2 steps);
    /// Turns the view with the look input until the camera looks at the object: the mouse on
    /// keyboard and mouse, a finger dragged over the look area on touch. PilotFailure when the view
    /// cannot be turned there.
    void Look(const std::string& object);
    /// `within`: how far from the middle of the view the point may be, in metres.
    void Look(engine::Vec3 world, float within = 0.3f);
    /// Walks the object named "Player" to the object along the navigation mesh with the move input:
    /// W steered by the mouse on keyboard and mouse, a finger on the on-screen stick on touch. What the
    /// mesh does not know (a hearse on the road, whatever the player is caught on) it goes round. Keys
    /// held before (a run key) stay held. While the game has the walking controls switched off (a pop-up,
    /// a talk) the player lets go and waits for them. PilotFailure when the player stops getting closer
    /// for 4 s of walking, or the controls stay off for 10 s.
    void Walk(const std::string& object);
    /// `reach`: metres from `world` (in the ground plane) that count as there.
    void Walk(engine::Vec3 world, const std::string& what, float reach = 1.2f);
    /// Moves the mouse by a delta in pixels (+Y up), leaving the pointer where it is.
    void MoveMouse(engine::Vec2 delta);
    /// Fingers: several may be down at once.
    void FingerDown(int finger, engine::Vec2 screen);
    void FingerMove(int finger, engine::Vec2 screen);
    void FingerUp(int finger, engine::Vec2 screen);

    /// VALUE is "Type.field" (the first live component of that type) or "OBJECT:Type.field"; objects
    /// also have "OBJECT:position", "OBJECT:active" and "OBJECT:name".
    nlohmann::ordered_json Read(const std::string& value) const;
    void Set(const std::string& value, const nlohmann::ordered_json& json);
    /// Calls "Type.Operation" on the first live component of that type (or "OBJECT:Type.Operation").
    void Call(const std::string& operation, const std::vector<nlohmann::ordered_json>& arguments);
    /// The object tree, one object a line, indented, with component types.
    std::string Tree(const std::string& object = "") const;
    void Shot(const std::string& file);
    /// Quits and starts again on the same data folder.
    void Restart();

    /// Runs one script line; PilotFailure with the reason when it fails.
    void RunLine(const std::string& line);
    /// Runs a whole script; returns 0, or 1 after printing the line number and the reason to stderr.
    int RunScript(std::istream& script);

private:
    void Start();
    engine::SceneObject& FindObject(const std::string& path) const;
    void CheckFaults() const;
    bool OnTouch() const { return options_.device == "mobile"; }
    /// The screen centre of the first live component of a registered type, for the touch controls.
    engine::Vec2 ControlCentre(const std::string& type) const;
    /// Moves the look input by a screen delta for this frame (mouse, or the look finger).
    void LookBy(engine::Vec2 delta);

    PilotOptions options_;
    std::string tempDir_;
    std::unique_ptr<engine::Engine> engine_;
    engine::Vec2 pointer_{0};
    /// The finger the pilot looks with on touch, while it is down.
    bool lookFingerDown_ = false;
    /// The part of a pixel the mouse has still to move.
    engine::Vec2 mouseCarry_{0};
    engine::Vec2 lookFinger_{0};
};

}  // namespace pilot
