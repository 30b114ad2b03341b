// Input modes and the player hub: where closing panels returns to, the pointer state of each mode,
// what each mode does to the player's legs and mouse look, scripted control, and forced moves and
// turns.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/CharacterController.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelBase.h"
#include "player/CharacterInputs.h"
#include "player/PlayerTypes.h"
#include "player/ThirdPersonController.h"
#include "services/settings/SettingManager.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using TamrokCode::Input::INPUT_TYPE;
using TamrokCode::Input::PlayerInputClass;
using TamrokCode::Player::PlayerManager;

// Sets input modes through the static PlayerInputClass and checks that a PlayerManager in the
// fixture's world follows them. Most tests use the fixture's hub; the leg and mouse-look tests
// build a keeper with a hub of its own, because those switches act on sibling components. Timed
// actions move on only through Frames, and the frame counts fit a frame of a tenth of a second.
// Callbacks are counted, so a test can tell a finished action from a refused or replaced one.
class PlayerManagerTest : public foundationtest::FoundationTest {
protected:
    // Members are initialised before this body runs, so the frame passes with the hub already in
    // the world.
    PlayerManagerTest() { Frames(1); }
    PlayerManager& hub = world.CreateObject("Player").AddComponent<PlayerManager>();
};

TEST_F(PlayerManagerTest, ClosingTheLastPanelReturnsToDrivingOrWalkingWhicheverThePlayerDid) {
    PlayerInputClass::ActivateCarInput();
    PlayerInputClass::ActivatePlayerUIInput(false);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
    PlayerInputClass::CloseUIInput();
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Car");

    // Walking now replaces driving as the mode to return to; a Car map still remembered from the
    // first half would fail here.
    PlayerInputClass::ActivatePlayerCharacterInput();
    PlayerInputClass::ActivatePlayerUIInput(true);
    PlayerInputClass::CloseUIInput();
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
    EXPECT_EQ(PlayerInputClass::CurrentInputType(), INPUT_TYPE::CHARACTER);
}

TEST_F(PlayerManagerTest, PanelsAndDialoguesFreeThePointerAndPlayAndScriptedActionsLockIt) {
    EXPECT_EQ(PlayerManager::instance().Get(), &hub);
    PlayerInputClass::ActivatePlayerUIInput(false);
    EXPECT_TRUE(PlayerInputClass::IsNeedCursor());
    // The pointer has to lock again although the UI mode was never closed in between.
    PlayerInputClass::ActivatePlayerWhileAction(false);
    EXPECT_FALSE(hub.isActivateCursor);
    hub.DialogueStarted();
    EXPECT_TRUE(hub.isActivateCursor);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Dialogue");
    // No panel component exists in this test, so the end of the dialogue gives control back to
    // walking.
    hub.DialogueFinished();
    EXPECT_FALSE(hub.isActivateCursor);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
}

TEST_F(PlayerManagerTest, ADialogueThatEndsWhileAPanelIsOpenLeavesTheInputToThePanel) {
    hub.DialogueStarted();
    // Adding the panel is enough to take the map from the dialogue that is still running.
    world.CreateObject("Panel").AddComponent<TamrokCode::PanelBase>();
    ASSERT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
    hub.DialogueFinished();
    // The dialogue's own flag clears even though the input mode stays as it is.
    EXPECT_FALSE(hub.anyDialogActive);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
    EXPECT_TRUE(hub.isActivateCursor);
}

TEST_F(PlayerManagerTest, AScriptedActionHoldsControlForItsTimeAndASecondIsRefused) {
    int finished = 0, refused = 0;
    hub.PlayerControlledByScript(1, [&] { ++finished; });
    hub.PlayerControlledByScript(1, [&] { ++refused; });
    EXPECT_TRUE(hub.isControlledByScript);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "OnlyLook");
    // A one-second action is still running after 9 frames (0.9 s) and over after 11 (1.1 s). The
    // exact tenth frame is avoided, since summed float steps may land on either side of 1.
    Frames(9);
    EXPECT_EQ(finished, 0);
    Frames(2);
    EXPECT_EQ(finished, 1);
    // The second request is dropped, not queued: its callback stays silent even once the first has
    // ended.
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(hub.isControlledByScript);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
}

TEST_F(PlayerManagerTest, AForcedMoveStopsItsRadiusShortOnTheWayFromTheTarget) {
    struct Case {
        Vec3 target;
        float minRadius;
        Vec3 end;
    };
    // From the origin, a target 5 away with radius 1.5 ends at 5 - 1.5 = 3.5. A target 1 away is
    // already inside the radius, so the player stays put and is not pushed back to -0.5.
    const Case cases[] = {{{0, 0, 5}, 1.5f, {0, 0, 3.5f}}, {{0, 0, 1}, 1.5f, {0, 0, 0}}};
    for (const Case& c : cases) {
        hub.Object().SetPosition({0, 0, 0});
        int completed = 0;
        hub.ForceMovePlayer(c.target, 0.5f, c.minRadius, [&] { ++completed; });
        Frames(4);
        // Holds for the second case too: a move that covers no distance still takes its 0.5 s
        // before it reports.
        EXPECT_EQ(completed, 0);
        Frames(2);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(glm::distance(hub.Object().Position(), c.end), 0, 1e-4f);
    }
}

TEST_F(PlayerManagerTest, ANewForcedMoveOrTurnReplacesTheOneUnderWay) {
    int first = 0;
    hub.ForceMovePlayer({0, 0, 10}, 1, 0, [&] { ++first; });
    Frames(3);
    // The target lies 5 aside and 3 up from wherever the broken-off move left the player. The
    // height is ignored, so the turn ends level at (1, 0, 0).
    hub.ForceRotatePlayer(hub.Object().Position() + Vec3(5, 3, 0), 0.5f);
    // Two seconds outlast both actions, so a move that was merely paused would have reported by
    // now.
    Frames(20);
    EXPECT_EQ(first, 0);
    EXPECT_NEAR(glm::distance(hub.Object().Forward(), Vec3(1, 0, 0)), 0, 1e-4f);
}

TEST_F(PlayerManagerTest, ModesAndScriptedControlSwitchTheLegsAndMouseLookAndForcedMovesLiftTheCollider) {
    TamrokCode::Player::RegisterPlayerTypes();
    auto& keeper = world.CreateObject("Keeper");
    auto& collider = keeper.AddComponent<engine::physics::CharacterController>();
    auto& legs = keeper.AddComponent<TamrokCode::Player::ThirdPersonController>();
    auto& inputs = keeper.AddComponent<TamrokCode::Player::CharacterInputs>();
    auto& keeperHub = keeper.AddComponent<PlayerManager>();
    Frames(1);
    inputs.IsOnPC(true);

    // A look left over from before the panel must be cleared, or the camera would keep turning
    // behind it.
    inputs.look = {3, 1};
    PlayerInputClass::ActivatePlayerUIInput(false);
    // A panel stops only the mouse look; a dialogue stops the legs as well.
    EXPECT_TRUE(legs.isCanMove);
    EXPECT_FALSE(inputs.cursorInputForLook);
    EXPECT_EQ(inputs.look, Vec2(0));
    keeperHub.DialogueStarted();
    EXPECT_FALSE(legs.isCanMove);
    keeperHub.DialogueFinished();
    EXPECT_TRUE(legs.isCanMove);
    EXPECT_TRUE(inputs.cursorInputForLook);

    bool colliderBackAtArrival = false;
    ASSERT_TRUE(keeperHub.PlayerControlledByScript(1, {}));
    // Scripted control is the reverse of a panel: legs off, mouse look on.
    EXPECT_FALSE(legs.isCanMove);
    EXPECT_TRUE(inputs.cursorInputForLook);
    // The callback samples the collider itself, which proves that it is enabled again before the
    // arrival is reported.
    keeperHub.ForceMovePlayer({0, 0, 5}, 0.5f, 1.5f, [&] { colliderBackAtArrival = collider.Enabled(); });
    EXPECT_FALSE(collider.Enabled());
    Frames(6);
    EXPECT_TRUE(colliderBackAtArrival);
    Frames(6);
    EXPECT_TRUE(legs.isCanMove);

    keeperHub.SpeedSlowdown(0.4f);
    EXPECT_FLOAT_EQ(legs.speedMultiplierGhost, 0.4f);
    keeperHub.SpeedBackToNormal();
    EXPECT_FLOAT_EQ(legs.speedMultiplierGhost, 1);
    // The setting is doubled with a floor of 0.1: 0.6 gives 1.2, while 0 gives 0.1 and not a
    // camera that cannot turn.
    keeperHub.SetCameraLook(0);
    EXPECT_FLOAT_EQ(legs.cameraLookSensitivity, 0.1f);
    keeperHub.SetCameraLook(0.6f);
    EXPECT_FLOAT_EQ(legs.cameraLookSensitivity, 1.2f);
}

TEST_F(PlayerManagerTest, AKeeperWhoArrivesLooksAtTheSpeedTheSettingsHoldAlready) {
    auto& settings = world.CreateObject("Settings").AddComponent<TamrokCode::SettingManager>();
    Frames(1);
    // Set before the keeper exists, so the hub has to read the value on arrival: 0.25 doubled is
    // 0.5.
    settings.cameraSensitifitySet = 0.25f;
    auto& keeper = world.CreateObject("Keeper");
    auto& legs = keeper.AddComponent<TamrokCode::Player::ThirdPersonController>();
    keeper.AddComponent<PlayerManager>();
    Frames(1);
    EXPECT_FLOAT_EQ(legs.cameraLookSensitivity, 0.5f);
}

}  // namespace
