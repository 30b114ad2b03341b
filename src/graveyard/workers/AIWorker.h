#pragma once

#include "engine/core/Event.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"
#include "foundation/core/ai/AIBrain.h"

namespace TamrokCode {

class CharacterAnimation;
class LahanChunk;
class MoveToTarget_AIState;
class IdleWorker_State;
class Working_State;

/// A hired worker's brain wiring: patrols its plot in the idle state until that finds a task, walks to
/// the task, works in the working state the idle state chose, and patrols again, whoever finished the
/// task first.
class AIWorker : public engine::Component {
public:
    static void Describe(engine::Schema<AIWorker>& schema);
    /// Finds the brain and the agent on the object when not given.
    void OnCreate() override;
    /// Starts patrolling.
    void OnStart() override;

    /// Abandons the walk or task under way and patrols again.
    void SetIdle();
    void SetAnimationMove(bool isMoving);
    /// The "Working" pose.
    void SetAnimationWork(bool isWorking);
    /// Walking to a task, working at it, or neither.
    bool IsOnTask() const { return taskTarget.Get() != nullptr; }

    engine::Ref<AI::AIBrain> brain;
    engine::Ref<engine::nav::NavAgent> agent;
    engine::Ref<CharacterAnimation> anim;
    /// Metres from the task at which the walk to it ends.
    float targetStoppingDistance = 1;
    engine::Ref<IdleWorker_State> idleState;
    engine::Ref<MoveToTarget_AIState> moveToState;
    /// The state of the next task; the idle state sets it per task.
    engine::Ref<Working_State> workingState;
    /// The plot the worker serves.
    engine::Ref<LahanChunk> kavlingAssigmentArea;
    /// The current task's object: a grave or litter; absent while patrolling.
    engine::Ref<engine::SceneObject> taskTarget;
    /// The working state whose end the worker waits for.
    engine::Ref<Working_State> tempWorkingState;

private:
    void Patrol();
    void TaskDetected(engine::SceneObject* task);
    void ArrivedAtTask();
    void WorkFinished();

    engine::Subscription taskDetected_;
    engine::Subscription arrival_;
    engine::Subscription workFinished_;
};

/// A worker's idle state: walks between its plot's patrol points, waiting a while at each, never the same
/// point twice in a row. The kinds of worker look for their tasks from it.
class IdleWorker_State : public AI::AIState {
public:
    static void Describe(engine::Schema<IdleWorker_State>& schema);
    /// Takes the worker, its agent and its plot.
    void EnterState() override;
    void UpdateState() override;
    /// Stops a walk between points.
    void ExitState() override;

    /// Waits at the spot, then walks to the next point.
    virtual void StartPatrolling();
    /// Hands `task` to whoever listens (the worker).
    void TaskDetected(engine::SceneObject* task);

    engine::Ref<AIWorker> aIWorker;
    engine::Ref<LahanChunk> kavlingWork;
    engine::Ref<engine::nav::NavAgent> agent;
    engine::Ref<engine::SceneObject> nextPatrolPath;
    /// Seconds waited at each point.
    float idleDuration = 2;
    float idleTimer = 0;
    bool isWaiting = true;
    bool isPatrolling = false;
    engine::Ref<engine::SceneObject> taskTarget;
    engine::Event<engine::SceneObject*> OnTaskDetected;

protected:
    /// The plot the worker serves, or none.
    LahanChunk* Plot() const;

private:
    void ChooseNextPoint();
    void FaceNextPoint();

    engine::nav::NavArrival arrival_;
    bool warnedOffMesh_ = false;
};

/// Base of a worker's working states: entering raises OnStartWorking; the work ends by ExitState, which
/// raises OnFinishWorking for the worker.
class Working_State : public AI::AIState {
public:
    static void Describe(engine::Schema<Working_State>& schema);
    void OnCreate() override;
    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;

    /// Found among the state's parents when not given.
    engine::Ref<AIWorker> aiWorker;
    /// Seconds the work takes.
    float workingDuration = 3;
    engine::Event<> OnStartWorking;
    engine::Event<> OnFinishWorking;

protected:
    /// Ends the work `delay` seconds from now (the next frame at 0), unless it ends sooner.
    void ExitAfter(float delay);
    /// Ends any pending ExitAfter.
    void CancelExit() { exit_.Cancel(); }

private:
    engine::Task exit_;
};

}  // namespace TamrokCode
