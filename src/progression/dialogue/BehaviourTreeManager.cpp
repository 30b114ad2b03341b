/*
 * Re-evaluates a behaviour graph when quests change. Taken and completed quests evaluate it at
 * once, while a finished load does so after loadedDelay; all three routes end in Evaluate.
 */
#include "progression/dialogue/BehaviourTreeManager.h"

#include "engine/dialogue/BehaviourTreeOwner.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/TRSave.h"
#include "progression/quests/QuestClass.h"

namespace TamrokCode::Quest {

void BehaviourTreeManager::Describe(engine::Schema<BehaviourTreeManager>& schema) {
    schema.Field("behaviourTree", &BehaviourTreeManager::behaviourTree)
        .Field("loadedDelay", &BehaviourTreeManager::loadedDelay);
}

void BehaviourTreeManager::OnCreate() {
    // Filled at creation, before OnStart subscribes, so the owner is looked up before any quest
    // event can arrive here.
    if (!behaviourTree) behaviourTree = GetComponent<engine::dialogue::BehaviourTreeOwner>();
}

void BehaviourTreeManager::OnStart() {
    quests_ += QuestClass::OnQuestTaken.Subscribe([this](const QuestDataSO* quest) { OnQuestTaken(quest); });
    quests_ +=
        QuestClass::OnQuestCompleted.Subscribe([this](const QuestDataSO* quest) { OnQuestCompleted(quest); });
    // Quests restored as active are not announced again, so a load is followed on its own.
    quests_ +=
        TRSave::OnLoadedAll.Subscribe([this] { loaded_ = After(loadedDelay, [this] { Evaluate(); }); });
}

// The quest itself is ignored: the graph is evaluated as a whole, whichever quest changed.
void BehaviourTreeManager::OnQuestTaken(const QuestDataSO*) {
    Evaluate();
}

void BehaviourTreeManager::OnQuestCompleted(const QuestDataSO*) {
    Evaluate();
}

void BehaviourTreeManager::Evaluate() {
    // With no owner set or found, quest events pass without effect.
    if (engine::dialogue::BehaviourTreeOwner* owner = behaviourTree.Get()) owner->Evaluate();
}

}  // namespace TamrokCode::Quest
