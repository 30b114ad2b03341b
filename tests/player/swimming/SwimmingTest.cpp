// Swimming on a real floor with a pool of water beside the keeper: ordinary swimming switches clips,
// footsteps, ripples and the paddling sound as he walks in and out; tap-to-swim runs its energy cycle.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/FeedbackPlayer.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Paths.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "foundation/FoundationTypes.h"
#include "player/CharacterInputs.h"
#include "player/PlayerTypes.h"
#include "player/ThirdPersonController.h"
#include "player/swimming/PlayerSwimMovement.h"
#include "player/swimming/PlayerSwimmingNormal.h"
#include "player/swimming/SwimmingAnimation.h"
#include "player/swimming/SwimmingSurface.h"
#include "player/swimming/SwimmingTypes.h"

namespace {

using engine::Vec3;
using namespace TamrokCode::Player;
using engine::animation::AnimatorController;

// Length of one frame in seconds. Run and WalkUntil step by it and several expectations are worked
// out from it, so another value shifts both the waits and the expected numbers.
constexpr float kDt = 1.0f / 60;

/// A lawn with the shipped walking and swimming controllers on the keeper, and water from x = 4 on.
class Swimming : public testing::Test {
protected:
    Swimming() {
        TamrokCode::RegisterFoundationTypes();
        RegisterPlayerTypes();
        RegisterSwimmingTypes();
        engine::Assets& assets = engine::Assets::Get();
        // The assets are reached through one shared Get(), so they are emptied before each test
        // loads the content again. The folder types have to be set before LoadAll goes through
        // those folders.
        assets.Clear();
        assets.SetFolderType("animation/clips", "AnimationClip");
        assets.SetFolderType("animation/controllers", "AnimatorController");
        assets.SetFolderType("sounds", "SoundRecipe");
        assets.LoadAll(engine::paths::ContentFolder().string(), {"animation", "sounds"});

        engine::animation::InstallAnimation(world);
        auto& floor = world.CreateObject("Floor");
        // Centred at y = -0.05 and 0.1 thick, so the top of the floor lies at y = 0.
        floor.SetPosition({0, -0.05f, 0});
        auto& ground = floor.AddComponent<engine::physics::BoxCollider>();
        ground.size = {200, 0.1f, 200};
        ground.Refresh();
        auto& water = world.CreateObject("Water");
        // The box is 8 wide around x = 8 and 0.6 high around y = 0.3, so the water reaches from x
        // = 4 to 12 and from the floor up to 0.6. Being a trigger it does not block him, and he
        // can walk in along the floor.
        water.SetPosition({8, 0.3f, 0});
        auto& pool = water.AddComponent<engine::physics::BoxCollider>();
        pool.isTrigger = true;
        pool.size = {8, 0.6f, 20};
        pool.Refresh();
        water.AddComponent<SwimmingSurface>();

        world.CreateObject("Camera").tag = "MainCamera";
        auto& target = world.CreateObject("CameraTarget");
        player = &world.CreateObject("Player");
        player->SetPosition({0, 0.02f, 0});
        player->AddComponent<engine::physics::CharacterController>();
        auto& armature = world.CreateObject("Armature", player).AddComponent<engine::animation::Armature>();
        // The skeleton is assigned before Build, which works from it. HipsLean later looks for the
        // hips bone under the player.
        armature.skeleton = engine::AssetRef<engine::animation::Skeleton>(
            assets.Find<engine::animation::Skeleton>("animation/humanoid"));
        armature.Build();
        inputs = &player->AddComponent<CharacterInputs>();
        animator = &player->AddComponent<engine::animation::Animator>();
        animator->controller = Controller("player");
        locomotion = &player->AddComponent<ThirdPersonController>();
        locomotion->CameraTarget = &target;
        player->AddComponent<SwimmingAnimation>().animator = animator;
        paddling = &world.CreateObject("Paddling", player).AddComponent<engine::audio::FeedbackPlayer>();
        // One looping step keeps a single voice busy from start to stop, which lets the tests tell
        // paddling from silence by counting active voices.
        engine::audio::FeedbackStep loop;
        loop.sound = engine::AssetRef<engine::audio::SoundRecipe>(
            assets.Find<engine::audio::SoundRecipe>("sounds/swim"));
        loop.loop = true;
        paddling->steps = {loop};
    }

    // Two calls with the same name give equal references, so a test can compare the animator's
    // current controller with a freshly looked up one.
    static engine::AssetRef<AnimatorController> Controller(const std::string& name) {
        return engine::AssetRef<AnimatorController>(
            engine::Assets::Get().Find<AnimatorController>("animation/controllers/" + name));
    }
    void Run(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame: Run(1.2f) makes 72 frames
        // and Run(kDt) makes one. Plain truncation could drop a frame when the division lands just
        // below a whole number.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
            world.Frame(kDt);
            // The sound is updated after each frame, so ActiveVoices reflects what the components
            // started or stopped in that frame.
            sound->Update();
        }
    }
    /// Walks along +X (the camera faces +Z) until `done`, for at most `seconds`.
    template <typename Done>
    void WalkUntil(float x, Done done, float seconds = 6) {
        // The move stays set after the return, so he keeps walking through any later Run until a
        // test sets it to zero or turns him round.
        inputs->move = {x, 0};
        // The condition is checked before each single frame, so he stops within a frame of its
        // coming true. Running out of time is not reported, which is why callers check the
        // condition again afterwards.
        for (float t = 0; t < seconds && !done(); t += kDt) Run(kDt);
    }
    float X() const { return player->Position().x; }
    bool Plays(const char* parameter) const { return animator->GetBool(parameter); }
    /// How far the hips lean forward, degrees.
    float HipsLean() const {
        // A missing bone gives -360, which fails both the check for more than 30 degrees and the
        // one for nearly 0, so it cannot pass for a real pose.
        engine::SceneObject* hips = engine::animation::FindInSubtree(*player, "mixamorig:Hips");
        return hips ? engine::ToEulerDegrees(hips->LocalRotation()).x : -360;
    }

    // Declared before the world and so destroyed after it: the components that play sounds are
    // gone before the sound manager is.
    std::unique_ptr<engine::audio::SoundManager> sound =
        std::make_unique<engine::audio::SoundManager>(engine::audio::AudioDevice::OpenLoopback(44100), 8);
    engine::World world;
    // Taken from the world, so it has to be declared after it.
    engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(world);
    engine::SceneObject* player;
    CharacterInputs* inputs;
    engine::animation::Animator* animator;
    ThirdPersonController* locomotion;
    engine::audio::FeedbackPlayer* paddling;
};

class OrdinarySwimming : public Swimming {
protected:
    OrdinarySwimming() {
        swim = &player->AddComponent<PlayerSwimmingNormal>();
        swim->mainController = Controller("player");
        swim->swimmingController = Controller("player-swim");
        swim->sfxBerenang = paddling;
        // Both ripple objects hang under the player and move with him; the component switches them
        // on and off, and the tests read that back through ActiveSelf.
        idle = &world.CreateObject("RipplesIdle", player);
        forward = &world.CreateObject("RipplesForward", player);
        swim->vfxSwimmingIdle = idle;
        swim->vfxSwimmingForward = forward;
        // Each test of this fixture begins 72 frames in, with him still on dry ground.
        Run(1.2f);
    }

    PlayerSwimmingNormal* swim;
    engine::SceneObject* idle;
    engine::SceneObject* forward;
};

TEST_F(OrdinarySwimming, WalkingIntoTheWaterSwimsAndWalkingOutWalksAgain) {
    EXPECT_FALSE(swim->IsSwimming());
    EXPECT_EQ(animator->controller, Controller("player"));

    WalkUntil(1, [&] { return swim->IsSwimming(); });
    ASSERT_TRUE(swim->IsSwimming()) << "touching the water surface";
    EXPECT_EQ(animator->controller, Controller("player-swim"));
    EXPECT_TRUE(Plays("SwimmingBlend"));
    EXPECT_FALSE(locomotion->isUseFootStepsound);
    EXPECT_TRUE(locomotion->isCanMove) << "the legs keep moving him";
    // The move is still set from WalkUntil, so these 30 frames are spent swimming on. They give
    // the speed parameter time to come within 0.1 of MoveSpeed.
    Run(0.5f);
    EXPECT_NEAR(animator->GetFloat(SwimmingAnimation::kSpeedParameter), locomotion->MoveSpeed, 0.1f);
    EXPECT_TRUE(forward->ActiveSelf());
    EXPECT_FALSE(idle->ActiveSelf());
    EXPECT_GT(HipsLean(), 30) << "laid forward into the stroke";

    inputs->move = {0, 0};
    Run(1);
    EXPECT_TRUE(idle->ActiveSelf()) << "treading water";
    EXPECT_FALSE(forward->ActiveSelf());

    WalkUntil(-1, [&] { return !swim->IsSwimming(); });
    ASSERT_FALSE(swim->IsSwimming());
    // The water's edge is at x = 4. The half metre of slack allows for the width of his body,
    // which can still touch the water when his centre is past the edge.
    EXPECT_LT(X(), 4.5f);
    EXPECT_EQ(animator->controller, Controller("player"));
    EXPECT_TRUE(locomotion->isUseFootStepsound);
    Run(0.1f);
    EXPECT_NEAR(HipsLean(), 0, 1) << "upright again on his legs";
    EXPECT_FALSE(idle->ActiveSelf());
    EXPECT_FALSE(forward->ActiveSelf());
}

TEST_F(OrdinarySwimming, ACoffinCarriedIntoTheWaterIsStillHeldUpAfterWalkingOut) {
    // The carrying pose plays on layer 1. Walking in and out swaps the controller twice, and both
    // the flag and the state on that layer have to come through.
    animator->SetBool("IsCarryTwoHandUp", true);
    Run(0.5f);
    ASSERT_EQ(animator->CurrentState(1), "CarryUp");

    // x = 6 is two metres into the water, well past the frame in which the controller is swapped.
    WalkUntil(1, [&] { return X() > 6; });
    ASSERT_TRUE(swim->IsSwimming());
    EXPECT_TRUE(animator->GetBool("IsCarryTwoHandUp"));
    WalkUntil(-1, [&] { return !swim->IsSwimming(); });
    Run(0.5f);
    EXPECT_TRUE(animator->GetBool("IsCarryTwoHandUp"));
    EXPECT_EQ(animator->CurrentState(1), "CarryUp") << "both hands up under the coffin again";
}

TEST_F(OrdinarySwimming, ThePaddlingSoundPlaysWhileMovingAndAgainAfterGoingBackInOnTheMove) {
    // Counting voices means nothing without a working sound output, so that is settled first.
    ASSERT_TRUE(sound->Audible());
    WalkUntil(1, [&] { return X() > 6; });
    ASSERT_TRUE(swim->IsSwimming());
    EXPECT_EQ(sound->ActiveVoices(), 1) << "swimming on";
    inputs->move = {0, 0};
    Run(0.5f);
    EXPECT_EQ(sound->ActiveVoices(), 0) << "still in the water";

    // Here he sets off again inside the water, and the loop must be back within a second.
    WalkUntil(
        1, [&] { return sound->ActiveVoices() == 1; }, 1);
    WalkUntil(-1, [&] { return !swim->IsSwimming(); });
    Run(0.1f);
    EXPECT_EQ(sound->ActiveVoices(), 0) << "out of the water on the move";
    // The move flips from -1 to 1 with no frame at rest between, so the sound has to start on
    // entering the water and not only on a change from standing to moving.
    WalkUntil(1, [&] { return swim->IsSwimming(); });
    Run(0.1f);
    EXPECT_EQ(sound->ActiveVoices(), 1) << "back in without having stood still";
}

class TapToSwim : public Swimming {
protected:
    TapToSwim() {
        swim = &player->AddComponent<PlayerSwimMovement>();
        swim->mainController = Controller("player");
        swim->swimmingController = Controller("player-swim");
        // The returned lambda refers to the counter itself, not to the parameter of the outer
        // lambda, so it stays valid after that call and counts in the fixture's member.
        auto count = [](int& n) { return [&n] { ++n; }; };
        swimmingStarts = swim->OnStartSwimmingState.Subscribe(count(startsSwimming));
        idleStarts = swim->OnStartIdleSwimState.Subscribe(count(startsIdle));
        Run(0.1f);
        // Called directly, as he stands at x = 0, outside the water. The subscriptions are already
        // in place, so the very first state change is counted too.
        swim->StartSwimming();
    }
    void Taps(int count) {
        for (int i = 0; i < count; ++i) swim->TaptapIncreaseSpeed();
    }
    // Compares addresses, so the state passed in must be the member of this swim component and not
    // a copy.
    bool In(const SwimFsmBase<PlayerSwimMovement>& state) const { return swim->currentState == &state; }

    PlayerSwimMovement* swim;
    int startsSwimming = 0;
    int startsIdle = 0;
    // Declared after the counters and so destroyed before them; no callback is left pointing at a
    // counter that is gone.
    engine::Subscription swimmingStarts;
    engine::Subscription idleStarts;
};

TEST_F(TapToSwim, TapsSpeedHimAheadUntilTheEnergyRunsOutThenHeTiresAndRecovers) {
    EXPECT_FALSE(locomotion->isCanMove);
    EXPECT_EQ(animator->controller, Controller("player-swim"));
    Run(kDt);
    EXPECT_TRUE(In(swim->swimStateIdle)) << "at rest he drifts";
    EXPECT_EQ(startsIdle, 1);

    Taps(10);
    // Each tap adds 0.4, so ten add 4. The one frame at rest had already taken the speed to -kDt,
    // as it falls by 1 per second.
    EXPECT_NEAR(swim->currentSwimmingSpeed, 4 - kDt, 1e-4f) << "it had fallen just below 0 at rest";
    EXPECT_FLOAT_EQ(swim->currentenergyBar, 0);
    float from = player->Position().z;
    Run(kDt);
    EXPECT_TRUE(In(swim->swimStateSwimming));
    Run(kDt);
    EXPECT_TRUE(In(swim->swimStateTired)) << "all ten energy spent";
    // At a speed of about 3.98 the square is 15.9, or 0.26 m a frame and about 0.5 m over both
    // frames. The plain speed would bring him only 0.13 m.
    EXPECT_GT(player->Position().z - from, 0.4f) << "ahead by the speed squared";
    EXPECT_TRUE(Plays("SwimmingDrown"));

    Run(kDt);
    Taps(1);
    EXPECT_FLOAT_EQ(swim->currentSwimmingSpeed, 0.4f) << "a tap still adds speed";
    EXPECT_FLOAT_EQ(swim->currentenergyBar, 0) << "but spends nothing it has not got";
    Run(kDt);
    EXPECT_EQ(swim->currentSwimmingSpeed, 0) << "tired, he makes no headway";

    // Two tired frames have already passed, so this wait ends one frame before tiredDuration is
    // up. The three frames after it carry him past the end.
    Run(swim->tiredDuration - 3 * kDt);
    EXPECT_TRUE(In(swim->swimStateTired));
    Run(3 * kDt);
    EXPECT_FALSE(In(swim->swimStateTired));
    EXPECT_FLOAT_EQ(swim->currentenergyBar, swim->tiredRegenerateEnergy);
    // One entry came from StartSwimming, one from the taps that took him out of idling and one
    // from the end of his tiredness.
    EXPECT_EQ(startsSwimming, 3) << "back to swimming, then idle as he is slow";
    Run(kDt);
    EXPECT_TRUE(In(swim->swimStateIdle));

    float rested = swim->currentenergyBar;
    Run(1);
    EXPECT_NEAR(swim->currentenergyBar - rested, 1, 1e-3f) << "idling regains energy by the second";
    swim->ExitSwimming();
    EXPECT_TRUE(locomotion->isCanMove);
    EXPECT_EQ(animator->controller, Controller("player"));
}

TEST_F(TapToSwim, EnergyPastItsMaximumAfterTheTiredBonusStaysThere) {
    swim->maxEnergyBar = 3;
    swim->currentenergyBar = 3;
    // Each tap spends one energy, so three taps empty the lowered bar and bring on tiredness.
    Taps(3);
    Run(2 * kDt);
    ASSERT_TRUE(In(swim->swimStateTired));
    Run(swim->tiredDuration + kDt);
    // The bonus of 4 is added to an empty bar and goes past the maximum of 3. The idle second that
    // follows neither adds to it nor cuts it back.
    EXPECT_FLOAT_EQ(swim->currentenergyBar, 4) << "the bonus has no cap";
    Run(1);
    EXPECT_TRUE(In(swim->swimStateIdle));
    EXPECT_FLOAT_EQ(swim->currentenergyBar, 4) << "no regaining above the maximum";
}

}  // namespace
