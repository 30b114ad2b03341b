/*
 * Carries one flower from growing to picked. Setup must come first, since Petik refuses a flower
 * without data. Petik then offers the item to the inventory, and only on acceptance marks the
 * flower, starts its flight and tells the listeners; the end of the flight destroys the object.
 */
#include "visitors/flowers/ObjectPetikBunga.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerManager.h"

namespace TamrokCode {

void ObjectPetikBunga::Describe(engine::Schema<ObjectPetikBunga>& schema) {
    using Self = ObjectPetikBunga;
    schema.Field("parentModel", &Self::parentModel)
        .Field("data", &Self::data)
        .Field("hasPetik", &Self::hasPetik)
        .Field("spawnedModelBunga", &Self::spawnedModelBunga)
        .Event("OnPetikEvent", &Self::OnPetikEvent)
        .Operation("Setup", &Self::Setup)
        .Operation("Petik", &Self::Petik);
}

void ObjectPetikBunga::Setup(engine::AssetRef<ItemData_Bunga> itemData_Bunga) {
    data = itemData_Bunga;
    if (engine::SceneObject* old = spawnedModelBunga.Get()) old->Destroy();
    // Cleared before the check below, so that an early return does not leave a reference to the
    // old model.
    spawnedModelBunga = {};
    if (!data || data->templateModelPetikBunga.empty()) {
        engine::log::Error("{}: the flower \"{}\" has no model to grow on a bush: it grows unseen",
                           DebugName(), data ? data->itemID : std::string("(none)"));
        return;
    }
    engine::SceneObject* parent = parentModel.Get();
    engine::SceneObject& model =
        TransformClass::SpawnTemplate(data->templateModelPetikBunga, parent ? parent : &Object());
    spawnedModelBunga = model.Self();
}

void ObjectPetikBunga::Petik() {
    // A flower on its way out (its bush regrew this frame) is no longer on the bush to be picked.
    if (hasPetik || !data || Object().Destroying()) return;
    // The inventory tells the keeper why it refused; the flower waits on the bush for room.
    if (!PlayerInventory::AddItem(data.Get(), 1)) return;
    // Set before the events are raised, so a listener that calls Petik again cannot add a second
    // item.
    hasPetik = true;
    FlyToPlayer();
    OnPetik.Raise(*this);
    OnPetikEvent.Raise();
}

void ObjectPetikBunga::FlyToPlayer() {
    // Without a player the flower moves to where it already is, and is still destroyed after
    // kFlightSeconds. The target is read once: a player at (2, 0, 5) gives (2, 1, 5), even if they
    // walk on.
    engine::Vec3 target = Object().Position();
    if (const Player::PlayerManager* player = Player::PlayerManager::instance().Get())
        target = player->Object().Position() + engine::Vec3(0, kFlightHeight, 0);
    engine::TweenOptions options;
    options.ease = engine::Ease::InQuad;
    options.onComplete = [this] { Object().Destroy(); };
    flight_ = Start(engine::MoveTo(Object().Self(), target, kFlightSeconds, std::move(options)));
}

}  // namespace TamrokCode
