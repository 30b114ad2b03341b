/*
 * Grows flowers on a bush and lets the player pick them by tapping. The clock or a direct call
 * leads to SpawnObjectPetikBungas, which rebuilds the flowers and listens to each one. Interact
 * opens the panel and sets isCanClickFlower, which lets OnUpdate turn pointer presses into rays
 * for TapAlongRay. A picked flower reports back to OnFlowerPicked, which takes it off the bush and
 * closes the panel once none is left; OnPanelClosed then ends the mode.
 */
#include "visitors/flowers/SlotBungaEnvironment.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/DigObject.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/world/DayNightTimeManager.h"
#include "visitors/flowers/ObjectPetikBunga.h"

namespace TamrokCode {

namespace {
/// Metres a tap reaches from the camera.
constexpr float kTapRayLength = 60;
}  // namespace

void PanelBungaEnvironment::Describe(engine::Schema<PanelBungaEnvironment>& schema) {
    schema.Base<PanelBase>();
}

// Reading the property GetRandomDataBunga draws afresh each time, so two reads can differ. The
// list of flowers is not exposed itself, only its size as flowerCount.
void SlotBungaEnvironment::Describe(engine::Schema<SlotBungaEnvironment>& schema) {
    using Self = SlotBungaEnvironment;
    schema.Base<BaseInteractable>()
        .Field("enableSpawnBungaOnStart", &Self::enableSpawnBungaOnStart)
        .Field("enableSpawnBunga", &Self::enableSpawnBunga)
        .Field("growTimeClock", &Self::growTimeClock)
        .Field("templatePanelModePetikBunga", &Self::templatePanelModePetikBunga)
        .Field("templateObjectPetikBunga", &Self::templateObjectPetikBunga)
        .Field("slotSpawnPoints", &Self::slotSpawnPoints)
        .Field("bungaDataPool", &Self::bungaDataPool)
        .Event("OnPetikModeOn", &Self::OnPetikModeOn)
        .Event("OnPetikModeOff", &Self::OnPetikModeOff)
        .Event("OnEmpty", &Self::OnEmpty)
        .Event("OnReSpawn", &Self::OnReSpawn)
        .Field("isCanClickFlower", &Self::isCanClickFlower)
        .Field("currentPanel", &Self::currentPanel)
        .Property("GetRandomDataBunga", &Self::GetRandomDataBunga)
        .Property("flowerCount", &Self::FlowerCount)
        .Operation("SpawnObjectPetikBungas", &Self::SpawnObjectPetikBungas)
        .Operation("SetEnableSpawnBunga", &Self::SetEnableSpawnBunga);
}

void SlotBungaEnvironment::OnStart() {
    // none_of is true for an empty pool, so emptiness needs its own test. One unset entry among
    // good ones is enough to report, since a draw could land on it.
    const bool poolUsable =
        !bungaDataPool.empty() &&
        std::none_of(bungaDataPool.begin(), bungaDataPool.end(),
                     [](const engine::AssetRef<ItemData_Bunga>& bunga) { return !bunga; });
    if (!poolUsable)
        engine::log::Fault("{}: bungaDataPool must list at least one flower, and no empty entry",
                           DebugName());
    if (!templateObjectPetikBunga) engine::log::Fault("{}: templateObjectPetikBunga is not set", DebugName());
    // This flag only ever turns growing on: a bush with enableSpawnBunga already true grows even
    // when the flag is false.
    if (enableSpawnBungaOnStart) enableSpawnBunga = true;
    DayNightTimeManager& clock = DayNightTimeManager::Instance();
    // The subscription below tells of changes of the hour, so a start within the grow hour is
    // handled here. With growTimeClock 6, a start at 6 grows now and a start at 7 waits for the
    // next 6.
    if (enableSpawnBunga && clock.hours == growTimeClock) SpawnObjectPetikBungas();
    hourChanged_ = clock.OnHourChanged.Subscribe([this](int hour) { OnClockHourChanged(hour); });
}

void SlotBungaEnvironment::OnClockHourChanged(int hour) {
    if (enableSpawnBunga && hour == growTimeClock) SpawnObjectPetikBungas();
}

void SlotBungaEnvironment::OnUpdate(float) {
    if (!isCanClickFlower) return;
    engine::Vec3 origin, direction;
    if (DigObject::PointerRay(origin, direction, true)) TapAlongRay(origin, direction);
}

// Walks the hits in the order RaycastAll returns them and stops at the first flower that can be
// picked or the first solid collider. Triggers are asked for explicitly, so flowers with trigger
// colliders are found too. A flower already picked and still flying is treated like any other
// object: it is passed through if its collider is a trigger, and otherwise ends the search.
bool SlotBungaEnvironment::TapAlongRay(engine::Vec3 origin, engine::Vec3 direction) {
    for (const engine::physics::RaycastHit& hit :
         engine::physics::PhysicsWorld::Of(GetWorld())
             .RaycastAll(origin, direction, kTapRayLength, engine::physics::kAllLayers,
                         engine::physics::Triggers::Collide)) {
        if (!hit.object) continue;
        engine::log::Info("you clicked on {}", hit.object->Name());
        // A flower replaced by a regrow earlier this frame is gone, whatever the physics still holds.
        if (hit.object->Destroying()) continue;
        if (auto* flower = hit.object->GetComponent<ObjectPetikBunga>(); flower && !flower->hasPetik) {
            flower->Petik();
            // Petik returns nothing, so hasPetik is read back to learn whether the inventory took
            // the flower. On a refusal the tap ends here and no flower behind it is tried.
            return flower->hasPetik;
        }
        // The bush's own reach and other triggers do not hide the flowers inside them.
        if (!hit.collider || !hit.collider->IsTrigger()) return false;
    }
    return false;
}

void SlotBungaEnvironment::Interact(engine::Ref<engine::SceneObject> interactor) {
    BaseInteractable::Interact(interactor);
    // The base's use has run by now even in picking mode; this return keeps a second panel from
    // opening over the first.
    if (isCanClickFlower) return;
    PanelBase* opened = PanelsManager::Instance().OpenPanel(templatePanelModePetikBunga);
    auto* panel = dynamic_cast<PanelBungaEnvironment*>(opened);
    // The cast also gives null when no panel was opened, so both cases end here, and only a panel
    // of the wrong type has to be closed. The mode has not been switched on yet, so the bush can
    // be used again.
    if (!panel) {
        engine::log::Fault("{}: templatePanelModePetikBunga is not set to a picking panel", DebugName());
        if (opened) opened->ClosePanel();
        return;
    }
    isCanClickFlower = true;
    currentPanel = engine::Ref<PanelBungaEnvironment>(panel);
    panelClosed_ = panel->OnClosed.Subscribe([this] { OnPanelClosed(); });
    Input::PlayerInputClass::SetHideHUD(true);
    OnPetikModeOn.Raise();
}

// Runs for any closing of the panel, whether the player closed it or the last flower was picked.
// The mode is already off when listeners hear OnPetikModeOff.
void SlotBungaEnvironment::OnPanelClosed() {
    panelClosed_.Reset();
    currentPanel = {};
    isCanClickFlower = false;
    OnPetikModeOff.Raise();
}

void SlotBungaEnvironment::SpawnObjectPetikBungas() {
    // Picked flowers have left this list in OnFlowerPicked, so one still flying to the player is
    // not cut short by a regrow.
    for (const engine::Ref<ObjectPetikBunga>& old : objPetikBungas)
        if (ObjectPetikBunga* flower = old.Get()) flower->Object().Destroy();
    objPetikBungas.clear();
    flowerPicked_.clear();
    const ObjectPetikBunga* source = templateObjectPetikBunga.Get();
    // The check comes after the clearing: without a template or a pool the bush is left bare and
    // OnReSpawn is not raised.
    if (!source || bungaDataPool.empty()) return;
    for (const engine::Ref<engine::SceneObject>& spot : slotSpawnPoints) {
        engine::SceneObject* parent = spot.Get();
        // Unset spots are skipped, so a position in objPetikBungas is not a spot number: four
        // spots with one unset give three flowers.
        if (!parent) continue;
        const engine::AssetRef<ItemData_Bunga> bunga = GetRandomDataBunga();
        engine::SceneObject& copy = TransformClass::Spawn(source->Object(), parent);
        copy.SetLocalPosition(engine::Vec3(0));
        auto* flower = copy.GetComponent<ObjectPetikBunga>();
        flower->Setup(bunga);
        // Pushed together with the flower below, because OnFlowerPicked finds the subscription by
        // the flower's position.
        flowerPicked_.push_back(
            flower->OnPetik.Subscribe([this](ObjectPetikBunga& picked) { OnFlowerPicked(picked); }));
        objPetikBungas.emplace_back(flower);
    }
    OnReSpawn.Raise();
}

void SlotBungaEnvironment::OnFlowerPicked(ObjectPetikBunga& flower) {
    const auto found =
        std::find_if(objPetikBungas.begin(), objPetikBungas.end(),
                     [&](const engine::Ref<ObjectPetikBunga>& ref) { return ref.Get() == &flower; });
    if (found != objPetikBungas.end()) {
        // Worked out before the erase, which invalidates the iterator. Picking the second of three
        // flowers gives index 1, and entry 1 leaves both lists, so the rest still match.
        const auto index = found - objPetikBungas.begin();
        objPetikBungas.erase(found);
        // The subscription being ended is the one running this handler: ending it is safe.
        flowerPicked_.erase(flowerPicked_.begin() + index);
    }
    if (objPetikBungas.empty()) {
        // There is no panel when the last flower was picked outside picking mode; OnEmpty is
        // raised either way.
        if (PanelBungaEnvironment* panel = currentPanel.Get()) panel->ClosePanel();
        OnEmpty.Raise();
    }
    KuburanClass::TriggerEventAnyBungaPetik();
}

engine::AssetRef<ItemData_Bunga> SlotBungaEnvironment::GetRandomDataBunga() const {
    if (bungaDataPool.empty()) return {};
    // The upper end is excluded, so a pool of three gives index 0, 1 or 2. A flower listed twice
    // is twice as likely.
    return bungaDataPool[GetRandom().Range(0, static_cast<int>(bungaDataPool.size()))];
}

}  // namespace TamrokCode
