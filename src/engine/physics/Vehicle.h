#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class PhysicsWorld;
class Rigidbody;
struct VehicleRecord;

/// One wheel of a Vehicle.
struct VehicleWheel {
    static void Describe(Schema<VehicleWheel>& schema);
    /// Where the suspension is fixed, in the vehicle object's local space.
    Vec3 position{0};
    float radius = 0.3f;
    bool steered = false;
    bool driven = true;
    bool braked = true;
};

/// A raycast vehicle on the Rigidbody of its object: wheels on springs, an engine, brakes and
/// steering. Inputs are in -1..1 (motor: positive drives forward, +Z; steering: positive turns
/// right). An upright assist and a low centre of mass keep it from tipping over in ordinary driving.
class Vehicle : public Component {
public:
    static void Describe(Schema<Vehicle>& schema);
    ~Vehicle() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<VehicleWheel> wheels;
    /// Newtons at full motor input, shared by the driven wheels.
    float engineForce = 1200;
    /// Newtons per braked wheel at full brake.
    float brakeForce = 60;
    /// Braking that slows a vehicle with no motor input, as a fraction of brakeForce.
    float rollingBrake = 0.05f;
    /// Degrees at full steering input.
    float maxSteerAngle = 30;
    /// Degrees per second the wheels turn toward the asked angle.
    float steerSpeed = 150;
    /// Top speed in m/s; the engine gives nothing beyond it.
    float maxSpeed = 12;
    float suspensionRestLength = 0.25f;
    float suspensionStiffness = 30;
    float suspensionDamping = 4;
    float suspensionCompression = 3;
    float frictionSlip = 2.5f;
    /// 0 applies side forces at the centre of mass (never rolls), 1 at the ground.
    float rollInfluence = 0.05f;
    /// Angular acceleration (rad/s² per radian of tilt) that turns the body back upright.
    float uprightStiffness = 30;
    /// Fraction of the tilting (not turning) spin taken away per second.
    float uprightDamping = 6;

    /// -1..1; positive forward.
    void SetMotor(float input) { motor_ = input; }
    /// -1..1; positive right.
    void SetSteering(float input) { steering_ = input; }
    /// 0..1.
    void SetBrake(float input) { brake_ = input; }
    float Motor() const { return motor_; }
    float Steering() const { return steering_; }
    float Brake() const { return brake_; }
    /// Stops at once: inputs to zero, no motion.
    void Stop();

    /// Forward speed in m/s (negative backing up).
    float Speed() const;
    size_t WheelCount() const { return wheels.size(); }
    /// The wheel's centre and its orientation (steer and spin) in world space, for drawing.
    Vec3 WheelPosition(size_t wheel) const;
    Quat WheelRotation(size_t wheel) const;
    /// Radians turned about the axle since the start.
    float WheelSpin(size_t wheel) const;
    /// Degrees of steering, positive right.
    float WheelSteer(size_t wheel) const;
    bool WheelGrounded(size_t wheel) const;
    Rigidbody* Body() const;

private:
    friend class PhysicsWorld;
    friend struct PhysicsAccess;
    PhysicsWorld* physics_ = nullptr;
    VehicleRecord* record_ = nullptr;
    float motor_ = 0;
    float steering_ = 0;
    float brake_ = 0;
    float steerAngle_ = 0;
};

}  // namespace engine::physics
