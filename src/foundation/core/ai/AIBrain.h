#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace TamrokCode::AI {

class AIBrain;

/// One behaviour state of a brain-driven character, a component on the character; it is entered,
/// updated every frame while current, and exited.
class AIState : public engine::Component {
public:
    static void Describe(engine::Schema<AIState>& schema);

    virtual void EnterState() = 0;
    virtual void UpdateState() = 0;
    virtual void ExitState() = 0;
    void SetBrain(engine::Ref<AIBrain> newBrain) { brain = newBrain; }

    /// The brain that runs it, set when the brain switches to it.
    engine::Ref<AIBrain> brain;
};

/// Runs the current state of a staff member or mourner: switches states and updates the current one
/// every frame.
class AIBrain : public engine::Component {
public:
    static void Describe(engine::Schema<AIBrain>& schema);
    /// How many left states the history keeps, oldest dropped first.
    static constexpr size_t kStateHistoryLimit = 32;

    void OnUpdate(float) override;

    /// Exits the current state (recording it in the history), then enters `newState`; switching to the
    /// current state exits and enters it again. An absent state is refused with a warning.
    void SwitchState(AIState* newState);
    void SwitchStateTo(engine::Ref<AIState> newState) { SwitchState(newState.Get()); }
    AIState* CurrentState() const { return currentState.Get(); }

    engine::Ref<AIState> currentState;
    /// The registered type names of the states left, oldest first: a diagnostic record.
    std::deque<std::string> stateHistory;
};

}  // namespace TamrokCode::AI
