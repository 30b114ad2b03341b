/*
 * Hired workers are kept here as records, and live worker objects are made from them. Hiring and
 * loading both append a record to `workerOwned` and then pass that stored record to
 * `DeployWorker`, which creates the object and lets `AssignWorker` mark the record active and list
 * the worker in `activeWorker`. Dismissal goes through the record too, so that list and record
 * change together. A load replaces the whole roster.
 */
#include "graveyard/workers/WorkerManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/data/ItemData.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/workers/AIWorker.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

namespace {
/// The plot of that index with somewhere for a worker to stand, or none.
LahanChunk* PlotForWorkers(int lahanIndex) {
    const KuburanManager* registry = KuburanManager::TryGetInstance();
    if (!registry) return nullptr;
    // The first plot with the index decides, even when it has no usable patrol point. Testing the
    // front point here is what lets `DeployWorker` dereference it.
    for (const engine::Ref<LahanChunk>& plot : registry->Plots())
        if (LahanChunk* found = plot.Get(); found && found->index == lahanIndex)
            return !found->workerPatrolPoints.empty() && found->workerPatrolPoints.front() ? found : nullptr;
    return nullptr;
}
}  // namespace

void WorkerManager::Describe(engine::Schema<WorkerManager>& schema) {
    schema.Field("workerOwned", &WorkerManager::workerOwned)
        .Field("activeWorker", &WorkerManager::activeWorker)
        .Operation("CountWorkersOn", &WorkerManager::CountWorkersOn)
        .Operation("RemoveWorker",
                   static_cast<void (WorkerManager::*)(engine::Ref<AIWorker>)>(&WorkerManager::RemoveWorker));
}

void WorkerManager::OnStart() {
    loaded_ = TRSave::OnLoadedAll.Subscribe([this] { OnLoadedAll(); });
}

void WorkerManager::AddWorker(const ItemData_Worker* workerData, bool isAutoDeploy, int) {
    if (!workerData) return;
    WorkerStatus record;
    record.SetData(workerData);
    workerOwned.push_back(std::move(record));
    // The record is stored before it is deployed, so the deployment is written to the roster's
    // copy. If deployment is refused, the worker stays hired but undeployed.
    if (isAutoDeploy) DeployWorker(workerOwned.back(), workerData->lahanIndexPriority);
}

bool WorkerManager::DeployWorker(WorkerStatus& record, int lahanIndex) {
    const ItemData_Worker* item = record.data();
    LahanChunk* plot = PlotForWorkers(lahanIndex);
    engine::ContentLoader* content = engine::ContentLoader::Current();
    // Everything that can be checked beforehand is checked before the object is made, so a refusal
    // here leaves nothing in the scene.
    if (!item || !plot || !content || item->templateWorker.empty()) {
        engine::log::Warn("worker \"{}\" cannot be deployed on plot {}", record.workerDataID, lahanIndex);
        return false;
    }
    engine::SceneObject& object = content->Instantiate(item->templateWorker, &Object());
    object.SetPositionAndRotation(plot->workerPatrolPoints.front()->Position(), engine::Quat(1, 0, 0, 0));
    auto* worker = object.GetComponent<AIWorker>();
    if (!worker) {
        engine::log::Warn("the template \"{}\" of worker \"{}\" is no worker", item->templateWorker,
                          record.workerDataID);
        // The object already exists at this point and must be taken down again, or it would stay
        // under the manager with no record pointing to it.
        object.Destroy();
        return false;
    }
    worker->kavlingAssigmentArea = plot;
    record.AssignWorker(*worker, lahanIndex);
    return true;
}

bool WorkerManager::IsWorkerOwned(const ItemData_Worker* workerData) const {
    return workerData &&
           std::any_of(workerOwned.begin(), workerOwned.end(),
                       [workerData](const WorkerStatus& r) { return r.workerDataID == workerData->itemID; });
}

void WorkerManager::RemoveWorker(WorkerStatus& record) {
    record.RemoveWorker();
}

void WorkerManager::RemoveWorker(engine::Ref<AIWorker> worker) {
    if (const AIWorker* live = worker.Get())
        if (WorkerStatus* record = RecordOf(*live)) record->RemoveWorker();
}

int WorkerManager::CountWorkersOn(int lahanIndex) const {
    return static_cast<int>(
        std::count_if(workerOwned.begin(), workerOwned.end(), [lahanIndex](const WorkerStatus& r) {
            // The live reference is tested as well, so a record whose worker object has gone is
            // not counted even if it is still marked active.
            return r.isActive && r.assignedLahanIndex == lahanIndex && r.activeWorkerModel;
        }));
}

WorkerStatus* WorkerManager::RecordOf(const AIWorker& worker) {
    for (WorkerStatus& record : workerOwned)
        if (record.activeWorkerModel.Get() == &worker) return &record;
    return nullptr;
}

// Without a save manager the present roster is left untouched.
void WorkerManager::OnLoadedAll() {
    const SaveManager* save = SaveManager::TryGetInstance();
    if (!save) return;
    // Live workers are reached through their records, so they must be taken down before the
    // records are cleared.
    for (WorkerStatus& record : workerOwned) record.RemoveWorker();
    workerOwned.clear();
    activeWorker.clear();
    for (const WorkerStatus& saved : save->loaded_WorkerStatus) {
        WorkerStatus record;
        // Just the id is copied. The active flag and plot are set by a successful `DeployWorker`,
        // so a restored record does not claim a worker that was never made.
        record.workerDataID = saved.workerDataID;
        if (!record.data()) {
            engine::log::Warn("saved game: worker \"{}\" is not in the catalogue; left out",
                              saved.workerDataID);
            continue;
        }
        // The plot matters for active records alone: an undeployed one with index -1 is kept.
        if (saved.isActive && !PlotForWorkers(saved.assignedLahanIndex)) {
            engine::log::Warn(
                "saved game: worker \"{}\" serves plot {}, which has no place for workers; left out",
                saved.workerDataID, saved.assignedLahanIndex);
            continue;
        }
        workerOwned.push_back(std::move(record));
        if (saved.isActive) DeployWorker(workerOwned.back(), saved.assignedLahanIndex);
    }
    // This comes after the loop, when the roster is complete, and not once per worker.
    PlayerInventory::AnyItemChanged();
}

}  // namespace TamrokCode
