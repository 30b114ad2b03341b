#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Lahat_Status.h"

namespace engine::animation {
class Animator;
}
namespace engine::nav {
class NavAgent;
}

namespace TamrokCode {

class AIPallbearer;
class CharacterSkinChanger;
class Idle_AIState;
class Interactable_Lahat;
class MoveToTarget_AIState;

/// Follows one point of a carrier's formation, which moves with the carrier.
class FollowFamilyPoint_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<FollowFamilyPoint_AIState>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    engine::Ref<engine::SceneObject> target;
    float stoppingDistance = 0.1f;
    engine::Ref<engine::nav::NavAgent> agent;

private:
    void SetWalking(bool walking);
};

/// A family member of the deceased: walks along with the coffin behind its carrier, sits at the grave
/// until it is covered, then walks to the registry's home point and vanishes. One member of each family
/// may cover the grave himself when the wait runs out, and otherwise tips when it is covered.
class AINPCFamily : public engine::Component {
public:
    static void Describe(engine::Schema<AINPCFamily>& schema);
    /// Speed (m/s) of the walk home.
    static constexpr float kGoHomeSpeed = 5;
    /// Seconds the covering animation paces its events.
    static constexpr float kCoveringSeconds = 4.5f;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Joins a pallbearer team carrying the coffin to its booked grave. A member made at a family point
    /// that the carrier's ground does not reach (behind a team at the road's edge, beyond it) is moved in
    /// to where that ground ends, so that he can follow.
    void Setup(engine::Ref<AIPallbearer> team, engine::Ref<engine::SceneObject> familyPoint, bool isCandidate,
               const ItemData_Skin* skin);
    /// Joins the player carrying the coffin to `grave`, moved in from a family point as with a team.
    void Setup(engine::Ref<engine::SceneObject> player, engine::Ref<Interactable_Lahat> grave,
               engine::Ref<engine::SceneObject> familyPoint, bool isCandidate, const ItemData_Skin* skin);
    void SetFollowPallbearer(engine::Ref<AIPallbearer> team);
    void SetFollowPlayer(engine::Ref<engine::SceneObject> player, engine::Ref<Interactable_Lahat> grave);
    /// The coffin is in the grave: books a visit point (or, with none free, a place beside the grave),
    /// walks there and sits until the grave is covered.
    void ReleaseFromPallbearer();
    /// The coffin was thrown away: walks home at once.
    void ReleaseGoHome();
    /// Pays the family's tip: the base tip of the skin worn plus half the grave's full value.
    void GiveTip();
    void GoHome();
    void SlowEffect(float percent);
    void ResetSpeed();
    void SetAnimationMove(bool moving);
    bool IsAgentMoving() const;
    /// A visit point of the grave is booked by this member.
    bool HasVisitPoint() const { return jiarahPoint.Get() != nullptr; }

    engine::Ref<engine::nav::NavAgent> agent;
    engine::Ref<AI::AIBrain> brain;
    engine::Ref<engine::animation::Animator> anim;
    engine::AssetRef<ItemData_Skin> defaultSkin;
    engine::Ref<CharacterSkinChanger> skinChanger;
    engine::Ref<Interactable_Lahat> lahat;
    engine::Ref<Idle_AIState> idleState;
    engine::Ref<MoveToTarget_AIState> moveToState;
    engine::Ref<FollowFamilyPoint_AIState> movingToFamilyPoint;
    engine::Ref<AIPallbearer> pallbearer;
    engine::Ref<engine::SceneObject> jiarahPoint;
    engine::EventSlot<> OnJenazahDropped;
    engine::EventSlot<> OnSelfCoveringLahat;
    engine::EventSlot<> OnStartCovering;
    engine::EventSlot<> OnFinishCovering;
    engine::EventSlot<> OnSlowSetanOn;
    engine::EventSlot<> OnSlowSetanOff;
    bool isCoveringBySelf = false;
    bool isMoveFollowPlayer = false;
    bool isCandidateToCoverLahat = false;
    float originalSpeed = 0;
    bool isSlowed = false;
    /// The skin worn, for the tip.
    const ItemData_Skin* currentSkin = nullptr;

private:
    void Dress(const ItemData_Skin* skin);
    void JoinCarrier(const engine::SceneObject& carrier);
    void ArrivedAtGrave();
    engine::Routine SitCheck();
    void GraveStateChanged(LAHAT_STATE state);
    void ForcedToCover();
    void WalkHome();
    void ReleaseVisitPoint();

    bool hasTipped_ = false;
    bool isHome_ = false;
    engine::Subscription arrival_;
    engine::Subscription graveState_;
    engine::Subscription forceCover_;
    engine::Task sitCheck_;
    engine::Task covering_;
    engine::Task turning_;
};

}  // namespace TamrokCode
