/*
 * Activates full-screen overlay objects and runs the timing that goes with them. The four fades
 * share one path: the public call hands its overlay and duration to Fade, which activates the
 * object and starts a routine that waits and calls back without touching the overlay again. The
 * loading-save overlay works differently: its canvas group is driven from here, using a stored
 * tween task and the frame in which it was shown. The fade routines share one counter, from which
 * the fading flag is read.
 */
#include "foundation/core/feedback/ScreenCanvasManager.h"

#include "engine/scene/Tween.h"
#include "engine/ui/UiRect.h"

namespace TamrokCode {

void ScreenCanvasManager::Describe(engine::Schema<ScreenCanvasManager>& schema) {
    using Self = ScreenCanvasManager;
    schema.Field("screenFadeBlack", &Self::screenFadeBlack)
        .Field("fadeBlackDuration", &Self::fadeBlackDuration)
        .Field("screenLoadingSaveData", &Self::screenLoadingSaveData)
        .Field("fadeLoadingSaveDataDuration", &Self::fadeLoadingSaveDataDuration)
        .Field("screenSavingSaveData", &Self::screenSavingSaveData)
        .Field("screenSleep", &Self::screenSleep)
        .Field("fadeSleepDuration", &Self::fadeSleepDuration)
        .Field("screenLoading", &Self::screenLoading)
        .Field("fadeLoadingDuration", &Self::fadeLoadingDuration)
        .Field("screenLoadingScene", &Self::screenLoadingScene)
        .Field("fadeLoadingSceneDuration", &Self::fadeLoadingSceneDuration)
        .Property("isFading", &Self::IsFading)
        .Operation("ScreenFadeBlack", &Self::FadeBlackNow)
        .Operation("ScreenSleep", &Self::SleepNow)
        .Operation("ScreenLoading", &Self::LoadingNow)
        .Operation("ScreenLoadScene", &Self::LoadSceneNow)
        .Operation("ScreenLoadingSaveData", &Self::ScreenLoadingSaveData)
        .Operation("ScreenSavingSaveData", &Self::ScreenSavingSaveData);
}

void ScreenCanvasManager::ScreenFadeBlack(Callback onFadeFull, Callback onFadeClear) {
    Fade(screenFadeBlack, fadeBlackDuration, std::move(onFadeFull), std::move(onFadeClear));
}

void ScreenCanvasManager::ScreenSleep(Callback onFadeFull, Callback onFadeClear) {
    Fade(screenSleep, fadeSleepDuration, std::move(onFadeFull), std::move(onFadeClear));
}

void ScreenCanvasManager::ScreenLoading(Callback onFadeFull, Callback onFadeClear) {
    Fade(screenLoading, fadeLoadingDuration, std::move(onFadeFull), std::move(onFadeClear));
}

void ScreenCanvasManager::ScreenLoadScene(Callback onFadeFull, Callback onFadeClear) {
    Fade(screenLoadingScene, fadeLoadingSceneDuration, std::move(onFadeFull), std::move(onFadeClear));
}

void ScreenCanvasManager::ScreenLoadingSaveData(bool isActive) {
    engine::SceneObject* overlay = screenLoadingSaveData.Get();
    if (!overlay) return;
    engine::Ref<engine::ui::UiCanvasGroup> group(overlay->GetComponent<engine::ui::UiCanvasGroup>());
    // The handle of an earlier fade is dropped before either branch, so a new show or hide call
    // does not keep the old one.
    loadingSaveDataFade_ = {};
    if (isActive) {
        // A finished fade leaves alpha at 0 and the pointer let through, so both are put back
        // before the overlay is activated again.
        if (engine::ui::UiCanvasGroup* shown = group.Get()) {
            shown->alpha = 1;
            shown->blocksPointer = true;
        }
        // Checked before SetActive, because afterwards the overlay would always count as active. A
        // repeated show keeps the older frame: shown in frame 10, then shown again and hidden in
        // frame 50, the overlay still fades, since 50 is not 10.
        if (!overlay->ActiveSelf()) loadingSaveDataShownFrame_ = GetTime().frame;
        overlay->SetActive(true);
        return;
    }
    if (!overlay->ActiveSelf()) return;
    // Without a canvas group there is no alpha to lower, and a duration of 0 or less leaves
    // nothing to animate, so both cases hide the overlay directly, as does a hide in the frame of
    // the show.
    if (!group.Get() || fadeLoadingSaveDataDuration <= 0 || GetTime().frame == loadingSaveDataShownFrame_) {
        overlay->SetActive(false);
        return;
    }
    group->blocksPointer = false;
    engine::Ref<engine::SceneObject> cleared = overlay->Self();
    // Starts from the current alpha, not from 1, so a second hide at alpha 0.4 goes on from 0.4
    // without a jump, though over the full duration again. The callbacks hold Refs and look them
    // up on each use, because the overlay can be destroyed while the tween runs.
    loadingSaveDataFade_ = Start(engine::TweenValue(group->alpha, 0, fadeLoadingSaveDataDuration,
                                                    [group](float alpha) {
                                                        if (engine::ui::UiCanvasGroup* fading = group.Get())
                                                            fading->alpha = alpha;
                                                    },
                                                    {engine::Ease::InOutQuad, false, [cleared] {
                                                         if (engine::SceneObject* gone = cleared.Get())
                                                             gone->SetActive(false);
                                                     }}));
}

void ScreenCanvasManager::ScreenSavingSaveData(bool isActive) {
    if (engine::SceneObject* overlay = screenSavingSaveData.Get()) overlay->SetActive(isActive);
}

// The timing runs even when the overlay is not set, so callers waiting on the callbacks still get
// them. A fade already running is not stopped: two calls give two timers and two sets of
// callbacks.
void ScreenCanvasManager::Fade(const engine::Ref<engine::SceneObject>& overlay, float duration,
                               Callback onFadeFull, Callback onFadeClear) {
    if (engine::SceneObject* shown = overlay.Get()) shown->SetActive(true);
    Run(FadeTiming(duration, std::move(onFadeFull), std::move(onFadeClear)));
}

// With a duration of 2, onFadeFull comes after 1 second, onFadeClear after 2, and the counter
// drops after 3. Empty callbacks are skipped without changing the timing.
engine::Routine ScreenCanvasManager::FadeTiming(float duration, Callback onFadeFull, Callback onFadeClear) {
    // Counted while the routine lives, so a fade cut short by deactivation does not leave the flag up.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
        // A copy would lower the counter in its destructor without ever having raised it.
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(fadesRunning_);
    co_await engine::Seconds(duration / 2);
    if (onFadeFull) onFadeFull();
    co_await engine::Seconds(duration / 2);
    if (onFadeClear) onFadeClear();
    // The counter is still raised during this wait, so a fade started from onFadeClear overlaps
    // this one and the flag does not drop in between.
    co_await engine::Seconds(kSettleSeconds);
}

}  // namespace TamrokCode
