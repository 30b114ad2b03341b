/*
 * Fills a reward card with an item or a currency and later removes it. Each Set ends by arming the
 * timer that calls Dismiss, and OnDisable finishes the removal after the pop-out.
 */
#include "foundation/ui/PopUp_RewardCard.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiPopIn.h"
#include "foundation/ui/UIItemCard.h"

namespace TamrokCode {

void PopUp_RewardCard::Describe(engine::Schema<PopUp_RewardCard>& schema) {
    schema.Field("uiItemCard", &PopUp_RewardCard::uiItemCard)
        .Field("textAmount", &PopUp_RewardCard::textAmount)
        .Field("parentAmount", &PopUp_RewardCard::parentAmount)
        .Field("dismissSeconds", &PopUp_RewardCard::dismissSeconds)
        .Operation("Dismiss", &PopUp_RewardCard::Dismiss);
}

void PopUp_RewardCard::Set(const RewardData& reward) {
    switch (reward.rewardType) {
        case REWARD_TYPE::ITEM:
            Set(reward.itemReward.Get(), reward.amount);
            return;
        case REWARD_TYPE::CURRENCY:
            Set(reward.currencyReward);
            return;
    }
}

// An amount of 1 hides the row and 2 shows it; the label is written either way.
void PopUp_RewardCard::Set(const ItemData* item, int amount) {
    if (engine::SceneObject* row = parentAmount.Get()) row->SetActive(amount > 1);
    if (engine::ui::UiLabel* label = textAmount.Get()) label->SetText(std::to_string(amount));
    if (UIItemCard* card = uiItemCard.Get()) card->Set(item);
    ArmDismiss();
}

// The amount row stays hidden here because the whole currency value goes to the item card.
void PopUp_RewardCard::Set(Currency currency) {
    if (engine::SceneObject* row = parentAmount.Get()) row->SetActive(false);
    if (engine::ui::UiLabel* label = textAmount.Get()) label->SetText("");
    if (UIItemCard* card = uiItemCard.Get()) card->Set(currency);
    ArmDismiss();
}

void PopUp_RewardCard::ArmDismiss() {
    if (dismissSeconds > 0) dismissing_ = After(dismissSeconds, [this] { Dismiss(); });
}

// The flag separates a dismissed card from one merely hidden, which must survive. The Destroying
// test prevents a second Destroy when the disabling comes from destruction itself.
void PopUp_RewardCard::OnDisable() {
    if (dismissed_ && !Object().Destroying()) Object().Destroy();
}

void PopUp_RewardCard::Dismiss() {
    dismissing_ = {};
    // Set before PopOut, since OnDisable destroys the card only when it finds this flag.
    dismissed_ = true;
    if (engine::ui::UiPopIn* pop = GetComponent<engine::ui::UiPopIn>())
        pop->PopOut();
    else
        Object().Destroy();
}

}  // namespace TamrokCode
