// The rig around the clips: the shipped villager walking and running without sliding his feet,
// skins and animators bound again to another skeleton, and constraints that look and reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AnimationFixture.h"
#include "engine/animation/AimConstraint.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/TwoBoneConstraint.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Content.h"
#include "engine/scene/LoadContext.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::animation::Animator;
using engine::render::SkinnedMeshRenderer;

/// The shipped skeleton, clips, controller and villager, and a loader for the villager template.
class VillagerTest : public animationtest::AnimationFixture {
protected:
    // The fixture base is built first, so `world` exists when the loader takes it. The shipped
    // assets are loaded here, before a test can instantiate the template.
    VillagerTest() : content(world, FRANGIPANI_SOURCE_CONTENT) { animationtest::LoadShippedFigureAssets(); }

    SceneObject& Villager() { return content.Instantiate("people/villager"); }

    /// A point of the model in its rest pose, where the bone that carries it has taken it now.
    static Vec3 Carried(const SkinnedMeshRenderer& body, const std::string& bone, Vec3 rest) {
        // The index is used unchecked, so `bone` has to be a name in the model's skeleton.
        int index = body.model->skeleton->Find(bone);
        SceneObject* object = body.bones[static_cast<size_t>(index)].Get();
        // Read from right to left: the inverse bind matrix takes the rest point into the bone's
        // own space, and the bone's current world matrix takes it from there to where it is now.
        // This is skinning with the full weight on one bone.
        return Vec3(object->WorldMatrix() * body.model->InverseBind()[static_cast<size_t>(index)] *
                    engine::Vec4(rest, 1));
    }

    engine::ContentLoader content;
};

// Moves the villager forward at the clip's speed while the clip plays, and follows points of the
// soles in world space. If stride and speed agree, a point on the ground keeps its z.
TEST_F(VillagerTest, PlantedFeetStayPutAtTheSpeedEachClipIsMadeFor) {
    struct Gait {
        float speed;
        float seconds;
    };
    for (Gait gait : {Gait{1.2f, 0.62f}, Gait{3.6f, 0.46f}}) {
        SceneObject& villager = Villager();
        auto& animator = *villager.GetComponent<Animator>();
        auto& body = *villager.GetComponentInChildren<SkinnedMeshRenderer>();
        animator.SetFloat("Locomotion", gait.speed);
        // Small steps keep touchdown well resolved: at 3.6 m/s the body moves 15 mm per frame, at
        // 1.2 m/s only 5 mm.
        constexpr float step = 1.0f / 240.0f;
        // Runs on across both feet and both sole points, so the figure never jumps back between
        // measurements.
        float walked = 0;
        for (const char* side : {"Left", "Right"}) {
            std::string foot = std::string("mixamorig:") + side + "Foot";
            float x = side[0] == 'L' ? -0.09f : 0.09f;
            // Heel and toe of the sandal's sole in the rest pose.
            for (Vec3 sole : {Vec3{x, 0, -0.06f}, Vec3{x, 0, 0.13f}}) {
                // Reset for each sole point. `lowest` starts at a height of 1 so that the first
                // lower sample replaces it.
                float lowest = 1, firstZ = 0, slide = 0;
                bool planted = false;
                // Watches for twice `seconds`: 2 * 0.62 s at 240 frames per second is 297 whole
                // frames.
                for (int frame = 0; frame < static_cast<int>(2 * gait.seconds / step); ++frame) {
                    walked += gait.speed * step;
                    // The body is moved before the frame runs, so the pose and the position read
                    // afterwards belong to the same moment.
                    villager.SetPosition({0, 0, walked});
                    world.Frame(step);
                    Vec3 p = Carried(body, foot, sole);
                    lowest = std::min(lowest, p.y);
                    bool down = p.y < 0.015f;
                    // Only the frame of touchdown sets the reference; `planted` remembers the
                    // previous frame. A foot landing at z = 2.00 and later seen at 2.01 has slid
                    // 0.01, and the next landing starts from a new reference.
                    if (down && !planted) firstZ = p.z;
                    if (down) slide = std::max(slide, std::abs(p.z - firstZ));
                    planted = down;
                }
                EXPECT_LT(slide, 0.025f) << side << " sole at " << sole.z << ", " << gait.speed << " m/s";
                EXPECT_GT(lowest, -0.02f)
                    << side << " sole sinks into the ground at " << gait.speed << " m/s";
                // This also keeps the slide check from passing on nothing: a sole that gets below
                // 0.01 was under the 0.015 contact height for at least one frame.
                EXPECT_LT(lowest, 0.01f)
                    << side << " sole never reaches the ground at " << gait.speed << " m/s";
            }
        }
        villager.Destroy();
    }
}

TEST_F(VillagerTest, SkinAndAnimatorFollowAnotherSkeletonOfTheSameNames) {
    SceneObject& villager = Villager();
    auto& body = *villager.GetComponentInChildren<SkinnedMeshRenderer>();
    auto& animator = *villager.GetComponent<Animator>();
    world.Frame(animationtest::kDt);
    int bound = animator.BoundBoneCount();
    // Without a real number here, the equal counts after the rebind could be zero on both sides.
    EXPECT_GT(bound, 15);

    // Another skeleton without eyes: those bones keep the ones they had.
    SceneObject& other = world.CreateObject("Other", &villager);
    // The 5 m offset lets the x coordinate tell which skeleton carries the body.
    other.SetLocalPosition({5, 0, 0});
    auto& armature = other.AddComponent<engine::animation::Armature>();
    armature.skeleton = body.model->skeleton;
    armature.Build();
    armature.Bone("mixamorig:LeftEye")->Destroy();
    // Taken before RebindBones, since the loop below checks that this entry still holds the same
    // object.
    SceneObject* oldEye =
        body.bones[static_cast<size_t>(body.model->skeleton->Find("mixamorig:LeftEye"))].Get();
    body.RebindBones(other.Self());
    EXPECT_EQ(body.rootBone.Get(), &other);
    for (size_t i = 0; i < body.bones.size(); ++i) {
        SceneObject* bone = body.bones[i].Get();
        // Stops the test before the bone's path is read through a null pointer.
        ASSERT_NE(bone, nullptr);
        if (body.model->BoneNames()[i] == "mixamorig:LeftEye")
            EXPECT_EQ(bone, oldEye);
        else
            EXPECT_NE(bone->Path().find("Villager/Other/"), std::string::npos) << bone->Path();
    }
    EXPECT_NEAR(Carried(body, "mixamorig:Hips", {0, 0.74f, 0}).x, 5, 1e-4f)
        << "the body is drawn on the other skeleton";
    EXPECT_GT(body.WorldBounds().max.x, 5);

    // The animator, bound again, poses the new bones; the old armature can go.
    world.Find("Villager/Armature")->Destroy();
    animator.Rebind();
    EXPECT_EQ(animator.BoundBoneCount(), bound);
    SceneObject* hips = armature.Bone("mixamorig:Hips");
    animator.SetFloat("Locomotion", 1.2f);
    world.Frame(0.2f);
    // 0.74 is the height of the hips point used above for the rest pose, so a lower value shows
    // that the clip drives this armature.
    EXPECT_LT(hips->LocalPosition().y, 0.74f) << "the walk moves the new hips";
}

class ConstraintTest : public animationtest::AnimationFixture {};

TEST_F(ConstraintTest, AimTurnsBonesToTheTargetWithinTheirLimits) {
    SceneObject& figure = world.CreateObject("Figure");
    SceneObject& head = world.CreateObject("Head", &figure);
    head.SetLocalPosition({0, 1.5f, 0});
    SceneObject& eye = world.CreateObject("Eye", &head);
    eye.SetLocalPosition({0.05f, 0.1f, 0.15f});
    SceneObject& target = world.CreateObject("Target");
    auto& aim = figure.AddComponent<engine::animation::AimConstraint>();
    // The head comes before the eye, its child, so the eye can make up what the head leaves over.
    // The 60 is the turn at which the second case expects the head to stop.
    aim.bones = {{"Head", 1, 60, 30}, {"Eye", 1, 20, 20}};
    aim.target = target.Self();
    aim.followSpeed = 0;
    struct Case {
        Vec3 target;
        float headYaw;
        bool eyeOnTarget;
    };
    // Seen from the head at (0, 1.5, 0), the first target lies at atan2(1, 1.65) = 31.2 degrees.
    // The second lies at atan2(5, -1), about 101 degrees: 60 from the head and 20 from the eye
    // still fall some 21 short.
    const Case cases[] = {
        {{1, 1.6f, 1.65f}, 31.2f, true},  // within the head's turn: head and eye both on it
        {{5, 1.5f, -1}, 60, false},       // behind to the side: the head stops at its limit
        {{0, 1.6f, 5}, 0, true},          // straight ahead
    };
    for (const Case& c : cases) {
        target.SetPosition(c.target);
        // Each case starts from the rest pose, so no turn is left over from the case before.
        head.SetLocalRotation({1, 0, 0, 0});
        eye.SetLocalRotation({1, 0, 0, 0});
        world.Frame(animationtest::kDt);
        Vec3 forward = head.Rotation() * engine::kForward;
        EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), c.headYaw, 1.5f);
        Vec3 look = eye.Rotation() * engine::kForward;
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN;
        // hence the clamp. The eye's position is read after the frame, because the head's turn has
        // moved it.
        float off = glm::degrees(
            std::acos(std::clamp(glm::dot(look, glm::normalize(c.target - eye.Position())), -1.0f, 1.0f)));
        if (c.eyeOnTarget)
            EXPECT_LT(off, 0.5f) << "eye misses by " << off << " degrees";
        else
            EXPECT_GT(off, 5.0f);
    }
    aim.weight = 0;
    head.SetLocalRotation({1, 0, 0, 0});
    world.Frame(animationtest::kDt);
    // The target is still ahead and 0.1 higher at 5 m. Turning to it would take 1.15 degrees and
    // give a dot product of 0.99995, which this tolerance still tells from no turn.
    EXPECT_NEAR(glm::dot(head.LocalRotation(), engine::Quat{1, 0, 0, 0}), 1.0f, 1e-5f)
        << "no weight, no turn";
}

TEST_F(ConstraintTest, TwoBoneReachBendsTheElbowTowardsTheHint) {
    SceneObject& figure = world.CreateObject("Figure");
    SceneObject& arm = world.CreateObject("Arm", &figure);
    arm.SetLocalPosition({0.2f, 1.1f, 0});
    SceneObject& forearm = world.CreateObject("ForeArm", &arm);
    forearm.SetLocalPosition({0, -0.3f, 0});
    SceneObject& hand = world.CreateObject("Hand", &forearm);
    hand.SetLocalPosition({0, -0.3f, 0});
    SceneObject& bar = world.CreateObject("Bar");
    auto& reach = figure.AddComponent<engine::animation::TwoBoneConstraint>();
    reach.tip = "Hand";
    reach.target = bar.Self();
    reach.hintDirection = {0, -0.3f, -1};
    reach.rotationWeight = 1;
    bar.SetRotation(engine::EulerDegrees({0, 30, 0}));
    // The goals lie about 0.42, 0.49 and 0.54 from the shoulder, all short of the 0.6 that the two
    // bones span, so the elbow has to bend.
    for (Vec3 goal : {Vec3{0.25f, 1.0f, 0.4f}, Vec3{0.4f, 0.7f, 0.2f}, Vec3{0.2f, 0.6f, -0.2f}}) {
        bar.SetPosition(goal);
        // The arm hangs straight again before each goal, so the side to which the elbow bends
        // can't come from the previous pose.
        arm.SetLocalRotation({1, 0, 0, 0});
        forearm.SetLocalRotation({1, 0, 0, 0});
        world.Frame(animationtest::kDt);
        EXPECT_LT(glm::distance(hand.Position(), goal), 1e-3f);
        EXPECT_NEAR(glm::distance(arm.Position(), forearm.Position()), 0.3f, 1e-4f)
            << "bones keep their length";
        Vec3 along = glm::normalize(goal - arm.Position());
        Vec3 elbow = forearm.Position() - arm.Position();
        // Removes the part of the elbow's offset that runs along the line from shoulder to goal.
        // What is left points to the side the elbow bends to.
        Vec3 bend = elbow - along * glm::dot(elbow, along);
        EXPECT_LT(bend.z, 0) << "the elbow bends back, as hinted";
        // Squaring removes the sign, as opposite quaternions are the same rotation. Above 0.9999
        // the hand is within about 1.2 degrees of the bar.
        EXPECT_GT(glm::dot(hand.Rotation(), bar.Rotation()) * glm::dot(hand.Rotation(), bar.Rotation()),
                  0.9999f);
    }
    bar.SetPosition({0.2f, 1.1f, 2});  // out of reach: the arm points at it, straight
    world.Frame(animationtest::kDt);
    EXPECT_NEAR(glm::distance(arm.Position(), hand.Position()), 0.6f, 1e-3f);
    EXPECT_GT(glm::dot(glm::normalize(hand.Position() - arm.Position()), Vec3{0, 0, 1}), 0.999f);
}

}  // namespace
