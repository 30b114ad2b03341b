#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::physics {

class PhysicsWorld;
struct BodyRecord;

/// Makes its object a body moved by physics (dynamic) or by its transform (kinematic). The body's
/// shape is every non-trigger collider on its object and on descendants that have no body of their
/// own. A dynamic body writes its place back to its object after each step; setting the object's
/// transform teleports it. Fast bodies are swept, so they pass through nothing unseen.
class Rigidbody : public Component {
public:
    static void Describe(Schema<Rigidbody>& schema);
    ~Rigidbody() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Kilograms.
    float mass = 1;
    /// Fraction of linear speed lost per second (0..1).
    float drag = 0;
    /// Fraction of angular speed lost per second (0..1).
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved by its transform only; pushes dynamic bodies and meets triggers.
    bool isKinematic = false;
    bool freezeRotation = false;
    /// In the object's local space; lower it to keep vehicles upright.
    Vec3 centerOfMass{0};
    /// Metres per second in the object's local space, given to the body each time it is enabled (a
    /// thrown thing made already moving).
    Vec3 initialVelocity{0};

    /// Metres per second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Newtons at the centre of mass, applied over the next step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Newton-seconds at the centre of mass, applied at once.
    void AddImpulse(Vec3 impulse);
    void AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint);
    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    /// Stops all motion at once.
    void Stop();
    /// The world-space centre of mass.
    Vec3 WorldCenterOfMass() const;

private:
    friend class PhysicsWorld;
    /// The body, rebuilt first if its fields changed since; null while inactive.
    BodyRecord* Current() const;
    friend struct PhysicsAccess;
    PhysicsWorld* physics_ = nullptr;
    BodyRecord* body_ = nullptr;
    /// What was asked before the body existed.
    Vec3 pendingVelocity_{0};
    Vec3 pendingAngular_{0};
};

}  // namespace engine::physics
