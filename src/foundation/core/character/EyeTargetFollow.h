#pragma once

#include "engine/animation/AimConstraint.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Turns a figure's head and eyes towards the player while he is near: the proximity manager reports
/// him in range or out of it, the look rig's weight fades in or out, and the look target follows him.
class EyeTargetFollow : public engine::Component {
public:
    static void Describe(engine::Schema<EyeTargetFollow>& schema);
    /// The look rig starts with weight 0.
    void OnCreate() override;
    /// Registers with the proximity manager while enabled.
    void OnEnable() override;
    void OnDisable() override;
    /// After animation: the look target closes in on the player while he is near.
    void OnLateUpdate(float dt) override;

    /// The look rig whose weight fades.
    engine::Ref<engine::animation::AimConstraint> rig;
    /// What the rig looks at.
    engine::Ref<engine::SceneObject> lookAtTarget;
    /// Share of the remaining way the look target moves per second.
    float followSpeed = 5;
    /// Added to the player's position (his object stands at his feet).
    engine::Vec3 offset{0};
    bool isPlayerNear = false;
    engine::Vec3 targetPosition{0};
    /// Weight per second.
    float rigLerpSpeed = 5;
    bool isActive = true;

    /// Stores the flag; switching off fades the rig out and forgets the player.
    void ActivateTargetFollow(bool active);
    /// Nothing while switched off. Otherwise the rig fades in when `state` (the player in range) and out
    /// when not; in range, the look target makes for `playerPos` + `offset`.
    void SetPlayerInRange(bool state, engine::Vec3 playerPos);
    float RigWeight() const;

private:
    /// Moves the rig's weight towards `target` each frame, ending on it.
    engine::Routine FadeWeight(float target);
    void StartFade(float target) { weightRoutine = Start(FadeWeight(target)); }

    engine::Task weightRoutine;
};

}  // namespace TamrokCode
