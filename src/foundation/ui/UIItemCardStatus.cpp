/*
 * Keeps a copy of an owned record and shows it through a nested item card and an amount label.
 * SetEmpty hides the label and Set shows it again, so the two can follow each other in any order.
 */
#include "foundation/ui/UIItemCardStatus.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/NumberFormatter.h"

namespace TamrokCode {

void UIItemCardStatus::Describe(engine::Schema<UIItemCardStatus>& schema) {
    schema.Field("currentItemStatus", &UIItemCardStatus::currentItemStatus)
        .Field("uiItemCard", &UIItemCardStatus::uiItemCard)
        .Field("textAmount", &UIItemCardStatus::textAmount)
        .Field("objectLocked", &UIItemCardStatus::objectLocked)
        .Operation("SetEmpty", &UIItemCardStatus::SetEmpty);
}

void UIItemCardStatus::Set(const ItemDataStatus& status) {
    currentItemStatus = status;
    // The card empties itself when the record resolves to no item, but the amount is still written
    // below; SetEmpty is the call that clears both.
    if (UIItemCard* card = uiItemCard.Get()) card->Set(status);
    if (engine::ui::UiLabel* label = textAmount.Get()) {
        label->Object().SetActive(true);
        label->SetText(NumberFormatter::FormatNumber(status.amount));
    }
    engine::log::Debug("Set A: {}", status.itemID);
}

void UIItemCardStatus::SetEmpty() {
    if (UIItemCard* card = uiItemCard.Get()) card->SetEmpty();
    // The label is hidden with its old number in it, which the next Set overwrites.
    if (engine::ui::UiLabel* label = textAmount.Get()) label->Object().SetActive(false);
    currentItemStatus = {};
    engine::log::Debug("Set Empty B");
}

}  // namespace TamrokCode
