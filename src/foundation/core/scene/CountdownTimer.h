#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace TamrokCode {

/// Shows a value against its maximum (a progress bar): what a countdown fills as it runs.
class ProgressDisplay : public engine::Component {
public:
    static void Describe(engine::Schema<ProgressDisplay>&) {}
    virtual void SetProgress(float current, float max) = 0;
};

/// Counts one duration down in game time, shows the remaining time on an optional progress display
/// and calls one callback when the time has run out. A new start replaces a running countdown without
/// calling its callback. Only an enabled timer counts.
class CountdownTimer : public engine::Component {
public:
    static void Describe(engine::Schema<CountdownTimer>& schema);
    void OnUpdate(float dt) override;

    /// Counts `timeToCount` seconds, measured against themselves.
    void StartCountdown(float timeToCount, engine::Ref<ProgressDisplay> uiProgress,
                        std::function<void()> callbackFinished);
    /// Counts `timeToCount` seconds, with progress measured against `baseTimeCount` (a resumed countdown).
    void StartCountdown(float timeToCount, float baseTimeCount, engine::Ref<ProgressDisplay> uiProgress,
                        std::function<void()> callbackFinished);
    /// Ends the running countdown at once, with its callback; nothing on an idle timer.
    void FinishCountdown();
    /// Ends the running countdown without its callback and hides its bar; nothing on an idle timer.
    void StopCountdown();
    /// While counting, leaves 5 seconds to run.
    void Set5SecondsToCompleted();
    /// Remaining over base while counting, else 0.
    float GetProgressTime() const;
    /// Remaining seconds while counting, else 0.
    float GetCurrentTime() const;
    bool IsCounting() const { return isCounting; }

private:
    float baseCountdownTime = 0;
    float countdownTime = 0;
    bool isCounting = false;
    bool isShowProgressUI = false;
    engine::Ref<ProgressDisplay> uIProgressBar;
    std::function<void()> onCountdownFinished;
};

}  // namespace TamrokCode
