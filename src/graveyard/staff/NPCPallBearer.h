#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode {

/// One visible bearer of a pallbearer crew; its animator has the float "Speed" and the bools "isCarry"
/// and "isSit".
class NPCPallBearer : public engine::Component {
public:
    static void Describe(engine::Schema<NPCPallBearer>& schema);
    void OnCreate() override;

    /// "Speed" = `speed` (m/s) while moving, else 0; 0.3 s later `OnMove` or `OnStop`.
    void SetAnimationMove(bool moving, float speed);
    void SetCarry(bool carry);
    void SetStandby(bool sit);

    engine::Ref<engine::animation::Animator> anim;
    engine::EventSlot<> OnMove;
    engine::EventSlot<> OnStop;

private:
    engine::Task moveEvent_;
};

}  // namespace TamrokCode
