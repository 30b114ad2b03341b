/*
 * Drives cars with Bullet's raycast vehicle, where each wheel is a ray cast down from the body
 * rather than a body of its own. Enabling a Vehicle registers a record with the PhysicsWorld, and
 * disabling or destroying it takes the record out again. The setters only store inputs;
 * DriveVehicles turns them into steering, engine force and brakes, and builds the Bullet vehicle
 * the first time a usable body exists. The wheel getters read that Bullet vehicle back for drawing
 * and fall back to plain values until it is there.
 */
#include "engine/physics/Vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {

// Used only to cap the suspension force in Tune; it does not set the gravity of the world.
constexpr float kGravity = 9.81f;

/// Wheel rays: solid colliders only, never the vehicle itself.
class WheelRaycaster : public btVehicleRaycaster {
public:
    // Keeps references and a pointer, not copies: the world, the object's info and the layer
    // matrix must outlive the raycaster. Layer and matrix are read at each cast, so a change
    // counts from the next ray.
    WheelRaycaster(btDiscreteDynamicsWorld& world, const PhysicsObject& self, const uint32_t* matrix)
        : world_(world), self_(self), matrix_(matrix) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Ray : btCollisionWorld::ClosestRayResultCallback {
            Ray(const btVector3& a, const btVector3& b, QueryFilter f)
                : ClosestRayResultCallback(a, b), filter(f) {}
            // Replaces Bullet's own group and mask test, so the QueryFilter alone decides what a
            // wheel can stand on.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            }
            QueryFilter filter;
        } ray(from, to, QueryFilter{matrix_[self_.layer], false, self_.owner});
        world_.rayTest(from, to, ray);
        // A null return tells btRaycastVehicle that the wheel hangs in the air; any other pointer
        // means contact.
        if (!ray.hasHit()) return nullptr;
        result.m_hitPointInWorld = ray.m_hitPointWorld;
        result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
        result.m_distFraction = ray.m_closestHitFraction;
        return const_cast<btCollisionObject*>(ray.m_collisionObject);
    }

private:
    btDiscreteDynamicsWorld& world_;
    const PhysicsObject& self_;
    const uint32_t* matrix_;
};

// Runs for each wheel on every DriveVehicles call, so edits to the car's or wheel's values take
// effect while driving.
void Tune(btWheelInfo& info, const Vehicle& car, const VehicleWheel& wheel, float mass) {
    info.m_suspensionRestLength1 = car.suspensionRestLength;
    // Bullet wants this one in centimetres: a rest length of 0.25 m gives 25.
    info.m_maxSuspensionTravelCm = car.suspensionRestLength * 100;
    info.m_wheelsRadius = wheel.radius;
    info.m_suspensionStiffness = car.suspensionStiffness;
    info.m_wheelsDampingCompression = car.suspensionCompression;
    info.m_wheelsDampingRelaxation = car.suspensionDamping;
    info.m_frictionSlip = car.frictionSlip;
    info.m_rollInfluence = car.rollInfluence;
    // One wheel may push with up to four times the weight of the whole body: 100 kg gives 3924 N.
    info.m_maxSuspensionForce = mass * kGravity * 4;
}

}  // namespace

void VehicleWheel::Describe(Schema<VehicleWheel>& schema) {
    schema.Field("position", &VehicleWheel::position)
        .Field("radius", &VehicleWheel::radius)
        .Field("steered", &VehicleWheel::steered)
        .Field("driven", &VehicleWheel::driven)
        .Field("braked", &VehicleWheel::braked);
}

// The inputs are not listed as fields; through the schema they are set by the operations, while
// speed is a computed property.
void Vehicle::Describe(Schema<Vehicle>& schema) {
    schema.Field("wheels", &Vehicle::wheels)
        .Field("engineForce", &Vehicle::engineForce)
        .Field("brakeForce", &Vehicle::brakeForce)
        .Field("rollingBrake", &Vehicle::rollingBrake)
        .Field("maxSteerAngle", &Vehicle::maxSteerAngle)
        .Field("steerSpeed", &Vehicle::steerSpeed)
        .Field("maxSpeed", &Vehicle::maxSpeed)
        .Field("suspensionRestLength", &Vehicle::suspensionRestLength)
        .Field("suspensionStiffness", &Vehicle::suspensionStiffness)
        .Field("suspensionDamping", &Vehicle::suspensionDamping)
        .Field("suspensionCompression", &Vehicle::suspensionCompression)
        .Field("frictionSlip", &Vehicle::frictionSlip)
        .Field("rollInfluence", &Vehicle::rollInfluence)
        .Field("uprightStiffness", &Vehicle::uprightStiffness)
        .Field("uprightDamping", &Vehicle::uprightDamping)
        .Property("speed", &Vehicle::Speed)
        .Operation("SetMotor", &Vehicle::SetMotor)
        .Operation("SetSteering", &Vehicle::SetSteering)
        .Operation("SetBrake", &Vehicle::SetBrake)
        .Operation("Stop", &Vehicle::Stop);
}

// OnDisable has already cleared `physics_` if it ran, so the record is not removed twice.
Vehicle::~Vehicle() {
    if (physics_) physics_->RemoveVehicle(*this);
}

void Vehicle::OnEnable() {
    PhysicsWorld::Of(GetWorld()).AddVehicle(*this);
}

void Vehicle::OnDisable() {
    if (physics_) physics_->RemoveVehicle(*this);
}

void Vehicle::Stop() {
    motor_ = steering_ = brake_ = 0;
    // Straightens the wheels at once instead of letting them turn back at steerSpeed.
    steerAngle_ = 0;
    if (Rigidbody* body = Body()) body->Stop();
}

Rigidbody* Vehicle::Body() const {
    return Object().GetComponent<Rigidbody>();
}

// Only the part of the velocity along the object's forward axis counts: moving at (3, 0, 4) while
// facing +Z gives 4, and a pure sideways slide gives 0.
float Vehicle::Speed() const {
    Rigidbody* body = Body();
    return body ? glm::dot(body->Velocity(), Object().Forward()) : 0.0f;
}

// An index past the end gives the object's own position. Before the Bullet vehicle is built, or
// for a wheel added to the list after that, the result is the wheel hanging at full rest length
// below its mount.
Vec3 Vehicle::WheelPosition(size_t wheel) const {
    if (wheel >= wheels.size()) return Object().Position();
    if (record_ && record_->raycast && static_cast<int>(wheel) < record_->raycast->getNumWheels())
        return FromBt(record_->raycast->getWheelInfo(static_cast<int>(wheel)).m_worldTransform.getOrigin());
    return Object().TransformPoint(wheels[wheel].position - Vec3(0, suspensionRestLength, 0));
}

// Read from right to left: the wheel spins about its axle, the steered axle turns about up, then
// the object's rotation carries both into the world. The other order would tilt the steering axis
// with the spin.
Quat Vehicle::WheelRotation(size_t wheel) const {
    return Object().Rotation() * glm::angleAxis(glm::radians(WheelSteer(wheel)), kUp) *
           glm::angleAxis(WheelSpin(wheel), kRight);
}

float Vehicle::WheelSpin(size_t wheel) const {
    if (!record_ || !record_->raycast || static_cast<int>(wheel) >= record_->raycast->getNumWheels())
        return 0;
    return record_->raycast->getWheelInfo(static_cast<int>(wheel)).m_rotation;
}

float Vehicle::WheelSteer(size_t wheel) const {
    if (!record_ || !record_->raycast || static_cast<int>(wheel) >= record_->raycast->getNumWheels())
        return 0;
    return glm::degrees(record_->raycast->getWheelInfo(static_cast<int>(wheel)).m_steering);
}

bool Vehicle::WheelGrounded(size_t wheel) const {
    if (!record_ || !record_->raycast || static_cast<int>(wheel) >= record_->raycast->getNumWheels())
        return false;
    return record_->raycast->getWheelInfo(static_cast<int>(wheel)).m_raycastInfo.m_isInContact;
}

// Adding twice is harmless, as the second call finds the record. No Bullet vehicle is made yet,
// since the Rigidbody may not be ready; DriveVehicles does that.
void PhysicsWorld::AddVehicle(Vehicle& vehicle) {
    if (PhysicsAccess::Record(vehicle)) return;
    auto record = std::make_unique<VehicleRecord>();
    record->vehicle = &vehicle;
    PhysicsAccess::Record(vehicle) = record.get();
    PhysicsAccess::World(vehicle) = this;
    impl_->vehicles.push_back(std::move(record));
}

void PhysicsWorld::RemoveVehicle(Vehicle& vehicle) {
    VehicleRecord* v = PhysicsAccess::Record(vehicle);
    PhysicsAccess::Record(vehicle) = nullptr;
    PhysicsAccess::World(vehicle) = nullptr;
    if (!v) return;
    // The dynamics world holds a bare pointer to the action, so it must let go before the erase
    // below destroys the record that owns it.
    if (v->raycast) impl_->dynamics.removeAction(v->raycast.get());
    std::erase_if(impl_->vehicles, [v](const auto& r) { return r.get() == v; });
}

void PhysicsWorld::Impl::DriveVehicles(float dt) {
    for (auto& v : vehicles) {
        Vehicle& car = *v->vehicle;
        if (!v->raycast) {
            Rigidbody* rigidbody = car.Body();
            BodyRecord* body = rigidbody ? RecordOf(*rigidbody) : nullptr;
            // Not an error: the record stays without a Bullet vehicle and is tried again on the
            // next call.
            if (!body || body->kinematic) continue;
            v->body = body;
            v->raycaster = std::make_unique<WheelRaycaster>(dynamics, body->info, matrix);
            v->raycast = std::make_unique<btRaycastVehicle>(v->tuning, body->body.get(), v->raycaster.get());
            // Right is X, up is Y and forward is Z, which must agree with the wheel directions
            // below.
            v->raycast->setCoordinateSystem(0, 1, 2);
            // Bullet measures from the centre of mass, so that offset is taken off each mount. The
            // wheels are added only here, in list order, which keeps both indices equal.
            for (const VehicleWheel& wheel : car.wheels)
                v->raycast->addWheel(ToBt(wheel.position - rigidbody->centerOfMass), btVector3(0, -1, 0),
                                     btVector3(-1, 0, 0), car.suspensionRestLength, wheel.radius, v->tuning,
                                     wheel.steered);
            dynamics.addAction(v->raycast.get());
        }
        if (v->body->kinematic) continue;
        btRaycastVehicle& raycast = *v->raycast;
        float target = std::clamp(car.steering_, -1.0f, 1.0f) * car.maxSteerAngle;
        float turn = car.steerSpeed * dt;
        // Moves toward the target by at most `turn` degrees: at 150 degrees per second and a step
        // of 1/60 s that is 2.5, so full lock at 30 takes 12 steps.
        car.steerAngle_ += std::clamp(target - car.steerAngle_, -turn, turn);
        int driven = 0;
        for (const VehicleWheel& wheel : car.wheels) driven += wheel.driven ? 1 : 0;
        float motor = std::clamp(car.motor_, -1.0f, 1.0f);
        float speed = car.Speed();
        // 1200 N over four driven wheels is 300 N each; the max avoids dividing by zero when none
        // is driven.
        float force = motor * car.engineForce / static_cast<float>(std::max(driven, 1));
        // Reverse is limited to half the top speed: with maxSpeed 12 the engine cuts out at 12
        // forward and at -6 backward. Force against the current motion is still allowed.
        if ((motor > 0 && speed >= car.maxSpeed) || (motor < 0 && speed <= -car.maxSpeed * 0.5f)) force = 0;
        float brake = std::clamp(car.brake_, 0.0f, 1.0f) * car.brakeForce;
        if (std::abs(motor) < 0.01f) brake = std::max(brake, car.rollingBrake * car.brakeForce);
        // `wheels` can be edited after the Bullet vehicle was built, so only indices present in
        // both are touched.
        int count = std::min(raycast.getNumWheels(), static_cast<int>(car.wheels.size()));
        for (int i = 0; i < count; ++i) {
            const VehicleWheel& wheel = car.wheels[i];
            Tune(raycast.getWheelInfo(i), car, wheel, v->body->mass);
            raycast.setSteeringValue(wheel.steered ? glm::radians(car.steerAngle_) : 0.0f, i);
            raycast.applyEngineForce(wheel.driven ? force : 0.0f, i);
            raycast.setBrake(wheel.braked ? brake : 0.0f, i);
        }
        // The upright assist: a spring and damper on tilt, leaving turning about the vertical alone.
        btRigidBody& body = *v->body->body;
        btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
        // The axis that turns the body's up toward world up. It is always horizontal, so the
        // spring adds no turning about the vertical.
        btVector3 axis = up.cross(btVector3(0, 1, 0));
        float sine = axis.length();
        // Unlike an arcsine, this keeps growing past 90 degrees, so a body on its roof is pushed
        // harder than one on its side.
        float angle = std::atan2(sine, up.y());
        btVector3 spin = body.getAngularVelocity();
        btVector3 tilting(spin.x(), 0, spin.z());
        btVector3 change = -tilting * car.uprightDamping;
        // Upright or exactly upside down, the axis has no length to divide by, so only the damper
        // acts. A tilt of 0.1 at stiffness 30 adds 3 rad/s².
        if (sine > 1e-6f) change += axis / sine * angle * car.uprightStiffness;
        body.setAngularVelocity(spin + change * dt);
    }
}

}  // namespace engine::physics
