/*
 * Makes a haunting ghost slow the player and the pallbearers, families and mourners near it, and
 * gives them their speed back afterwards. Control comes from the states in NpcSetanBase: the
 * haunting state runs SlowAllNpc every frame and TriggerSlowSpeedNpc on contacts, calls
 * NegativeEffect once the ghost has reached its spot, and calls EndHaunt on leaving. The sensor
 * fills detectedAgents, which SlowAllNpc reads. Slowed characters go into four lists, one per
 * kind, and ReturnNpcSpeed goes through those lists to undo the slowing.
 */
#include "visitors/ghosts/NpcSetan.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavRangeSensor.h"
#include "foundation/core/player/PlayerManager.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "visitors/ghosts/ManagerNpcSetan.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/mourners/NpcPelayat.h"

namespace TamrokCode {

namespace {
/// Fills each empty slot of `found` with the first component of its kind on `object` or an active
/// object below it, as GetComponentInChildren finds it, in one walk: a character's subtree holds its
/// whole skeleton, too deep to walk once for every kind.
template <typename... C>
void FindEachInChildren(const engine::SceneObject& object, std::tuple<C*...>& found) {
    // An inactive object ends the search for its whole branch, so its slots keep whatever was
    // found before, which is null when the root itself is inactive.
    if (!object.ActiveInHierarchy()) return;
    ((std::get<C*>(found) = std::get<C*>(found) ? std::get<C*>(found) : object.GetComponent<C>()), ...);
    // The walk stops early just when all the kinds are found. A character that carries one kind of
    // the four leaves slots empty, so its whole active subtree is walked.
    if ((std::get<C*>(found) && ...)) return;
    for (const engine::SceneObject* child : object.Children()) FindEachInChildren(*child, found);
}

/// Adds `npc` to `list` unless it is there; true when it was added.
template <typename C>
bool Track(std::vector<engine::Ref<C>>& list, C& npc) {
    // Entries are compared by address. A listed character that is gone reads as null and so cannot
    // match a live one.
    for (const engine::Ref<C>& listed : list)
        if (listed.Get() == &npc) return false;
    list.emplace_back(&npc);
    return true;
}

/// Slows `npc` unless it already walks at the slowed speed: the speed comes from the one it was made
/// with, so this never compounds, and a character whose own speed changed meanwhile is slowed afresh.
template <typename C>
void Slow(C& npc, float percent) {
    // With an original speed of 4 and a percent of 0.5, a walker already at 2 is left alone. The
    // exact float comparison works as long as SlowEffect computes the speed with this same
    // expression, as AIPelayat's does. A character without an agent counts as not slowed.
    const engine::nav::NavAgent* walker = npc.agent.Get();
    bool slowed = walker && walker->speed == (1 - percent) * npc.originalSpeed;
    // Kinds that have an isSlowed flag must also have it set; for the others the speed alone
    // decides.
    if constexpr (requires { npc.isSlowed; }) slowed = slowed && npc.isSlowed;
    if (!slowed) npc.SlowEffect(percent);
}
}  // namespace

// Builds on the shared ghost schema, which brings the walker and state fields. The lists and
// detectedAgents are not registered; they are filled while the ghost runs.
void NpcSetan::Describe(engine::Schema<NpcSetan>& schema) {
    schema.Base<NpcSetanBase<NpcSetan>>()
        .Field("slowEffectNpc", &NpcSetan::slowEffectNpc)
        .Field("slowEffectPlayerPercent", &NpcSetan::slowEffectPlayerPercent)
        .Field("managerSetan", &NpcSetan::managerSetan)
        .Field("posisiMengganggu", &NpcSetan::posisiMengganggu)
        .Event("OnActivateHauntEffect", &NpcSetan::OnActivateHauntEffect)
        .Field("rangeSensor", &NpcSetan::rangeSensor)
        .Operation("KenaLemparBawang", &NpcSetan::KenaLemparBawang)
        .Operation("NegativeEffect", &NpcSetan::NegativeEffect)
        .Operation("RemoveNegativeEffect", &NpcSetan::RemoveNegativeEffect)
        .Operation("SlowAllNpc", &NpcSetan::SlowAllNpc)
        .Operation("ReturnNpcSpeed", &NpcSetan::ReturnNpcSpeed)
        .Operation("DetectNavMeshAgents", &NpcSetan::DetectNavMeshAgents);
}

void NpcSetan::OnEnable() {
    // The base call clears the mark that the ghost has left, without which a re-enabled ghost
    // would not end its haunt when it goes again.
    NpcSetanBase<NpcSetan>::OnEnable();
    engine::nav::NavRangeSensor* sensor = rangeSensor.Get();
    if (!sensor) return;
    detection_ = sensor->OnDetectionChanged.Subscribe([this] { DetectNavMeshAgents(); });
    // The subscription tells of later changes only, so the agents already in range are taken once
    // here.
    DetectNavMeshAgents();
}

ManagerNpcSetanBase* NpcSetan::Spawner() const {
    return managerSetan.Get();
}

void NpcSetan::KenaLemparBawang() {
    // A ghost already fleeing ignores further stones, so the hit effect is not shown again.
    if (IsFleeing()) return;
    ShowEffect(vfxKenaLemparBawang, true);
    // Turning to flee leaves the haunting state, and that runs EndHaunt before Fled reports the
    // flight.
    ChangeStateToKabur();
}

void NpcSetan::Fled() {
    KuburanClass::TriggerEventSetanDiTimpukKabur();
}

// Runs on arrival at the spot, later than the first SlowAllNpc: characters can already be slowed
// while the ghost is still walking there, but the player is not.
void NpcSetan::NegativeEffect() {
    OnActivateHauntEffect.Raise();
    if (Player::PlayerManager* player = Player::PlayerManager::instance().Get())
        player->SpeedSlowdown(slowEffectPlayerPercent);
    ShowEffect(vfxHauntAsap, true);
}

void NpcSetan::RemoveNegativeEffect() {
    ShowEffect(vfxHauntAsap, false);
    if (Player::PlayerManager* player = Player::PlayerManager::instance().Get()) player->SpeedBackToNormal();
}

// Also runs when the ghost is hit on the way to its spot, before NegativeEffect ever ran, so both
// steps must cope with having nothing to undo.
void NpcSetan::EndHaunt() {
    RemoveNegativeEffect();
    ReturnNpcSpeed();
}

void NpcSetan::DetectNavMeshAgents() {
    if (const engine::nav::NavRangeSensor* sensor = rangeSensor.Get()) detectedAgents = sensor->Detected();
}

// Repeating this every frame is cheap for those already slowed, since Slow skips them. It also
// means a character restored on leaving the trigger is slowed again on the next haunting frame if
// the sensor still lists it.
void NpcSetan::SlowAllNpc() {
    for (const engine::Ref<engine::nav::NavAgent>& detected : detectedAgents)
        if (const engine::nav::NavAgent* walker = detected.Get()) SlowCharactersOn(walker->Object(), true);
}

void NpcSetan::TriggerSlowSpeedNpc(const engine::Contact& other) {
    if (const engine::SceneObject* object = other.other.Get()) SlowCharactersOn(*object, true);
}

void NpcSetan::SlowCharactersOn(const engine::SceneObject& object, bool children) {
    auto slow = [this](auto& list, auto& npc) {
        // Track is true for a newcomer only, so the message appears once per character and ghost
        // rather than every frame.
        if (Track(list, npc)) engine::log::Warn("Slowed: {}", npc.Object().Name());
        Slow(npc, slowEffectNpc);
    };
    // The braces start every slot at null, which the search relies on to tell what is still to be
    // found.
    std::tuple<AINPCFamily*, AIPallbearer*, AIPelayat*, NpcPelayat*> found{};
    if (children)
        FindEachInChildren(object, found);
    else
        found = {object.GetComponent<AINPCFamily>(), object.GetComponent<AIPallbearer>(),
                 object.GetComponent<AIPelayat>(), object.GetComponent<NpcPelayat>()};
    // The names follow the order of the tuple's types. One object may carry several kinds, and
    // each one found is slowed and listed separately.
    auto [family, bearer, mourner, couple] = found;
    if (family) slow(listNpcFamily, *family);
    if (bearer) slow(listPallbearer, *bearer);
    if (mourner) slow(listNpcPelayat, *mourner);
    if (couple) slow(listNpcPelayatPasangan, *couple);
}

void NpcSetan::OnContactExit(const engine::Contact& other) {
    if (other.trigger) TriggerNormalSpeedNpc(other);
}

// Looks at the object itself, not its children. It does not ask whether this ghost slowed the
// character: one not yet listed is added and reset as well.
void NpcSetan::TriggerNormalSpeedNpc(const engine::Contact& other) {
    const engine::SceneObject* object = other.other.Get();
    if (!object) return;
    if (AINPCFamily* family = object->GetComponent<AINPCFamily>()) {
        AddNpcFamilyToList(*family);
        family->ResetSpeed();
    }
    if (AIPallbearer* bearer = object->GetComponent<AIPallbearer>()) {
        AddPallbearerToList(*bearer);
        bearer->ResetSpeed();
    }
    if (AIPelayat* mourner = object->GetComponent<AIPelayat>()) {
        AddNpcPelayatToList(*mourner);
        mourner->ResetSpeed();
    }
    if (NpcPelayat* couple = object->GetComponent<NpcPelayat>()) {
        AddNpcPelayatPasanganToList(*couple);
        couple->ResetSpeed();
    }
}

// The lists keep their entries after this, so a later haunt's end resets earlier characters too.
// Gone ones read as null and are skipped.
void NpcSetan::ReturnNpcSpeed() {
    for (const engine::Ref<AIPallbearer>& bearer : listPallbearer)
        if (AIPallbearer* live = bearer.Get()) live->ResetSpeed();
    for (const engine::Ref<AINPCFamily>& family : listNpcFamily)
        if (AINPCFamily* live = family.Get()) live->ResetSpeed();
    for (const engine::Ref<AIPelayat>& mourner : listNpcPelayat)
        if (AIPelayat* live = mourner.Get()) live->ResetSpeed();
    for (const engine::Ref<NpcPelayat>& couple : listNpcPelayatPasangan)
        if (NpcPelayat* live = couple.Get()) live->ResetSpeed();
}

void NpcSetan::AddPallbearerToList(AIPallbearer& npc) {
    Track(listPallbearer, npc);
}

void NpcSetan::AddNpcFamilyToList(AINPCFamily& npc) {
    Track(listNpcFamily, npc);
}

void NpcSetan::AddNpcPelayatToList(AIPelayat& npc) {
    Track(listNpcPelayat, npc);
}

void NpcSetan::AddNpcPelayatPasanganToList(NpcPelayat& npc) {
    Track(listNpcPelayatPasangan, npc);
}

}  // namespace TamrokCode
