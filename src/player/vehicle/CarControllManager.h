#pragma once

#include <vector>

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSingleton.h"
#include "foundation/data/ItemData.h"

namespace engine {
namespace audio {
class AudioSource;
}
namespace physics {
class Vehicle;
}
}  // namespace engine

namespace TamrokCode {
class BaseInteractable;
class Panel_InventoryFiltered;
struct ItemDataStatus;
}  // namespace TamrokCode

namespace TamrokCode::Player {

class CarControllerAssetsInput;
class CarProfile;
class Player_Doll;
class ThirdPersonController;

/// The player's vehicle: makes the current one from its template at the parking place, lets the
/// player get in, drives it from the rider's input, orbits its camera, fades its engine, changes it
/// for another owned vehicle, and finds a free place to get out.
///
/// The vehicle chosen is kept in the preference "vehicle" (its item id); after a load it is the
/// current one when the player owns it, else the scene's, which the player may always ride.
class CarControllManager : public TRSingleton<CarControllManager> {
public:
    static void Describe(engine::Schema<CarControllManager>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnLateUpdate(float dt) override;

    /// After a load: the remembered vehicle when owned, else the scene's; made at the parking place.
    void Load();
    /// A new keeper's first vehicle: the scene's one into the bag's last free place, unless he has it.
    void GiveSceneVehicle();
    /// Makes `currentVehicle` at LatestVehiclePos / LatestVehicleRot under `carParent` in place of the
    /// one there, parked; usable from the end of the frame.
    void InitializeCar();
    /// Gets in: the doll in the seat dressed as the player, the rider's controls, the starter sound,
    /// the view behind the vehicle, OnRide.
    void Ride();
    /// The scene binds the use of the parked vehicle to this.
    void CarProfile_OnStartRiding() { Ride(); }
    /// Gets out at the first free getting-out point, facing its way; with every point blocked the
    /// player is told so and stays in.
    void Leave();
    /// Replaces the vehicle by `vehicle` where the old one stands, and rides on two frames later.
    void ChangeCarSkin(const ItemData_Vehicle* vehicle);
    /// The vehicle choice: the bag's vehicles in a picker.
    void OpenInventoryChangeSkin();
    void SetMotor(float value);
    void SetSteering(float value);
    /// Flips each of the two views.
    void ToggleCam();
    /// The view behind on, the close view off.
    void ActivateCamDefault();
    void PlayStarterSound();

    /// The free getting-out point of `points` first in order: a capsule of radius 0.25 from the point
    /// one metre along its up axis overlaps no solid collider. None when every point is blocked.
    static const engine::SceneObject* FirstFreeSpawnPoint(
        const std::vector<engine::Ref<engine::SceneObject>>& points);

    engine::Ref<ThirdPersonController> tpsCharacter;
    engine::Ref<Panel_InventoryFiltered> inventoryFiltered;
    engine::Ref<CarControllerAssetsInput> carInput;
    /// Where the vehicle is made; its placement is the parking place.
    engine::Ref<engine::SceneObject> carParent;
    engine::Ref<BaseInteractable> interactableVehicle;
    /// The vehicle to make; the scene's may always be ridden.
    engine::AssetRef<ItemData_Vehicle> currentVehicle;
    bool isRiding = false;
    engine::Ref<engine::physics::Vehicle> Car;
    bool carInitialized = false;
    engine::Ref<CarProfile> carProfile;

    std::vector<engine::Ref<engine::SceneObject>> SpawnPoints;
    engine::Ref<engine::audio::AudioSource> EngineSound;
    engine::AssetRef<engine::audio::SoundRecipe> StarterSound;
    engine::Ref<Player_Doll> playerDool;
    std::vector<engine::Ref<engine::SceneObject>> Cams;
    engine::Ref<engine::SceneObject> CameraTarget;
    bool isUseRightLeftClamp = false;
    float RightClamp = -70;
    float LeftClamp = 70;
    float TopClamp = 70;
    float BottomClamp = 0;
    float CameraAngleOverride = 0;
    bool LockCameraPosition = false;

    float TargetEngineSound = 0;
    /// Degrees; the yaw is from the vehicle's heading.
    float targetYaw = 0;
    float targetPitch = 0;

    engine::EventSlot<> OnRide;
    engine::EventSlot<> OnLeave;

    engine::Vec3 LatestVehiclePos{0};
    engine::Quat LatestVehicleRot{1, 0, 0, 0};

    static constexpr float kSpawnPointRadius = 0.25f;
    static constexpr float kSpawnPointHeight = 1;
    /// Seconds the player is held at the getting-out point.
    static constexpr float kHoldAtSpawnPoint = 0.3f;
    static constexpr const char* kVehiclePreference = "vehicle";
    /// The vehicle choice's heading, a UI string.
    static constexpr const char* kPickerTitle = "vehicle.pick.title";
    /// Degrees the view looks down when riding starts.
    static constexpr float kStartPitch = 20;

private:
    void ChangeCarSkinAsset(engine::AssetRef<ItemData_Vehicle> vehicle) { ChangeCarSkin(vehicle.Get()); }
    void StandBy();
    void ApplyProfile(const CarProfile& profile);
    void SetCamsActive(bool active);
    void OnVehiclePicked(const ItemDataStatus& record);
    engine::Routine MarkInitializedAtEndOfFrame();
    engine::Routine RideAfterChange();
    engine::Routine HoldPlayerAt(engine::Vec3 position, engine::Quat rotation);

    /// The scene's vehicle, a new keeper's from the first day.
    engine::AssetRef<ItemData_Vehicle> sceneVehicle_;
    engine::Subscription loaded_;
    engine::Subscription picked_;
    engine::Task initializing_;
    engine::Task changing_;
    engine::Task holding_;
};

}  // namespace TamrokCode::Player
