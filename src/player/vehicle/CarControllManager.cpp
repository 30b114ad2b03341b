/*
 * Spawns the player's current vehicle and runs getting in, getting out, changing the vehicle, its
 * camera and its engine sound. Load picks the vehicle and InitializeCar builds it, copies its
 * CarProfile into this object and leaves it parked through StandBy. Ride and Leave then switch
 * input, cameras, doll and interactable between driver and walker. `isRiding` records which side
 * is active, while `carInitialized` holds back the frame updates until a new vehicle has reached
 * the end of its first frame.
 */
#include "player/vehicle/CarControllManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Vehicle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/ItemDataStatus.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "player/PlayerTransformClass.h"
#include "player/ThirdPersonController.h"
#include "player/vehicle/CarControllerAssetsInput.h"
#include "player/vehicle/CarProfile.h"
#include "player/vehicle/PlayerInputSwitcher.h"
#include "player/vehicle/Player_Doll.h"
#include "progression/PreferenceStore.h"
#include "progression/inventory/Panel_InventoryFiltered.h"

namespace TamrokCode::Player {

namespace {

/// Degrees the object faces in the ground plane.
float HeadingOf(const engine::SceneObject& object) {
    // Uses only x and z, so pitch does not matter unless the object faces straight up or down.
    // Forward (0, 0, 1) gives 0 degrees, (1, 0, 0) gives 90 and (-1, 0, 0) gives -90.
    const engine::Vec3 forward = object.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void CarControllManager::Describe(engine::Schema<CarControllManager>& schema) {
    using Self = CarControllManager;
    // The operation "ChangeCarSkin" is bound to ChangeCarSkinAsset, not to the ChangeCarSkin that
    // takes a plain pointer.
    schema.Field("tpsCharacter", &Self::tpsCharacter)
        .Field("carInput", &Self::carInput)
        .Field("carParent", &Self::carParent)
        .Field("interactableVehicle", &Self::interactableVehicle)
        .Field("currentVehicle", &Self::currentVehicle)
        .Field("isRiding", &Self::isRiding)
        .Field("Car", &Self::Car)
        .Field("carInitialized", &Self::carInitialized)
        .Field("TargetEngineSound", &Self::TargetEngineSound)
        .Field("targetYaw", &Self::targetYaw)
        .Field("targetPitch", &Self::targetPitch)
        .Field("LatestVehiclePos", &Self::LatestVehiclePos)
        .Field("LatestVehicleRot", &Self::LatestVehicleRot)
        .Event("OnRide", &Self::OnRide)
        .Event("OnLeave", &Self::OnLeave)
        .Operation("Load", &Self::Load)
        .Operation("GiveSceneVehicle", &Self::GiveSceneVehicle)
        .Operation("InitializeCar", &Self::InitializeCar)
        .Operation("Ride", &Self::Ride)
        .Operation("CarProfile_OnStartRiding", &Self::CarProfile_OnStartRiding)
        .Operation("Leave", &Self::Leave)
        .Operation("ChangeCarSkin", &Self::ChangeCarSkinAsset)
        .Operation("OpenInventoryChangeSkin", &Self::OpenInventoryChangeSkin)
        .Operation("SetMotor", &Self::SetMotor)
        .Operation("SetSteering", &Self::SetSteering)
        .Operation("ToggleCam", &Self::ToggleCam)
        .Operation("ActivateCamDefault", &Self::ActivateCamDefault)
        .Operation("PlayStarterSound", &Self::PlayStarterSound);
}

void CarControllManager::OnStart() {
    if (!tpsCharacter)
        if (engine::Ref<PlayerManager> hub = PlayerManager::instance()) tpsCharacter = hub->locomotive;
    // Kept before any Load, because Load and ChangeCarSkin overwrite `currentVehicle` and the
    // scene's own choice is needed again as the fallback.
    sceneVehicle_ = currentVehicle;
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { Load(); });
}

void CarControllManager::Load() {
    if (isRiding) Leave();
    // Leave refuses when no exit point is free and keeps `isRiding` set. The load then stops here,
    // so the vehicle is not replaced under its driver.
    if (isRiding) return;
    currentVehicle = sceneVehicle_;
    const std::string remembered = PreferenceStore::GetString(kVehiclePreference);
    // The remembered vehicle counts only if its ID still names a vehicle item and the player owns
    // at least one; otherwise the scene's vehicle stays chosen.
    if (auto* chosen = dynamic_cast<const ItemData_Vehicle*>(ItemClass::GetItemByID(remembered));
        chosen && PlayerInventory::GetItemAmount(chosen) > 0)
        currentVehicle = engine::AssetRef<ItemData_Vehicle>(chosen);
    if (engine::SceneObject* parking = carParent.Get()) {
        LatestVehiclePos = parking->Position();
        LatestVehicleRot = parking->Rotation();
    }
    InitializeCar();
}

void CarControllManager::GiveSceneVehicle() {
    const ItemData_Vehicle* given = sceneVehicle_.Get();
    // Does nothing when one is already owned, so repeated calls do not pile up copies.
    if (!given || PlayerInventory::GetItemAmount(given) > 0) return;
    InventoryManager& bag = InventoryManager::Instance();
    if (!bag.AddItem(*given, 1)) return;
    // Clear of the quick slots, which are for what the keeper holds.
    ItemDataStatus* record = bag.Find(*given);
    // Searches from the last slot down to the one after the item's own. With 20 slots and the item
    // in slot 2, it tries 19 first and 3 last; if all are taken the item stays in 2.
    for (int slot = bag.totalSlotAmount - 1; record && slot > record->slotIndex; --slot)
        if (!bag.GetMatchSlotIndex(slot)) {
            bag.SwitchIndexSlot(*record, slot);
            PlayerInventory::AnyItemChanged();
            return;
        }
}

void CarControllManager::InitializeCar() {
    // Stops OnUpdate and OnLateUpdate from working on the vehicle while it is being replaced.
    carInitialized = false;
    engine::SceneObject* parent = carParent.Get();
    const ItemData_Vehicle* vehicle = currentVehicle.Get();
    if (!parent || !vehicle) return;
    TransformClass::ClearChild(*parent);
    // The old references are dropped before spawning, so if the spawn fails `Car` is empty and
    // Ride, SetMotor and SetSteering do nothing.
    Car = {};
    carProfile = {};
    engine::SceneObject* made = nullptr;
    try {
        made = &TransformClass::SpawnTemplate(vehicle->car, parent);
    } catch (const engine::EngineError& error) {
        engine::log::Error("the vehicle \"{}\" cannot be made: {}", vehicle->itemID, error.what());
        return;
    }
    made->SetPositionAndRotation(LatestVehiclePos, LatestVehicleRot);
    Car = engine::Ref<engine::physics::Vehicle>(made->GetComponent<engine::physics::Vehicle>());
    if (CarProfile* profile = made->GetComponent<CarProfile>()) {
        carProfile = engine::Ref<CarProfile>(profile);
        ApplyProfile(*profile);
    } else {
        engine::log::Error("the vehicle \"{}\" has no CarProfile", vehicle->itemID);
    }
    if (!Car) engine::log::Error("the vehicle \"{}\" has no Vehicle", vehicle->itemID);
    // Comes after placing the vehicle and copying the profile, since it moves the interactable to
    // the vehicle and switches off the doll and cameras the profile names.
    StandBy();
    initializing_ = Start(MarkInitializedAtEndOfFrame());
}

engine::Routine CarControllManager::MarkInitializedAtEndOfFrame() {
    co_await engine::EndOfFrame();
    carInitialized = true;
}

// Copies the profile's references and camera limits into this object, where the other methods read
// them. A value changed on the profile later has no effect until the next InitializeCar.
void CarControllManager::ApplyProfile(const CarProfile& profile) {
    SpawnPoints = profile.SpawnPoints;
    EngineSound = profile.EngineSound;
    StarterSound = profile.StarterSound;
    playerDool = profile.playerDool;
    Cams = profile.Cams;
    CameraTarget = profile.CameraTarget;
    isUseRightLeftClamp = profile.isUseRightLeftClamp;
    RightClamp = profile.RightClamp;
    LeftClamp = profile.LeftClamp;
    TopClamp = profile.TopClamp;
    BottomClamp = profile.BottomClamp;
    CameraAngleOverride = profile.CameraAngleOverride;
    LockCameraPosition = profile.LockCameraPosition;
}

// Puts the vehicle in its parked condition: doll and cameras off, brake fully on, interactable
// shown at the vehicle. It leaves `isRiding` alone, so ChangeCarSkin can pass through here in the
// middle of a ride.
void CarControllManager::StandBy() {
    if (Player_Doll* doll = playerDool.Get()) {
        doll->Object().SetActive(false);
        doll->ClearModel();
    }
    SetCamsActive(false);
    if (engine::physics::Vehicle* vehicle = Car.Get()) {
        vehicle->Stop();
        vehicle->SetBrake(1);
    }
    if (BaseInteractable* use = interactableVehicle.Get()) {
        use->Object().SetActive(true);
        if (const engine::physics::Vehicle* vehicle = Car.Get())
            use->Object().SetPosition(vehicle->Object().Position());
    }
}

void CarControllManager::SetCamsActive(bool active) {
    for (const engine::Ref<engine::SceneObject>& cam : Cams)
        if (engine::SceneObject* view = cam.Get()) view->SetActive(active);
}

void CarControllManager::Ride() {
    engine::physics::Vehicle* vehicle = Car.Get();
    if (!vehicle) return;
    vehicle->SetMotor(0);
    vehicle->SetSteering(0);
    // Releases the brake that StandBy put on.
    vehicle->SetBrake(0);
    if (Player_Doll* doll = playerDool.Get()) doll->Object().SetActive(true);
    SetCamsActive(true);
    if (BaseInteractable* use = interactableVehicle.Get()) use->Object().SetActive(false);
    PlayerInputSwitcher::Instance().SwitchToVehicle();
    isRiding = true;
    PlayStarterSound();
    // All cameras were switched on above; this leaves only the first one active.
    ActivateCamDefault();
    targetYaw = 0;
    // The start pitch is brought within this vehicle's limits. std::clamp needs BottomClamp to be
    // no greater than TopClamp.
    targetPitch = std::clamp(kStartPitch, BottomClamp, TopClamp);
    if (Player_Doll* doll = playerDool.Get()) doll->SetModelSkinFromPlayer();
    OnRide.Raise();
}

const engine::SceneObject* CarControllManager::FirstFreeSpawnPoint(
    const std::vector<engine::Ref<engine::SceneObject>>& points) {
    // Points are tried in the profile's order, so earlier ones are preferred. Each is tested with
    // an upright capsule along the point's own up axis, and any overlap rules it out; unset points
    // are skipped.
    for (const engine::Ref<engine::SceneObject>& point : points) {
        const engine::SceneObject* place = point.Get();
        if (!place) continue;
        engine::physics::PhysicsWorld& physics = engine::physics::PhysicsWorld::Of(place->GetWorld());
        const engine::Vec3 bottom = place->Position();
        const engine::Vec3 top = bottom + place->Up() * kSpawnPointHeight;
        if (physics.OverlapCapsule(bottom, top, kSpawnPointRadius).empty()) return place;
    }
    return nullptr;
}

void CarControllManager::Leave() {
    if (!isRiding) return;
    const engine::SceneObject* point = FirstFreeSpawnPoint(SpawnPoints);
    // Nothing has been changed yet at this point, so a refused exit leaves the ride exactly as it
    // was.
    if (!point) {
        TRNotification::ShowNotification(UIText("Cannot get out, Move to a more open area"),
                                         NOTIF_TYPE::ERROR);
        return;
    }
    isRiding = false;
    PlayerInputSwitcher::Instance().SwitchToCharacter();
    Input::PlayerInputClass::ActivatePlayerCharacterInput();
    const float heading = HeadingOf(*point);
    const engine::Vec3 position = point->Position();
    // Only the heading is taken from the point, so the player stands upright even when the vehicle
    // is tilted.
    const engine::Quat facing = engine::EulerDegrees({0, heading, 0});
    PlayerTransformClass::MovePlayerTo(position, facing);
    // The walking view was left as it was when the ride began, however far it was tilted then.
    if (ThirdPersonController* walker = tpsCharacter.Get()) walker->FaceAlong(heading);
    holding_ = Start(HoldPlayerAt(position, facing));
    if (engine::physics::Vehicle* vehicle = Car.Get()) {
        vehicle->SetMotor(0);
        vehicle->SetSteering(0);
        vehicle->Stop();
    }
    // Runs after the vehicle has stopped, so the interactable appears where it was left and the
    // player can get in again there.
    StandBy();
    OnLeave.Raise();
}

// Puts the player back on the spot at the end of each frame until the hold time is over,
// overriding movement made during those frames. The position and rotation are taken by value
// because the routine outlives the locals of Leave.
engine::Routine CarControllManager::HoldPlayerAt(engine::Vec3 position, engine::Quat rotation) {
    const double until = GetTime().time + kHoldAtSpawnPoint;
    while (GetTime().time < until) {
        co_await engine::EndOfFrame();
        PlayerTransformClass::MovePlayerTo(position, rotation);
    }
}

void CarControllManager::ChangeCarSkin(const ItemData_Vehicle* vehicle) {
    if (!vehicle) return;
    // With no vehicle standing, the last stored position and rotation are used again.
    if (const engine::physics::Vehicle* old = Car.Get()) {
        // Upright where the old one stood, a little above so a taller one does not start in the ground.
        LatestVehiclePos = old->Object().Position() + engine::Vec3(0, 0.1f, 0);
        LatestVehicleRot = engine::EulerDegrees({0, HeadingOf(old->Object()), 0});
    }
    currentVehicle = engine::AssetRef<ItemData_Vehicle>(vehicle);
    // Saved under the key that Load reads, so the choice comes back on the next load as long as
    // the item is owned.
    PreferenceStore::SetStringAndSave(kVehiclePreference, vehicle->itemID);
    // InitializeCar parks the new vehicle but does not clear `isRiding`, so a driver has to be
    // seated again by RideAfterChange.
    const bool wasRiding = isRiding;
    InitializeCar();
    if (!wasRiding) return;
    PlayerInputSwitcher::Instance().RefreshVehicleInput(0.5f);
    changing_ = Start(RideAfterChange());
}

// Waits for two frame ends before seating the driver. Ride does the full entry again, so the
// starter sound plays and OnRide is raised for the new vehicle too.
engine::Routine CarControllManager::RideAfterChange() {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    Ride();
    carInitialized = true;
}

void CarControllManager::OpenInventoryChangeSkin() {
    // One picker at a time: while the reference is set, a further call does nothing.
    if (inventoryFiltered) return;
    Panel_InventoryFiltered* panel =
        PanelsManager::Instance().OpenPanelInventory_Filtered(currentVehicle.Get());
    if (!panel) return;
    panel->SetTitle(kPickerTitle);
    inventoryFiltered = engine::Ref<Panel_InventoryFiltered>(panel);
    picked_ =
        panel->OnSlotItemClicked.Subscribe([this](const ItemDataStatus& record) { OnVehiclePicked(record); });
}

void CarControllManager::OnVehiclePicked(const ItemDataStatus& record) {
    // A click on an empty slot or an unknown item is ignored and the picker stays open. Any known
    // item closes it, even one that only brings up the error message.
    const ItemData* item = record.amount > 0 ? ItemClass::GetItemByID(record.itemID) : nullptr;
    if (!item) return;
    if (auto* vehicle = dynamic_cast<const ItemData_Vehicle*>(item)) {
        // The pick is handed to the input component; the vehicle is not changed directly here.
        if (CarControllerAssetsInput* input = carInput.Get()) input->ChangeVehicle(vehicle);
    } else {
        TRNotification::ShowNotification(UIText("Item Not Suitable for Vehicle"), NOTIF_TYPE::ERROR);
    }
    picked_ = {};
    if (Panel_InventoryFiltered* panel = inventoryFiltered.Get()) panel->ClosePanel();
    inventoryFiltered = {};
}

void CarControllManager::SetMotor(float value) {
    // Values outside the range are cut to its ends, so 1.5 drives as 1 and -3 as -1.
    if (engine::physics::Vehicle* vehicle = Car.Get()) vehicle->SetMotor(std::clamp(value, -1.f, 1.f));
}

void CarControllManager::SetSteering(float value) {
    if (engine::physics::Vehicle* vehicle = Car.Get()) vehicle->SetSteering(std::clamp(value, -1.f, 1.f));
}

void CarControllManager::ToggleCam() {
    // Flips each camera separately. With two cameras and only the first on, the first goes off and
    // the second comes on.
    for (const engine::Ref<engine::SceneObject>& cam : Cams)
        if (engine::SceneObject* view = cam.Get()) view->SetActive(!view->ActiveSelf());
}

void CarControllManager::ActivateCamDefault() {
    for (size_t i = 0; i < Cams.size(); ++i)
        if (engine::SceneObject* view = Cams[i].Get()) view->SetActive(i == 0);
}

void CarControllManager::PlayStarterSound() {
    if (StarterSound) TRSFX::PlaySFXClip(StarterSound);
}

void CarControllManager::OnUpdate(float dt) {
    if (!carInitialized) return;
    TargetEngineSound = isRiding ? 1.f : 0.f;
    // Closes a share of the gap equal to the frame time: with a target of 1 and a frame of 0.02 s,
    // volume 0 goes to 0.02 and 0.5 to 0.51. Limiting the share to 1 keeps a long frame from
    // overshooting.
    if (engine::audio::AudioSource* engineSound = EngineSound.Get())
        engineSound->volume += (TargetEngineSound - engineSound->volume) * std::clamp(dt, 0.f, 1.f);
}

void CarControllManager::OnLateUpdate(float) {
    if (!carInitialized) return;
    const CarControllerAssetsInput* input = carInput.Get();
    const ThirdPersonController* walker = tpsCharacter.Get();
    // Look input counts only while riding, so the walker's looking around does not turn the
    // vehicle's orbit.
    const engine::Vec2 look = input && isRiding ? input->look : engine::Vec2(0);
    OrbitCamera(look, walker ? walker->cameraLookSensitivity : 1.f, LockCameraPosition,
                {BottomClamp, TopClamp, isUseRightLeftClamp, LeftClamp, RightClamp}, targetYaw, targetPitch);
    // The orbit turns with the vehicle's heading but never rolls or pitches with its body, so the view
    // stays level over bumps and in a lean.
    engine::SceneObject* target = CameraTarget.Get();
    const engine::physics::Vehicle* vehicle = Car.Get();
    // `targetYaw` is relative to the vehicle: with a heading of 90 and a yaw of 30 the target
    // faces 120, and it follows when the vehicle turns.
    if (target && vehicle)
        target->SetRotation(engine::EulerDegrees(
            {targetPitch + CameraAngleOverride, HeadingOf(vehicle->Object()) + targetYaw, 0}));
}

}  // namespace TamrokCode::Player
