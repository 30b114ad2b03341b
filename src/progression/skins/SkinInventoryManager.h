#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/data/ItemData.h"

namespace engine::animation {
class Animator;
}

namespace TamrokCode {

class EyeLidSetter;

/// The keeper's own character skins, apart from the inventory's slots: every skin he owns, the one he
/// wears as the saved game keeps it, and the stage on which the change-skin panel previews them.
class SkinInventoryManager : public TRSingleton<SkinInventoryManager> {
public:
    static void Describe(engine::Schema<SkinInventoryManager>& schema);
    /// Registers, and takes each loaded game from then on.
    void OnCreate() override;

    /// One more of `skin` owned: its record grows, or a new record is appended. Only character skins
    /// are kept here; any other is refused. Raises the inventory's item events.
    bool AddItem(const ItemData& skin, int amount);
    /// The owned record of `item`, or nullptr. Valid until the skins next change.
    const ItemDataStatus* GetStatus(const ItemData* item) const;
    bool IsOwned(const ItemData* item) const { return GetStatus(item) != nullptr; }
    /// Shows the stage with the skin the keeper wears.
    void ActivatePreview();
    /// `skin` becomes the saved equipped skin and stands on the stage in place of what stood there; its
    /// figure is bound to the stage's animator at the end of the frame. None changes nothing.
    void ChangeSkinToPreview(const ItemData_Skin* skin);
    void DeActivePreview();
    /// The lids of the figure on the stage, as the sliders move.
    void SetPreviewEyelid(float upper, float lower);
    /// Takes a loaded game in place of what is held: the keeper's lids, the owned skins (a record whose
    /// item is unknown, no character skin or owned twice is left out with a warning), always with the
    /// default skin among them, and the equipped skin, which he then wears (the default when the saved
    /// one is not owned).
    void ApplyLoaded(const std::vector<ItemDataStatus>& records, const std::string& equippedID,
                     float upperEyelid, float lowerEyelid);
    /// The id of the saved equipped skin, "" for none.
    std::string EquippedID() const { return equipedSkin ? equipedSkin->itemID : std::string(); }

    /// The stage, shown only while the change-skin panel previews.
    engine::Ref<engine::SceneObject> previewParent;
    /// Where the previewed skin's model is placed.
    engine::Ref<engine::SceneObject> previewModelParent;
    /// The stage figure's skeleton, which the previewed model is bound to.
    engine::Ref<engine::SceneObject> previewArmatureRoot;
    engine::Ref<engine::animation::Animator> animator;
    engine::Ref<EyeLidSetter> previewEyelid;
    /// The equipped skin as saved.
    engine::AssetRef<ItemData> equipedSkin;
    /// The keeper's everyday clothes: owned and worn in a new game, and never lost.
    engine::AssetRef<ItemData_Skin> defaultSkin;
    /// One record per owned skin, in the order they were gained.
    std::vector<ItemDataStatus> playerItem;

private:
    void ChangeSkinToPreviewAsset(engine::AssetRef<ItemData_Skin> skin) { ChangeSkinToPreview(skin.Get()); }
    void OnLoadedAll();
    void Preview(const ItemData_Skin& skin);
    engine::Routine RebindPreviewAtEndOfFrame();
    int OwnedCount() const { return static_cast<int>(playerItem.size()); }

    engine::Subscription loaded_;
    engine::Task rebinding_;
};

}  // namespace TamrokCode
