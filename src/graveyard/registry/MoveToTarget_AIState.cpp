/*
 * Runs one walk, from entry to arrival, as a state of the actor's brain. Entry raises the start
 * event, turns on the move animation and hands the target to the arrival tracker; UpdateState
 * polls that tracker until the walk is done. Target and stopping distance are passed on at entry,
 * so a caller sets both before switching to this state.
 */
#include "graveyard/registry/MoveToTarget_AIState.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/workers/AIWorker.h"

namespace TamrokCode {

void MoveToTarget_AIState::Describe(engine::Schema<MoveToTarget_AIState>& schema) {
    // OnTargetReached is not listed here; code subscribes to it directly, as AINPCFamily does.
    schema.Base<AI::AIState>()
        .Field("targetPosition", &MoveToTarget_AIState::targetPosition)
        .Field("stoppingDistance", &MoveToTarget_AIState::stoppingDistance)
        .Field("agent", &MoveToTarget_AIState::agent)
        .Event("OnStartMoving", &MoveToTarget_AIState::OnStartMoving)
        .Event("OnFinishMoving", &MoveToTarget_AIState::OnFinishMoving)
        .Operation("SetTargetPosition", &MoveToTarget_AIState::SetTargetPosition);
}

void MoveToTarget_AIState::SetTarget(const engine::SceneObject* target) {
    targetPosition = target ? target->Position() : engine::Vec3(0);
}

namespace {
// The brain's object comes first because the state component may sit on a different object; the
// state's own object serves when no brain is set.
engine::SceneObject* ActorObject(const MoveToTarget_AIState& state) {
    return state.brain ? &state.brain->Object() : &state.Object();
}
}  // namespace

void MoveToTarget_AIState::SetActorMoving(bool moving) {
    engine::SceneObject* actor = ActorObject(*this);
    // The first match wins: an object with both AIPallbearer and AINPCFamily is animated as a
    // pallbearer.
    if (AIPallbearer* team = actor->GetComponent<AIPallbearer>()) {
        team->SetAnimationMove(moving);
        if (moving) team->SetAnimationStandby(false);
    } else if (AIWorker* worker = actor->GetComponent<AIWorker>()) {
        worker->SetAnimationMove(moving);
    } else if (AINPCFamily* family = actor->GetComponent<AINPCFamily>()) {
        family->SetAnimationMove(moving);
    }
}

void MoveToTarget_AIState::SwitchActorToIdle() {
    AI::AIBrain* brainNow = brain.Get();
    if (!brainNow) return;
    engine::SceneObject* actor = &brainNow->Object();
    AI::AIState* idle = nullptr;
    if (AIPallbearer* team = actor->GetComponent<AIPallbearer>())
        idle = team->idleState.Get();
    else if (AIWorker* worker = actor->GetComponent<AIWorker>())
        idle = worker->idleState.Get();
    else if (AINPCFamily* family = actor->GetComponent<AINPCFamily>())
        idle = family->idleState.Get();
    // Covers an actor of another kind and one whose `idleState` is not set. If this finds nothing
    // either, the brain is not switched.
    if (!idle) idle = actor->GetComponent<Idle_AIState>();
    if (idle) brainNow->SwitchState(idle);
}

void MoveToTarget_AIState::EnterState() {
    OnStartMoving.Raise();
    SetActorMoving(true);
    // Without an agent no new destination is set below, so tracking left from an earlier walk has
    // to be dropped here.
    arrival_.Cancel();
    // A walk begun in the frame of an arrival is not the one that arrived.
    arrivedRaise_.Cancel();
    if (!agent) agent = ActorObject(*this)->GetComponent<engine::nav::NavAgent>();
    if (engine::nav::NavAgent* walker = agent.Get()) {
        // UpdateState stops the agent on arrival, so a second walk needs this before its
        // destination.
        walker->Resume();
        walker->stoppingDistance = stoppingDistance;
        arrival_.SetDestination(*walker, targetPosition);
    }
}

void MoveToTarget_AIState::UpdateState() {
    engine::nav::NavAgent* walker = agent.Get();
    if (!arrival_.Reached(walker)) return;
    walker->Stop();
    // The switch to idle comes before the event, so a listener that puts the brain into its next
    // state is not overruled by it.
    SwitchActorToIdle();
    arrivedRaise_ =
        Start(WaitForSecondsHelper::WaitForOneFrameWithCallback([this] { OnTargetReached.Raise(); }));
}

// OnFinishMoving tells that the walk ended, be it by arrival or by a switch to another state
// halfway; only OnTargetReached stands for arrival.
void MoveToTarget_AIState::ExitState() {
    OnFinishMoving.Raise();
    SetActorMoving(false);
}

}  // namespace TamrokCode
