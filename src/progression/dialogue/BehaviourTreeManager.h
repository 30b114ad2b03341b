#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine::dialogue {
class BehaviourTreeOwner;
}

namespace TamrokCode {
class QuestDataSO;
}

namespace TamrokCode::Quest {

/// Evaluates the scene's behaviour graph once whenever a quest is taken or completed, and once a
/// loaded game's quests are in place, so that what the graph shows and wires follows the quests.
class BehaviourTreeManager : public engine::Component {
public:
    static void Describe(engine::Schema<BehaviourTreeManager>& schema);
    void OnCreate() override;
    void OnStart() override;

    void OnQuestTaken(const QuestDataSO* quest);
    void OnQuestCompleted(const QuestDataSO* quest);

    /// The graph's owner; the one on this object when none is set.
    engine::Ref<engine::dialogue::BehaviourTreeOwner> behaviourTree;

    /// Seconds after a load before the graph follows the restored quests: the quest manager takes
    /// new quests 0.2 s after it.
    float loadedDelay = 0.3f;

private:
    void Evaluate();

    engine::Subscriptions quests_;
    engine::Task loaded_;
};

}  // namespace TamrokCode::Quest
