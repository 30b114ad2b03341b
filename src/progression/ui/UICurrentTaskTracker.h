#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

class UIQuestItem;
namespace Quest {
class QuestManager;
class QuestStatus;
}  // namespace Quest

/// The heads-up display's current task, in one row: the first main quest that can still progress, else the
/// first side quest that can; with neither the row is hidden.
class UICurrentTaskTracker : public engine::Component {
public:
    /// Seconds after a load before the task is looked for again, when the quests taken after the load
    /// are too; the loaded task itself shows at once.
    static constexpr float kLoadedDelay = 2.0f;

    static void Describe(engine::Schema<UICurrentTaskTracker>& schema);
    void OnStart() override;

    /// Points the row at the current task, or hides it (after the notice "Quest Kosong!") when there is
    /// none. The row's object is shown and hidden with it unless it holds this tracker.
    void SetNewQuest();

    engine::Ref<Quest::QuestManager> questManager;
    engine::Ref<UIQuestItem> uiQuestItem;
    std::shared_ptr<Quest::QuestStatus> currentQuestStatus;
    float oncompletedDelayDuration = 0.5f;
    engine::EventSlot<> OnQuestCompleted;

private:
    /// SetNewQuest after `seconds`, in place of one still waiting.
    void SetNewQuestAfter(float seconds);
    /// SetNewQuest without the notice; whether there is a task.
    bool ShowCurrentTask();
    void ShowRow(bool shown);

    engine::Subscriptions subscriptions_;
    engine::Task pending_;
};

}  // namespace TamrokCode
