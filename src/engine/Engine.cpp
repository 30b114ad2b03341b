#include "engine/Engine.h"

#include <SDL.h>

#include <future>

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/input/ActionMaps.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/navigation/Navigation.h"
#include "engine/online/HouseAdService.h"
#include "engine/online/SqliteGamesService.h"
#include "engine/online/SqliteRealtimeDatabase.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
constexpr float kLongestFrame = 0.1f;
}  // namespace

void LoadContent(const std::string& root) {
    LoadAssets(root);
    text::Localization::Get().Load(root + "/strings");
}

void LoadAssets(const std::string& root) {
    Assets& assets = Assets::Get();
    assets.Clear();
    LoadContext palette("content/palette.json");
    SetPalette(ReadContentJson(root + "/palette.json", palette.file), palette);
    if (!palette.mistakes.empty()) throw ContentError(palette.mistakes);
    assets.SetFolderType("models", "Model");
    assets.SetFolderType("sounds", "SoundRecipe");
    assets.SetFolderType("animation/clips", "AnimationClip");
    assets.SetFolderType("animation/controllers", "AnimatorController");
    assets.SetFolderType("ui", "Theme");
    assets.LoadAll(root, {"data", "models", "sounds", "animation", "ui"});
}

Engine* Engine::Current() {
    return g_engine;
}

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (!options_.dataDir.empty()) paths::SetDataFolder(options_.dataDir);
    if (!options_.contentDir.empty()) paths::SetContentFolder(options_.contentDir);
    dataDir_ = paths::DataFolder().string();
    contentDir_ = paths::ContentFolder().string();
    log::Open(dataDir_ + "/frangipani.log", options_.verbose);
    log::Info("frangipani {} starting; data in {}, content in {}", FRANGIPANI_VERSION, dataDir_, contentDir_);
    // The assets load while the window, the devices and the services open: the two take about as long.
    std::future<void> assets = std::async(std::launch::async, [root = contentDir_] { LoadAssets(root); });

    render::WindowDesc desc;
    desc.size = options_.size;
    desc.fullscreen = options_.fullscreen;
    window_ = std::make_unique<render::Window>(desc);
    log::Info("drawing with {}", window_->RendererName());

    input_ = std::make_unique<Input>();
    input_->SetMouseAsFinger(options_.device == "mobile");
    input_->Feed(InputEvent::Resized(window_->Size()));
    actions_ = std::make_unique<ActionMaps>(*input_);
    actions_->LoadFile(contentDir_ + "/input.json", "content/input.json");
    actions_->Enable("Player");
    preferences_ = std::make_unique<Preferences>(paths::DataFolder() / "prefs.json");
    sound_ = std::make_unique<audio::SoundManager>(audio::AudioDevice::OpenDefault());
    const std::filesystem::path servicesFile =
        options_.servicesFile.empty() ? online::SqliteGamesService::DefaultFile(paths::DataFolder())
                                      : std::filesystem::path(options_.servicesFile);
    games_ =
        std::make_unique<online::SqliteGamesService>(servicesFile, options_.account, paths::DataFolder());
    online::GamesService::SetCurrent(games_.get());
    database_ = std::make_unique<online::SqliteRealtimeDatabase>(servicesFile);
    online::RealtimeDatabase::SetCurrent(database_.get());
    ads_ = std::make_unique<online::HouseAdService>(servicesFile, paths::DataFolder());
    online::AdService::SetCurrent(ads_.get());

    assets.get();
    text::Localization::Get().Load(contentDir_ + "/strings");
    world_ = std::make_unique<World>(options_.seed);
    physics_ = std::make_unique<physics::PhysicsWorld>(*world_);
    world_->systems.physicsStep = [this](float dt) { physics_->Step(dt); };
    navigation_ = std::make_unique<nav::Navigation>(*world_);  // takes world_->systems.agents
    content_ = std::make_unique<ContentLoader>(*world_, contentDir_);
    renderer_ = std::make_unique<render::SceneRenderer>(*window_, *world_);
    ui_ = std::make_unique<ui::UiSystem>(*input_, window_.get());
    world_->systems.draw = [this] {
        if (drawing_) {
            DrawFrame();
        } else {
            renderer_->UpdateCamera();
            ui_->Prepare();
        }
    };
    animation::InstallAnimation(*world_);
    world_->sceneLoader = [this](World&, const std::string& name) { content_->LoadScene(name); };
    g_engine = this;
    try {
        world_->LoadScene(options_.scene);
    } catch (...) {
        g_engine = nullptr;
        throw;
    }
}

Engine::~Engine() {
    if (g_engine == this) g_engine = nullptr;
    if (games_ && world_) {
        // A save asked for in the last frames is still on its way to the account: let it land.
        World::DestructionHold hold(*world_);
        games_->Settle();
    }
    // The world goes first: its components unregister from the renderer as they are destroyed.
    content_.reset();
    navigation_.reset();  // before the world, whose agent step it unhooks
    world_.reset();
    ui_.reset();
    physics_.reset();
    renderer_.reset();
    sound_.reset();
    games_.reset();
    database_.reset();
    ads_.reset();
    Assets::Get().Clear();
    window_.reset();
    log::Close();
}

void Engine::Step(float dt, bool pollWindow) {
    input_->BeginFrame();
    ui_->BeginFrame();
    // The interface hears each event first and hands on what it does not use.
    auto feed = [this](const InputEvent& event) {
        if (auto passed = ui_->Filter(event)) input_->Feed(*passed);
    };
    if (pollWindow) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Closing the window asks to quit even while the renderer keeps a hidden one of its own.
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
                 event.window.windowID == window_->Id()))
                closeRequested_ = true;
            if (auto translated = FromSdl(event, window_->Size())) feed(*translated);
        }
    } else {
        // The caller gives the input; a signal to quit still comes as an event.
        closeRequested_ = closeRequested_ || SDL_QuitRequested();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    for (const InputEvent& event : injected_) feed(event);
    injected_.clear();
    actions_->Update();
    ApplyInputRequests();
    {
        // Answers of the games service run game code: what it destroys waits for the frame's end.
        World::DestructionHold hold(*world_);
        games_->Pump(dt);
        database_->Pump(dt);
        ads_->Pump(dt);
    }
    world_->Frame(dt);
    sound_->Update();
}

void Engine::ApplyInputRequests() {
    if (input_->IsCursorLocked() != cursorLocked_) {
        cursorLocked_ = input_->IsCursorLocked();
        SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
    }
    if (input_->IsTextEntryOn() != textEntry_) {
        textEntry_ = input_->IsTextEntryOn();
        if (textEntry_)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

int Engine::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    while (!closeRequested_ && !world_->QuitRequested()) {
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = std::min(static_cast<float>((now - last) / frequency), kLongestFrame);
        last = now;
        Step(dt);
        if (options_.frameRateTarget > 0) {
            double budget = 1.0 / options_.frameRateTarget;
            double spent = (SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) SDL_Delay(static_cast<uint32_t>((budget - spent) * 1000));
        }
    }
    log::Info("frangipani closing");
    return 0;
}

void Engine::DrawFrame() {
    // The interface is laid out first, with this frame's camera (for elements that follow the world),
    // so that the scene is left out when the interface will paint over all of it.
    renderer_->UpdateCamera();
    ui_->Prepare();
    // The last frame is shown only now: its last pixels were written while this one was simulated.
    window_->ShowLastFrame();
    if (!ui_->CoversScreen()) renderer_->Draw();
    ui_->Paint();
    window_->EndFrame();
}

void Engine::SaveScreenshot(const std::string& path) {
    DrawFrame();
    window_->ReadPixels().SavePng(path);
}

}  // namespace engine
