#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "graveyard/graves/Lahat_Status.h"

namespace TamrokCode {

class Btn_ChangeableItem;
class Interactable_Lahat;
class ItemData;
class UICurrencyItem;

/// One grave's dress: a picker for each of its seven skin slots, the fee it earns, its level with the
/// upgrade button, and copying its skins onto every other unlocked grave.
class UIDetailLahatCustomization : public engine::Component {
public:
    /// Grave levels run from 0 to this; each upgrade opens one accessory slot.
    static constexpr int kMaxLevel = 4;

    static void Describe(engine::Schema<UIDetailLahatCustomization>& schema);
    void OnDestroy() override;

    /// Shows `lahat` and follows its upgrades; none shows the empty look and follows nothing.
    void Set(Interactable_Lahat* lahat);
    /// Asks first; on yes every other unlocked grave takes the shown grave's skins slot by slot, as far
    /// as the inventory holds them and the grave's level opens the slot.
    void ApplySkinToAll();
    /// The paid upgrade of the shown grave.
    void OpenUpgradeConfirmation();
    /// Upgrades the shown grave without a price.
    void OnUpgradeConfirmed();
    Interactable_Lahat* CurrentLahat() const { return currentLahat.Get(); }

    engine::Ref<engine::SceneObject> filledParent;
    engine::Ref<engine::SceneObject> nullParent;
    engine::Ref<engine::ui::UiButton> btnUpgrade;
    engine::Ref<UICurrencyItem> currencyTotalEarn;
    engine::Ref<Btn_ChangeableItem> btnSkinLahatBase;
    engine::Ref<Btn_ChangeableItem> btnSkinNisan;
    engine::Ref<Btn_ChangeableItem> btnSkinGate;
    engine::Ref<Btn_ChangeableItem> btnSkinAccBush_1;
    engine::Ref<Btn_ChangeableItem> btnSkinAccBush_2;
    engine::Ref<Btn_ChangeableItem> btnSkinAccStatue_1;
    engine::Ref<Btn_ChangeableItem> btnSkinAccStatue_2;
    /// "Plot 1 · Grave 3".
    engine::Ref<engine::ui::UiLabel> textLahatName;
    /// "Level 2/4".
    engine::Ref<engine::ui::UiLabel> textLevel;
    engine::Ref<Interactable_Lahat> currentLahat;

private:
    Btn_ChangeableItem* Picker(LahatSkinSlot slot) const;
    void Detach();
    void RefreshPickers();
    void RefreshEarning();
    void RefreshLevel();
    void OnPicked(LahatSkinSlot slot, const ItemData* picked);
    void OnUpgraded(int level);
    /// `skin` into `slot` of `lahat` through the grave's own setter, with its level and inventory rules.
    static void Equip(Interactable_Lahat& lahat, LahatSkinSlot slot, const ItemData_Skin* skin);

    engine::Subscriptions pickers_;
    engine::Subscription upgraded_;
};

}  // namespace TamrokCode
