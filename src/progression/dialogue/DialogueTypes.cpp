/*
 * Tells the engine which dialogue classes exist, so that they can be created by name. Components
 * go to the general type registry, while nodes, action tasks and conditions go to a separate OneOf
 * family for each base class.
 */
#include "progression/dialogue/DialogueTypes.h"

#include "engine/dialogue/DialogueTree.h"
#include "progression/dialogue/BehaviourTreeManager.h"
#include "progression/dialogue/GraphOperations.h"
#include "progression/dialogue/HUDManager.h"
#include "progression/dialogue/Interactable_NPC.h"
#include "progression/dialogue/LocalizedStatement.h"
#include "progression/dialogue/QuestConditions.h"

namespace TamrokCode {

void RegisterDialogueTypes() {
    using namespace engine::dialogue;
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    registry.Register<Interactable_NPC>("Interactable_NPC");
    registry.Register<HUDManager>("HUDManager");
    registry.Register<Quest::BehaviourTreeManager>("BehaviourTreeManager");
    registry.Register<GraphOperations>("GraphOperations");

    // The OneOf argument is the base class the entry is registered under, so a new class belongs
    // in the family it derives from: a new condition goes beside CheckQuest, not among the action
    // tasks.
    OneOf<DialogueNode>::Register<QMV::Localization::LocalizedStatementNode>("LocalizedStatementNode");
    OneOf<DialogueNode>::Register<QMV::Localization::LocalizedMultipleChoiceNode>(
        "LocalizedMultipleChoiceNode");
    OneOf<ActionTask>::Register<QMV::Localization::SayLocalized>("SayLocalized");
    OneOf<ActionTask>::Register<QMV::Localization::SayRandomLocalized>("SayRandomLocalized");
    OneOf<ConditionTask>::Register<CheckQuest>("CheckQuest");
    OneOf<ConditionTask>::Register<CheckItemAmount>("CheckItemAmount");
}

}  // namespace TamrokCode
