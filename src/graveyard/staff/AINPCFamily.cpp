/*
 * Takes a family member from joining a carrier to leaving the world. Setup places and dresses him
 * and starts the follow state; ReleaseFromPallbearer then sends him to the grave, where arrival
 * starts SitCheck, which subscribes to the grave's events. Those events lead to covering, tipping
 * and GoHome, and the walk home ends by destroying the object. Both walks use `moveToState` and
 * keep their handler in `arrival_`, so a new walk replaces the handler of the one before.
 */
#include "graveyard/staff/AINPCFamily.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/character/DoTransformClass.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/feedback/VFXManager.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/staff/AIPallbearer.h"

namespace TamrokCode {

namespace {
/// Seconds to turn to the grave once there.
constexpr float kTurnToGraveSeconds = 0.3f;
/// Seconds seated before the member first looks whether the grave is covered.
constexpr float kSitCheckSeconds = 0.5f;
/// Metres above the member where the tip shows.
constexpr float kTipEffectHeight = 1.5f;
/// Metres from the grave's middle of the place a member takes when every visit point is booked.
constexpr float kBesideGraveDistance = 1.6f;
}  // namespace

void FollowFamilyPoint_AIState::Describe(engine::Schema<FollowFamilyPoint_AIState>& schema) {
    schema.Field("target", &FollowFamilyPoint_AIState::target)
        .Field("stoppingDistance", &FollowFamilyPoint_AIState::stoppingDistance)
        .Field("agent", &FollowFamilyPoint_AIState::agent);
}

// While the member belongs to a team, the move animation is the team's to play, so `pallbearer`
// has to be right before this state is entered or left.
void FollowFamilyPoint_AIState::SetWalking(bool walking) {
    AINPCFamily* member = Object().GetComponent<AINPCFamily>();
    if (!member) return;
    if (AIPallbearer* team = member->pallbearer.Get()) {
        team->SetAnimationMove(walking);
        if (walking) team->SetAnimationStandby(false);
    } else {
        member->SetAnimationMove(walking);
    }
}

void FollowFamilyPoint_AIState::EnterState() {
    SetWalking(true);
    if (!agent) agent = Object().GetComponent<engine::nav::NavAgent>();
    engine::nav::NavAgent* walker = agent.Get();
    const engine::SceneObject* point = target.Get();
    if (!walker || !point) return;
    walker->Resume();
    walker->stoppingDistance = stoppingDistance;
    walker->SetDestination(point->Position());
}

void FollowFamilyPoint_AIState::UpdateState() {
    engine::nav::NavAgent* walker = agent.Get();
    const engine::SceneObject* point = target.Get();
    // The point moves with the carrier; without a fresh destination here the member would walk to
    // where it stood on entry.
    if (walker && point) walker->SetDestination(point->Position());
}

void FollowFamilyPoint_AIState::ExitState() {
    SetWalking(false);
}

void AINPCFamily::Describe(engine::Schema<AINPCFamily>& schema) {
    using Self = AINPCFamily;
    schema.Field("defaultSkin", &Self::defaultSkin)
        .Field("skinChanger", &Self::skinChanger)
        .Field("idleState", &Self::idleState)
        .Field("moveToState", &Self::moveToState)
        .Field("movingToFamilyPoint", &Self::movingToFamilyPoint)
        .Event("OnJenazahDropped", &Self::OnJenazahDropped)
        .Event("OnSelfCoveringLahat", &Self::OnSelfCoveringLahat)
        .Event("OnStartCovering", &Self::OnStartCovering)
        .Event("OnFinishCovering", &Self::OnFinishCovering)
        .Event("OnSlowSetanOn", &Self::OnSlowSetanOn)
        .Event("OnSlowSetanOff", &Self::OnSlowSetanOff)
        .Field("isCandidateToCoverLahat", &Self::isCandidateToCoverLahat)
        .Field("isCoveringBySelf", &Self::isCoveringBySelf)
        .Field("isMoveFollowPlayer", &Self::isMoveFollowPlayer)
        .Property("hasVisitPoint", &Self::HasVisitPoint)
        .Operation("GiveTip", &Self::GiveTip)
        .Operation("GoHome", &Self::GoHome)
        .Operation("SlowEffect", &Self::SlowEffect)
        .Operation("ResetSpeed", &Self::ResetSpeed);
}

void AINPCFamily::OnCreate() {
    agent = Object().GetComponent<engine::nav::NavAgent>();
    brain = Object().GetComponent<AI::AIBrain>();
    anim = Object().GetComponent<engine::animation::Animator>();
    if (!skinChanger) skinChanger = Object().GetComponent<CharacterSkinChanger>();
    if (const engine::nav::NavAgent* walker = agent.Get()) originalSpeed = walker->speed;
}

void AINPCFamily::OnStart() {
    engine::nav::NavAgent* walker = agent.Get();
    if (!walker) return;
    // Taken again here, so a team speed that Setup gave the agent before this point becomes the
    // speed ResetSpeed restores.
    originalSpeed = walker->speed;
    walker->avoidance = false;
    // JoinCarrier also uses the agent's radius, as its step back from the edge.
    walker->radius = 0.15f;
    walker->avoidancePriority = 50;
}

void AINPCFamily::OnUpdate(float) {
    // Polled only when following a player, so that the member stands still whenever his agent
    // does.
    if (isMoveFollowPlayer) SetAnimationMove(IsAgentMoving());
}

void AINPCFamily::OnDisable() {
    forceCover_.Reset();
}

void AINPCFamily::OnDestroy() {
    // Gives back a point still booked when the member is destroyed without passing through GoHome.
    ReleaseVisitPoint();
}

// Falls back to the default skin. With neither, `currentSkin` is null and the model keeps its
// look.
void AINPCFamily::Dress(const ItemData_Skin* skin) {
    currentSkin = skin ? skin : defaultSkin.Get();
    if (CharacterSkinChanger* changer = skinChanger.Get(); changer && currentSkin)
        changer->SetSkin(currentSkin);
}

void AINPCFamily::JoinCarrier(const engine::SceneObject& carrier) {
    const engine::nav::NavMesh* mesh = engine::nav::NavMesh::Current();
    engine::nav::NavAgent* walker = agent.Get();
    if (!mesh || !walker) return;
    engine::nav::NavRayHit hit;
    // A clear line over the mesh means the carrier's ground reaches the member, who then stays
    // where he is.
    if (!mesh->Raycast(carrier.Position(), Object().Position(), walker->AreaMask(), hit)) return;
    // Stands a body's width back from the edge, on the carrier's side of it.
    engine::Vec3 back = carrier.Position() - hit.position;
    back.y = 0;
    // With a radius of 0.15 and the carrier 2 m from the edge, the member stands 0.15 m in from
    // it. With the carrier only 0.1 m away the step shrinks to 0.1, so he does not end up beyond
    // the carrier. Below 1e-3 the edge itself is used, which avoids dividing by almost zero.
    const float length = glm::length(back);
    const engine::Vec3 place =
        length > 1e-3f ? hit.position + back * (std::min(walker->radius, length) / length) : hit.position;
    Object().SetPosition(place);
    // Object and agent are moved together, so that both agree on where the walk starts.
    walker->Warp(place);
}

void AINPCFamily::Setup(engine::Ref<AIPallbearer> team, engine::Ref<engine::SceneObject> familyPoint,
                        bool isCandidate, const ItemData_Skin* skin) {
    isCandidateToCoverLahat = isCandidate;
    if (const AIPallbearer* carrier = team.Get()) JoinCarrier(carrier->Object());
    Dress(skin);
    // Has to come before the switch: the follow state looks at `pallbearer` on entry to choose
    // whose animation to start.
    SetFollowPallbearer(team);
    if (FollowFamilyPoint_AIState* follow = movingToFamilyPoint.Get()) {
        follow->target = familyPoint;
        if (AI::AIBrain* own = brain.Get()) own->SwitchState(follow);
    }
}

// Keeps the same order as with a team. Here `pallbearer` ends up null, so the follow state
// animates the member himself and OnUpdate keeps that in step with his agent.
void AINPCFamily::Setup(engine::Ref<engine::SceneObject> player, engine::Ref<Interactable_Lahat> grave,
                        engine::Ref<engine::SceneObject> familyPoint, bool isCandidate,
                        const ItemData_Skin* skin) {
    isCandidateToCoverLahat = isCandidate;
    if (const engine::SceneObject* carrier = player.Get()) JoinCarrier(*carrier);
    Dress(skin);
    SetFollowPlayer(player, grave);
    if (FollowFamilyPoint_AIState* follow = movingToFamilyPoint.Get()) {
        follow->target = familyPoint;
        if (AI::AIBrain* own = brain.Get()) own->SwitchState(follow);
    }
}

void AINPCFamily::SetFollowPallbearer(engine::Ref<AIPallbearer> team) {
    pallbearer = team;
    isMoveFollowPlayer = false;
    if (const AIPallbearer* carrier = team.Get()) {
        lahat = carrier->bookedLahat;
        const engine::nav::NavAgent* teamAgent = carrier->agent.Get();
        // Matches the team's speed so that the member keeps pace with the coffin.
        if (engine::nav::NavAgent* walker = agent.Get(); walker && teamAgent)
            walker->speed = teamAgent->speed;
    }
}

void AINPCFamily::SetFollowPlayer(engine::Ref<engine::SceneObject>, engine::Ref<Interactable_Lahat> grave) {
    pallbearer = nullptr;
    lahat = grave;
    isMoveFollowPlayer = true;
}

void AINPCFamily::ReleaseFromPallbearer() {
    // The agent must be on and the object free of its parent before the walk, or the parent's
    // motion would carry the member along.
    if (engine::nav::NavAgent* walker = agent.Get()) walker->SetEnabled(true);
    Object().SetParent(nullptr);
    // Cleared before the state changes, so that leaving the follow state stops the member's own
    // animation and not the team's.
    pallbearer = nullptr;
    Interactable_Lahat* grave = lahat.Get();
    MoveToTarget_AIState* move = moveToState.Get();
    AI::AIBrain* own = brain.Get();
    // Nothing to wait by, or nothing to walk with. WalkHome deals with both, removing the member
    // at once if he cannot walk.
    if (!grave || !move || !own) {
        WalkHome();
        return;
    }
    jiarahPoint = grave->BookJiarahPoint();
    if (const engine::SceneObject* point = jiarahPoint.Get()) {
        move->SetTarget(point);
    } else {
        // Every visit point is taken: wait beside the grave, on the side the member comes from.
        const engine::Vec3 middle = grave->Object().Position();
        // For a grave at (10, 0, 4) and a member at (13, 0, 8), the offset (3, 0, 4) has length 5
        // and becomes (0.6, 0, 0.8); times 1.6 that gives the place (10.96, 0, 5.28). A member
        // right on the middle has no direction to normalize, so the grave's own x axis is taken.
        engine::Vec3 away = Object().Position() - middle;
        away.y = 0;
        away = glm::length(away) > 1e-3f ? glm::normalize(away)
                                         : grave->Object().Rotation() * engine::Vec3(1, 0, 0);
        move->SetTargetPosition(middle + away * kBesideGraveDistance);
    }
    // Works once: the walk home raises the same event of the same state and must not count as
    // reaching the grave.
    arrival_ = move->OnTargetReached.Subscribe([this] {
        arrival_.Reset();
        ArrivedAtGrave();
    });
    own->SwitchState(move);
}

void AINPCFamily::ArrivedAtGrave() {
    if (Interactable_Lahat* grave = lahat.Get())
        turning_ =
            Start(DoTransformClass::RotateTowardTarget(&Object(), &grave->Object(), kTurnToGraveSeconds));
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool("isSit", true);
    isMoveFollowPlayer = false;
    sitCheck_ = Start(SitCheck());
}

engine::Routine AINPCFamily::SitCheck() {
    co_await engine::EndOfFrame();
    co_await engine::Seconds(kSitCheckSeconds);
    Interactable_Lahat* grave = lahat.Get();
    // Only a grave with the coffin still open is waited by. One covered while the member was on his way,
    // even flat again since, is a burial done: he goes home, and the family tips as for any covering.
    if (!grave || grave->State() != LAHAT_STATE::DIGGED_FILLED) {
        GoHome();
        if (isCandidateToCoverLahat && !isCoveringBySelf) GiveTip();
        // Follows GoHome because the animation takes its speed from the agent, which GoHome sets
        // to `kGoHomeSpeed`.
        SetAnimationMove(true);
        co_return;
    }
    // Changes up to now were caught by the check above, and the routine does not suspend between
    // that check and these subscriptions, so no change falls in between.
    forceCover_ = grave->OnNPCFamiliesForceToSelfCover.Subscribe([this] { ForcedToCover(); });
    graveState_ = grave->OnStateChanged.Subscribe([this](LAHAT_STATE state) { GraveStateChanged(state); });
}

void AINPCFamily::GraveStateChanged(LAHAT_STATE state) {
    // The family waits by its filled grave; covered, the burial is done, and any other state (a saved game
    // loaded meanwhile) leaves nothing to wait for.
    if (state == LAHAT_STATE::DIGGED_FILLED) return;
    GoHome();
    if (state == LAHAT_STATE::ACTIVE_FILLED && isCandidateToCoverLahat && !isCoveringBySelf) GiveTip();
}

void AINPCFamily::ForcedToCover() {
    forceCover_.Reset();
    if (isCandidateToCoverLahat) {
        // Set before the grave becomes covered, so that GraveStateChanged pays no tip for the
        // member's own work.
        isCoveringBySelf = true;
        if (engine::animation::Animator* animator = anim.Get()) {
            animator->SetBool("isSit", false);
            animator->SetTrigger("Covering");
        }
        OnStartCovering.Raise();
        // The timer only raises the event. The member leaves when the grave's state changes, not
        // when the 4.5 seconds are over.
        covering_ = After(kCoveringSeconds, [this] { OnFinishCovering.Raise(); });
    }
    // Raised for members who are not the candidate as well; they stay seated.
    OnSelfCoveringLahat.Raise();
}

// Can be called repeatedly: clearing `jiarahPoint` makes GoHome followed by OnDestroy release the
// booking once.
void AINPCFamily::ReleaseVisitPoint() {
    if (!jiarahPoint) return;
    if (Interactable_Lahat* grave = lahat.Get()) grave->ReleaseJiarahPoint(jiarahPoint);
    jiarahPoint = nullptr;
}

void AINPCFamily::GoHome() {
    // WalkHome sets this flag, so a second request neither restarts the walk nor changes the
    // speed.
    if (isHome_) return;
    forceCover_.Reset();
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = kGoHomeSpeed;
    if (engine::animation::Animator* animator = anim.Get()) animator->SetBool("isSit", false);
    ReleaseVisitPoint();
    graveState_.Reset();
    WalkHome();
}

// Goes straight to WalkHome, so the agent keeps its present speed instead of taking
// `kGoHomeSpeed`.
void AINPCFamily::ReleaseGoHome() {
    WalkHome();
    OnJenazahDropped.Raise();
}

void AINPCFamily::WalkHome() {
    isHome_ = true;
    pallbearer = nullptr;
    isMoveFollowPlayer = false;
    MoveToTarget_AIState* move = moveToState.Get();
    AI::AIBrain* own = brain.Get();
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    const engine::SceneObject* home = registry ? registry->homePoint.Get() : nullptr;
    // Only arrival at the home point would destroy the member, so without a way there he would
    // stay in the world for good.
    if (!move || !own || !home) {
        engine::log::Warn("{}: no way home, leaving at once", DebugName());
        Object().Destroy();
        return;
    }
    // Replaces a handler left from an unfinished walk to the grave, which can then no longer end
    // in ArrivedAtGrave.
    arrival_ = move->OnTargetReached.Subscribe([this] {
        arrival_.Reset();
        Object().Destroy();
    });
    move->SetTarget(home);
    own->SwitchState(move);
}

void AINPCFamily::GiveTip() {
    if (hasTipped_) return;
    // Set before anything is paid, so that a member tips at most once however many paths lead
    // here.
    hasTipped_ = true;
    const Currency base = KuburanClass::GetPelayatTipValue(currentSkin);
    const Interactable_Lahat* grave = lahat.Get();
    // With a base tip of 50 and a full grave value of 300, the tip is 50 + 150 = 200; without a
    // grave it is the base alone.
    const double half = grave ? 0.5 * grave->GetLahatPriceFullWithKuburanValue().amount : 0.0;
    const Currency tip{base.currencyType, ClampedSum(base.amount, RoundMoney(half))};
    engine::log::Info("Family Tip: {}", tip.amount);
    CurrencyClass::AddCurrency(tip);
    TRVFX::ShoVFXGetMoneyBlast(tip, Object().Position() + engine::Vec3(0, kTipEffectHeight, 0));
}

// `percent` is a fraction: 0.25 on an original speed of 4 gives 3. It is taken from
// `originalSpeed`, not the current speed, so repeated effects do not add up.
void AINPCFamily::SlowEffect(float percent) {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = (1 - percent) * originalSpeed;
    OnSlowSetanOn.Raise();
    isSlowed = true;
}

void AINPCFamily::ResetSpeed() {
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = originalSpeed;
    OnSlowSetanOff.Raise();
    isSlowed = false;
}

void AINPCFamily::SetAnimationMove(bool moving) {
    engine::animation::Animator* animator = anim.Get();
    const engine::nav::NavAgent* walker = agent.Get();
    // Feeds the animator the agent's set speed, not its measured velocity, and 0 when standing or
    // without an agent. A later change of speed shows only after another call.
    if (animator) animator->SetFloat("Speed", moving && walker ? walker->speed : 0.0f);
}

bool AINPCFamily::IsAgentMoving() const {
    const engine::nav::NavAgent* walker = agent.Get();
    if (!walker) return false;
    // A pending path counts as moving, since the remaining distance may not be valid yet.
    if (walker->PathPending()) return true;
    if (walker->RemainingDistance() > walker->stoppingDistance) return true;
    // Within the stopping distance the agent may still be gliding to a halt, which counts as
    // moving until its velocity is 0.
    return walker->HasPath() && glm::length(walker->Velocity()) > 0;
}

}  // namespace TamrokCode
