// The scene model's costs: objects that move every frame, and copies made from a template.

#include <benchmark/benchmark.h>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

/// Moves its object along a circle every frame.
class Mover : public engine::Component {
public:
    static void Describe(engine::Schema<Mover>& schema) { schema.Field("speed", &Mover::speed); }
    void OnUpdate(float dt) override {
        engine::SceneObject& object = Object();
        engine::Vec3 p = object.LocalPosition();
        object.SetLocalPosition({p.x + speed * dt, p.y, p.z - speed * dt});
    }
    float speed = 1;
};

void RegisterOnce() {
    static bool done = [] {
        engine::TypeRegistry::Get().Register<Mover>("BenchMover");
        return true;
    }();
    (void)done;
}

void BM_MovingObjects(benchmark::State& state) {
    RegisterOnce();
    engine::World world(7);
    for (int i = 0; i < state.range(0); ++i)
        world.CreateObject("Mover").AddComponent<Mover>().speed = 0.5f + i % 7;
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_MovingObjects)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate(benchmark::State& state) {
    RegisterOnce();
    engine::World world(7);
    engine::SceneObject& proto = world.CreatePrototype("Grave");
    for (int i = 0; i < 6; ++i) {
        engine::SceneObject& part = world.CreateObject("Part", &proto);
        part.AddComponent<Mover>();
    }
    for (auto _ : state) {
        engine::SceneObject& copy = world.Instantiate(proto);
        benchmark::DoNotOptimize(&copy);
        copy.Destroy();
    }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
