// Touch play, with the mouse standing in for a finger: the name typed on the on-screen keyboard, the
// stick and the look area held at once, walking and looking round the grounds, a jump and an aimed
// stone from the round buttons, and the stick let go to stand still.

#include <cmath>

#include "journeys/Journey.h"

namespace journeys {
namespace {

TEST_F(Journey, Touch) {
    Begin("gameplay", "mobile");
    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    pilot->Wait(0.5);
    pilot->Click("InsertPlayerName/Card/Field");
    pilot->Type("Dewi");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(0.5);
    ASSERT_EQ(pilot->Read("PlayerManager.playerName"), "Dewi");
    ASSERT_TRUE(Has("TouchControls/Controls/Stick"));
    Stage("controls");

    // One finger pushes the stick forward while another drags the view to the right.
    engine::Vec2 stick = Centre("TouchControls/Controls/Stick");
    engine::Vec2 look = Centre("TouchControls/Controls/Look");
    engine::Vec3 from = PositionOf("Player");
    float yawBefore = ViewYaw();
    pilot->FingerDown(1, stick);
    pilot->FingerDown(2, look);
    pilot->Frame();
    pilot->FingerMove(1, stick + engine::Vec2(0, 120));
    for (int i = 0; i < pilot->Options().fps; ++i) {
        look.x += 240.0f / static_cast<float>(pilot->Options().fps);
        pilot->FingerMove(2, look);
        pilot->Frame();
    }
    Stage("both-held");
    pilot->FingerUp(2, look);
    pilot->FingerUp(1, stick + engine::Vec2(0, 120));
    pilot->Wait(0.3);
    EXPECT_GT(Flat(PositionOf("Player"), from), 1.0f);
    float turned = std::remainder(ViewYaw() - yawBefore, 360.0f);
    EXPECT_GT(turned, 15.0f);

    // Let go, the keeper stands still and the view stays put.
    engine::Vec3 still = PositionOf("Player");
    float yawStill = ViewYaw();
    pilot->Wait(1);
    EXPECT_LT(Flat(PositionOf("Player"), still), 0.05f);
    EXPECT_NEAR(std::remainder(ViewYaw() - yawStill, 360.0f), 0.0f, 0.5f);

    // Walking and looking round the grounds with the stick and the look area.
    pilot->Walk("FlowerStall");
    pilot->Look("Kiosk");
    Stage("stall");
    pilot->Walk("Plot1");
    pilot->Look("Banyan");

    // The round buttons: a jump, then aim, a stone and back.
    float ground = PositionOf("Player").y;
    pilot->Click("TouchControls/Controls/Buttons/Jump");
    float highest = ground;
    for (int i = 0; i < pilot->Options().fps; ++i) {
        pilot->Frame();
        highest = std::max(highest, PositionOf("Player").y);
    }
    EXPECT_GT(highest, ground + 0.5f);

    EXPECT_FALSE(Has("TouchControls/Controls/Buttons/Throw"));
    pilot->Click("TouchControls/Controls/Buttons/Aim");
    pilot->Wait(0.5);
    EXPECT_EQ(pilot->Read("Player_ThrowRock.isAimMode"), true);
    ASSERT_TRUE(Has("TouchControls/Controls/Buttons/Throw"));
    pilot->Click("TouchControls/Controls/Buttons/Throw");
    pilot->Wait(0.2);
    Stage("aim");
    pilot->Click("TouchControls/Controls/Buttons/Aim");
    pilot->Wait(0.5);
    EXPECT_EQ(pilot->Read("Player_ThrowRock.isAimMode"), false);
    EXPECT_FALSE(Has("TouchControls/Controls/Buttons/Throw"));
}

}  // namespace
}  // namespace journeys
