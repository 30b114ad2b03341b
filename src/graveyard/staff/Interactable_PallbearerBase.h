#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace engine::physics {
class Collider;
}

namespace TamrokCode {

class AIPallbearer;
class ItemData;
class ItemData_Skin;
class KuburanManager;
class LahanChunk;
class SkinDataEquipped;

/// The saved record of one pallbearer station.
struct Pallbearer_Status {
    int index = 0;
    bool isUnlocked = false;
    std::string skinBaseID;
    std::string skinPersonID;

    static void Describe(engine::Schema<Pallbearer_Status>& schema);
};

/// A pallbearer station of a plot: bought at its sign, then dressed with a base skin (which adds to the
/// plot's grave fees) and a crew skin (which sets its team's walking speed and look). Its collider is off
/// until it is bought.
class Interactable_PallbearerBase : public BaseInteractable {
public:
    static void Describe(engine::Schema<Interactable_PallbearerBase>& schema);
    void OnCreate() override;
    void OnStart() override;

    std::string GetHoveringText() const override;
    /// Unlocked: opens the station's customisation panel; locked: the purchase flow.
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// The purchase flow alone.
    void Unlocking();
    /// Bought: equips the registry's default base and crew skins without touching the inventory; at the
    /// end of the frame the team stands by, takes its speed and serves a hearse already parked.
    void SetUnlock();
    /// Restores a saved record as a new scene would have it restored: a locked record puts the station
    /// back as new; an unlocked one equips its saved skins without touching the inventory (a crew already
    /// wearing its saved skin keeps its figures).
    void LoadData(const Pallbearer_Status& status);
    /// Puts the station back as a new scene has it: locked (OnLockedEvent), both skin slots empty, its
    /// collider off; its team gives up a duty under way.
    void ResetToNew();
    /// Equips an owned skin, taking it out of the inventory; a refused change raises nothing.
    void SetSkinBase(const ItemData_Skin* skin);
    /// Equips an owned crew skin; only an equipped one changes the team's speed and raises the event.
    void SetSkinPerson(const ItemData_Skin* skin);
    /// Numbers the station within the registry.
    void InitializeOnEditor(engine::Ref<LahanChunk> lahanChunk, int newIndex);

    const ItemData_Skin* GetSkinBase() const;
    const ItemData_Skin* GettSkinPerson() const;
    Pallbearer_Status GetStatus() const;

    engine::Ref<KuburanManager> kuburanManager;
    engine::Ref<engine::physics::Collider> col;
    engine::Ref<AIPallbearer> aiPallPerson;
    int index = 0;
    engine::Ref<LahanChunk> lahan;
    bool isUnlocked = false;
    engine::Ref<SkinDataEquipped> skinBaseEquipped;
    engine::Ref<SkinDataEquipped> skinPersonEquipped;
    engine::EventSlot<> OnUnlockedEvent;
    /// Raised when a load locks a station that was bought.
    engine::EventSlot<> OnLockedEvent;
    /// What the purchase panel shows when the station is bought.
    engine::AssetRef<ItemData> itemData;
    /// Localised hover text of a bought station.
    engine::text::LocalizedString unlockedHoverText{"UI", "Pallbearer Base", "Pallbearer Base"};

private:
    void ShowUnlocked();
    KuburanManager* Registry();

    engine::Task unlocking_;
    engine::Task loading_;
};

}  // namespace TamrokCode
