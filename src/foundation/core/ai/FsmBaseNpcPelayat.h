#pragma once
// The state machines of the characters that run their own (hearse, couple mourners, thief, ghosts):
// a state is a plain object the owner keeps for its whole life, and every operation takes the owner.
// The owners share one walker (NpcWalker) for sending the character over the navigation mesh.

#include "engine/scene/Component.h"
#include "foundation/core/ai/NpcWalker.h"

namespace TamrokCode {

/// One state of a character that runs its own state machine; T is the owner. A state overrides the
/// operations it acts on; the others do nothing.
template <typename T>
class FsmBaseNpcPelayat {
public:
    virtual ~FsmBaseNpcPelayat() = default;
    virtual void EnterState(T&) {}
    /// Once per frame while current.
    virtual void Update(T&) {}
    /// Once per physics step while current.
    virtual void FixUpdate(T&) {}
    /// A trigger contact of the owner while current (not forwarded for owners whose rules say so).
    virtual void OnTriggerEnter(T&, const engine::Contact&) {}
    virtual void ExitState(T&) {}
};

/// The owner side: the current state, switched by TransitionToState, receives the owner's frames,
/// physics steps and trigger contacts. T is the owner class deriving from this.
template <typename T>
class NpcStateMachine : public NpcWalker {
public:
    using State = FsmBaseNpcPelayat<T>;

    /// Nothing until the first transition.
    State* CurrentState() const { return currentState_; }
    /// Exits the current state, then enters `state`; the exit always completes before the entry.
    void TransitionToState(State& state) {
        if (currentState_) currentState_->ExitState(Owner());
        currentState_ = &state;
        state.EnterState(Owner());
    }

    void OnUpdate(float) override {
        if (currentState_) currentState_->Update(Owner());
    }
    void OnFixedUpdate(float) override {
        if (currentState_) currentState_->FixUpdate(Owner());
    }
    void OnContactEnter(const engine::Contact& other) override {
        if (currentState_ && Rules().forwardsTriggers && other.trigger)
            currentState_->OnTriggerEnter(Owner(), other);
    }

protected:
    explicit NpcStateMachine(WalkerRules rules) : NpcWalker(rules) {}

private:
    T& Owner() { return static_cast<T&>(*this); }

    State* currentState_ = nullptr;
};

}  // namespace TamrokCode
