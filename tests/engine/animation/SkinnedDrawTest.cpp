// Skinned meshes on the GPU: a figure is one draw call (and one for its shadow), and its vertices go
// where their bones take them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "AnimationFixture.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;
using namespace engine::render;

class SkinnedDrawTest : public animationtest::AnimationFixture {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window_ = new Window(WindowDesc{.title = "test", .size = {96, 64}});
    }
    static void TearDownTestSuite() { delete window_; }

    SkinnedDrawTest() : scene(std::make_unique<SceneRenderer>(*window_, world)) {
        world.systems.draw = [this] { scene->Draw(); };
        Asset<animation::Skeleton>(
            "stick", R"({"bones": [{"name": "Root"}, {"name": "Arm", "parent": "Root"}]})", "Skeleton");
        // A white post on the root and a red block held out to the right on the arm.
        Asset<SkinnedModel>("models/stick", R"({"skeleton": "stick", "shapes": [
            {"kind": "box", "bone": "Root", "position": [0, 0, 0], "size": [0.2, 1, 0.2], "color": [1, 1, 1]},
            {"kind": "box", "bone": "Arm", "position": [1, 0, 0], "size": [0.5, 0.5, 0.5], "color": [1, 0, 0]}]})",
                            "SkinnedModel");
        SceneObject& camera = world.CreateObject("Camera");
        camera.SetPosition({0, 0, -5});
        camera.AddComponent<VirtualCamera>();
    }
    ~SkinnedDrawTest() override {
        world.systems.draw = nullptr;
        for (SceneObject* root : world.Roots()) root->Destroy();
    }

    SceneObject& Stick() {
        SceneObject& figure = world.CreateObject("Figure");
        auto& armature = world.CreateObject("Armature", &figure).AddComponent<animation::Armature>();
        armature.skeleton = AssetRef(Assets::Get().Find<animation::Skeleton>("stick"));
        armature.Build();
        SceneObject& body = world.CreateObject("Body", &figure);
        body.AddComponent<SkinnedMeshRenderer>().model =
            AssetRef(Assets::Get().Find<SkinnedModel>("models/stick"));
        body.GetComponent<SkinnedMeshRenderer>()->RebindBones(world.Find("Figure/Armature")->Self());
        return figure;
    }
    /// Whether the pixel in column x of the middle row of the 96 by 64 view is mostly red.
    bool Red(int x) {
        glm::u8vec4 p = window_->ReadPixels().At(x, 32);
        return p.x > 120 && p.y < 80 && p.z < 80;
    }

    static Window* window_;
    std::unique_ptr<SceneRenderer> scene;
};

Window* SkinnedDrawTest::window_ = nullptr;

TEST_F(SkinnedDrawTest, AFigureIsOneDrawCallAndItsBonesPoseIt) {
    world.Frame(animationtest::kDt);
    RenderStats empty = scene->GetRenderer().Stats();
    Stick();
    world.Frame(animationtest::kDt);
    RenderStats drawn = scene->GetRenderer().Stats();
    EXPECT_EQ(drawn.drawCalls - empty.drawCalls, 2) << "the figure and its shadow";
    EXPECT_EQ(drawn.itemsDrawn - empty.itemsDrawn, 1);
    EXPECT_EQ(drawn.triangles - empty.triangles, 24);
    // The camera looks along +z, so world +x is to the right of the picture.
    EXPECT_TRUE(Red(62)) << "the block is held out to the right";
    EXPECT_FALSE(Red(34));

    world.Find("Figure/Armature/Root/Arm")->SetLocalRotation(EulerDegrees({0, 180, 0}));
    world.Frame(animationtest::kDt);
    EXPECT_TRUE(Red(34)) << "the arm swung the block to the left";
    EXPECT_FALSE(Red(62));
}

}  // namespace
