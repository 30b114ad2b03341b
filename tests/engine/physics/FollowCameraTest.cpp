// The follow camera keeps its distance behind the target and never ends up inside a wall.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/camera/FollowCamera.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::camera::FollowCamera;
using physicstest::Scene;

TEST(Physics, FollowCameraStaysOutOfWalls) {
    Scene scene;
    scene.Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    scene.Box("Wall", {0, 1.5f, -2}, {6, 3, 0.2f});
    scene.Box("Pillar", {2, 1.5f, 1}, {0.4f, 3, 0.4f});
    auto& target = scene.world.CreateObject("Target");
    auto& view = scene.world.CreateObject("View");
    auto& camera = view.AddComponent<FollowCamera>();
    camera.target = &target;
    camera.distance = 4;
    camera.pitch = 10;
    camera.shoulderOffset = {0.5f, 0, 0};

    // Open view first: behind the target at the full distance, looking along its orbit.
    camera.SetOrbit(180, 10);
    scene.Run(0.5f, 60);
    EXPECT_NEAR(camera.CurrentDistance(), 4, 0.01f);
    EXPECT_GT(view.Position().z, 3);

    for (int frame = 0; frame < 360; ++frame) {
        camera.AddOrbit(2, frame % 90 < 45 ? 0.5f : -0.5f);
        target.SetPosition({std::sin(frame * 0.05f), 0, 0});
        scene.world.Frame(1.0f / 60);
        Vec3 p = view.Position();
        ASSERT_TRUE(scene.physics.OverlapSphere(p, 0.1f).empty()) << "inside a collider at frame " << frame;
        ASSERT_GT(p.z, -1.9f) << "behind the wall at frame " << frame;
    }
}

TEST(Physics, FollowCameraEasesBackOutToItsShoulder) {
    Scene scene;
    scene.Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    SceneObject& pillar = scene.Box("Pillar", {-1.2f, 1.5f, 0}, {0.4f, 3, 0.4f});
    auto& target = scene.world.CreateObject("Target");
    auto& view = scene.world.CreateObject("View");
    auto& camera = view.AddComponent<FollowCamera>();
    camera.target = &target;
    camera.shoulderOffset = {1.5f, 0, 0};
    camera.SetOrbit(180, 10);
    // Turned round, the view's right and so its shoulder lie towards -x, where the pillar stands.
    auto out = [&] { return -view.Position().x; };
    scene.Run(0.5f, 60);
    const float blocked = out();
    ASSERT_LT(blocked, 0.9f);

    pillar.SetActive(false);
    scene.world.Frame(1.0f / 60);
    EXPECT_LT(out() - blocked, 0.5f * (1.5f - blocked)) << "jumped out at once";
    scene.Run(1.5f, 60);
    EXPECT_NEAR(out(), 1.5f, 0.02f);

    // Pulled in again at once.
    pillar.SetActive(true);
    scene.world.Frame(1.0f / 60);
    EXPECT_NEAR(out(), blocked, 0.02f);
}

}  // namespace
