/*
 * A worker's record is tied here to its catalogue item and its live object. `AssignWorker` and
 * `RemoveWorker` are counterparts: each updates the record's own fields and the manager's
 * `activeWorker` list together.
 */
#include "graveyard/workers/WorkerStatus.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/data/ItemData.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/workers/AIWorker.h"
#include "graveyard/workers/WorkerManager.h"

namespace TamrokCode {

void WorkerStatus::Describe(engine::Schema<WorkerStatus>& schema) {
    schema.Field("workerDataID", &WorkerStatus::workerDataID)
        .Field("isActive", &WorkerStatus::isActive)
        .Field("assignedLahanIndex", &WorkerStatus::assignedLahanIndex);
}

const ItemData_Worker* WorkerStatus::data() const {
    // A null cache means "not looked up", so an id without a worker item is searched again on each
    // call. Once an item is cached, changing `workerDataID` directly does not refresh it;
    // `SetData` changes both.
    if (!cachedData_)
        cachedData_ = dynamic_cast<const ItemData_Worker*>(ItemClass::GetItemByID(workerDataID));
    return cachedData_;
}

void WorkerStatus::SetData(const ItemData_Worker* item) {
    cachedData_ = item;
    workerDataID = item ? item->itemID : std::string();
}

void WorkerStatus::AssignWorker(AIWorker& worker, int lahanIndex) {
    activeWorkerModel = &worker;
    assignedLahanIndex = lahanIndex;
    worker.kavlingAssigmentArea = KuburanClass::GetLahanBasedOnIndex(lahanIndex);
    isActive = true;
    WorkerManager::Instance().activeWorker.push_back(engine::Ref<AIWorker>(&worker));
}

void WorkerStatus::RemoveWorker() {
    // The worker leaves the list before it is destroyed. The fields below are reset even when the
    // object has already gone.
    if (AIWorker* worker = activeWorkerModel.Get()) {
        if (WorkerManager* manager = WorkerManager::TryGetInstance())
            std::erase(manager->activeWorker, engine::Ref<AIWorker>(worker));
        worker->Object().Destroy();
    }
    activeWorkerModel = {};
    isActive = false;
    assignedLahanIndex = -1;
}

}  // namespace TamrokCode
