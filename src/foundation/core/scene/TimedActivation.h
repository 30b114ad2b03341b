#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// Raises a scene event after a time (fixed or drawn from a range), optionally with a warning event a
/// little earlier, once or over and over. Its sequences stop when its object is deactivated.
class TimedActivation : public engine::Component {
public:
    static void Describe(engine::Schema<TimedActivation>& schema);
    void OnEnable() override;
    void OnStart() override;

    /// Starts a sequence; each start runs its own.
    void StartActivating();
    void StartActive() { StartActivating(); }
    /// Raises OnActionEvent at once, while `isActive`.
    void ActivateEvent();

    /// Whether the main event is raised (the pre-event is raised either way).
    bool isActive = true;
    /// Starts a sequence when it first runs (unless `triggerOnEnable` does).
    bool autoStart = false;
    /// Starts a sequence every time it is enabled.
    bool triggerOnEnable = false;
    bool isRandomRangeTimeEvent = false;
    /// Seconds, the ends of the range `timeEvent` is drawn from.
    engine::Vec2 timeRange{0};
    /// Seconds from the start of a sequence to its event.
    float timeEvent = 1;
    bool isLoop = true;
    engine::EventSlot<> OnActionEvent;
    bool isCallPreActionEvent = false;
    /// Seconds before the event at which the pre-event comes.
    float preEventTimeBefore = 0;
    engine::EventSlot<> OnPreActionEvent;
    bool showDebug = false;

private:
    engine::Routine Sequence();
};

}  // namespace TamrokCode
