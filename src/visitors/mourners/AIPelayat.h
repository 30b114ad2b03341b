#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/AIBrain.h"
#include "graveyard/graves/Lahat_Status.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/MoveToTarget_AIState.h"

namespace engine::nav {
class NavAgent;
}

namespace TamrokCode {

class AIPelayat;
class CharacterAnimation;
class CharacterSkinChanger;
class DataPelayat;
class Interactable_Lahat;
class ItemData_Bunga;
class ItemData_Skin;
class PelayatManager;
class QueueManager;
class TokoBungaManager;

/// Where a mourner stands between two steps of its visit: it does nothing.
class IdlePelayat_AIState : public Idle_AIState {
public:
    static void Describe(engine::Schema<IdlePelayat_AIState>& schema);
    void EnterState() override;

    engine::Ref<AIPelayat> pelayat;
};

/// A mourner's walk; while it walks to a booked visit point it watches that grave and turns home as
/// soon as the grave stops being active.
class MoveToTarget_Pelayat : public MoveToTarget_AIState {
public:
    static void Describe(engine::Schema<MoveToTarget_Pelayat>& schema);
    void EnterState() override;
    void ExitState() override;

    /// Anything but ACTIVE_FILLED ends the watch and sends the mourner home.
    void CurrentLahatVisit_OnStateChanged(LAHAT_STATE state);

    engine::Ref<AIPelayat> pelayat;
    /// The grave watched, none while the walk goes elsewhere.
    engine::Ref<Interactable_Lahat> currentLahatVisit;

private:
    void WatchBookedGrave();
    void StopWatching();

    engine::Subscription graveState_;
    engine::Task watchStart_;
};

/// The visit at a grave: turn to it, throw the flower, sit, then tip and go home.
class Jiarah_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<Jiarah_AIState>& schema);
    /// Seconds from arrival to the throw, and from the throw to the tip.
    static constexpr float kSecondsBeforeThrow = 1;
    static constexpr float kSecondsSitting = 4;
    static constexpr float kTurnSeconds = 0.3f;

    void EnterState() override;
    void UpdateState() override {}
    void ExitState() override;

    engine::Ref<AIPelayat> pelayat;
    engine::Ref<engine::nav::NavAgent> agent;
    float stoppingDistance = 0.1f;
    bool isLahatCanBeVisit = true;

private:
    engine::Routine Visit();

    engine::Task visiting_;
    engine::Task turning_;
};

/// An idle activity: walk to a random point of the grounds, play an idle clip there for a while, then
/// go home.
class PickPointAndIdle_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<PickPointAndIdle_AIState>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override {}

    engine::Ref<PelayatManager> pelayatManager;
    engine::Ref<AIPelayat> pelayat;
    engine::Ref<engine::nav::NavAgent> agent;
    /// Seconds, the ends of the range the idle time is drawn from.
    engine::Vec2 rangeIdleTime{4, 8};
    std::string dummyStateName = "CustomClipState";
    engine::AssetRef<engine::animation::AnimationClip> placeholderClip;
    engine::AssetRef<engine::animation::AnimationClip> idleClipAnimation;
    float stoppingDistance = 0.3f;
    engine::Vec3 idlePoint{0};

private:
    void Arrived();
    void OnDoneIdle();

    bool hasPoint_ = false;
    engine::Task idling_;
};

/// A mourner: comes in at the entrance, may buy a flower at the stall, visits a covered grave (throws
/// the flower, sits, tips) or idles in the grounds, and walks home, where its spawner removes it.
class AIPelayat : public engine::Component {
public:
    static void Describe(engine::Schema<AIPelayat>& schema);
    /// Share of the grave's value added to the tip, and the share of that sum a bought flower adds.
    static constexpr float kGraveShareOfTip = 0.1f;
    static constexpr float kFlowerShareOfTip = 0.5f;
    /// Metres above the mourner where the tip's money effect shows.
    static constexpr float kTipEffectHeight = 1;

    void OnCreate() override;
    void OnDestroy() override;

    /// Called once by the spawner right after it made the mourner: dresses it, idles, and decides at the
    /// end of the frame.
    void Setup(const DataPelayat* data, const ItemData_Skin* skinData, std::function<void()> onDestroyed,
               bool forceBuyFlowers, float chanceBuyingFlower, float chanceMelayatWithoutFlower);
    /// The stall sold this mourner its flower: it takes it in hand and heads for a grave.
    void GetFlowerFromShop();
    /// Walks to `position`; `onArrived` runs one frame after arrival, and only if no later move was
    /// asked for meanwhile.
    void SetMoveTo(engine::Vec3 position, std::function<void()> onArrived);
    /// Gives up any visit point and walks home.
    void SetStateToPulang();
    /// Books the first free visit point of the active graves, in the registry's order.
    void BookJiarahPoint(bool& isSuccess);
    /// The tip of a visit: the type's base tip plus a tenth of the grave's value, half as much again
    /// with a bought flower; none unless the booked grave is still active.
    void PayZiarahTip();
    /// Throws the flower in hand onto the visited grave.
    void ThrowFlower();
    void SetAnimationSit(bool isSitting);
    void SetIdleActivity();
    void SetIdleThenPulang();
    void SetAnimationMove(bool isMoving);
    /// Ghost slowdowns: the speed is always (1 - percent) of the speed the mourner was made with.
    void SlowEffect(float percent);
    void ResetSpeed();

    /// The tip for a visit, in whole units: base + round(value x 0.1), then + round(that x 0.5) with a
    /// bought flower; halves round to even, sums clamp at the largest 32-bit value.
    static int32_t TipFor(int32_t baseTip, int32_t graveValue, bool boughtFlower);

    /// Walking to the stall or waiting in its line.
    bool IsBoundForStall() const { return boundForStall_; }
    bool IsGoingHome() const { return goingHome_; }
    bool NeedToBuyFlower() const { return needToBuyFlower; }
    bool IsAlreadyBuyFlower() const { return isAlreadyBuyFlower; }
    /// The item id of the flower asked for at the stall, "" when none.
    std::string WantedFlowerId() const;

    engine::Ref<AI::AIBrain> brain;
    engine::Ref<engine::nav::NavAgent> agent;
    engine::Ref<engine::SceneObject> itemHandle;
    /// The bone that becomes `itemHandle` when none is given.
    std::string handBoneName = "mixamorig:RightHand";
    engine::Ref<CharacterSkinChanger> skinChanger;
    engine::Ref<CharacterAnimation> anim;
    float chanceBuyingFlowers = 0.3f;
    float chanceJiarahWithoutBuyingFlowers = 0.5f;
    engine::Ref<Idle_AIState> idleState;
    engine::Ref<MoveToTarget_AIState> moveToState;
    engine::Ref<Jiarah_AIState> jiarahState;
    std::vector<engine::Ref<AI::AIState>> idleStateActivity;
    const DataPelayat* dataPelayat = nullptr;
    bool needToBuyFlower = false;
    bool jiarahWithoutBuyingFlowers = false;
    /// A label for inspection.
    std::string state;
    const ItemData_Bunga* currentBungaType = nullptr;
    bool isAlreadyBuyFlower = false;
    engine::Ref<engine::SceneObject> currentBunga;
    engine::Ref<Interactable_Lahat> currentLahatVisit;
    engine::Ref<engine::SceneObject> currentPointLahat;
    bool isLahatCanBeVisit = false;
    engine::Ref<TokoBungaManager> tokoBungaManager;
    engine::Ref<QueueManager> tokoBungaQueue;
    std::function<void()> OnDestroyed;
    float originalSpeed = 0;
    bool isSlowed = false;
    engine::EventSlot<> OnSlowSetanOn;
    engine::EventSlot<> OnSlowSetanOff;

private:
    void InitializeBehavior(bool forceBuyFlowers, float chanceBuyingFlower, float chanceMelayatWithoutFlower);
    void PickRandomFlowerProduct(const TokoBungaManager& shop);
    void TryToJiarah();
    void JoinStallLine();
    void RefusedAtStall();
    void OnFirstQueueOfFlowerShop() {}
    void LeaveStallLine();
    void SetQueuePose(bool isQueueing);
    void ReleaseVisitPoint();
    /// At the home point (or with none): hands the mourner to the spawner to be removed.
    void LeaveGrounds();
    /// Calls `cb` one frame later, unless a move later than `token` was asked for meanwhile.
    void InvokeNextFrame(int token, std::function<void()> cb);
    engine::Routine CallNextFrame(int token, std::function<void()> cb);

    int _moveSeq = 0;
    bool boundForStall_ = false;
    bool goingHome_ = false;
    /// The arrival handler of the latest move; a new move replaces it.
    engine::Subscription arrival_;
    engine::Task deciding_;
    engine::Task homeAfterIdle_;
};

}  // namespace TamrokCode
