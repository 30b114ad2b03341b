/*
 * Waits, raises an optional early event, waits out the rest and raises the main event, repeating
 * while looping is on. Enabling, starting or a scene operation can each launch this sequence.
 * Launches are independent, so two of them raise their events side by side.
 */
#include "foundation/core/scene/TimedActivation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace TamrokCode {

void TimedActivation::Describe(engine::Schema<TimedActivation>& schema) {
    using Self = TimedActivation;
    schema.Field("isActive", &Self::isActive)
        .Field("autoStart", &Self::autoStart)
        .Field("triggerOnEnable", &Self::triggerOnEnable)
        .Field("isRandomRangeTimeEvent", &Self::isRandomRangeTimeEvent)
        .Field("timeRange", &Self::timeRange)
        .Field("timeEvent", &Self::timeEvent)
        .Field("isLoop", &Self::isLoop)
        .Event("OnActionEvent", &Self::OnActionEvent)
        .Field("isCallPreActionEvent", &Self::isCallPreActionEvent)
        .Field("preEventTimeBefore", &Self::preEventTimeBefore)
        .Event("OnPreActionEvent", &Self::OnPreActionEvent)
        .Field("showDebug", &Self::showDebug)
        .Operation("StartActivating", &Self::StartActivating)
        .Operation("StartActive", &Self::StartActive)
        .Operation("ActivateEvent", &Self::ActivateEvent);
}

void TimedActivation::OnEnable() {
    if (triggerOnEnable) StartActivating();
}

void TimedActivation::OnStart() {
    // With triggerOnEnable the enabling has already launched a sequence, and a second one here
    // would double the events.
    if (autoStart && !triggerOnEnable) StartActivating();
}

void TimedActivation::StartActivating() {
    Run(Sequence());
}

void TimedActivation::ActivateEvent() {
    if (isActive) OnActionEvent.Raise();
}

engine::Routine TimedActivation::Sequence() {
    do {
        if (isRandomRangeTimeEvent) {
            // The ends may be given in either order, and equal ends are used without a draw. The
            // result overwrites timeEvent and is drawn anew on every pass.
            const float low = std::min(timeRange.x, timeRange.y);
            const float high = std::max(timeRange.x, timeRange.y);
            timeEvent = low < high ? GetRandom().Range(low, high) : low;
        }
        if (isCallPreActionEvent) {
            if (showDebug) engine::log::Warn("Wait For Pre Action Time");
            // The two waits add up to timeEvent: with 5 and a lead of 2, the early event comes
            // after 3 seconds and the main one 2 later.
            co_await engine::Seconds(timeEvent - preEventTimeBefore);
            OnPreActionEvent.Raise();
            if (showDebug) engine::log::Info("Called Pre Action Time");
            co_await engine::Seconds(preEventTimeBefore);
        } else {
            co_await engine::Seconds(timeEvent);
        }
        // Tested after the wait, so a change made meanwhile counts. An inactive pass stays silent
        // but the loop goes on.
        if (isActive) {
            OnActionEvent.Raise();
            if (showDebug) engine::log::Info("Called Action Time");
        }
    } while (isLoop);
}

}  // namespace TamrokCode
