/*
 * Drives one current state per brain: each frame updates it, and a switch exits the old state,
 * records it and enters the new one.
 */
#include "foundation/core/ai/AIBrain.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace TamrokCode::AI {

void AIState::Describe(engine::Schema<AIState>& schema) {
    schema.Field("brain", &AIState::brain).Operation("SetBrain", &AIState::SetBrain);
}

void AIBrain::Describe(engine::Schema<AIBrain>& schema) {
    schema.Field("currentState", &AIBrain::currentState).Operation("SwitchState", &AIBrain::SwitchStateTo);
}

void AIBrain::OnUpdate(float) {
    if (AIState* state = currentState.Get()) state->UpdateState();
}

void AIBrain::SwitchState(AIState* newState) {
    if (!newState) {
        engine::log::Warn("<color=red> Trying to switch to a null state! </color>");
        return;
    }
    // A state destroyed in the meantime reads as null, so it is neither exited nor recorded.
    if (AIState* leaving = currentState.Get()) {
        leaving->ExitState();
        stateHistory.push_back(leaving->Type().name);
        if (stateHistory.size() > kStateHistoryLimit) stateHistory.pop_front();
    }
    currentState = engine::Ref<AIState>(newState);
    // The current state and its brain are both set before EnterState, so entry code can already
    // use the brain or switch again.
    newState->SetBrain(engine::Ref<AIBrain>(this));
    newState->EnterState();
}

}  // namespace TamrokCode::AI
