#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/data/Data_JenazahCustomer.h"

namespace engine::nav {
class NavAgent;
}

namespace TamrokCode {

class AINPCFamily;
class CountdownTimer;
class Idle_AIState;
class Interactable_Lahat;
class Interactable_PallbearerBase;
class ItemData_Skin;
class MobilJenazah;
class MoveToTarget_AIState;
class ProgressDisplay;
class SkinDataEquipped;
class SkinModel_PallbearerPerson;

/// Taking the coffin out of the hearse: the carry pose goes on, and half a second later `OnPicked`.
class PickUpCoffin_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<PickUpCoffin_AIState>& schema);
    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;

    /// Seconds from entry to `OnPicked`.
    float pickSeconds = 0.5f;
    engine::Event<> OnPicked;

private:
    engine::Task picking_;
};

/// Laying the coffin into the grave: the carry pose goes off, and half a second later `OnFinished`.
class DropCoffin_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<DropCoffin_AIState>& schema);
    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;

    float dropSeconds = 0.5f;
    engine::Event<> OnFinished;

private:
    engine::Task dropping_;
};

/// A pallbearer team: one navigation agent carrying the crew skin's model, whose bearers are animated
/// together. Fetches the coffin from a hearse parked at its plot, brings the family along, lays the
/// coffin into the booked grave, then serves the next waiting hearse or walks home to its station.
class AIPallbearer : public engine::Component {
public:
    static void Describe(engine::Schema<AIPallbearer>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The plot chose this team for a newly parked hearse; a team already on a job ignores it.
    void Lahan_OnMobilJenazahArrived(engine::Ref<MobilJenazah> mobilJenazah);
    /// Books the hearse and walks to it; a hearse whose coffin is taken or booked is refused.
    void MoveToPickUpCustomer(engine::Ref<MobilJenazah> mobilJenazah);
    /// Clears both job flags, then serves the first parked hearse of the plot that is free, or goes home.
    void ReCheckMobilJenazahAvail();
    void MoveToPallbearerBase();
    /// Gives up a duty under way: the hearse is handed back, the family goes home, a carried coffin is put
    /// down and the team walks back to its station. Nothing for a team at rest.
    void StandDown();
    /// Faces the station's standby point and sits down at the end of the frame.
    void StandbyOnBase();
    /// Agent speed and `originalSpeed` from the skin's `variable1` (m/s).
    void InitializeSpeed(const ItemData_Skin* skin);
    void SetSkinPallPerson(const ItemData_Skin* skin);
    void SetAnimationMove(bool moving);
    void SetAnimationCarry(bool carry);
    void SetAnimationStandby(bool standby);
    /// A ghost slows the team to (1 - percent) of its crew speed.
    void SlowEffect(float percent);
    void ResetSpeed();

    SkinModel_PallbearerPerson* GetSkinData() const;
    engine::Ref<SkinDataEquipped> GetSkinDataEquipped() const { return skinDataEquipped; }
    /// The crew skin worn, or none.
    const ItemData_Skin* CrewSkin() const;
    engine::SceneObject* GetLahatToBook() const;
    /// The team's station is bought.
    bool IsOnDuty() const;
    int FamilyCount() const { return static_cast<int>(families.size()); }
    /// The agent's top speed, m/s.
    float Speed() const;

    engine::Ref<Interactable_PallbearerBase> pallBase;
    engine::Ref<AI::AIBrain> brain;
    engine::Ref<engine::nav::NavAgent> agent;
    engine::Ref<CountdownTimer> countdownTimer;
    /// Seconds at the hearse before the coffin is taken.
    float preparingTime = 3;
    /// The content template of a family member.
    std::string templateFamily = "people/family";
    engine::Ref<ProgressDisplay> uIProgressBarPickupPreparingTime;
    engine::Ref<SkinDataEquipped> skinDataEquipped;
    engine::Ref<Idle_AIState> idleState;
    engine::Ref<MoveToTarget_AIState> moveToState;
    engine::Ref<PickUpCoffin_AIState> pickUpCoffinState;
    engine::Ref<DropCoffin_AIState> dropCoffinState;
    bool isStandby = true;
    bool isBusy = false;
    engine::Ref<MobilJenazah> mobilJenazah;
    DataJenazahStatus jenazahCarried;
    engine::Ref<Interactable_Lahat> bookedLahat;
    std::vector<engine::Ref<AINPCFamily>> families;
    engine::Event<bool> OnBusyChanged;
    bool isGoingToPickupCustomer = false;
    bool isGoingToBury = false;
    /// Where the team walks home to.
    engine::Ref<engine::SceneObject> PallbearerBase;
    float originalSpeed = 0;
    bool isSlowed = false;
    engine::EventSlot<> OnSlowSetanOn;
    engine::EventSlot<> OnSlowSetanOff;

private:
    void WalkTo(const engine::SceneObject* target, void (AIPallbearer::*onArrived)());
    void ArrivedAtHearse();
    void HearsePicked();
    void PreparationDone();
    void CoffinPicked();
    void ArrivedAtGrave();
    void CoffinDropped();
    void ArrivedAtBase();
    void ReleaseFamilies(bool toGrave);
    void ReleaseHearseBooking();
    const engine::SceneObject* StandbyPoint() const;

    engine::Subscription arrival_;
    engine::Subscription hearsePicked_;
    engine::Subscription stateDone_;
    engine::Subscription loaded_;
    engine::Task delayed_;
    engine::Task standby_;
    engine::Task turning_;
};

}  // namespace TamrokCode
