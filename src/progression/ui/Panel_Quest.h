#pragma once

#include <vector>

#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/PanelBase.h"

namespace TamrokCode {

class UIQuestItem;
namespace Quest {
class QuestManager;
}

/// The quest list (J) of one type, main or side: completed quests first, each with its claim button.
class Panel_Quest : public PanelBase {
public:
    static void Describe(engine::Schema<Panel_Quest>& schema);
    void OnStart() override;

    void Set();
    void GenerateQuestItemTracker(QUEST_TYPE type);
    void ClearItem();
    /// 0 main quests, 1 side quests; any other index shows the current type again.
    void SelectCategory(int index);

    QUEST_TYPE questTypeSelection = QUEST_TYPE::STORY_MAIN_QUEST;
    engine::Ref<Quest::QuestManager> questManager;
    engine::Ref<engine::SceneObject> parentContent;
    engine::Ref<UIQuestItem> templateQuestItem;
    std::vector<engine::Ref<UIQuestItem>> questTrackingItem;
    /// Shown when no row is.
    engine::Ref<engine::SceneObject> emptyNotice;

private:
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode
