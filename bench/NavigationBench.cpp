// Navigation's costs on a 140 m field of 800 static boxes: baking the mesh from the colliders, and a
// whole undrawn frame with 100 agents walking among them (crowd, transforms, physics).

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

// One benchmark times repeated bakes of a field without walkers; the other adds walkers and times
// whole frames. Field builds the world, navigation, boxes and surface in its constructor, and
// AddWalkers is a separate step so that the bake can do without them. The seed given to the world
// drives the jitter, so a benchmark gets the same layout each time it is called.
constexpr float kField = 140;
constexpr int kBoxes = 800;

/// Walks to one random point of the field after another.
class Wanderer : public engine::Component {
public:
    static void Describe(engine::Schema<Wanderer>&) {}
    void OnUpdate(float) override {
        auto* agent = GetComponent<engine::nav::NavAgent>();
        // Keeps the current destination until it is reached; the first update has none and goes
        // straight on to choose one.
        if (arrival.Moving() && !arrival.Reached(agent)) return;
        engine::Random& random = GetRandom();
        // Gives 68, so destinations stay 2 short of the floor's edge on each side.
        float half = kField / 2 - 2;
        arrival.SetDestination(*agent, {random.Range(-half, half), 0, random.Range(-half, half)});
    }
    engine::nav::NavArrival arrival;
};

/// The field: a floor, 800 boxes the size of graves on a jittered grid, and a surface that bakes it.
struct Field {
    // navigation is built from world, so world has to stay declared first.
    explicit Field(uint64_t seed) : world(seed), navigation(world) {
        engine::SceneObject& floor = world.CreateObject("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<engine::physics::BoxCollider>().size = {kField, 1, kField};
        const int perRow = 28;
        const float spacing = kField / (perRow + 1);
        for (int i = 0; i < kBoxes; ++i) {
            engine::SceneObject& box = world.CreateObject("Box");
            // Grid lines are about 4.83 apart and each box shifts by up to 1, so neighbouring
            // centres stay at least 2.83 apart. A box's half diagonal is about 1.21, so two
            // neighbours cannot overlap whatever their turn.
            float x =
                -kField / 2 + spacing * static_cast<float>(1 + i % perRow) + world.random.Range(-1.0f, 1.0f);
            float z =
                -kField / 2 + spacing * static_cast<float>(1 + i / perRow) + world.random.Range(-1.0f, 1.0f);
            box.SetPosition({x, 0.5f, z});
            // Half a turn covers every orientation, since the box looks the same after 180
            // degrees.
            box.SetRotation(glm::angleAxis(world.random.Range(0.0f, 3.14f), engine::kUp));
            box.AddComponent<engine::physics::BoxCollider>().size = {1, 1, 2.2f};
        }
        // Created after the floor and boxes, whose colliders the bake reads. The world owns the
        // component; the pointer is kept so the benchmark can call Bake.
        surface = &world.CreateObject("Surface").AddComponent<engine::nav::NavMeshSurface>();
    }

    void AddWalkers(int count) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& walker = world.CreateObject("Walker");
            // The block starts 3 inside one corner: walker 0 is at x = -67 and walker 9 at -53.5.
            const float x = -kField / 2 + 3 + static_cast<float>(i % 10) * 1.5f;
            const float z = -kField / 2 + 3 + static_cast<float>(i / 10) * 1.5f;
            walker.SetPosition({x, 0, z});
            auto& capsule = walker.AddComponent<engine::physics::CapsuleCollider>();
            capsule.moving = true;
            // Half the height of 1.8, so the capsule's foot rests at the walker's own position, y
            // = 0.
            capsule.center = {0, 0.9f, 0};
            capsule.radius = 0.35f;
            capsule.height = 1.8f;
            walker.AddComponent<engine::nav::NavAgent>().stoppingDistance = 0.3f;
            walker.AddComponent<Wanderer>();
        }
    }

    engine::World world;
    engine::nav::Navigation navigation;
    engine::nav::NavMeshSurface* surface = nullptr;
};

void RegisterOnce() {
    // The benchmark function can run more than once in a process, but the static initialiser
    // registers the type only the first time.
    static bool done = [] {
        engine::TypeRegistry::Get().Register<Wanderer>("BenchWanderer");
        return true;
    }();
    (void)done;
}

void BM_NavigationBake(benchmark::State& state) {
    Field field(3);
    for (auto _ : state) field.surface->Bake();
    // Read after the loop, so it describes the mesh left by the last bake.
    state.counters["polygons"] = field.navigation.Mesh().PolygonCount();
}
BENCHMARK(BM_NavigationBake)->Unit(benchmark::kMillisecond);

void BM_NavigationFrame(benchmark::State& state) {
    RegisterOnce();
    Field field(5);
    field.AddWalkers(static_cast<int>(state.range(0)));
    // Two seconds of untimed frames let the walkers set off, so the loop measures a moving crowd.
    for (int i = 0; i < 120; ++i) field.world.Frame(1.0f / 60.0f);
    for (auto _ : state) field.world.Frame(1.0f / 60.0f);
    state.counters["agents"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_NavigationFrame)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
