#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/economy/Currency.h"
#include "graveyard/graves/Lahat_Status.h"

namespace TamrokCode {

class CountdownTimer;
class DigObject;
class ItemData;
class ItemData_Skin;
class ItemData_Skin_PallPerson;
class KuburanManager;
class LahanChunk;
class ProgressDisplay;
class SkinDataEquipped;
namespace Player {
class Player_JenazahHandler;
}

/// One grave: bought, dug, booked for one deceased, filled with the coffin, covered (which pays its
/// fee), active for a while for visitors, then flat again to be dug anew.
class Interactable_Lahat : public BaseInteractable {
public:
    static void Describe(engine::Schema<Interactable_Lahat>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    std::string GetHoveringText() const override;
    std::string GetSpecialInteractText() const override;
    void Interact(engine::Ref<engine::SceneObject> interactor) override;
    void SpecialInteract() override;

    int32_t index() const { return _index; }
    void SetIndex(int32_t value);
    CountdownTimer* GetTimer() const;
    LAHAT_STATE State() const { return state; }
    bool IsBooked() const { return isBooked; }
    bool IsDigging() const { return isDigging; }
    bool IsCovering() const { return isCovering; }
    int32_t Level() const { return level; }
    /// The fee a covering pays now, in TR.
    int32_t FeeAmount() const { return GetLahatPriceFullWithKuburanValue().amount; }

    void InitializeOnEditor(engine::Ref<LahanChunk> lahanChunk, int32_t graveIndex);
    /// Restores the grave from the saved game as a new scene would have it restored: first ResetToNew,
    /// then the saved level (held within 0..4), state and skins, the skins without touching the inventory.
    void LoadData(const Lahat_Status& status);
    /// Puts the grave back as a new scene has it: locked, level 0, every skin slot empty, nothing booked,
    /// dug, covered, counting down or lying in it; a dig or covering the player plays here ends unfinished.
    void ResetToNew();
    /// The grave as the saved game keeps it. A grave covered less than the start delay ago keeps the
    /// full active duration: its countdown has not begun.
    Lahat_Status ToStatus() const;
    /// LOCKED -> FLAT with the default base, headstone and fence; nothing when already unlocked.
    void SetUnlockLahat();
    void BookLahat();
    void UnBookLahat();
    /// The coffin is being laid in: DIGGED_EMPTY -> DIGGED_FILLED. Refused (false, nothing changes)
    /// in any other state, so a grave is filled once per dig.
    bool SetStartFilling();
    /// The pallbearers have laid their crew's coffin: coffin model and the wait before the family
    /// may cover. Only in DIGGED_FILLED.
    void SetFilledStartWaitCoverCountdown(const ItemData_Skin_PallPerson* skinPallPerson);
    /// The player has dropped his coffin (`coffinTemplate`): coffin model, and the wait before the
    /// family covers only when a family came along. Only in DIGGED_FILLED.
    void SetFilledStartWaitCoverCountdown(const std::string& coffinTemplate, bool isAutoCoverByFamily);
    /// The one state writer: raises OnStateChanged, OnUnlockedEvent on the first unlocked state and
    /// the graveyard's state events.
    void ChangeState(LAHAT_STATE newState);

    /// Starts a worker's dig of `diggingDuration` seconds; false while a dig is under way.
    bool StartDiggingByWorker(float diggingDuration, std::function<void(engine::Vec3)> digPosition,
                              std::function<void()> digged);
    void FinishDiggingByWorker();
    /// Starts a worker's covering; false while a covering is under way or when no coffin lies in it.
    bool StartCoveringByWorker(float diggingDuration, std::function<void(engine::Vec3)> coverPosition,
                               std::function<void()> digged);
    void FinishCoveringByWorker();
    /// A covering has completed: ACTIVE_FILLED, the fee is paid, the active countdown follows.
    /// Only a filled grave is covered, so a burial pays once.
    void SetCovered();
    /// A dig has completed: DIGGED_EMPTY.
    void SetDigged();
    /// The first visit point not taken, now taken; none when all are.
    engine::Ref<engine::SceneObject> BookJiarahPoint();
    void ReleaseJiarahPoint(engine::Ref<engine::SceneObject> usedJiarahPoint);
    /// The family covers the grave themselves, completing after `familyCoverDelay` real seconds.
    void ForceCoverdByFamilies();

    void UpgradeLahat();
    void SetSkinLahatBase(const ItemData_Skin* itemSkinData);
    void SetSkinNisan(const ItemData_Skin* itemSkinData);
    void SetSkinGate(const ItemData_Skin* itemSkinData);
    void SetSkinAcc_Bush_1(const ItemData_Skin* itemSkinData);
    void SetSkinAcc_Bush_2(const ItemData_Skin* itemSkinData);
    void SetSkinAcc_Statue_1(const ItemData_Skin* itemSkinData);
    void SetSkinAcc_Statue_2(const ItemData_Skin* itemSkinData);
    /// The grave's own value: the sum of its equipped skins' values.
    Currency GetLahatPrice() const;
    /// The fee: own value, the plot's pallbearer-base skins and the cemetery's building skins.
    Currency GetLahatPriceFullWithKuburanValue() const;
    /// Pays the fee.
    void GetGraveFee();
    SkinDataEquipped* Slot(LahatSkinSlot slot) const;

    engine::Ref<KuburanManager> kuburanManager;
    engine::Ref<CountdownTimer> countdownTimer;
    engine::AssetRef<ItemData> itemLahat;
    engine::Ref<engine::SceneObject> parentDigObjectInteractive;
    /// Content template of the dig object.
    std::string templateDigObjectInteractive;
    engine::Ref<engine::SceneObject> standingPointPlayer;
    engine::Ref<engine::SceneObject> coffinPoint;
    /// Visit points around the grave, in booking order.
    std::vector<engine::Ref<engine::SceneObject>> jiarahPoint;
    engine::Ref<engine::SceneObject> modelLocked;
    engine::Ref<engine::SceneObject> modelFlat;
    engine::Ref<engine::SceneObject> modelDigged_Empty;
    engine::Ref<engine::SceneObject> modelDigged_Filled;
    engine::Ref<engine::SceneObject> modelActive_Filled;
    /// Seconds a filled grave waits before the family may cover it.
    float baseWaitForCoveringTime = 30;
    /// Seconds a covered grave stays active.
    float baseActiveDuration = 60;
    engine::Ref<ProgressDisplay> uIProgressBarWaitTimeToCovering;
    engine::Ref<ProgressDisplay> uIProgressBarWaitTimeToFlattening;
    engine::Ref<SkinDataEquipped> skinLahatBase;
    engine::Ref<SkinDataEquipped> skinNisan;
    engine::Ref<SkinDataEquipped> skinGate;
    engine::Ref<SkinDataEquipped> skinAccBush_1;
    engine::Ref<SkinDataEquipped> skinAccBush_2;
    engine::Ref<SkinDataEquipped> skinAccStatue_1;
    engine::Ref<SkinDataEquipped> skinAccStatue_2;
    int32_t _index = 0;
    bool isDigging = false;
    bool isCovering = false;
    engine::Quat localRotaionDigObject{1, 0, 0, 0};
    engine::Ref<DigObject> currentDigObjectInteractive;
    bool isUnlocked = false;
    bool isBooked = false;
    int32_t level = 0;
    LAHAT_STATE state = LAHAT_STATE::LOCKED;
    engine::Ref<LahanChunk> lahan;
    engine::EventSlot<> OnUnlockedEvent;
    std::vector<engine::Ref<engine::SceneObject>> bookedJiarahPoint;
    engine::Event<> OnNPCFamiliesForceToSelfCover;
    engine::Event<LAHAT_STATE> OnStateChanged;
    engine::Event<int32_t> OnUpgraded;
    engine::Ref<engine::SceneObject> vfxDigByNPC;
    bool _familyCoverInProgress = false;
    bool _coverCompleted = false;
    /// Real (unscaled) seconds of the world clock.
    double _familyCoverDeadline = 0;
    /// Real seconds a family self-cover takes.
    float familyCoverDelay = 4.5f;

private:
    void OnOwnStateChanged(LAHAT_STATE newState);
    void UpdateModelState();
    void Unlocking();
    void Digging();
    void CoverFilling();
    void FillingByPlayer();
    void MovePlayerToStandingPoint();
    void SetColliderEnabled(bool enabled);
    void OnWaitCoverOver();
    void StartActiveDuration();
    void OnTimeToFlatten();
    void ReSetupDigObject();
    void CompleteCovering();
    void PlaceCoffin(const std::string& coffinTemplate, bool identityRotation);
    void StartWaitCover();
    engine::Routine AnnounceBooked();
    /// At load the default accessories go in without touching the inventory.
    void UpgradeLahat(bool atLoad);
    static Player::Player_JenazahHandler* CoffinHandler();
    /// The player swings the shovel while he plays this grave's minigame.
    void SetPlayerAtWork(bool atWork);
    void CompleteCoverSequence(const char* source);
    engine::Routine FamilyCoverRoutine();
    bool PlayerCarriesCoffin() const;
    DigObject* CurrentDigObject() const;
    void EquipSkin(LahatSkinSlot slot, int minimumLevel, const ItemData_Skin* itemSkinData);
    void HideWaitBar();
    KuburanManager* Registry();

    engine::Task _familyCoverRoutine;
    engine::Task activeDurationStart_;
    engine::Task bookedAnnouncement_;
    engine::Subscription ownStateHandler_;
    bool playerAtWork_ = false;
};

}  // namespace TamrokCode
