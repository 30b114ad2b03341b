/*
 * Counts seconds down in OnUpdate and reports the end through a callback, optionally showing the
 * time left on a progress bar. StartCountdown sets up the whole state; FinishCountdown ends it
 * with the callback and StopCountdown without. `isCounting` guards these paths, so ending an idle
 * timer does nothing.
 */
#include "foundation/core/scene/CountdownTimer.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

namespace {
constexpr float kShortenedSeconds = 5;
}

void CountdownTimer::Describe(engine::Schema<CountdownTimer>& schema) {
    schema.Property("isCounting", &CountdownTimer::IsCounting)
        .Property("currentTime", &CountdownTimer::GetCurrentTime)
        .Property("progressTime", &CountdownTimer::GetProgressTime)
        .Operation("FinishCountdown", &CountdownTimer::FinishCountdown)
        .Operation("Set5SecondsToCompleted", &CountdownTimer::Set5SecondsToCompleted);
}

void CountdownTimer::StartCountdown(float timeToCount, engine::Ref<ProgressDisplay> uiProgress,
                                    std::function<void()> callbackFinished) {
    StartCountdown(timeToCount, timeToCount, uiProgress, std::move(callbackFinished));
}

// `baseTimeCount` is the full length the progress is measured against: 30 of 120 seconds starts
// the bar at a quarter. Starting over a running countdown drops its callback uncalled. A time of
// zero finishes at the next update, not in this call.
void CountdownTimer::StartCountdown(float timeToCount, float baseTimeCount,
                                    engine::Ref<ProgressDisplay> uiProgress,
                                    std::function<void()> callbackFinished) {
    uIProgressBar = uiProgress;
    isShowProgressUI = uiProgress.Get() != nullptr;
    onCountdownFinished = std::move(callbackFinished);
    baseCountdownTime = baseTimeCount;
    countdownTime = timeToCount;
    isCounting = true;
    if (isShowProgressUI) uIProgressBar->Object().SetActive(true);
}

void CountdownTimer::OnUpdate(float dt) {
    if (!isCounting) return;
    // A bar destroyed meanwhile is skipped: the countdown itself must still run out.
    if (ProgressDisplay* bar = uIProgressBar.Get(); bar && isShowProgressUI)
        bar->SetProgress(countdownTime, baseCountdownTime);
    // Subtracted after the bar is drawn, so the first frame shows the full starting time.
    countdownTime -= dt;
    if (countdownTime <= 0) FinishCountdown();
}

void CountdownTimer::FinishCountdown() {
    if (!isCounting) return;
    // Cleared before the callback, so a nested FinishCountdown returns at once and a true value
    // afterwards means a new countdown began. The bar and its flag are copied first because
    // StartCountdown overwrites them.
    isCounting = false;
    countdownTime = 0;
    const bool showed = isShowProgressUI;
    const engine::Ref<ProgressDisplay> finishedBar = uIProgressBar;
    if (onCountdownFinished) onCountdownFinished();
    // The finished countdown's bar is hidden, unless the callback started a countdown that shows on it.
    const bool takenOver = isCounting && isShowProgressUI && uIProgressBar == finishedBar;
    if (showed && !takenOver)
        if (ProgressDisplay* bar = finishedBar.Get()) bar->Object().SetActive(false);
}

void CountdownTimer::StopCountdown() {
    if (!isCounting) return;
    isCounting = false;
    countdownTime = 0;
    onCountdownFinished = {};
    if (ProgressDisplay* bar = uIProgressBar.Get(); bar && isShowProgressUI) bar->Object().SetActive(false);
}

void CountdownTimer::Set5SecondsToCompleted() {
    // The base stays as it was, so with a base of 20 the progress becomes 5 / 20 = 0.25.
    if (isCounting) countdownTime = kShortenedSeconds;
}

float CountdownTimer::GetProgressTime() const {
    // This is the share still left, falling from 1 to 0: 3 seconds left of 10 give 0.3. A zero
    // base yields 0 instead of a division by zero.
    return isCounting && baseCountdownTime != 0 ? countdownTime / baseCountdownTime : 0;
}

float CountdownTimer::GetCurrentTime() const {
    return isCounting ? countdownTime : 0;
}

}  // namespace TamrokCode
