// The pilot on a small scene of its own over the shipped content: its commands, its failures and its
// screenshots; and on the grounds, walking round what the navigation mesh does not know and on past a pop-up.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "pilot/Pilot.h"
#include "progression/achievements/AchievementClass.h"
#include "tools/ContentWithScene.h"

namespace {

// Three lamps on a lawn under a frangipani, seen from above the path.
constexpr const char* kScene = R"({"objects": [
    {"name": "Sky", "rotation": [50, 70, 0], "components": {"Atmosphere": {"useObjectRotation": true}}},
    {"name": "Camera", "position": [-8, 6, -14], "rotation": [20, 20, 0], "components": {"VirtualCamera": {"fieldOfView": 50}}},
    {"name": "Ground", "components": {"MeshRenderer": {"model": "models/grounds/ground", "isStatic": true}}},
    {"name": "Frangipani", "position": [-3, 0, 2], "components": {"MeshRenderer": {"model": "models/grounds/frangipani"}}},
    {"name": "Lamp{i}", "position": [1.6, 0, -10], "repeat": {"count": 3, "offset": [0, 0, 5]},
     "components": {"MeshRenderer": {"model": "models/grounds/lamp"}},
     "children": [{"name": "Glow", "position": [0, 2.1, 0], "components": {"LampLight": {"range": 5}}}]}
]})";

pilot::PilotOptions Headless() {
    pilot::PilotOptions options;
    options.size = {480, 270};
    options.scene = "lamps";
    return options;
}

class Pilot : public testing::Test {
protected:
    pilottest::ContentWithScene content{"lamps", kScene};
};

TEST_F(Pilot, ReadsSetsAndCallsThroughTheSchema) {
    pilot::Pilot p(Headless());
    EXPECT_EQ(p.Read("Lamp1/Glow:LampLight.range"), nlohmann::ordered_json(5.0));
    p.Set("Lamp1/Glow:LampLight.range", 7.5);
    EXPECT_EQ(p.Read("Lamp1/Glow:LampLight.range"), nlohmann::ordered_json(7.5));
    EXPECT_EQ(p.Read("Lamp1:name"), nlohmann::ordered_json("Lamp1"));
    p.Call("Lamp1:Object.SetActive", {false});
    EXPECT_EQ(p.Read("Lamp1:active"), nlohmann::ordered_json(false));
    EXPECT_NE(p.Tree().find("Frangipani [MeshRenderer]"), std::string::npos);
}

TEST_F(Pilot, ScriptFailsWithTheLineAndTheReason) {
    struct Case {
        const char* script;
        int exitCode;
    };
    const Case cases[] = {
        {"wait 0.5\nexpect Lamp0/Glow:LampLight.range == 5\n", 0},
        {"until Lamp0/Glow:LampLight.range >= 5 within 1\n", 0},
        {"expect Lamp0/Glow:LampLight.range == 6\n", 1},
        {"until Lamp0/Glow:LampLight.range > 5 within 0.2\n", 1},
        {"print Nothing:LampLight.range\n", 1},
        {"call Lamp0/Glow:LampLight.Explode\n", 1},
        {"press Spcae\n", 1},
        {"frobnicate\n", 1},
    };
    pilot::Pilot p(Headless());
    for (const Case& c : cases) {
        std::istringstream script(c.script);
        EXPECT_EQ(p.RunScript(script), c.exitCode) << c.script;
    }
}

TEST_F(Pilot, ShotWritesWhatTheCameraSees) {
    pilot::Pilot p(Headless());
    auto file = std::filesystem::temp_directory_path() / "frangipani-pilot-shot.png";
    p.Shot(file.string());
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::filesystem::remove(file);
}

TEST_F(Pilot, RestartKeepsTheDataFolderAndStartsAFreshWorld) {
    pilot::Pilot p(Headless());
    p.Wait(1.0);
    double before = engine::World::Current().time.time;
    p.Restart();
    EXPECT_LT(engine::World::Current().time.time, before);
    EXPECT_EQ(p.Read("Lamp0/Glow:LampLight.range"), nlohmann::ordered_json(5.0));
}

TEST_F(Pilot, ClosingTheWindowEndsTheGame) {
    // The renderer may keep a hidden window of its own, so that no last-window quit comes: the close
    // of the game's own window is heard.
    pilot::Pilot p(Headless());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = p.Game().GetWindow().Id();
    SDL_PushEvent(&close);
    EXPECT_EQ(p.Game().Run(), 0);
}

TEST_F(Pilot, StopsWhenAskedToQuit) {
    // A signal to quit comes as an event that the pilot's frames, which give their own input, still hear.
    pilot::Pilot p(Headless());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_THROW(p.Wait(0.1), pilot::PilotFailure);
}

// A wall the navigation mesh was baked without stands across the keeper's path, as a hearse would:
// the walk goes round it, at the slowest frame rate and the fastest.
TEST_F(Pilot, WalksRoundWhatTheNavigationMeshDoesNotKnow) {
    for (int fps : {30, 144}) {
        SCOPED_TRACE(fps);
        pilot::PilotOptions options = Headless();
        options.scene = "gameplay";
        options.fps = fps;
        options.quality = engine::render::RenderQuality::Low;
        pilot::Pilot p(options);
        p.Until([&] { return p.Read("InsertPlayerName/Card/Field:active") == true; }, 5, "the name card");
        p.Type("Sari");
        p.Click("InsertPlayerName/Card/Ok");
        p.Wait(1);
        engine::Vec3 start = p.Game().GetWorld().Find("Player")->Position();
        engine::SceneObject& wall = p.Game().GetWorld().CreateObject("Wall");
        wall.SetPosition(start + engine::Vec3(0, 0, 5));
        auto& box = wall.AddComponent<engine::physics::BoxCollider>();
        box.size = {5, 2, 0.4f};
        box.center = {0, 1, 0};
        box.Refresh();
        p.Wait(0.1);
        engine::Vec3 beyond = start + engine::Vec3(0, 0, 10);
        EXPECT_NO_THROW(p.Walk(beyond, "beyond the wall", 1.0f));
        engine::Vec3 at = p.Game().GetWorld().Find("Player")->Position();
        EXPECT_LT(glm::length(engine::Vec2(at.x - beyond.x, at.z - beyond.z)), 1.0f);
    }
}

// An achievement reached on the way pops its card up, which takes the walking controls until it leaves
// by itself: the walk lets go, waits for them and goes on. Controls that never come back end it.
TEST_F(Pilot, WalksOnOnceAPopUpGivesTheControlsBack) {
    pilot::PilotOptions options = Headless();
    options.scene = "gameplay";
    options.fps = 144;
    options.draw = false;
    pilot::Pilot p(options);
    p.Until([&] { return p.Read("InsertPlayerName/Card/Field:active") == true; }, 5, "the name card");
    p.Type("Sari");
    p.Click("InsertPlayerName/Card/Ok");
    p.Wait(1);
    engine::SceneObject& player = *p.Game().GetWorld().Find("Player");
    const engine::Vec3 beyond = player.Position() + engine::Vec3(0, 0, 10);
    const double start = p.Game().GetWorld().time.time;
    bool popped = false;
    engine::Subscription popUp = p.frameRun.Subscribe([&] {
        if (popped || p.Game().GetWorld().time.time - start < 1) return;
        popped = true;
        TamrokCode::AchievementClass::OnAchievementCompleted.Raise(nullptr);
    });
    EXPECT_NO_THROW(p.Walk(beyond, "beyond the card", 1.0f));
    EXPECT_TRUE(popped);
    engine::Vec3 at = player.Position();
    EXPECT_LT(glm::length(engine::Vec2(at.x - beyond.x, at.z - beyond.z)), 1.0f);

    TamrokCode::Input::PlayerInputClass::ActivatePlayerWhileAction(false);
    try {
        p.Walk(at + engine::Vec3(0, 0, -5), "back", 1.0f);
        ADD_FAILURE() << "walked without the controls";
    } catch (const pilot::PilotFailure& failure) {
        EXPECT_NE(std::string(failure.what()).find("controls"), std::string::npos) << failure.what();
    }
}

}  // namespace
