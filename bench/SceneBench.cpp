// The scene model's costs: objects that move every frame, and copies made from a content template.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/scene/Content.h"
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

/// Copies of a content template of seven objects. Its file is read once, to build the prototype, and
/// then made invalid: a copy that parsed JSON again would fail.
void BM_InstantiateTemplate(benchmark::State& state) {
    RegisterOnce();
    std::string folder = (std::filesystem::temp_directory_path() / "frangipani-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary content folder");
    std::filesystem::path file = std::filesystem::path(folder) / "templates" / "grave.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"name": "Grave", "children": [{"name": "Part", "repeat": {"count": 6},
                               "components": {"BenchMover": {"speed": 2}}}]})";
    {
        engine::World world(7);
        engine::ContentLoader loader(world, folder);
        loader.Template("grave");
        std::ofstream(file) << "not JSON";
        for (auto _ : state) {
            engine::SceneObject& copy = loader.Instantiate("grave");
            benchmark::DoNotOptimize(&copy);
            copy.Destroy();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
