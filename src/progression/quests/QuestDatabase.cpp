/*
 * Holds the list of quest assets, looks them up by id or position, and fills the manager's
 * statuses from them at start.
 */
#include "progression/quests/QuestDatabase.h"

#include "engine/core/Log.h"
#include "progression/quests/QuestManager.h"

namespace TamrokCode::Quest {

void QuestDatabase::Describe(engine::Schema<QuestDatabase>& schema) {
    schema.Field("questManager", &QuestDatabase::questManager)
        .Field("allQuestData", &QuestDatabase::allQuestData)
        .Operation("InitializeQuestDatabase", &QuestDatabase::InitializeQuestDatabase);
}

void QuestDatabase::OnStart() {
    // Statuses already in the manager are left alone; filling them again would replace them with
    // fresh ones.
    if (QuestManager* manager = questManager.Get(); manager && manager->allQuest.empty())
        InitializeQuestDatabase();
}

void QuestDatabase::InitializeQuestDatabase() {
    QuestManager* manager = questManager.Get();
    if (!manager) return;
    std::vector<const QuestDataSO*> quests;
    // Empty slots are passed on as null, so positions match allQuestData.
    for (const auto& quest : allQuestData) quests.push_back(quest.Get());
    manager->SetInitialAllStatus(quests);
}

const QuestDataSO* QuestDatabase::GetQuestData(const std::string& questID) const {
    // The slot is tested before its id is read, so empty entries are skipped.
    for (const auto& quest : allQuestData)
        if (quest.Get() && quest->questID == questID) return quest.Get();
    engine::log::Error("Quest ID not found: {}", questID);
    return nullptr;
}

const QuestDataSO* QuestDatabase::QuestAt(size_t position) const {
    return position < allQuestData.size() ? allQuestData[position].Get() : nullptr;
}

}  // namespace TamrokCode::Quest
