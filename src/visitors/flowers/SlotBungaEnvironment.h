#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class ObjectPetikBunga;

/// The panel shown while the keeper picks flowers from a bush.
class PanelBungaEnvironment : public PanelBase {
public:
    static void Describe(engine::Schema<PanelBungaEnvironment>& schema);
};

/// A flower bush: it grows a flower on each of its spots at its hour of the clock (and whenever it is
/// restocked), and using it starts picking mode, in which every flower tapped goes to the keeper.
class SlotBungaEnvironment : public BaseInteractable {
public:
    static void Describe(engine::Schema<SlotBungaEnvironment>& schema);
    /// A bush with an empty pool or no flower template is a content error. Switches growing on with
    /// `enableSpawnBungaOnStart`, grows at once when the clock reads `growTimeClock`, and grows again each
    /// time the clock's hour turns to it.
    void OnStart() override;
    /// In picking mode, a press of the pointer picks the flower under it.
    void OnUpdate(float dt) override;

    /// The base's use, then picking mode: opens the picking panel, hides the heads-up display and
    /// raises OnPetikModeOn. Closing the panel ends picking mode (OnPetikModeOff).
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    /// Replaces every flower on the bush with a fresh one on each spot, then raises OnReSpawn.
    void SpawnObjectPetikBungas();
    void SetEnableSpawnBunga(bool isEnable) { enableSpawnBunga = isEnable; }
    /// A uniformly random entry of `bungaDataPool`; empty when the pool is.
    engine::AssetRef<ItemData_Bunga> GetRandomDataBunga() const;
    /// Picks the first flower along the ray, of any bush; triggers in front of it are passed through,
    /// anything solid stops the ray. True when a flower was picked.
    bool TapAlongRay(engine::Vec3 origin, engine::Vec3 direction);

    bool enableSpawnBungaOnStart = true;
    bool enableSpawnBunga = false;
    /// The hour of the clock (0 to 23) at which the bush regrows.
    int growTimeClock = 6;
    engine::Ref<PanelBungaEnvironment> templatePanelModePetikBunga;
    engine::Ref<ObjectPetikBunga> templateObjectPetikBunga;
    std::vector<engine::Ref<engine::SceneObject>> slotSpawnPoints;
    std::vector<engine::AssetRef<ItemData_Bunga>> bungaDataPool;
    engine::EventSlot<> OnPetikModeOn;
    engine::EventSlot<> OnPetikModeOff;
    /// The last flower on the bush was picked.
    engine::EventSlot<> OnEmpty;
    engine::EventSlot<> OnReSpawn;
    bool isCanClickFlower = false;
    engine::Ref<PanelBungaEnvironment> currentPanel;
    std::vector<engine::Ref<ObjectPetikBunga>> objPetikBungas;

private:
    void OnClockHourChanged(int hour);
    void OnPanelClosed();
    void OnFlowerPicked(ObjectPetikBunga& flower);
    int FlowerCount() const { return static_cast<int>(objPetikBungas.size()); }

    engine::Subscription hourChanged_;
    engine::Subscription panelClosed_;
    /// One per entry of `objPetikBungas`, in the same order.
    std::vector<engine::Subscription> flowerPicked_;
};

}  // namespace TamrokCode
