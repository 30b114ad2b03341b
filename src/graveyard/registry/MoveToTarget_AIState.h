#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "foundation/core/ai/AIBrain.h"

namespace TamrokCode {

/// The one walk of every brain-driven actor: walks the actor's agent to `targetPosition`; on arrival it
/// stops the agent, puts the actor into its own idle state and raises OnTargetReached at the end of
/// that frame.
class MoveToTarget_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<MoveToTarget_AIState>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    /// Where to walk: the object's position now (a later move of it is not followed); none gives the
    /// world origin.
    void SetTarget(const engine::SceneObject* target);
    void SetTargetPosition(engine::Vec3 position) { targetPosition = position; }

    engine::Vec3 targetPosition{0};
    /// Metres; also the agent's stopping distance while walking.
    float stoppingDistance = 0.1f;
    /// Found on the brain's object on first entry when not set.
    engine::Ref<engine::nav::NavAgent> agent;
    /// Raised at the end of the frame in which arrival was detected, with the actor already idle.
    engine::Event<> OnTargetReached;
    engine::EventSlot<> OnStartMoving;
    engine::EventSlot<> OnFinishMoving;

private:
    void SetActorMoving(bool moving);
    void SwitchActorToIdle();

    engine::nav::NavArrival arrival_;
    engine::Task arrivedRaise_;
};

}  // namespace TamrokCode
