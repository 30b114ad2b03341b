#pragma once

#include "engine/ui/UiLabel.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/data/RewardData.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

/// One reward shown as a card with its count; on its own it dismisses itself after `dismissSeconds`.
class PopUp_RewardCard : public engine::Component {
public:
    static void Describe(engine::Schema<PopUp_RewardCard>& schema);
    /// A dismissed card is removed once its pop-out has hidden it.
    void OnDisable() override;

    void Set(const RewardData& reward);
    /// The count row shows only for more than one.
    void Set(const ItemData* item, int amount);
    void Set(Currency currency);
    UIItemCard* GetUiItemCard() const { return uiItemCard.Get(); }
    /// Pops the card out and removes it.
    void Dismiss();
    bool IsDismissed() const { return dismissed_; }

    engine::Ref<UIItemCard> uiItemCard;
    engine::Ref<engine::ui::UiLabel> textAmount;
    engine::Ref<engine::SceneObject> parentAmount;
    /// Seconds shown before it removes itself; 0 keeps it (a card inside a list).
    float dismissSeconds = 0;

private:
    void ArmDismiss();
    engine::Task dismissing_;
    bool dismissed_ = false;
};

}  // namespace TamrokCode
