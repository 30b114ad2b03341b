// The figures' rig: skins moved onto the figure's skeleton, eyelids and blinking, looking at a player
// who comes near, one-shot clips that resume the walk, and the shipped villager doing all of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentFolder.h"
#include "engine/scene/LoadContext.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/character/AnimatorExtensions.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/character/EyeLidSetter.h"
#include "foundation/core/character/EyeTargetFollow.h"
#include "foundation/core/character/NPCModelBuilder.h"
#include "foundation/core/character/PlayerProximityManager.h"
#include "foundation/core/character/RandomBlinking.h"
#include "foundation/core/character/RotationLerper.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::animation::AimConstraint;
using engine::animation::Animator;
using engine::render::SkinnedMeshRenderer;
using namespace TamrokCode;

/// Counts how often it is enabled.
class CountingAnimator : public Animator {
public:
    static void Describe(engine::Schema<CountingAnimator>& schema) { schema.Base<Animator>(); }
    // The count goes up before the call is passed on; without passing it on the animator would not
    // do its own work on being enabled.
    void OnEnable() override {
        ++enables;
        Animator::OnEnable();
    }
    int enables = 0;
};

/// Runs what a test gives it in its frame hook, once.
class Probe : public engine::Component {
public:
    static void Describe(engine::Schema<Probe>&) {}
    void OnUpdate(float) override {
        // The stored function is taken out before it is called, which makes it run once and leaves
        // the slot free even while it is running.
        if (auto act = std::exchange(onUpdate, {})) act();
    }
    void OnLateUpdate(float) override {
        if (auto act = std::exchange(onLateUpdate, {})) act();
    }
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
};

class CharacterRigTest : public foundationtest::FoundationTest {
protected:
    // The animation systems are installed in the world before any test builds a figure in it.
    CharacterRigTest() { engine::animation::InstallAnimation(world); }

    template <typename T>
    const T& Inline(const std::string& path, const char* json, const char* type) {
        // The asset is added under the path that other assets refer to it by. The cast is to a
        // reference, so a `type` that yields something other than T throws instead of giving a
        // null pointer.
        return dynamic_cast<const T&>(
            engine::Assets::Get().Add(path, engine::Json::parse(json, nullptr, true, true), type));
    }

    /// A lid turned by a lerper from shut (identity) to open (90 degrees about z).
    RotationLerper& Lid(SceneObject& figure, const std::string& name) {
        // The lerper sits on one object and turns another, its bone. Both are children of the
        // figure, so destroying the figure removes them together.
        SceneObject& lid = world.CreateObject(name, &figure);
        SceneObject& bone = world.CreateObject(name + "Bone", &figure);
        auto& lerper = lid.AddComponent<RotationLerper>();
        lerper.targetTransform = bone.Self();
        return lerper;
    }
    /// The rotation a lerper like `lid` gives at `progress`.
    engine::Quat At(const RotationLerper& lid, float progress) {
        // A second lerper with the same end rotations turns a bone of its own, so the expected
        // value comes from the lerper itself and the tests need not repeat how it interpolates.
        SceneObject& bone = world.CreateObject("Reference");
        auto& reference = bone.AddComponent<RotationLerper>();
        reference.startRotation = lid.startRotation;
        reference.endRotation = lid.endRotation;
        reference.targetTransform = bone.Self();
        reference.SetRotationProgress(progress);
        // The rotation is copied before the reference bone is destroyed, so that repeated calls
        // leave nothing behind in the world.
        engine::Quat q = bone.LocalRotation();
        world.Destroy(bone);
        return q;
    }
    // A quaternion and its negative stand for the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so the tolerance of one millionth
    // allows a difference of about 0.16 degrees.
    static bool Same(engine::Quat a, engine::Quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-6f; }
};

TEST_F(CharacterRigTest, DressingTwiceInAFrameLeavesTheSecondSkinOnTheFiguresBones) {
    // The two skeletons share Hips and Spine by name, and only the skin has a Tail. That gives the
    // test two bones that can move over to the figure and one that cannot.
    Inline<engine::animation::Skeleton>("animation/figure", R"({"bones": [
        {"name": "Hips"}, {"name": "Spine", "parent": "Hips", "position": [0, 0.3, 0]}]})",
                                        "Skeleton");
    Inline<engine::animation::Skeleton>("animation/skin", R"({"bones": [
        {"name": "Hips"}, {"name": "Spine", "parent": "Hips", "position": [0, 0.3, 0]},
        {"name": "Tail", "parent": "Hips", "position": [0, 0, -0.2]}]})",
                                        "Skeleton");
    Inline<engine::render::SkinnedModel>("models/skin", R"({"skeleton": "animation/skin", "shapes": [
        {"kind": "box", "bone": "Spine", "position": [0, 0.4, 0], "size": [0.2, 0.2, 0.2], "color": "#FFFFFF"},
        {"kind": "box", "bone": "Tail", "position": [0, 0.1, -0.3], "size": [0.1, 0.1, 0.2], "color": "#FFFFFF"}]})",
                                         "SkinnedModel");
    // The two skin templates are written to a folder of their own, and the loader below reads them
    // from there. Each has its own rig, a mesh nested under Dress and a Hat without a mesh, so it
    // can be seen which parts survive dressing.
    scenetest::ContentFolder folder;
    for (const char* name : {"SkinA", "SkinB"})
        folder.Write(std::string("templates/people/") + name + ".json",
                     std::string(R"({"name": ")") + name + R"(", "children": [
            {"name": "Rig", "components": {"Armature": {"skeleton": "animation/skin"}}},
            {"name": "Dress", "children": [
                {"name": "Mesh", "components": {"SkinnedMeshRenderer": {"model": "models/skin", "rootBone": "Rig"}}}]},
            {"name": "Hat"}]})");
    engine::ContentLoader content(world, folder.Root());
    const auto& a = Asset<ItemData_Skin>(
        "data/items/skin-a", R"({"type": "ItemData_Skin", "itemID": "skin-a", "skinModel": "people/SkinA"})");
    const auto& b = Asset<ItemData_Skin>(
        "data/items/skin-b", R"({"type": "ItemData_Skin", "itemID": "skin-b", "skinModel": "people/SkinB"})");

    SceneObject& figure = world.CreateObject("Figure");
    SceneObject& armature = world.CreateObject("Armature", &figure);
    armature.AddComponent<engine::animation::Armature>().skeleton =
        engine::AssetRef<engine::animation::Skeleton>(
            engine::Assets::Get().Find<engine::animation::Skeleton>("animation/figure"));
    // Build makes the bone objects under the armature, Figure/Armature/Hips and so on, and needs
    // the skeleton set above. They have to exist before a skin is put on, as its bones are matched
    // to them by name.
    armature.GetComponent<engine::animation::Armature>()->Build();
    SceneObject& skins = world.CreateObject("Skins", &figure);
    auto& animator = figure.AddComponent<CountingAnimator>();
    auto& changer = figure.AddComponent<CharacterSkinChanger>();
    changer.skinParent = skins.Self();
    changer.armatureRoot = armature.Self();
    changer.animator = engine::Ref<Animator>(&animator);
    auto& probe = figure.AddComponent<Probe>();
    // The count is read after the setup, because enabling the new component may already have
    // raised it; only the increase from here on matters.
    int enables = animator.enables;

    engine::Ref<SceneObject> tail;
    std::string tailPath;
    bool offAfterAnimation = false;
    // Both skins are put on within one update, so the second arrives before the frame that dressed
    // the first has ended. The bones of the second are looked at right away, while its own
    // skeleton still exists.
    probe.onUpdate = [&] {
        changer.SetSkin(&a);
        changer.SetSkin(&b);
        auto* mesh = changer.currentSkinInstance->GetComponentInChildren<SkinnedMeshRenderer>();
        // The bones follow the order of the skin's skeleton, Hips, Spine, Tail, so index 2 is the
        // one without a namesake on the figure. Its path is stored as text because the object will
        // be gone after the frame.
        tail = mesh->bones[2];
        tailPath = tail ? tail->Path() : std::string();
    };
    probe.onLateUpdate = [&] { offAfterAnimation = !animator.Enabled(); };
    world.Frame(kDt);

    EXPECT_TRUE(offAfterAnimation) << "the animator stays off for the rest of the frame";
    EXPECT_TRUE(animator.Enabled());
    // Dressing twice switches the animator back on once, not once for each skin.
    EXPECT_EQ(animator.enables - enables, 1);
    // The first skin has left no object behind under the parent.
    ASSERT_EQ(skins.Children().size(), 1u);
    SceneObject& worn = *skins.Children().front();
    EXPECT_EQ(worn.Name(), "SkinB");
    EXPECT_EQ(changer.currentSkinInstance.Get(), &worn);
    EXPECT_EQ(changer.currentSkin.Get(), &b);
    // Only the mesh and what holds it are left: the skin's own skeleton and the hat are gone.
    ASSERT_EQ(worn.Children().size(), 1u);
    EXPECT_EQ(worn.Children().front()->Name(), "Dress");
    auto& mesh = *worn.GetComponentInChildren<SkinnedMeshRenderer>();
    // The template named its own Rig as the root bone; after dressing, the figure's armature has
    // taken its place.
    EXPECT_EQ(mesh.rootBone.Get(), &armature);
    EXPECT_EQ(mesh.bones[0].Get(), world.Find("Figure/Armature/Hips"));
    EXPECT_EQ(mesh.bones[1].Get(), world.Find("Figure/Armature/Hips/Spine"));
    EXPECT_NE(tailPath.find("SkinB/Rig"), std::string::npos) << "a bone without a namesake stays";
    // The reference was taken in the middle of the frame and reads as empty once the object it
    // points to is destroyed.
    EXPECT_FALSE(tail) << "and goes with the skin's own skeleton";
    EXPECT_FALSE(mesh.bones[2]);
}

TEST_F(CharacterRigTest, PresetsCapTheLidsWhileTheRequestedValuesAreKept) {
    struct Case {
        bool presets;
        float upper, lower;
        float wantUpper, wantLower;
    };
    // With presets on, the lids get the smaller of the request and the cap: 0.5 and 0.7 under caps
    // of 0.8 and 0.6 give 0.5 and 0.6. With presets off, 1 and 1 pass unchanged. The last row goes
    // out of range on both sides: 2 is cut to the cap of 0.8 and -1 is raised to 0.
    for (Case c : {Case{true, 1, 1, 0.8f, 0.6f}, Case{true, 0.5f, 0.7f, 0.5f, 0.6f}, Case{false, 1, 1, 1, 1},
                   Case{true, 2, -1, 0.8f, 0}}) {
        SceneObject& figure = world.CreateObject("Figure");
        RotationLerper& upper = Lid(figure, "Upper");
        RotationLerper& lower = Lid(figure, "Lower");
        auto& lids = figure.AddComponent<EyeLidSetter>();
        lids.upperEyes = {engine::Ref<RotationLerper>(&upper)};
        lids.lowerEyes = {engine::Ref<RotationLerper>(&lower)};
        lids.isUsePresetOpenLids = c.presets;
        lids.presetUpperLidValue = 0.8f;
        lids.presetLowerLidValue = 0.6f;
        lids.SetEyelidValue(c.upper, c.lower);
        EXPECT_TRUE(Same(upper.Target()->LocalRotation(), At(upper, c.wantUpper))) << c.upper;
        EXPECT_TRUE(Same(lower.Target()->LocalRotation(), At(lower, c.wantLower))) << c.lower;
        // The fields hold the request as it was made, even 2 and -1; the limits apply only to the
        // rotation of the lids.
        EXPECT_EQ(lids.upperEyelid, c.upper);
        EXPECT_EQ(lids.lowerEyelid, c.lower);
        // Each row builds its own figure, and removing it keeps the rows from affecting one
        // another.
        world.Destroy(figure);
    }
}

TEST_F(CharacterRigTest, ABlinkShutsTheLidsBrieflyAndReopensThemToThePreset) {
    SceneObject& figure = world.CreateObject("Figure");
    RotationLerper& upper = Lid(figure, "Upper");
    auto& lids = figure.AddComponent<EyeLidSetter>();
    lids.upperEyes = {engine::Ref<RotationLerper>(&upper)};
    lids.isUsePresetOpenLids = true;
    lids.presetUpperLidValue = 0.8f;
    auto& blinking = figure.AddComponent<RandomBlinking>();
    blinking.eyes = engine::Ref<EyeLidSetter>(&lids);
    // The gap between blinks is random, so the test can only check a range of counts. It plays 500
    // frames of 0.02 seconds, ten seconds in all.
    blinking.minTimeBetweenBlinks = 1;
    blinking.maxTimeBetweenBlinks = 1.5f;
    blinking.blinkDuration = 0.2f;
    // Both reference rotations are measured before the loop, so that no helper objects are made
    // while the frames run.
    engine::Quat open = At(upper, 0.8f), shut = At(upper, 0);
    int blinks = 0;
    float closedFor = 0, longest = 0;
    bool wasShut = false;
    constexpr float dt = 0.02f;
    for (int frame = 0; frame < 500; ++frame) {
        world.Frame(dt);
        engine::Quat now = upper.Target()->LocalRotation();
        bool isShut = Same(now, shut);
        // A larger dot product means closer to shut, so this one may not fall below that of the
        // preset. A lid fully open at 90 degrees would give cos 45 = 0.707, less than the preset
        // at 0.8 of the way gives, and would fail.
        EXPECT_GE(std::abs(glm::dot(now, shut)), std::abs(glm::dot(open, shut)) - 1e-5f)
            << "the lids never open past the preset";
        // Adds up the time of consecutive shut frames and starts again at zero as soon as the lid
        // is open.
        closedFor = isShut ? closedFor + dt : 0;
        longest = std::max(longest, closedFor);
        // Only the change from open to shut counts, so a blink that lasts several frames is
        // counted once.
        blinks += isShut && !wasShut;
        wasShut = isShut;
    }
    EXPECT_GE(blinks, 5);
    EXPECT_LE(blinks, 9);
    // Three shut frames make 0.06 seconds and pass; a fourth would make 0.08 and fail.
    EXPECT_LE(longest, 0.07f) << "a blink is brief";
}

TEST_F(CharacterRigTest, ABlinkReopensTheLidsToWhereTheyWereSet) {
    SceneObject& figure = world.CreateObject("Figure");
    auto& lids = figure.AddComponent<EyeLidSetter>();
    lids.upperEyes = {engine::Ref<RotationLerper>(&Lid(figure, "Upper"))};
    lids.lowerEyes = {engine::Ref<RotationLerper>(&Lid(figure, "Lower"))};
    auto& blinking = figure.AddComponent<RandomBlinking>();
    blinking.eyes = engine::Ref<EyeLidSetter>(&lids);
    // Equal bounds take the chance out of the gap. Forty frames of 0.02 seconds make 0.8 seconds,
    // enough for the blink that starts after 0.5 seconds and takes 0.2, but not for a second one.
    blinking.minTimeBetweenBlinks = blinking.maxTimeBetweenBlinks = 0.5f;
    blinking.blinkDuration = 0.2f;
    // No preset is used here, so these two values are the only record of how far the lids should
    // reopen.
    lids.SetEyelidValue(0.6f, 0.3f);
    float lowest = 1;
    for (int frame = 0; frame < 40; ++frame) {
        world.Frame(0.02f);
        // The blink moves the requested value itself down to 0 and not just the lid's rotation. It
        // therefore has to remember what was set, or the last two checks would find the lids shut.
        lowest = std::min(lowest, lids.upperEyelid);
    }
    EXPECT_FLOAT_EQ(lowest, 0) << "the blink came";
    EXPECT_FLOAT_EQ(lids.upperEyelid, 0.6f);
    EXPECT_FLOAT_EQ(lids.lowerEyelid, 0.3f);
}

class LookTest : public CharacterRigTest {
protected:
    // The player stands at the origin, so a figure's distance from him is simply the length of its
    // own position. The manager is ready before any figure is enabled.
    LookTest() {
        SceneObject& manager = world.CreateObject("Proximity");
        proximity = &manager.AddComponent<PlayerProximityManager>();
        proximity->player = world.CreateObject("Player").Self();
    }
    EyeTargetFollow& Figure(Vec3 at) {
        SceneObject& figure = world.CreateObject("Figure");
        figure.SetActive(false);  // wired up first, created and enabled as content would be
        figure.SetPosition(at);
        SceneObject& target = world.CreateObject("LookTarget", &figure);
        // The look target is a child of the figure, two units ahead at about eye height. It moves
        // along when the figure is moved, which matters when a test compares its world position.
        target.SetLocalPosition({0, 1.4f, 2});
        auto& rig = figure.AddComponent<AimConstraint>();
        rig.target = target.Self();
        auto& follow = figure.AddComponent<EyeTargetFollow>();
        follow.rig = engine::Ref<AimConstraint>(&rig);
        follow.lookAtTarget = target.Self();
        follow.offset = {0, 1.5f, 0};
        figure.SetActive(true);
        return follow;
    }
    PlayerProximityManager* proximity = nullptr;
};

TEST_F(LookTest, AFigureWithinRangeLooksAtThePlayerAndOneBeyondLooksAway) {
    // The distances 9.9 here and 10.1 further down lie just on either side of the range.
    EyeTargetFollow& follow = Figure({9.9f, 0, 0});
    SceneObject& target = *follow.lookAtTarget;
    EXPECT_EQ(follow.RigWeight(), 0);
    Frames(1);
    EXPECT_TRUE(follow.isPlayerNear) << "at the first pass";
    Frames(4);
    // The weight is 0 before the first frame and has reached 1 after five.
    EXPECT_FLOAT_EQ(follow.RigWeight(), 1);
    // The look target is drawn to the point 1.5 above the player, which is the follow offset.
    // Within 1 is close enough, since it need not have arrived yet.
    EXPECT_LT(glm::distance(target.Position(), Vec3{0, 1.5f, 0}), 1);

    follow.Object().SetPosition({10.1f, 0, 0});
    Frames(3);
    EXPECT_FALSE(follow.isPlayerNear);
    // The position is read after the figure was moved and the player was lost, so any difference
    // later on could only come from the follower still steering the target.
    Vec3 stopped = target.Position();
    Frames(3);
    EXPECT_EQ(follow.RigWeight(), 0);
    EXPECT_EQ(target.Position(), stopped) << "the look target stays where it was";
    // Being out of range does not take a figure off the manager's list; it has to stay there to be
    // noticed when the player comes back.
    EXPECT_EQ(proximity->allNpcs.size(), 1u);
}

TEST_F(LookTest, FollowSwitchedOffIgnoresThePlayerAndFadesOut) {
    EyeTargetFollow& follow = Figure({3, 0, 0});
    Frames(5);
    // The look is fully faded in first, so that the weight of 0 below is a real fade and not the
    // starting value.
    ASSERT_FLOAT_EQ(follow.RigWeight(), 1);
    follow.ActivateTargetFollow(false);
    EXPECT_FALSE(follow.isPlayerNear);
    Frames(3);
    EXPECT_EQ(follow.RigWeight(), 0);
    Vec3 aim = follow.targetPosition, at = follow.lookAtTarget->Position();
    // Reports the player directly, as if he were in range at (1, 2, 3). With following off neither
    // the flag nor the aim may change, which the five frames then confirm.
    follow.SetPlayerInRange(true, {1, 2, 3});
    Frames(5);
    EXPECT_FALSE(follow.isPlayerNear);
    EXPECT_EQ(follow.targetPosition, aim);
    EXPECT_EQ(follow.lookAtTarget->Position(), at);
    EXPECT_EQ(follow.RigWeight(), 0);

    follow.Object().SetActive(false);
    EXPECT_TRUE(proximity->allNpcs.empty()) << "a disabled figure leaves the manager's list";
}

class OneShotTest : public CharacterRigTest {
protected:
    // The clips are chosen so that the yaw of the hips tells which one is playing: the walk swings
    // between 10 and -10 degrees, the wave holds 90 throughout, and the placeholder has no tracks
    // at all. CustomClipState names the placeholder, which the one-shot replaces while it plays.
    OneShotTest() {
        Inline<engine::animation::AnimationClip>("clips/walk", R"({"length": 1, "loop": true, "tracks": [
            {"bone": "Hips", "times": [0, 0.5], "rotations": [[0, 10, 0], [0, -10, 0]]}]})",
                                                 "AnimationClip");
        wave = &Inline<engine::animation::AnimationClip>("clips/wave", R"({"length": 0.5, "tracks": [
            {"bone": "Hips", "times": [0], "rotations": [[0, 90, 0]]}]})",
                                                         "AnimationClip");
        placeholder = &Inline<engine::animation::AnimationClip>(
            "clips/placeholder", R"({"length": 1, "tracks": []})", "AnimationClip");
        const auto& controller = Inline<engine::animation::AnimatorController>("controllers/walker", R"({
            "layers": [{"name": "Base", "states": [
                {"name": "Walk", "clip": "clips/walk"}, {"name": "CustomClipState", "clip": "clips/placeholder"}]}]})",
                                                                               "AnimatorController");
        SceneObject& figure = world.CreateObject("Figure");
        // The tracks name their bone "Hips", so the figure gets a child of that name for them to
        // turn.
        world.CreateObject("Hips", &figure);
        animator = &figure.AddComponent<Animator>();
        animator->controller = engine::AssetRef<engine::animation::AnimatorController>(&controller);
        owner = &figure.AddComponent<Probe>();
    }
    // Hands back the routine; the test runs it through owner->Start and keeps the task, by which
    // it can be stopped.
    engine::Routine OneShot(std::function<void()> done, bool resume = true) {
        return AnimatorExtensions::PlayOneShotAndResume(
            engine::Ref<Animator>(animator), engine::AssetRef<engine::animation::AnimationClip>(wave),
            "CustomClipState", engine::AssetRef<engine::animation::AnimationClip>(placeholder), 0.5f, 0, 0,
            resume, 0, std::move(done));
    }
    // Turns the forward axis by the bone's rotation and reads the angle in the ground plane. A
    // rotation of 90 about y points forward along x, and atan2(1, 0) gives 90 degrees.
    float HipsYaw() {
        Vec3 forward = world.Find("Figure/Hips")->LocalRotation() * engine::kForward;
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    const engine::animation::AnimationClip* wave = nullptr;
    const engine::animation::AnimationClip* placeholder = nullptr;
    Animator* animator = nullptr;
    Probe* owner = nullptr;
};

TEST_F(OneShotTest, AOneShotResumesTheWalkAtThePhaseItLeft) {
    // The same steps run with and without resuming. Playing Walk again at the top puts both passes
    // at the same starting point.
    for (bool resume : {true, false}) {
        animator->Play("Walk", 0);
        Frames(3);
        float phase = animator->NormalizedTime(0);
        // Three frames of 0.1 seconds in a clip one second long give a phase of 0.3. With resume
        // the walk must continue there, without it the walk starts from 0.
        ASSERT_NEAR(phase, 0.3f, 1e-4f);
        int calls = 0;
        std::string resumedIn;
        float resumedAt = -1;
        engine::Task playing = owner->Start(OneShot(
            [&] {
                ++calls;
                // State and phase are read inside the callback, at the moment of resuming; a frame
                // later the walk would have moved on by 0.1.
                resumedIn = animator->CurrentStatePath(0);
                resumedAt = animator->NormalizedTime(0);
            },
            resume));
        // The animator is busy as soon as the routine is started, before any frame, so a second
        // request in the same frame is already turned away.
        EXPECT_TRUE(AnimatorExtensions::IsBusy(*animator));
        Frames(1);
        EXPECT_EQ(animator->CurrentState(0), "CustomClipState");
        EXPECT_NEAR(HipsYaw(), 90, 0.01f) << "the clip plays in place of the placeholder";
        // The wave lasts half a second, so five more frames of 0.1 bring it to its end.
        Frames(5);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(resumedIn, "Base.Walk");
        EXPECT_NEAR(resumedAt, resume ? phase : 0.0f, 1e-4f);
        EXPECT_FALSE(AnimatorExtensions::IsBusy(*animator));
        Frames(1);
        // The walk never turns the hips by more than 10 degrees, so a yaw near 90 would mean that
        // the wave was still in place.
        EXPECT_LT(std::abs(HipsYaw()), 10.01f) << "the override is undone";
    }
}

TEST_F(OneShotTest, AOneShotWhileBusyIsDroppedAndAStoppedOneFreesTheAnimator) {
    int first = 0, second = 0;
    engine::Task playing = owner->Start(OneShot([&] { ++first; }));
    // Started in the same frame as the first, this request finds the animator busy. It is dropped
    // and not queued: ten frames later its callback has still not run.
    engine::Task dropped = owner->Start(OneShot([&] { ++second; }));
    Frames(10);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a request for a busy animator never calls back";

    engine::Task stopped = owner->Start(OneShot([&] { ++first; }));
    Frames(1);
    // The routine is cut off halfway and never reaches its normal end, yet the animator has to be
    // free again afterwards. Otherwise each later request would be dropped as busy.
    stopped.Cancel();
    Frames(1);
    EXPECT_FALSE(AnimatorExtensions::IsBusy(*animator));
    Frames(10);
    EXPECT_EQ(first, 1) << "a stopped one-shot does not call back";

    int missing = 0;
    // The clip reference is empty, so there is nothing to play. The callback has already run when
    // Start returns, without a frame, so a caller waiting for it is not left hanging.
    engine::Task none = owner->Start(AnimatorExtensions::PlayOneShotAndResume(
        engine::Ref<Animator>(animator), {}, "CustomClipState",
        engine::AssetRef<engine::animation::AnimationClip>(placeholder), 1, 0, 0, true, 0,
        [&] { ++missing; }));
    EXPECT_EQ(missing, 1) << "without a clip it calls back at once";
}

/// The shipped villager: the rig builder sets up his look rig, he blinks, and he turns his head to a
/// player who comes near.
class ShippedVillagerTest : public CharacterRigTest {
protected:
    // The loader reads the shipped content folder, and the figure assets are loaded before a test
    // makes the villager from them.
    ShippedVillagerTest() : content(world, FRANGIPANI_SOURCE_CONTENT) {
        animationtest::LoadShippedFigureAssets();
    }
    engine::ContentLoader content;
};

TEST_F(ShippedVillagerTest, TheVillagerBlinksAndTurnsHisHeadToANearbyPlayer) {
    SceneObject& player = world.CreateObject("Player");
    // Seen from the origin the player stands at atan2(3, 2), about 56 degrees to the right. The
    // head is asked for a yaw above 30, which shows a clear turn without demanding the full angle.
    player.SetPosition({3, 0, 2});
    world.CreateObject("Proximity").AddComponent<PlayerProximityManager>().player = player.Self();
    SceneObject& villager = content.Instantiate("people/villager");
    // One frame is played before the rig is looked at, so that the builder has had its turn to
    // make it.
    world.Frame(kDt);

    auto* rig = villager.GetComponent<NPCModelBuilder>()->spawnedRigBuilder.Get();
    ASSERT_NE(rig, nullptr);
    ASSERT_EQ(rig->bones.size(), 3u);
    EXPECT_EQ(rig->bones[0].bone, "mixamorig:Neck");
    EXPECT_EQ(rig->bones[1].bone, "mixamorig:LeftEye");
    EXPECT_EQ(rig->bones[2].bone, "mixamorig:RightEye");

    SceneObject& head = *engine::animation::FindInSubtree(villager, "mixamorig:Head");
    SceneObject& lid = *engine::animation::FindInSubtree(villager, "mixamorig:LeftEyelid");
    float mostShut = 0, headYaw = 0;
    for (int frame = 0; frame < 60; ++frame) {
        world.Frame(kDt);
        // The largest angle is kept because a blink is over within a few frames and the last one
        // may well find the eyes open. The yaw below is overwritten each time, so the check sees
        // where the head ends up.
        mostShut = std::max(mostShut, glm::degrees(glm::angle(lid.LocalRotation())));
        // The fourth component is 0, so the matrix turns the direction but does not add the head's
        // position to it.
        Vec3 facing = head.WorldMatrix() * engine::Vec4(engine::kForward, 0);
        headYaw = glm::degrees(std::atan2(facing.x, facing.z));
    }
    EXPECT_GT(mostShut, 150) << "the lids shut in a blink";
    EXPECT_GT(headYaw, 30) << "he looks to his right, where the player stands";
    EXPECT_FLOAT_EQ(villager.GetComponent<EyeTargetFollow>()->RigWeight(), 1);
}

}  // namespace
