#pragma once

#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace TamrokCode {

class ItemData_Skin;
class SkinDataEquipped;
class TokoBungaManager;

/// The flower stall's counter: using it walks the player behind the counter and opens the stall panel;
/// closing the panel walks him out. It also wears the stall's skin.
class Interactable_TokoBunga : public BaseInteractable {
public:
    static void Describe(engine::Schema<Interactable_TokoBunga>& schema);
    void OnStart() override;

    /// Raises OnInteracted while `isActiveInteract`; enters cashier mode in every case.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Walks the player behind the counter and opens the stall panel at once.
    void EnterChasierMode();
    /// Walks the player out in front of the counter; a forced move under way (a quest's teleport) is
    /// not undone by it.
    void ExitChasierMode();

    /// The skin the stall wears, or nullptr.
    const ItemData_Skin* GetSkinToko() const;
    /// Equips an owned stall skin, taking it out of the inventory; refused as the slot refuses.
    void SetSkinToko(const ItemData_Skin* skinData);
    /// Equips the saved stall skin without touching the inventory.
    void LoadData(const ItemData_Skin* data);

    engine::Ref<TokoBungaManager> tokoBungaManager;
    engine::Ref<SkinDataEquipped> skinTokoEquipped;
    engine::Ref<engine::SceneObject> insidePosition;
    engine::Ref<engine::SceneObject> exitPosition;
    engine::Ref<engine::SceneObject> insideLookAt;
    engine::Ref<engine::SceneObject> exitLookAt;
    bool isChasiering = false;
    engine::EventSlot<> OnEnterChasier;
    engine::EventSlot<> OnExitChasier;
};

}  // namespace TamrokCode
