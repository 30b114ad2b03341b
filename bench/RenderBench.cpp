// Frame cost of the renderer on a typical cemetery load: 500 shadowed props of 100 triangles, all in
// view, at 1280x720. Each iteration draws one frame and waits for the GPU (glFinish).

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;
using namespace engine::render;

constexpr int kProps = 500;
constexpr int kGrid = 25;

/// A bevelled box (44 triangles) and two 8-sided cylinders (28 each): 100 triangles.
MeshData PropData(float variant) {
    ShapeDesc base{.kind = ShapeKind::Box,
                   .position = {0, 0.3f, 0},
                   .size = {0.7f, 0.6f, 0.4f},
                   .color = {0.6f, 0.6f, 0.58f, 1},
                   .bevel = 0.05f};
    ShapeDesc post{.kind = ShapeKind::Cylinder,
                   .position = {0, 0.9f + variant * 0.1f, 0},
                   .size = {0.3f, 0.6f, 0.3f},
                   .color = {0.8f, 0.4f, 0.25f, 1},
                   .segments = 8};
    ShapeDesc cap = post;
    cap.position.y += 0.5f;
    cap.topScale = 0.5f;
    MeshData data = ModelBuilder::Build(ModelDesc{{base, post, cap}});
    return data;
}

/// One window, renderer and scene shared by every benchmark of this file.
struct Scene {
    Scene()
        : window(WindowDesc{.title = "bench", .size = {1280, 720}}), renderer(window, RenderQuality::High) {
        MeshData ground = ModelBuilder::Build(
            ModelDesc{{ShapeDesc{.size = {120, 0.2f, 120}, .color = {0.21f, 0.44f, 0.08f, 1}}}, false});
        groundMesh = std::make_unique<Mesh>(ground);
        for (int i = 0; i < 10; ++i)
            shared.push_back(std::make_unique<Mesh>(PropData(static_cast<float>(i))));
        for (int i = 0; i < kProps; ++i)
            unique.push_back(std::make_unique<Mesh>(PropData(static_cast<float>(i % 10))));
        frame.camera = Camera::LookAt({0, 18, -26}, {0, 0, 4}, 50);
        frame.environment = Environment::Day();
    }

    std::vector<DrawItem> Props(bool uniqueMeshes) const {
        std::vector<DrawItem> items;
        DrawItem ground;
        ground.mesh = groundMesh.get();
        ground.world = glm::translate(Mat4{1}, Vec3{0, -0.1f, 0});
        ground.castsShadow = false;
        items.push_back(ground);
        for (int i = 0; i < kProps; ++i) {
            DrawItem item;
            item.mesh = uniqueMeshes ? unique[i].get() : shared[i % shared.size()].get();
            Vec3 position{(static_cast<float>(i % kGrid) - kGrid / 2.0f) * 1.5f, 0,
                          static_cast<float>(i / kGrid) * 1.6f - 8.0f};
            item.world = glm::translate(Mat4{1}, position) * glm::rotate(Mat4{1}, i * 0.3f, Vec3{0, 1, 0});
            items.push_back(item);
        }
        return items;
    }

    Window window;
    Renderer renderer;
    std::unique_ptr<Mesh> groundMesh;
    std::vector<std::unique_ptr<Mesh>> shared, unique;
    Frame frame;
};

Scene& TheScene() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    static Scene scene;
    return scene;
}

void DrawFrames(benchmark::State& state, Scene& scene, const std::vector<DrawItem>& items) {
    scene.frame.items = items;
    scene.renderer.Render(scene.frame);
    glFinish();
    for (auto _ : state) {
        scene.renderer.Render(scene.frame);
        glFinish();
    }
    state.counters["drawn"] = scene.renderer.Stats().itemsDrawn;
    state.counters["casters"] = scene.renderer.Stats().shadowCasters;
    state.counters["calls"] = scene.renderer.Stats().drawCalls;
    state.counters["triangles"] = scene.renderer.Stats().triangles;
}

/// Props sharing ten meshes: each mesh is drawn instanced.
void BM_Render500PropsSharedMeshes(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.renderer.SetQuality(static_cast<RenderQuality>(state.range(0)));
    std::vector<DrawItem> items = scene.Props(false);
    DrawFrames(state, scene, items);
}
BENCHMARK(BM_Render500PropsSharedMeshes)
    ->Arg(static_cast<int>(RenderQuality::Medium))
    ->Arg(static_cast<int>(RenderQuality::High))
    ->Arg(static_cast<int>(RenderQuality::Ultra))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Every prop its own mesh, submitted each frame: one draw per prop and pass.
void BM_Render500PropsUniqueMeshes(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.renderer.SetQuality(RenderQuality::High);
    std::vector<DrawItem> items = scene.Props(true);
    DrawFrames(state, scene, items);
}
BENCHMARK(BM_Render500PropsUniqueMeshes)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Every prop its own mesh, held as static geometry merged by region.
void BM_Render500PropsStaticBatches(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.renderer.SetQuality(RenderQuality::High);
    for (const DrawItem& item : scene.Props(true)) scene.renderer.AddStatic(item);
    scene.renderer.BuildStaticBatches();
    DrawFrames(state, scene, {});
    scene.renderer.ClearStatic();
}
BENCHMARK(BM_Render500PropsStaticBatches)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same props as static mesh renderers of a world, one in twenty a lamp whose glow the clock
/// switches. Arg 0: nothing changes; 1: every lamp's glow flips every frame; 2: one merged prop's tint
/// changes every frame, so its region is merged again each time.
void BM_Scene500StaticRenderers(benchmark::State& state) {
    Scene& shared = TheScene();
    World world;
    SceneRenderer scene(shared.window, world);
    scene.SetQuality(RenderQuality::High);
    SceneObject& eye = world.CreateObject("Eye");
    eye.SetPosition({0, 18, -26});
    eye.SetRotation(glm::quatLookAtLH(glm::normalize(Vec3{0, -18, 30}), Vec3{0, 1, 0}));
    eye.AddComponent<VirtualCamera>();
    std::vector<MeshRenderer*> lamps;
    std::vector<DrawItem> items = shared.Props(true);
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject& object = world.CreateObject("Prop");
        object.SetActive(false);
        object.SetPosition(Vec3(items[i].world[3]));
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.isStatic = true;
        renderer.castsShadow = i > 0;
        MeshData& data = renderer.EditMesh();
        data = items[i].mesh->Data();
        if (i % 20 == 1) {
            data.emission.assign(data.VertexCount(), 1.0f);
            lamps.push_back(&renderer);
        }
        renderer.ApplyMeshEdits();
        object.SetActive(true);
    }
    MeshRenderer& plain = *world.Roots()[3]->GetComponent<MeshRenderer>();
    scene.Draw();
    glFinish();
    for (auto _ : state) {
        if (state.range(0) == 1)
            for (MeshRenderer* lamp : lamps) lamp->glow = 1 - lamp->glow;
        if (state.range(0) == 2) plain.tint.y = plain.tint.y < 1 ? 1.0f : 0.9f;
        scene.Draw();
        glFinish();
    }
    state.counters["considered"] = scene.GetRenderer().Stats().itemsConsidered;
    state.counters["calls"] = scene.GetRenderer().Stats().drawCalls;
    for (SceneObject* root : world.Roots()) root->Destroy();
}
BENCHMARK(BM_Scene500StaticRenderers)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
