/*
 * Drives a worker round a loop of patrolling, walking to a task, working and patrolling again.
 * AIWorker moves between these stages by subscribing to one event of the state it is about to
 * enter and switching the brain to that state; each handler drops its subscription before the next
 * switch. IdleWorker_State does the patrol, alternating between waiting and walking, and reports
 * tasks through OnTaskDetected. Working_State holds the timer that ends the work and reports the
 * end through OnFinishWorking. SetIdle breaks the loop at any stage and starts it over.
 */
#include "graveyard/workers/AIWorker.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/character/CharacterAnimation.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"

namespace TamrokCode {

namespace {
/// Below this squared length a direction counts as none.
constexpr float kNoDirection = 1e-10f;
}  // namespace

void AIWorker::Describe(engine::Schema<AIWorker>& schema) {
    using Self = AIWorker;
    schema.Field("brain", &Self::brain)
        .Field("agent", &Self::agent)
        .Field("anim", &Self::anim)
        .Field("targetStoppingDistance", &Self::targetStoppingDistance)
        .Field("idleState", &Self::idleState)
        .Field("moveToState", &Self::moveToState)
        .Field("workingState", &Self::workingState)
        .Field("kavlingAssigmentArea", &Self::kavlingAssigmentArea)
        .Field("taskTarget", &Self::taskTarget)
        .Field("tempWorkingState", &Self::tempWorkingState)
        .Property("isOnTask", &Self::IsOnTask)
        .Operation("SetIdle", &Self::SetIdle)
        .Operation("SetAnimationMove", &Self::SetAnimationMove)
        .Operation("SetAnimationWork", &Self::SetAnimationWork);
}

void AIWorker::OnCreate() {
    // Just the references left empty are looked up, so ones given by content win over components
    // on the same object.
    if (!brain) brain = GetComponent<AI::AIBrain>();
    if (!agent) agent = GetComponent<engine::nav::NavAgent>();
    if (!anim) anim = GetComponent<CharacterAnimation>();
}

void AIWorker::OnStart() {
    Patrol();
}

void AIWorker::Patrol() {
    // Subscribes before the switch, so a task reported while the idle state is being entered is
    // still heard. Without an idle state the worker does nothing.
    if (IdleWorker_State* idle = idleState.Get()) {
        taskDetected_ =
            idle->OnTaskDetected.Subscribe([this](engine::SceneObject* task) { TaskDetected(task); });
        brain->SwitchState(idle);
    }
}

void AIWorker::TaskDetected(engine::SceneObject* task) {
    // Both checks come before the subscription is dropped: a null task or a missing move state
    // leaves the worker patrolling and still listening.
    if (!task) return;
    MoveToTarget_AIState* move = moveToState.Get();
    if (!move) return;
    // One task at a time: further finds are ignored until Patrol subscribes again.
    taskDetected_.Reset();
    // Set before the switch because a move state may read it on entry, as MoveToTarget_AICleaner
    // does to find its litter.
    taskTarget = task;
    move->stoppingDistance = targetStoppingDistance;
    move->SetTarget(task);
    // Listening before the switch: a walk given up as it starts (the task gone) detaches it again.
    arrival_ = move->OnTargetReached.Subscribe([this] { ArrivedAtTask(); });
    brain->SwitchState(move);
}

void AIWorker::ArrivedAtTask() {
    arrival_.Reset();
    Working_State* work = workingState.Get();
    // With no working state to enter, the task is given up, since nothing would ever report it
    // finished.
    if (!work) return SetIdle();
    SetAnimationWork(true);
    tempWorkingState = work;
    // Subscribed before the switch, so work that ends while it is being entered still brings the
    // worker back to its patrol.
    workFinished_ = work->OnFinishWorking.Subscribe([this] { WorkFinished(); });
    brain->SwitchState(work);
}

void AIWorker::WorkFinished() {
    // Dropped first, because Patrol takes the brain out of the working state and that state's
    // ExitState raises OnFinishWorking. Still subscribed, the worker would answer its own switch
    // and start the patrol twice.
    workFinished_.Reset();
    tempWorkingState = {};
    taskTarget = {};
    SetAnimationWork(false);
    Patrol();
}

// Callable from any stage. Both subscriptions are gone before Patrol switches the state, so
// leaving the walk or the work cannot call ArrivedAtTask or WorkFinished on the way out.
void AIWorker::SetIdle() {
    engine::log::Warn("Force IDLE");
    arrival_.Reset();
    if (engine::nav::NavAgent* walker = agent.Get()) walker->ResetPath();
    workFinished_.Reset();
    tempWorkingState = {};
    taskTarget = {};
    SetAnimationWork(false);
    Patrol();
}

void AIWorker::SetAnimationMove(bool isMoving) {
    if (CharacterAnimation* animation = anim.Get()) animation->SetAnimationMove(isMoving);
}

void AIWorker::SetAnimationWork(bool isWorking) {
    if (CharacterAnimation* animation = anim.Get()) animation->SetBoolAnim("Working", isWorking);
}

void IdleWorker_State::Describe(engine::Schema<IdleWorker_State>& schema) {
    using Self = IdleWorker_State;
    schema.Base<AI::AIState>()
        .Field("aIWorker", &Self::aIWorker)
        .Field("kavlingWork", &Self::kavlingWork)
        .Field("agent", &Self::agent)
        .Field("nextPatrolPath", &Self::nextPatrolPath)
        .Field("idleDuration", &Self::idleDuration)
        .Field("idleTimer", &Self::idleTimer)
        .Field("isWaiting", &Self::isWaiting)
        .Field("isPatrolling", &Self::isPatrolling)
        .Field("taskTarget", &Self::taskTarget)
        .Operation("StartPatrolling", &Self::StartPatrolling);
}

// Looks on the brain's object, since the state may sit on another one, and falls back to its own.
// The plot is read again on each entry, so a new assignment takes effect with the next patrol.
void IdleWorker_State::EnterState() {
    engine::SceneObject& actor = brain ? brain->Object() : Object();
    agent = actor.GetComponent<engine::nav::NavAgent>();
    aIWorker = actor.GetComponent<AIWorker>();
    kavlingWork = aIWorker ? aIWorker->kavlingAssigmentArea : engine::Ref<LahanChunk>();
}

LahanChunk* IdleWorker_State::Plot() const {
    return kavlingWork.Get();
}

// Begins with a wait and not a walk: the next point is chosen and faced now, and UpdateState sets
// off once idleDuration has passed.
void IdleWorker_State::StartPatrolling() {
    idleTimer = 0;
    isWaiting = true;
    isPatrolling = true;
    arrival_.Cancel();
    ChooseNextPoint();
    FaceNextPoint();
}

void IdleWorker_State::UpdateState() {
    if (!isPatrolling) return;
    engine::nav::NavAgent* walker = agent.Get();
    // The waiting half of the patrol. With idleDuration at 2 and frames of 0.5 seconds, the timer
    // reaches 2 in the fourth frame and the walk starts there.
    if (isWaiting) {
        idleTimer += GetTime().delta;
        if (idleTimer < idleDuration) return;
        const engine::SceneObject* point = nextPatrolPath.Get();
        // The timer is left full, so the walk starts in the first frame that has both an agent and
        // a point.
        if (!walker || !point) return;
        if (AIWorker* worker = aIWorker.Get()) worker->SetAnimationMove(true);
        walker->Resume();
        arrival_.SetDestination(*walker, point->Position());
        isWaiting = false;
        // Rearmed for each walk, so being off the mesh is logged once per walk and not every
        // frame.
        warnedOffMesh_ = false;
        return;
    }
    if (walker && !walker->IsOnNavMesh() && !warnedOffMesh_) {
        engine::log::Warn("Agent is not on the NavMesh!");
        warnedOffMesh_ = true;
    }
    // A walk the mesh refused ends like an arrival, so the worker goes on to another point.
    if (!arrival_.Moving() || arrival_.Reached(walker)) {
        idleTimer = 0;
        isWaiting = true;
        // The next point is chosen on arrival, so the worker already faces it while waiting.
        ChooseNextPoint();
        FaceNextPoint();
        if (AIWorker* worker = aIWorker.Get()) worker->SetAnimationMove(false);
    }
}

void IdleWorker_State::ExitState() {
    // When no patrol is running, the agent's path and the animation are left alone, as they may
    // belong to another state by then.
    if (isPatrolling) {
        if (AIWorker* worker = aIWorker.Get()) worker->SetAnimationMove(false);
        if (engine::nav::NavAgent* walker = agent.Get()) walker->ResetPath();
    }
    arrival_.Cancel();
    idleTimer = 0;
    isWaiting = true;
    isPatrolling = false;
}

void IdleWorker_State::TaskDetected(engine::SceneObject* task) {
    // Stored before the event is raised, because the listener switches the brain at once and can
    // leave this state before Raise returns.
    taskTarget = task;
    OnTaskDetected.Raise(task);
}

void IdleWorker_State::ChooseNextPoint() {
    const LahanChunk* plot = Plot();
    if (!plot || plot->workerPatrolPoints.empty()) return;
    const auto& points = plot->workerPatrolPoints;
    // A single point is taken even if it is the current one, as there is nothing to alternate
    // with.
    if (points.size() < 2) {
        nextPatrolPath = points.front();
        return;
    }
    // Drawn among the live points other than the current one, so that a point listed twice or one that
    // is gone can neither keep the draw going for ever nor leave the worker waiting at nothing.
    std::vector<engine::Ref<engine::SceneObject>> others;
    // With points A, B, B, C and A as the current one, the draw is among B, B and C, so B stands
    // in it twice.
    for (const engine::Ref<engine::SceneObject>& point : points)
        if (point && point != nextPatrolPath) others.push_back(point);
    // No other live point is left: the worker keeps its current one, or takes the first listed if
    // that is gone too.
    if (others.empty()) {
        if (!nextPatrolPath) nextPatrolPath = points.front();
        return;
    }
    nextPatrolPath = others[GetRandom().Range(0, static_cast<int>(others.size()))];
}

void IdleWorker_State::FaceNextPoint() {
    const engine::SceneObject* point = nextPatrolPath.Get();
    const engine::nav::NavAgent* walker = agent.Get();
    if (!point || !walker) return;
    engine::SceneObject& actor = walker->Object();
    engine::Vec3 direction = point->Position() - actor.Position();
    // Height is ignored so that the worker turns on the spot and does not tilt towards a higher or
    // lower point.
    direction.y = 0;
    // Normalizing a vector of almost no length would divide by about zero and give an invalid
    // rotation. The limit is on the squared length, so 1e-10 stands for a distance of 0.00001;
    // closer than that, the worker keeps its heading.
    if (glm::dot(direction, direction) < kNoDirection) return;
    actor.SetRotation(engine::LookRotation(glm::normalize(direction)));
}

void Working_State::Describe(engine::Schema<Working_State>& schema) {
    schema.Base<AI::AIState>()
        .Field("aiWorker", &Working_State::aiWorker)
        .Field("workingDuration", &Working_State::workingDuration);
}

void Working_State::OnCreate() {
    if (aiWorker) return;
    // Starts at the state's own object and climbs, so the nearest worker wins. It ends at the root
    // with none found.
    for (engine::SceneObject* object = &Object(); object && !aiWorker; object = object->Parent())
        aiWorker = object->GetComponent<AIWorker>();
}

void Working_State::EnterState() {
    OnStartWorking.Raise();
}

void Working_State::ExitState() {
    // Cancelled before raising, so work ended early is not reported again when its timer would
    // have run out. The event comes last because its listener may already move the brain on.
    exit_.Cancel();
    OnFinishWorking.Raise();
}

void Working_State::ExitAfter(float delay) {
    // The task is kept in a member so that ExitState and CancelExit can stop it before it fires.
    exit_ = After(delay, [this] { ExitState(); });
}

}  // namespace TamrokCode
