#pragma once
// The cleaner: it patrols its plot and sweeps up the litter its scanner finds nearest.

#include "engine/core/Event.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/workers/AIWorker.h"

namespace TamrokCode {

class InteractableRubbish;
class RadiusScanner;

/// A cleaner's idle state: patrols (the first plot when the worker has none) and, every
/// `detectInterval` seconds while idle, takes the nearest litter its scanner finds.
class Cleaner_Idle : public IdleWorker_State {
public:
    static void Describe(engine::Schema<Cleaner_Idle>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    /// The scanner's nearest litter, if any, becomes the worker's task.
    void DetectingTrash();

    engine::Ref<RadiusScanner> radiusScanner;
    /// Seconds between looks for litter while idle.
    float detectInterval = 1;

private:
    float sinceDetect_ = 0;
};

/// The cleaner's walk to litter: given up, and the cleaner patrols again, when the litter is cleaned by
/// someone else first.
class MoveToTarget_AICleaner : public MoveToTarget_AIState {
public:
    static void Describe(engine::Schema<MoveToTarget_AICleaner>& schema);
    void EnterState() override;
    void ExitState() override;

    engine::Ref<AIWorker> worker;
    engine::Ref<InteractableRubbish> trash;

private:
    engine::Subscription cleaned_;
};

/// Sweeping up litter: uses it as the player does, then, `workingDuration` seconds later, ends. Litter
/// that is gone by the time the cleaner arrives ends the work at once.
class Cleaning_WorkingState : public Working_State {
public:
    static void Describe(engine::Schema<Cleaning_WorkingState>& schema);
    void EnterState() override;
};

}  // namespace TamrokCode
