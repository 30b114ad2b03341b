#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// Turns the state of one quest into scene events, so that objects appear or disappear with it. After
/// every load it tells the loaded state again: a quest restored as taken raises the taken event.
class QuestEventCheck : public engine::Component {
public:
    /// Seconds after a load before the quest's state is told.
    static constexpr float kLoadedCheckDelay = 2.0f;

    static void Describe(engine::Schema<QuestEventCheck>& schema);
    void OnStart() override;

    /// Completed: the completed event, once per component life. Not completed: the not-completed event,
    /// every time.
    void CheckIfQuestCompleted();

    engine::AssetRef<QuestDataSO> questDataSO;
    engine::EventSlot<> OnQuestTakenEvent;
    engine::EventSlot<> OnQuestNotCompletedYetEvent;
    engine::EventSlot<> OnQuestCompletedEvent;
    bool flagChecked = false;

private:
    void CheckLoaded();

    engine::Subscriptions subscriptions_;
    engine::Task loaded_;
};

}  // namespace TamrokCode::Quest
