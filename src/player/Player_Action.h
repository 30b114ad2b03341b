#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode::Player {

class PlayerManager;

/// The animation flags and scene events of the player's scripted dig and cover.
class Player_Action : public engine::Component {
public:
    static void Describe(engine::Schema<Player_Action>& schema);
    void OnCreate() override;

    /// Animator bool "IsDigging" on, then OnStartDigging.
    void StartDiggingGrave();
    /// Animator bool "IsDigging" off, then OnFinishDigging.
    void FinishDiggingGrave();
    /// Animator bool "IsCovering" on.
    void StartCoveringGrave();
    void FinishCoveringGrave();

    engine::Ref<PlayerManager> manager;
    engine::EventSlot<> OnStartDigging;
    engine::EventSlot<> OnFinishDigging;

private:
    void SetBool(const char* name, bool value);
};

}  // namespace TamrokCode::Player
