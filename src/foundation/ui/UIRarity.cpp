/*
 * Shows a rarity as filled stars or as a word, and SetRarity resets the form it does not use. A
 * star has two levels of visibility: its whole object, switched for all stars together, and its
 * fill, switched star by star. A fill is seen only while the star's object is active too, so
 * SetStar alone does not bring hidden stars back.
 */
#include "foundation/ui/UIRarity.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/feedback/SymbolManager.h"

namespace TamrokCode {

void UIStarItem::Describe(engine::Schema<UIStarItem>& schema) {
    schema.Field("fillStar", &UIStarItem::fillStar)
        .Operation("Activate", &UIStarItem::Activate)
        .Operation("Deactivate", &UIStarItem::Deactivate);
}

void UIStarItem::Activate() {
    if (engine::SceneObject* fill = fillStar.Get()) fill->SetActive(true);
}

void UIStarItem::Deactivate() {
    if (engine::SceneObject* fill = fillStar.Get()) fill->SetActive(false);
}

void UIRarity::Describe(engine::Schema<UIRarity>& schema) {
    schema.Field("stars", &UIRarity::stars)
        .Field("textRarity", &UIRarity::textRarity)
        .Operation("SetRarityEmpty", &UIRarity::SetRarityEmpty)
        .Operation("SetStar", &UIRarity::SetStar);
}

void UIRarity::SetText(const std::string& text) {
    if (engine::ui::UiLabel* label = textRarity.Get()) label->SetText(text);
}

void UIRarity::SetRarity(ITEM_RARITY rarity) {
    // Cleared first because the star form writes no text, and a word from an earlier rarity would
    // stay beside the stars.
    SetText("");
    if (rarity == ITEM_RARITY::RARE_5 || rarity == ITEM_RARITY::RARE_6) {
        isStar = false;
        isText = true;
        ActivateAllStarParent(false);
        SetText(TRSymbol::GetRarityText(rarity));
        return;
    }
    isStar = true;
    isText = false;
    ActivateAllStarParent(true);
    // The enumeration's number counts from zero, hence the added one: a value of 2 fills three
    // stars.
    SetStar(static_cast<int>(rarity) + 1);
}

// isStar and isText keep what the last SetRarity gave them.
void UIRarity::SetRarityEmpty() {
    ActivateAllStarParent(false);
    SetText("");
}

void UIRarity::ActivateAllStarParent(bool isActive) {
    for (const engine::Ref<UIStarItem>& star : stars)
        if (UIStarItem* s = star.Get()) s->Object().SetActive(isActive);
}

void UIRarity::SetStar(int count) {
    // Without this, going from five stars to two would leave all five filled. The loop then stops
    // at the count or at the last star there is, and a count of zero or less fills none.
    DisableAllStar();
    for (int i = 0; i < count && i < static_cast<int>(stars.size()); ++i)
        if (UIStarItem* s = stars[i].Get()) s->Activate();
}

void UIRarity::DisableAllStar() {
    for (const engine::Ref<UIStarItem>& star : stars)
        if (UIStarItem* s = star.Get()) s->Deactivate();
}

}  // namespace TamrokCode
