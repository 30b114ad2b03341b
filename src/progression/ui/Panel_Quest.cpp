/*
 * Builds the quest list as spawned rows and rebuilds it whole whenever a quest is completed or
 * claimed or a category is picked. Each rebuild goes through GenerateQuestItemTracker, which
 * destroys the old rows, asks the quest manager for the active quests of the type and spawns a row
 * for each one shown. The event handlers read questTypeSelection when they run, so a rebuild keeps
 * the category last chosen.
 */
#include "progression/ui/Panel_Quest.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestStatus.h"
#include "progression/ui/UIQuestItem.h"

namespace TamrokCode {

void Panel_Quest::Describe(engine::Schema<Panel_Quest>& schema) {
    using Self = Panel_Quest;
    schema.Base<PanelBase>()
        .Field("questTypeSelection", &Self::questTypeSelection)
        .Field("questManager", &Self::questManager)
        .Field("parentContent", &Self::parentContent)
        .Field("templateQuestItem", &Self::templateQuestItem)
        .Field("emptyNotice", &Self::emptyNotice)
        .Operation("SelectCategory", &Self::SelectCategory);
}

void Panel_Quest::OnStart() {
    Set();
}

void Panel_Quest::Set() {
    if (!questManager) questManager = Quest::QuestManager::Current();
    GenerateQuestItemTracker(questTypeSelection);
    subscriptions_ += Quest::QuestClass::OnQuestCompleted.Subscribe(
        [this](const QuestDataSO*) { GenerateQuestItemTracker(questTypeSelection); });
    subscriptions_ += Quest::QuestClass::OnQuestClaimed.Subscribe(
        [this](const QuestDataSO*) { GenerateQuestItemTracker(questTypeSelection); });
}

void Panel_Quest::GenerateQuestItemTracker(QUEST_TYPE type) {
    ClearItem();
    Quest::QuestManager* manager = questManager.Get();
    const UIQuestItem* shape = templateQuestItem.Get();
    engine::SceneObject* parent = parentContent.Get();
    if (manager && shape && parent) {
        std::vector<Quest::QuestStatus*> statuses = manager->GetActiveQuestInType(type);
        // Completed quests move to the front while the order inside both groups is kept: open A,
        // done B, open C, done D becomes B, D, A, C. Only the local list is reordered.
        std::stable_partition(statuses.begin(), statuses.end(),
                              [](const Quest::QuestStatus* status) { return status->isCompleted; });
        for (Quest::QuestStatus* status : statuses) {
            const QuestDataSO* quest = status->questData();
            // A hidden quest still gets a row while it is completed and unclaimed, so that it can
            // be claimed here; once claimed it is skipped again.
            if (quest && quest->isHideFromQuestPanel && !(status->isCompleted && !status->isClaimed))
                continue;
            engine::SceneObject& row = TransformClass::Spawn(shape->Object(), parent);
            auto* item = row.GetComponent<UIQuestItem>();
            item->SetInitial(status->shared_from_this());
            questTrackingItem.emplace_back(item);
        }
    }
    // The notice also appears when the manager, the template or the parent is unset, because no
    // rows are spawned then.
    if (engine::SceneObject* notice = emptyNotice.Get()) notice->SetActive(questTrackingItem.empty());
}

void Panel_Quest::ClearItem() {
    // A row's object may already be gone or being destroyed, so only the live ones are destroyed
    // here; the list is emptied either way.
    for (const auto& row : questTrackingItem)
        if (UIQuestItem* item = row.Get(); item && !item->Object().Destroying()) item->Object().Destroy();
    questTrackingItem.clear();
}

void Panel_Quest::SelectCategory(int index) {
    if (index == 0) questTypeSelection = QUEST_TYPE::STORY_MAIN_QUEST;
    if (index == 1) questTypeSelection = QUEST_TYPE::SIDE_QUEST;
    GenerateQuestItemTracker(questTypeSelection);
}

}  // namespace TamrokCode
