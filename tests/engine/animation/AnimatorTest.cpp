// The animator: transitions on conditions and exit times, cross-fades, a blend along a parameter,
// events once per pass, override clips and replacing the controller.

#include <gtest/gtest.h>

#include "AnimationFixture.h"

namespace {

using engine::Vec3;
using engine::animation::Animator;

/// Counts the animation events it receives and keeps the weight of the last.
class Footsteps : public engine::Component {
public:
    // Clip events find their target by these operation names, so they must match the "call"
    // strings in the clips below.
    static void Describe(engine::Schema<Footsteps>& schema) {
        schema.Operation("Step", &Footsteps::Step).Operation("Land", &Footsteps::Land);
    }
    void Step(float weight) {
        ++steps;
        lastWeight = weight;
    }
    void Land() { ++landings; }
    int steps = 0;
    int landings = 0;
    float lastWeight = 0;
};

/// Clips that turn the arm to a fixed yaw, and a controller over them.
class AnimatorTest : public animationtest::AnimationFixture {
protected:
    // Each clip has a single key at time 0, so it holds one pose throughout and the arm's yaw
    // tells which clip is playing, or how two are mixed.
    AnimatorTest() {
        engine::TypeRegistry::Get().Register<Footsteps>("Footsteps");
        for (int yaw : {0, 40, 80}) {
            std::string json =
                R"({"length": 1, "loop": true, "tracks": [{"bone": "Arm", "times": [0], "rotations": [[0, )" +
                std::to_string(yaw) + R"(, 0]]}]})";
            Clip("yaw" + std::to_string(yaw), json.c_str());
        }
        // Unlike the yaw clips this one doesn't loop; it serves the state that is left by exit
        // time.
        Clip("once",
             R"({"length": 1, "tracks": [{"bone": "Arm", "times": [0], "rotations": [[0, 80, 0]]}]})");
    }
};

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes) {
    auto& animator = Figure(Controller("c", R"({
        "parameters": [{"name": "Go", "type": "bool"}, {"name": "Wave", "type": "trigger"}, {"name": "Speed", "type": "float"}],
        "layers": [{"states": [{"name": "Idle", "clip": "yaw0"}, {"name": "Walk", "clip": "yaw40"}, {"name": "Wave", "clip": "once"}],
                    "transitions": [
                        {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go"}, {"parameter": "Speed", "test": ">", "value": 0.5}], "duration": 0},
                        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Go", "test": "false"}], "duration": 0},
                        {"from": "*", "to": "Wave", "conditions": [{"parameter": "Wave"}], "duration": 0},
                        {"from": "Wave", "to": "Idle", "exitTime": 0.9, "duration": 0}]}]})"));
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Idle");
    // Speed has no starting value in the controller and is still below the 0.5 that the second
    // condition asks for, so Go alone mustn't start the walk.
    animator.SetBool("Go", true);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Idle") << "both conditions must hold";
    animator.SetFloat("Speed", 1);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Walk");
    EXPECT_NEAR(Yaw("Hips/Arm"), 40, 0.1f);

    // The way back tests Go alone, so Speed may stay at 1.
    animator.SetBool("Go", false);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Idle");
    // "Wave" names both a trigger and a state. The transition's "*" lets it start from whichever
    // state is current, here Idle.
    animator.SetTrigger("Wave");
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Wave");
    EXPECT_FALSE(animator.GetBool("Wave")) << "the transition used the trigger up";
    // About 0.8 s of the 1 s clip has now played, short of the exit time of 0.9; the next 0.25 s
    // brings it to about 1.05 and past it.
    Run(0.7f);
    EXPECT_EQ(animator.CurrentState(0), "Wave") << "exit time not reached";
    Run(0.25f);
    EXPECT_EQ(animator.CurrentState(0), "Idle");
}

TEST_F(AnimatorTest, CrossFadeSharesThePoseByElapsedTime) {
    auto& animator = Figure(Controller(
        "c", R"({"layers": [{"states": [{"name": "A", "clip": "yaw0"}, {"name": "B", "clip": "yaw80"}]}]})"));
    Run(0.1f);
    // The controller has no transitions, so the fade comes from this call alone: 0.4 s on layer 0.
    animator.CrossFade("B", 0.4f, 0);
    EXPECT_TRUE(animator.IsInTransition(0));
    // Half of the fade has passed, so the yaw is 0.5 * 0 + 0.5 * 80 = 40 degrees.
    Run(0.2f);
    EXPECT_NEAR(animator.StateWeight("A", 0), 0.5f, 0.03f);
    EXPECT_NEAR(animator.StateWeight("B", 0), 0.5f, 0.03f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 40, 2.0f);
    // In total 0.45 s have passed since the call, more than the fade's 0.4, so B stands alone.
    Run(0.25f);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.CurrentState(0), "B");
    EXPECT_FLOAT_EQ(animator.StateWeight("B", 0), 1);
    EXPECT_NEAR(Yaw("Hips/Arm"), 80, 0.1f);
}

TEST_F(AnimatorTest, BlendShareFollowsTheParameterBetweenThresholds) {
    // Each clip moves the arm along its own axis, so the arm's position reads back the weights.
    Clip(
        "x",
        R"({"length": 1, "loop": true, "tracks": [{"bone": "Arm", "times": [0], "positions": [[1, 0, 0]]}]})");
    // This clip is 2 s long where the others take 1 s, so the playing rate shows how lengths are
    // blended. Its motion gives no threshold; the rows below expect it at the clip's speed, 1.2,
    // and the third at 3.6.
    Clip(
        "y",
        R"({"length": 2, "loop": true, "speed": 1.2, "tracks": [{"bone": "Arm", "times": [0], "positions": [[0, 1, 0]]}]})");
    Clip(
        "z",
        R"({"length": 1, "loop": true, "speed": 3.6, "tracks": [{"bone": "Arm", "times": [0], "positions": [[0, 0, 1]]}]})");
    auto& animator = Figure(Controller("c", R"({"parameters": [{"name": "Locomotion"}],
        "layers": [{"states": [{"name": "Move", "blendParameter": "Locomotion", "scaleBeyondLast": true,
                                "motions": [{"clip": "x", "threshold": 0}, {"clip": "y"}, {"clip": "z"}]}]}]})"));
    struct Row {
        float value;
        Vec3 weights;
        float passesPerSecond;
    };
    // Lengths blend by weight: at 0.6 the first two clips share equally, giving 0.5 * 1 + 0.5 * 2
    // = 1.5 s a pass. Below the first threshold the first clip plays alone. At 7.2, twice the last
    // threshold, scaleBeyondLast doubles the rate to 2 passes a second.
    const Row rows[] = {
        {-1, {1, 0, 0}, 1},
        {0, {1, 0, 0}, 1},
        {0.6f, {0.5f, 0.5f, 0}, 1 / 1.5f},
        {1.2f, {0, 1, 0}, 0.5f},
        {2.4f, {0, 0.5f, 0.5f}, 1 / 1.5f},
        {3.6f, {0, 0, 1}, 1},
        {7.2f, {0, 0, 1}, 2},
    };
    for (const Row& row : rows) {
        animator.SetFloat("Locomotion", row.value);
        // The animator runs on from row to row, so the rate is measured from where the last row
        // left off.
        float before = animator.NormalizedTime(0);
        Run(0.5f);
        Vec3 p = Bone("Hips/Arm").LocalPosition();
        EXPECT_NEAR(p.x, row.weights.x, 1e-3f) << row.value;
        EXPECT_NEAR(p.y, row.weights.y, 1e-3f) << row.value;
        EXPECT_NEAR(p.z, row.weights.z, 1e-3f) << row.value;
        // This relies on the normalized time counting whole passes instead of wrapping at 1: the
        // last row covers a full pass in its half second.
        EXPECT_NEAR((animator.NormalizedTime(0) - before) / 0.5f, row.passesPerSecond, 0.02f) << row.value;
    }
}

// One event sits at the very start of the clip and one in the middle, one named bare and one with
// its component, so both places and both spellings are covered.
TEST_F(AnimatorTest, EventsFireOncePerPassWithTheClipsWeight) {
    Clip("steps",
         R"({"length": 1, "loop": true, "tracks": [{"bone": "Arm", "times": [0], "rotations": [[0, 0, 0]]}],
                      "events": [{"time": 0, "call": "Land"}, {"time": 0.5, "call": "Footsteps.Step"}]})");
    Clip(
        "still",
        R"({"length": 1, "loop": true, "tracks": [{"bone": "Arm", "times": [0], "rotations": [[0, 0, 0]]}]})");
    auto& animator = Figure(Controller("c", R"({"parameters": [{"name": "Blend"}],
        "layers": [{"states": [{"name": "Walk", "blendParameter": "Blend",
                                "motions": [{"clip": "steps", "threshold": 0}, {"clip": "still", "threshold": 1}]}]}]})"));
    // No receiver is set, so the events go to the animated object, which carries the counter.
    auto& steps = animator.Object().AddComponent<Footsteps>();
    struct Step {
        float seconds;
        int steps;
        int landings;
    };
    // Each row gives the seconds to run and the totals so far. The clock reaches 0.1, 0.4, 0.6,
    // 1.05, 1.15 and 3.15 s: Step falls at 0.5, 1.5 and 2.5, Land at 0, 1, 2 and 3, which makes 3
    // and 4 at the end.
    const Step script[] = {{0.1f, 0, 1},  {0.3f, 0, 1}, {0.2f, 1, 1},
                           {0.45f, 1, 2}, {0.1f, 1, 2}, {2.0f, 3, 4}};
    for (const Step& s : script) {
        Run(s.seconds);
        EXPECT_EQ(steps.steps, s.steps) << "after " << s.seconds;
        EXPECT_EQ(steps.landings, s.landings) << "after " << s.seconds;
    }
    EXPECT_FLOAT_EQ(steps.lastWeight, 1);
    // A quarter of the way to the second threshold leaves the first clip 0.75 of the weight. The
    // next second runs from 3.15 to 4.15 s and passes the Step at 3.5, which reports that weight.
    animator.SetFloat("Blend", 0.25f);
    Run(1.0f);
    EXPECT_NEAR(steps.lastWeight, 0.75f, 1e-4f);
}

TEST_F(AnimatorTest, EventsGoToTheReceiverWhenOneIsSet) {
    Clip("step",
         R"({"length": 1, "loop": true, "tracks": [{"bone": "Arm", "times": [0], "rotations": [[0, 0, 0]]}],
                     "events": [{"time": 0.5, "call": "Step"}]})");
    auto& animator =
        Figure(Controller("c", R"({"layers": [{"states": [{"name": "Walk", "clip": "step"}]}]})"));
    // Both objects carry a counter, so the test can tell redirected events from events sent to
    // both.
    auto& own = animator.Object().AddComponent<Footsteps>();
    auto& walker = world.CreateObject("Walker").AddComponent<Footsteps>();
    animator.eventReceiver = &walker.Object();
    // Long enough to pass the event at 0.5 s, too short for a second pass.
    Run(0.75f);
    EXPECT_EQ(walker.steps, 1);
    EXPECT_EQ(own.steps, 0) << "the animated object no longer hears its clips";
}

TEST_F(AnimatorTest, OverridesAndPlaceholdersPlayOtherClips) {
    // A clip without tracks moves no bone; it gives the Custom state something for PlayClip to
    // replace.
    Clip("empty", R"({"length": 1, "tracks": []})");
    auto& animator = Figure(Controller("c", R"({"layers": [
        {"states": [{"name": "Idle", "clip": "yaw0"}]},
        {"name": "Actions", "states": [{"name": "Nothing"}, {"name": "Custom", "clip": "empty"}]}]})"));
    const auto* yaw0 = engine::Assets::Get().Find<engine::animation::AnimationClip>("yaw0");
    const auto* yaw40 = engine::Assets::Get().Find<engine::animation::AnimationClip>("yaw40");
    const auto* yaw80 = engine::Assets::Get().Find<engine::animation::AnimationClip>("yaw80");
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 0, 0.1f);
    // The override is keyed by the clip, not the state: Idle stays current while yaw40 plays
    // wherever yaw0 is named.
    animator.SetOverride(engine::AssetRef(yaw0), engine::AssetRef(yaw40));
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 40, 0.1f);
    // An empty replacement takes the override away, and the controller's own clip plays again.
    animator.SetOverride(engine::AssetRef(yaw0), {});
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 0, 0.1f);

    // Plays on layer 1 without a fade. That layer started in its first state, Nothing, which has
    // no clip.
    animator.PlayClip(engine::AssetRef(yaw80), "Custom", 0, 1);
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(1), "Custom");
    EXPECT_NEAR(Yaw("Hips/Arm"), 80, 0.1f) << "the upper layer plays the clip in place of the placeholder";
    animator.CrossFade("Nothing", 0, 1);
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 0, 0.1f) << "an empty state leaves the layer below";
}

TEST_F(AnimatorTest, LayersBlendByWeightOnTheirMaskOnly) {
    // The clip turns both bones, so hips that stay at rest show the mask at work rather than a
    // missing track.
    Clip("both", R"({"length": 1, "loop": true, "tracks": [
        {"bone": "Hips", "times": [0], "rotations": [[0, 80, 0]]}, {"bone": "Arm", "times": [0], "rotations": [[0, 80, 0]]}]})");
    auto& animator = Figure(Controller("c", R"({"layers": [
        {"states": [{"name": "Idle", "clip": "yaw0"}]},
        {"name": "Upper", "weight": 0.5, "mask": ["Arm"], "states": [{"name": "Carry", "clip": "both"}]}]})"));
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips"), 0, 0.1f) << "the hips are outside the mask";
    // Half the layer's weight mixes 0 and 80 degrees into 40; at full weight, set next, the arm
    // takes the whole 80.
    EXPECT_NEAR(Yaw("Hips/Arm"), 40, 0.5f);
    animator.SetLayerWeight(1, 1);
    Run(0.1f);
    EXPECT_NEAR(Yaw("Hips/Arm"), 80, 0.1f);
}

TEST_F(AnimatorTest, AnotherControllerStartsFromItsOwnStates) {
    auto& animator = Figure(Controller("first", R"({"parameters": [{"name": "Go", "type": "bool"}],
        "layers": [{"states": [{"name": "Idle", "clip": "yaw0"}]}]})"));
    // The start state is the second in the list, so reaching Run shows that "start" is followed
    // and not the order of the states.
    Controller("second", R"({"parameters": [{"name": "Go", "type": "bool", "value": 1}],
        "layers": [{"start": "Run", "states": [{"name": "Walk", "clip": "yaw40"}, {"name": "Run", "clip": "yaw80"}]}]})");
    Run(0.1f);
    animator.SetController(
        engine::AssetRef(engine::Assets::Get().Find<engine::animation::AnimatorController>("second")));
    Run(0.1f);
    EXPECT_EQ(animator.CurrentState(0), "Run");
    // Go was false under the first controller and was not set since, so true has to come from the
    // second controller's own starting value.
    EXPECT_TRUE(animator.GetBool("Go"));
    EXPECT_NEAR(Yaw("Hips/Arm"), 80, 0.1f);
}

}  // namespace
