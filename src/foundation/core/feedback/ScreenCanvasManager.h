#pragma once
// Full-screen overlays and their fade timing. Each overlay hides itself at the end of its own animation;
// only the two save-data overlays are shown and hidden from here. The loading overlay is opaque from the
// frame it is shown and clears gradually once it is hidden, so what it covered is first seen as loaded.

#include <functional>

#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

/// Shows the full-screen overlays and times their fades; it lives across scene loads.
class ScreenCanvasManager : public TRSingletonDontDestroyOnLoad<ScreenCanvasManager> {
public:
    static void Describe(engine::Schema<ScreenCanvasManager>& schema);

    using Callback = std::function<void()>;
    /// Shows the black overlay; after half of `fadeBlackDuration` calls `onFadeFull` (the screen is
    /// black), after the whole duration `onFadeClear`. Each fade is timed by itself.
    void ScreenFadeBlack(Callback onFadeFull, Callback onFadeClear);
    void ScreenSleep(Callback onFadeFull, Callback onFadeClear);
    void ScreenLoading(Callback onFadeFull, Callback onFadeClear);
    void ScreenLoadScene(Callback onFadeFull, Callback onFadeClear);
    /// Shown: opaque at once. Hidden: fades out over `fadeLoadingSaveDataDuration`, letting the pointer
    /// through meanwhile; an overlay shown and hidden in the same frame was never seen and goes at once.
    void ScreenLoadingSaveData(bool isActive);
    void ScreenSavingSaveData(bool isActive);

    /// A fade runs, or ended less than a second ago; true as long as any of several fades does.
    bool IsFading() const { return fadesRunning_ > 0; }

    engine::Ref<engine::SceneObject> screenFadeBlack;
    /// Seconds of each fade: the first callback comes at half of it, the second at its end.
    float fadeBlackDuration = 2;
    engine::Ref<engine::SceneObject> screenLoadingSaveData;
    /// Seconds the loading overlay takes to clear (its `UiCanvasGroup` alpha from 1 to 0).
    float fadeLoadingSaveDataDuration = 0.5f;
    engine::Ref<engine::SceneObject> screenSavingSaveData;
    engine::Ref<engine::SceneObject> screenSleep;
    float fadeSleepDuration = 2;
    engine::Ref<engine::SceneObject> screenLoading;
    float fadeLoadingDuration = 2;
    engine::Ref<engine::SceneObject> screenLoadingScene;
    float fadeLoadingSceneDuration = 2;

private:
    /// Seconds the flag stays up after a fade's second callback.
    static constexpr double kSettleSeconds = 1;

    void Fade(const engine::Ref<engine::SceneObject>& overlay, float duration, Callback onFadeFull,
              Callback onFadeClear);
    engine::Routine FadeTiming(float duration, Callback onFadeFull, Callback onFadeClear);
    // The forms without callbacks, for scene bindings.
    void FadeBlackNow() { ScreenFadeBlack({}, {}); }
    void SleepNow() { ScreenSleep({}, {}); }
    void LoadingNow() { ScreenLoading({}, {}); }
    void LoadSceneNow() { ScreenLoadScene({}, {}); }

    int fadesRunning_ = 0;
    engine::Task loadingSaveDataFade_;
    int64_t loadingSaveDataShownFrame_ = -1;
};

}  // namespace TamrokCode
