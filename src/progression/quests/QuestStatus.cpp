/*
 * Stores one quest's flags and counts, which the manager changes and the save keeps; the setters
 * raise OnAnyChanged, while setup and restoring stay silent.
 */
#include "progression/quests/QuestStatus.h"

#include "foundation/data/QuestDataSO.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void QuestStatus::Describe(engine::Schema<QuestStatus>& schema) {
    schema.Field("questID", &QuestStatus::questID)
        .Field("isActive", &QuestStatus::isActive)
        .Field("isReadyToProgress", &QuestStatus::isReadyToProgress)
        .Field("isCompleted", &QuestStatus::isCompleted)
        .Field("isClaimed", &QuestStatus::isClaimed)
        .Field("currentProgress", &QuestStatus::currentProgress)
        .Field("targetProgress", &QuestStatus::targetProgress);
}

const QuestDataSO* QuestStatus::questData() {
    // Looked up from questID on first use, as a record may hold only the id. A failed lookup isn't
    // remembered and is tried again next time.
    if (!cachedQuestData_) cachedQuestData_ = QuestClass::GetQuestDataSO(questID);
    return cachedQuestData_;
}

void QuestStatus::SetQuestData(const QuestDataSO* data) {
    // Asset and id change together, so the cache can't point to another quest than questID names.
    cachedQuestData_ = data;
    questID = data ? data->questID : std::string();
}

void QuestStatus::SetInitialize(const QuestDataSO* data) {
    SetQuestData(data);
    // Quests without an amount get target 0.
    targetProgress = data && data->useAmount() ? data->amount : 0;
}

void QuestStatus::SetActiveQuest() {
    isActive = true;
    OnAnyChanged.Raise();
}

void QuestStatus::SetReadyToProgress() {
    isReadyToProgress = true;
    OnAnyChanged.Raise();
}

void QuestStatus::CompleteQuest() {
    isCompleted = true;
    OnAnyChanged.Raise();
}

void QuestStatus::ClaimReward() {
    isClaimed = true;
    OnAnyChanged.Raise();
}

void QuestStatus::SetProgression(int current, int target) {
    currentProgress = current;
    targetProgress = target;
    OnAnyChanged.Raise();
}

// Identity stays untouched: questID and the cached asset aren't copied. The saved target replaces
// the one taken from the asset.
void QuestStatus::CopyProgressFrom(const QuestStatus& saved) {
    isActive = saved.isActive;
    isReadyToProgress = saved.isReadyToProgress;
    isCompleted = saved.isCompleted;
    isClaimed = saved.isClaimed;
    currentProgress = saved.currentProgress;
    targetProgress = saved.targetProgress;
}

}  // namespace TamrokCode::Quest
