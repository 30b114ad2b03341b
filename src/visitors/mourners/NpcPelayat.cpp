/*
 * Drives a mourner, usually one of a couple, through a state machine: queue, wait to be served,
 * visit a grave, go home. Entering a state starts the coroutines that do its work, and leaving it
 * cancels them, so a new task needs a matching cancel in ExitState. The man leads: his tasks
 * decide the next state, and on entering it he pushes the woman along, while in the queue she also
 * polls his state. The states share the task handles, the booked visit point and the chosen
 * flower, which are kept on the mourner.
 */
#include "visitors/mourners/NpcPelayat.h"

#include <cmath>

#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/ProbabilityHelper.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/data/DataPelayat.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/registry/KuburanManager.h"
#include "visitors/flowers/NaruhBungaSpawn.h"
#include "visitors/mourners/NpcPelayatManager.h"
#include "visitors/stall/TokoBungaManager.h"

namespace TamrokCode {

namespace {
// An empty or reversed range gives its min without a draw: 6 to 6 gives 6, and 8 to 5 gives 8.
int DrawSeconds(engine::Random& random, const SecondsRange& range) {
    return range.max > range.min ? random.Range(range.min, range.max) : range.min;
}

// The state name is stored on every entry, while the log line appears only with isDebugActive set.
void EnterLog(NpcPelayat& owner, const char* name) {
    owner.nameState = name;
    if (owner.isDebugActive) engine::log::Info("EnterState {}", name);
}
}  // namespace

void NpcPelayatAnimation::Describe(engine::Schema<NpcPelayatAnimation>& schema) {
    schema.Base<NpcGestureAnimation>().Operation("AnimationIdleNgantri1",
                                                 &NpcPelayatAnimation::AnimationIdleNgantri1);
}

// Starts no task, so a mourner stays in this state until something outside it asks for another.
void NpcPelayatStateDatang::EnterState(NpcPelayat& owner) {
    EnterLog(owner, "NpcPelayatStateDatang");
}

// Only the man queues and runs against a time limit. The follow task is started for both, but it
// returns at once for a man.
void NpcPelayatStateNgantri::EnterState(NpcPelayat& owner) {
    EnterLog(owner, "NpcPelayatStateNgantri");
    owner.FindHand();
    if (owner.isMale) {
        owner.ctsTaskNgantri = owner.Start(owner.TaskNgantri());
        owner.ctsTaskCapekNgantri = owner.Start(owner.TaskCapekNgantri());
    }
    owner.ctsTaskSetNpcCewekDiSampingCowok = owner.Start(owner.TaskSetNpcCewekDiSampingCowok());
}

// The queue pose is checked on each update because a mourner in line alternates between walking
// and standing.
void NpcPelayatStateNgantri::Update(NpcPelayat& owner) {
    if (NpcPelayatAnimation* animation = owner.anim.Get()) owner.SetLocomotionAnimationSpeed(*animation);
    owner.KeepQueuePose();
}

// The gesture layer is emptied first so that the queue pose doesn't carry over into the next
// state. The facing task is cancelled here too, although TaskNgantri starts it and not EnterState.
void NpcPelayatStateNgantri::ExitState(NpcPelayat& owner) {
    owner.EndGesture();
    owner.ctsTaskCapekNgantri.Cancel();
    owner.ctsTaskNgantri.Cancel();
    owner.ctsTaskSetNpcCewekDiSampingCowok.Cancel();
    owner.ctsTaskMenghadapKeTempatAntrian.Cancel();
}

// The man chooses the flower here, before the wait for the sale, and gets a fresh time limit: the
// time he spent in the queue doesn't count against it. The woman only follows him.
void NpcPelayatStateNungguBeli::EnterState(NpcPelayat& owner) {
    EnterLog(owner, "NpcPelayatStateNungguBeli");
    if (owner.isMale) {
        owner.PickFlower();
        owner.ctsTaskNungguBeli = owner.Start(owner.TaskNungguBeli());
        owner.ctsTaskCapekNgantri = owner.Start(owner.TaskCapekNgantri());
        owner.ChangeStateNpcCewekToNungguBeli();
    } else {
        owner.ctsTaskSetNpcCewekDiSampingCowok = owner.Start(owner.TaskSetNpcCewekDiSampingCowok());
    }
    owner.ctsTaskMenghadapKeTempatAntrian = owner.Start(owner.TaskMenghadapKeTempatAntrian());
}

void NpcPelayatStateNungguBeli::Update(NpcPelayat& owner) {
    if (NpcPelayatAnimation* animation = owner.anim.Get()) owner.SetLocomotionAnimationSpeed(*animation);
    owner.KeepQueuePose();
}

void NpcPelayatStateNungguBeli::ExitState(NpcPelayat& owner) {
    owner.EndGesture();
    owner.ctsTaskCapekNgantri.Cancel();
    owner.ctsTaskNungguBeli.Cancel();
    owner.ctsTaskSetNpcCewekDiSampingCowok.Cancel();
    owner.ctsTaskMenghadapKeTempatAntrian.Cancel();
    // A couple is never the stall's front customer, so this clears only its own place.
    if (TokoBungaManager* shop = owner.tokoBungaManager.Get())
        shop->ClearRefNpcAntrianPertama(&owner.Object());
}

// Man and woman each run their own TaskMelayat, so each books a visit point. The fail-safe runs
// beside it and covers the walk as well as the stay.
void NpcPelayatStateMelayat::EnterState(NpcPelayat& owner) {
    EnterLog(owner, "NpcPelayatStateMelayat");
    owner.ctsTaskMelayat = owner.Start(owner.TaskMelayat());
    owner.ctsTaskMelayatFailSafe = owner.Start(owner.TaskMelayatFailSafe());
    owner.ChangeStateNpcCewekToMelayat();
}

// KeepQueuePose is left out on purpose of the gestures: a mourner standing at a grave would
// otherwise be given the queue pose over the one LayFlowers plays.
void NpcPelayatStateMelayat::Update(NpcPelayat& owner) {
    if (NpcPelayatAnimation* animation = owner.anim.Get()) owner.SetLocomotionAnimationSpeed(*animation);
}

// Each way out of the visit passes here, whether it was completed, timed out or cut short by the
// grave, so the booked point is given back in one place.
void NpcPelayatStateMelayat::ExitState(NpcPelayat& owner) {
    owner.ctsTaskMelayat.Cancel();
    owner.ctsTaskMelayatFailSafe.Cancel();
    owner.ctsTaskCekLahatAktif.Cancel();
    owner.graveState_.Reset();
    owner.EndGesture();
    owner.ReleaseVisitPoint();
}

// Because the man's entry sends the woman home as well, a man who gives up in the queue takes her
// with him.
void NpcPelayatStatePulang::EnterState(NpcPelayat& owner) {
    EnterLog(owner, "NpcPelayatStatePulang");
    owner.ctsTaskPulang = owner.Start(owner.TaskPulang());
    owner.ChangeStateNpcCewekToPulang();
}

void NpcPelayatStatePulang::Update(NpcPelayat& owner) {
    if (NpcPelayatAnimation* animation = owner.anim.Get()) owner.SetLocomotionAnimationSpeed(*animation);
}

void NpcPelayatStatePulang::ExitState(NpcPelayat& owner) {
    owner.ctsTaskPulang.Cancel();
    owner.ctsTaskCekLahatAktif.Cancel();
}

// The strings are separate from the C++ identifiers, so renaming a member doesn't rename its entry
// here. holdsVisitPoint and isInLine are computed by methods and have no field behind them.
void NpcPelayat::Describe(engine::Schema<NpcPelayat>& schema) {
    schema.Field("pelayatManager", &NpcPelayat::pelayatManager)
        .Field("tokoBungaManager", &NpcPelayat::tokoBungaManager)
        .Field("ngantriManager", &NpcPelayat::ngantriManager)
        .Field("skinChanger", &NpcPelayat::skinChanger)
        .Field("agent", &NpcPelayat::agent)
        .Field("anim", &NpcPelayat::anim)
        .Field("animator", &NpcPelayat::animator)
        .Field("nameState", &NpcPelayat::nameState)
        .Field("startNgantriProbability", &NpcPelayat::startNgantriProbability)
        .Field("bringFlowerProbability", &NpcPelayat::bringFlowerProbability)
        .Field("posisiMasukPagar", &NpcPelayat::posisiMasukPagar)
        .Field("currentPosisiKuburan", &NpcPelayat::currentPosisiKuburan)
        .Field("posisiPulang", &NpcPelayat::posisiPulang)
        .Field("posisiTaburBunga", &NpcPelayat::posisiTaburBunga)
        .Field("posisiNaruhBungaSpawn", &NpcPelayat::posisiNaruhBungaSpawn)
        .Field("rateDurationCapekNgantri", &NpcPelayat::rateDurationCapekNgantri)
        .Field("rateDurationMelayat", &NpcPelayat::rateDurationMelayat)
        .Field("timeForcePulang", &NpcPelayat::timeForcePulang)
        .Field("isDebugActive", &NpcPelayat::isDebugActive)
        .Field("isMale", &NpcPelayat::isMale)
        .Field("isSpecialNpc", &NpcPelayat::isSpecialNpc)
        .Field("transformParentModel", &NpcPelayat::transformParentModel)
        .Field("handTransformName", &NpcPelayat::handTransformName)
        .Event("OnSlowSetanOn", &NpcPelayat::OnSlowSetanOn)
        .Event("OnSlowSetanOff", &NpcPelayat::OnSlowSetanOff)
        .Property("holdsVisitPoint", &NpcPelayat::HoldsVisitPoint)
        .Property("isInLine", &NpcPelayat::IsInLine)
        .Operation("ChangeStateToNgantri", &NpcPelayat::ChangeStateToNgantri)
        .Operation("ChangeStateToNungguBeli", &NpcPelayat::ChangeStateToNungguBeli)
        .Operation("ChangeStateToMelayat", &NpcPelayat::ChangeStateToMelayat)
        .Operation("ChangeStateToDatang", &NpcPelayat::ChangeStateToDatang)
        .Operation("ChangeStateToPulang", &NpcPelayat::ChangeStateToPulang)
        .Operation("RandomStartState", &NpcPelayat::RandomStartState)
        .Operation("RandomizeNgantriState", &NpcPelayat::RandomizeNgantriState)
        .Operation("SlowEffect", &NpcPelayat::SlowEffect)
        .Operation("ResetSpeed", &NpcPelayat::ResetSpeed);
}

NpcPelayat::NpcPelayat() : NpcStateMachine<NpcPelayat>(WalkerRules{}) {}

void NpcPelayat::OnStart() {
    if (!pelayatManager) pelayatManager = NpcPelayatManager::Current();
    // The speed is read once, before any slowdown, as the base for SlowEffect and ResetSpeed.
    if (const engine::nav::NavAgent* walker = agent.Get()) originalSpeed = walker->speed;
    engine::Random& random = GetRandom();
    // A uniform draw below the probability means queueing: with 0.3, a draw of 0.12 queues and one
    // of 0.7 doesn't.
    isStartNgantriState = random.Range(0.0f, 1.0f) < startNgantriProbability;
    tokoBungaManager = TokoBungaManager::Current();
    Dress();
    FindHand();
    if (NpcPelayatAnimation* animation = anim.Get()) animation->AnimationLocomotion1();
    locomotionAgain_ = Start(TaskLocomotionAgain());
    // The woman keeps in step with the man from the start: she takes the road he took.
    if (FsmBaseNpcPelayat<NpcPelayat>* lead = PartnerState()) {
        // The flower is copied before the transition because TaskMelayat puts currentBungaType in
        // her hand as its first step.
        currentBungaType = Partner()->currentBungaType;
        TransitionToState(*lead);
        return;
    }
    // Without a line manager there is no line to join, so the draw is ignored and the mourner goes
    // to a grave.
    if (isStartNgantriState && ngantriManager) {
        ChangeStateToNgantri();
        return;
    }
    // Couples that come straight to a grave may bring flowers from home.
    if (isMale && ProbabilityHelper::GetChance(random, bringFlowerProbability)) PickFlower();
    ChangeStateToMelayat();
}

// The object can be destroyed in the middle of any state, so the visit point and the place in line
// are given back here as well. A point already released is skipped.
void NpcPelayat::OnDestroy() {
    ReleaseVisitPoint();
    RemoveFromNgantriManager();
}

engine::Routine NpcPelayat::TaskLocomotionAgain() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(0.3);
    if (NpcPelayatAnimation* animation = anim.Get()) animation->AnimationLocomotion1();
}

// A special mourner keeps the type from GetLastPelayatCommon. The others take a random one, and
// fall back on that same type when the random pick gives none. The skin is then drawn from the
// male or female set of the type.
void NpcPelayat::Dress() {
    const NpcPelayatManager* manager = pelayatManager.Get();
    if (!manager) return;
    currentDataTypePelayat = manager->GetLastPelayatCommon();
    if (!isSpecialNpc)
        if (const DataPelayat* common = manager->GetRandomPelayatCommon()) currentDataTypePelayat = common;
    if (!currentDataTypePelayat) return;
    engine::Random& random = GetRandom();
    currentSkinData = isMale ? currentDataTypePelayat->GetRandomMale(random)
                             : currentDataTypePelayat->GetRandomFemale(random);
    CharacterSkinChanger* changer = skinChanger.Get();
    if (!changer || !currentSkinData) {
        engine::log::Warn("{}: no skin to wear", Object().Name());
        return;
    }
    changer->SetSkin(currentSkinData);
}

// The search starts at the model's parent when one is set, otherwise at the mourner itself.
// HoldFlower depends on the result and does nothing without a hand.
void NpcPelayat::FindHand() {
    engine::SceneObject* root = transformParentModel ? transformParentModel.Get() : &Object();
    handNpc = engine::Ref<engine::SceneObject>(engine::animation::FindInSubtree(*root, handTransformName));
}

// The couple list is ordered: index 0 is the man, index 1 the woman. The answer is null for a list
// shorter than two, for a slot that holds the mourner itself, and for a partner who has already
// reached home.
NpcPelayat* NpcPelayat::Partner() const {
    if (coupleNpcPelayat.size() < 2) return nullptr;
    const engine::Ref<NpcPelayat>& other = isMale ? coupleNpcPelayat[1] : coupleNpcPelayat[0];
    NpcPelayat* partner = other.Get();
    return partner && partner != this && !partner->gone_ ? partner : nullptr;
}

// Translates the man's current state into the woman's matching one. A man gets null, which keeps
// the following one-way.
FsmBaseNpcPelayat<NpcPelayat>* NpcPelayat::PartnerState() {
    if (isMale) return nullptr;
    const NpcPelayat* man = Partner();
    const FsmBaseNpcPelayat<NpcPelayat>* his = man ? man->CurrentState() : nullptr;
    // Her own state of the same kind: his objects die with him.
    if (his == &man->stateNgantri) return &stateNgantri;
    if (his == &man->stateNungguBeli) return &stateNungguBeli;
    if (his == &man->stateMelayat) return &stateMelayat;
    if (his == &man->statePulang) return &statePulang;
    if (his == &man->stateDatang) return &stateDatang;
    return nullptr;
}

// Even odds: the upper bound is exclusive, so the draw is 0 or 1. RandomizeNgantriState weighs the
// same choice by startNgantriProbability instead.
void NpcPelayat::RandomStartState() {
    if (GetRandom().Range(0, 2) == 0)
        ChangeStateToNgantri();
    else
        ChangeStateToMelayat();
}

void NpcPelayat::RandomizeNgantriState() {
    if (ProbabilityHelper::GetChance(GetRandom(), startNgantriProbability))
        ChangeStateToNgantri();
    else
        ChangeStateToMelayat();
}

void NpcPelayat::ChangeStateNpcCewekToNungguBeli() {
    if (!isMale) return;
    // A woman already in the target state is left alone, so her running tasks aren't started over.
    // The two methods below keep the same rule.
    if (NpcPelayat* woman = Partner(); woman && woman->CurrentState() != &woman->stateNungguBeli)
        woman->ChangeStateToNungguBeli();
}

void NpcPelayat::ChangeStateNpcCewekToMelayat() {
    if (!isMale) return;
    if (NpcPelayat* woman = Partner(); woman && woman->CurrentState() != &woman->stateMelayat) {
        // She must have his flower before the transition, since entering the state starts the task
        // that puts it in her hand.
        woman->currentBungaType = currentBungaType;
        woman->ChangeStateToMelayat();
    }
}

void NpcPelayat::ChangeStateNpcCewekToPulang() {
    if (!isMale) return;
    if (NpcPelayat* woman = Partner(); woman && woman->CurrentState() != &woman->statePulang)
        woman->ChangeStateToPulang();
}

// percent is a fraction: 0.25 on an original speed of 4 gives 3. It is applied to the original
// speed and not the current one, so repeated calls replace each other and don't add up: 0.5 twice
// still leaves half.
void NpcPelayat::SlowEffect(float percent) {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = (1 - percent) * originalSpeed;
    OnSlowSetanOn.Raise();
}

void NpcPelayat::ResetSpeed() {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = originalSpeed;
    OnSlowSetanOff.Raise();
}

// Only the man is listed, so a couple takes one place in line.
void NpcPelayat::AddToNgantriManager() {
    if (NgantriManager* line = ngantriManager.Get(); line && isMale && agent) line->AddAgentToList(agent);
}

void NpcPelayat::RemoveFromNgantriManager() {
    if (NgantriManager* line = ngantriManager.Get(); line && agent) line->RemoveAgentInList(agent);
}

// The front of the line has index 0, and a negative index means the agent isn't in it, which is
// what IsInLine tests.
bool NpcPelayat::CheckNpcAntrianPertama() const {
    const NgantriManager* line = ngantriManager.Get();
    const engine::nav::NavAgent* walker = agent.Get();
    return line && walker && line->GetAgentOrderIndex(*walker) == 0;
}

bool NpcPelayat::IsInLine() const {
    const NgantriManager* line = ngantriManager.Get();
    const engine::nav::NavAgent* walker = agent.Get();
    return line && walker && line->GetAgentOrderIndex(*walker) >= 0;
}

void NpcPelayat::LookAtY(engine::Vec3 position) {
    engine::Vec3 direction = position - Object().Position();
    // Dropping the height difference keeps the mourner upright when the target is higher or lower.
    direction.y = 0;
    // Normalizing a vector of almost no length would give no usable direction, so the mourner
    // keeps its present rotation.
    if (glm::length(direction) < 1e-5f) return;
    Object().SetRotation(engine::LookRotation(glm::normalize(direction)));
}

// With no stall or an empty catalogue the current choice stays as it was. The upper bound of the
// draw is exclusive, so three flowers give index 0, 1 or 2. A man's pick is shared with his
// partner, so that both bring the same kind.
void NpcPelayat::PickFlower() {
    const TokoBungaManager* shop = tokoBungaManager.Get();
    if (!shop || shop->allBunga.empty()) return;
    const auto& catalogue = shop->allBunga;
    currentBungaType =
        catalogue[static_cast<size_t>(GetRandom().Range(0, static_cast<int>(catalogue.size())))].Get();
    if (NpcPelayat* woman = Partner(); woman && isMale) woman->currentBungaType = currentBungaType;
}

void NpcPelayat::HoldFlower() {
    engine::SceneObject* hand = handNpc.Get();
    // A flower already in hand also ends the call, so a second one is never spawned on top of it.
    if (!hand || !currentBungaType || currentBungaType->templateBunga.empty() || objBungaDiTangan) return;
    engine::SceneObject& flower = TransformClass::SpawnTemplate(currentBungaType->templateBunga, hand);
    flower.SetLocalPosition(engine::Vec3(0));
    // A kinematic body isn't moved by forces or gravity, so the flower stays at the hand it is
    // attached to.
    if (auto* body = flower.GetComponent<engine::physics::Rigidbody>()) body->SetKinematic(true);
    objBungaDiTangan = engine::Ref<engine::SceneObject>(&flower);
}

// Called on each update but acts only when standing turns to walking or back; queuePose_ remembers
// the last answer. Without it the animation would be asked for again on each update.
void NpcPelayat::KeepQueuePose() {
    const bool standing = LocomotionBlend() == 0;
    if (standing == queuePose_) return;
    queuePose_ = standing;
    if (NpcPelayatAnimation* animation = anim.Get()) {
        if (standing)
            animation->AnimationIdleNgantri1();
        else
            animation->AnimationEmptyLayer1();
    }
}

void NpcPelayat::EndGesture() {
    // Resetting the memory along with the layer lets the next queueing state start the pose afresh
    // if the mourner is standing.
    queuePose_ = false;
    if (NpcPelayatAnimation* animation = anim.Get()) animation->AnimationEmptyLayer1();
}

void NpcPelayat::LayFlowers() {
    const ItemData_Bunga* flower = currentBungaType;
    NpcPelayatAnimation* animation = anim.Get();
    if (!flower) {
        // Empty-handed, a couple mourns, prays or squats by the grave.
        if (animation) {
            switch (GetRandom().Range(0, 3)) {
                case 0:
                    animation->AnimationMelayat1();
                    break;
                case 1:
                    animation->AnimationMelayat2();
                    break;
                default:
                    animation->AnimationMelayat3();
                    break;
            }
        }
        return;
    }
    // The held flower is only hidden; what appears at the grave is spawned separately.
    if (engine::SceneObject* held = objBungaDiTangan.Get()) held->SetActive(false);
    // The two flags are tested independently: a flower with both is strewn and laid, and the
    // laying gesture is asked for last. One with neither just disappears from the hand.
    if (flower->isTaburBunga) {
        if (isDebugActive) engine::log::Info("TaburBunga MELAYAT !!!!!!!!!");
        if (animation) animation->AnimationMelayatTaburBunga();
        if (!flower->templateVfxTaburBunga.empty()) {
            engine::SceneObject* at = posisiTaburBunga ? posisiTaburBunga.Get() : &Object();
            engine::SceneObject& strewn =
                TransformClass::SpawnTemplate(flower->templateVfxTaburBunga, nullptr);
            strewn.SetPosition(at->Position());
        }
    }
    if (flower->isNaruhBunga) {
        if (isDebugActive) engine::log::Info("NaruhBunga MELAYAT !!!!!!!!!");
        if (animation) animation->AnimationMelayatNaruhBunga();
        if (!flower->templateBunga.empty()) {
            engine::SceneObject* at = posisiNaruhBungaSpawn ? posisiNaruhBungaSpawn.Get() : &Object();
            // Spawned without a parent, unlike the flower in hand, so it isn't tied to the
            // mourner, who walks off and is destroyed.
            engine::SceneObject& laid = TransformClass::SpawnTemplate(flower->templateBunga, nullptr);
            laid.SetPosition(at->Position());
            if (auto* fading = laid.GetComponent<NaruhBungaSpawn>()) fading->DestroyTime(kLaidFlowerSeconds);
        }
    }
}

// Clearing the reference makes a repeated call harmless, which matters because both the state's
// exit and OnDestroy come here. The registry may already be gone by then; the reference is dropped
// all the same.
void NpcPelayat::ReleaseVisitPoint() {
    if (!currentPointLahat) return;
    if (const KuburanManager* registry = KuburanManager::TryGetInstance())
        registry->ReleaseJiarahPoint(currentLahatVisit.Get(), currentPointLahat);
    currentPointLahat = {};
}

// The man walks to the gate, joins the line, then waits to be at its front. With no line manager
// that last wait never ends, and the time limit of TaskCapekNgantri sends him home.
engine::Routine NpcPelayat::TaskNgantri() {
    if (posisiMasukPagar) SetNpcDestination(*posisiMasukPagar);
    co_await engine::Until{[this] { return HasReachedDestination(); }};
    co_await engine::Seconds(0.3);
    AddToNgantriManager();
    // The arrival test has just held for the gate. This pause leaves room for a new destination
    // before the facing task applies the same test again.
    co_await engine::Frames(5);
    co_await engine::Seconds(0.5);
    ctsTaskMenghadapKeTempatAntrian = Start(TaskMenghadapKeTempatAntrian());
    co_await engine::Until{[this] { return CheckNpcAntrianPertama(); }};
    ChangeStateToNungguBeli();
}

// Nothing is checked when the time is up: being served in time leaves the state, and that exit
// cancels this task.
engine::Routine NpcPelayat::TaskCapekNgantri() {
    co_await engine::Seconds(DrawSeconds(GetRandom(), rateDurationCapekNgantri));
    ChangeStateToPulang();
}

// The time limit started beside this wait keeps running, so a man whose purchase doesn't come
// through in time goes home without visiting a grave.
engine::Routine NpcPelayat::TaskNungguBeli() {
    if (isDebugActive) engine::log::Info("Nunggu beli produk !!!!!!!!");
    co_await engine::Until{[this] { return isAlreadyBuyProduct; }};
    ChangeStateToMelayat();
}

engine::Routine NpcPelayat::TaskMenghadapKeTempatAntrian() {
    // Turning waits until the mourner has stopped or arrived, then a moment more, so that it isn't
    // done in mid-walk. With no point to face, the rotation stays as it is.
    co_await engine::Until{[this] { return !isAgentMove || HasReachedDestination(); }};
    co_await engine::Seconds(0.2);
    if (isDebugActive) engine::log::Info("START menghadap ke tujuan !!!!!!!!!!!!!!!!!!!!!!!!");
    if (const NgantriManager* line = ngantriManager.Get(); line && line->posisiMenghadap)
        LookAtY(line->posisiMenghadap->Position());
    if (isDebugActive) engine::log::Info("menghadap ke tujuan !!!!!!!!!!!!!!!!!!!!!!!!");
}

// Repeats every kFollowSeconds while the couple share a state. The order matters: first whether he
// is still there, then whether his state has changed, and only then a new destination beside him.
engine::Routine NpcPelayat::TaskSetNpcCewekDiSampingCowok() {
    if (isMale) co_return;
    for (;;) {
        NpcPelayat* man = Partner();
        if (!man) {
            // Her man has gone: she does not wait for him.
            ChangeStateToPulang();
            co_return;
        }
        if (FsmBaseNpcPelayat<NpcPelayat>* his = PartnerState(); his && his != CurrentState()) {
            TransitionToState(*his);
            co_return;
        }
        // The offset runs along the world's Z axis, whichever way he faces: at a distance of 1, a
        // man at z 10 draws her to z 9.
        SetNpcDestination(man->Object().Position() + engine::Vec3(0, 0, -kFollowDistance));
        co_await engine::Seconds(kFollowSeconds);
    }
}

engine::Routine NpcPelayat::TaskMelayat() {
    HoldFlower();
    // The place in line is given up before the walk, so the next in line can move to the front.
    RemoveFromNgantriManager();
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    if (registry)
        for (Interactable_Lahat* grave : registry->GetAllActiveFilledLahat()) {
            // The grave is stored before booking because ReleaseVisitPoint hands grave and point
            // back together. After a search without success it still names the last grave tried,
            // so only currentPointLahat tells whether a booking exists.
            currentLahatVisit = engine::Ref<Interactable_Lahat>(grave);
            currentPointLahat = registry->BookingJiarahPoint(grave);
            if (currentPointLahat) break;
        }
    if (!currentPointLahat) {
        if (isDebugActive) engine::log::Info("TIDAK ADA LAHAT LANGSUNG PULANG !!!!!!!!!");
        ChangeStateToPulang();
        co_return;
    }
    // Must be set before the watch starts: a false left from an earlier visit would end this one
    // immediately.
    isLahatCanBeVisit = true;
    SetNpcDestination(*currentPointLahat);
    ctsTaskCekLahatAktif = Start(TaskCekLahatAktif());
    co_await engine::Until{[this] { return HasReachedDestination(); }};
    if (isDebugActive) engine::log::Info("SAMPAI DI POSISI LAHAT PELAYAT !!!!!!!!!");
    if (const Interactable_Lahat* grave = currentLahatVisit.Get()) LookAtY(grave->Object().Position());
    LayFlowers();
    if (isDebugActive) engine::log::Info("DELAY PULANG MELAYAT !!!!!!!!!");
    // The stay is counted from arrival and not from the start of the walk.
    co_await engine::Seconds(DrawSeconds(GetRandom(), rateDurationMelayat));
    if (isDebugActive) engine::log::Info("SAATNYA PULANNGGGG  !!!!!!!!!");
    graveState_.Reset();
    ChangeStateToPulang();
}

engine::Routine NpcPelayat::TaskCekLahatAktif() {
    // Any state change of the grave ends the visit, whatever the new state is. The handler only
    // sets the flag; the task makes the transition, so this subscription isn't dropped from inside
    // the grave's own event.
    if (Interactable_Lahat* grave = currentLahatVisit.Get())
        graveState_ = grave->OnStateChanged.Subscribe([this](LAHAT_STATE) { isLahatCanBeVisit = false; });
    co_await engine::Until{[this] { return !isLahatCanBeVisit; }};
    graveState_.Reset();
    ChangeStateToPulang();
}

// Counts from entry into the state: with timeForcePulang at 60, a mourner who can't reach the
// point leaves after 60 seconds. A value shorter than walk and stay together cuts the visit short.
engine::Routine NpcPelayat::TaskMelayatFailSafe() {
    co_await engine::Seconds(timeForcePulang);
    graveState_.Reset();
    ChangeStateToPulang();
}

engine::Routine NpcPelayat::TaskPulang() {
    // Needed for a man who gave up while queueing, since he never passed through TaskMelayat,
    // which also takes him off the list.
    RemoveFromNgantriManager();
    if (posisiPulang) SetNpcDestination(*posisiPulang);
    // Without a home point the wait ends at once and the mourner is removed where it stands.
    co_await engine::Until{[this] { return !posisiPulang || HasReachedDestination(); }};
    // Set before the object goes, so that Partner() stops returning this mourner. A woman still
    // following finds no man at her next check and goes home herself.
    gone_ = true;
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace TamrokCode
