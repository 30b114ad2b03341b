// Sampling keyframed clips: looping and clamping, smooth curves through their keys, and mirrored
// twins for the other side of the body.

#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "engine/core/Error.h"

namespace {

using engine::Quat;
using engine::Vec3;
using engine::animation::AnimationClip;

// Heading of the rotated forward vector in degrees, measured from +Z towards +X: a 90 degree turn
// about Y carries (0, 0, 1) to (1, 0, 0), and atan2(1, 0) gives 90. Pitch that stays short of
// vertical leaves the result alone.
float YawOf(Quat q) {
    Vec3 forward = q * engine::kForward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

class ClipTest : public animationtest::AnimationFixture {};

TEST_F(ClipTest, LoopsWrapAndOthersClamp) {
    // Keys at 0 and 0.5 s; a one-second loop eases back to the first key over its second half.
    const char* keys = R"({"length": 1, "loop": %s, "interpolation": "linear",
        "tracks": [{"bone": "Arm", "times": [0, 0.5], "rotations": [[0, 0, 0], [0, 90, 0]],
                    "positions": [[0, 0, 0], [0, 2, 0]]}]})";
    // The key text is itself the printf format, so a literal percent sign in it would have to be
    // doubled. Text beyond 511 characters would be cut off and leave broken JSON.
    char looping[512], once[512];
    std::snprintf(looping, sizeof looping, keys, "true");
    std::snprintf(once, sizeof once, keys, "false");
    const AnimationClip* loop = Clip("loop", looping);
    const AnimationClip* clamp = Clip("once", once);
    struct Case {
        const AnimationClip* clip;
        double time;
        float yaw;
        float height;
    };
    // In the loop, 0.75 lies halfway from the key at 0.5 back to the first key at 1, hence 45 and
    // 1. The times 1.25 and -0.25 wrap to 0.25 and 0.75, both halfway too. The clamped clip holds
    // its last key from 0.5 on.
    const Case cases[] = {
        {loop, 0.25, 45, 1},  {loop, 0.5, 90, 2},   {loop, 0.75, 45, 1},
        {loop, 1.25, 45, 1},  {loop, -0.25, 45, 1}, {clamp, -1, 0, 0},
        {clamp, 0.25, 45, 1}, {clamp, 0.75, 90, 2}, {clamp, 3, 90, 2},
    };
    for (const Case& c : cases) {
        const auto& channel = c.clip->Channels().front();
        // The samplers take clip time, so world time goes through LocalTime first; that is where
        // wrapping and clamping are tested.
        float t = c.clip->LocalTime(c.time);
        Quat q;
        Vec3 p;
        ASSERT_TRUE(c.clip->SampleRotation(channel, t, q));
        ASSERT_TRUE(c.clip->SamplePosition(channel, t, p));
        EXPECT_NEAR(YawOf(q), c.yaw, 0.5f) << c.clip->Path() << " at " << c.time;
        EXPECT_NEAR(p.y, c.height, 1e-4f) << c.clip->Path() << " at " << c.time;
    }
}

TEST_F(ClipTest, SmoothCurvesPassThroughTheirKeysAndStayBetweenThem) {
    const AnimationClip* clip = Clip("swing", R"({"length": 1.2, "loop": true,
        "tracks": [{"bone": "Arm", "times": [0, 0.3, 0.6, 0.9], "rotations": [[0, 0, 0], [0, 30, 0], [0, 0, 0], [0, -30, 0]]}]})");
    const auto& channel = clip->Channels().front();
    const float keys[] = {0, 30, 0, -30};
    for (int k = 0; k < 4; ++k) {
        Quat q;
        clip->SampleRotation(channel, 0.3f * static_cast<float>(k), q);
        EXPECT_NEAR(YawOf(q), keys[k], 0.01f);
    }
    // Starts below the first yaw of 0, so the first comparison passes.
    float previous = -1;
    // The sum of float steps may end just short of 0.3 or just past it, so the key itself is
    // checked by the loop above and not relied on here.
    for (float t = 0.0f; t <= 0.3f; t += 0.01f) {
        Quat q;
        clip->SampleRotation(channel, t, q);
        float yaw = YawOf(q);
        EXPECT_GE(yaw, previous - 1e-3f) << "rising to the key at " << t;
        // Half a degree of overshoot above the key at 30 is tolerated.
        EXPECT_LE(yaw, 30.5f);
        previous = yaw;
    }
}

TEST_F(ClipTest, MirroredTwinIsTheOtherSideHalfACycleLater) {
    const AnimationClip* clip = Clip("stride", R"({"length": 1, "loop": true, "tracks": [
        {"bone": "LeftLeg", "mirror": "RightLeg", "mirrorShift": 0.5, "times": [0, 0.25, 0.5, 0.75],
         "rotations": [[-30, 10, 5], [0, 0, 0], [20, -10, -5], [0, 0, 0]], "positions": [[-0.1, 0, 0], [-0.1, 0.1, 0], [-0.1, 0, 0], [-0.1, 0.1, 0]]}]})");
    // One track yields two channels because it names a mirror bone. The assertion must stop the
    // test before index 1 is read.
    ASSERT_EQ(clip->Channels().size(), 2u);
    const auto& left = clip->Channels()[0];
    const auto& right = clip->Channels()[1];
    EXPECT_EQ(right.bone, "RightLeg");
    for (float t : {0.0f, 0.1f, 0.4f, 0.6f, 0.95f}) {
        Quat l, r;
        Vec3 lp, rp;
        // The twin at t matches the source half a cycle earlier. For t = 0.1 that is -0.4, which
        // LocalTime wraps to 0.6; the twin's own t is already within the clip.
        clip->SampleRotation(left, clip->LocalTime(t - 0.5), l);
        clip->SampleRotation(right, t, r);
        clip->SamplePosition(left, clip->LocalTime(t - 0.5), lp);
        clip->SamplePosition(right, t, rp);
        Quat mirrored = engine::animation::MirrorX(l);
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        EXPECT_NEAR(std::abs(glm::dot(mirrored, r)), 1.0f, 1e-4f) << t;
        EXPECT_NEAR(rp.x, -lp.x, 1e-5f);
        EXPECT_NEAR(rp.y, lp.y, 1e-5f);
    }
}

TEST_F(ClipTest, KeysThatDoNotFitNameTheClip) {
    // In order: fewer rotations than times, times that run backwards, a track with nothing to
    // animate, and a shifted mirror in a clip that doesn't loop.
    const char* wrong[] = {
        R"({"tracks": [{"bone": "Arm", "times": [0, 1], "rotations": [[0, 0, 0]]}]})",
        R"({"tracks": [{"bone": "Arm", "times": [0.5, 0.2], "rotations": [[0, 0, 0], [0, 1, 0]]}]})",
        R"({"tracks": [{"bone": "Arm", "times": [0, 1]}]})",
        R"({"loop": false, "tracks": [{"bone": "Arm", "mirror": "Leg", "mirrorShift": 0.5, "times": [0], "rotations": [[0, 0, 0]]}]})",
    };
    for (const char* json : wrong) {
        try {
            Clip("clips/bad", json);
            ADD_FAILURE() << "accepted " << json;
        } catch (const engine::EngineError& e) {
            EXPECT_NE(std::string(e.what()).find("clips/bad"), std::string::npos) << e.what();
        }
        // Each text is loaded under the same path, so the assets are emptied before the next one.
        engine::Assets::Get().Clear();
    }
}

}  // namespace
