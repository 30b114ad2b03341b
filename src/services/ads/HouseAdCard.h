#pragma once

#include <vector>

#include "engine/online/AdService.h"
#include "engine/ui/UiLabel.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

/// The house advertisement on screen: a full-screen card showing one of its creatives, with a
/// countdown and a close button. When the countdown runs out the advertisement has been watched (a
/// rewarded one earns its reward) and the card closes; closed before that, a rewarded one earns nothing.
class HouseAdCard : public PanelBase {
public:
    static void Describe(engine::Schema<HouseAdCard>& schema);
    void OnDisable() override;

    /// Shows `showing` with the creative `creative` (taken modulo the creatives) and starts the
    /// countdown.
    void Show(const engine::online::AdShowing& showing, int creative);
    /// The player tapped the advertisement itself.
    void Click();
    void Close() { ClosePanel(); }
    float SecondsLeft() const { return secondsLeft_; }
    bool IsWatched() const { return watched_; }

    /// One child per creative; the one shown is activated, the others hidden.
    std::vector<engine::Ref<engine::SceneObject>> creatives;
    engine::Ref<engine::ui::UiLabel> countdownLabel;
    /// Shown for rewarded advertisements only: what watching to the end earns.
    engine::Ref<engine::SceneObject> rewardedNote;

private:
    engine::Routine Countdown();
    void ShowSecondsLeft();

    engine::online::AdId ad_ = 0;
    engine::online::AdFormat format_ = engine::online::AdFormat::Interstitial;
    float secondsLeft_ = 0;
    bool watched_ = false;
    bool reportedClosed_ = false;
    engine::Task countdown_;
};

}  // namespace TamrokCode
