/*
 * Routes velocity, force and impulse calls to a Bullet body while one exists. Without a body,
 * velocities and central impulses collect in pending fields, whereas forces, torques and
 * off-centre impulses are dropped. Writers go through Current() first, so that changed fields are
 * applied before the motion; the velocity getters and Stop skip that rebuild.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/World.h"

namespace engine::physics {

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("centerOfMass", &Rigidbody::centerOfMass)
        .Field("initialVelocity", &Rigidbody::initialVelocity)
        .Property("velocity", &Rigidbody::Velocity)
        .Operation("SetVelocity", &Rigidbody::SetVelocity)
        .Operation("AddForce", &Rigidbody::AddForce)
        .Operation("AddImpulse", &Rigidbody::AddImpulse)
        .Operation("SetKinematic", &Rigidbody::SetKinematic)
        .Operation("Stop", &Rigidbody::Stop);
}

Rigidbody::~Rigidbody() {
    if (physics_) physics_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddBody(*this);
    // The local velocity is turned into world axes and replaces the current one; zero leaves the
    // velocity alone.
    if (initialVelocity != Vec3{0}) SetVelocity(Object().Rotation() * initialVelocity);
}

void Rigidbody::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
}

BodyRecord* Rigidbody::Current() const {
    // A non-null body_ requires physics_ to be set, since it is dereferenced unchecked here.
    if (body_ && physics_->Internal().NeedsRebuild(*body_)) physics_->Internal().RebuildBody(*body_);
    return body_;
}

Vec3 Rigidbody::Velocity() const {
    return body_ ? FromBt(body_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (Current())
        body_->body->setLinearVelocity(ToBt(velocity));
    else
        pendingVelocity_ = velocity;
}

Vec3 Rigidbody::AngularVelocity() const {
    return body_ ? FromBt(body_->body->getAngularVelocity()) : pendingAngular_;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (Current())
        body_->body->setAngularVelocity(ToBt(velocity));
    else
        pendingAngular_ = velocity;
}

void Rigidbody::AddForce(Vec3 force) {
    if (Current() && !body_->kinematic) body_->body->applyCentralForce(ToBt(force));
}

void Rigidbody::AddTorque(Vec3 torque) {
    if (Current() && !body_->kinematic) body_->body->applyTorque(ToBt(torque));
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (!Current()) {
        // With no body to divide by mass, it is done here: an impulse of 10 on mass 2 adds 5 m/s.
        // The floor of 0.001 avoids division by zero.
        pendingVelocity_ += impulse / std::max(mass, 1e-3f);
        return;
    }
    if (!body_->kinematic) body_->body->applyCentralImpulse(ToBt(impulse));
}

void Rigidbody::AddImpulseAtPosition(Vec3 impulse, Vec3 worldPoint) {
    if (!Current() || body_->kinematic) return;
    // Bullet wants the point relative to the centre of mass, in world axes.
    btVector3 offset = ToBt(worldPoint) - body_->body->getCenterOfMassPosition();
    body_->body->applyImpulse(ToBt(impulse), offset);
}

void Rigidbody::Stop() {
    pendingVelocity_ = pendingAngular_ = Vec3(0);
    if (!body_) return;
    body_->body->setLinearVelocity(btVector3(0, 0, 0));
    body_->body->setAngularVelocity(btVector3(0, 0, 0));
    // Drops forces accumulated since the last step, which would otherwise set the body moving
    // again.
    body_->body->clearForces();
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    // Read from the object's transform, so it needs no body; scale is not applied to the offset.
    return Object().Position() + Object().Rotation() * centerOfMass;
}

}  // namespace engine::physics
