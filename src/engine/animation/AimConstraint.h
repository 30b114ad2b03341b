#pragma once
// Turns bones towards a target after animation: the head and the eyes look at someone. Each bone
// turns from its animated pose by its share of the way, within its limits; bones are listed parents
// first, so that a head turns what the neck left and the eyes what the head left.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::animation {

struct AimBone {
    static void Describe(Schema<AimBone>& schema);

    std::string bone;
    /// Share of the remaining turn this bone takes, 0..1.
    float weight = 1;
    /// Degrees either way from the animated pose: sideways and up or down.
    float maxYaw = 60;
    float maxPitch = 35;
};

class AimConstraint : public Component {
public:
    static void Describe(Schema<AimConstraint>& schema);
    void OnEnable() override;
    void OnLateUpdate(float dt) override;

    std::vector<AimBone> bones;
    /// Where the bones are found by name; without one, below the constraint's own object.
    Ref<SceneObject> root;
    /// What to look at; without one, `targetPosition` (world space).
    Ref<SceneObject> target;
    Vec3 targetPosition{0};
    /// 0 leaves the animated pose, 1 turns fully.
    float weight = 1;
    /// The bones' local axis that should point at the target.
    Vec3 aimAxis{0, 0, 1};
    /// How quickly the turn follows a moving target, per second; 0 follows at once.
    float followSpeed = 12;

    /// Replaces the bones; they are found again.
    void SetBones(std::vector<AimBone> replacement) {
        bones = std::move(replacement);
        turns_.clear();
    }
    void SetWeight(float value) { weight = value; }
    void SetTargetPosition(Vec3 position) { targetPosition = position; }
    /// Where the bones look now.
    Vec3 AimPoint() const;

private:
    struct Turn {
        Ref<SceneObject> bone;
        float yaw = 0;
        float pitch = 0;
    };
    std::vector<Turn> turns_;
};

}  // namespace engine::animation
