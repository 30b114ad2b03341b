/*
 * Makes the worker classes known to the engine's type registry under fixed names.
 */
#include "graveyard/workers/WorkersTypes.h"

#include "engine/scene/Schema.h"
#include "graveyard/workers/AIWorker.h"
#include "graveyard/workers/Cleaner_Idle.h"
#include "graveyard/workers/DigAndCovering_Idle.h"
#include "graveyard/workers/WorkerManager.h"

namespace TamrokCode {

void RegisterWorkersTypes() {
    auto& registry = engine::TypeRegistry::Get();
    registry.Register<WorkerManager>("WorkerManager");
    registry.Register<AIWorker>("AIWorker");
    registry.Register<IdleWorker_State>("IdleWorker_State");
    registry.Register<Working_State>("Working_State");
    registry.Register<DigAndCovering_Idle>("DigAndCovering_Idle");
    // `GraveWorking_State` is abstract and gets no entry of its own; its `firstPosition` reaches
    // the two grave states through the `Base` call in their `Describe`.
    registry.Register<Dig_WorkingState>("Dig_WorkingState");
    registry.Register<Covering_WorkingState>("Covering_WorkingState");
    registry.Register<Cleaner_Idle>("Cleaner_Idle");
    registry.Register<MoveToTarget_AICleaner>("MoveToTarget_AICleaner");
    registry.Register<Cleaning_WorkingState>("Cleaning_WorkingState");
}

}  // namespace TamrokCode
