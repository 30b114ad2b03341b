/*
 * Takes a mourner through a visit, from spawning to leaving. Setup leads a frame later to
 * InitializeBehavior, which sends it to the flower stall or straight to RefusedAtStall; from there
 * it goes to a booked grave or an idle activity. SetMoveTo carries each walk and runs a callback
 * on arrival, while the state components handle what happens in between and call back into
 * AIPelayat. The ways out go through SetStateToPulang, which gives back the grave point and the
 * place in the line before walking home. The booked point, boundForStall_ and _moveSeq are the
 * state these steps share.
 */
#include "visitors/mourners/AIPelayat.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "foundation/core/ProbabilityHelper.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/character/AnimatorExtensions.h"
#include "foundation/core/character/CharacterAnimation.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/data/DataPelayat.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "visitors/flowers/NaruhBungaSpawn.h"
#include "visitors/mourners/PelayatManager.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"

namespace TamrokCode {

namespace {
/// Seconds a thrown flower lies on the grave.
constexpr float kThrownFlowerSeconds = 7;
// The impulse is the direction plus the lift upwards, times the strength: a level throw gets 3
// along the ground and 0.5 * 3 = 1.5 upwards.
constexpr float kThrowStrength = 3;
constexpr float kThrowLift = 0.5f;

// Height is dropped so that the mourner turns without tilting. When the points are within about 3
// cm on the ground (squared distance 0.001) there is no usable direction and normalizing could
// divide by zero, so `ok` is false and the returned identity must be ignored.
engine::Quat FacingHorizontally(engine::Vec3 from, engine::Vec3 to, bool& ok) {
    engine::Vec3 direction = to - from;
    direction.y = 0;
    ok = glm::dot(direction, direction) > 0.001f;
    return ok ? engine::LookRotation(glm::normalize(direction)) : engine::Quat(1, 0, 0, 0);
}
}  // namespace

void IdlePelayat_AIState::Describe(engine::Schema<IdlePelayat_AIState>& schema) {
    schema.Base<Idle_AIState>().Field("pelayat", &IdlePelayat_AIState::pelayat);
}

void IdlePelayat_AIState::EnterState() {
    if (!pelayat) pelayat = engine::Ref<AIPelayat>(GetComponent<AIPelayat>());
}

void MoveToTarget_Pelayat::Describe(engine::Schema<MoveToTarget_Pelayat>& schema) {
    schema.Base<MoveToTarget_AIState>()
        .Field("pelayat", &MoveToTarget_Pelayat::pelayat)
        .Field("currentLahatVisit", &MoveToTarget_Pelayat::currentLahatVisit);
}

void MoveToTarget_Pelayat::EnterState() {
    // Entering again for a new walk must first drop the watch on the previous grave.
    StopWatching();
    MoveToTarget_AIState::EnterState();
    if (!pelayat) pelayat = engine::Ref<AIPelayat>(GetComponent<AIPelayat>());
    AIPelayat* owner = pelayat.Get();
    if (!owner) return;
    owner->SetAnimationMove(true);
    // Only a walk to a grave has a booked point; walks to the stall or home have none and watch
    // nothing. The frame's wait matters because WatchBookedGrave may send the mourner home at
    // once: done inside this entry, that would start a new walk while SetMoveTo is still setting
    // up the current one.
    if (owner->currentPointLahat)
        watchStart_ =
            Start(WaitForSecondsHelper::WaitForOneFrameWithCallback([this] { WatchBookedGrave(); }));
}

void MoveToTarget_Pelayat::WatchBookedGrave() {
    AIPelayat* owner = pelayat.Get();
    // A frame has passed since the watch was asked for, so the owner and its booking are checked
    // again.
    if (!owner || !owner->currentPointLahat) return;
    currentLahatVisit = owner->currentLahatVisit;
    Interactable_Lahat* grave = currentLahatVisit.Get();
    if (!grave) {
        owner->SetStateToPulang();
        return;
    }
    // Subscribing comes before the check of the present state below. If the grave is already
    // unfit, the handler's StopWatching then drops this subscription; in the other order it would
    // be made after the clean-up and stay.
    graveState_ =
        grave->OnStateChanged.Subscribe([this](LAHAT_STATE next) { CurrentLahatVisit_OnStateChanged(next); });
    // The grave may have changed between the booking and now, and the event would not tell of
    // that.
    CurrentLahatVisit_OnStateChanged(grave->state);
}

// Any state other than ACTIVE_FILLED ends the walk and sends the mourner home.
void MoveToTarget_Pelayat::CurrentLahatVisit_OnStateChanged(LAHAT_STATE next) {
    if (next == LAHAT_STATE::ACTIVE_FILLED) return;
    StopWatching();
    if (AIPelayat* owner = pelayat.Get()) owner->SetStateToPulang();
}

// Cancels the pending one-frame start as well as the subscription; otherwise a walk that ended
// within that frame would still begin to watch.
void MoveToTarget_Pelayat::StopWatching() {
    graveState_.Reset();
    watchStart_.Cancel();
    currentLahatVisit = {};
}

void MoveToTarget_Pelayat::ExitState() {
    MoveToTarget_AIState::ExitState();
    if (AIPelayat* owner = pelayat.Get()) owner->SetAnimationMove(false);
    StopWatching();
}

void Jiarah_AIState::Describe(engine::Schema<Jiarah_AIState>& schema) {
    schema.Base<AI::AIState>()
        .Field("AIPelayat", &Jiarah_AIState::pelayat)
        .Field("agent", &Jiarah_AIState::agent)
        .Field("stoppingDistance", &Jiarah_AIState::stoppingDistance)
        .Field("isLahatCanBeVisit", &Jiarah_AIState::isLahatCanBeVisit);
}

// The turn towards the grave and the visit itself run side by side. A mourner standing practically
// on the grave's position skips the turn, and one without a grave still runs the visit.
void Jiarah_AIState::EnterState() {
    if (!pelayat) pelayat = engine::Ref<AIPelayat>(GetComponent<AIPelayat>());
    AIPelayat* owner = pelayat.Get();
    if (!owner) return;
    if (const Interactable_Lahat* grave = owner->currentLahatVisit.Get()) {
        bool turns = false;
        const engine::Quat facing =
            FacingHorizontally(Object().Position(), grave->Object().Position(), turns);
        if (turns)
            turning_ = Start(engine::RotateTo(engine::Ref<engine::SceneObject>(&Object()), facing,
                                              kTurnSeconds, {.ease = engine::Ease::OutQuad}));
    }
    visiting_ = Start(Visit());
}

// Waits, throws the flower, sits, tips and goes home. The owner is read again after each wait
// because it may be gone by then.
engine::Routine Jiarah_AIState::Visit() {
    co_await engine::Seconds(kSecondsBeforeThrow);
    AIPelayat* owner = pelayat.Get();
    if (!owner) co_return;
    engine::log::Info("Pelayat trhow flower");
    owner->ThrowFlower();
    engine::log::Info("Pelayat Duduk");
    owner->SetAnimationSit(true);
    engine::log::Info("Pelayat Wait pulang");
    co_await engine::Seconds(kSecondsSitting);
    owner = pelayat.Get();
    if (!owner) co_return;
    engine::log::Info("Pelayat Go pulang");
    // The tip must come before SetStateToPulang, which releases the booked point; PayZiarahTip
    // pays nothing without one.
    owner->PayZiarahTip();
    owner->SetAnimationSit(false);
    // Kept last, since leaving this state cancels the very routine that is running here.
    owner->SetStateToPulang();
}

void Jiarah_AIState::ExitState() {
    // Leaving the visit any other way (a ghost, a scene binding) must not tip later.
    visiting_.Cancel();
    if (AIPelayat* owner = pelayat.Get()) owner->SetAnimationSit(false);
}

void PickPointAndIdle_AIState::Describe(engine::Schema<PickPointAndIdle_AIState>& schema) {
    schema.Base<AI::AIState>()
        .Field("pelayatManager", &PickPointAndIdle_AIState::pelayatManager)
        .Field("pelayat", &PickPointAndIdle_AIState::pelayat)
        .Field("agent", &PickPointAndIdle_AIState::agent)
        .Field("rangeIdleTime", &PickPointAndIdle_AIState::rangeIdleTime)
        .Field("dummyStateName", &PickPointAndIdle_AIState::dummyStateName)
        .Field("placeholderClip", &PickPointAndIdle_AIState::placeholderClip)
        .Field("idleClipAnimation", &PickPointAndIdle_AIState::idleClipAnimation)
        .Field("stoppingDistance", &PickPointAndIdle_AIState::stoppingDistance)
        .Field("idlePoint", &PickPointAndIdle_AIState::idlePoint);
}

// The mourner is looked up on the brain's object when there is a brain, so this state may sit on a
// different object from the mourner. The references are taken afresh on each entry.
void PickPointAndIdle_AIState::EnterState() {
    engine::SceneObject& actor = brain ? brain->Object() : Object();
    pelayat = engine::Ref<AIPelayat>(actor.GetComponent<AIPelayat>());
    pelayatManager = PelayatManager::Current();
    agent = engine::Ref<engine::nav::NavAgent>(actor.GetComponent<engine::nav::NavAgent>());
    AIPelayat* owner = pelayat.Get();
    const PelayatManager* manager = pelayatManager.Get();
    // hasPoint_ gates UpdateState: while it is false no arrival is looked for.
    hasPoint_ = manager && manager->GetRandomIdlePoint(idlePoint);
    if (!hasPoint_) {
        // No walkable idle point: the visit ends rather than heading for the world's origin.
        if (owner) owner->SetStateToPulang();
        return;
    }
    if (engine::nav::NavAgent* walker = agent.Get()) {
        walker->Resume();
        walker->stoppingDistance = stoppingDistance;
        walker->SetDestination(idlePoint);
    }
    if (owner) owner->SetAnimationMove(true);
}

// Arrival is not judged while the path is pending. After it, hasPoint_ stays true, so Arrived is
// called again on every update until the idle clip is done.
void PickPointAndIdle_AIState::UpdateState() {
    engine::nav::NavAgent* walker = agent.Get();
    if (!hasPoint_ || !walker || walker->PathPending() || walker->RemainingDistance() > stoppingDistance)
        return;
    walker->Stop();
    Arrived();
}

void PickPointAndIdle_AIState::Arrived() {
    AIPelayat* owner = pelayat.Get();
    if (!owner) return;
    owner->SetAnimationMove(false);
    CharacterAnimation* animation = owner->anim.Get();
    engine::Ref<engine::animation::Animator> animator =
        animation ? animation->anim : engine::Ref<engine::animation::Animator>();
    // A busy animator is not interrupted: nothing starts now, and the next update tries again.
    if (animator && AnimatorExtensions::IsBusy(*animator)) return;
    // Without this check the repeated calls from UpdateState would start the clip anew on every
    // update.
    if (idling_.Running()) return;
    // The idle time is drawn between the x and y of rangeIdleTime, in seconds.
    const float seconds = GetRandom().Range(rangeIdleTime.x, rangeIdleTime.y);
    idling_ = Start(AnimatorExtensions::PlayOneShotAndResume(animator, idleClipAnimation, dummyStateName,
                                                             placeholderClip, seconds, 0.05f, 0.08f, true, 2,
                                                             [this] { OnDoneIdle(); }));
}

void PickPointAndIdle_AIState::OnDoneIdle() {
    // Cleared first so that UpdateState cannot start another idle at the same point.
    hasPoint_ = false;
    if (AIPelayat* owner = pelayat.Get()) owner->SetStateToPulang();
}

void AIPelayat::Describe(engine::Schema<AIPelayat>& schema) {
    schema.Field("brain", &AIPelayat::brain)
        .Field("agent", &AIPelayat::agent)
        .Field("itemHandle", &AIPelayat::itemHandle)
        .Field("handBoneName", &AIPelayat::handBoneName)
        .Field("skinChanger", &AIPelayat::skinChanger)
        .Field("anim", &AIPelayat::anim)
        .Field("chanceBuyingFlowers", &AIPelayat::chanceBuyingFlowers)
        .Field("chanceJiarahWithoutBuyingFlowers", &AIPelayat::chanceJiarahWithoutBuyingFlowers)
        .Field("idleState", &AIPelayat::idleState)
        .Field("moveToState", &AIPelayat::moveToState)
        .Field("jiarahState", &AIPelayat::jiarahState)
        .Field("idleStateActivity", &AIPelayat::idleStateActivity)
        .Field("state", &AIPelayat::state)
        .Field("originalSpeed", &AIPelayat::originalSpeed)
        .Event("OnSlowSetanOn", &AIPelayat::OnSlowSetanOn)
        .Event("OnSlowSetanOff", &AIPelayat::OnSlowSetanOff)
        .Property("needToBuyFlower", &AIPelayat::NeedToBuyFlower)
        .Property("isAlreadyBuyFlower", &AIPelayat::IsAlreadyBuyFlower)
        .Property("isBoundForStall", &AIPelayat::IsBoundForStall)
        .Property("isGoingHome", &AIPelayat::IsGoingHome)
        .Property("wantedFlower", &AIPelayat::WantedFlowerId)
        .Operation("SetStateToPulang", &AIPelayat::SetStateToPulang)
        .Operation("GetFlowerFromShop", &AIPelayat::GetFlowerFromShop)
        .Operation("PayZiarahTip", &AIPelayat::PayZiarahTip)
        .Operation("ThrowFlower", &AIPelayat::ThrowFlower)
        .Operation("SetAnimationSit", &AIPelayat::SetAnimationSit)
        .Operation("SetIdleActivity", &AIPelayat::SetIdleActivity)
        .Operation("SetIdleThenPulang", &AIPelayat::SetIdleThenPulang)
        .Operation("SetAnimationMove", &AIPelayat::SetAnimationMove)
        .Operation("SlowEffect", &AIPelayat::SlowEffect)
        .Operation("ResetSpeed", &AIPelayat::ResetSpeed);
}

// Empty until a flower has been picked, which happens only for mourners sent to the stall.
std::string AIPelayat::WantedFlowerId() const {
    return currentBungaType ? currentBungaType->itemID : std::string();
}

// References set beforehand are kept; only empty ones are looked up. The agent's speed at this
// moment becomes originalSpeed, the base for every later slowing and the value ResetSpeed
// restores.
void AIPelayat::OnCreate() {
    if (!brain) brain = engine::Ref<AI::AIBrain>(GetComponent<AI::AIBrain>());
    if (!agent) agent = engine::Ref<engine::nav::NavAgent>(GetComponent<engine::nav::NavAgent>());
    if (const engine::nav::NavAgent* walker = agent.Get()) originalSpeed = walker->speed;
}

// A mourner removed in the middle of its visit gives back its grave point and its place in the
// line, which would otherwise stay taken. Both calls do nothing when nothing is held.
void AIPelayat::OnDestroy() {
    ReleaseVisitPoint();
    LeaveStallLine();
}

// The mourner idles at once and makes its choice a frame later. The skin changes only when both a
// changer and skin data are present, and a hand object that was already set is not searched for
// again.
void AIPelayat::Setup(const DataPelayat* data, const ItemData_Skin* skinData,
                      std::function<void()> onDestroyed, bool forceBuyFlowers, float chanceBuyingFlower,
                      float chanceMelayatWithoutFlower) {
    dataPelayat = data;
    OnDestroyed = std::move(onDestroyed);
    if (CharacterSkinChanger* changer = skinChanger.Get(); changer && skinData) changer->SetSkin(skinData);
    if (!itemHandle)
        itemHandle =
            engine::Ref<engine::SceneObject>(engine::animation::FindInSubtree(Object(), handBoneName));
    if (AI::AIBrain* own = brain.Get()) own->SwitchState(idleState.Get());
    deciding_ = Start(WaitForSecondsHelper::WaitForOneFrameWithCallback(
        [this, forceBuyFlowers, chanceBuyingFlower, chanceMelayatWithoutFlower] {
            InitializeBehavior(forceBuyFlowers, chanceBuyingFlower, chanceMelayatWithoutFlower);
        }));
}

void AIPelayat::InitializeBehavior(bool forceBuyFlowers, float chanceBuyingFlower,
                                   float chanceMelayatWithoutFlower) {
    chanceBuyingFlowers = chanceBuyingFlower;
    chanceJiarahWithoutBuyingFlowers = chanceMelayatWithoutFlower;
    engine::Random& random = GetRandom();
    // A forced buyer skips the draw altogether, because the `||` stops at the first true operand.
    needToBuyFlower = forceBuyFlowers || ProbabilityHelper::GetChance(random, chanceBuyingFlower);
    TokoBungaManager* shop = TokoBungaManager::TryGetInstance();
    QueueManager* line = shop ? shop->queueManager.Get() : nullptr;
    const PelayatManager* manager = PelayatManager::TryGetInstance();
    // Buyers wait at the stall for as long as it takes; holding them to a share of the cap keeps room
    // for visitors while nobody serves.
    const bool stallHasRoom = line && !shop->allBunga.empty() && (!manager || manager->HasStallPlace());
    // A mourner who wants a flower but finds no stall, no line, no flowers or no room is treated
    // like one who never wanted any, and the wish is cleared to match.
    if (!needToBuyFlower || !stallHasRoom) {
        needToBuyFlower = false;
        RefusedAtStall();
        return;
    }
    tokoBungaManager = engine::Ref<TokoBungaManager>(shop);
    tokoBungaQueue = engine::Ref<QueueManager>(line);
    PickRandomFlowerProduct(*shop);
    // Set before the walk starts, so that being sent home on the way also takes the mourner out of
    // the stall's records. It stays set until the flower is handed over, the line refuses or the
    // mourner leaves it.
    boundForStall_ = true;
    state = "ToStall";
    SetMoveTo(line->GetEntryPoint().Position(), [this] { JoinStallLine(); });
}

// Needs a catalogue with at least one entry, which InitializeBehavior checks before calling.
void AIPelayat::PickRandomFlowerProduct(const TokoBungaManager& shop) {
    const auto& catalogue = shop.allBunga;
    currentBungaType =
        catalogue[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(catalogue.size())))].Get();
}

// Joining succeeds only if the line still exists and Enqueue accepts. The callback given to it
// continues the purchase when the mourner's turn comes.
void AIPelayat::JoinStallLine() {
    QueueManager* line = tokoBungaQueue.Get();
    if (line &&
        line->Enqueue(engine::Ref<engine::SceneObject>(&Object()), [this] { OnFirstQueueOfFlowerShop(); })) {
        state = "InLine";
        SetQueuePose(true);
        return;
    }
    // Cleared before the fallback, because a mourner that never joined has no line to leave on its
    // way home.
    boundForStall_ = false;
    RefusedAtStall();
}

// A second draw decides between visiting a grave without a flower and an idle activity.
// TryToJiarah itself falls back to the idle activity when no grave has a free point.
void AIPelayat::RefusedAtStall() {
    jiarahWithoutBuyingFlowers = ProbabilityHelper::GetChance(GetRandom(), chanceJiarahWithoutBuyingFlowers);
    if (jiarahWithoutBuyingFlowers)
        TryToJiarah();
    else
        SetIdleActivity();
}

// The purchase is recorded before the flower is spawned, so the tip gets its flower share even
// when the product has no template and the hand stays empty.
void AIPelayat::GetFlowerFromShop() {
    isAlreadyBuyFlower = true;
    boundForStall_ = false;
    SetQueuePose(false);
    if (currentBungaType && !currentBungaType->templateBunga.empty()) {
        engine::SceneObject& flower =
            TransformClass::SpawnTemplate(currentBungaType->templateBunga, itemHandle.Get());
        flower.SetLocalPosition(engine::Vec3(0));
        flower.SetLocalRotation(engine::Quat(1, 0, 0, 0));
        // Kinematic, the flower stays in the hand instead of being moved by physics; ThrowFlower
        // turns this off before the throw.
        if (auto* body = flower.GetComponent<engine::physics::Rigidbody>()) body->SetKinematic(true);
        currentBunga = engine::Ref<engine::SceneObject>(&flower);
    }
    TryToJiarah();
}

// Each walk takes a new number, and callbacks of older walks are dropped by comparing it. If walk
// 4's callback is still waiting when walk 5 begins, 4 no longer equals _moveSeq and it does
// nothing. The number rises even when the brain or move state is missing and no walk starts.
void AIPelayat::SetMoveTo(engine::Vec3 position, std::function<void()> onArrived) {
    const int token = ++_moveSeq;
    MoveToTarget_AIState* move = moveToState.Get();
    AI::AIBrain* own = brain.Get();
    if (!move || !own) return;
    move->SetTargetPosition(position);
    own->SwitchState(move);
    // Assigning arrival_ replaces the previous walk's subscription, so one walk at a time is
    // listened to.
    arrival_ = move->OnTargetReached.Subscribe([this, token, cb = std::move(onArrived)] {
        if (token != _moveSeq) return;
        if (AI::AIBrain* current = brain.Get()) current->SwitchState(idleState.Get());
        // The callback waits a frame because it usually switches state or starts another walk,
        // which should not happen while this arrival event is still being raised.
        InvokeNextFrame(token, cb);
        // Comes last: dropping the subscription may destroy this handler together with the token
        // and callback it captured.
        arrival_.Reset();
    });
}

void AIPelayat::InvokeNextFrame(int token, std::function<void()> cb) {
    Run(CallNextFrame(token, std::move(cb)));
}

engine::Routine AIPelayat::CallNextFrame(int token, std::function<void()> cb) {
    co_await engine::NextFrame();
    // Checked again because a new walk may have begun during the frame's wait. An empty callback
    // is skipped.
    if (token == _moveSeq && cb) cb();
}

// Takes the first filled grave, in the registry's order, that still yields a point. Without a
// registry or a free point isSuccess stays false and no booking is held.
void AIPelayat::BookJiarahPoint(bool& isSuccess) {
    isSuccess = false;
    isLahatCanBeVisit = false;
    // A second booking gives the first point back rather than holding it for ever.
    ReleaseVisitPoint();
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    if (!registry) return;
    for (Interactable_Lahat* grave : registry->GetAllActiveFilledLahat()) {
        engine::Ref<engine::SceneObject> point = registry->BookingJiarahPoint(grave);
        // A null point means this grave has none to give, so the next one is tried.
        if (!point) continue;
        currentLahatVisit = engine::Ref<Interactable_Lahat>(grave);
        currentPointLahat = point;
        isLahatCanBeVisit = true;
        isSuccess = true;
        return;
    }
}

void AIPelayat::TryToJiarah() {
    bool booked = false;
    BookJiarahPoint(booked);
    if (!booked) {
        SetIdleActivity();
        return;
    }
    state = "ToGrave";
    // The booking is already stored when the walk starts, and MoveToTarget_Pelayat relies on that
    // to decide whether to watch the grave.
    SetMoveTo(currentPointLahat->Position(), [this] {
        state = "Visiting";
        if (AI::AIBrain* own = brain.Get()) own->SwitchState(jiarahState.Get());
    });
}

// The flower share is taken from the sum of base and grave share, not from the base alone. If both
// shares were 0.1, a base of 100 and a grave value of 500 would give 100 + 50 = 150, and 150 + 15
// = 165 with a flower. The sums go through ClampedSum because a plain addition could overflow
// int32_t.
int32_t AIPelayat::TipFor(int32_t baseTip, int32_t graveValue, bool boughtFlower) {
    const int32_t share = RoundMoney(static_cast<double>(static_cast<float>(graveValue) * kGraveShareOfTip));
    int32_t tip = ClampedSum(baseTip, share);
    if (boughtFlower)
        tip = ClampedSum(tip, RoundMoney(static_cast<double>(static_cast<float>(tip) * kFlowerShareOfTip)));
    return tip;
}

// Pays only while the mourner still holds its booked point at a grave.
void AIPelayat::PayZiarahTip() {
    const Interactable_Lahat* grave = currentLahatVisit.Get();
    if (!grave || !currentPointLahat) {
        engine::log::Warn("No Lahat to pay tip for.");
        return;
    }
    // The grave is watched only during the walk, so it may have changed state while the mourner
    // sat there.
    if (grave->state != LAHAT_STATE::ACTIVE_FILLED) {
        engine::log::Warn("Lahat is not filled, cannot pay tip.");
        return;
    }
    const CharacterSkinChanger* changer = skinChanger.Get();
    // The currency type comes from the skin's base tip; the grave's price contributes just its
    // amount.
    const Currency base = KuburanClass::GetPelayatTipValue(changer ? changer->currentSkin.Get() : nullptr);
    const Currency tip{base.currencyType,
                       TipFor(base.amount, grave->GetLahatPrice().amount, isAlreadyBuyFlower)};
    CurrencyClass::AddCurrency(tip);
    TRVFX::ShoVFXGetMoneyBlast(tip, Object().Position() + engine::Vec3(0, kTipEffectHeight, 0));
}

// Without a flower nothing happens, not even the throwing animation, so a visit without a purchase
// goes straight on to sitting.
void AIPelayat::ThrowFlower() {
    engine::SceneObject* flower = currentBunga.Get();
    if (!flower) return;
    if (CharacterAnimation* animation = anim.Get()) animation->SetTriggerAnim("Throw");
    // Detached first, or the flower would keep following the hand.
    flower->SetParent(nullptr, true);
    engine::Vec3 direction(0);
    if (const Interactable_Lahat* grave = currentLahatVisit.Get()) {
        const engine::Vec3 towards = grave->Object().Position() - flower->Position();
        // A flower lying exactly at the grave's position has no direction to normalize. The
        // direction then stays zero and only the lift acts.
        if (glm::length(towards) > 0.00001f) direction = glm::normalize(towards);
    }
    if (auto* body = flower->GetComponent<engine::physics::Rigidbody>()) {
        body->SetKinematic(false);
        body->AddImpulse((direction + engine::Vec3(0, 1, 0) * kThrowLift) * kThrowStrength);
    }
    // A flower with a NaruhBungaSpawn is given its time on the grave; one without it is removed at
    // once.
    if (auto* laid = flower->GetComponent<NaruhBungaSpawn>())
        laid->DestroyTime(kThrownFlowerSeconds);
    else
        flower->Destroy();
    // Forgetting the flower makes a second call do nothing.
    currentBunga = {};
}

void AIPelayat::SetAnimationSit(bool isSitting) {
    if (CharacterAnimation* animation = anim.Get()) animation->SetBoolAnim("IsSitting", isSitting);
}

void AIPelayat::SetAnimationMove(bool isMoving) {
    if (CharacterAnimation* animation = anim.Get()) animation->SetAnimationMove(isMoving);
}

void AIPelayat::SetIdleActivity() {
    AI::AIBrain* own = brain.Get();
    // Without a brain or any activities to choose from, the mourner goes home instead of standing
    // about.
    if (!own || idleStateActivity.empty()) {
        SetStateToPulang();
        return;
    }
    state = "Idling";
    const auto index = static_cast<size_t>(GetRandom().Range(0, static_cast<int>(idleStateActivity.size())));
    own->SwitchState(idleStateActivity[index].Get());
}

void AIPelayat::SetIdleThenPulang() {
    if (AI::AIBrain* own = brain.Get()) own->SwitchState(idleState.Get());
    homeAfterIdle_ =
        Start(WaitForSecondsHelper::WaitForSecondsWithCallback(1, [this] { SetStateToPulang(); }));
}

// Clears the point but not currentLahatVisit, which may still name the earlier grave, so
// currentPointLahat is what tells whether a booking is held. Clearing it also keeps a second call
// from releasing the point twice.
void AIPelayat::ReleaseVisitPoint() {
    if (!currentPointLahat) return;
    if (const KuburanManager* registry = KuburanManager::TryGetInstance())
        registry->ReleaseJiarahPoint(currentLahatVisit.Get(), currentPointLahat);
    currentPointLahat = {};
}

void AIPelayat::SetQueuePose(bool isQueueing) {
    if (CharacterAnimation* animation = anim.Get()) animation->SetBoolAnim("IsQueueing", isQueueing);
}

// Works whether or not the mourner has joined yet: it is dequeued only if the line contains it,
// while the stall is asked to forget it in either case.
void AIPelayat::LeaveStallLine() {
    boundForStall_ = false;
    QueueManager* line = tokoBungaQueue.Get();
    if (!line) return;
    if (line->Contains(&Object())) line->Dequeue(engine::Ref<engine::SceneObject>(&Object()));
    if (TokoBungaManager* shop = tokoBungaManager.Get()) shop->ClearRefNpcAntrianPertama(&Object());
}

void AIPelayat::SetStateToPulang() {
    // Releasing comes before the walk home. With a point still booked, MoveToTarget_Pelayat would
    // watch the grave on the way, and an unfit grave would send the mourner home over and over.
    ReleaseVisitPoint();
    if (boundForStall_) {
        SetQueuePose(false);
        LeaveStallLine();
    }
    goingHome_ = true;
    state = "GoingHome";
    const PelayatManager* manager = PelayatManager::TryGetInstance();
    const engine::SceneObject* home = manager ? manager->pelayatPositionPulang.Get() : nullptr;
    // With no place to walk to, the mourner leaves on the spot rather than staying for good.
    if (!home) {
        engine::log::Warn("{}: no way home, leaving at once", Object().Name());
        LeaveGrounds();
        return;
    }
    SetMoveTo(home->Position(), [this] { LeaveGrounds(); });
}

void AIPelayat::LeaveGrounds() {
    // The spawner's removal runs at most once; without a spawner the mourner removes itself.
    auto gone = std::move(OnDestroyed);
    // A moved-from std::function has no guaranteed content, so this assignment is what makes the
    // field reliably empty before the removal runs.
    OnDestroyed = {};
    if (gone)
        gone();
    else
        Object().Destroy();
}

// Works from originalSpeed, not the current speed, so repeats do not add up: 4 with a percent of
// 0.25 gives 3 however often it is called. Slow in NpcSetan compares against this same expression,
// so changing the formula here alone would make it apply the effect again every frame.
void AIPelayat::SlowEffect(float percent) {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = (1 - percent) * originalSpeed;
    isSlowed = true;
    OnSlowSetanOn.Raise();
}

// Restores the full speed whichever ghost slowed the mourner, and raises OnSlowSetanOff even if it
// was not slowed.
void AIPelayat::ResetSpeed() {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = originalSpeed;
    isSlowed = false;
    OnSlowSetanOff.Raise();
}

}  // namespace TamrokCode
