/*
 * Shows one grave's skins, earnings and level, and turns the player's picks into changes on that
 * grave. Set binds the view: it drops the old subscriptions, fills the pickers and labels, then
 * listens to the pickers and to the grave's upgrades. A pick goes through Equip to the grave's
 * setter, and the pickers are then filled again from what the grave wears. Upgrades come back
 * through the grave's OnUpgraded event, so the view also follows those started elsewhere.
 * currentLahat is a reference that can run empty, so the methods check it before use.
 */
#include "graveyard/ui/UIDetailLahatCustomization.h"

#include <array>
#include <string>

#include "engine/scene/SceneObject.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/TRPopUp.h"
#include "foundation/ui/UICurrencyItem.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/ui/Btn_GraveBookItem.h"
#include "progression/customize/Btn_ChangeableItem.h"

namespace TamrokCode {

namespace {
// The order in which slots are visited when filling, subscribing and copying. Each slot must stand
// here once: with too few entries the array would be padded with the slot of value 0, which would
// then be handled twice.
constexpr std::array<LahatSkinSlot, kLahatSkinSlotCount> kSlotOrder = {
    LahatSkinSlot::Base,  LahatSkinSlot::Nisan,   LahatSkinSlot::Gate,   LahatSkinSlot::Bush1,
    LahatSkinSlot::Bush2, LahatSkinSlot::Statue1, LahatSkinSlot::Statue2};
}  // namespace

void UIDetailLahatCustomization::Describe(engine::Schema<UIDetailLahatCustomization>& schema) {
    using Self = UIDetailLahatCustomization;
    schema.Field("filledParent", &Self::filledParent)
        .Field("nullParent", &Self::nullParent)
        .Field("btnUpgrade", &Self::btnUpgrade)
        .Field("currencyTotalEarn", &Self::currencyTotalEarn)
        .Field("btnSkinLahatBase", &Self::btnSkinLahatBase)
        .Field("btnSkinNisan", &Self::btnSkinNisan)
        .Field("btnSkinGate", &Self::btnSkinGate)
        .Field("btnSkinAccBush_1", &Self::btnSkinAccBush_1)
        .Field("btnSkinAccBush_2", &Self::btnSkinAccBush_2)
        .Field("btnSkinAccStatue_1", &Self::btnSkinAccStatue_1)
        .Field("btnSkinAccStatue_2", &Self::btnSkinAccStatue_2)
        .Field("textLahatName", &Self::textLahatName)
        .Field("textLevel", &Self::textLevel)
        .Operation("ApplySkinToAll", &Self::ApplySkinToAll)
        .Operation("OpenUpgradeConfirmation", &Self::OpenUpgradeConfirmation)
        .Operation("OnUpgradeConfirmed", &Self::OnUpgradeConfirmed);
}

// The picker for a slot, or null where the reference is not set, so callers test the result.
// Statue2 leaves the switch and is answered by the last return, which gives the function a value
// on every path.
Btn_ChangeableItem* UIDetailLahatCustomization::Picker(LahatSkinSlot slot) const {
    switch (slot) {
        case LahatSkinSlot::Base:
            return btnSkinLahatBase.Get();
        case LahatSkinSlot::Nisan:
            return btnSkinNisan.Get();
        case LahatSkinSlot::Gate:
            return btnSkinGate.Get();
        case LahatSkinSlot::Bush1:
            return btnSkinAccBush_1.Get();
        case LahatSkinSlot::Bush2:
            return btnSkinAccBush_2.Get();
        case LahatSkinSlot::Statue1:
            return btnSkinAccStatue_1.Get();
        case LahatSkinSlot::Statue2:
            break;
    }
    return btnSkinAccStatue_2.Get();
}

void UIDetailLahatCustomization::Set(Interactable_Lahat* lahat) {
    // Must come first: with the old subscriptions alive, a pick would be handled once per earlier
    // Set, and the previous grave's upgrades would still play their effect here.
    Detach();
    currentLahat = engine::Ref<Interactable_Lahat>(lahat);
    if (engine::SceneObject* filled = filledParent.Get()) filled->SetActive(lahat != nullptr);
    if (engine::SceneObject* empty = nullParent.Get()) empty->SetActive(lahat == nullptr);
    if (!lahat) return;
    RefreshPickers();
    RefreshEarning();
    RefreshLevel();
    // Subscribed after RefreshPickers has filled the pickers, so the first fill cannot be taken
    // for a pick. The slot is captured by value because one handler serves all pickers and must
    // know which one spoke.
    for (LahatSkinSlot slot : kSlotOrder)
        if (Btn_ChangeableItem* picker = Picker(slot))
            pickers_ += picker->OnItemChanged.Subscribe(
                [this, slot](const ItemData* picked) { OnPicked(slot, picked); });
    upgraded_ = lahat->OnUpgraded.Subscribe([this](int32_t level) { OnUpgraded(level); });
}

// Ends both kinds of subscription, whose handlers capture this object. Set calls it before binding
// another grave, and OnDestroy calls it so that no handler outlives the view.
void UIDetailLahatCustomization::Detach() {
    pickers_.Clear();
    upgraded_.Reset();
}

void UIDetailLahatCustomization::OnDestroy() {
    Detach();
}

void UIDetailLahatCustomization::RefreshPickers() {
    const Interactable_Lahat* lahat = currentLahat.Get();
    if (!lahat) return;
    for (LahatSkinSlot slot : kSlotOrder) {
        const SkinDataEquipped* equipped = lahat->Slot(slot);
        // A slot without an equipped record clears its picker, so no skin of the grave shown
        // before stays visible.
        if (Btn_ChangeableItem* picker = Picker(slot))
            picker->Set(equipped ? equipped->CurrentSkin() : nullptr);
    }
}

void UIDetailLahatCustomization::RefreshEarning() {
    const Interactable_Lahat* lahat = currentLahat.Get();
    if (UICurrencyItem* earning = currencyTotalEarn.Get(); earning && lahat)
        earning->SetUI(lahat->GetLahatPriceFullWithKuburanValue());
}

void UIDetailLahatCustomization::RefreshLevel() {
    const Interactable_Lahat* lahat = currentLahat.Get();
    if (!lahat) return;
    // With kMaxLevel at 4 the button works at levels 0 to 3 and is greyed from 4 on.
    if (engine::ui::UiButton* upgrade = btnUpgrade.Get())
        upgrade->SetInteractable(lahat->Level() < kMaxLevel);
    if (engine::ui::UiLabel* name = textLahatName.Get()) {
        // Plot indexes count from 0 and the label from 1, so index 2 reads as plot 3. A grave
        // without a plot reads as plot 1.
        const int plot = lahat->lahan ? lahat->lahan->index + 1 : 1;
        name->SetText(UIText("Plot:") + " " + std::to_string(plot) + " · " + UIText("Grave") + " " +
                      std::to_string(Btn_GraveBookItem::LocalNumber(*lahat)));
    }
    if (engine::ui::UiLabel* level = textLevel.Get())
        level->SetText(UIText("upgrade.level") + " " + std::to_string(lahat->Level()) + "/" +
                       std::to_string(kMaxLevel));
}

// Gives no result, because the setter may refuse the skin; a caller who needs to know compares the
// slot's skin before and after, as OnPicked does.
void UIDetailLahatCustomization::Equip(Interactable_Lahat& lahat, LahatSkinSlot slot,
                                       const ItemData_Skin* skin) {
    switch (slot) {
        case LahatSkinSlot::Base:
            return lahat.SetSkinLahatBase(skin);
        case LahatSkinSlot::Nisan:
            return lahat.SetSkinNisan(skin);
        case LahatSkinSlot::Gate:
            return lahat.SetSkinGate(skin);
        case LahatSkinSlot::Bush1:
            return lahat.SetSkinAcc_Bush_1(skin);
        case LahatSkinSlot::Bush2:
            return lahat.SetSkinAcc_Bush_2(skin);
        case LahatSkinSlot::Statue1:
            return lahat.SetSkinAcc_Statue_1(skin);
        case LahatSkinSlot::Statue2:
            return lahat.SetSkinAcc_Statue_2(skin);
    }
}

void UIDetailLahatCustomization::OnPicked(LahatSkinSlot slot, const ItemData* picked) {
    Interactable_Lahat* lahat = currentLahat.Get();
    if (!lahat) return;
    const SkinDataEquipped* equipped = lahat->Slot(slot);
    // Remembered before equipping so that a refusal can be told from a change.
    const ItemData_Skin* before = equipped ? equipped->CurrentSkin() : nullptr;
    // The cast gives null for an empty pick and for an item that is not a skin, and that null is
    // handed on to the setter.
    Equip(*lahat, slot, dynamic_cast<const ItemData_Skin*>(picked));
    // The slot's record is read again through the same pointer. If the grave kept its old skin, or
    // the same skin was picked again, nothing is saved.
    if (equipped && equipped->CurrentSkin() != before) TRSave::SaveAllByButton();
    // The grave may have refused the skin: the pickers show what it wears.
    RefreshPickers();
    RefreshEarning();
}

void UIDetailLahatCustomization::ApplySkinToAll() {
    if (!currentLahat) return;
    // The answer arrives later, when the view may show another grave or be gone. The handler
    // therefore holds its own reference to the grave asked about and does not capture this object.
    const engine::Ref<Interactable_Lahat> source = currentLahat;
    TRPopUp::OpenPanelConfirmationYesNo(
        UIText("Apply To All") + "?", UIText("Set all graves to match this skin"), [source](bool yes) {
            const Interactable_Lahat* shown = source.Get();
            if (!yes || !shown) return;
            // Read when the player says yes, not when the question opens, so skins changed in
            // between are the ones copied. The array is indexed by the slot's enum value, which
            // must stay below kLahatSkinSlotCount.
            std::array<const ItemData_Skin*, kLahatSkinSlotCount> skins{};
            for (LahatSkinSlot slot : kSlotOrder)
                if (const SkinDataEquipped* equipped = shown->Slot(slot))
                    skins[static_cast<size_t>(slot)] = equipped->CurrentSkin();
            for (Interactable_Lahat* target : KuburanClass::GetAllUnlockedLahat()) {
                if (target == shown) continue;
                // A slot that is empty on the shown grave is skipped, so the other graves keep
                // what they wear there and are not stripped.
                for (LahatSkinSlot slot : kSlotOrder)
                    if (const ItemData_Skin* skin = skins[static_cast<size_t>(slot)])
                        Equip(*target, slot, skin);
            }
            // One save after the loop covers all the graves, instead of one save per skin.
            TRSave::SaveAllByButton();
        });
}

void UIDetailLahatCustomization::OpenUpgradeConfirmation() {
    // Nothing is refreshed here: if the upgrade goes through, the grave's event reaches
    // OnUpgraded, which does it.
    if (Interactable_Lahat* lahat = currentLahat.Get()) KuburanClass::UpgradingLahat(lahat);
}

void UIDetailLahatCustomization::OnUpgradeConfirmed() {
    if (Interactable_Lahat* lahat = currentLahat.Get(); lahat && lahat->Level() < kMaxLevel)
        lahat->UpgradeLahat();
}

void UIDetailLahatCustomization::OnUpgraded(int level) {
    static constexpr LahatSkinSlot kOpened[] = {LahatSkinSlot::Bush1, LahatSkinSlot::Bush2,
                                                LahatSkinSlot::Statue1, LahatSkinSlot::Statue2};
    // The levels reached, 1 to 4, map to entries 0 to 3: level 1 highlights the Bush1 picker and
    // level 4 the Statue2 picker. A level outside that range skips the effect, which keeps the
    // index inside the array, but the view is still refreshed.
    if (level >= 1 && level <= kMaxLevel)
        if (Btn_ChangeableItem* opened = Picker(kOpened[level - 1]))
            KuburanClass::ShowVFXUnlocked(&opened->Object());
    RefreshPickers();
    RefreshEarning();
    RefreshLevel();
}

}  // namespace TamrokCode
