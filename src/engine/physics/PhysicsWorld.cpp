/*
 * Keeps a Bullet simulation in agreement with a scene world. Step carries changed transforms and
 * settings from components into collider and body records, lets Bullet advance once, pulls back
 * bodies that passed through something, writes poses to the scene and reports contact enters and
 * exits. Each Bullet object's user pointer leads to a PhysicsObject, from which pair filtering and
 * queries decide what may meet. A collider either has its own Bullet object or is a part of a
 * body's compound shape. Touches found by sweeping wait in a shared list until GatherContacts
 * merges them with Bullet's contact points.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {

/// A new contact counts from this separation (metres); a known one lasts while Bullet keeps the pair.
constexpr float kEnterDistance = 0.002f;
/// Moves longer than this in one step are teleports, not sweeps.
constexpr float kLongestSweep = 4;
// Bullet reads a mass of zero as immovable, so a dynamic body with mass 0 is given this much
// instead and still falls.
constexpr float kMinMass = 1e-3f;
/// Continuous collision stops a body only at surfaces it moves into at least this steeply (cosine).
constexpr float kApproaching = -0.05f;

// Non-owning list of the live physics worlds: the constructor adds an entry and the destructor
// erases it, so a pointer found here is never to a destroyed world.
std::vector<PhysicsWorld*>& Registry() {
    static std::vector<PhysicsWorld*> registry;
    return registry;
}

// Packs an id into one sortable number, index in the high half: index 5 with generation 2 gives
// 0x0000000500000002. The generation takes part, so a reused index does not match the pair of its
// former holder.
uint64_t KeyOf(RefId id) {
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

/// Owns the physics of a world that was given none; lives and dies with the world's prototypes.
class PhysicsHost : public Component {
public:
    static void Describe(Schema<PhysicsHost>&) {}
    std::unique_ptr<PhysicsWorld> physics;
};

// Bullet asks this when two bounding boxes begin to overlap, not again while the pair stays
// cached. A change to the matrix therefore does not reach existing pairs until RefreshFilter takes
// the objects out and puts them back.
class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const uint32_t* matrix) : matrix_(matrix) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const PhysicsObject* ia = InfoOf(static_cast<const btCollisionObject*>(a->m_clientObject));
        const PhysicsObject* ib = InfoOf(static_cast<const btCollisionObject*>(b->m_clientObject));
        return ia && ib && ShouldPair(*ia, *ib, matrix_);
    }

private:
    // Points at the matrix inside Impl rather than holding a copy, so new pairs are judged by its
    // current bits.
    const uint32_t* matrix_;
};

// Half the thinnest side of the shape's own bounding box: a box of 2 x 1 x 0.2 gives 0.1. The
// sweep thresholds derive from it, and the floor of 0.001 keeps a flat shape from giving zero.
float SmallestHalfExtent(const btCollisionShape& shape) {
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    btVector3 half = (max - min) * 0.5f;
    return std::max(std::min({half.x(), half.y(), half.z()}), 0.001f);
}

// Exact byte comparison with no tolerance: it asks whether the matrix was rewritten since it was
// stored, and even the smallest move has to count.
bool SameMatrix(const Mat4& a, const Mat4& b) {
    return std::memcmp(&a, &b, sizeof(Mat4)) == 0;
}

// Relies on the parts standing in the same order as the children of the compound shape, so that a
// child index from Bullet is also an index into parts. An index out of range, such as the -1 of a
// result without shape information, falls back to the first part.
Collider* ColliderOfPart(const BodyRecord& body, int index) {
    if (body.parts.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(body.parts.size())) index = 0;
    return body.parts[index]->collider;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    // Replaces Bullet's group and mask test altogether. Objects are added with AllFilter for both,
    // so layers, triggers and owners are decided by QueryFilter alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index into the triangle index field;
        // ColliderAt later turns it into the part that was hit.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    QueryFilter filter;
    int childIndex = -1;
};

// Collects the hits along a ray in the order Bullet finds them, which is not by distance;
// RaycastAll sorts them afterwards.
struct AllRays : btCollisionWorld::RayResultCallback {
    AllRays(const btVector3& f, const btVector3& t, QueryFilter q) : from(f), to(t), filter(q) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        SweepHit hit;
        hit.object = result.m_collisionObject;
        hit.childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hit.fraction = result.m_hitFraction;
        hit.point = FromBt(from.lerp(to, result.m_hitFraction));
        hit.normal = FromBt(normal.normalized());
        hits.push_back(hit);
        m_collisionObject = result.m_collisionObject;
        // The returned fraction is where Bullet cuts off the rest of the search. It is never
        // lowered here, so it stays at its starting value and hits behind the first one are still
        // reported.
        return m_closestHitFraction;
    }
    btVector3 from, to;
    QueryFilter filter;
    std::vector<SweepHit> hits;
};

// Finds the first surface in the way of a moving convex shape. Surfaces are judged by the dot
// product of their normal with the direction of travel: -1 is head on, 0 is sliding along. With a
// skipAlong of -0.05 a surface at -0.03 is passed over and one at -0.5 stops the shape.
struct ClosestSweep : btCollisionWorld::ConvexResultCallback {
    ClosestSweep(QueryFilter f, const btVector3& direction, float along)
        : filter(f), dir(direction), skipAlong(along) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // A normal of almost no length cannot be normalized or compared with the direction.
        // Returning the unchanged fraction drops this hit without hiding surfaces farther along.
        if (normal.length2() < 1e-12f) return m_closestHitFraction;
        normal.normalize();
        // A surface the shape is moving away from is one it is leaving, not one in its way.
        if (normal.dot(dir) > skipAlong) return m_closestHitFraction;
        // The test for an existing hit lets the first one in even at fraction 1, the starting
        // limit, so a surface reached exactly at the end of the sweep still counts.
        if (result.m_hitFraction >= m_closestHitFraction && hit.object) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit.object = result.m_hitCollisionObject;
        hit.childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hit.fraction = result.m_hitFraction;
        // In spite of the field's name, Bullet gives this point in world space for convex sweeps,
        // so it needs no transform, unlike the normal above.
        hit.point = FromBt(result.m_hitPointLocal);
        hit.normal = FromBt(normal);
        return result.m_hitFraction;
    }
    QueryFilter filter;
    btVector3 dir;
    float skipAlong;
    SweepHit hit;
};

// Finds what a moving shape passed over, for contact messages and not for stopping it. It looks
// just at pairs with at least one trigger.
struct AllSweep : btCollisionWorld::ConvexResultCallback {
    AllSweep(const PhysicsObject& m, const uint32_t* mx) : mover(m), matrix(mx) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsObject* other = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == &mover) return false;
        // Two solid colliders are left out here: a fast dynamic body meeting a solid one is
        // handled by ClampFastBodies, which adds its own touch.
        if (!mover.trigger && !other->trigger) return false;
        return ShouldPair(mover, *other, matrix);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        SweepHit hit;
        hit.object = result.m_hitCollisionObject;
        hit.childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hit.fraction = result.m_hitFraction;
        hit.point = FromBt(result.m_hitPointLocal);
        hit.normal = normal.length2() > 1e-12f ? FromBt(normal.normalized()) : Vec3(0);
        hits.push_back(hit);
        // As the limit stays where it began, triggers lying one behind another along the path are
        // all collected.
        return m_closestHitFraction;
    }
    const PhysicsObject& mover;
    const uint32_t* matrix;
    std::vector<SweepHit> hits;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(QueryFilter f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also creates points for shapes that are merely near each other, with a positive
        // distance. Those are not overlaps.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the probe as either side, so the other object and its child index have
        // to be picked to match.
        bool probeIsA = a->getCollisionObject() == probe;
        const PhysicsObject* info = InfoOf((probeIsA ? b : a)->getCollisionObject());
        if (!info) return 0;
        Collider* collider = info->ColliderAt(probeIsA ? indexB : indexA);
        // A collider can yield several contact points, and the search keeps it from being listed
        // twice. It is linear, which suits the short lists of an overlap query.
        if (collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
};

}  // namespace

// Splits a matrix into position, rotation and scale. The scale is the length of each basis column,
// and dividing it out leaves the pure rotation that quat_cast needs: a column (0, 3, 0) gives
// scale 3 and direction (0, 1, 0). The lower bound of 1e-6 avoids division by zero for an axis
// scaled to nothing.
Placement Decompose(const Mat4& m) {
    Placement p;
    p.position = Vec3(m[3]);
    p.scale = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
    glm::mat3 basis{Vec3(m[0]) / std::max(p.scale.x, 1e-6f), Vec3(m[1]) / std::max(p.scale.y, 1e-6f),
                    Vec3(m[2]) / std::max(p.scale.z, 1e-6f)};
    p.rotation = glm::normalize(glm::quat_cast(basis));
    return p;
}

// A standalone object has one collider, so the index is ignored there; for a mesh it may be a
// triangle number. For a body the index selects the part. An object with neither, or a body
// without parts, yields null, which callers check.
Collider* PhysicsObject::ColliderAt(int childIndex) const {
    if (collider) return collider->collider;
    if (body) return ColliderOfPart(*body, childIndex);
    return nullptr;
}

// The rule for which objects may meet, shared by the broadphase filter and the sweeps. Inert
// objects and those of one owner never do, then the layers must allow it. A dynamic object meets
// anything left. Otherwise one side must be a trigger and one side must not be static: a kinematic
// character meets a static trigger, but a static trigger and a static wall are no pair.
bool ShouldPair(const PhysicsObject& a, const PhysicsObject& b, const uint32_t* matrix) {
    if (a.inert || b.inert || a.owner == b.owner) return false;
    if (!((matrix[a.layer] >> b.layer) & 1u)) return false;
    if (a.motion == Motion::Dynamic || b.motion == Motion::Dynamic) return true;
    return (a.trigger || b.trigger) && (a.motion != Motion::Static || b.motion != Motion::Static);
}

// The counterpart of ShouldPair for queries, where there is a layer mask instead of a second
// object. Objects without a PhysicsObject are refused, and a null ignoreOwner leaves nobody out.
bool QueryFilter::Accept(const btCollisionObject* object) const {
    const PhysicsObject* info = InfoOf(object);
    if (!info || info->inert) return false;
    if (!((mask >> info->layer) & 1u)) return false;
    if (info->trigger && !triggers) return false;
    return !ignoreOwner || info->owner != ignoreOwner;
}

// Compares the collider with the values its record was built from. A difference here can change
// the shape, or whether the collider is a part of a body, so SyncColliders removes and adds it
// again. Scale is absent because it comes from the world matrix, which SyncColliders looks at
// separately.
bool ColliderBody::Stale() const {
    return collider->isTrigger != info.trigger || collider->moving != moving ||
           collider->Dimensions() != dimensions || collider->center != center ||
           (collider->Object().layer & 31) != info.layer;
}

RestingDispatcher::RestingDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&TestUnlessResting);
}

void RestingDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                                  btDispatcher* dispatcher) {
    // Advancing the number first makes each stored testedIn out of date, so Moved looks at every
    // object afresh in this pass.
    ++pass_;
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

// A pair lasts only while both its objects stay in the world, and every pass visits every pair: an
// object of a pair at rest has been looked at in each pass since the pair was last tested.
void RestingDispatcher::TestUnlessResting(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                          const btDispatcherInfo& info) {
    const auto& self = static_cast<const RestingDispatcher&>(dispatcher);
    bool movedA = self.Moved(*static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject));
    bool movedB = self.Moved(*static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject));
    // A pair without an algorithm has not been tested yet and must be, even if neither side moved.
    // Otherwise the contact points from the last test still hold and are kept as they are.
    if (pair.m_algorithm && !movedA && !movedB) return;
    defaultNearCallback(pair, dispatcher, info);
}

bool RestingDispatcher::Moved(const btCollisionObject& object) const {
    const PhysicsObject* info = InfoOf(&object);
    ColliderBody* c = info ? info->collider : nullptr;
    // Rigidbodies have no collider record and count as moved in every pass, so skipping is limited
    // to pairs of standalone colliders.
    if (!c) return true;
    // An object can be in many pairs in one pass. The answer is worked out at the first and
    // stored; a second comparison would run against the pose just saved and wrongly report the
    // object as still.
    if (c->testedIn != pass_) {
        const btTransform& now = object.getWorldTransform();
        c->movedBeforeTest = c->testedIn == 0 || !(now == c->tested);
        c->tested = now;
        c->testedIn = pass_;
    }
    return c->movedBeforeTest;
}

// Scales the collider's center, turns it by the object's rotation and adds the position: center
// (0, 1, 0) with scale 2 at (5, 0, 0), unrotated, ends up at (5, 2, 0). An upright shape drops the
// rotation itself, so a character's capsule stays vertical however its object is turned.
btTransform ColliderBody::Transform(const Placement& p) const {
    Vec3 offset = p.rotation * (collider->center * p.scale);
    return ToBt(p.position + offset, upright ? Quat{1, 0, 0, 0} : p.rotation);
}

// ---- the world ------------------------------------------------------------------------------------

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    std::fill(std::begin(matrix), std::end(matrix), kAllLayers);
    filter = std::make_unique<PairFilter>(matrix);
    dynamics.getPairCache()->setOverlapFilterCallback(filter.get());
    // Bullet then refreshes bounding boxes of active objects alone. Static colliders are put to
    // sleep in AddToWorld, so code that moves one has to call updateSingleAabb itself.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(btVector3(0, -9.81f, 0));
}

// Components can outlive the simulation, so their record and world pointers are set to null before
// the records go. Vehicles come first because their raycast actions refer to the rigidbodies. For
// colliders that are parts, RemoveFromWorld does nothing, as they have no Bullet object in the
// world.
PhysicsWorld::Impl::~Impl() {
    for (auto& v : vehicles) {
        if (v->raycast) dynamics.removeAction(v->raycast.get());
        PhysicsAccess::Record(*v->vehicle) = nullptr;
        PhysicsAccess::World(*v->vehicle) = nullptr;
    }
    for (auto& b : bodies) {
        RemoveFromWorld(*b);
        PhysicsAccess::Record(*b->rigidbody) = nullptr;
        PhysicsAccess::World(*b->rigidbody) = nullptr;
    }
    for (auto& c : colliders) {
        RemoveFromWorld(*c);
        PhysicsAccess::Record(*c->collider) = nullptr;
        PhysicsAccess::World(*c->collider) = nullptr;
    }
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {
    // Everything collides until settings say otherwise. This must come before Apply, which does no
    // more than clear bits.
    std::fill(std::begin(matrix_), std::end(matrix_), kAllLayers);
    Registry().push_back(this);
    if (const auto* settings = Assets::Get().Find<PhysicsSettings>(kSettingsPath)) Apply(*settings);
}

PhysicsWorld::~PhysicsWorld() {
    // Leaves the registry before the records are torn down, so Find cannot return a world that is
    // half destroyed.
    std::erase(Registry(), this);
    impl_.reset();
}

PhysicsWorld* PhysicsWorld::Find(const World& world) {
    for (PhysicsWorld* p : Registry())
        if (&p->world_ == &world) return p;
    return nullptr;
}

// Gives a world its physics on first use. The new PhysicsWorld enters the registry in its
// constructor, so a second call finds it rather than creating another. It is owned by a component
// on a prototype of that world, and the step function keeps just a raw pointer to it.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* found = Find(world)) return *found;
    auto& host = world.CreatePrototype("(physics)").AddComponent<PhysicsHost>();
    host.physics = std::make_unique<PhysicsWorld>(world);
    PhysicsWorld* physics = host.physics.get();
    world.systems.physicsStep = [physics](float dt) { physics->Step(dt); };
    return *physics;
}

size_t PhysicsWorld::ColliderCount() const {
    return impl_->colliders.size();
}

size_t PhysicsWorld::BodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::Apply(const PhysicsSettings& settings) {
    SetGravity(settings.gravity);
    // The names must be in place before the loop, since LayerOf looks them up there. Applying
    // settings again does not bring back collisions that earlier settings switched off.
    layerNames_ = settings.layers;
    for (const LayerPair& pair : settings.ignore) {
        int a = LayerOf(pair.a), b = LayerOf(pair.b);
        if (a < 0 || b < 0) {
            log::Error("{}: the layer pair \"{}\" / \"{}\" names an unknown layer", settings.Path(), pair.a,
                       pair.b);
            continue;
        }
        SetLayersCollide(a, b, false);
    }
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    impl_->dynamics.setGravity(ToBt(gravity));
    // Bodies with gravity switched off keep their own zero gravity, and kinematic ones are not
    // driven by forces at all.
    for (auto& b : impl_->bodies)
        if (b->body && b->gravity && !b->kinematic) b->body->setGravity(ToBt(gravity));
}

// Keeps the matrix symmetric by setting both directions: for layers 1 and 3, bit 3 of row 1 and
// bit 1 of row 3. ShouldPair reads just one of them, so its answer would otherwise depend on the
// order of the objects. Layer numbers wrap at 32, so 33 means 1.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    a &= 31;
    b &= 31;
    for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        if (collide)
            matrix_[x] |= 1u << y;
        else
            matrix_[x] &= ~(1u << y);
        // Bullet's pair filter and the sweeps read the copy in Impl while LayersCollide reads
        // matrix_, so both are written together.
        impl_->matrix[x] = matrix_[x];
    }
    // Existing pairs are not refiltered at once. The next Step does it in one go, however many
    // layers were changed before it.
    impl_->filterChanged = true;
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (matrix_[a & 31] >> (b & 31)) & 1u;
}

// The position in the list is the layer number. Names past the layer limit are not found, the
// first of two equal names wins, and -1 means unknown.
int PhysicsWorld::LayerOf(const std::string& name) const {
    for (size_t i = 0; i < layerNames_.size() && i < kLayerCount; ++i)
        if (layerNames_[i] == name) return static_cast<int>(i);
    return -1;
}

// Sets one bit per name: layers 0 and 3 give 1 + 8 = 9. Unknown names are logged and left out, so
// an empty list or one with no known name gives 0, a mask that accepts nothing.
uint32_t PhysicsWorld::MaskOf(const std::vector<std::string>& names) const {
    uint32_t mask = 0;
    for (const std::string& name : names) {
        int layer = LayerOf(name);
        if (layer < 0)
            log::Error("no physics layer is called \"{}\"", name);
        else
            mask |= 1u << layer;
    }
    return mask;
}

// ---- records --------------------------------------------------------------------------------------

void PhysicsWorld::Impl::AddToWorld(ColliderBody& c) {
    if (c.inWorld || !c.object) return;
    dynamics.addCollisionObject(c.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Static colliders sleep, which spares Bullet the refresh of their bounding boxes. The others
    // must stay active, because Bullet would otherwise stop updating them after a while at rest.
    c.object->forceActivationState(c.info.motion == Motion::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    c.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(ColliderBody& c) {
    if (!c.inWorld) return;
    dynamics.removeCollisionObject(c.object.get());
    c.inWorld = false;
}

void PhysicsWorld::Impl::AddToWorld(BodyRecord& b) {
    if (b.inWorld) return;
    dynamics.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Bodies never fall asleep, so one resting on a floor that is moved away or removed starts to
    // fall without having to be woken.
    b.body->forceActivationState(DISABLE_DEACTIVATION);
    if (!b.gravity || b.kinematic) b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRecord& b) {
    if (!b.inWorld) return;
    dynamics.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// Stores the scale, dimensions and center that the shape was made from, which Stale and the scale
// checks compare against later. The shape can be null, for instance for a mesh without triangles,
// and the threshold is then left alone.
void PhysicsWorld::Impl::BuildShape(ColliderBody& c, Vec3 scale) {
    c.scale = scale;
    c.dimensions = c.collider->Dimensions();
    c.center = c.collider->center;
    c.shape = PhysicsAccess::MakeShape(*c.collider, scale);
    if (c.shape) c.sweepThreshold = std::max(SmallestHalfExtent(*c.shape) * 0.5f, 0.005f);
}

BodyRecord* PhysicsWorld::Impl::RecordOf(const Rigidbody& body) const {
    for (const auto& b : bodies)
        if (b->rigidbody == &body) return b.get();
    return nullptr;
}

// Finds the body a collider should be a part of, or null if it has to stand alone. Triggers,
// characters and meshes always stand alone. So does a collider whose Rigidbody has no record yet;
// AddBody picks it up once there is one.
BodyRecord* PhysicsWorld::Impl::BodyFor(const Collider& collider) const {
    if (collider.isTrigger || dynamic_cast<const CharacterController*>(&collider)) return nullptr;
    Rigidbody* body = collider.AttachedRigidbody();
    if (!body) return nullptr;
    BodyRecord* record = RecordOf(*body);
    if (record && dynamic_cast<const MeshCollider*>(&collider)) {
        if (!body->isKinematic)
            log::Warn("{}: a mesh collider cannot be part of a dynamic body; it follows its object instead",
                      collider.DebugName());
        return nullptr;
    }
    return record;
}

// Gives a collider its own Bullet object, replacing any earlier one. The caller must have taken
// the earlier one out of the world first, because assigning the new object destroys it.
void PhysicsWorld::Impl::MakeStandalone(ColliderBody& c) {
    c.body = nullptr;
    Collider& collider = *c.collider;
    Rigidbody* attached = collider.AttachedRigidbody();
    c.info = PhysicsObject{};
    c.info.collider = &c;
    c.info.trigger = collider.isTrigger;
    c.info.layer = collider.Object().layer & 31;
    // The nearest object with a body or a character owns it: they never touch their own colliders.
    c.info.owner = &collider.Object();
    for (const SceneObject* object = &collider.Object(); object; object = object->Parent())
        if (object->GetComponent<Rigidbody>() || object->GetComponent<CharacterController>()) {
            c.info.owner = object;
            break;
        }
    c.moving = collider.moving;
    // Under a Rigidbody or on a character it is expected to move, so it starts as kinematic. A
    // plain collider starts as static and is promoted by SyncColliders the first time it moves
    // after being placed.
    c.info.motion = (collider.moving || c.upright || attached) ? Motion::Kinematic : Motion::Static;
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserPointer(&c.info);
    int flags = c.info.motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                : btCollisionObject::CF_KINEMATIC_OBJECT;
    // Bullet still makes contact points for such an object, which GatherContacts needs, but pushes
    // nothing apart.
    if (c.info.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setFriction(collider.friction);
    c.object->setRestitution(collider.bounciness);
    const Mat4& world = collider.Object().WorldMatrix();
    c.object->setWorldTransform(c.Transform(Decompose(world)));
    c.object->setInterpolationWorldTransform(c.object->getWorldTransform());
    c.synced = world;
    AddToWorld(c);
}

// Makes the collider a part in the records alone. Its own Bullet object is destroyed here, so it
// must be out of the world already, and the compound shape does not contain it until the caller
// runs RebuildBody.
void PhysicsWorld::Impl::MakePart(ColliderBody& c, BodyRecord& body) {
    c.object.reset();
    c.body = &body;
    c.info = PhysicsObject{};
    c.info.layer = c.collider->Object().layer & 31;
    c.moving = c.collider->moving;
    body.parts.push_back(&c);
}

// Builds the compound shape and brings mass, flags and pose up to date with the Rigidbody. The
// body leaves the world for this, because Bullet's cached pairs refer to the old shape. An
// existing btRigidBody is reused, so a dynamic body keeps its velocity.
void PhysicsWorld::Impl::RebuildBody(BodyRecord& b) {
    RemoveFromWorld(b);
    Rigidbody& rb = *b.rigidbody;
    SceneObject& object = rb.Object();
    Placement placement = Decompose(object.WorldMatrix());
    btTransform frame = ToBt(placement.position, placement.rotation);
    btTransform com(btQuaternion::getIdentity(), ToBt(rb.centerOfMass));
    // Bullet places a body by its center of mass, so children are given relative to that point.
    // With the object at (10, 0, 0), a center of mass of (0, 1, 0) and a part at (12, 0, 0), all
    // unrotated, the child sits at (2, -1, 0).
    btTransform toBody = (frame * com).inverse();

    auto compound = std::make_unique<btCompoundShape>();
    for (ColliderBody* part : b.parts) {
        Placement p = Decompose(part->collider->Object().WorldMatrix());
        // A part's shape has the scale built in, so a changed scale needs a new shape before it
        // goes into the compound.
        if (glm::distance(p.scale, part->scale) > 1e-4f) BuildShape(*part, p.scale);
        compound->addChildShape(toBody * part->Transform(p), part->shape.get());
        part->synced = part->collider->Object().WorldMatrix();
    }
    b.info = PhysicsObject{};
    b.info.body = &b;
    b.info.layer = object.layer & 31;
    b.info.owner = &object;
    // A body without parts still falls and can be given a velocity, but ShouldPair keeps it from
    // touching anything. Bullet needs some shape all the same, hence the small placeholder sphere.
    b.info.inert = b.parts.empty();
    b.kinematic = rb.isKinematic;
    b.gravity = rb.useGravity;
    b.mass = rb.mass;
    b.centerOfMass = rb.centerOfMass;
    b.info.motion = b.kinematic ? Motion::Kinematic : Motion::Dynamic;
    if (!b.placeholder) b.placeholder = std::make_unique<btSphereShape>(0.05f);
    btCollisionShape* shape = b.parts.empty() ? static_cast<btCollisionShape*>(b.placeholder.get())
                                              : static_cast<btCollisionShape*>(compound.get());
    // Bullet expects a mass of zero for kinematic bodies; for dynamic ones zero would mean
    // immovable, so there the mass has a lower limit.
    float mass = b.kinematic ? 0.0f : std::max(rb.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        b.body = std::make_unique<btRigidBody>(info);
    } else {
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
        b.body->updateInertiaTensor();
    }
    // The old compound is freed here, after the body has been switched to the new shape.
    b.compound = std::move(compound);
    b.body->setUserPointer(&b.info);
    btTransform placed = frame * com;
    b.body->setWorldTransform(placed);
    b.body->setInterpolationWorldTransform(placed);
    if (b.kinematic) {
        // Bullet reads the pose of a kinematic body from its motion state at each step. A dynamic
        // body has none; its pose is read directly from the body.
        b.motion = std::make_unique<btDefaultMotionState>(placed);
        b.body->setMotionState(b.motion.get());
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        b.body->setMotionState(nullptr);
        b.motion.reset();
        b.body->setCollisionFlags(b.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // A body has one friction and one bounciness for all its parts, and the first part's values
    // are used. Without parts the defaults are 0.5 and 0.
    const Collider* first = b.parts.empty() ? nullptr : b.parts.front()->collider;
    b.body->setFriction(first ? first->friction : 0.5f);
    b.body->setRestitution(first ? first->bounciness : 0.0f);
    b.body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
    b.body->setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
    // Bullet gives a body the world's gravity when it is added unless this flag is set, so the
    // flags must be right before AddToWorld at the end.
    int bodyFlags = b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    if (!b.gravity) bodyFlags |= BT_DISABLE_WORLD_GRAVITY;
    b.body->setFlags(bodyFlags);
    if (!b.kinematic) b.body->setGravity(b.gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
    b.smallest = SmallestHalfExtent(*shape);
    btVector3 low, high;
    shape->getAabb(btTransform::getIdentity(), low, high);
    // The middle of the shape's bounding box in the body's own space, which need not be the center
    // of mass. ClampFastBodies sweeps its sphere from this point.
    b.middle = (low + high) * 0.5f;
    b.sweepThreshold = std::max(b.smallest * 0.5f, 0.005f);
    // Records the matrix the body was built from, so the next SyncBodies does not mistake it for a
    // move made from outside.
    b.written = object.WorldMatrix();
    AddToWorld(b);
}

// Adding a collider that already has a record does nothing. Otherwise it becomes a part of its
// body, which is then rebuilt, or gets an object of its own. A collider without a shape gets no
// record, and RemoveCollider copes with that.
void PhysicsWorld::AddCollider(Collider& collider) {
    if (PhysicsAccess::Record(collider)) return;
    Impl& m = *impl_;
    PhysicsAccess::World(collider) = this;
    auto record = std::make_unique<ColliderBody>();
    record->collider = &collider;
    record->upright = dynamic_cast<CharacterController*>(&collider) != nullptr;
    m.BuildShape(*record, Decompose(collider.Object().WorldMatrix()).scale);
    if (!record->shape) {
        log::Error("{}: the collider has no shape (a mesh collider without triangles?)",
                   collider.DebugName());
        return;
    }
    ColliderBody& c = *record;
    m.colliders.push_back(std::move(record));
    PhysicsAccess::Record(collider) = &c;
    if (BodyRecord* body = m.BodyFor(collider)) {
        m.MakePart(c, *body);
        m.RebuildBody(*body);
    } else {
        m.MakeStandalone(c);
    }
    if (auto* character = dynamic_cast<CharacterController*>(&collider)) m.characters.push_back(character);
}

// The component's pointers are cleared first, even if there is no record. A part is taken off the
// body's list and the body rebuilt before the record is erased, because the record owns the shape
// that the compound still points to until then.
void PhysicsWorld::RemoveCollider(Collider& collider) {
    Impl& m = *impl_;
    ColliderBody* c = PhysicsAccess::Record(collider);
    PhysicsAccess::Record(collider) = nullptr;
    PhysicsAccess::World(collider) = nullptr;
    if (!c) return;
    if (BodyRecord* body = c->body) {
        std::erase(body->parts, c);
        m.RebuildBody(*body);
    } else {
        m.RemoveFromWorld(*c);
    }
    std::erase(m.characters, &collider);
    std::erase_if(m.colliders, [c](const auto& r) { return r.get() == c; });
}

// The record must be in the bodies list before the first loop runs, because BodyFor searches that
// list to decide which colliders belong to the new body.
void PhysicsWorld::AddBody(Rigidbody& body) {
    if (PhysicsAccess::Record(body)) return;
    Impl& m = *impl_;
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &body;
    BodyRecord& b = *record;
    m.bodies.push_back(std::move(record));
    PhysicsAccess::Record(body) = &b;
    PhysicsAccess::World(body) = this;
    // Colliders already active under this body join it.
    for (auto& c : m.colliders) {
        if (c->body || m.BodyFor(*c->collider) != &b) continue;
        m.RemoveFromWorld(*c);
        m.MakePart(*c, b);
    }
    m.RebuildBody(b);
    // Triggers under it now follow a body.
    for (auto& c : m.colliders)
        if (!c->body && c->collider->AttachedRigidbody() == &body &&
            (c->info.owner != &body.Object() || c->info.motion == Motion::Static)) {
            m.RemoveFromWorld(*c);
            m.MakeStandalone(*c);
        }
    // Velocities given before there was a Bullet body wait in the component. They can be applied
    // only after RebuildBody has created the body, and are then cleared so that they count once.
    if (body.pendingVelocity_ != Vec3(0)) b.body->setLinearVelocity(ToBt(body.pendingVelocity_));
    if (body.pendingAngular_ != Vec3(0)) b.body->setAngularVelocity(ToBt(body.pendingAngular_));
    body.pendingVelocity_ = body.pendingAngular_ = Vec3(0);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    Impl& m = *impl_;
    BodyRecord* b = PhysicsAccess::Record(body);
    PhysicsAccess::Record(body) = nullptr;
    PhysicsAccess::World(body) = nullptr;
    if (!b) return;
    // A vehicle's raycast action works on this body, so it is removed from the world and destroyed
    // before the body is. The vehicle's record stays, without a body.
    for (auto& v : m.vehicles)
        if (v->body == b) {
            if (v->raycast) m.dynamics.removeAction(v->raycast.get());
            v->raycast.reset();
            v->body = nullptr;
        }
    m.RemoveFromWorld(*b);
    // The list is moved out because the record is erased before the loop that uses it. The
    // colliders remain active and carry on as standalone objects.
    std::vector<ColliderBody*> parts = std::move(b->parts);
    b->parts.clear();
    std::erase_if(m.bodies, [b](const auto& r) { return r.get() == b; });
    for (ColliderBody* part : parts) m.MakeStandalone(*part);
}

// ---- the step -------------------------------------------------------------------------------------

void PhysicsWorld::Step(float dt) {
    Impl& m = *impl_;
    m.touches.clear();
    if (m.filterChanged) m.RefreshFilter();
    m.SyncColliders();
    m.SyncBodies();
    m.DriveVehicles(dt);
    // With zero substeps allowed, Bullet advances once by exactly dt and does not split or
    // interpolate the time.
    m.dynamics.stepSimulation(dt, 0, dt);
    m.ClampFastBodies();
    m.WriteBackBodies();
    m.SweepBodies();
    m.GatherContacts();
}

// Taking each object out drops its cached pairs, and putting it back makes the broadphase ask
// PairFilter again with the new matrix. Objects that are not in the world are left out.
void PhysicsWorld::Impl::RefreshFilter() {
    filterChanged = false;
    for (auto& c : colliders)
        if (c->inWorld) {
            RemoveFromWorld(*c);
            AddToWorld(*c);
        }
    for (auto& b : bodies)
        if (b->inWorld) {
            RemoveFromWorld(*b);
            AddToWorld(*b);
        }
}

void PhysicsWorld::Impl::SyncColliders() {
    // Rebuilding removes and adds entries of the colliders list, so it has to wait until the loop
    // over that list is done.
    std::vector<ColliderBody*> rebuild;
    for (auto& record : colliders) {
        ColliderBody& c = *record;
        bool stale = c.Stale();
        if (stale) rebuild.push_back(&c);
        // Parts of a body move with it and are not placed one by one.
        if (stale || c.body) continue;
        Collider& collider = *c.collider;
        const Mat4& world = collider.Object().WorldMatrix();
        if (SameMatrix(world, c.synced) && c.placed) continue;
        Placement p = Decompose(world);
        btTransform before = c.object->getWorldTransform();
        if (glm::distance(p.scale, c.scale) > 1e-4f) {
            // Removing the object first discards pairs and contact points computed with the old
            // shape, which BuildShape is about to free.
            RemoveFromWorld(c);
            BuildShape(c, p.scale);
            c.object->setCollisionShape(c.shape.get());
            AddToWorld(c);
        }
        btTransform after = c.Transform(p);
        c.object->setWorldTransform(after);
        c.object->setInterpolationWorldTransform(after);
        c.synced = world;
        // The first pass puts the collider where its object is now. That is placement and not
        // movement, so it neither makes a static collider kinematic nor sweeps the way there.
        if (!c.placed) {
            c.placed = true;
            dynamics.updateSingleAabb(c.object.get());
            continue;
        }
        if (c.info.motion == Motion::Static) {
            // Moved by its transform: from now on it meets triggers and bodies as a kinematic thing.
            RemoveFromWorld(c);
            c.info.motion = Motion::Kinematic;
            c.object->setCollisionFlags(
                (c.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                btCollisionObject::CF_KINEMATIC_OBJECT);
            AddToWorld(c);
        }
        dynamics.updateSingleAabb(c.object.get());
        float moved = (after.getOrigin() - before.getOrigin()).length();
        // Catches triggers that were jumped over between two steps. For a sphere of radius 0.5 the
        // threshold is 0.25: a move of 3 metres is swept, one of 0.1 is left to Bullet's contacts,
        // and one of 5 counts as a teleport. Bullet can sweep convex shapes only, so meshes are
        // left out.
        if (moved > c.sweepThreshold && moved < kLongestSweep && c.shape->isConvex())
            SweepTouches(c.info, collider, *static_cast<btConvexShape*>(c.shape.get()), before, after);
    }
    for (ColliderBody* c : rebuild) {
        Collider& collider = *c->collider;
        owner.RemoveCollider(collider);
        owner.AddCollider(collider);
    }
}

void PhysicsWorld::Impl::SyncBodies() {
    std::vector<BodyRecord*> rebuild;
    for (auto& record : bodies) {
        BodyRecord& b = *record;
        Rigidbody& rb = *b.rigidbody;
        SceneObject& object = rb.Object();
        if (NeedsRebuild(b)) {
            rebuild.push_back(&b);
            continue;
        }
        // Gravity, damping and the rotation lock can be changed on the living body. What
        // NeedsRebuild compares cannot, and goes through RebuildBody.
        if (rb.useGravity != b.gravity) {
            b.gravity = rb.useGravity;
            int flags = b.body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
            b.body->setFlags(b.gravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
            if (!b.kinematic) b.body->setGravity(b.gravity ? dynamics.getGravity() : btVector3(0, 0, 0));
        }
        b.body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
        b.body->setAngularFactor(rb.freezeRotation ? 0.0f : 1.0f);
        const Mat4& world = object.WorldMatrix();
        // A difference from the last written matrix means something other than the simulation
        // moved the object, as WriteBackBodies stores what it wrote.
        if (!SameMatrix(world, b.written)) {
            Placement p = Decompose(world);
            btTransform placed = ToBt(p.position, p.rotation) *
                                 btTransform(btQuaternion::getIdentity(), ToBt(rb.centerOfMass));
            if (b.kinematic) {
                // Bullet takes the new pose at its next step and derives a velocity from the
                // distance, so the body pushes what it meets: 0.1 metres in a step of 0.02 seconds
                // counts as 5 metres per second.
                b.motion->setWorldTransform(placed);
            } else {
                // A dynamic body is put at its new place at once and keeps its velocity.
                b.body->setWorldTransform(placed);
                b.body->setInterpolationWorldTransform(placed);
            }
            b.written = world;
        }
        // The starting point for this step's sweeps. A dynamic body moved from outside is already
        // at its new place, so that jump is not swept. A kinematic body still has its old pose
        // here, so its whole move is.
        b.before = b.body->getWorldTransform();
    }
    for (BodyRecord* b : rebuild) RebuildBody(*b);
}

bool PhysicsWorld::Impl::NeedsRebuild(const BodyRecord& b) const {
    const Rigidbody& rb = *b.rigidbody;
    return rb.isKinematic != b.kinematic || (rb.Object().layer & 31) != b.info.layer || rb.mass != b.mass ||
           rb.centerOfMass != b.centerOfMass;
}

// Keeps fast dynamic bodies from passing through solid things in one step. A sphere inside the
// body is swept from the old to the new pose, and if it meets a surface the body is set back along
// its path: after a move of 2 metres with a hit at fraction 0.25 it stands 0.5 metres from where
// it began. Its rotation and velocity stay as Bullet left them.
void PhysicsWorld::Impl::ClampFastBodies() {
    for (auto& record : bodies) {
        BodyRecord& b = *record;
        if (b.kinematic || b.parts.empty()) continue;
        btTransform after = b.body->getWorldTransform();
        btVector3 motion = after.getOrigin() - b.before.getOrigin();
        float moved = motion.length();
        if (moved <= b.sweepThreshold || moved >= kLongestSweep) continue;
        // The sphere sits at the middle of the body's shape, well inside it.
        btSphereShape core(b.smallest * 0.8f);
        // The body's own row of the layer matrix serves as the mask. Triggers are left out because
        // they must not stop anything, and so are colliders with the same owner.
        QueryFilter solid{matrix[b.info.layer], false, b.info.owner};
        SweepHit hit;
        btTransform from(btQuaternion::getIdentity(), b.before * b.middle);
        btTransform to(btQuaternion::getIdentity(), after * b.middle);
        if (!SweepClosest(core, from, to, solid, hit, kApproaching)) continue;
        const PhysicsObject* other = InfoOf(hit.object);
        if (!other || !ShouldPair(b.info, *other, matrix)) continue;
        after.setOrigin(b.before.getOrigin() + motion * hit.fraction);
        b.body->setWorldTransform(after);
        b.body->setInterpolationWorldTransform(after);
        Collider* wall = other->ColliderAt(hit.childIndex);
        Collider* part = b.parts.front()->collider;
        // The body was stopped short of the surface, so Bullet may have no contact point for it.
        // This entry makes sure the hit is reported, under the name of the body's first part.
        if (wall) touches.push_back({part->Id(), wall->Id(), hit.point, hit.normal});
    }
}

void PhysicsWorld::Impl::WriteBackBodies() {
    for (auto& record : bodies) {
        BodyRecord& b = *record;
        if (b.kinematic) continue;
        Rigidbody& rb = *b.rigidbody;
        btTransform frame =
            b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBt(-rb.centerOfMass));
        rb.Object().SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
        // Read back from the object after writing, so that it is byte for byte what SyncBodies
        // will compare with. A matrix computed here could differ by rounding and look like a move
        // from outside.
        b.written = rb.Object().WorldMatrix();
    }
}

// Finds triggers a body passed over during the step. It runs after clamping, so a body stopped at
// a wall does not touch a trigger behind it. For a kinematic body the end pose comes from the
// motion state, which holds the target set by SyncBodies.
void PhysicsWorld::Impl::SweepBodies() {
    for (auto& record : bodies) {
        BodyRecord& b = *record;
        if (b.parts.empty()) continue;
        const btTransform& after = b.kinematic ? b.motion->m_graphicsWorldTrans : b.body->getWorldTransform();
        float moved = (after.getOrigin() - b.before.getOrigin()).length();
        if (moved <= b.sweepThreshold || moved >= kLongestSweep) continue;
        for (int i = 0; i < b.compound->getNumChildShapes(); ++i) {
            const btCollisionShape* shape = b.compound->getChildShape(i);
            if (!shape->isConvex()) continue;
            const btTransform& child = b.compound->getChildTransform(i);
            PhysicsObject mover = b.info;
            // Child i of the compound was made from part i, so the touch names the collider that
            // actually passed through.
            SweepTouches(mover, *b.parts[i]->collider, *static_cast<const btConvexShape*>(shape),
                         b.before * child, after * child);
        }
    }
}

void PhysicsWorld::Impl::SweepTouches(const PhysicsObject& moverInfo, const Collider& mover,
                                      const btConvexShape& shape, const btTransform& from,
                                      const btTransform& to) {
    AllSweep sweep(moverInfo, matrix);
    dynamics.convexSweepTest(&shape, from, to, sweep, 0);
    for (const SweepHit& hit : sweep.hits) {
        const PhysicsObject* other = InfoOf(hit.object);
        Collider* collider = other ? other->ColliderAt(hit.childIndex) : nullptr;
        if (!collider) continue;
        touches.push_back({mover.Id(), collider->Id(), hit.point, hit.normal});
    }
}

bool PhysicsWorld::Impl::SweepClosest(const btConvexShape& shape, const btTransform& from,
                                      const btTransform& to, const QueryFilter& f, SweepHit& hit,
                                      float skipAlong) const {
    btVector3 motion = to.getOrigin() - from.getOrigin();
    // Without any movement there is no direction to judge surfaces by, and normalizing would
    // divide by zero. The result is no hit, even if the shape already overlaps something.
    if (motion.length2() < 1e-12f) return false;
    ClosestSweep sweep(f, motion.normalized(), skipAlong);
    dynamics.convexSweepTest(&shape, from, to, sweep, 0);
    if (!sweep.hit.object) return false;
    hit = sweep.hit;
    return true;
}

// Gathers this step's touches from three sources, reduces them to one entry per pair, and compares
// the sorted result with the last step's. Pairs that are new get OnContactEnter, pairs that are
// gone get OnContactExit.
void PhysicsWorld::Impl::GatherContacts() {
    World& world = owner.GetWorld();
    auto byKey = [](const auto& x, const auto& y) { return x.key < y.key; };
    auto known = [&](const PairKey& key) {
        auto at = std::lower_bound(contacts.begin(), contacts.end(), key,
                                   [](const PairState& s, const PairKey& k) { return s.key < k; });
        return at != contacts.end() && at->key == key;
    };
    struct Touching {
        PairKey key;
        Collider* a;
        Collider* b;
        Vec3 point;
        Vec3 normalTowardA;
    };
    std::vector<Touching> touching;
    // Puts the two colliders in a fixed order by key, so a pair is the same whichever side
    // reported it. The normal is turned around with them, since it must always point toward the
    // first. Null colliders are dropped here, so callers pass on failed lookups unchecked.
    auto add = [&](Collider* a, Collider* b, Vec3 point, Vec3 normalTowardA) {
        if (!a || !b || a == b) return;
        if (KeyOf(a->Id()) > KeyOf(b->Id())) {
            std::swap(a, b);
            normalTowardA = -normalTowardA;
        }
        touching.push_back({{KeyOf(a->Id()), KeyOf(b->Id())}, a, b, point, normalTowardA});
    };

    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsObject* a = InfoOf(manifold->getBody0());
        const PhysicsObject* b = InfoOf(manifold->getBody1());
        if (!a || !b) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            Collider* ca = a->ColliderAt(point.m_index0);
            Collider* cb = b->ColliderAt(point.m_index1);
            if (!ca || !cb) continue;
            auto key = KeyOf(ca->Id()) < KeyOf(cb->Id()) ? PairKey{KeyOf(ca->Id()), KeyOf(cb->Id())}
                                                         : PairKey{KeyOf(cb->Id()), KeyOf(ca->Id())};
            // Two different limits keep a contact from flickering. At a separation of 0.01 a new
            // pair is not yet touching, but a pair known from the last step still is.
            if (!known(key) && point.getDistance() > kEnterDistance) continue;
            add(ca, cb, FromBt(point.getPositionWorldOnB()), FromBt(point.m_normalWorldOnB));
        }
    }
    auto colliderOf = [&](RefId id) { return dynamic_cast<Collider*>(world.ResolveComponent(id)); };
    // Touches hold ids, not pointers. A collider that has gone since resolves to null and add
    // skips it.
    for (const Touch& t : touches) add(colliderOf(t.a), colliderOf(t.b), t.point, t.normal);
    for (CharacterController* character : characters) {
        // A character that has not moved since the last step found no new touches, so its earlier
        // ones are reported again. Otherwise standing still on something would send an exit.
        if (character->MovedSinceStep()) {
            character->ReportedTouches() = std::move(character->Touches());
            character->Touches().clear();
            character->ClearMovedSinceStep();
        }
        for (const auto& t : character->ReportedTouches())
            add(character, colliderOf(t.collider), t.point, t.normal);
    }

    // A pair's first touch stands for it.
    std::stable_sort(touching.begin(), touching.end(), byKey);
    touching.erase(std::unique(touching.begin(), touching.end(),
                               [](const Touching& x, const Touching& y) { return x.key == y.key; }),
                   touching.end());
    std::vector<PairState> current;
    current.reserve(touching.size());
    for (const Touching& t : touching) {
        PairState& state = current.emplace_back();
        state.key = t.key;
        state.colliderA = t.a->Id();
        state.colliderB = t.b->Id();
        state.objectA = t.a->Object().Id();
        state.objectB = t.b->Object().Id();
        // The body's object is noted only if it is not the collider's own, which would otherwise
        // hear of the same contact twice.
        if (Rigidbody* body = t.a->AttachedRigidbody(); body && &body->Object() != &t.a->Object())
            state.bodyObjectA = body->Object().Id();
        if (Rigidbody* body = t.b->AttachedRigidbody(); body && &body->Object() != &t.b->Object())
            state.bodyObjectB = body->Object().Id();
        state.trigger = t.a->isTrigger || t.b->isTrigger;
        state.point = t.point;
        state.normal = t.normalTowardA;
    }

    // Exits are copies from the last step's list. They hold the last known point, normal and ids,
    // so one side can still be told after the other is destroyed.
    std::vector<PairState> enters, exits;
    std::set_difference(current.begin(), current.end(), contacts.begin(), contacts.end(),
                        std::back_inserter(enters), byKey);
    std::set_difference(contacts.begin(), contacts.end(), current.begin(), current.end(),
                        std::back_inserter(exits), byKey);
    contacts = std::move(current);

    auto deliver = [&](const PairState& s, bool enter) {
        auto tell = [&](RefId objectId, RefId bodyObjectId, RefId otherObject, RefId otherCollider,
                        Vec3 normal) {
            Contact contact;
            contact.other = Ref<SceneObject>(otherObject);
            contact.otherCollider = Ref<Component>(otherCollider);
            contact.trigger = s.trigger;
            contact.point = s.point;
            contact.normal = normal;
            // Both the collider's object and that of its body are told. Null or vanished objects
            // are skipped.
            for (RefId id : {objectId, bodyObjectId}) {
                SceneObject* object = id.IsNull() ? nullptr : world.ResolveObject(id);
                if (!object) continue;
                // Ids are collected first and resolved again one at a time, because a callback may
                // add or remove components while this loop is running.
                std::vector<RefId> components;
                for (const auto& c : object->Components()) components.push_back(c->Id());
                for (RefId componentId : components) {
                    Component* c = world.ResolveComponent(componentId);
                    if (!c || !c->IsActive()) continue;
                    world.Guard(*c, enter ? "OnContactEnter" : "OnContactExit", [&] {
                        if (enter)
                            c->OnContactEnter(contact);
                        else
                            c->OnContactExit(contact);
                    });
                }
            }
        };
        tell(s.objectA, s.bodyObjectA, s.objectB, s.colliderB, s.normal);
        // The second side gets the normal reversed, so each listener sees it pointing toward
        // itself.
        tell(s.objectB, s.bodyObjectB, s.objectA, s.colliderA, -s.normal);
    };
    // Destruction is held back until the messages are out, so that a callback destroying an object
    // does not free it during delivery.
    World::DestructionHold hold(world);
    for (const PairState& s : enters) deliver(s, true);
    for (const PairState& s : exits) deliver(s, false);
}

// ---- queries --------------------------------------------------------------------------------------

RaycastHit PhysicsWorld::Impl::MakeHit(const btCollisionObject* object, int childIndex, Vec3 point,
                                       Vec3 normal, float distance) const {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    const PhysicsObject* info = InfoOf(object);
    hit.collider = info ? info->ColliderAt(childIndex) : nullptr;
    if (hit.collider) {
        hit.rigidbody = hit.collider->AttachedRigidbody();
        hit.object = hit.rigidbody ? &hit.rigidbody->Object() : &hit.collider->Object();
    }
    return hit;
}

// The direction may have any length, as it is normalized here. One too short to normalize, or a
// distance of zero or less, counts as a miss. In that case hit is left untouched.
bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           uint32_t layerMask, Triggers triggers) const {
    if (glm::length(direction) < 1e-9f || maxDistance <= 0) return false;
    Vec3 dir = glm::normalize(direction);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    ClosestRay ray(from, to, QueryFilter{layerMask, triggers == Triggers::Collide});
    impl_->dynamics.rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    hit =
        impl_->MakeHit(ray.m_collisionObject, ray.childIndex, FromBt(ray.m_hitPointWorld),
                       glm::normalize(FromBt(ray.m_hitNormalWorld)), ray.m_closestHitFraction * maxDistance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 uint32_t layerMask, Triggers triggers) const {
    std::vector<RaycastHit> hits;
    if (glm::length(direction) < 1e-9f || maxDistance <= 0) return hits;
    Vec3 dir = glm::normalize(direction);
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    AllRays rays(from, to, QueryFilter{layerMask, triggers == Triggers::Collide});
    impl_->dynamics.rayTest(from, to, rays);
    std::sort(rays.hits.begin(), rays.hits.end(),
              [](const SweepHit& a, const SweepHit& b) { return a.fraction < b.fraction; });
    for (const SweepHit& h : rays.hits)
        hits.push_back(impl_->MakeHit(h.object, h.childIndex, h.point, h.normal, h.fraction * maxDistance));
    return hits;
}

// Like Raycast, but with thickness. The distance is how far the center of the sphere travels
// before it touches, not how far away the touched point is. A radius below a millimetre is raised
// to that.
bool PhysicsWorld::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, RaycastHit& hit,
                              uint32_t layerMask, Triggers triggers) const {
    if (glm::length(direction) < 1e-9f || maxDistance <= 0) return false;
    Vec3 dir = glm::normalize(direction);
    btSphereShape sphere(std::max(radius, 1e-3f));
    btTransform from = ToBt(origin, Quat{1, 0, 0, 0}),
                to = ToBt(origin + dir * maxDistance, Quat{1, 0, 0, 0});
    SweepHit found;
    if (!impl_->SweepClosest(sphere, from, to, QueryFilter{layerMask, triggers == Triggers::Collide}, found))
        return false;
    hit = impl_->MakeHit(found.object, found.childIndex, found.point, found.normal,
                         found.fraction * maxDistance);
    return true;
}

namespace {
// Tests a temporary object against the world without ever adding it, so the shape and the probe
// may live on the stack of the call.
std::vector<Collider*> Overlap(const btDiscreteDynamicsWorld& dynamics, btCollisionShape& shape,
                               const btTransform& place, uint32_t mask, Triggers triggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(place);
    Overlaps overlaps(QueryFilter{mask, triggers == Triggers::Collide}, &probe);
    // Bullet does not declare contactTest const, though the queries that lead here are.
    const_cast<btDiscreteDynamicsWorld&>(dynamics).contactTest(&probe, overlaps);
    return overlaps.found;
}
}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                   Triggers triggers) const {
    btSphereShape sphere(std::max(radius, 1e-3f));
    return Overlap(impl_->dynamics, sphere, ToBt(center, Quat{1, 0, 0, 0}), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                uint32_t layerMask, Triggers triggers) const {
    Vec3 half = glm::max(halfExtents, Vec3(1e-3f));
    btBoxShape box(ToBt(half));
    // Bullet's usual margin of 0.04 would be thicker than a thin box. It is limited to half the
    // smallest half extent: for 0.02 that gives 0.01.
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return Overlap(impl_->dynamics, box, ToBt(center, rotation), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vec3 a, Vec3 b, float radius, uint32_t layerMask,
                                                    Triggers triggers) const {
    Vec3 axis = b - a;
    float length = glm::length(axis);
    // Nearly equal ends make a sphere, and have no direction to divide out below.
    if (length < 1e-5f) return OverlapSphere(a, radius, layerMask, triggers);
    // Bullet's capsule height is the distance between the centers of its caps. From (0, 0, 0) to
    // (0, 2, 0) with radius 0.5 it is 2, the full length is 3, and the middle lies at (0, 1, 0).
    btCapsuleShape capsule(std::max(radius, 1e-3f), length);
    Quat rotation = glm::rotation(kUp, axis / length);
    return Overlap(impl_->dynamics, capsule, ToBt((a + b) * 0.5f, rotation), layerMask, triggers);
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, uint32_t layerMask, Triggers triggers) const {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

bool PhysicsWorld::CheckCapsule(Vec3 a, Vec3 b, float radius, uint32_t layerMask, Triggers triggers) const {
    return !OverlapCapsule(a, b, radius, layerMask, triggers).empty();
}

void LayerPair::Describe(Schema<LayerPair>& schema) {
    schema.Field("a", &LayerPair::a).Field("b", &LayerPair::b);
}

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::gravity)
        .Field("layers", &PhysicsSettings::layers)
        .Field("ignore", &PhysicsSettings::ignore);
}

}  // namespace engine::physics
