#pragma once

#include "foundation/core/ai/AIBrain.h"

namespace TamrokCode {

/// The state every walk of a staff member or mourner ends in: it does nothing.
class Idle_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<Idle_AIState>& schema);
    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}
};

/// A state that does nothing and that no actor uses yet.
class FollowPoint_AIState : public AI::AIState {
public:
    static void Describe(engine::Schema<FollowPoint_AIState>& schema);
    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}
};

}  // namespace TamrokCode
