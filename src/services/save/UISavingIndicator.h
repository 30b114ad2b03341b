#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// Shows, through its scene events, that the game is being saved: OnSaving when a save goes ahead and
/// OnSavingFinish `indicatorDuration` seconds later. Saves that go ahead meanwhile do not lengthen it.
class UISavingIndicator : public engine::Component {
public:
    static void Describe(engine::Schema<UISavingIndicator>& schema);
    void OnStart() override;

    /// The save manager's OnSaving.
    void Instance_OnSaving();

    bool IsShowing() const { return isIndicarActive; }

    /// Seconds the indicator shows.
    float indicatorDuration = 1;
    bool isIndicarActive = false;
    engine::EventSlot<> OnSaving;
    engine::EventSlot<> OnSavingFinish;

private:
    engine::Subscription saving_;
    engine::Task showing_;
};

}  // namespace TamrokCode
