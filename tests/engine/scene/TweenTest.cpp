// Tweens: the shape of the way, the exact end, the clock they count, and a target that goes away.

#include <gtest/gtest.h>

#include "engine/scene/Tween.h"
#include "engine/scene/World.h"

namespace {

using engine::Ease;
using engine::SceneObject;
using engine::Task;
using engine::Vec3;

// A component without fields, there because a tween runs as a routine that some component starts.
// Its schema is empty since it has nothing to describe.
class Owner : public engine::Component {
public:
    static void Describe(engine::Schema<Owner>&) {}
};

// The lambda runs during static initialisation, so the type is known before the first test adds an
// Owner. The bool exists only to have something to initialise.
[[maybe_unused]] const bool kRegistered = [] {
    engine::TypeRegistry::Get().Register<Owner>("TweenOwner");
    return true;
}();

TEST(Tween, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                      Ease::OutCubic, Ease::InOutSine, Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5f);
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5f);
    }
    // OutQuad at the halfway point is 1 - (1 - 0.5)² = 0.75, which tells it apart from Linear
    // (0.5) and InQuad (0.25).
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1.0f) << "overshoots before settling";
}

TEST(Tween, EachKindEndsExactlyOnItsTargetAndCompletesOnce) {
    engine::World world;
    SceneObject& parent = world.CreateObject("Parent");
    // The offset parent separates world from local space: the box starts at world x = 10, and
    // reaching world x = 4 takes a local x of -6. A tween that wrote its target as a local
    // position would end at world x = 14.
    parent.SetLocalPosition({10, 0, 0});
    SceneObject& box = world.CreateObject("Box", &parent);
    Owner& owner = box.AddComponent<Owner>();
    const engine::Quat turned = engine::EulerDegrees({0, 90, 0});
    int completed = 0;
    engine::TweenOptions options{.ease = Ease::OutCubic, .onComplete = [&] { ++completed; }};
    Task tweens[] = {owner.Start(engine::MoveTo(box.Self(), {4, 0, 0}, 1, options)),
                     owner.Start(engine::RotateTo(box.Self(), turned, 1, options)),
                     owner.Start(engine::ScaleTo(box.Self(), Vec3{2}, 1, options))};
    // With the whole 0.3 s counted, OutCubic is at 1 - 0.7³ = 0.657, which puts x near 6.06 on its
    // way from 10 to 4.
    world.Frame(0.3f);
    EXPECT_GT(box.Position().x, 4) << "still on the way";
    world.Frame(0.3f);
    world.Frame(0.7f);  // past the end
    // Position and scale are compared exactly although the last frame overruns the second by 0.3
    // s, so the end value must be the target itself. The rotation gets a tolerance, as it is
    // judged by a dot product.
    EXPECT_EQ(box.Position(), (Vec3{4, 0, 0}));
    EXPECT_NEAR(glm::dot(box.Rotation(), turned), 1, 1e-6f);
    EXPECT_EQ(box.LocalScale(), Vec3{2});
    // One more frame after the end gives a finished tween the chance to call back again. The three
    // share one counter, so 3 means once each.
    world.Frame(0.3f);
    EXPECT_EQ(completed, 3);
    for (const Task& tween : tweens) EXPECT_FALSE(tween.Running());
}

TEST(Tween, CountsGameTimeUnlessToldOtherwise) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "game time");
        engine::World world;
        world.time.scale = 0.5f;
        SceneObject& box = world.CreateObject("Box");
        Task move = box.AddComponent<Owner>().Start(
            engine::MoveLocalTo(box.Self(), {4, 0, 0}, 1, {.ease = Ease::Linear, .unscaled = unscaled}));
        // Four frames of 0.25 s make one real second but, at scale 0.5, half a second of game
        // time. The linear move is then at 4 × 0.5 = 2 and still running, while the unscaled one
        // has arrived.
        for (int frame = 0; frame < 4; ++frame) world.Frame(0.25f);
        EXPECT_NEAR(box.LocalPosition().x, unscaled ? 4 : 2, 1e-5f);
        EXPECT_EQ(move.Running(), !unscaled);
    }
}

TEST(Tween, EndsQuietlyWhenItsObjectIsDestroyed) {
    engine::World world;
    SceneObject& box = world.CreateObject("Box");
    // The owner sits on another object, so destroying the box leaves the routine's owner alive.
    // The tween has to end because its target is gone.
    Owner& owner = world.CreateObject("Mover").AddComponent<Owner>();
    bool completed = false;
    Task move =
        owner.Start(engine::MoveTo(box.Self(), {4, 0, 0}, 1, {.onComplete = [&] { completed = true; }}));
    world.Frame(0.25f);
    box.Destroy();
    world.Frame(0.25f);
    EXPECT_FALSE(move.Running());
    EXPECT_FALSE(completed);
    EXPECT_EQ(world.RoutineCount(), 0u);
}

}  // namespace
