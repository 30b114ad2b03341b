#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/data/ItemData.h"

namespace TamrokCode {

/// One flower growing on a bush: tapped in picking mode, it goes into the inventory and flies to the
/// keeper. It shows its flower's picked model under `parentModel`.
class ObjectPetikBunga : public engine::Component {
public:
    /// Seconds the picked flower takes to reach the keeper.
    static constexpr float kFlightSeconds = 1;
    /// Metres above the keeper's feet that the flight ends at.
    static constexpr float kFlightHeight = 1;

    static void Describe(engine::Schema<ObjectPetikBunga>& schema);

    /// Takes `itemData_Bunga` as the flower it is and shows its model (`templateModelPetikBunga`).
    void Setup(engine::AssetRef<ItemData_Bunga> itemData_Bunga);
    /// Gives one of the flower to the keeper; only the first call that the inventory accepts acts, and
    /// none on a flower being destroyed (replaced by a regrow). A flower the inventory refuses (it is
    /// full) stays on the bush, unpicked. Once accepted, raises OnPetik(this), then OnPetikEvent, and
    /// the flower flies to the keeper and is destroyed there.
    void Petik();

    engine::Ref<engine::SceneObject> parentModel;
    engine::AssetRef<ItemData_Bunga> data;
    bool hasPetik = false;
    engine::Ref<engine::SceneObject> spawnedModelBunga;
    /// Raised once, with the flower, when it was picked.
    engine::Event<ObjectPetikBunga&> OnPetik;
    engine::EventSlot<> OnPetikEvent;

private:
    void FlyToPlayer();

    engine::Task flight_;
};

}  // namespace TamrokCode
