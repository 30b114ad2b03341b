// Walking on a real floor: the heading follows the camera, sprint and jump and landing, standing still
// through a forced turn, the fastest fall, the orbit's clamps, and held input let go when the input mode
// changes.

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/CharacterInputs.h"
#include "player/PlayerTypes.h"
#include "player/ThirdPersonController.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using namespace TamrokCode::Player;

// Moves a character over a physics floor in fixed frames and compares position, speed and heading
// with the controller's settings. The tests write input straight into the receiver, or through its
// gated handlers where the gating itself is under test. Each frame the controller turns that input
// into movement relative to the main camera and into rotation of a separate camera target. The
// fixture lets the character settle first, so every test starts with him standing on the floor.
constexpr float kDt = 1.0f / 60;

struct PlayerScene : testing::Test {
    PlayerScene() {
        TamrokCode::RegisterFoundationTypes();
        RegisterPlayerTypes();
        auto& floor = world.CreateObject("Floor");
        // Half the box's thickness of 0.1 below zero, which puts the walking surface at exactly y
        // = 0.
        floor.SetPosition({0, -0.05f, 0});
        auto& box = floor.AddComponent<engine::physics::BoxCollider>();
        box.size = {200, 0.1f, 200};
        box.Refresh();
        camera = &world.CreateObject("Camera");
        // The controller is not given this camera directly; the first test checks that it found
        // it.
        camera->tag = "MainCamera";
        target = &world.CreateObject("CameraTarget");
        auto& player = world.CreateObject("Player");
        player.SetPosition({0, 0.02f, 0});
        character = &player.AddComponent<engine::physics::CharacterController>();
        inputs = &player.AddComponent<CharacterInputs>();
        controller = &player.AddComponent<ThirdPersonController>();
        controller->CameraTarget = target;
        // Twelve frames to drop the last 0.02 onto the floor and become grounded.
        Run(0.2f);
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) world.Frame(kDt);
    }
    Vec3 Position() const { return character->Object().Position(); }

    engine::World world;
    engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(world);
    engine::SceneObject* camera;
    engine::SceneObject* target;
    engine::physics::CharacterController* character;
    CharacterInputs* inputs;
    ThirdPersonController* controller;
};

TEST_F(PlayerScene, WalksRelativeToTheCameraHeadingAndSprints) {
    ASSERT_EQ(controller->mainCamera.Get(), camera);
    camera->SetRotation(engine::EulerDegrees({0, 90, 0}));
    inputs->move = {0, 1};
    Run(1);
    Vec3 walked = Position();
    // A steady 2 m/s for one second, less an allowance of 0.1 s for getting up to speed, gives 1.8
    // m.
    EXPECT_NEAR(walked.x, 2 * (1 - 0.1f), 0.3f) << "forward for a camera turned right is +X";
    EXPECT_NEAR(walked.z, 0, 0.05f);
    EXPECT_NEAR(controller->Speed(), controller->MoveSpeed, 1e-3f);
    EXPECT_NEAR(engine::ToEulerDegrees(character->Object().Rotation()).y, 90, 1);

    inputs->sprint = true;
    Run(1);
    EXPECT_NEAR(controller->Speed(), controller->SprintSpeed, 1e-3f);
    // The sprint key is still held, so the speed must fall back to MoveSpeed times the multiplier
    // and not SprintSpeed times it.
    controller->isCanRun = false;
    controller->speedMultiplier = 0.3f;
    Run(1);
    EXPECT_NEAR(controller->Speed(), controller->MoveSpeed * 0.3f, 1e-3f) << "sprint has no effect";

    inputs->move = {0, 0};
    Run(1);
    EXPECT_EQ(controller->Speed(), 0);
    EXPECT_NEAR(controller->TargetRotation(), 90, 1e-3f) << "the heading keeps its last value";
}

TEST_F(PlayerScene, JumpsLandsAndWaitsBeforeTheNextJump) {
    ASSERT_TRUE(controller->Grounded);
    // The press is kept while jumping is forbidden, so it takes effect without a new one as soon
    // as isCanJump is set again.
    controller->isCanJump = false;
    inputs->jump = true;
    Run(0.3f);
    EXPECT_LT(Position().y, 0.05f) << "a jump that is not allowed stays pending";
    EXPECT_TRUE(inputs->jump);

    controller->isCanJump = true;
    float highest = 0;
    bool left = false;
    // Two seconds of frames, enough to rise, come down and land; the peak is tracked because it
    // falls between checks.
    for (int i = 0; i < 120; ++i) {
        world.Frame(kDt);
        highest = std::max(highest, Position().y);
        left = left || !controller->Grounded;
    }
    EXPECT_TRUE(left);
    EXPECT_NEAR(highest, controller->JumpHeight, 0.25f);
    EXPECT_FALSE(inputs->jump) << "cleared in the air";
    EXPECT_TRUE(controller->Grounded);

    // Landed long ago: the timeout has run out, so a press jumps at once; right after landing it waits.
    inputs->jump = true;
    Run(0.1f);
    EXPECT_GT(Position().y, 0.1f);
    for (int i = 0; i < 120 && !controller->Grounded; ++i) world.Frame(kDt);
    ASSERT_TRUE(controller->Grounded);
    // Pressed on the very frame of landing. The jump is still held back after 0.3 s, but the press
    // stays pending and takes him up within the next 0.4 s.
    inputs->jump = true;
    Run(0.3f);
    EXPECT_LT(Position().y, 0.05f) << "within the jump timeout after landing";
    Run(0.4f);
    EXPECT_GT(Position().y, 0.1f);
}

TEST_F(PlayerScene, AForcedTurnLeavesTheKeeperStandingWhereHeIsWhateverTheFrameRate) {
    // The turn lifts the collider; at 10 to 15 frames a second the legs, still walking and falling,
    // once took him through the ground for good.
    auto& hub = character->Object().AddComponent<TamrokCode::Player::PlayerManager>();
    // Frames of 0.1 s down to about 7 ms, so one long frame and many short ones must give the same
    // result.
    for (float fps : {10.0f, 15.0f, 60.0f, 144.0f}) {
        character->Object().SetPosition({0, 0.02f, 0});
        Run(0.5f);
        const Vec3 standing = Position();
        // Walking input is held through the whole turn, since that is what could move him while
        // the collider is off.
        inputs->move = {0, 1};
        hub.ForceRotatePlayer(standing + Vec3(3, 0, 0), 0.3f);
        // 0.6 s of frames is twice the length of the turn, so the frames after the collider
        // returns are checked as well.
        for (int frame = 0; frame < static_cast<int>(0.6f * fps); ++frame) {
            world.Frame(1 / fps);
            ASSERT_GT(Position().y, standing.y - 0.01f) << fps << " fps, frame " << frame;
            // While the controller component is off he must not move at all, so the position is
            // compared exactly.
            if (!character->Enabled()) {
                EXPECT_EQ(Position(), standing) << fps << " fps, frame " << frame;
            }
        }
        inputs->move = {};
        EXPECT_TRUE(character->Enabled());
    }
}

TEST_F(PlayerScene, FallsNoFasterThanTheTerminalVelocity) {
    // The floor reaches 100 from its centre, so at x = 500 there is nothing beneath him.
    character->Object().SetPosition({500, 0, 0});
    Run(6);
    EXPECT_FLOAT_EQ(controller->VerticalVelocity(), -ThirdPersonController::kTerminalVelocity);
    // Falling at full speed for all 6 s is the furthest he could get, and he has to gain that
    // speed first.
    EXPECT_GT(Position().y, -6 * ThirdPersonController::kTerminalVelocity);
}

TEST_F(PlayerScene, OrbitClampsPitchAndOptionallyYaw) {
    struct Case {
        const char* name;
        bool yawClamp;
        float left, right;
        Vec2 look;
        float yaw, pitch;
    };
    // Look is taken as degrees for the frame, not scaled by its length: 30 gives a yaw of 30, and
    // 400 wraps to 40. Pitch stops at 70 and -30. The yaw limits work whichever of the two is
    // larger, and a look of 0.05 on both axes is too small to count.
    const Case cases[] = {
        {"pitch stops at the top", false, 70, -70, {0, 500}, 0, 70},
        {"pitch stops at the bottom", false, 70, -70, {0, -500}, 0, -30},
        {"below threshold does nothing", false, 70, -70, {0.05f, 0.05f}, 0, 0},
        {"yaw wraps by one turn", false, 70, -70, {400, 0}, 40, 0},
        {"yaw clamp with the default pair", true, 70, -70, {100, 0}, 70, 0},
        {"yaw clamp either way round", true, -70, 70, {-100, 0}, -70, 0},
        {"yaw within the clamp", true, 70, -70, {30, 0}, 30, 0},
    };
    for (const Case& c : cases) {
        // Yaw and pitch build up from frame to frame, so each case starts again from zero.
        controller->targetYaw = controller->targetPitch = 0;
        controller->isUseRightLeftClamp = c.yawClamp;
        controller->LeftClamp = c.left;
        controller->RightClamp = c.right;
        inputs->look = c.look;
        world.Frame(kDt);
        inputs->look = {};
        EXPECT_NEAR(controller->targetYaw, c.yaw, 1e-3f) << c.name;
        EXPECT_NEAR(controller->targetPitch, c.pitch, 1e-3f) << c.name;
        Vec3 euler = engine::ToEulerDegrees(target->Rotation());
        EXPECT_NEAR(euler.x, c.pitch, 0.05f) << c.name;
    }
}

TEST_F(PlayerScene, HeldInputIsLetGoWhenTheModeChangesOrInteractionStops) {
    using TamrokCode::Input::PlayerInputClass;
    inputs->OnMove({1, 0});
    inputs->OnSprint(true);
    Run(0.2f);
    EXPECT_GT(Position().x, 0.1f);

    // Switching the mode clears held input at once, because the release of the key may arrive
    // while the other mode is active.
    PlayerInputClass::ActivateDialogueInput();
    EXPECT_EQ(inputs->move, Vec2(0));
    EXPECT_FALSE(inputs->sprint);
    PlayerInputClass::ActivatePlayerCharacterInput();
    // Half a second to come to rest, so the comparison below measures drift and not braking.
    Run(0.5f);
    float stopped = Position().x;
    Run(0.5f);
    EXPECT_NEAR(Position().x, stopped, 1e-3f) << "a key released meanwhile leaves no walk behind";

    inputs->OnMove({1, 0});
    PlayerInputClass::DisableAnyInteraction();
    Run(kDt);
    EXPECT_EQ(inputs->move, Vec2(0));
    inputs->OnMove({1, 0});
    EXPECT_EQ(inputs->move, Vec2(0)) << "gated while interaction is off";
    // MoveInput sets the value without the check that OnMove makes, so it works even while
    // interaction is off.
    inputs->MoveInput({1, 0});
    EXPECT_EQ(inputs->move, Vec2(1, 0)) << "the on-screen joystick still moves the player";
    // The input state is static and outlives the fixture, so it is switched on again for the tests
    // that follow.
    PlayerInputClass::EnableAnyInteraction();
}

}  // namespace
