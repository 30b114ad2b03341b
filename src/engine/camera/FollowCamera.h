#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine::camera {

/// Places its object (a virtual camera's) behind and above a target, orbiting it by yaw and pitch,
/// with damped following. The view is pulled in toward the target whenever a collider stands between
/// them, so it never ends up inside a wall; it eases back out once the way is clear, out to the shoulder
/// as well as back from it.
class FollowCamera : public Component {
public:
    static void Describe(Schema<FollowCamera>& schema);
    void OnLateUpdate(float dt) override;

    Ref<SceneObject> target;
    /// From the target's position to the point orbited, in world space (metres).
    Vec3 targetOffset{0, 1.5f, 0};
    /// Metres behind the orbited point.
    float distance = 4;
    /// Offset of the orbited point in the view's own axes: +X right of the view, +Y up.
    Vec3 shoulderOffset{0};
    /// Seconds for the followed point to close most of the gap to the target; 0 follows at once.
    float positionDamping = 0.08f;
    /// Seconds for the view's turn to catch up with the orbit; 0 turns at once.
    float rotationDamping = 0.05f;
    /// Degrees; positive yaw turns right, positive pitch looks down.
    float yaw = 0;
    float pitch = 15;
    float minPitch = -30;
    float maxPitch = 70;
    /// Takes the orbit from the target's own rotation (a rig turned by game code) instead of yaw and
    /// pitch.
    bool useTargetRotation = false;
    /// The sphere kept clear of colliders around the view, metres.
    float collisionRadius = 0.2f;
    /// Layers that block the view.
    int collisionMask = -1;
    /// Seconds to ease back out after being pulled in, to the shoulder and behind it.
    float recoverSeconds = 0.3f;
    /// Hidden while the view is pulled in nearer than `hideDistance` (the followed figure, so the
    /// view never looks out through the inside of its head); shown again once the view is back out.
    /// Only what this camera hid is shown again.
    Ref<SceneObject> hideWhenClose;
    float hideDistance = 1.0f;

    /// Turns the orbit by degrees; pitch is kept within its limits.
    void AddOrbit(float yawDegrees, float pitchDegrees);
    void SetOrbit(float yawDegrees, float pitchDegrees);
    /// Jumps to the wanted place and turn on the next update, without damping.
    void Snap() { snap_ = true; }
    /// The distance from the orbited point after the last update (less than `distance` when pulled in).
    float CurrentDistance() const { return currentDistance_; }

private:
    Vec3 followed_{0};
    Quat turn_{1, 0, 0, 0};
    float currentDistance_ = 0;
    /// How much of `shoulderOffset` the view stood out by after the last update.
    float shoulderShare_ = 1;
    bool snap_ = true;
    bool hid_ = false;
};

}  // namespace engine::camera
