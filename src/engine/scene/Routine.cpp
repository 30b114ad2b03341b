/*
 * Implements cancelling a routine and the awaiters that put it to sleep. An awaiter only records
 * in the RoutineState what the routine waits for; resuming it is left to the scheduler.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/World.h"

namespace engine {

void Task::Cancel() {
    auto state = state_.lock();
    state_.reset();
    if (!state || state->cancelled || state->finished) return;
    state->cancelled = true;
    // A coroutine must not be destroyed while it executes, so a routine that cancels itself is
    // only flagged here. A suspended one is destroyed at once, and the handle is emptied first so
    // that nobody can use it again.
    if (!state->running && state->handle) std::exchange(state->handle, {}).destroy();
}

bool Task::Running() const {
    auto state = state_.lock();
    return state && !state->cancelled && !state->finished;
}

namespace detail {
template <WaitKind K>
void TimedWait<K>::await_suspend(Routine::Handle h) const {
    RoutineState& state = *h.promise().state;
    const Time& time = state.owner->GetWorld().time;
    state.wait = K;
    if constexpr (K == WaitKind::GameSeconds) state.wakeAt = time.time + amount;
    if constexpr (K == WaitKind::RealSeconds) state.wakeAt = time.unscaledTime + amount;
    // Frames(3) awaited in frame 10 gives a wakeAt of 13.
    if constexpr (K == WaitKind::Frames) state.wakeAt = static_cast<double>(time.frame) + amount;
}
template struct TimedWait<WaitKind::GameSeconds>;
template struct TimedWait<WaitKind::RealSeconds>;
template struct TimedWait<WaitKind::Frames>;
template struct TimedWait<WaitKind::EndOfFrame>;
}  // namespace detail

void Until::await_suspend(Routine::Handle h) {
    RoutineState& state = *h.promise().state;
    state.wait = WaitKind::Condition;
    state.condition = condition;
}

Routine DelayedCall(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

Routine RepeatingCall(double delay, double interval, std::function<void()> callback) {
    co_await Seconds(delay);
    while (true) {
        callback();
        co_await Seconds(interval);
    }
}

}  // namespace engine
