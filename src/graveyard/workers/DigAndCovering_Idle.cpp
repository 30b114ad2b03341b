/*
 * Here an idle digger finds a grave, and the grave's soil then drives the work. The idle state
 * sets the worker's `workingState` before it hands the grave over with `TaskDetected`; on entry
 * the work state reads its grave from the worker's `taskTarget`. From there the grave calls back:
 * each reported position starts `Step`, and the soil being done starts `Return`, which completes
 * the grave and leaves the state. `working_` and `grave_` decide whether a callback still concerns
 * this state. Digging and covering share this flow and differ in the hooks they override.
 */
#include "graveyard/workers/DigAndCovering_Idle.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"

namespace TamrokCode {

namespace {
/// Below this squared length a direction counts as none.
constexpr float kNoDirection = 1e-10f;
}  // namespace

void DigAndCovering_Idle::Describe(engine::Schema<DigAndCovering_Idle>& schema) {
    schema.Base<IdleWorker_State>()
        .Field("digWorking", &DigAndCovering_Idle::digWorking)
        .Field("coverWorking", &DigAndCovering_Idle::coverWorking);
}

void DigAndCovering_Idle::EnterState() {
    IdleWorker_State::EnterState();
    // The worker is idle for one frame on every arrival at a task: the look waits until it is plainly idle.
    scan_ = After(kScanDelay, [this] {
        // The subscription comes before the look: if taking a grave leaves this state at once,
        // `ExitState` already has a subscription to drop. Changes during the 0.3 s delay go
        // unheard, but `Scan` reads the plot's state afterwards.
        if (!brain || brain->CurrentState() != this) return;
        lahatUpdates_ = KuburanClass::OnLahatStateUpdate.Subscribe(
            [this](Interactable_Lahat* lahat) { LahatStateUpdated(lahat); });
        Scan();
    });
}

void DigAndCovering_Idle::UpdateState() {
    IdleWorker_State::UpdateState();
}

void DigAndCovering_Idle::ExitState() {
    IdleWorker_State::ExitState();
    // Both must end here, or a delayed look or a grave's change could still set `workingState`
    // while the worker is busy elsewhere.
    scan_.Cancel();
    lahatUpdates_.Reset();
}

// Just the front of the list is used, so the order of filling is the priority: with one filled and
// two flat graves the list holds three and the filled one is taken. A worker without a plot gets
// an empty list and patrols.
void DigAndCovering_Idle::Scan() {
    const LahanChunk* plot = Plot();
    std::vector<Interactable_Lahat*> graves;
    if (plot) {
        graves = plot->GetAllStateLahatCovering(LAHAT_STATE::DIGGED_FILLED, false);
        for (Interactable_Lahat* flat : plot->GetAllStateLahatDigging(LAHAT_STATE::FLAT, false))
            graves.push_back(flat);
    }
    if (graves.empty()) return StartPatrolling();
    LahatStateUpdated(graves.front());
}

void DigAndCovering_Idle::LahatStateUpdated(Interactable_Lahat* lahat) {
    // The event is not tied to one plot, so graves of other plots are dropped here.
    if (!lahat || lahat->lahan.Get() != Plot()) return;
    AIWorker* worker = aIWorker.Get();
    if (!worker) return;
    if (lahat->State() == LAHAT_STATE::DIGGED_FILLED && !lahat->IsCovering())
        worker->workingState = coverWorking;
    else if (lahat->State() == LAHAT_STATE::FLAT && !lahat->IsDigging())
        worker->workingState = digWorking;
    else
        return;
    // `workingState` has to match the grave by now, because the work state refuses a grave in the
    // wrong condition.
    TaskDetected(&lahat->Object());
}

void GraveWorking_State::Describe(engine::Schema<GraveWorking_State>& schema) {
    schema.Base<Working_State>().Field("firstPosition", &GraveWorking_State::firstPosition);
}

Interactable_Lahat* GraveWorking_State::Grave() const {
    return grave_.Get();
}

void GraveWorking_State::EnterState() {
    Working_State::EnterState();
    // `working_` stays false until the grave has accepted the work, so neither the position
    // receiver nor `UpdateState` acts during a start or while a refused one waits to exit.
    working_ = false;
    AIWorker* worker = aiWorker.Get();
    engine::SceneObject* task = worker ? worker->taskTarget.Get() : nullptr;
    Interactable_Lahat* grave = task ? task->GetComponent<Interactable_Lahat>() : nullptr;
    grave_ = grave;
    if (worker) firstPosition = worker->Object().Position();
    // The tests run left to right: the grave is asked to start only when it exists and `CanStart`
    // agrees. All three failures share the delayed exit below.
    if (!grave || !CanStart(*grave) || !StartOn(*grave, PositionReceiver(*grave), DoneReceiver(*grave))) {
        engine::log::Warn("{}", RefusalWarning());
        grave_ = {};
        ExitAfter(kRefusedExitDelay);
        return;
    }
    working_ = true;
}

GraveWorking_State::PositionCallback GraveWorking_State::PositionReceiver(Interactable_Lahat& grave) {
    // References are captured instead of raw pointers because the grave may call after the state
    // or the grave is gone. Comparing with `target` drops a report from an earlier grave once the
    // state works on another.
    return [self = engine::Ref<GraveWorking_State>(this),
            target = engine::Ref<Interactable_Lahat>(&grave)](engine::Vec3 position) {
        if (GraveWorking_State* state = self.Get();
            state && state->working_ && state->Grave() == target.Get())
            state->StepTo(position);
    };
}

// The check and the completion are fetched now as member pointers, since the virtual hooks cannot
// be asked once the state no longer exists.
std::function<void()> GraveWorking_State::DoneReceiver(Interactable_Lahat& grave) {
    // The soil being done completes the grave even when the state has gone or moved on meanwhile, so a
    // grave is never left waiting for a worker.
    return [self = engine::Ref<GraveWorking_State>(this), target = engine::Ref<Interactable_Lahat>(&grave),
            underWay = UnderWay(), finish = Finish()] {
        GraveWorking_State* state = self.Get();
        Interactable_Lahat* lahat = target.Get();
        if (state && state->working_ && lahat && state->Grave() == lahat)
            state->SoilDone();
        else if (lahat && (lahat->*underWay)())
            (lahat->*finish)();
    };
}

void GraveWorking_State::UpdateState() {
    // During the walk back `Return` makes the check below itself and ends the state, so polling
    // must not cut it short.
    if (!working_ || return_.Running()) return;
    // The grave dropped the work (a load put it back as new): nothing more will come from its soil.
    Interactable_Lahat* grave = Grave();
    if (!grave || !(grave->*UnderWay())()) ExitState();
}

void GraveWorking_State::ExitState() {
    working_ = false;
    step_.Cancel();
    return_.Cancel();
    grave_ = {};
    Working_State::ExitState();
}

void GraveWorking_State::StepTo(engine::Vec3 position) {
    step_ = Start(Step(position));
}

// One step takes `seconds` to walk, 0.25 s to turn and half of `seconds` to back off. Digging with
// a `workingDuration` of 18 gives 18 / 6 / 3 * 0.5 = 0.5 s, so 0.5 + 0.25 + 0.25 = 1 s in all.
engine::Routine GraveWorking_State::Step(engine::Vec3 position) {
    AIWorker* worker = aiWorker.Get();
    if (!worker) co_return;
    const engine::Ref<engine::SceneObject> actor(&worker->Object());
    const float seconds = StepSeconds();
    engine::Task move = Start(engine::MoveTo(actor, position, seconds));
    co_await engine::Seconds(seconds);
    // The grave or the worker may have vanished during the wait, so both are looked up again.
    if (const Interactable_Lahat* grave = Grave(); grave && actor) {
        engine::Vec3 toGrave = grave->Object().Position() - actor->Position();
        // Dropping the height keeps the turn level. A worker standing on the grave's centre has no
        // direction to normalize, so it keeps its facing.
        toGrave.y = 0;
        if (glm::dot(toGrave, toGrave) >= kNoDirection)
            move =
                Start(engine::RotateTo(actor, engine::LookRotation(glm::normalize(toGrave)), kFaceSeconds));
    }
    co_await engine::Seconds(kFaceSeconds);
    if (actor) move = Start(engine::MoveTo(actor, actor->Position() - actor->Forward(), seconds * 0.5f));
    co_await engine::Seconds(seconds * 0.5f);
}

void GraveWorking_State::SoilDone() {
    // The pending step goes first, as its remaining moves would compete with the walk back.
    step_.Cancel();
    return_ = Start(Return());
}

engine::Routine GraveWorking_State::Return() {
    AIWorker* worker = aiWorker.Get();
    if (worker) {
        engine::Task move = Start(engine::MoveTo(engine::Ref<engine::SceneObject>(&worker->Object()),
                                                 firstPosition, kReturnSeconds));
        co_await engine::Seconds(kReturnSeconds);
    }
    // A grave that dropped the work during the walk back (a load put it back as new) is left as it is.
    if (Interactable_Lahat* grave = Grave(); grave && (grave->*UnderWay())()) (grave->*Finish())();
    ExitState();
}

// `LahatStateUpdated` made the same test when it chose the grave; it is repeated because the grave
// can change before the worker arrives.
bool Dig_WorkingState::CanStart(const Interactable_Lahat& grave) const {
    return grave.State() == LAHAT_STATE::FLAT && !grave.IsDigging();
}

bool Dig_WorkingState::StartOn(Interactable_Lahat& grave, PositionCallback position,
                               std::function<void()> done) {
    return grave.StartDiggingByWorker(workingDuration, std::move(position), std::move(done));
}

GraveWorking_State::GraveCheck Dig_WorkingState::UnderWay() const {
    return &Interactable_Lahat::IsDigging;
}

GraveWorking_State::GraveFinish Dig_WorkingState::Finish() const {
    return &Interactable_Lahat::FinishDiggingByWorker;
}

void Dig_WorkingState::Describe(engine::Schema<Dig_WorkingState>& schema) {
    schema.Base<GraveWorking_State>();
}

bool Covering_WorkingState::CanStart(const Interactable_Lahat& grave) const {
    return grave.State() == LAHAT_STATE::DIGGED_FILLED && !grave.IsCovering();
}

// The grave gets the same `workingDuration` that `StepSeconds` divides: 12 gives covering steps of
// 12 / 6 * 0.5 = 1 s.
bool Covering_WorkingState::StartOn(Interactable_Lahat& grave, PositionCallback position,
                                    std::function<void()> done) {
    return grave.StartCoveringByWorker(workingDuration, std::move(position), std::move(done));
}

GraveWorking_State::GraveCheck Covering_WorkingState::UnderWay() const {
    return &Interactable_Lahat::IsCovering;
}

GraveWorking_State::GraveFinish Covering_WorkingState::Finish() const {
    return &Interactable_Lahat::FinishCoveringByWorker;
}

void Covering_WorkingState::Describe(engine::Schema<Covering_WorkingState>& schema) {
    schema.Base<GraveWorking_State>();
}

}  // namespace TamrokCode
