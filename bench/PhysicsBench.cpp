// One physics step among 800 static colliders (a tenth of them triggers) with 100 capsules moving
// through them: kinematic capsules that follow their transforms (as agents do), and characters that
// move themselves.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;
using namespace engine::physics;

// Yard builds the same ground and graves for both benchmarks and takes a flag that chooses the
// kind of mover. Every iteration gives each mover a small displacement and then takes one physics
// step, so the timings cover the moving as well as the step. Movers are steered by a clock that
// advances with the step, which makes their paths independent of how fast the machine runs.
constexpr int kStatics = 800;
constexpr int kMovers = 100;
constexpr float kStep = 1.0f / 50.0f;

struct Yard {
    World world;
    // Initialised from world, so it must stay declared after it.
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    std::vector<SceneObject*> movers;

    explicit Yard(bool characters) {
        auto& ground = world.CreateObject("Ground").AddComponent<BoxCollider>();
        ground.size = {140, 1, 140};
        ground.center = {0, -0.5f, 0};
        ground.Refresh();
        // Starts at 1 because the ground is the first of the 800 statics, which leaves 799 graves.
        for (int i = 1; i < kStatics; ++i) {
            SceneObject& grave = world.CreateObject("Grave");
            grave.SetPosition(
                {static_cast<float>(i % 28) * 4.5f - 63, 0.4f, static_cast<float>(i / 28) * 4.5f - 63});
            auto& box = grave.AddComponent<BoxCollider>();
            box.size = {1, 0.8f, 2.2f};
            // True for 10, 20 and so on up to 790: 79 triggers.
            box.isTrigger = i % 10 == 0;
            box.Refresh();
        }
        for (int i = 0; i < kMovers; ++i) {
            SceneObject& walker = world.CreateObject("Walker");
            // Walker 0 starts at x = -51.8, between the grave columns at -54 and -49.5, and just
            // above the ground's top at y = 0.
            walker.SetPosition(
                {static_cast<float>(i % 10) * 12 - 54 + 2.2f, 0.02f, static_cast<float>(i / 10) * 12 - 54});
            if (characters) {
                walker.AddComponent<CharacterController>();
            } else {
                auto& capsule = walker.AddComponent<CapsuleCollider>();
                capsule.radius = 0.3f;
                capsule.height = 1.8f;
                capsule.center = {0, 0.9f, 0};
                capsule.moving = true;
                capsule.Refresh();
            }
            movers.push_back(&walker);
        }
        // Takes the first step with all the new colliders here, outside the timed loop.
        physics.Step(kStep);
    }
};

void MovingCapsules(benchmark::State& state) {
    Yard yard(false);
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        for (size_t i = 0; i < yard.movers.size(); ++i) {
            Vec3 p = yard.movers[i]->Position();
            // The heading turns one radian per second at a speed of 1.4, so each capsule circles
            // with a radius of about 1.4, moving 0.028 a step. Adding i gives each a different
            // heading.
            yard.movers[i]->SetPosition(p + Vec3(std::cos(t + i), 0, std::sin(t + i)) * (1.4f * kStep));
        }
        yard.physics.Step(kStep);
    }
}
BENCHMARK(MovingCapsules)->Unit(benchmark::kMillisecond);

void WalkingCharacters(benchmark::State& state) {
    Yard yard(true);
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        // The same circling motion, but asked of the controller instead of written to the
        // transform. The downward part is scaled too: 0.3 * 1.4 / 50 = 0.0084 a step.
        for (size_t i = 0; i < yard.movers.size(); ++i)
            yard.movers[i]->GetComponent<CharacterController>()->Move(
                Vec3(std::cos(t + i), -0.3f, std::sin(t + i)) * (1.4f * kStep));
        yard.physics.Step(kStep);
    }
}
BENCHMARK(WalkingCharacters)->Unit(benchmark::kMillisecond);

}  // namespace
