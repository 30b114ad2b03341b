#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/feedback/SfxManager.h"
#include "visitors/thief/NpcPencuri.h"

namespace TamrokCode {

class ItemData_Bunga;

/// A thief's dropped sack. Once the keeper has come near, using it makes it fly to him, and on
/// reaching him it turns into the flowers it holds and is gone. Flowers the inventory has no room for
/// are refused with "Inventory Full!" before anything is given, and the sack stays where it is.
class ItemPencuriJatuh : public BaseInteractable {
public:
    static void Describe(engine::Schema<ItemPencuriJatuh>& schema);
    void OnUpdate(float dt) override;
    /// The keeper's trigger contact marks him as near.
    void OnContactEnter(const engine::Contact& contact) override;

    /// The base's use, then the flight to the keeper.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Near the keeper and with room for the flowers: flies to where he stands, over `moveDuration`.
    void MoveToPlayer();
    /// The flowers the sack holds: for each listed flower, in order, every carried entry of its kind.
    std::vector<std::pair<const ItemData_Bunga*, int>> Contents() const;
    /// Every flower of the contents fits in the inventory; when not, the keeper is told.
    bool CheckRoom() const;
    /// Gives the contents and removes the sack; refused, changing nothing, when they do not fit.
    bool TakeLoot();

    /// The flowers the sack can turn into.
    std::vector<engine::AssetRef<ItemData_Bunga>> listItemData_Bunga;
    /// Handed over by the thief.
    std::vector<DataBungaCurian> listDataBungaYgDicuri;
    engine::Ref<engine::SceneObject> player;
    /// Seconds the flight to the keeper takes.
    float moveDuration = 1.3f;
    /// Read by nothing.
    float updateInterval = 0.1f;
    /// Metres from the keeper at which the sack is his.
    float destroyDistance = 0.2f;
    bool isPlayerInside = false;
    /// Played when the flowers go into the inventory.
    SoundClip sfxTaken;

private:
    engine::Routine Fly(engine::Ref<engine::SceneObject> keeper);

    engine::Task currentTween;
    /// The keeper was told once that there is no room, while he stands at the sack.
    bool refusedHere_ = false;
    bool taken_ = false;
};

}  // namespace TamrokCode
