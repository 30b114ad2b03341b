#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace TamrokCode {

class ItemData_Skin;
class KuburanManager;
class Panel_PenerimaanTamu;
class QuestDataSO;
class SkinDataEquipped;

/// The reception counter at the gate: once its quest is done, using it walks the player behind the desk
/// and opens the reception panel; closing the panel walks him out. It also wears the desk's and the
/// main gate's skins.
class Interactable_Loket : public BaseInteractable {
public:
    static void Describe(engine::Schema<Interactable_Loket>& schema);
    void OnStart() override;

    /// Refused with a warning until `questToUnlockFeature` is completed.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Walks the player behind the desk and opens the reception panel.
    void EnterChasierMode();
    /// Walks the player out in front of the desk; a forced move under way (a quest's teleport) is not
    /// undone by it.
    void ExitChasierMode();

    const ItemData_Skin* GetSkinLoket() const;
    const ItemData_Skin* GetSkinGerbang() const;
    /// Equip an owned skin, taking it out of the inventory.
    void SetSkinLoket(const ItemData_Skin* skin);
    void SetSkinGerbang(const ItemData_Skin* skin);
    /// Equips saved skins without touching the inventory.
    void LoadData(const ItemData_Skin* skinLoket, const ItemData_Skin* skinGerbang);
    /// Nothing: the waiting room is not built.
    void SetCustomerToWaitingRoom() {}

    engine::AssetRef<QuestDataSO> questToUnlockFeature;
    engine::Ref<KuburanManager> kuburanManager;
    engine::Ref<SkinDataEquipped> currentSkinLoket;
    engine::Ref<SkinDataEquipped> currentSkinGerbang;
    engine::Ref<engine::SceneObject> insidePosition;
    engine::Ref<engine::SceneObject> exitPosition;
    engine::AssetRef<ItemData_Skin> debugSkinLoket;
    engine::AssetRef<ItemData_Skin> debugSkinGerbang;
    bool isChasiering = false;
    engine::EventSlot<> OnEnterChasier;
    engine::EventSlot<> OnExitChasier;
};

}  // namespace TamrokCode
