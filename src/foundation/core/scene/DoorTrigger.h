#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// A door that swings open while the player is inside its trigger and closed when he leaves. A new
/// swing replaces the one under way, whose completion event then never comes.
class DoorTrigger : public engine::Component {
public:
    static void Describe(engine::Schema<DoorTrigger>& schema);
    void OnStart() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactExit(const engine::Contact& contact) override;

    /// Takes the door's present pose as the closed one, respectively the open one.
    void SetClosedRotation();
    void SetOpenRotation();
    /// Puts the door into the closed, respectively open, pose at once.
    void PreviewClosed();
    void PreviewOpen();
    bool IsPlayerInRange() const { return isPlayerInRange; }

    engine::Ref<engine::SceneObject> door;
    /// How quickly the door closes the gap to its pose each second (the fraction, capped at 1 a frame).
    float openSpeed = 2;
    /// Poses as world Euler angles in degrees.
    engine::Vec3 closedRotation{0};
    engine::Vec3 openRotation{0};
    engine::EventSlot<> OnOpened;
    engine::EventSlot<> OnClosed;

private:
    /// Within this many degrees of its pose the door is set onto it and the swing ends.
    static constexpr float kSettleDegrees = 0.1f;

    void Swing(engine::Quat target, engine::EventSlot<>& completed);
    engine::Routine Swinging(engine::Quat target, engine::EventSlot<>* completed);

    bool isPlayerInRange = false;
    engine::Quat closedQuat{1, 0, 0, 0};
    engine::Quat openQuat{1, 0, 0, 0};
    engine::Task rotationRoutine;
};

}  // namespace TamrokCode
