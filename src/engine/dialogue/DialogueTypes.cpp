/*
 * Fills the type registry and the kind lists of OneOf in one call, so that content can name these
 * types and the loader can find their descriptions.
 */
#include "engine/dialogue/DialogueTypes.h"

#include "engine/dialogue/BehaviourTree.h"
#include "engine/dialogue/BehaviourTreeOwner.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueActor.h"
#include "engine/dialogue/DialoguePanel.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/dialogue/DialogueTreeController.h"

namespace engine::dialogue {

// Must run before content using these kinds is loaded, since a OneOf only knows the kinds
// registered so far. Each string is the key content writes, so renaming one breaks existing files.
void RegisterDialogueTypes() {
    TypeRegistry& registry = TypeRegistry::Get();
    registry.Register<Blackboard>("Blackboard");
    registry.Register<DialogueActor>("DialogueActor");
    registry.Register<DialogueTreeController>("DialogueTreeController");
    registry.Register<DialoguePanel>("DialoguePanel");
    registry.Register<BehaviourTreeOwner>("BehaviourTreeOwner");
    registry.Register<DialogueTree>("DialogueTree");
    registry.Register<BehaviourTree>("BehaviourTree");

    // Registering a kind name again for the same base returns early and adds no second field. The
    // order here is the order KindNames returns.
    OneOf<ActionTask>::Register<CallOperation>("CallOperation");
    OneOf<ActionTask>::Register<SetVariable>("SetVariable");
    OneOf<ActionTask>::Register<Wait>("Wait");
    OneOf<ActionTask>::Register<Say>("Say");

    OneOf<ConditionTask>::Register<CheckVariable>("CheckVariable");
    OneOf<ConditionTask>::Register<CheckProperty>("CheckProperty");
    OneOf<ConditionTask>::Register<CheckAll>("CheckAll");

    OneOf<DialogueNode>::Register<StatementNode>("StatementNode");
    OneOf<DialogueNode>::Register<MultipleChoiceNode>("MultipleChoiceNode");
    OneOf<DialogueNode>::Register<ActionNode>("ActionNode");
    OneOf<DialogueNode>::Register<ConditionNode>("ConditionNode");
    OneOf<DialogueNode>::Register<FinishNode>("FinishNode");

    // These keys differ from the class names: content writes {"Sequence": {...}} to get a
    // BehaviourSequence.
    OneOf<BehaviourNode>::Register<BehaviourSequence>("Sequence");
    OneOf<BehaviourNode>::Register<BehaviourSelector>("Selector");
    OneOf<BehaviourNode>::Register<BehaviourCondition>("Condition");
    OneOf<BehaviourNode>::Register<BehaviourAction>("Action");
}

}  // namespace engine::dialogue
