#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "foundation/core/TRSingleton.h"
#include "graveyard/workers/WorkerStatus.h"

namespace TamrokCode {

class AIWorker;
class ItemData_Worker;

/// The roster of hired workers: keeps one record per worker hired, makes the workers of deployed records
/// on their plots, and restores the roster from each load.
class WorkerManager : public TRSingleton<WorkerManager> {
public:
    static void Describe(engine::Schema<WorkerManager>& schema);
    /// Listens for loads.
    void OnStart() override;

    /// A worker item was obtained: one worker is hired whatever `amount`, and with `isAutoDeploy` sent
    /// to the item's priority plot.
    void AddWorker(const ItemData_Worker* workerData, bool isAutoDeploy, int amount);
    /// Makes the record's worker at the first patrol point of plot `lahanIndex`, under this manager's
    /// object. Refused with a warning, the record left as it was, when the item, the plot, its patrol
    /// points or the worker template is missing.
    bool DeployWorker(WorkerStatus& record, int lahanIndex);
    /// Some record, deployed or not, is of this worker item.
    bool IsWorkerOwned(const ItemData_Worker* workerData) const;
    /// Dismisses a worker: its live object goes, the record stays, undeployed.
    void RemoveWorker(WorkerStatus& record);
    /// Bindable: dismisses the worker whose live object this is; nothing for another object.
    void RemoveWorker(engine::Ref<AIWorker> worker);
    /// Deployed workers on plot `lahanIndex`.
    int CountWorkersOn(int lahanIndex) const;

    /// Every hired worker, in hiring or load order.
    std::vector<WorkerStatus> workerOwned;
    /// The deployed workers.
    std::vector<engine::Ref<AIWorker>> activeWorker;

private:
    /// Replaces the roster with the loaded one: the workers of the earlier roster are taken down first,
    /// and a record whose item or plot is unknown is left out with a warning.
    void OnLoadedAll();
    WorkerStatus* RecordOf(const AIWorker& worker);

    engine::Subscription loaded_;
};

}  // namespace TamrokCode
