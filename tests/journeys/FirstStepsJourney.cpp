// A new player's first minutes: the menu in English, the intro, a name, a walk, a run and a jump
// round the grounds, first person and back, aiming a stone and back; the next start skips the intro.

#include "journeys/Journey.h"

namespace journeys {
namespace {

float Flat(engine::Vec3 a, engine::Vec3 b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

TEST_F(Journey, FirstSteps) {
    Begin("menu");
    pilot->Wait(1);
    Stage("menu");
    pilot->Click("Languages/en");
    pilot->Wait(0.2);
    EXPECT_EQ(pilot->Read("MenuLanguageSelection.LocaleSelected"), "en");

    pilot->Click("Play");
    pilot->Until([&] { return Has("Skip"); }, 3, "the intro");
    pilot->Wait(3);
    Stage("intro");
    pilot->Click("Skip");

    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    pilot->Wait(0.5);
    Stage("name");
    pilot->Type("Sari Kemuning");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(0.5);
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari Kemuning");
    EXPECT_FALSE(Has("InsertPlayerName"));
    Stage("grounds");

    // Walking: up the path to the kiosk and across to the stall.
    engine::Vec3 start = PositionOf("Player");
    pilot->Walk("Kiosk");
    EXPECT_GT(Flat(PositionOf("Player"), start), 3);
    Stage("kiosk");
    pilot->Walk("FlowerStall");

    // Running covers more ground in a second than walking.
    pilot->Look("Plot1");
    auto covered = [&](bool run) {
        if (run) pilot->Hold("LeftShift");
        engine::Vec3 from = PositionOf("Player");
        pilot->Hold("W");
        pilot->Wait(1);
        pilot->Release("W");
        if (run) pilot->Release("LeftShift");
        pilot->Wait(0.5);
        return Flat(PositionOf("Player"), from);
    };
    float walked = covered(false);
    float ran = covered(true);
    EXPECT_GT(walked, 1.2f);
    EXPECT_GT(ran, walked * 1.8f);
    pilot->Hold("LeftShift");
    pilot->Walk("Plot1");
    pilot->Release("LeftShift");
    Stage("plot");

    // A jump leaves the ground and comes back to it.
    float ground = PositionOf("Player").y;
    pilot->Press("Space");
    float highest = ground;
    for (int i = 0; i < pilot->Options().fps; ++i) {
        pilot->Frame();
        highest = std::max(highest, PositionOf("Player").y);
    }
    EXPECT_GT(highest, ground + 0.5f);
    EXPECT_NEAR(PositionOf("Player").y, ground, 0.05f);

    pilot->Walk("Pond");
    Stage("pond");

    // First person and back.
    pilot->Press("V");
    pilot->Wait(1);
    EXPECT_EQ(pilot->Read("POVSelector.pov"), "FPS");
    Stage("first-person");
    pilot->Press("V");
    pilot->Wait(1);
    EXPECT_EQ(pilot->Read("POVSelector.pov"), "TPS");

    // Aiming: the crosshair ring, a stone thrown, and back to walking.
    pilot->Press("Right");
    pilot->Wait(0.5);
    EXPECT_EQ(pilot->Read("Player_ThrowRock.isAimMode"), true);
    EXPECT_EQ(pilot->Read("CharacterInputs.toggleAim"), true);
    pilot->Press("Left");
    pilot->Wait(0.2);
    Stage("aim");
    pilot->Press("Right");
    pilot->Wait(0.5);
    EXPECT_EQ(pilot->Read("Player_ThrowRock.isAimMode"), false);

    pilot->Walk("NoticeBoard");
    pilot->Look("NoticeBoard");
    pilot->Press("E");
    pilot->Wait(0.3);
    Stage("notice");

    // The intro was watched: the next start goes straight to the grounds.
    pilot->Restart();
    pilot->Wait(0.5);
    pilot->Click("Play");
    pilot->Until([&] { return Has("Player"); }, 3, "the grounds");
    EXPECT_FALSE(Has("Skip"));
}

}  // namespace
}  // namespace journeys
