#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode::Quest {

/// Turns whether one plot is unlocked into scene events: on enable, on every plot unlock and after
/// every load.
class LahanEventCheck : public engine::Component {
public:
    static void Describe(engine::Schema<LahanEventCheck>& schema);
    void OnEnable() override;
    void OnDisable() override;

    /// An index outside the registry's plots raises neither event.
    void LahanCheckUpdate();

    int lahanIndexToCheck = 0;
    engine::EventSlot<> OnLahanLocked;
    engine::EventSlot<> OnLahanUnlocked;

private:
    engine::Subscriptions subscriptions_;
    engine::Task loaded_;
};

}  // namespace TamrokCode::Quest
