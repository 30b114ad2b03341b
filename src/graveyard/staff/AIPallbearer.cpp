/*
 * Runs a pallbearer team's job as a chain of callbacks: book a hearse, walk to it, prepare, pick
 * up the coffin, walk to the grave, drop the coffin, then look for the next hearse or go home.
 * WalkTo drives the walking legs and calls the given handler on arrival, while the pick-up and
 * drop states signal their end through events held in stateDone_. The flags
 * isGoingToPickupCustomer and isGoingToBury mark the two halves of a job and decide whether new
 * hearses, a lost coffin or a stand-down are acted on. ReleaseHearseBooking reads the first flag,
 * so it has to run before that flag is cleared.
 */
#include "graveyard/staff/AIPallbearer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/character/DoTransformClass.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/staff/SkinModel_PallbearerPerson.h"

namespace TamrokCode {

namespace {
/// Seconds between booking a hearse and setting off, and between a taken coffin and the recheck.
constexpr float kStartDelay = 0.3f;
/// Seconds after a load before the team sits down at its station.
constexpr float kLoadedStandbyDelay = 0.5f;
/// Seconds the team takes to face the hearse.
constexpr float kFaceHearseSeconds = 1;
}  // namespace

void PickUpCoffin_AIState::Describe(engine::Schema<PickUpCoffin_AIState>& schema) {
    schema.Field("pickSeconds", &PickUpCoffin_AIState::pickSeconds);
}

// The pose changes on entry, but OnPicked waits for pickSeconds; AIPallbearer listens to it to
// start the walk to the grave.
void PickUpCoffin_AIState::EnterState() {
    if (AIPallbearer* team = Object().GetComponent<AIPallbearer>()) team->SetAnimationCarry(true);
    picking_ = After(pickSeconds, [this] { OnPicked.Raise(); });
}

// Leaving early cancels the timer, so an interrupted pick-up does not raise OnPicked and send the
// team to a grave.
void PickUpCoffin_AIState::ExitState() {
    picking_.Cancel();
}

void DropCoffin_AIState::Describe(engine::Schema<DropCoffin_AIState>& schema) {
    schema.Field("dropSeconds", &DropCoffin_AIState::dropSeconds);
}

// Mirror of the pick-up state: the carry pose ends at once, and OnFinished follows after
// dropSeconds, which leads to CoffinDropped.
void DropCoffin_AIState::EnterState() {
    if (AIPallbearer* team = Object().GetComponent<AIPallbearer>()) team->SetAnimationCarry(false);
    dropping_ = After(dropSeconds, [this] { OnFinished.Raise(); });
}

void DropCoffin_AIState::ExitState() {
    dropping_.Cancel();
}

void AIPallbearer::Describe(engine::Schema<AIPallbearer>& schema) {
    using Self = AIPallbearer;
    schema.Field("pallBase", &Self::pallBase)
        .Field("preparingTime", &Self::preparingTime)
        .Field("templateFamily", &Self::templateFamily)
        .Field("uIProgressBarPickupPreparingTime", &Self::uIProgressBarPickupPreparingTime)
        .Field("skinDataEquipped", &Self::skinDataEquipped)
        .Field("idleState", &Self::idleState)
        .Field("moveToState", &Self::moveToState)
        .Field("pickUpCoffinState", &Self::pickUpCoffinState)
        .Field("dropCoffinState", &Self::dropCoffinState)
        .Field("PallbearerBase", &Self::PallbearerBase)
        .Event("OnSlowSetanOn", &Self::OnSlowSetanOn)
        .Event("OnSlowSetanOff", &Self::OnSlowSetanOff)
        .Field("isStandby", &Self::isStandby)
        .Field("isBusy", &Self::isBusy)
        .Field("isGoingToPickupCustomer", &Self::isGoingToPickupCustomer)
        .Field("isGoingToBury", &Self::isGoingToBury)
        .Property("familyCount", &Self::FamilyCount)
        .Property("speed", &Self::Speed)
        .Operation("ReCheckMobilJenazahAvail", &Self::ReCheckMobilJenazahAvail)
        .Operation("MoveToPallbearerBase", &Self::MoveToPallbearerBase)
        .Operation("StandbyOnBase", &Self::StandbyOnBase)
        .Operation("SlowEffect", &Self::SlowEffect)
        .Operation("ResetSpeed", &Self::ResetSpeed);
}

void AIPallbearer::OnCreate() {
    agent = Object().GetComponent<engine::nav::NavAgent>();
    countdownTimer = Object().GetComponent<CountdownTimer>();
}

void AIPallbearer::OnStart() {
    brain = Object().GetComponent<AI::AIBrain>();
    if (AI::AIBrain* own = brain.Get()) own->SwitchStateTo(idleState);
    // Duty is tested when the delay ends, not when the load event fires, so the test sees the lock
    // state the station has by then.
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] {
        // A team of a station not yet bought is scene dressing: a load leaves it where it stands.
        standby_ = After(kLoadedStandbyDelay, [this] {
            if (IsOnDuty()) StandbyOnBase();
        });
    });
}

// A team destroyed on its way to a hearse gives the booking back, otherwise the hearse would stay
// marked and other teams would skip it. Family members still with the team are sent home.
void AIPallbearer::OnDestroy() {
    ReleaseHearseBooking();
    for (const engine::Ref<AINPCFamily>& member : families)
        if (AINPCFamily* family = member.Get()) family->ReleaseGoHome();
    families.clear();
}

float AIPallbearer::Speed() const {
    const engine::nav::NavAgent* walker = agent.Get();
    return walker ? walker->speed : 0.0f;
}

bool AIPallbearer::IsOnDuty() const {
    const Interactable_PallbearerBase* station = pallBase.Get();
    return station && station->isUnlocked;
}

const ItemData_Skin* AIPallbearer::CrewSkin() const {
    const SkinDataEquipped* slot = skinDataEquipped.Get();
    return slot ? slot->CurrentSkin() : nullptr;
}

// Gives the grave's scene object as a walking target, or null once MoveToPallbearerBase has
// cleared the booking.
engine::SceneObject* AIPallbearer::GetLahatToBook() const {
    Interactable_Lahat* grave = bookedLahat.Get();
    return grave ? &grave->Object() : nullptr;
}

// Looks on the worn model's root first and then among its children, so a skin may carry the
// component at either place. Returns null while no crew model is worn, and callers have to handle
// that.
SkinModel_PallbearerPerson* AIPallbearer::GetSkinData() const {
    const SkinDataEquipped* slot = skinDataEquipped.Get();
    engine::SceneObject* model = slot ? slot->currentSkinModel.Get() : nullptr;
    if (!model) return nullptr;
    if (auto* own = model->GetComponent<SkinModel_PallbearerPerson>()) return own;
    return model->GetComponentInChildren<SkinModel_PallbearerPerson>();
}

// A hearse ignored here is not lost: ReCheckMobilJenazahAvail goes through the plot's parked
// hearses when the current job ends.
void AIPallbearer::Lahan_OnMobilJenazahArrived(engine::Ref<MobilJenazah> hearse) {
    if (isGoingToBury || isGoingToPickupCustomer) return;
    MoveToPickUpCustomer(hearse);
}

void AIPallbearer::MoveToPickUpCustomer(engine::Ref<MobilJenazah> hearse) {
    MobilJenazah* target = hearse.Get();
    if (!target) return;
    if (target->IsPicked() || target->isBookedByPallbearer) {
        engine::log::Warn("{}: hearse {} is already taken or booked", DebugName(), target->DebugName());
        return;
    }
    // The booking mark and the flag are set together because ReleaseHearseBooking needs the flag
    // to know that the mark belongs to this team.
    target->isBookedByPallbearer = true;
    isGoingToPickupCustomer = true;
    mobilJenazah = hearse;
    // The grave is remembered apart from the hearse, as it is needed after the team has left the
    // hearse behind.
    bookedLahat = target->lahatTujuan;
    // Drops listeners of an earlier errand. A team called back while walking home must not run
    // ArrivedAtBase when it reaches the hearse.
    arrival_.Reset();
    stateDone_.Reset();
    // Heard from the booking on, so a coffin the player takes at any moment sends the team on.
    hearsePicked_ = target->OnPickedEvent.Subscribe([this] { HearsePicked(); });
    // The hearse may vanish or the job may be given up during the delay, so both are tested again
    // before walking.
    delayed_ = After(kStartDelay, [this] {
        MobilJenazah* booked = mobilJenazah.Get();
        if (!booked || !isGoingToPickupCustomer) return;
        WalkTo(booked->pickupPoint.Get(), &AIPallbearer::ArrivedAtHearse);
    });
}

// Shared by the walks to hearse, grave and base. There is one arrival_ subscription, so a new walk
// replaces the handler of the previous one. Without a brain or move state the error is logged and
// onArrived is not called.
void AIPallbearer::WalkTo(const engine::SceneObject* target, void (AIPallbearer::*onArrived)()) {
    MoveToTarget_AIState* move = moveToState.Get();
    AI::AIBrain* own = brain.Get();
    if (!move || !own) {
        engine::log::Error("{}: a team walks only with a brain and a move state", DebugName());
        return;
    }
    arrival_ = move->OnTargetReached.Subscribe([this, onArrived] {
        // Dropped before the handler runs, because the handler may call WalkTo again; resetting
        // afterwards would remove the new walk's subscription.
        arrival_.Reset();
        (this->*onArrived)();
    });
    move->SetTarget(target);
    own->SwitchState(move);
}

// Switches from the fetching half of the job to the burying half. If the coffin went while the
// team was walking, the team turns back and the player is notified.
void AIPallbearer::ArrivedAtHearse() {
    isGoingToPickupCustomer = false;
    MobilJenazah* hearse = mobilJenazah.Get();
    if (!hearse || hearse->IsPicked()) {
        MoveToPallbearerBase();
        TRNotification::ShowNotification(UIText("coffin.alreadyTaken"), NOTIF_TYPE::WARNING);
        return;
    }
    // Set before the preparation starts, so that new arrivals are ignored and HearsePicked leaves
    // a coffin lost during the countdown to PreparationDone.
    isGoingToBury = true;
    hearse->PreparedToPickUp();
    // The turn runs alongside the countdown. With the default preparingTime the team faces the
    // hearse after 1 second and takes the coffin after 3.
    turning_ = Start(DoTransformClass::RotateTowardTarget(&Object(), &hearse->Object(), kFaceHearseSeconds));
    if (CountdownTimer* timer = countdownTimer.Get()) {
        timer->StartCountdown(preparingTime, uIProgressBarPickupPreparingTime, [this] { PreparationDone(); });
    } else {
        engine::log::Warn("{}: no countdown timer, the coffin is taken at once", DebugName());
        PreparationDone();
    }
}

// Reacts once to a coffin taken by someone else. The flag is read after the delay: a team still
// walking looks for another hearse, while one already preparing goes on to its own check in
// PreparationDone.
void AIPallbearer::HearsePicked() {
    hearsePicked_.Reset();
    delayed_ = After(kStartDelay, [this] {
        if (!isGoingToBury) ReCheckMobilJenazahAvail();
    });
}

void AIPallbearer::PreparationDone() {
    MobilJenazah* hearse = mobilJenazah.Get();
    if (!hearse || hearse->IsPicked()) {
        // Gone or emptied while the team got ready: nothing to carry.
        ReCheckMobilJenazahAvail();
        return;
    }
    isGoingToBury = true;
    // Stops listening before the team takes the coffin itself, so its own pick-up cannot be
    // mistaken for one by the player.
    hearsePicked_.Reset();
    // Stored in the team before the hearse is told of the pick-up, so the identity read below does
    // not depend on what the hearse keeps afterwards.
    jenazahCarried = hearse->dataJenazahStatus;
    hearse->OnPickedUpByPallbearer();
    if (PickUpCoffin_AIState* pick = pickUpCoffinState.Get()) {
        // Subscribed before the switch, so the signal is heard however soon after entry it comes.
        stateDone_ = pick->OnPicked.Subscribe([this] { CoffinPicked(); });
        if (AI::AIBrain* own = brain.Get()) own->SwitchState(pick);
    }
    const DataJenazah_Identity* identity = jenazahCarried.identity.Get();
    SkinModel_PallbearerPerson* crew = GetSkinData();
    if (identity && crew) {
        crew->SetCustomer(*this, templateFamily, families,
                          identity->GetRandomFromFamilyGroup(GetWorld().random));
    } else {
        engine::log::Warn("{}: no family walks along (identity or crew model missing)", DebugName());
    }
}

void AIPallbearer::CoffinPicked() {
    stateDone_.Reset();
    WalkTo(GetLahatToBook(), &AIPallbearer::ArrivedAtGrave);
}

// SetStartFilling is both the test and the first step of the burial, so it is called once per
// arrival. On success the drop state runs and leads to CoffinDropped; without a drop state that
// step follows directly.
void AIPallbearer::ArrivedAtGrave() {
    Interactable_Lahat* grave = bookedLahat.Get();
    // Only a dug, empty grave takes the coffin; anything else sends the family home and the team on.
    if (!grave || !grave->SetStartFilling()) {
        engine::log::Warn("{}: the booked grave cannot take the coffin", DebugName());
        SetAnimationCarry(false);
        ReleaseFamilies(false);
        ReCheckMobilJenazahAvail();
        return;
    }
    if (DropCoffin_AIState* drop = dropCoffinState.Get()) {
        stateDone_ = drop->OnFinished.Subscribe([this] { CoffinDropped(); });
        if (AI::AIBrain* own = brain.Get()) own->SwitchState(drop);
    } else {
        CoffinDropped();
    }
}

// The grave gets the crew skin if it is an ItemData_Skin_PallPerson, otherwise null. The family is
// released before the recheck, since the recheck may start the next job and the families list has
// to be empty by then.
void AIPallbearer::CoffinDropped() {
    stateDone_.Reset();
    if (Interactable_Lahat* grave = bookedLahat.Get())
        grave->SetFilledStartWaitCoverCountdown(dynamic_cast<const ItemData_Skin_PallPerson*>(CrewSkin()));
    ReleaseFamilies(true);
    ReCheckMobilJenazahAvail();
}

// True sends the family on to the grave, false sends it home. Vanished members are logged and
// skipped, and the list is emptied either way, so FamilyCount drops to 0.
void AIPallbearer::ReleaseFamilies(bool toGrave) {
    for (const engine::Ref<AINPCFamily>& member : families) {
        AINPCFamily* family = member.Get();
        if (!family) {
            engine::log::Warn("{}: a family member vanished before release", DebugName());
            continue;
        }
        if (toGrave)
            family->ReleaseFromPallbearer();
        else
            family->ReleaseGoHome();
    }
    families.clear();
}

// Clears the hearse's mark only while the team is still on its way to it. The job flag is left as
// it is, so callers clear it afterwards; a second call then changes nothing.
void AIPallbearer::ReleaseHearseBooking() {
    hearsePicked_.Reset();
    // A hearse still waiting for this team is handed back to the plot's other teams.
    if (MobilJenazah* hearse = mobilJenazah.Get(); hearse && !hearse->IsPicked() && isGoingToPickupCustomer)
        hearse->isBookedByPallbearer = false;
}

// Takes the first free hearse in the plot's order. With three parked, the first emptied and the
// second booked by another team, the third is chosen. A hearse this team has just handed back
// counts as free again.
void AIPallbearer::ReCheckMobilJenazahAvail() {
    ReleaseHearseBooking();
    isGoingToPickupCustomer = false;
    isGoingToBury = false;
    const Interactable_PallbearerBase* station = pallBase.Get();
    LahanChunk* plot = station ? station->lahan.Get() : nullptr;
    if (plot) {
        for (const engine::Ref<MobilJenazah>& parked : plot->mobilJenazahArrived) {
            const MobilJenazah* hearse = parked.Get();
            if (hearse && !hearse->IsPicked() && !hearse->isBookedByPallbearer) {
                MoveToPickUpCustomer(parked);
                return;
            }
        }
    }
    MoveToPallbearerBase();
}

// Forgets the job completely before walking, so later steps find neither hearse nor grave.
void AIPallbearer::MoveToPallbearerBase() {
    // Sent home by hand while walking to a hearse, the team gives that hearse back to the plot.
    ReleaseHearseBooking();
    // A pending start or recheck would otherwise pull the team away from its walk home.
    delayed_.Cancel();
    isGoingToPickupCustomer = false;
    isGoingToBury = false;
    bookedLahat = nullptr;
    mobilJenazah = nullptr;
    WalkTo(PallbearerBase.Get(), &AIPallbearer::ArrivedAtBase);
}

// The steps depend on their order: stateDone_ goes first so that a running pick-up or drop cannot
// continue the job, and MoveToPallbearerBase comes last because it needs the fetching flag to hand
// back the hearse.
void AIPallbearer::StandDown() {
    if (!isGoingToBury && !isGoingToPickupCustomer) return;
    stateDone_.Reset();
    SetAnimationCarry(false);
    ReleaseFamilies(false);
    MoveToPallbearerBase();
}

void AIPallbearer::ArrivedAtBase() {
    if (AI::AIBrain* own = brain.Get()) own->SwitchStateTo(idleState);
    isBusy = false;
    OnBusyChanged.Raise(false);
    StandbyOnBase();
}

// Only the formation turns now; the sitting pose and the move to the standby point follow one
// frame later through SetAnimationStandby.
void AIPallbearer::StandbyOnBase() {
    if (SkinModel_PallbearerPerson* crew = GetSkinData())
        if (engine::SceneObject* root = crew->FormationRoot())
            if (const engine::SceneObject* point = StandbyPoint()) root->SetRotation(point->Rotation());
    standby_ =
        Start(WaitForSecondsHelper::WaitForOneFrameWithCallback([this] { SetAnimationStandby(true); }));
}

// The point belongs to the station's base skin, not to the team. Without an equipped base model it
// is null, and the team then sits down where it stands.
const engine::SceneObject* AIPallbearer::StandbyPoint() const {
    const Interactable_PallbearerBase* station = pallBase.Get();
    const SkinDataEquipped* slot = station ? station->skinBaseEquipped.Get() : nullptr;
    const engine::SceneObject* model = slot ? slot->currentSkinModel.Get() : nullptr;
    if (!model) return nullptr;
    const SkinModel_PallbearerBase* base = model->GetComponent<SkinModel_PallbearerBase>();
    if (!base) base = model->GetComponentInChildren<SkinModel_PallbearerBase>();
    return base ? base->pallbearPersonStandbyPoint.Get() : nullptr;
}

// originalSpeed is the base that SlowEffect and ResetSpeed work from. A null skin keeps the
// previous speed.
void AIPallbearer::InitializeSpeed(const ItemData_Skin* skin) {
    if (!skin) return;
    originalSpeed = skin->variable1;
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = originalSpeed;
}

// A change the slot refuses leaves pose and speed untouched.
void AIPallbearer::SetSkinPallPerson(const ItemData_Skin* skin) {
    SkinDataEquipped* slot = skinDataEquipped.Get();
    if (!slot || !slot->Set(skin, true)) return;
    StandbyOnBase();
    InitializeSpeed(skin);
}

// The family moves in step with the crew, whereas the carry and standby poses concern the crew
// alone.
void AIPallbearer::SetAnimationMove(bool moving) {
    if (SkinModel_PallbearerPerson* crew = GetSkinData()) crew->SetAnimMove(moving);
    for (const engine::Ref<AINPCFamily>& member : families)
        if (AINPCFamily* family = member.Get()) family->SetAnimationMove(moving);
}

void AIPallbearer::SetAnimationCarry(bool carry) {
    if (SkinModel_PallbearerPerson* crew = GetSkinData()) crew->SetAnimCarry(carry);
}

void AIPallbearer::SetAnimationStandby(bool standby) {
    if (SkinModel_PallbearerPerson* crew = GetSkinData())
        crew->SetAnimStandBy(standby);
    else
        engine::log::Warn("{}: no crew model to sit down", DebugName());
    if (standby) {
        if (const engine::SceneObject* point = StandbyPoint()) {
            Object().SetPosition(point->Position());
            Object().SetRotation(point->Rotation());
            // The agent is moved along with the object, so its own position agrees with the new
            // place.
            if (engine::nav::NavAgent* walker = agent.Get()) walker->Warp(point->Position());
        }
    } else if (SkinModel_PallbearerPerson* crew = GetSkinData()) {
        // Undoes the turn StandbyOnBase gave the formation, so the bearers line up with the
        // walking object again.
        if (engine::SceneObject* root = crew->FormationRoot()) {
            root->SetLocalPosition(engine::Vec3(0));
            root->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        }
    }
    isStandby = standby;
}

// percent is a fraction: 0.25 on an originalSpeed of 4 gives 3. Working from originalSpeed rather
// than the current speed means repeated slowdowns do not add up.
void AIPallbearer::SlowEffect(float percent) {
    isSlowed = true;
    const float slowed = (1 - percent) * originalSpeed;
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = slowed;
    OnSlowSetanOn.Raise();
    engine::log::Warn("Slow Effect: {}", slowed);
}

void AIPallbearer::ResetSpeed() {
    isSlowed = false;
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = originalSpeed;
    OnSlowSetanOff.Raise();
    engine::log::Warn("Reset Speed: {}", originalSpeed);
}

}  // namespace TamrokCode
