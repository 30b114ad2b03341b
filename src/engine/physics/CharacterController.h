#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine::physics {

/// Where the last move touched something.
enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

/// An upright capsule moved by game code: it slides along walls, climbs steps up to `stepOffset`,
/// walks slopes up to `slopeLimit`, slides down steeper ones, and never passes through a collider
/// however large the move. Bodies do not push it; it blocks bodies and meets triggers. Its object is
/// moved by Move; setting the object's transform places it without a sweep.
class CharacterController : public Collider {
public:
    static void Describe(Schema<CharacterController>& schema);
    CharacterController();
    Vec4 Dimensions() const override { return Vec4(radius, height, 0, 0); }

    float radius = 0.3f;
    /// Including both caps.
    float height = 1.8f;
    /// Metres.
    float stepOffset = 0.3f;
    /// Degrees from level.
    float slopeLimit = 45;
    /// The gap kept to surfaces, metres.
    float skinWidth = 0.02f;
    /// Layers that block the character, further limited by the collision matrix.
    int collisionMask = -1;

    /// Metres per second: the fastest the character is pushed out of a collider that overlaps it (one
    /// turned on around it, or one it was placed in), so that no overlap can fling it.
    static constexpr float kMaxRecoverSpeed = 3;

    /// Moves by `delta` (metres, world space) as far as colliders allow; returns CollisionFlags bits.
    int Move(Vec3 delta);
    /// Standing on walkable ground after the last move.
    bool IsGrounded() const { return grounded_; }
    /// CollisionFlags of the last move.
    int Flags() const { return flags_; }
    /// What the last move achieved, per second of the frame (or step) it was made in.
    Vec3 Velocity() const { return velocity_; }
    Vec3 GroundNormal() const { return groundNormal_; }
    /// The capsule's centre in world space.
    Vec3 WorldCenter() const;

    /// Internal: what the moves since the last physics step touched.
    struct Touch {
        RefId collider;
        Vec3 point;
        Vec3 normal;
    };
    std::vector<Touch>& Touches() { return touches_; }
    /// Internal: what the contacts of the last step held for this character.
    std::vector<Touch>& ReportedTouches() { return reported_; }
    bool MovedSinceStep() const { return movedSinceStep_; }
    void ClearMovedSinceStep() { movedSinceStep_ = false; }

protected:
    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    void AppendLocalTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    /// Slides from `position` along `motion`; `vertical` passes stop on walkable ground.
    Vec3 Slide(Vec3 position, Vec3 motion, bool vertical, int& flags, bool& landed);
    /// Pushes `position` out of overlapping colliders, by at most `limit` metres.
    Vec3 Recover(Vec3 position, float limit);
    void Remember(RefId collider, Vec3 point, Vec3 normal);

    bool grounded_ = false;
    int flags_ = 0;
    Vec3 velocity_{0};
    Vec3 groundNormal_{0, 1, 0};
    std::vector<Touch> touches_;
    std::vector<Touch> reported_;
    bool movedSinceStep_ = false;
};

}  // namespace engine::physics
