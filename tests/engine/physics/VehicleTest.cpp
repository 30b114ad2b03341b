// Vehicles drive, steer and stay upright in ordinary use.

#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Vehicle.h"

namespace {

using engine::Vec3;
using namespace engine::physics;
using physicstest::Scene;

// One vehicle to try; the name marks its failures.
struct Layout {
    const char* name;
    std::vector<VehicleWheel> wheels;
};

TEST(Physics, VehiclesDriveInCirclesWithoutTipping) {
    const Layout layouts[] = {
        {"scooter",
         {{{0, -0.1f, 0.6f}, 0.25f, true, false, true}, {{0, -0.1f, -0.6f}, 0.25f, false, true, true}}},
        {"pedicab",
         {{{-0.5f, -0.1f, 0.7f}, 0.3f, false, true, true},
          {{0.5f, -0.1f, 0.7f}, 0.3f, false, true, true},
          {{0, -0.1f, -0.7f}, 0.3f, true, false, true}}},
    };
    for (const Layout& layout : layouts) {
        // A new scene for each layout, so nothing carries over from the vehicle before.
        Scene scene;
        scene.Box("Ground", {0, -0.5f, 0}, {200, 1, 200});
        auto& frame = scene.Box("Frame", {0, 0.9f, 0}, {0.6f, 0.5f, 1.6f});
        auto& body = frame.AddComponent<Rigidbody>();
        body.mass = 150;
        body.centerOfMass = {0, -0.3f, 0};
        auto& vehicle = frame.AddComponent<Vehicle>();
        vehicle.wheels = layout.wheels;
        // A second without motor lets the vehicle settle on its wheels before anything is
        // measured.
        scene.Run(1, 60);

        float lowestUp = 1, fastest = 0, travelled = 0;
        vehicle.SetMotor(1);
        for (int step = 0; step < 8 * 60; ++step) {
            // Four seconds at full lock one way, then 0.6 of it the other way, which tests the
            // swing between them too.
            vehicle.SetSteering(step < 4 * 60 ? 1.0f : -0.6f);
            Vec3 before = frame.Position();
            scene.world.Frame(1.0f / 60);
            // Adds up the path, as circling could end near the start.
            travelled += glm::distance(before, frame.Position());
            // The y of the unit up vector is the cosine of the lean, so the lowest value is the
            // worst lean; the limit of 25 degrees is about 0.906.
            lowestUp = std::min(lowestUp, frame.Up().y);
            fastest = std::max(fastest, vehicle.Speed());
        }
        EXPECT_GT(lowestUp, std::cos(glm::radians(25.0f))) << layout.name;
        EXPECT_GT(fastest, 5) << layout.name;
        EXPECT_LE(fastest, vehicle.maxSpeed + 0.5f) << layout.name;
        EXPECT_GT(travelled, 30) << layout.name;
        EXPECT_NE(vehicle.WheelSpin(0), 0) << layout.name;
        // The scooter steers with wheel 0, the pedicab with wheel 2.
        size_t steered = layout.wheels[0].steered ? 0 : 2;
        // Checked after the last steering of -0.6, so the wheel must have turned right over from
        // the other side.
        EXPECT_NEAR(vehicle.WheelSteer(steered), -0.6f * vehicle.maxSteerAngle, 0.5f) << layout.name;

        vehicle.Stop();
        vehicle.SetBrake(1);
        scene.Run(2, 60);
        // Speed can be negative when rolling back, hence the absolute value.
        EXPECT_LT(std::abs(vehicle.Speed()), 0.2f) << layout.name;
        EXPECT_GT(frame.Up().y, 0.95f) << layout.name;
    }
}

}  // namespace
