// The scene's drawing as game code drives it: virtual cameras taking over with a blend, the view's
// settings, and static renderers whose mesh is deformed or whose appearance changes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;
using namespace engine::render;

// Runs SceneRenderer headless through whole World frames and checks what it leaves behind: the
// last camera used, the static batches and the draw statistics. One window serves the entire
// suite, while each test gets its own world and scene renderer. The constructor hooks the scene's
// Draw into the world's draw system, so a test changes components, calls world.Frame and then
// reads the outcome. Changes to cameras, meshes or appearance are therefore judged only after a
// further frame.
class SceneRendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already set in the environment. This has to precede
        // the window's creation to have any effect on it.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = new Window(WindowDesc{.title = "test", .size = {64, 48}});
    }
    static void TearDownTestSuite() { delete window_; }

    SceneRendererTest() : scene(std::make_unique<SceneRenderer>(*window_, world)) {
        world.systems.draw = [this] { scene->Draw(); };
    }
    // The draw callback captures this, so it is cleared before the members go. The objects are
    // destroyed here, while the scene renderer still exists, because scene is destroyed before
    // world.
    ~SceneRendererTest() override {
        world.systems.draw = nullptr;
        for (SceneObject* root : world.Roots()) root->Destroy();
    }

    VirtualCamera& Camera(const char* name, Vec3 position, int priority) {
        SceneObject& object = world.CreateObject(name);
        object.SetPosition(position);
        VirtualCamera& camera = object.AddComponent<VirtualCamera>();
        camera.priority = priority;
        camera.blendSeconds = 1;
        return camera;
    }

    static Window* window_;
    // Must stay declared above scene, whose constructor takes a reference to it.
    World world;
    std::unique_ptr<SceneRenderer> scene;
};

Window* SceneRendererTest::window_ = nullptr;

TEST_F(SceneRendererTest, AHigherCameraTakesOverWithABlendInRealTime) {
    Camera("Wide", {0, 0, 0}, 0);
    world.Frame(0.1f);
    EXPECT_EQ(scene->LastCamera().position, (Vec3{0, 0, 0}));

    world.time.scale = 0;  // a paused game still blends its cameras
    VirtualCamera& close = Camera("Close", {10, 0, 0}, 1);
    world.Frame(0.5f);
    EXPECT_NEAR(scene->LastCamera().position.x, 0, 1e-4f) << "the blend starts where the view was";
    // The frame that switched cameras counted as blend time 0, so this one is half way through the
    // one second: x = 0 + 0.5 * 10 = 5.
    world.Frame(0.5f);
    EXPECT_NEAR(scene->LastCamera().position.x, 5, 1e-4f);
    world.Frame(0.6f);
    EXPECT_EQ(scene->LastCamera().position, (Vec3{10, 0, 0}));

    close.SetPriority(-1);
    // With the outgoing camera's time at 0, a blend seen below can only come from the wide
    // camera's one second.
    close.blendSeconds = 0;
    world.Frame(0.1f);
    EXPECT_NEAR(scene->LastCamera().position.x, 10, 1e-4f)
        << "handing back blends with the wide camera's time";
    world.Frame(1.0f);
    EXPECT_EQ(scene->LastCamera().position, (Vec3{0, 0, 0}));
}

TEST_F(SceneRendererTest, AViewThatCutInCutsOut) {
    Camera("Wide", {0, 0, 0}, 0);
    world.Frame(0.1f);
    VirtualCamera& stage = Camera("Stage", {900, 0, 0}, 1);
    stage.blendSeconds = 0;
    world.Frame(0.1f);
    EXPECT_EQ(scene->LastCamera().position, (Vec3{900, 0, 0}));
    // The wide camera still has a blend time of 1, which would leave the view at x = 900 in this
    // frame if it were used.
    stage.Object().SetActive(false);
    world.Frame(0.1f);
    EXPECT_EQ(scene->LastCamera().position, (Vec3{0, 0, 0})) << "no sweep back across the world";
}

TEST_F(SceneRendererTest, ViewSettingsAreKeptAndApplied) {
    Camera("Eye", {0, 1, 0}, 0).farClip = 400;
    scene->SetQuality(RenderQuality::Low);
    scene->SetRenderScale(0.5f);
    scene->SetFarClipLimit(50);
    world.Frame(0.1f);
    EXPECT_EQ(scene->Quality(), RenderQuality::Low);
    EXPECT_EQ(scene->GetRenderer().Quality().shadowMapSize, 0);
    EXPECT_FLOAT_EQ(scene->RenderScale(), 0.5f);
    // The nearer of the camera's 400 and the limit's 50 wins.
    EXPECT_FLOAT_EQ(scene->LastCamera().farClip, 50);
    // Zero lifts the limit. The camera's own 400 comes back, so limiting must not overwrite the
    // component's value.
    scene->SetFarClipLimit(0);
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(scene->LastCamera().farClip, 400);
}

TEST_F(SceneRendererTest, AStaticRendererDrawsItsDeformedMeshAndLetsGoOfIt) {
    Camera("Eye", {0, 1, -5}, 0);
    SceneObject& ground = world.CreateObject("Ground");
    // Kept inactive until the static flag and the mesh are in place, so the renderer is complete
    // when it is switched on.
    ground.SetActive(false);
    MeshRenderer& patch = ground.AddComponent<MeshRenderer>();
    patch.isStatic = true;
    MeshData& data = patch.EditMesh();
    data.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}};
    data.colors.assign(3, Color{0.5f, 0.3f, 0.2f, 1});
    data.indices = {0, 1, 2};
    data.RecomputeNormals();
    // The winding decides the side: edges (0, 0, 2) and (2, 0, 0) have the cross product (0, 4,
    // 0), which points up.
    EXPECT_LT(glm::distance(data.normals[0], kUp), 1e-6f);
    patch.ApplyMeshEdits();
    ground.SetActive(true);
    world.Frame(0.1f);
    const StaticBatches& statics = scene->GetRenderer().Statics();
    ASSERT_EQ(statics.BatchCount(), 1u);
    EXPECT_EQ(scene->GetRenderer().Stats().itemsConsidered, 1);

    // Writes through the reference obtained before the first apply, which has to remain valid
    // across ApplyMeshEdits and a frame.
    data.positions[1].y = -2;  // the spade digs the corner down
    data.RecomputeNormals();
    patch.ApplyMeshEdits();
    // The edges are now (0, -2, 2) and (2, 0, 0), giving (0, 4, 4), or about 0.71 in z once
    // normalised.
    EXPECT_GT(data.normals[0].z, 0.5f) << "the face tilts towards the dug corner";
    world.Frame(0.1f);
    ASSERT_EQ(statics.Items().size(), 1u);
    EXPECT_FLOAT_EQ(statics.Items()[0].mesh->LocalBounds().min.y, -2) << "merged again with the edit";

    patch.RevertMesh();
    world.Frame(0.1f);
    EXPECT_EQ(scene->GetRenderer().Stats().itemsConsidered, 0) << "no model: nothing left to draw";
}

TEST_F(SceneRendererTest, AStaticRendererShowsItsAppearanceChanges) {
    Camera("Eye", {0, 1, -5}, 0);
    // Builds an active static triangle of uniform grey; only the emission differs between callers.
    auto triangle = [this](const char* name, float emission) -> MeshRenderer& {
        SceneObject& object = world.CreateObject(name);
        object.SetActive(false);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.isStatic = true;
        MeshData& data = renderer.EditMesh();
        data.positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, -1}};
        data.colors.assign(3, Color{0.5f, 0.5f, 0.5f, 1});
        data.emission.assign(3, emission);
        data.indices = {0, 1, 2};
        data.RecomputeNormals();
        renderer.ApplyMeshEdits();
        object.SetActive(true);
        return renderer;
    };
    MeshRenderer& lamp = triangle("Lamp", 1);
    lamp.glow = 0;
    MeshRenderer& stone = triangle("Stone", 0);
    world.Frame(0.1f);
    const StaticBatches& statics = scene->GetRenderer().Statics();
    // Finds the lamp by mesh identity, which works only while it is drawn with its own mesh rather
    // than a merged one. It returns a copy, so call it again after each frame.
    auto lampItem = [&] {
        for (const DrawItem& item : statics.Items())
            if (item.mesh == lamp.DrawnMesh()) return item;
        ADD_FAILURE() << "the lamp is not drawn on its own";
        return DrawItem{};
    };
    ASSERT_EQ(statics.BatchCount(), 1u) << "the stone is merged";
    // One item is the batch holding the stone, the other the emissive lamp, which stays separate
    // even at glow 0.
    ASSERT_EQ(statics.Items().size(), 2u);
    EXPECT_EQ(lampItem().glow, 0);

    lamp.glow = 1;  // the clock lights the lamps
    stone.tint = Color{1, 0, 0, 1};
    world.Frame(0.1f);
    EXPECT_EQ(lampItem().glow, 1);
    ASSERT_EQ(statics.BatchCount(), 1u);
    for (const DrawItem& item : statics.Items()) {
        if (item.mesh == lamp.DrawnMesh()) continue;
        // The tint is multiplied into the merged vertex colours: 0.5 grey times (1, 0, 0) gives
        // (0.5, 0, 0).
        EXPECT_EQ(item.mesh->Data().colors[0], (Color{0.5f, 0, 0, 1})) << "merged again with the tint";
    }

    stone.alpha = 0.5f;  // a blended item leaves the merged mesh
    world.Frame(0.1f);
    EXPECT_EQ(statics.BatchCount(), 0u);
    // The count is still two, but now both are unmerged items.
    EXPECT_EQ(statics.Items().size(), 2u);
}

}  // namespace
