#pragma once
// Eyelids that close briefly every few seconds, at random times drawn from the world's random source.
// The lids are bones turned between an open and a closed rotation after animation.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine::animation {

class Blinking : public Component {
public:
    static void Describe(Schema<Blinking>& schema);
    void OnEnable() override;
    void OnLateUpdate(float dt) override;

    /// Eyelid bones, found by name below the object.
    std::vector<std::string> lids;
    /// Local rotations of a lid wide open and shut.
    Quat openRotation{1, 0, 0, 0};
    Quat closedRotation{1, 0, 0, 0};
    /// How far the lids open at most: 1 wide awake, lower for a sleepy look.
    float openness = 1;
    /// Seconds from open to shut and open again.
    float blinkSeconds = 0.14f;
    /// Seconds between blinks, drawn evenly from this range.
    float minSecondsBetween = 2;
    float maxSecondsBetween = 5;

    /// Blinks now (the next one comes after a new wait).
    void Blink();
    /// 0 open as far as `openness` allows, 1 shut.
    float Closure() const { return closure_; }

private:
    Routine Blinks();
    Routine OneBlink();

    std::vector<Ref<SceneObject>> bones_;
    Task waiting_;
    Task closing_;
    float closure_ = 0;
};

}  // namespace engine::animation
