// The player's targeting, aim switch, stone throwing, view switch and on-screen controls, in a real
// world with physics.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../engine/ui/UiScene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Content.h"
#include "engine/scene/World.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/player/PlayerManager.h"
#include "player/CharacterInputs.h"
#include "player/FixedTouchField.h"
#include "player/POVSelector.h"
#include "player/PlayerActionClass.h"
#include "player/Player_Animation.h"
#include "player/Player_Interaction.h"
#include "player/Player_ThrowRock.h"
#include "player/UIVirtualJoystick_Overide.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using TamrokCode::BaseInteractable;
using namespace TamrokCode::Player;

/// A grave stands in for the kinds of interactable a restriction may name.
class TestGrave : public BaseInteractable {
public:
    // Adds no fields of its own; the class exists to be a distinct type that a restriction can
    // tell from the base.
    static void Describe(engine::Schema<TestGrave>& schema) { schema.Base<BaseInteractable>(); }
};

/// A camera at the origin looking along +Z, a player with the hub, targeting and thrower, and
/// interactables in front of and to the right of the camera.
struct ActionsScene : testing::Test {
    ActionsScene() {
        // Left at the origin without rotation, so the first view runs along +Z straight to
        // "Ahead".
        camera = &world.CreateObject("Camera");
        camera->tag = "MainCamera";
        auto& player = world.CreateObject("Player");
        // Behind the camera and without a collider, so the player cannot be the thing the view ray
        // meets, even when the camera turns round.
        player.SetPosition({0, 0, -2});
        hub = &player.AddComponent<PlayerManager>();
        inputs = &player.AddComponent<CharacterInputs>();
        targeting = &player.AddComponent<Player_Interaction>();
        thrower = &player.AddComponent<Player_ThrowRock>();
        targeting->SetInteractionFirstPerson();
        // Twice the distance of 5 at which the interactables stand, so range plays no part in what
        // is found.
        targeting->raycastRange = 10;
        ahead = Usable("Ahead", {0, 0, 5});
        right = Usable("Right", {5, 0, 0});
        // A null entry records a report that nothing is targeted, which the tests count just like
        // a found target.
        subscriptions += targeting->OnInteractableFound.Subscribe(
            [this](const engine::Ref<BaseInteractable>& found) { reports.push_back(found.Get()); });
        Step();
    }

    // Makes an interactable with a box collider for the ray to hit and logs its hover events as
    // pairs of object and on or off. All objects share one log, so the tests can check the order
    // of events between two targets.
    template <typename T = BaseInteractable>
    T* Usable(const std::string& name, Vec3 at) {
        auto& object = world.CreateObject(name);
        object.SetPosition(at);
        object.AddComponent<engine::physics::BoxCollider>().Refresh();
        T* usable = &object.AddComponent<T>();
        subscriptions += usable->OnActiveHoverByPlayer.Subscribe([this, usable] {
            hovers.push_back({usable, true});
        });
        subscriptions += usable->OnLostHoverByPlayer.Subscribe([this, usable] {
            hovers.push_back({usable, false});
        });
        return usable;
    }
    /// One physics step.
    void Step() { world.Frame(1.0f / 50); }
    // Turns the camera about the vertical axis: 90 faces "Right" on +X, -90 faces -X, and 180
    // faces away from everything placed here.
    void Look(float yaw) { camera->SetRotation(engine::EulerDegrees({0, yaw, 0})); }
    void Clear() {
        reports.clear();
        hovers.clear();
    }

    engine::World world;
    engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(world);
    engine::SceneObject* camera;
    PlayerManager* hub;
    CharacterInputs* inputs;
    Player_Interaction* targeting;
    Player_ThrowRock* thrower;
    BaseInteractable* ahead;
    BaseInteractable* right;
    std::vector<const BaseInteractable*> reports;
    std::vector<std::pair<const BaseInteractable*, bool>> hovers;
    // Declared after the world, so the handlers are released before the objects they listen to are
    // destroyed.
    engine::Subscriptions subscriptions;
};

using Hovers = std::vector<std::pair<const BaseInteractable*, bool>>;
using Reports = std::vector<const BaseInteractable*>;

// The unchanged view comes first to show that a kept target is silent; then a quarter turn must
// give the hover-off before the hover-on, with a single report and no null in between.
TEST_F(ActionsScene, TurningFromOneTargetToAnotherHandsTheHoverOverInOneStep) {
    Step();
    ASSERT_EQ(targeting->GetCurrentInteractable().Get(), ahead);
    Clear();
    Step();
    EXPECT_TRUE(reports.empty()) << "a target kept is not reported again";

    Look(90);
    Step();
    EXPECT_EQ(hovers, (Hovers{{ahead, false}, {right, true}}));
    EXPECT_EQ(reports, (Reports{right}));
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), right);
}

TEST_F(ActionsScene, LosingTheTargetHoversOffTwiceAndReportsNoneEveryStep) {
    Step();
    Clear();
    Look(180);
    Step();
    // The step that loses the target sends both the hover-off and the null report twice. The steps
    // after it send one null report each and no hover, so listeners must put up with repeats.
    EXPECT_EQ(hovers, (Hovers{{ahead, false}, {ahead, false}}));
    EXPECT_EQ(reports, (Reports{nullptr, nullptr}));
    Clear();
    Step();
    EXPECT_TRUE(hovers.empty());
    EXPECT_EQ(reports, (Reports{nullptr}));

    Look(0);
    // The collider stays in front of the camera, so the ray still meets the object and it is the
    // interactable's own state that rules it out.
    ahead->SetEnabled(false);
    Step();
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), nullptr) << "a disabled interactable is passed over";
}

TEST_F(ActionsScene, AfterAResetTheSameTargetIsFoundAfresh) {
    Step();
    Clear();
    // Forgets the target without a hover-off. The next step therefore treats the same object as
    // new and sends the hover-on and the report again.
    targeting->ResetDetectedInteractable();
    EXPECT_TRUE(hovers.empty());
    Step();
    EXPECT_EQ(hovers, (Hovers{{ahead, true}}));
    EXPECT_EQ(reports, (Reports{ahead}));
}

TEST_F(ActionsScene, ARestrictionRefusesOtherKindsWithAWarningAndUsesItsOwn) {
    int used = 0, graveUsed = 0;
    subscriptions += ahead->OnInteracted.Subscribe([&] { ++used; });
    auto* grave = Usable<TestGrave>("Grave", {-5, 0, 0});
    subscriptions += grave->OnInteracted.Subscribe([&] { ++graveUsed; });
    Step();

    // The sample carries just the type to allow. It is inactive so that it cannot itself become a
    // target.
    auto& unplaced = world.CreateObject("Sample");
    unplaced.SetActive(false);
    targeting->SetOnlyInteractWithType(&unplaced.AddComponent<TestGrave>());
    // The target is still "Ahead", a plain BaseInteractable and not a TestGrave, so its handler
    // must not run.
    targeting->Interact();
    EXPECT_EQ(used, 0);

    Look(-90);
    Step();
    ASSERT_EQ(targeting->GetCurrentInteractable().Get(), grave);
    targeting->Interact();
    EXPECT_EQ(graveUsed, 1);

    // Null lifts the restriction, after which the plain interactable can be used again.
    targeting->SetOnlyInteractWithType(nullptr);
    Look(0);
    Step();
    targeting->Interact();
    EXPECT_EQ(used, 1);
}

TEST_F(ActionsScene, AimIsRefusedWhileTheFeatureIsOffAndTurnsTargetingOffWhenGranted) {
    std::vector<bool> aims;
    subscriptions += PlayerActionClass::OnToggleAimMode.Subscribe([&](bool aim) { aims.push_back(aim); });
    Step();
    // With the feature off the request is turned down: the input flag falls back to false and no
    // aim event goes out.
    thrower->ActivateFeature(false);
    inputs->ToggleAimInput(true);
    EXPECT_FALSE(inputs->toggleAim);
    EXPECT_TRUE(aims.empty());

    thrower->ActivateFeature(true);
    Clear();
    inputs->ToggleAimInput(true);
    EXPECT_TRUE(inputs->toggleAim);
    EXPECT_EQ(aims, (std::vector<bool>{true}));
    EXPECT_TRUE(thrower->isAimMode);
    EXPECT_FALSE(targeting->isActive);
    // No step has run since the key, so both hover-offs come from switching targeting off and not
    // from a ray that missed.
    EXPECT_EQ(hovers, (Hovers{{ahead, false}, {ahead, false}}));
    Step();
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), nullptr);

    // Passing true is a key press and not a wanted state: the second press switches the aim off
    // again.
    inputs->ToggleAimInput(true);
    Step();
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), ahead) << "the target returns with the next step";
}

TEST_F(ActionsScene, ScriptedControlPausesTargetingAndForgetsTheTargetAfterwards) {
    Step();
    int finished = 0;
    // 0.1 s is five steps of 0.02 s. Four steps stay inside the scripted time, and the five after
    // them pass its end and find a target again.
    ASSERT_TRUE(hub->PlayerControlledByScript(0.1f, [&] { ++finished; }));
    // Turned while targeting is paused, so the old target is kept although the camera no longer
    // faces it.
    Look(90);
    Clear();
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), ahead) << "paused, not cleared";
    EXPECT_TRUE(hovers.empty());
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(targeting->GetCurrentInteractable().Get(), right);
    // The old target is forgotten silently when control returns, so "Right" gets its hover-on with
    // nothing before it.
    EXPECT_EQ(hovers, (Hovers{{right, true}})) << "no hover-off for the forgotten target";
}

struct StoneScene : ActionsScene {
    StoneScene() : loader(world, FRANGIPANI_SOURCE_CONTENT) {
        engine::LoadContext palette("content/palette.json");
        engine::SetPalette(engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/palette.json"), palette);
        engine::Assets::Get().Add(
            "models/player/stone",
            engine::ReadContentJson(FRANGIPANI_SOURCE_CONTENT "/models/player/stone.json"), "Model");
    }
    // The asset store is shared by the whole process, so it is emptied here to keep the stone
    // model out of later tests.
    ~StoneScene() override { engine::Assets::Get().Clear(); }
    // Counts stones by name among the root objects and leaves out those already marked for
    // destruction, which may still be listed. Each one must have a Rigidbody, since it is read
    // without a null check.
    std::vector<engine::SceneObject*> Stones() const {
        std::vector<engine::SceneObject*> stones;
        for (engine::SceneObject* root : world.Roots())
            if (root->Name() == "Stone" && !root->GetComponent<engine::physics::Rigidbody>()->Destroying())
                stones.push_back(root);
        return stones;
    }
    // Adding a half rounds to the nearest whole frame, so a product slightly below a whole number
    // does not lose one: 0.35 s gives 21 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Frame(1.0f / 60);
    }
    engine::ContentLoader loader;
};

// A stone takes 0.3 s plus one frame, 19 frames at 60 a second, so stones come at about frames 19,
// 38 and 57. The checks at frames 21 and 60 thus find one and three. The throw under way when the
// key is let go ends near frame 76, within the next 30 frames, and makes the fourth.
TEST_F(StoneScene, HeldThrowMakesOneStonePerDelayAlongTheViewOnlyWhileAiming) {
    inputs->throwRock = true;
    Run(0.5f);
    EXPECT_TRUE(Stones().empty()) << "no throw without aiming";

    // The return value tells whether the aim was granted; without it the rest of the test would
    // prove nothing.
    ASSERT_TRUE(PlayerActionClass::SetAimMode(true));
    Run(0.35f);
    ASSERT_EQ(Stones().size(), 1u);
    const auto* body = Stones().front()->GetComponent<engine::physics::Rigidbody>();
    EXPECT_GT(body->Velocity().z, 10) << "thrown along the camera's view";
    Run(0.65f);
    ASSERT_EQ(Stones().size(), 3u) << "0.3 s and a frame per stone";

    inputs->throwRock = false;
    Run(0.5f);
    EXPECT_EQ(Stones().size(), 4u) << "the throw under way still lets its stone go, and no more follow";
    Run(6);
    EXPECT_TRUE(Stones().empty()) << "stones go away after a few seconds";
}

TEST(PlayerAnimationView, TheFirstViewIsAppliedAfterAShortDelay) {
    engine::World world;
    auto& player = world.CreateObject("Player");
    auto* hub = &player.AddComponent<PlayerManager>();
    auto* tps = &world.CreateObject("Body", &player).AddComponent<engine::animation::Animator>();
    auto* fps = &world.CreateObject("Arms", &player).AddComponent<engine::animation::Animator>();
    auto& animation = player.AddComponent<Player_Animation>();
    animation.animTPS = tps;
    animation.animFPS = fps;
    // The selector is one shared instance, so the view is set here instead of relying on what an
    // earlier test left.
    POVSelector::Instance().pov = PLAYING_POV::TPS;
    // 15 frames are 0.25 s, before the view is applied; the five below bring it to 0.33 s, after
    // it.
    for (int i = 0; i < 15; ++i) world.Frame(1.0f / 60);
    EXPECT_TRUE(fps->Enabled());
    EXPECT_EQ(animation.anim.Get(), nullptr);
    for (int i = 0; i < 5; ++i) world.Frame(1.0f / 60);
    EXPECT_FALSE(fps->Enabled());
    EXPECT_TRUE(tps->Enabled());
    EXPECT_EQ(animation.anim.Get(), tps);
    EXPECT_EQ(hub->animator.Get(), tps);

    // Unlike the first view, a switch takes effect within the call, so no frame runs before the
    // checks.
    POVSelector::Instance().ToggleSwitchInputDevice();
    EXPECT_TRUE(fps->Enabled());
    EXPECT_FALSE(tps->Enabled());
    EXPECT_EQ(hub->animator.Get(), fps);
}

TEST(OnScreenControls, TheStickSendsOneZeroWhenLetGoAndTheLookAreaFollowsItsOwnTouch) {
    uitest::UiScene scene;
    // The stick spans 40 to 280 across, so its centre is at 160, where the first finger lands.
    scene.Load(uitest::Canvas(R"([
        {"name": "Stick", "components": {"UiRect": {"anchor": "bottomLeft", "offset": [40, 40], "size": [240, 240]},
                                         "UiJoystick": {}, "UIVirtualJoystick_Overide": {}}},
        {"name": "Look", "components": {"UiRect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "size": [0, 0]},
                                        "FixedTouchField": {"distMultiplier": 0.5}}}
    ])"));
    std::vector<Vec2> moves, looks;
    engine::Subscriptions subscriptions;
    subscriptions +=
        scene.Get<UIVirtualJoystick_Overide>("Canvas/Stick").JoystickOutput.Subscribe([&](Vec2 v) {
            moves.push_back(v);
        });
    subscriptions += scene.Get<FixedTouchField>("Canvas/Look").FreelookInput.Subscribe([&](Vec2 v) {
        looks.push_back(v);
    });

    scene.Frame();
    scene.Frame();
    EXPECT_EQ(moves, (std::vector<Vec2>{{0, 0}})) << "an untouched stick sends one zero";
    moves.clear();
    scene.Send(engine::InputEvent::FingerDown(1, {160, 160}));
    // 120 to the right is half the stick's width, which is full deflection.
    scene.Send(engine::InputEvent::FingerMove(1, {280, 160}));
    scene.Frame();
    scene.Send(engine::InputEvent::FingerUp(1, {280, 160}));
    scene.Frame();
    scene.Frame();
    // One value for the drag and one zero for the release; the second frame after the release adds
    // nothing.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NEAR(moves[0].x, 1, 1e-4f);
    EXPECT_EQ(moves[1], Vec2{0});

    scene.Send(engine::InputEvent::FingerDown(2, {1500, 500}));
    scene.Frame();
    scene.Send(engine::InputEvent::FingerMove(2, {1540, 520}));
    scene.Frame();
    scene.Send(engine::InputEvent::FingerUp(2, {1540, 520}));
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_EQ(looks[0], Vec2{0}) << "a new touch starts from where it lands";
    // The finger moved by (40, 20): the multiplier 0.5 halves it and the vertical part changes
    // sign.
    EXPECT_EQ(looks[1], (Vec2{20, -10}));
    EXPECT_EQ(looks[2], Vec2{0}) << "lifting the finger sends zero at once";
    scene.Frame();
    // The zero was already sent on release, so the following frame stays silent.
    EXPECT_EQ(looks.size(), 3u);
}

}  // namespace
