/*
 * Moves an upright capsule through the physics world by sweeping it, so that every move gets its
 * answer at once instead of at the next step. Move first lets Recover push the capsule out of
 * overlaps, then raises it, slides it across and lowers it; if the raised path ends on nothing
 * walkable, it goes again without the raise. The casts share one filter for solid colliders and
 * record what they meet through Remember. The outcome is written to the Bullet object, the scene
 * object and the grounded, flag and velocity fields, and the next move reads the grounded state to
 * decide on stepping and snapping.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {

// Bounds the casts of one slide; motion still unspent after the last one is dropped.
constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
// Overlaps up to this depth count as none. The push adds the same amount, so a resolved contact
// ends just clear of the surface instead of exactly on it.
constexpr float kPenetrationSlop = 1e-4f;

/// Deepest overlaps of the character's capsule with solid colliders, as pushes out of them.
struct Penetrations : btCollisionWorld::ContactResultCallback {
    Penetrations(QueryFilter f, const btCollisionObject* s) : filter(f), self(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Keeps the deepest contact only, since pushes from several contacts of one surface would add
    // up. A distance of -0.05 is a depth of 0.05 and gives a push of 0.0501.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        float depth = -point.getDistance();
        if (depth <= kPenetrationSlop) return 0;
        // The normal points from the second object toward the first.
        Vec3 normal = FromBt(point.m_normalWorldOnB);
        // Bullet may hand over the pair in either order; when the character is the second object
        // the normal points into the obstacle and has to be turned round.
        if (a->getCollisionObject() != self) normal = -normal;
        if (depth > deepest) {
            deepest = depth;
            push = normal * (depth + kPenetrationSlop);
        }
        return 0;
    }
    QueryFilter filter;
    const btCollisionObject* self;
    float deepest = 0;
    Vec3 push{0};
};

}  // namespace

void CharacterController::Describe(Schema<CharacterController>& schema) {
    schema.Base<Collider>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth)
        .Field("collisionMask", &CharacterController::collisionMask)
        .Property("isGrounded", &CharacterController::IsGrounded)
        .Property("velocity", &CharacterController::Velocity)
        .Property("flags", &CharacterController::Flags)
        .Operation("Move", &CharacterController::Move);
}

CharacterController::CharacterController() {
    // Half the default height of 1.8, so the capsule stands on its object's origin.
    center = Vec3(0, 0.9f, 0);
    moving = true;
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(Vec3 scale) const {
    float r = std::max(radius * std::max(std::abs(scale.x), std::abs(scale.z)), 1e-3f);
    // Bullet measures a capsule between the centres of its caps: height 1.8 and radius 0.3 leave
    // 1.2. A height below two radii gives 0, which is a sphere.
    float cylinder = std::max(height * std::abs(scale.y) - 2 * r, 0.0f);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

void CharacterController::AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    AppendCapsuleTriangles(vertices, indices, center, radius, std::max(height * 0.5f - radius, 0.0f));
}

Vec3 CharacterController::WorldCenter() const {
    return Object().Position() + Object().Rotation() * (center * Decompose(Object().WorldMatrix()).scale);
}

void CharacterController::Remember(RefId collider, Vec3 point, Vec3 normal) {
    // The first touch of a collider wins, so several casts against one wall leave a single entry
    // with the earliest point and normal.
    for (const Touch& t : touches_)
        if (t.collider == collider) return;
    touches_.push_back({collider, point, normal});
}

int CharacterController::Move(Vec3 delta) {
    if (!body_ || !physics_) {
        Object().SetPosition(Object().Position() + delta);
        return kCollidedNone;
    }
    // Only the first move after a physics step clears the list; further moves before the next step
    // add to it, so their touches are kept together.
    if (!movedSinceStep_) touches_.clear();
    movedSinceStep_ = true;
    PhysicsWorld::Impl& m = physics_->Internal();
    ColliderBody& c = *body_;
    btConvexShape& shape = *static_cast<btConvexShape*>(c.shape.get());
    QueryFilter solid{static_cast<uint32_t>(collisionMask) & m.matrix[c.info.layer], false, c.info.owner};
    // The clamp keeps the cosine above zero, so a vertical wall is never walkable. The default 45
    // degrees accepts normals with y of about 0.707 or more.
    float cosSlope = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 89.0f)));
    auto place = [&](Vec3 p) { return ToBt(p, Quat{1, 0, 0, 0}); };

    // Moves the capsule from `p` along `motion` until it is `skinWidth` short of whatever is in the way.
    auto cast = [&](Vec3 p, Vec3 motion, SweepHit& hit, float& travelled) {
        hit = SweepHit{};
        float length = glm::length(motion);
        travelled = 0;
        // Also spares the division below for an empty motion, such as the upward cast of a move
        // that neither rises nor steps.
        if (length < 1e-6f) return p;
        Vec3 dir = motion / length;
        if (!m.SweepClosest(shape, place(p), place(p + dir * (length + skinWidth)), solid, hit)) {
            travelled = length;
            return p + motion;
        }
        // The sweep looks `skinWidth` further than the motion, and that gap is then taken off.
        // With a wall 0.5 ahead, motion 1 and skin 0.02, the fraction is 0.5 / 1.02 and the
        // capsule travels 0.48. The clamp at 0 keeps a capsule already inside the gap from moving
        // backwards.
        travelled = std::clamp(hit.fraction * (length + skinWidth) - skinWidth, 0.0f, length);
        const PhysicsObject* info = InfoOf(hit.object);
        if (Collider* other = info ? info->ColliderAt(hit.childIndex) : nullptr)
            Remember(other->Id(), hit.point, hit.normal);
        return p + dir * travelled;
    };

    auto slide = [&](Vec3 p, Vec3 motion, bool vertical, int& flags, bool& landed) {
        Vec3 intent = motion;
        for (int i = 0; i < kSlideIterations && glm::length(motion) > 1e-5f; ++i) {
            SweepHit hit;
            float travelled;
            p = cast(p, motion, hit, travelled);
            if (!hit.object) break;
            Vec3 n = hit.normal;
            Vec3 rest = glm::normalize(motion) * (glm::length(motion) - travelled);
            bool walkable = n.y >= cosSlope;
            if (vertical) {
                flags |= kCollidedBelow;
                if (walkable) {
                    landed = true;
                    groundNormal_ = n;
                    break;
                }
                // Removes the part that runs into the slope. A drop of (0, -1, 0) on normal (0.8,
                // 0.6, 0) becomes (0.48, -0.64, 0).
                rest -= glm::dot(rest, n) * n;
            } else if (walkable) {
                rest -= glm::dot(rest, n) * n;
            } else {
                flags |= n.y < -0.3f ? kCollidedAbove : kCollidedSides;
                // A surface too steep to walk is treated as an upright wall: only the level part
                // of its normal counts, so pushing against it does not climb it. A flat ceiling
                // has no level part and uses its full normal.
                Vec3 flat(n.x, 0, n.z);
                Vec3 away = glm::length(flat) > 1e-4f ? glm::normalize(flat) : n;
                rest -= glm::dot(rest, away) * away;
                // Caps the rise at what the caller asked for, which is none in a horizontal pass.
                rest.y = std::min(rest.y, std::max(intent.y, 0.0f));
            }
            // Stops once the remainder no longer advances along the original motion, so a corner
            // cannot turn the capsule back.
            if (glm::dot(rest, intent) <= 0) break;
            motion = rest;
        }
        return p;
    };

    const Time& time = GetTime();
    // A move outside a frame counts as one physics step.
    float dt = time.inFixedStep ? time.fixedDelta : time.delta;
    // Recover needs a time span even when the frame's delta is zero; the velocity below uses `dt`
    // itself.
    const float stepSeconds = dt > 0 ? dt : time.fixedDelta;
    const Vec3 start = FromBt(c.Transform(Decompose(Object().WorldMatrix())).getOrigin());
    Vec3 position = Recover(start, kMaxRecoverSpeed * stepSeconds);
    int flags = kCollidedNone;
    bool landed = false;
    Vec3 horizontal(delta.x, 0, delta.z);
    float up = std::max(delta.y, 0.0f), down = std::max(-delta.y, 0.0f);
    bool stepping = grounded_ && up == 0 && glm::length(horizontal) > 1e-6f && stepOffset > 0;
    bool wasGrounded = grounded_;

    auto descend = [&](Vec3 from, float drop, bool allowSnap) {
        // Snapping reaches `stepOffset` below the drop, which keeps a walking character on the
        // ground down stairs and slopes. With drop 0.01, step 0.3 and skin 0.02 the probe is 0.35.
        float probe = drop + (allowSnap ? stepOffset : 0) + skinWidth * 2;
        SweepHit hit;
        float travelled;
        Vec3 low = cast(from, Vec3(0, -probe, 0), hit, travelled);
        if (hit.object && hit.normal.y >= cosSlope) {
            flags |= kCollidedBelow;
            landed = true;
            groundNormal_ = hit.normal;
            return low;
        }
        if (hit.object && travelled <= drop) return slide(from, Vec3(0, -drop, 0), true, flags, landed);
        // Nothing stops the fall within the drop, so only the drop is applied, not the longer
        // probe.
        return from - Vec3(0, drop, 0);
    };

    SweepHit hit;
    float risen;
    Vec3 high = cast(position, Vec3(0, up + (stepping ? stepOffset : 0), 0), hit, risen);
    if (hit.object && up > 0) flags |= kCollidedAbove;
    // What was really gained for the step, less than `stepOffset` under a low ceiling. The descent
    // has to give back exactly this much.
    float stepRise = std::max(risen - up, 0.0f);
    Vec3 across = slide(high, horizontal, false, flags, landed);
    // Taken before the descent, so that a failed step can discard the flags the descent adds.
    int flagsBefore = flags;
    // Rising meets nothing below; probing there would pull a small rise (a jump's first frames at a
    // high frame rate) back onto the ground.
    Vec3 end = up > 0 ? across : descend(across, down + stepRise, wasGrounded);
    if (stepRise > 0 && !landed) {
        // The step led onto nothing walkable: make the move again without stepping.
        flags = flagsBefore & ~kCollidedBelow;
        Vec3 low = cast(position, Vec3(0, up, 0), hit, risen);
        end = descend(slide(low, horizontal, false, flags, landed), down, wasGrounded && up == 0);
    }

    grounded_ = landed;
    if (!landed) groundNormal_ = Vec3(0, 1, 0);
    flags_ = flags;
    btTransform from = place(start), to = place(end);
    // Updated here with its bounding box, so that a query made before the next step finds the
    // capsule at its new place.
    c.object->setWorldTransform(to);
    c.object->setInterpolationWorldTransform(to);
    m.dynamics.updateSingleAabb(c.object.get());
    Object().SetPosition(Object().Position() + (end - start));
    // Has to follow SetPosition, because it records the matrix which that call produces.
    c.synced = Object().WorldMatrix();
    c.placed = true;
    float moved = glm::length(end - start);
    // The casts above ignore triggers, so a long move is swept for them separately, in a straight
    // line from start to end.
    if (moved > c.sweepThreshold) m.SweepTouches(c.info, *this, shape, from, to);
    velocity_ = dt > 0 ? (end - start) / dt : Vec3(0);
    return flags;
}

Vec3 CharacterController::Recover(Vec3 position, float limit) {
    PhysicsWorld::Impl& m = physics_->Internal();
    ColliderBody& c = *body_;
    QueryFilter solid{static_cast<uint32_t>(collisionMask) & m.matrix[c.info.layer], false, c.info.owner};
    const Vec3 from = position;
    // One push can lead into another collider, so each round tests again from the new position.
    // The Bullet object is left at the last place tested, and Move overwrites it afterwards.
    for (int i = 0; i < kRecoverIterations; ++i) {
        c.object->setWorldTransform(ToBt(position, Quat{1, 0, 0, 0}));
        Penetrations found(solid, c.object.get());
        m.dynamics.contactTest(c.object.get(), found);
        if (found.deepest <= kPenetrationSlop) break;
        position += found.push;
    }
    // A deep overlap is left over several moves rather than in one leap.
    const Vec3 pushed = position - from;
    const float length = glm::length(pushed);
    // Shortens the push but keeps its direction: 0.15 with a limit of 0.06 is scaled by 0.4.
    return length > limit ? from + pushed * (limit / length) : position;
}

}  // namespace engine::physics
