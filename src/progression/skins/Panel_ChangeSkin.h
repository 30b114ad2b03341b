#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/data/ItemData.h"
#include "progression/inventory/Panel_Inventory.h"

namespace engine::ui {
class UiSlider;
}

namespace TamrokCode {

class SkinInventoryManager;

/// The wardrobe: the keeper's own character skins as a grid, the one clicked last standing on the
/// preview stage and put on when the panel closes, and two sliders for how far his eyelids are open.
class Panel_ChangeSkin : public Panel_Inventory {
public:
    static void Describe(engine::Schema<Panel_ChangeSkin>& schema);
    /// Shows the face camera and sets the sliders, without raising their events, to the keeper's lids.
    void OnEnable() override;
    /// Puts on the skin clicked last (none: he keeps what he wears), hides the stage and the camera.
    void OnDisable() override;

    /// Every owned skin in the order gained, the one worn marked.
    void SetupInventory() override;
    /// Starts the preview with the worn skin and hands back the skin inventory's records.
    std::vector<ItemDataStatus> GetListItems() override;
    /// Previews the clicked skin, which becomes the one to wear, and moves the marker to it.
    void Slot_OnClickItemSlot(UIInventory_ItemSlot& slot) override;
    /// The keeper's lids take the sliders' values, and are kept (bound to the sliders' release).
    void SetPlayerEyelid();
    /// The figure on the stage takes the sliders' values as they move.
    void SetEyeLidPreview();

    engine::Ref<SkinInventoryManager> skinInventoryManager;
    /// The skin clicked last, or none.
    engine::AssetRef<ItemData_Skin> equipSkin;
    engine::Ref<engine::ui::UiSlider> upperEyelidSlider;
    engine::Ref<engine::ui::UiSlider> underEyelidSlider;

private:
    /// The marker on the first slot showing `itemID`, off on every other.
    void MarkEquipped(const std::string& itemID);
    std::string EquipSkinID() const { return equipSkin ? equipSkin->itemID : std::string(); }

    bool putOn_ = false;
};

}  // namespace TamrokCode
