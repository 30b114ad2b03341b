// Riding: the getting-out points, the input modes around riding, the on-screen steering buttons, the
// engine's fade, the rider's input kept off after a change of vehicle, and the driver doll's lean.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelBase.h"
#include "player/vehicle/CarControllManager.h"
#include "player/vehicle/CarControll_MobileInput.h"
#include "player/vehicle/CarControllerAssetsInput.h"
#include "player/vehicle/PlayerDoll_ChestVehicleFeedbackIK.h"
#include "player/vehicle/PlayerInputSwitcher.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using TamrokCode::NOTIF_TYPE;
using TamrokCode::Input::PlayerInputClass;
using namespace TamrokCode::Player;

// Puts a solid ground under the foundation fixture's world and gives the tests boxes and
// getting-out points to set on it. Most tests set a component's fields directly, let frames pass
// and read the result, so no vehicle has to be driven.
class VehicleTest : public foundationtest::FoundationTest {
protected:
    VehicleTest() {
        // Centred at y = -0.5 and 1 thick, so the ground's top is at y = 0.
        Solid("Ground", {0, -0.5f, 0}, {40, 1, 40});
        Frames(1);
    }
    // Refresh comes last, once the size and the trigger flag have their final values. The caller
    // has to let a frame pass before asking physics about the new box.
    SceneObject& Solid(const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
        SceneObject& object = world.CreateObject(name);
        object.SetPosition(at);
        auto& box = object.AddComponent<engine::physics::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        box.Refresh();
        return object;
    }
    /// Getting-out points half a metre up, two metres apart along x, facing the way each is turned.
    std::vector<engine::Ref<SceneObject>> Points(int count) {
        // Each point is turned 90 degrees further than the one before, so the rider's facing tells
        // which point he was put at.
        std::vector<engine::Ref<SceneObject>> points;
        for (int i = 0; i < count; ++i) {
            SceneObject& point = world.CreateObject("Point" + std::to_string(i));
            point.SetPosition({2.0f * static_cast<float>(i), 0.5f, 0});
            point.SetRotation(engine::EulerDegrees({0, 90.0f * static_cast<float>(i), 0}));
            points.emplace_back(&point);
        }
        return points;
    }

    engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(world);
};

TEST_F(VehicleTest, TheFirstPointWithRoomToStandIsTakenAndTriggersTakeNoRoom) {
    // The numbers are indices into the three points: those with a crate, the one with a trigger
    // (-1 for none) and the one to be chosen (-1 for no point at all).
    struct Case {
        const char* name;
        std::vector<int> blocked;
        int trigger;
        int expected;
    };
    const Case cases[] = {
        {"all free", {}, -1, 0},
        {"first blocked", {0}, -1, 1},
        {"a trigger on the first", {}, 0, 0},
        {"only the last free", {0, 1}, -1, 2},
        {"every point blocked", {0, 1, 2}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto points = Points(3);
        std::vector<SceneObject*> made;
        for (int i : c.blocked)
            made.push_back(&Solid("Crate", points[i]->Position() + Vec3(0.3f, 0.6f, 0), {0.5f, 0.5f, 0.5f}));
        // This box covers the first point completely, from 1 m on one side to 1 m on the other,
        // yet the point must still be chosen because a trigger is not solid.
        if (c.trigger >= 0) made.push_back(&Solid("Trigger", points[c.trigger]->Position(), {2, 2, 2}, true));
        // The frame brings the new boxes into physics before the points are examined.
        Frames(1);
        const SceneObject* free = CarControllManager::FirstFreeSpawnPoint(points);
        EXPECT_EQ(free, c.expected < 0 ? nullptr : points[c.expected].Get());
        // Every case puts its points and boxes in the same places, so the old ones are destroyed
        // and given a frame to go; a crate left behind would block a point in the next case.
        for (SceneObject* object : made) object->Destroy();
        for (auto& point : points) point->Destroy();
        Frames(1);
    }
}

TEST_F(VehicleTest, GettingOutPastABlockedPointStandsAtTheNextFacingItsWayAndHoldsThere) {
    Toasts();
    SceneObject& keeper = world.CreateObject("Player");
    keeper.AddComponent<PlayerManager>();
    auto& manager = world.CreateObject("Riding").AddComponent<CarControllManager>();
    manager.SpawnPoints = Points(2);
    // The wall reaches half a metre to each side of the first point, which leaves the second, 2 m
    // away, free.
    Solid("Wall", manager.SpawnPoints[0]->Position() + Vec3(0, 0.5f, 0), {1, 1, 1});
    Frames(1);
    manager.isRiding = true;
    manager.Leave();
    EXPECT_FALSE(manager.isRiding);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
    // Checked before any frame has run, so Leave itself has to move him and not a later update.
    EXPECT_LT(glm::distance(keeper.Position(), manager.SpawnPoints[1]->Position()), 1e-4f);
    EXPECT_GT(glm::dot(keeper.Forward(), manager.SpawnPoints[1]->Forward()), 0.999f);
    // A push within the first 0.3 s is undone at the end of the frame; one after it stays.
    keeper.SetPosition({9, 0, 9});
    Frames(1);
    EXPECT_LT(glm::distance(keeper.Position(), manager.SpawnPoints[1]->Position()), 1e-4f);
    // A frame lasts 0.1 s here, so with the one above 0.4 s have passed since he got out and the
    // 0.3 s hold is over.
    Frames(3);
    keeper.SetPosition({9, 0, 9});
    Frames(1);
    EXPECT_EQ(keeper.Position(), Vec3(9, 0, 9));
}

TEST_F(VehicleTest, GettingOutWithEveryPointBlockedIsRefusedAndTheRiderStaysIn) {
    Toasts();
    SceneObject& keeper = world.CreateObject("Player");
    keeper.AddComponent<PlayerManager>();
    // A place away from both points, so that any move by a refused Leave would show.
    keeper.SetPosition({5, 0, 5});
    auto& manager = world.CreateObject("Riding").AddComponent<CarControllManager>();
    manager.SpawnPoints = Points(2);
    // The box spans x from -1 to 3 and covers both points, at x = 0 and x = 2.
    Solid("Hedge", {1, 1, 0}, {4, 2, 1});
    Frames(1);
    // The car's keys are switched on first, so that the check for "Car" below shows the refusal
    // left the input mode alone.
    PlayerInputClass::ActivateCarInput();
    manager.isRiding = true;
    manager.Leave();
    EXPECT_TRUE(manager.isRiding);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Car");
    EXPECT_EQ(keeper.Position(), Vec3(5, 0, 5));
    EXPECT_EQ(Shown(NOTIF_TYPE::ERROR), "Cannot get out, Move to a more open area");
}

TEST_F(VehicleTest, WhateverEndsWhileRidingOrJustAfterGettingOutReturnsToTheModeThatFitsAndTheHud) {
    auto& hub = world.CreateObject("Player").AddComponent<PlayerManager>();
    bool hudHidden = false;
    // Has to be kept in a variable for the whole test. It is declared after hudHidden, which its
    // callback writes to, and so goes first.
    engine::Subscription hud = PlayerInputClass::OnHideHUD.Subscribe([&](bool hide) { hudHidden = hide; });
    // The return type is spelled out because a plain auto would return a copy of the panel and not
    // the one in the world.
    auto openPanel = [&]() -> TamrokCode::PanelBase& {
        auto& panel = world.CreateObject("Panel").AddComponent<TamrokCode::PanelBase>();
        PlayerInputClass::ActivatePlayerUIInput(true);
        return panel;
    };
    // Every case starts out riding; meanwhile is what happens then, and expected is the action map
    // that must be active once it is over.
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        const char* expected;
    };
    const Case cases[] = {
        {"a panel closes while riding", [&] { openPanel().ClosePanel(); }, "Car"},
        {"a dialogue ends while riding", [&] { hub.DialogueStarted(), hub.DialogueFinished(); }, "Car"},
        {"a panel closes after getting out",
         [&] {
             // The mode is changed while the panel is open. The request must not take the keys
             // from the panel, but it decides which mode follows when the panel closes.
             auto& panel = openPanel();
             PlayerInputClass::ActivatePlayerCharacterInput();
             EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI") << "the open panel keeps its keys";
             panel.ClosePanel();
         },
         "Player"},
        {"a panel closes after a change of vehicle",
         [&] {
             // The same order with the car's keys: asking for them again under an open panel takes
             // effect only on closing.
             auto& panel = openPanel();
             PlayerInputClass::ActivateCarInput();
             EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI") << "the open panel keeps its keys";
             panel.ClosePanel();
         },
         "Car"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInputClass::ActivateCarInput();
        c.meanwhile();
        // The checks wait three frames, so a return to the fitting mode may take a few frames to
        // arrive.
        Frames(3);
        EXPECT_EQ(PlayerInputClass::CurrentActionMap(), c.expected);
        EXPECT_FALSE(hudHidden);
        EXPECT_FALSE(hub.isActivateCursor);
    }
}

TEST_F(VehicleTest, ASteeringButtonPassesItsValueAndTurnsATinyOneFullyTheOtherWay) {
    // A value near zero becomes a full turn with the opposite sign: 0.005 gives -1 and -0.005
    // gives 1. Half a press passes unchanged, and exactly 0 stays 0.
    const std::pair<float, float> cases[] = {{1, 1},       {-1, -1},     {0.5f, 0.5f},
                                             {0.005f, -1}, {-0.005f, 1}, {0, 0}};
    for (auto [pressed, steered] : cases) EXPECT_EQ(SteerButtonValue(pressed), steered) << pressed;
}

TEST_F(VehicleTest, TheEngineFadesInOverAboutASecondOfRidingAndOutAfter) {
    auto& manager = world.CreateObject("Riding").AddComponent<CarControllManager>();
    auto& engineSound = world.CreateObject("Engine").AddComponent<engine::audio::AudioSource>();
    engineSound.volume = 0;
    manager.EngineSound = engine::Ref<engine::audio::AudioSource>(&engineSound);
    manager.carInitialized = true;
    manager.isRiding = true;
    // Ten frames make one second. The lower bound rules out a fade that is too slow, the upper one
    // a volume that jumps straight to full.
    Frames(10);
    EXPECT_GT(engineSound.volume, 0.5f);
    EXPECT_LT(engineSound.volume, 0.9f);
    Frames(30);
    EXPECT_GT(engineSound.volume, 0.95f);
    manager.isRiding = false;
    // A second after getting out the volume must have dropped below half from more than 0.95.
    Frames(10);
    EXPECT_LT(engineSound.volume, 0.5f);
}

TEST_F(VehicleTest, AfterAChangeOfVehicleTheRidersInputIsOffForHalfASecond) {
    auto& input = world.CreateObject("Input").AddComponent<CarControllerAssetsInput>();
    auto& switcher = world.CreateObject("Switcher").AddComponent<PlayerInputSwitcher>();
    switcher.vehicleInput = engine::Ref<CarControllerAssetsInput>(&input);
    // Throttle is held at the moment of the change; it must be cleared along with the switching
    // off, or the new vehicle would start with it.
    input.ForwardInput(1);
    switcher.RefreshVehicleInput(0.5f);
    EXPECT_FALSE(input.Enabled());
    EXPECT_EQ(input.forward, 0) << "what was held is let go";
    // 0.4 s is still inside the half second and the next two frames reach 0.6 s. Neither check
    // falls on 0.5 s exactly, where rounding could decide it.
    Frames(4, 0.1f);
    EXPECT_FALSE(input.Enabled());
    Frames(2, 0.1f);
    EXPECT_TRUE(input.Enabled());
}

TEST_F(VehicleTest, TheChestLeansIntoThrottleAndCornersAndComesBackToRest) {
    SceneObject& doll = world.CreateObject("Driver");
    SceneObject& chest = world.CreateObject("Chest", &doll);
    chest.SetLocalPosition({0, 2, 0});
    SceneObject& forward = world.CreateObject("Forward", &doll);
    forward.SetLocalPosition({0, 2, 1});
    auto& lean = doll.AddComponent<PlayerDoll_ChestVehicleFeedbackIK>();
    lean.target = chest.Self();
    lean.targetPositionZPositive = forward.Self();
    // One frame passes with the chest at (0, 2, 0) before any throttle. That is the rest position
    // it has to find its way back to, and the test hands it over nowhere else.
    Frames(1);

    lean.motorDelta = 1;
    Frames(40);
    EXPECT_LT(glm::distance(chest.LocalPosition(), Vec3(0, 2, 1)), 0.01f) << "settled on the forward pose";
    // Let go, it comes back by a factor of 2 per second: a fifth of the way in a tenth of a second.
    lean.motorDelta = 0;
    // One frame of 0.1 s at a factor of 2 covers 0.2 of the way, so z goes from 1 to 0.8.
    Frames(1);
    EXPECT_NEAR(chest.LocalPosition().z, 0.8f, 0.02f);
    // Each frame leaves four fifths of the distance, and after 40 of them less than a thousandth
    // of a metre remains.
    Frames(40);
    EXPECT_LT(glm::distance(chest.LocalPosition(), Vec3(0, 2, 0)), 0.01f);

    // A long corner turns the chest by turnSpeed degrees and no further.
    lean.steeringDelta = 1;
    // Ten seconds of full steering: a turn that kept adding up would be far past turnSpeed by now.
    Frames(100);
    const float yaw = engine::ToEulerDegrees(chest.LocalRotation()).y;
    EXPECT_NEAR(yaw, lean.turnSpeed, 0.1f);
}

}  // namespace
