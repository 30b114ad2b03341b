/*
 * Runs the wardrobe panel on top of the inventory grid it inherits. The grid is filled from
 * SkinInventoryManager, whose stage shows the figure, while the player hub holds what the keeper
 * really wears. A click goes only to the stage and to equipSkin; the hub gets the choice in
 * OnDisable. The eyelid sliders work differently: SetPlayerEyelid writes to the hub at once, and
 * SetEyeLidPreview touches the stage alone. GetListItems must run before the preview calls,
 * because it stores the manager reference they use.
 */
#include "progression/skins/Panel_ChangeSkin.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSlider.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/UIEquippedInfo.h"
#include "player/Player_Skin.h"
#include "progression/inventory/UIInventory_ItemSlot.h"
#include "progression/skins/SkinInventoryManager.h"

namespace TamrokCode {

namespace {

// Looked up afresh on each call and may be null, so callers test it before use.
Player::PlayerManager* Hub() {
    return Player::PlayerManager::instance().Get();
}

}  // namespace

void Panel_ChangeSkin::Describe(engine::Schema<Panel_ChangeSkin>& schema) {
    using Self = Panel_ChangeSkin;
    schema.Base<Panel_Inventory>()
        .Field("skinInventoryManager", &Self::skinInventoryManager)
        .Field("equipSkin", &Self::equipSkin)
        .Field("upperEyelidSlider", &Self::upperEyelidSlider)
        .Field("underEyelidSlider", &Self::underEyelidSlider)
        .Property("equipSkinID", &Self::EquipSkinID)
        .Operation("SetPlayerEyelid", &Self::SetPlayerEyelid)
        .Operation("SetEyeLidPreview", &Self::SetEyeLidPreview);
}

void Panel_ChangeSkin::OnEnable() {
    Panel_Inventory::OnEnable();
    // The view is the dressing corner's: the heads-up display would stand over it.
    Input::PlayerInputClass::SetHideHUD(true);
    Player::PlayerManager* hub = Hub();
    // Without a hub the panel still opens with the heads-up display hidden, but the camera and
    // sliders stay as they were.
    if (!hub) return;
    if (engine::SceneObject* face = hub->cameraFokusFace.Get()) face->SetActive(true);
    if (const Player::Player_Skin* worn = hub->skin.Get()) {
        // Both handlers read the two sliders together, so a notifying set here could send out the
        // new upper value paired with the old lower one.
        if (engine::ui::UiSlider* upper = upperEyelidSlider.Get())
            upper->SetValueWithoutNotify(worn->GetCurrentUpperEyelid());
        if (engine::ui::UiSlider* lower = underEyelidSlider.Get())
            lower->SetValueWithoutNotify(worn->GetCurrentLowerEyelid());
    }
}

void Panel_ChangeSkin::OnDisable() {
    Panel_Inventory::OnDisable();
    if (putOn_) return;
    putOn_ = true;
    Player::PlayerManager* hub = Hub();
    // Until here the clicks changed only the stage; this is where the keeper's own figure takes
    // the skin.
    if (hub) hub->EquipSkin(equipSkin.Get());
    if (SkinInventoryManager* skins = skinInventoryManager.Get()) skins->DeActivePreview();
    if (engine::SceneObject* face = hub ? hub->cameraFokusFace.Get() : nullptr) face->SetActive(false);
    Input::PlayerInputClass::SetHideHUD(false);
}

void Panel_ChangeSkin::SetupInventory() {
    // GetListItems also starts the preview and stores the manager, so the stage is up before
    // SetEyeLidPreview at the end needs it.
    GenerateButtons(GetListItems());
    // Each slot is named after its outfit, so that it can be found by name.
    for (const engine::Ref<UIInventory_ItemSlot>& ref : GetAllItemSlots())
        if (UIInventory_ItemSlot* slot = ref.Get(); slot && slot->GetCurrentItem())
            slot->Object().SetName(slot->GetCurrentItem()->itemID);
    const Player::PlayerManager* hub = Hub();
    const ItemData_Skin* worn = hub ? hub->GetCurrentSkin() : nullptr;
    if (UIItemCard* preview = prevewItemCard.Get()) preview->Set(worn);
    // Wearing nothing gives an empty id, which clears the marker from every slot.
    MarkEquipped(worn ? worn->itemID : std::string());
    SetEyeLidPreview();
}

std::vector<ItemDataStatus> Panel_ChangeSkin::GetListItems() {
    SkinInventoryManager& skins = SkinInventoryManager::Instance();
    skinInventoryManager = engine::Ref<SkinInventoryManager>(&skins);
    skins.ActivatePreview();
    // The caller gets a copy, so the grid's list does not change when skins are added later.
    return skins.playerItem;
}

void Panel_ChangeSkin::Slot_OnClickItemSlot(UIInventory_ItemSlot& slot) {
    Panel_Inventory::Slot_OnClickItemSlot(slot);
    const ItemDataStatus* record = slot.GetCurrentItem();
    // An empty slot or an item that is no skin ends the click here, leaving the earlier choice,
    // stage and marker untouched.
    const auto* skin = dynamic_cast<const ItemData_Skin*>(record ? record->data() : nullptr);
    if (!skin) return;
    equipSkin = engine::AssetRef<ItemData_Skin>(skin);
    if (SkinInventoryManager* skins = skinInventoryManager.Get()) skins->ChangeSkinToPreview(skin);
    // The model has just been swapped, so the sliders' values are applied to the stage again.
    SetEyeLidPreview();
    MarkEquipped(skin->itemID);
}

void Panel_ChangeSkin::MarkEquipped(const std::string& itemID) {
    bool marked = false;
    for (const engine::Ref<UIInventory_ItemSlot>& ref : GetAllItemSlots()) {
        UIInventory_ItemSlot* slot = ref.Get();
        if (!slot) continue;
        UIEquippedInfo* marker = slot->GetComponent<UIEquippedInfo>();
        if (!marker) continue;
        const ItemDataStatus* record = slot->GetCurrentItem();
        // Only the first match counts: for slots "a", "b", "b" and the id "b", the markers become
        // off, on, off. The loop runs on after the match so that an old marker further down is
        // switched off too.
        const bool isWorn = !marked && !itemID.empty() && record && record->itemID == itemID;
        marker->SetEquip(isWorn);
        marked = marked || isWorn;
    }
}

void Panel_ChangeSkin::SetPlayerEyelid() {
    const engine::ui::UiSlider* upper = upperEyelidSlider.Get();
    const engine::ui::UiSlider* lower = underEyelidSlider.Get();
    // The lids are set as a pair, so one missing slider means neither is changed.
    if (!upper || !lower) return;
    if (Player::PlayerManager* hub = Hub()) hub->SetEyelid(upper->Value(), lower->Value());
    SetEyeLidPreview();
}

void Panel_ChangeSkin::SetEyeLidPreview() {
    const engine::ui::UiSlider* upper = upperEyelidSlider.Get();
    const engine::ui::UiSlider* lower = underEyelidSlider.Get();
    SkinInventoryManager* skins = skinInventoryManager.Get();
    if (upper && lower && skins) skins->SetPreviewEyelid(upper->Value(), lower->Value());
}

}  // namespace TamrokCode
