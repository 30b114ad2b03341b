#pragma once

#include "engine/scene/EventSlot.h"
#include "progression/customize/Btn_ChangeableItem.h"

namespace TamrokCode {

class Panel_CustomizePallbearerBase;
class UICurrencyItem;

/// A skin picker that also shows the money its skin earns (its `variable1`, rounded half to even),
/// and cannot be clicked while its slot holds nothing (a slot an upgrade has not opened yet).
class Btn_ChangeableItem_SkinProfitInfo : public Btn_ChangeableItem {
public:
    static void Describe(engine::Schema<Btn_ChangeableItem_SkinProfitInfo>& schema);

    /// With an item: shown, its profit shown, OnSetUnlocked; without: not interactable, OnSetLocked.
    void Set(const ItemData* item) override;
    void SetCurrProfit();

    engine::Ref<UICurrencyItem> uiCurrencyItem;
    engine::EventSlot<> OnSetLocked;
    engine::EventSlot<> OnSetUnlocked;
};

/// The crew-skin picker of a pallbearer station: the crew is changed only while it stands by at its
/// station; otherwise the player is told "Pembawa Jenazah Sedang Sibuk!" and nothing changes.
class Btn_ChangeableItem_SkinProfitInfo_Pallperson : public Btn_ChangeableItem_SkinProfitInfo {
public:
    static void Describe(engine::Schema<Btn_ChangeableItem_SkinProfitInfo_Pallperson>& schema);

    void Changes() override;
    void InventoryFiltered_OnSlotItemClicked(const ItemDataStatus* record) override;

    engine::Ref<Panel_CustomizePallbearerBase> panel;

private:
    /// The station's crew stands by; otherwise warns that it is busy.
    bool CrewStandsBy() const;
};

}  // namespace TamrokCode
