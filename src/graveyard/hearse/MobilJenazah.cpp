/*
 * Drives a hearse through five states: arriving, queueing, driving to a plot, standing parked and
 * leaving. Each state starts one coroutine of the hearse on entry and cancels it on exit; the
 * coroutine waits for arrival, time or pickup and then asks for the next state itself. Acceptance
 * and rejection cut in with transitions of their own, while a pickup sets the flag the parked
 * coroutine waits on. The queue place and the parking spot are held along the way and given back
 * by RemoveFromAntrian and ReleaseBookings.
 */
#include "graveyard/hearse/MobilJenazah.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"

namespace TamrokCode {

namespace {
/// The hearse arrives as soon as it is within its stopping distance, and passes no trigger contact on.
constexpr WalkerRules kHearseRules{.arrivalNeedsNoPath = false, .forwardsTriggers = false};
}  // namespace

void SecondsRange::Describe(engine::Schema<SecondsRange>& schema) {
    schema.Field("min", &SecondsRange::min).Field("max", &SecondsRange::max);
}

void MobilJenazahStateDatang::EnterState(MobilJenazah& owner) {
    owner.EnterStateNamed("MobilJenazahStateDatang");
    // The handle is kept on the hearse so that ExitState can cancel this same task. A hearse sent
    // away while still arriving is then not pulled into the waiting state by a leftover wait.
    owner.taskDatang_ = owner.Start(owner.TaskDatang());
}

void MobilJenazahStateDatang::ExitState(MobilJenazah& owner) {
    owner.taskDatang_.Cancel();
}

void MobilJenazahStateNunggu::EnterState(MobilJenazah& owner) {
    owner.EnterStateNamed("MobilJenazahStateNunggu");
    owner.taskCapekNgantri_ = owner.Start(owner.TaskCapekNgantri());
}

void MobilJenazahStateNunggu::ExitState(MobilJenazah& owner) {
    // This stops the fed-up timer once the hearse is accepted or rejected. Left running, it would
    // later send a hearse away that is driving to its plot or parked there.
    owner.taskCapekNgantri_.Cancel();
}

void MobilJenazahStateGoToParkingKavling::EnterState(MobilJenazah& owner) {
    owner.EnterStateNamed("MobilJenazahStateGoToParkingKavling");
    owner.taskGoToKavlingParking_ = owner.Start(owner.TaskGoToParkingKavling());
}

void MobilJenazahStateGoToParkingKavling::ExitState(MobilJenazah& owner) {
    owner.taskGoToKavlingParking_.Cancel();
}

void MobilJenazahStateNuruninPenumpang::EnterState(MobilJenazah& owner) {
    owner.EnterStateNamed("MobilJenazahStateNuruninPenumpang");
    owner.taskNuruninPenumpang_ = owner.Start(owner.TaskNuruninPenumpang());
}

void MobilJenazahStateNuruninPenumpang::ExitState(MobilJenazah& owner) {
    owner.taskNuruninPenumpang_.Cancel();
}

void MobilJenazahStatePergi::EnterState(MobilJenazah& owner) {
    owner.EnterStateNamed("MobilJenazahStatePergi");
    owner.taskPergi_ = owner.Start(owner.TaskPergi());
}

void MobilJenazahStatePergi::ExitState(MobilJenazah& owner) {
    owner.taskPergi_.Cancel();
}

void MobilJenazah::Describe(engine::Schema<MobilJenazah>& schema) {
    schema.Base<NpcWalker>()
        .Field("col", &MobilJenazah::col)
        .Field("isMobilArrivedOnKavling", &MobilJenazah::isMobilArrivedOnKavling)
        .Field("lahatTujuan", &MobilJenazah::lahatTujuan)
        .Field("dataJenazahStatus", &MobilJenazah::dataJenazahStatus)
        .Field("pickupPoint", &MobilJenazah::pickupPoint)
        .Field("skinChangerCustomer", &MobilJenazah::skinChangerCustomer)
        .Field("nameState", &MobilJenazah::nameState)
        .Field("ngantriManager", &MobilJenazah::ngantriManager)
        .Field("positionExit", &MobilJenazah::positionExit)
        .Field("exitStoppingDistance", &MobilJenazah::exitStoppingDistance)
        .Field("rateDurationCapekNgantri", &MobilJenazah::rateDurationCapekNgantri)
        .Field("isBookedByPallbearer", &MobilJenazah::isBookedByPallbearer)
        .Field("lahanTransform", &MobilJenazah::lahanTransform)
        .Field("kavling", &MobilJenazah::kavling)
        .Event("OnWaitNuruninPenumpang", &MobilJenazah::OnWaitNuruninPenumpang)
        .Event("OnPickedNuruninPenumpang", &MobilJenazah::OnPickedNuruninPenumpang)
        .Event("OnRejected", &MobilJenazah::OnRejected)
        .Event("OnCapekNgantriEvent", &MobilJenazah::OnCapekNgantriEvent)
        .Event("OnStartMove", &MobilJenazah::OnStartMoveEvent)
        .Event("OnStopMove", &MobilJenazah::OnStopMoveEvent)
        .Property("IsPicked", &MobilJenazah::IsPicked)
        .Property("IsBookedByPallbearer", &MobilJenazah::IsBookedByPallbearer)
        .Property("CheckNpcAntrianPertama", &MobilJenazah::CheckNpcAntrianPertama)
        .Operation("SetDebugData", &MobilJenazah::SetDebugData)
        .Operation("TamuDitolak", &MobilJenazah::TamuDitolak)
        .Operation("OnPickedUpByPallbearer", &MobilJenazah::OnPickedUpByPallbearer)
        .Operation("PickedUpByPlayer", &MobilJenazah::PickedUpByPlayer)
        .Operation("PreparedToPickUp", &MobilJenazah::PreparedToPickUp)
        .Operation("ChangeStateToDatang", &MobilJenazah::ChangeStateToDatang)
        .Operation("ChangeStateToNunggu", &MobilJenazah::ChangeStateToNunggu)
        .Operation("ChangeStateToGoToParkingKavling", &MobilJenazah::ChangeStateToGoToParkingKavling)
        .Operation("ChangeStateToNuruninPenumpang", &MobilJenazah::ChangeStateToNuruninPenumpang)
        .Operation("ChangeStateToPergi", &MobilJenazah::ChangeStateToPergi)
        .Operation("GoToKavling", &MobilJenazah::GoToKavling)
        .Operation("AddToAntrian", &MobilJenazah::AddToAntrian)
        .Operation("RemoveFromAntrian", &MobilJenazah::RemoveFromAntrian)
        .Operation("NuruninPenumpang", &MobilJenazah::NuruninPenumpang);
}

MobilJenazah::MobilJenazah() : NpcStateMachine<MobilJenazah>(kHearseRules) {}

void MobilJenazah::OnEnable() {
    TransitionToState(stateDatang);
    SetDataJenazah(engine::AssetRef<Data_JenazahCustomer>(KuburanClass::GetCustomerFromPool()));
    if (CharacterSkinChanger* passenger = skinChangerCustomer.Get()) {
        // Any link of this chain may be missing: no identity, no family group, an empty first
        // entry or no attendants all leave the passenger's skin as it is.
        const DataJenazah_Identity* identity = dataJenazahStatus.identity.Get();
        const DataJenazah_Families* family =
            identity && !identity->familiesGroup.empty() ? identity->familiesGroup.front().Get() : nullptr;
        if (family && !family->attendantFamilies.empty())
            passenger->SetSkin(family->attendantFamilies.front().Get());
    }
    // A collider that is already assigned is kept. It is switched off at once, because the coffin
    // is no target for the player until the hearse has parked.
    if (!col) col = GetComponent<engine::physics::Collider>();
    SetCol(false);
}

void MobilJenazah::OnDestroy() {
    // A hearse that goes with its spot or queue place still held gives them back.
    RemoveFromAntrian();
    ReleaseBookings();
}

void MobilJenazah::SetDataJenazah(engine::AssetRef<Data_JenazahCustomer> customer) {
    dataJenazah_ = customer;
    // The details are drawn with the random generator, so a second draw could give another
    // deceased. Read dataJenazahStatus instead of drawing again. A null customer leaves the
    // earlier status in place.
    if (customer) dataJenazahStatus = customer->GetJenazahData(GetRandom());
}

void MobilJenazah::EnterStateNamed(const char* name) {
    nameState = name;
    if (isDebugActive) engine::log::Debug("{}: EnterState {}", DebugName(), nameState);
}

void MobilJenazah::SetCol(bool enabled) {
    if (engine::physics::Collider* collider = col.Get()) collider->SetEnabled(enabled);
}

void MobilJenazah::AddToAntrian() {
    if (NgantriManager* queue = ngantriManager.Get()) queue->AddAgentToList(agent);
}

void MobilJenazah::RemoveFromAntrian() {
    if (NgantriManager* queue = ngantriManager.Get()) queue->RemoveAgentInList(agent);
}

bool MobilJenazah::CheckNpcAntrianPertama() const {
    const NgantriManager* queue = ngantriManager.Get();
    const engine::nav::NavAgent* own = agent.Get();
    // Index 0 is the head of the queue. A hearse without a queue or an agent never counts as
    // first.
    return queue && own && queue->GetAgentOrderIndex(*own) == 0;
}

engine::Routine MobilJenazah::TaskDatang() {
    // Joining the queue is what gets the hearse a destination; this task sets none itself and only
    // waits to arrive.
    AddToAntrian();
    isAgentMove = true;
    OnStartMove();
    engine::nav::NavAgent* own = agent.Get();
    if (own && !own->IsOnNavMesh()) {
        // Made off the mesh: the queue could not send it yet.
        co_await engine::Until{[this] { return agent && agent->IsOnNavMesh(); }};
        // Now that the agent stands on the mesh, lining up again gives it the place it could not
        // be sent to before. The queue is fetched anew because the wait may have outlasted it.
        if (NgantriManager* queue = ngantriManager.Get()) queue->LineUpAgents();
    }
    co_await engine::Until{[this] { return HasReachedDestination(); }};
    TransitionToState(stateNunggu);
}

engine::Routine MobilJenazah::TaskCapekNgantri() {
    // The upper bound is excluded: with 10 and 30 the wait lasts 10 to 29 whole seconds.
    const int seconds = GetRandom().Range(rateDurationCapekNgantri.min, rateDurationCapekNgantri.max);
    co_await engine::Seconds(seconds);
    // This transition runs ExitState, which cancels the very task that is running here. The events
    // below must therefore follow without another co_await in between.
    TransitionToState(statePergi);
    OnCapekNgantriEvent.Raise();
    OnCapekNgantri.Raise();
}

// Both lookups that can fail come before any field is written, so a hearse turned down here keeps
// its state, its queue place and its running fed-up timer.
void MobilJenazah::TamuDiterima(engine::Ref<Interactable_Lahat> lahat) {
    Interactable_Lahat* grave = lahat.Get();
    LahanChunk* plot = grave ? KuburanClass::GetLahanFromLahat(grave) : nullptr;
    if (!plot) {
        engine::log::Warn("{}: the accepted grave belongs to no plot; the hearse stays in the queue",
                          DebugName());
        return;
    }
    engine::Ref<engine::SceneObject> spot = plot->GetSpotMobilToBook();
    if (!spot) {
        engine::log::Warn("{}: no free parking spot at {}; the hearse stays in the queue", DebugName(),
                          plot->DebugName());
        return;
    }
    // These fields must be set before the transition, since the task of the new state reads
    // lahanTransform for its destination.
    lahatTujuan = lahat;
    kavling = engine::Ref<LahanChunk>(plot);
    lahanTransform = spot;
    TransitionToState(stateGoToParkingKavling);
}

engine::Routine MobilJenazah::TaskGoToParkingKavling() {
    // The parking spot replaces the queue place as destination first, so the wait below is for
    // arrival at the spot.
    if (const engine::SceneObject* spot = lahanTransform.Get()) SetNpcDestination(*spot);
    RemoveFromAntrian();
    co_await engine::Until{[this] { return HasReachedDestination(); }};
    OnArrivedOnSpotKavling();
}

void MobilJenazah::OnArrivedOnSpotKavling() {
    SetCol(true);
    isMobilArrivedOnKavling = true;
    TransitionToState(stateNuruninPenumpang);
    // The plot is told last. By then the collider is on, the arrival flag is set and the parked
    // state is entered, so anything the plot does in response finds the hearse ready for pickup.
    if (LahanChunk* plot = kavling.Get()) plot->SetMobilJenazahArrived(this);
}

engine::Routine MobilJenazah::TaskNuruninPenumpang() {
    OnWaitNuruninPenumpang.Raise();
    // The wait looks at a flag and not at an event, so a pickup made while OnWaitNuruninPenumpang
    // is being raised still counts.
    co_await engine::Until{[this] { return isPicked_; }};
    TransitionToState(statePergi);
}

void MobilJenazah::TamuDitolak() {
    // Leaving the waiting state cancels its timer, so a rejected hearse does not also report
    // itself as fed up.
    TransitionToState(statePergi);
    OnRejected.Raise();
}

engine::Routine MobilJenazah::TaskPergi() {
    // This matters for a hearse that leaves straight from the queue, rejected or fed up. One that
    // has parked gave up its place on the way there, and the call changes nothing.
    RemoveFromAntrian();
    // The wide distance is set only now, so queueing and parking keep the agent's own. Under
    // kHearseRules being within it counts as arrival: with 25 the hearse is destroyed while still
    // up to 25 m from the exit.
    if (engine::nav::NavAgent* own = agent.Get()) own->stoppingDistance = exitStoppingDistance;
    if (const engine::SceneObject* exit = positionExit.Get()) SetNpcDestination(*exit);
    co_await engine::Until{[this] { return HasReachedDestination(); }};
    Object().Destroy();
}

void MobilJenazah::OnPickedUpByPallbearer() {
    if (isPicked_) return;
    // The flag is set before OnPicked raises its events, so a listener that sets off another
    // pickup is turned away by the check above.
    isPicked_ = true;
    OnPicked();
}

void MobilJenazah::PickedUpByPlayer() {
    if (isPicked_ || !isMobilArrivedOnKavling) return;
    // Off while a team prepares at the hearse: a use aimed a moment earlier does not take the coffin.
    if (const engine::physics::Collider* target = col.Get(); target && !target->Enabled()) return;
    // The pickup reports through this variable whether the player got the coffin. The flag is set
    // only on success, so after a refusal he can try again and the hearse keeps waiting.
    bool picked = false;
    KuburanClass::PlayerPickupJenazah(this, picked);
    if (!picked) return;
    isPicked_ = true;
    OnPicked();
}

void MobilJenazah::OnPicked() {
    OnPickedNuruninPenumpang.Raise();
    // The parking spot is given back at the pickup itself; the hearse drives off only once its
    // parked task has seen the flag.
    ReleaseBookings();
    if (CharacterSkinChanger* passenger = skinChangerCustomer.Get()) passenger->Object().SetActive(false);
    SetCol(false);
    OnPickedEvent.Raise();
}

void MobilJenazah::ReleaseBookings() {
    LahanChunk* plot = kavling.Get();
    if (!plot) return;
    plot->OnMobilJenazah_Picked(this);
    if (lahanTransform) plot->ReleaseBoookedSpotMobil(lahanTransform);
    // Emptying the reference keeps a later call, such as the one from OnDestroy, from releasing a
    // spot that another hearse may have booked by then. The kavling reference stays set.
    lahanTransform = {};
}

void MobilJenazah::PreparedToPickUp() {
    // Switching the collider off is enough to stop the player, as PickedUpByPlayer refuses while
    // it is disabled. OnPickedUpByPallbearer does not look at the collider, so the team can still
    // take the coffin.
    SetCol(false);
}

}  // namespace TamrokCode
