// The engine's cost for a crowd: 100 animated villagers walking on the navigation mesh among 800
// static colliders, a whole undrawn frame (agents, physics, animators, constraints, blinking).

#include <benchmark/benchmark.h>

#include "app/Types.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/Paths.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// Each update, a walker passes its agent's speed to the animator and, on arrival, picks a new
// random destination, so the crowd keeps moving for as long as frames run. The benchmark registers
// types and content once per process, then builds a fresh world with floor, boxes, navigation
// surface and villagers. It runs some frames untimed before measuring.
constexpr float kField = 140;
constexpr int kColliders = 800;

/// Walks to one random point after another and feeds its speed to the animator's locomotion blend.
class CrowdWalker : public engine::Component {
public:
    static void Describe(engine::Schema<CrowdWalker>&) {}
    // Needs a NavAgent and an Animator on the same object: the agent is added beside the walker,
    // while the Animator comes with the villager content.
    void OnUpdate(float) override {
        auto* agent = GetComponent<engine::nav::NavAgent>();
        // Set before the early return below, so the blend follows the speed while walking too. A
        // speed of 1.8 gives 0.5.
        GetComponent<engine::animation::Animator>()->SetFloat("Locomotion",
                                                              glm::length(agent->Velocity()) / 3.6f);
        // Falls through when there is no destination yet, as on the first update, or when the last
        // one has been reached.
        if (arrival.Moving() && !arrival.Reached(agent)) return;
        // 140 / 2 - 2 = 68, which keeps destinations 2 inside the floor's edge.
        float half = kField / 2 - 2;
        arrival.SetDestination(*agent, {GetRandom().Range(-half, half), 0, GetRandom().Range(-half, half)});
    }
    engine::nav::NavArrival arrival;
};

void BM_AnimatedCrowd(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count; the
    // static runs the process-wide registration only on the first call.
    static bool ready = [] {
        app::RegisterAllTypes();
        engine::TypeRegistry::Get().Register<CrowdWalker>("BenchCrowdWalker");
        engine::LoadContent(engine::paths::ContentFolder().string());
        return true;
    }();
    (void)ready;
    engine::World world(11);
    engine::physics::PhysicsWorld physics(world);
    // The lambda holds physics by reference, so frames may run only while physics is alive.
    world.systems.physicsStep = [&](float dt) { physics.Step(dt); };
    engine::nav::Navigation navigation(world);
    engine::ContentLoader content(world, engine::paths::ContentFolder().string());

    engine::SceneObject& floor = world.CreateObject("Floor");
    // Half the floor's thickness of 1, which puts its top at y = 0, where the villagers stand.
    floor.SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::physics::BoxCollider>().size = {kField, 1, kField};
    const int perRow = 28;
    // 140 / 29 is about 4.83. The 800 boxes fill 28 rows and put 16 in a 29th.
    const float spacing = kField / (perRow + 1);
    for (int i = 0; i < kColliders; ++i) {
        engine::SceneObject& box = world.CreateObject("Grave");
        box.SetPosition({-kField / 2 + spacing * static_cast<float>(1 + i % perRow), 0.5f,
                         -kField / 2 + spacing * static_cast<float>(1 + i / perRow)});
        box.AddComponent<engine::physics::BoxCollider>().size = {1, 1, 2.2f};
    }
    world.CreateObject("Surface").AddComponent<engine::nav::NavMeshSurface>();
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& villager = content.Instantiate("people/villager");
        villager.SetPosition({-kField / 2 + 3 + static_cast<float>(i % 10) * 1.5f, 0,
                              -kField / 2 + 3 + static_cast<float>(i / 10) * 1.5f});
        auto& capsule = villager.AddComponent<engine::physics::CapsuleCollider>();
        capsule.moving = true;
        capsule.center = {0, 0.9f, 0};
        villager.AddComponent<engine::nav::NavAgent>().stoppingDistance = 0.3f;
        villager.AddComponent<CrowdWalker>();
    }
    // Two seconds of world time, so the walkers are under way before timing starts.
    for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60.0f);
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["characters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AnimatedCrowd)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
