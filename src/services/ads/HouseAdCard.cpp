/*
 * Runs one showing from start to end. Show stores the showing, picks the creative and starts
 * Countdown, which redraws the label on whole seconds, reports the watching at zero and closes the
 * panel. The close itself is reported from OnDisable, at most once.
 */
#include "services/ads/HouseAdCard.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"

namespace TamrokCode {

void HouseAdCard::Describe(engine::Schema<HouseAdCard>& schema) {
    using Self = HouseAdCard;
    schema.Base<PanelBase>()
        .Field("creatives", &Self::creatives)
        .Field("countdownLabel", &Self::countdownLabel)
        .Field("rewardedNote", &Self::rewardedNote)
        .Property("secondsLeft", &Self::SecondsLeft)
        .Property("isWatched", &Self::IsWatched)
        .Operation("Click", &Self::Click)
        .Operation("Close", &Self::Close);
}

void HouseAdCard::Show(const engine::online::AdShowing& showing, int creative) {
    ad_ = showing.ad;
    format_ = showing.format;
    secondsLeft_ = showing.countdownSeconds;
    const int count = static_cast<int>(creatives.size());
    // With no creatives the body never runs, so the modulo by zero is not reached. With three
    // creatives, a `creative` of 4 activates index 1.
    for (int i = 0; i < count; ++i)
        if (engine::SceneObject* shown = creatives[i].Get()) shown->SetActive(i == creative % count);
    if (engine::SceneObject* note = rewardedNote.Get())
        note->SetActive(format_ == engine::online::AdFormat::Rewarded);
    ShowSecondsLeft();
    countdown_ = Start(Countdown());
}

engine::Routine HouseAdCard::Countdown() {
    while (secondsLeft_ > 0) {
        // The first step takes off the fraction so that later ones fall on whole seconds: 4.5 left
        // waits 0.5 s, then 4.0 waits 1 s.
        const float step = std::min(secondsLeft_, secondsLeft_ - std::ceil(secondsLeft_) + 1.0f);
        co_await engine::Seconds(step);
        secondsLeft_ = std::max(0.0f, secondsLeft_ - step);
        ShowSecondsLeft();
    }
    // Reported before ClosePanel, so the service hears of the watching ahead of the close.
    watched_ = true;
    if (engine::online::AdService* service = engine::online::AdService::Current())
        service->ReportWatched(ad_);
    ClosePanel();
}

void HouseAdCard::ShowSecondsLeft() {
    engine::ui::UiLabel* label = countdownLabel.Get();
    if (!label) return;
    const bool rewarded = format_ == engine::online::AdFormat::Rewarded;
    // Rounded up: 4.2 left reads 5, and 0 appears only once the time has run out.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
    label->SetText(engine::text::Localization::Get().Format("UI", rewarded ? "ad.rewardIn" : "ad.closesIn",
                                                            engine::text::FormatArgs::Of(seconds),
                                                            rewarded ? "Reward in {0}" : "Closes in {0}"));
}

void HouseAdCard::Click() {
    if (engine::online::AdService* service = engine::online::AdService::Current())
        service->ReportClicked(ad_);
}

void HouseAdCard::OnDisable() {
    // `ad_` is 0 until Show, so a card disabled before that reports nothing.
    if (!reportedClosed_ && ad_) {
        reportedClosed_ = true;
        if (engine::online::AdService* service = engine::online::AdService::Current())
            service->ReportClosed(ad_);
    }
    PanelBase::OnDisable();
}

}  // namespace TamrokCode
