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

/// The heads-up display's current task: the first main quest that can still progress, in one row.
class UICurrentTaskTracker : public engine::Component {
public:
    /// Seconds after a load before the row is pointed at the loaded task.
    static constexpr float kLoadedDelay = 2.0f;

    static void Describe(engine::Schema<UICurrentTaskTracker>& schema);
    void OnStart() override;

    void SetNewQuest();

    engine::Ref<Quest::QuestManager> questManager;
    engine::Ref<UIQuestItem> uiQuestItem;
    std::shared_ptr<Quest::QuestStatus> currentQuestStatus;
    float oncompletedDelayDuration = 0.5f;
    engine::EventSlot<> OnQuestCompleted;

private:
    engine::Subscriptions subscriptions_;
    engine::Task pending_;
};

}  // namespace TamrokCode
