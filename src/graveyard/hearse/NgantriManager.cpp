/*
 * Keeps navigation agents in order and moves them up as the line changes. Adding, removing or
 * losing an agent ends in LineUpAgents, which gives out new destinations from the order in
 * `agents`. The per-frame arrival test watches the head and keeps isAntrianSudahDiPosisiAntri, the
 * flag that turns a lasting state into a single event and that the hearse lookups rely on.
 */
#include "graveyard/hearse/NgantriManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "graveyard/hearse/MobilJenazah.h"

namespace TamrokCode {

void VarNgantriManager::Describe(engine::Schema<VarNgantriManager>& schema) {
    schema.Field("ngantriManager", &VarNgantriManager::ngantriManager);
}

void NgantriManager::Describe(engine::Schema<NgantriManager>& schema) {
    schema.Field("varNgantriManager", &NgantriManager::varNgantriManager)
        .Field("tempatNgantri", &NgantriManager::tempatNgantri)
        .Field("tempatTujuan", &NgantriManager::tempatTujuan)
        .Field("posisiMenghadap", &NgantriManager::posisiMenghadap)
        .Field("queueSpacing", &NgantriManager::queueSpacing)
        .Field("ngantriXAxis", &NgantriManager::ngantriXAxis)
        .Field("ngantriZAxis", &NgantriManager::ngantriZAxis)
        .Field("negatifAxis", &NgantriManager::negatifAxis)
        .Field("isAntrianSudahDiPosisiAntri", &NgantriManager::isAntrianSudahDiPosisiAntri)
        .Event("OnFirstQueueArrived", &NgantriManager::OnFirstQueueArrived)
        .Event("OnMoveLineUpAgent", &NgantriManager::OnMoveLineUpAgent)
        .Property("JumlahAntrian", &NgantriManager::JumlahAntrian)
        .Operation("LineUpAgents", &NgantriManager::LineUpAgents)
        .Operation("IsAntrianPertamaSudahSampai", &NgantriManager::IsAntrianPertamaSudahSampai);
}

void NgantriManager::OnEnable() {
    if (const VarNgantriManager* var = varNgantriManager.Get())
        var->Publish(engine::Ref<NgantriManager>(this));
}

// An empty reference or a duplicate returns before LineUpAgents, so no destination is set again.
void NgantriManager::AddAgentToList(engine::Ref<engine::nav::NavAgent> agent) {
    if (!agent || std::find(agents.begin(), agents.end(), agent) != agents.end()) return;
    agents.push_back(agent);
    LineUpAgents();
}

// When the head goes, the next agent takes place 0 and is sent to the service place. The arrived
// flag is not changed here: the next arrival test clears it on finding the new head under way, and
// that lets the event be raised for it.
void NgantriManager::RemoveAgentInList(engine::Ref<engine::nav::NavAgent> agent) {
    const auto found = std::find(agents.begin(), agents.end(), agent);
    if (found == agents.end()) return;
    agents.erase(found);
    LineUpAgents();
}

int NgantriManager::GetAgentOrderIndex(const engine::nav::NavAgent& agent) const {
    for (size_t i = 0; i < agents.size(); ++i)
        if (agents[i].Get() == &agent) return static_cast<int>(i);
    return -1;
}

void NgantriManager::DropMissing() {
    // An agent destroyed while queued (its hearse gone with the scene's end, say) leaves its place.
    const auto gone = std::remove_if(agents.begin(), agents.end(), [](const auto& agent) { return !agent; });
    // This runs with each arrival test, so without the early return the whole line would get new
    // destinations every frame.
    if (gone == agents.end()) return;
    agents.erase(gone, agents.end());
    LineUpAgents();
}

bool NgantriManager::IsAntrianPertamaSudahSampai() {
    DropMissing();
    if (agents.empty()) {
        isAntrianSudahDiPosisiAntri = false;
        return false;
    }
    const engine::nav::NavAgent& head = *agents.front();
    if (!head.IsOnNavMesh()) return false;
    // A path still pending or still held means the head is under way, however short the distance.
    // With a stoppingDistance of 0.5, a head 0.3 away counts as arrived once it has no path left.
    const bool arrived = !head.PathPending() && !head.HasPath() &&
                         (head.HasArrived() || head.RemainingDistance() <= head.stoppingDistance);
    if (!arrived) {
        isAntrianSudahDiPosisiAntri = false;
        return false;
    }
    // The flag is set before the event so that handlers asking for the arrived hearse get it, and
    // later frames with the same head raise nothing.
    if (!isAntrianSudahDiPosisiAntri) {
        isAntrianSudahDiPosisiAntri = true;
        OnFirstQueueArrived.Raise();
    }
    return true;
}

void NgantriManager::LineUpAgents() {
    // The head decides for the whole line: while it is off the mesh, the agents behind it get no
    // destination either.
    if (agents.empty() || !agents.front() || !agents.front()->IsOnNavMesh()) return;
    if (tempatTujuan) agents.front()->SetDestination(tempatTujuan->Position());
    // Listeners are told after the head has its destination but before the others get theirs.
    OnMoveLineUpAgent.Raise();
    for (size_t i = 1; i < agents.size(); ++i) {
        engine::nav::NavAgent* agent = agents[i].Get();
        if (agent && agent->IsOnNavMesh()) agent->SetDestination(CalculateQueuePosition(static_cast<int>(i)));
    }
}

// With a spacing of 1.5, place 2 gives along = -3, so the Z row puts it at (0, 0, -3) from the
// start point and `negatifAxis` at (0, 0, 3). With neither axis set the offset stays zero.
engine::Vec3 NgantriManager::CalculateQueuePosition(int index) const {
    const float along = -queueSpacing * static_cast<float>(index);
    engine::Vec3 offset{0};
    if (ngantriXAxis)
        offset = {along, 0, 0};
    else if (ngantriZAxis)
        offset = {0, 0, along};
    if (negatifAxis) offset = -offset;
    return (tempatNgantri ? tempatNgantri->Position() : Object().Position()) + offset;
}

MobilJenazah* NgantriManager::GetFirstQueueChasierMobilJenazah() const {
    if (agents.empty() || !agents.front()) return nullptr;
    if (!isAntrianSudahDiPosisiAntri) {
        engine::log::Warn("NULL D");
        return nullptr;
    }
    return agents.front()->GetComponent<MobilJenazah>();
}

}  // namespace TamrokCode
