/*
 * Adds an earnings label and a locked state to the skin picker, and a variant that works only
 * while a pallbearer crew stands by. Set decides between locked and unlocked from whether there is
 * an item. The crew variant guards both ends of the exchange, opening the picker and accepting the
 * pick, and leaves the rest to its base classes.
 */
#include "progression/customize/Btn_ChangeableItem_SkinProfitInfo.h"

#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/Currency.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/UICurrencyItem.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/ui/Panel_CustomizePallbearerBase.h"

namespace TamrokCode {

void Btn_ChangeableItem_SkinProfitInfo::Describe(engine::Schema<Btn_ChangeableItem_SkinProfitInfo>& schema) {
    schema.Base<Btn_ChangeableItem>()
        .Field("uiCurrencyItem", &Btn_ChangeableItem_SkinProfitInfo::uiCurrencyItem)
        .Event("OnSetLocked", &Btn_ChangeableItem_SkinProfitInfo::OnSetLocked)
        .Event("OnSetUnlocked", &Btn_ChangeableItem_SkinProfitInfo::OnSetUnlocked);
}

void Btn_ChangeableItem_SkinProfitInfo::Set(const ItemData* item) {
    if (engine::ui::UiButton* button = GetButton()) button->SetInteractable(item != nullptr);
    // The base call stores the item that SetCurrProfit reads back through CurrentData, so it must
    // come before it. The base's pick handler calls Set virtually, so a picked skin passes through
    // here too and its profit is refreshed.
    Btn_ChangeableItem::Set(item);
    if (!item) {
        OnSetLocked.Raise();
        return;
    }
    SetCurrProfit();
    OnSetUnlocked.Raise();
}

void Btn_ChangeableItem_SkinProfitInfo::SetCurrProfit() {
    const auto* skin = dynamic_cast<const ItemData_Skin*>(CurrentData());
    UICurrencyItem* label = uiCurrencyItem.Get();
    // An item that is not a skin leaves the label's former amount in place, though Set still
    // raises OnSetUnlocked for it.
    if (!skin || !label) return;
    label->SetUI({CURRENCY_TYPE::TR, RoundMoney(skin->variable1)});
}

void Btn_ChangeableItem_SkinProfitInfo_Pallperson::Describe(
    engine::Schema<Btn_ChangeableItem_SkinProfitInfo_Pallperson>& schema) {
    schema.Base<Btn_ChangeableItem_SkinProfitInfo>().Field(
        "panel", &Btn_ChangeableItem_SkinProfitInfo_Pallperson::panel);
}

// A missing panel, station or crew counts as busy: each step yields null and the warning is shown.
// Every refusal notifies the player, so call this once per attempt and not as a silent query.
bool Btn_ChangeableItem_SkinProfitInfo_Pallperson::CrewStandsBy() const {
    const Panel_CustomizePallbearerBase* owner = panel.Get();
    const Interactable_PallbearerBase* station = owner ? owner->currentPall.Get() : nullptr;
    const AIPallbearer* crew = station ? station->aiPallPerson.Get() : nullptr;
    if (crew && crew->isStandby) return true;
    TRNotification::ShowNotification(UIText("Pembawa Jenazah Sedang Sibuk!"), NOTIF_TYPE::WARNING);
    return false;
}

void Btn_ChangeableItem_SkinProfitInfo_Pallperson::Changes() {
    if (CrewStandsBy()) Btn_ChangeableItem_SkinProfitInfo::Changes();
}

void Btn_ChangeableItem_SkinProfitInfo_Pallperson::InventoryFiltered_OnSlotItemClicked(
    const ItemDataStatus* record) {
    // Asked again because the crew may have left while the picker was open. On refusal the picker
    // closes without Set or OnItemChanged, so the button keeps its skin.
    if (CrewStandsBy()) return Btn_ChangeableItem_SkinProfitInfo::InventoryFiltered_OnSlotItemClicked(record);
    ClosePicker();
}

}  // namespace TamrokCode
