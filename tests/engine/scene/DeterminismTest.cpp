// The same seed and frame times give the same run.

#include <gtest/gtest.h>

#include <cstdio>

#include "Trace.h"
#include "engine/scene/World.h"

namespace {

using scenetest::Lines;
using scenetest::Trace;

/// Drifts at random every frame and, at random intervals, notes where it is and may bud a child.
class Wanderer : public engine::Component {
public:
    static void Describe(engine::Schema<Wanderer>&) {}
    void OnStart() override { Run(Wander()); }
    void OnUpdate(float dt) override {
        engine::Random& random = GetRandom();
        engine::Vec3 p = Object().LocalPosition();
        // Up to one unit per second in either direction on x and z, with y left alone. Values in
        // braces are evaluated from left to right, so x takes its random number before z; with
        // arguments in parentheses that order would be up to the compiler.
        Object().SetLocalPosition(
            {p.x + random.Range(-1.0f, 1.0f) * dt, p.y, p.z + random.Range(-1.0f, 1.0f) * dt});
    }

private:
    engine::Routine Wander() {
        while (true) {
            co_await engine::Seconds(GetRandom().Range(0.05f, 0.3f));
            engine::Vec3 p = Object().Position();
            char line[96];
            // Six decimals and the frame number make a small drift or a shift by one frame visible
            // as a different line.
            std::snprintf(line, sizeof line, "%lld %s %.6f %.6f", static_cast<long long>(GetTime().frame),
                          Object().Name().c_str(), p.x, p.z);
            Trace::Add(line);
            // Once there are 12 objects the second condition is not evaluated and no random number
            // is drawn, so the object count also steers the sequence that follows.
            if (GetWorld().ObjectCount() < 12 && GetRandom().Value() < 0.3f)
                GetWorld().CreateObject(Object().Name() + "+", &Object()).AddComponent<Wanderer>();
        }
    }
};

[[maybe_unused]] const bool kRegistered = [] {
    engine::TypeRegistry::Get().Register<Wanderer>("DeterminismWanderer");
    return true;
}();

Lines Play(uint64_t seed) {
    Trace::Clear();
    engine::World world(seed);
    for (const char* name : {"Crow", "Cat", "Mole"}) world.CreateObject(name).AddComponent<Wanderer>();
    // Uneven frame times, repeated 60 times over 240 frames, so waits fall due at varying points
    // within a frame.
    const float frameTimes[] = {1 / 60.0f, 1 / 30.0f, 1 / 45.0f, 1 / 20.0f};
    for (int frame = 0; frame < 240; ++frame) world.Frame(frameTimes[frame % 4]);
    return Trace::All();
}

TEST(Determinism, TheSameSeedGivesTheSameRun) {
    const Lines first = Play(11);
    // Two empty traces would also be equal, so the run must first prove that it recorded
    // something.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(Play(11), first);
    // Shows that the seed has an effect at all. Without this, a run that ignored it would pass the
    // check above.
    EXPECT_NE(Play(12), first);
}

}  // namespace
