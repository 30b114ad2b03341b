#pragma once
// The physics world's own records over Bullet. Only the physics sources include this header.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBt(const btQuaternion& q) {
    return Quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

/// Position, rotation and scale of a world matrix without shear.
struct Placement {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};
Placement Decompose(const Mat4& matrix);

/// A capsule along Y around `center` (a sphere when `half`, the half length of its straight part, is 0).
void AppendCapsuleTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices, Vec3 center, float radius,
                            float half);

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct ColliderBody;
struct BodyRecord;

/// What a Bullet collision object stands for; its user pointer.
struct PhysicsObject {
    Motion motion = Motion::Static;
    bool trigger = false;
    /// Collides with nothing (a body whose colliders are all triggers).
    bool inert = false;
    int layer = 0;
    /// Pairs with the same owner never touch (a body and its own triggers, a character and its object).
    const SceneObject* owner = nullptr;
    ColliderBody* collider = nullptr;
    BodyRecord* body = nullptr;

    /// The collider hit: the standalone one, or the body's part `childIndex` (or its first).
    Collider* ColliderAt(int childIndex) const;
};

inline const PhysicsObject* InfoOf(const btCollisionObject* object) {
    return object ? static_cast<const PhysicsObject*>(object->getUserPointer()) : nullptr;
}

/// Whether two collision objects form a pair whose contacts are computed and reported.
bool ShouldPair(const PhysicsObject& a, const PhysicsObject& b, const uint32_t* matrix);

/// One collider: its own object when standalone, a child of a body's compound shape otherwise.
struct ColliderBody {
    Collider* collider = nullptr;
    PhysicsObject info;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    BodyRecord* body = nullptr;
    Mat4 synced{0};
    Vec3 scale{1};
    /// A move longer than this in one step is swept for triggers.
    float sweepThreshold = 0.05f;
    /// Has been synced once at its place; later moves count as motion.
    bool placed = false;
    /// Kept upright whatever its object's rotation (the character's capsule).
    bool upright = false;
    /// The collider's fields when the record was built.
    bool moving = false;
    Vec4 dimensions{0};
    Vec3 center{0};
    /// Whether the collider's fields changed since the record was built.
    bool Stale() const;
    bool inWorld = false;
    /// Where its object stood at the last narrow phase that tested it, that narrow phase, and whether
    /// it had moved since the one before.
    btTransform tested;
    uint64_t testedIn = 0;
    bool movedBeforeTest = true;
    btTransform Transform(const Placement& placement) const;
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    PhysicsObject info;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderBody*> parts;
    Mat4 written{0};
    btTransform before;
    bool kinematic = false;
    bool gravity = true;
    float mass = 1;
    Vec3 centerOfMass{0};
    float sweepThreshold = 0.05f;
    /// The smallest half extent of its shape, metres, and the middle of its bounds in the body's frame.
    float smallest = 0.05f;
    btVector3 middle{0, 0, 0};
    bool inWorld = false;
};

/// The narrow phase, sparing pairs at rest: a pair of colliders neither of which has moved since the
/// last test keeps the contacts found then, which testing again would only find again. Bodies move
/// under the solver and are always tested.
class RestingDispatcher : public btCollisionDispatcher {
public:
    explicit RestingDispatcher(btCollisionConfiguration* configuration);
    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    static void TestUnlessResting(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                  const btDispatcherInfo& info);
    /// Whether the object may have moved since the pass before; notes its place for this pass.
    bool Moved(const btCollisionObject& object) const;

    uint64_t pass_ = 0;
};

struct VehicleRecord {
    Vehicle* vehicle = nullptr;
    BodyRecord* body = nullptr;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> raycast;
    btRaycastVehicle::btVehicleTuning tuning;
};

/// A touch found by a sweep or a character's move, reported like a contact of this step.
struct Touch {
    RefId a;
    RefId b;
    Vec3 point{0};
    /// Points toward a.
    Vec3 normal{0};
};

/// Two colliders by their ids, the lower first.
using PairKey = std::pair<uint64_t, uint64_t>;

/// A pair in contact: the two colliders, the objects told about it, and where.
struct PairState {
    PairKey key;
    RefId colliderA, colliderB;
    RefId objectA, objectB;
    RefId bodyObjectA, bodyObjectB;
    bool trigger = false;
    Vec3 point{0};
    Vec3 normal{0};
};

/// Layer and trigger filtering for queries.
struct QueryFilter {
    uint32_t mask = kAllLayers;
    bool triggers = false;
    const SceneObject* ignoreOwner = nullptr;
    bool Accept(const btCollisionObject* object) const;
};

struct SweepHit {
    const btCollisionObject* object = nullptr;
    int childIndex = -1;
    float fraction = 1;
    Vec3 point{0};
    Vec3 normal{0};
};

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration configuration;
    RestingDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;
    uint32_t matrix[kLayerCount];

    std::vector<std::unique_ptr<ColliderBody>> colliders;
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<std::unique_ptr<VehicleRecord>> vehicles;
    std::vector<CharacterController*> characters;
    std::vector<Touch> touches;
    /// The pairs in contact after the last step, in key order.
    std::vector<PairState> contacts;
    bool filterChanged = false;

    // Records.
    void AddToWorld(ColliderBody& c);
    void RemoveFromWorld(ColliderBody& c);
    void AddToWorld(BodyRecord& b);
    void RemoveFromWorld(BodyRecord& b);
    void MakeStandalone(ColliderBody& c);
    void MakePart(ColliderBody& c, BodyRecord& body);
    void BuildShape(ColliderBody& c, Vec3 scale);
    void RebuildBody(BodyRecord& b);
    /// The body's fields no longer match what it was built from (mass, kinematic, layer, centre).
    bool NeedsRebuild(const BodyRecord& b) const;
    BodyRecord* BodyFor(const Collider& collider) const;
    BodyRecord* RecordOf(const Rigidbody& body) const;

    // The step.
    void SyncColliders();
    void SyncBodies();
    void DriveVehicles(float dt);
    /// Continuous collision: a fast body is stopped where a sphere inside it, swept along its step,
    /// first meets a solid collider; the next step's contacts then take over.
    void ClampFastBodies();
    void WriteBackBodies();
    void SweepBodies();
    void GatherContacts();
    void RefreshFilter();

    /// Sweeps a convex shape from `from` to `to`, reporting every trigger (and, for a trigger mover,
    /// every collider) passed, as touches of `mover`.
    void SweepTouches(const PhysicsObject& moverInfo, const Collider& mover, const btConvexShape& shape,
                      const btTransform& from, const btTransform& to);
    /// The nearest collider in the way of `shape` moving from `from` to `to` that `filter` takes; hits
    /// whose normal's cosine with the motion is above `skipAlong` (surfaces being left) are skipped.
    bool SweepClosest(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                      const QueryFilter& filter, SweepHit& hit, float skipAlong = 1e-4f) const;
    RaycastHit MakeHit(const btCollisionObject* object, int childIndex, Vec3 point, Vec3 normal,
                       float distance) const;
};

/// Reaches the private parts of the components for the physics sources.
struct PhysicsAccess {
    static ColliderBody*& Record(Collider& c) { return c.body_; }
    static PhysicsWorld*& World(Collider& c) { return c.physics_; }
    static BodyRecord*& Record(Rigidbody& b) { return b.body_; }
    static PhysicsWorld*& World(Rigidbody& b) { return b.physics_; }
    static VehicleRecord*& Record(Vehicle& v) { return v.record_; }
    static PhysicsWorld*& World(Vehicle& v) { return v.physics_; }
    static std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vec3 scale) {
        return c.MakeShape(scale);
    }
};

}  // namespace engine::physics
