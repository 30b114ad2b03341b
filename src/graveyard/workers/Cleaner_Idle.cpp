/*
 * Makes a worker look for litter while it patrols, walk to it and sweep it. Cleaner_Idle scans at
 * intervals and reports the closest piece, which AIWorker stores as its task. The walking and
 * working states both get the litter back from that task through LitterOf, so they notice when it
 * was cleaned or removed in the meantime and give up.
 */
#include "graveyard/workers/Cleaner_Idle.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/RadiusScanner.h"

namespace TamrokCode {

namespace {
// Null for no worker, no task, a task that is not litter, litter already cleaned, and an object
// being destroyed, so one test by the caller covers them all.
InteractableRubbish* LitterOf(const AIWorker* worker) {
    engine::SceneObject* task = worker ? worker->taskTarget.Get() : nullptr;
    auto* litter = task ? task->GetComponent<InteractableRubbish>() : nullptr;
    return litter && !litter->IsCleaned() && !task->Destroying() ? litter : nullptr;
}
}  // namespace

void Cleaner_Idle::Describe(engine::Schema<Cleaner_Idle>& schema) {
    schema.Base<IdleWorker_State>()
        .Field("radiusScanner", &Cleaner_Idle::radiusScanner)
        .Field("detectInterval", &Cleaner_Idle::detectInterval)
        .Operation("DetectingTrash", &Cleaner_Idle::DetectingTrash);
}

void Cleaner_Idle::EnterState() {
    // Has to run first: it fills in the worker and overwrites the plot that is tested next.
    IdleWorker_State::EnterState();
    if (!kavlingWork) {
        kavlingWork = KuburanClass::GetLahanBasedOnIndex(0);
        // Written back to the worker as well, because the base reads the plot from there on each
        // entry and would otherwise find none again.
        if (AIWorker* worker = aIWorker.Get()) worker->kavlingAssigmentArea = kavlingWork;
    }
    sinceDetect_ = 0;
    StartPatrolling();
}

void Cleaner_Idle::UpdateState() {
    IdleWorker_State::UpdateState();
    sinceDetect_ += GetTime().delta;
    if (sinceDetect_ < detectInterval) return;
    // Reset before the scan, because a find makes the worker leave this state during the call.
    sinceDetect_ = 0;
    DetectingTrash();
}

void Cleaner_Idle::ExitState() {
    IdleWorker_State::ExitState();
}

void Cleaner_Idle::DetectingTrash() {
    RadiusScanner* scanner = radiusScanner.Get();
    InteractableRubbish* litter = scanner ? scanner->GetClosestComponent<InteractableRubbish>() : nullptr;
    // Considers the closest piece alone: if someone is already sweeping it, this scan finds
    // nothing and the next one comes after detectInterval.
    if (!litter || litter->isCleaning || litter->IsCleaned()) return;
    engine::log::Info("{}: litter found at {}", Object().Path(), litter->Object().Path());
    TaskDetected(&litter->Object());
}

void MoveToTarget_AICleaner::Describe(engine::Schema<MoveToTarget_AICleaner>& schema) {
    schema.Base<MoveToTarget_AIState>()
        .Field("worker", &MoveToTarget_AICleaner::worker)
        .Field("trash", &MoveToTarget_AICleaner::trash);
}

void MoveToTarget_AICleaner::EnterState() {
    MoveToTarget_AIState::EnterState();
    engine::SceneObject& actor = brain ? brain->Object() : Object();
    worker = actor.GetComponent<AIWorker>();
    AIWorker* cleaner = worker.Get();
    InteractableRubbish* litter = LitterOf(cleaner);
    trash = litter;
    if (!litter) {
        // The litter went between the find and the start of the walk. Returning here leaves no
        // OnCleaned subscription behind for a walk that is already over.
        if (cleaner) cleaner->SetIdle();
        return;
    }
    // Someone else may clean the litter during the walk; the cleaner then drops the task and
    // patrols again.
    cleaned_ = litter->OnCleaned.Subscribe([this](InteractableRubbish&) {
        cleaned_.Reset();
        if (AIWorker* gaveUp = worker.Get()) gaveUp->SetIdle();
    });
}

void MoveToTarget_AICleaner::ExitState() {
    MoveToTarget_AIState::ExitState();
    // Ends with the walk, so the cleaner's own sweeping, which follows it, is not taken for
    // someone else's.
    cleaned_.Reset();
}

void Cleaning_WorkingState::Describe(engine::Schema<Cleaning_WorkingState>& schema) {
    schema.Base<Working_State>();
}

void Cleaning_WorkingState::EnterState() {
    Working_State::EnterState();
    AIWorker* cleaner = aiWorker.Get();
    InteractableRubbish* litter = LitterOf(cleaner);
    // Cleaned by someone else in the very frame the cleaner arrived: nothing to sweep.
    if (!litter) return ExitAfter(0);
    // LitterOf gives null without a worker, so having litter here means the cleaner is set.
    litter->Interact(engine::Ref<engine::SceneObject>(&cleaner->Object()));
    // The work ends by this timer and not by the litter's own event, so workingDuration decides
    // how long the cleaner stays.
    ExitAfter(workingDuration);
}

}  // namespace TamrokCode
