// The pilot against the shipped diorama: its commands, its failures and its screenshots.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "engine/scene/World.h"
#include "pilot/Pilot.h"

namespace {

pilot::PilotOptions Headless() {
    pilot::PilotOptions options;
    options.size = {480, 270};
    options.scene = "diorama";
    return options;
}

TEST(Pilot, ReadsSetsAndCallsThroughTheSchema) {
    pilot::Pilot p(Headless());
    EXPECT_EQ(p.Read("Lamp1/Glow:LampLight.range"), nlohmann::ordered_json(5.0));
    p.Set("Lamp1/Glow:LampLight.range", 7.5);
    EXPECT_EQ(p.Read("Lamp1/Glow:LampLight.range"), nlohmann::ordered_json(7.5));
    EXPECT_EQ(p.Read("Lamp1:name"), nlohmann::ordered_json("Lamp1"));
    p.Call("Lamp1:Object.SetActive", {false});
    EXPECT_EQ(p.Read("Lamp1:active"), nlohmann::ordered_json(false));
    EXPECT_NE(p.Tree().find("Frangipani [MeshRenderer]"), std::string::npos);
}

TEST(Pilot, ScriptFailsWithTheLineAndTheReason) {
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

TEST(Pilot, ShotWritesWhatTheCameraSees) {
    pilot::Pilot p(Headless());
    auto file = std::filesystem::temp_directory_path() / "frangipani-pilot-shot.png";
    p.Shot(file.string());
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    std::filesystem::remove(file);
}

TEST(Pilot, RestartKeepsTheDataFolderAndStartsAFreshWorld) {
    pilot::Pilot p(Headless());
    p.Wait(1.0);
    double before = engine::World::Current().time.time;
    p.Restart();
    EXPECT_LT(engine::World::Current().time.time, before);
    EXPECT_EQ(p.Read("Lamp0/Glow:LampLight.range"), nlohmann::ordered_json(5.0));
}

}  // namespace
