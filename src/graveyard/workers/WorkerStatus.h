#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/Schema.h"

namespace TamrokCode {

class AIWorker;
class ItemData_Worker;

/// The saved record of one hired worker: which worker item, whether it is deployed and on which plot.
/// The save document keeps the first three fields; the live worker and the item are never written.
struct WorkerStatus {
    static void Describe(engine::Schema<WorkerStatus>& schema);

    /// The item id of the worker's `ItemData_Worker`.
    std::string workerDataID;
    bool isActive = false;
    /// The plot index it serves; -1 when not deployed.
    int assignedLahanIndex = -1;
    /// The deployed worker, absent when not deployed.
    engine::Ref<AIWorker> activeWorkerModel;

    /// The worker item, looked up by `workerDataID` on first need and cached; nullptr when the id names
    /// no worker item.
    const ItemData_Worker* data() const;
    /// Caches `item` and takes its id.
    void SetData(const ItemData_Worker* item);
    /// `worker` now serves plot `lahanIndex`: the record is active and the manager lists the worker.
    void AssignWorker(AIWorker& worker, int lahanIndex);
    /// Takes the live worker down (out of the manager's list, destroyed) and marks the record undeployed.
    void RemoveWorker();

private:
    mutable const ItemData_Worker* cachedData_ = nullptr;
};

}  // namespace TamrokCode
