#pragma once
// Dialogue trees are content (content/data/dialogue/NAME.json, type "DialogueTree"): a list of nodes,
// each written as {"KindName": {"id": ..., fields ..., "next": [...]}}. The first node starts the
// dialogue unless `start` names another; a node goes on to the node its output names, and an output
// that names nothing finishes the dialogue with success.

#include <string>
#include <vector>

#include "engine/dialogue/ActionTask.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/ConditionTask.h"
#include "engine/dialogue/OneOf.h"
#include "engine/dialogue/Statement.h"
#include "engine/scene/Asset.h"

namespace engine::dialogue {

class DialogueRun;

/// One step of a dialogue. Nodes are shared content; one run's state lives in its DialogueRun.
class DialogueNode {
public:
    static void Describe(Schema<DialogueNode>& schema);
    virtual ~DialogueNode() = default;

    /// Runs the node; it goes on through `run.Continue(output)` or ends through `run.Stop`, at once or
    /// from a callback made with `run.Guard`.
    virtual void OnExecute(DialogueRun& run) const = 0;
    /// How many outputs the node has; `next` may not name more.
    virtual int maxOutConnections() const { return 1; }
    /// The node speaks, so it needs an actor (its `actor`, or the owner's).
    virtual bool requireActorSelection() const { return false; }
    /// A short description for messages.
    virtual std::string info() const = 0;
    /// Appends content mistakes ("field: cause"); called when the tree loads.
    virtual void Validate(std::vector<std::string>& causes) const { (void)causes; }

    std::string id;
    /// The participant who speaks: a name the tree's controller lists, or empty for the owner.
    std::string actor;
    /// The node ids the outputs lead to, by output index; an empty id finishes the dialogue.
    std::vector<std::string> next;
};

/// A line, then output 0.
class StatementNode : public DialogueNode {
public:
    static void Describe(Schema<StatementNode>& schema);
    void OnExecute(DialogueRun& run) const override;
    bool requireActorSelection() const override { return true; }
    std::string info() const override;

    Statement statement;
};

/// One option of a choice node: its line and, optionally, the condition under which it is offered.
struct DialogueChoice {
    static void Describe(Schema<DialogueChoice>& schema);

    Statement statement;
    OneOf<ConditionTask> condition;
};

/// Options offered to the player; output i follows option i. Options whose condition fails are left
/// out; with none left the dialogue ends with failure.
class MultipleChoiceNode : public DialogueNode {
public:
    static void Describe(Schema<MultipleChoiceNode>& schema);
    void OnExecute(DialogueRun& run) const override;
    int maxOutConnections() const override { return static_cast<int>(availableChoices.size()); }
    bool requireActorSelection() const override { return true; }
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<DialogueChoice> availableChoices;
    /// Seconds to choose; 0: no limit. When it runs out the dialogue ends with failure.
    float availableTime = 0;
    /// Say the chosen line as the player's before going on.
    bool saySelection = false;
};

/// Runs its actions in order, then output 0; a failed action ends the dialogue with failure.
class ActionNode : public DialogueNode {
public:
    static void Describe(Schema<ActionNode>& schema);
    void OnExecute(DialogueRun& run) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<OneOf<ActionTask>> actions;
};

/// Output 0 when the condition holds, output 1 when it does not.
class ConditionNode : public DialogueNode {
public:
    static void Describe(Schema<ConditionNode>& schema);
    void OnExecute(DialogueRun& run) const override;
    int maxOutConnections() const override { return 2; }
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    OneOf<ConditionTask> condition;
};

/// Ends the dialogue.
class FinishNode : public DialogueNode {
public:
    static void Describe(Schema<FinishNode>& schema);
    void OnExecute(DialogueRun& run) const override;
    int maxOutConnections() const override { return 0; }
    std::string info() const override;

    bool success = true;
};

/// A conversation: its nodes and the variables its owner's blackboard starts with.
class DialogueTree : public DataAsset {
public:
    static void Describe(Schema<DialogueTree>& schema);
    /// Checks the nodes: ids unique and present, outputs that lead to nodes of this tree and no more
    /// than a node has, and each node's and task's own rules. Throws ContentError listing every mistake.
    void OnLoaded() override;

    /// The node of that id, or nullptr.
    const DialogueNode* Find(const std::string& nodeId) const;
    /// The node the dialogue starts at; nullptr for a tree without nodes.
    const DialogueNode* StartNode() const;

    std::string start;
    std::vector<BlackboardVariable> variables;
    std::vector<OneOf<DialogueNode>> nodes;
};

}  // namespace engine::dialogue
