#pragma once

#include <vector>

#include "engine/ui/UiRect.h"
#include "foundation/data/RewardData.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/PopUp_RewardCard.h"

namespace TamrokCode {

/// The list of rewards just received: the template's cards first, more made as needed.
class Panel_RewardList : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_RewardList>& schema);
    /// Hides every default card.
    void OnCreate() override;

    /// One card per reward in order; the card row fits its content only for more than four.
    void Set(const std::vector<RewardData>& rewards);
    const std::vector<engine::Ref<PopUp_RewardCard>>& Cards() const { return popUpCards; }
    bool IsFitterOn() const;

    engine::Ref<engine::ui::UiRect> contentSizeFitter;
    engine::Ref<PopUp_RewardCard> templatePopUp_RewardCard;
    std::vector<engine::Ref<PopUp_RewardCard>> defaultRewardCards;

private:
    std::vector<engine::Ref<PopUp_RewardCard>> popUpCards;
};

}  // namespace TamrokCode
