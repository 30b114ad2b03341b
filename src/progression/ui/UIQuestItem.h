#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace TamrokCode {
class UIProgressBar;
namespace Quest {
class QuestStatus;
}

/// One quest row: the name, the progress bar, the reward and the claim button on one side, the
/// quest's details on the other; the row flips between them.
class UIQuestItem : public engine::Component {
public:
    static void Describe(engine::Schema<UIQuestItem>& schema);

    /// Shows `status`, following its changes and the language; none shows "---".
    void SetInitial(std::shared_ptr<Quest::QuestStatus> status);
    void SetQuestInfo();
    /// The bar when the target is not 0; the claim button while completed and not claimed.
    void TrackQuestProgress();
    /// Claims a completed quest's reward, then the row goes.
    void ClaimReward();
    void Flip();
    void OnLocaleChanged(const std::string& locale);

    bool hasMaxCharacterQuestName = false;
    int maxChar = 20;
    engine::Ref<engine::ui::UiImage> imgBarBackground;
    engine::Ref<engine::SceneObject> parentQuestProgress;
    engine::Ref<engine::ui::UiLabel> textQuestName;
    engine::Ref<UIProgressBar> progressBar;
    engine::Ref<engine::ui::UiIcon> imgRewardIcon;
    engine::Ref<engine::ui::UiLabel> textRewardAmount;
    engine::Ref<engine::ui::UiButton> btnClaim;
    engine::Ref<engine::SceneObject> parentQuestDetails;
    engine::Ref<engine::ui::UiLabel> textQuestDetails;
    std::shared_ptr<Quest::QuestStatus> questStatus;
    bool isFlipDetail = false;

private:
    engine::Subscriptions follow_;
};

}  // namespace TamrokCode
