/*
 * Defines what the kinds of dialogue node do when a run reaches them, and checks a tree when it
 * has loaded. Nodes hold content only; the state of a conversation lives in the DialogueRun passed
 * in, which a node moves on with Continue and an output number, or ends with Stop or Fail. Nodes
 * that wait for the player hand the run a callback that takes the next step. OnLoaded collects the
 * mistakes it finds and throws them together, so one load reports them in one go.
 */
#include "engine/dialogue/DialogueTree.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/scene/Content.h"

namespace engine::dialogue {

void DialogueNode::Describe(Schema<DialogueNode>& schema) {
    schema.Field("id", &DialogueNode::id)
        .Field("actor", &DialogueNode::actor)
        .Field("next", &DialogueNode::next);
}

void StatementNode::Describe(Schema<StatementNode>& schema) {
    schema.Base<DialogueNode>().Field("statement", &StatementNode::statement);
}

// Passes the line on with a callback that follows output 0. The callback refers to the run, which
// therefore has to outlive the pending request.
void StatementNode::OnExecute(DialogueRun& run) const {
    run.RequestSubtitles(run.FinalActor(*this), statement, [&run] { run.Continue(0); });
}

std::string StatementNode::info() const {
    return "\"" + statement.text + "\"";
}

void DialogueChoice::Describe(Schema<DialogueChoice>& schema) {
    schema.Field("statement", &DialogueChoice::statement).Field("condition", &DialogueChoice::condition);
}

void MultipleChoiceNode::Describe(Schema<MultipleChoiceNode>& schema) {
    schema.Base<DialogueNode>()
        .Field("availableChoices", &MultipleChoiceNode::availableChoices)
        .Field("availableTime", &MultipleChoiceNode::availableTime)
        .Field("saySelection", &MultipleChoiceNode::saySelection);
}

// A choice's condition may be left out, hence the `false`: such a choice is always offered. A slot
// naming several kinds is still reported.
void MultipleChoiceNode::Validate(std::vector<std::string>& causes) const {
    if (availableChoices.empty()) causes.push_back("availableChoices: empty: offer at least one option");
    for (size_t i = 0; i < availableChoices.size(); ++i)
        ValidateSlot(availableChoices[i].condition, "availableChoices/" + std::to_string(i) + "/condition",
                     false, causes);
}

void MultipleChoiceNode::OnExecute(DialogueRun& run) const {
    // Checked before anything is shown, since no answer could lead anywhere.
    if (next.empty()) return run.Fail("There are no connections to the Multiple Choice Node!");
    std::vector<DialogueOption> options;
    for (size_t i = 0; i < availableChoices.size(); ++i) {
        const DialogueChoice& choice = availableChoices[i];
        if (choice.condition && !choice.condition->Check(run)) continue;
        // Carries the place in `availableChoices`, not among the offered options, because it later
        // picks both the statement and the output. With the second of three refused, the options
        // carry 0 and 2, and the second button goes on at output 2.
        options.push_back({choice.statement, static_cast<int>(i)});
    }
    // Conditions refused the whole list, so the dialogue ends as unsuccessful instead of showing
    // an empty choice.
    if (options.empty()) return run.Stop(false);
    DialogueActor* speaker = run.FinalActor(*this);
    run.RequestMultipleChoice(speaker, std::move(options), availableTime, true, [this, &run](int index) {
        // Without `saySelection` the output is followed at once. Otherwise the chosen statement is
        // first said as a line, by the actor named "player" or, lacking one, by the node's own
        // speaker, and the same index is followed after it.
        if (!saySelection) return run.Continue(index);
        DialogueActor* player = run.ActorNamed("player");
        run.RequestSubtitles(player ? player : run.FinalActor(*this), availableChoices[index].statement,
                             [&run, index] { run.Continue(index); });
    });
}

std::string MultipleChoiceNode::info() const {
    return std::to_string(availableChoices.size()) + " choices";
}

void ActionNode::Describe(Schema<ActionNode>& schema) {
    schema.Base<DialogueNode>().Field("actions", &ActionNode::actions);
}

void ActionNode::Validate(std::vector<std::string>& causes) const {
    for (size_t i = 0; i < actions.size(); ++i)
        ValidateSlot(actions[i], "actions/" + std::to_string(i), true, causes);
}

// Success follows output 0; failure has no output of its own and ends the dialogue as
// unsuccessful.
void ActionNode::OnExecute(DialogueRun& run) const {
    RunActions(actions, run, run.Guard<bool>([&run](bool success) {
        if (success)
            run.Continue(0);
        else
            run.Stop(false);
    }));
}

std::string ActionNode::info() const {
    return std::to_string(actions.size()) + " actions";
}

void ConditionNode::Describe(Schema<ConditionNode>& schema) {
    schema.Base<DialogueNode>().Field("condition", &ConditionNode::condition);
}

void ConditionNode::Validate(std::vector<std::string>& causes) const {
    ValidateSlot(condition, "condition", true, causes);
}

// Output 0 is the yes branch and output 1 the no branch, so the order of `next` in content
// matters. An empty condition counts as no.
void ConditionNode::OnExecute(DialogueRun& run) const {
    run.Continue(condition && condition->Check(run) ? 0 : 1);
}

std::string ConditionNode::info() const {
    return condition ? "if " + condition->info() : "if nothing";
}

void FinishNode::Describe(Schema<FinishNode>& schema) {
    schema.Base<DialogueNode>().Field("success", &FinishNode::success);
}

void FinishNode::OnExecute(DialogueRun& run) const {
    run.Stop(success);
}

std::string FinishNode::info() const {
    return success ? "finish" : "finish with failure";
}

void DialogueTree::Describe(Schema<DialogueTree>& schema) {
    schema.Field("start", &DialogueTree::start)
        .Field("variables", &DialogueTree::variables)
        .Field("nodes", &DialogueTree::nodes);
}

// Searches in list order and skips empty slots. Ids are unique in a tree that passed OnLoaded, so
// the first match is the only one.
const DialogueNode* DialogueTree::Find(const std::string& nodeId) const {
    for (const OneOf<DialogueNode>& node : nodes)
        if (node && node->id == nodeId) return node.Get();
    return nullptr;
}

// A given `start` is looked up with no fallback to the first node. Without one the first node
// starts; a tree without nodes gives nullptr.
const DialogueNode* DialogueTree::StartNode() const {
    if (!start.empty()) return Find(start);
    return nodes.empty() ? nullptr : nodes.front().Get();
}

// Works in two passes: ids are gathered from the whole list first, so that a node may name one
// that comes later as its next.
void DialogueTree::OnLoaded() {
    std::vector<std::string> mistakes;
    auto mistake = [&](const std::string& place, const std::string& cause) {
        mistakes.push_back(Path() + ": /" + place + ": " + cause);
    };
    std::set<std::string> ids;
    // The insertion fails for an id already in the set, which reveals the duplicate. Empty ids are
    // left out here, or two nodes without an id would count as duplicates; they are reported as
    // missing below.
    for (const OneOf<DialogueNode>& node : nodes)
        if (node && !node->id.empty() && !ids.insert(node->id).second)
            mistake("nodes", "two nodes have the id \"" + node->id + "\"");
    for (size_t i = 0; i < nodes.size(); ++i) {
        const OneOf<DialogueNode>& node = nodes[i];
        const std::string place = "nodes/" + std::to_string(i);
        std::vector<std::string> causes;
        ValidateSlot(node, place, true, causes);
        // These causes already start with the node's place, so only the path is added, without the
        // `mistake` helper, which would repeat the place.
        for (const std::string& cause : causes) mistakes.push_back(Path() + ": /" + cause);
        if (!node) continue;
        const std::string own = place + "/" + node.KindName();
        if (node->id.empty()) mistake(own + "/id", "missing: every node needs an id");
        if (static_cast<int>(node->next.size()) > node->maxOutConnections())
            mistake(own + "/next", "names " + std::to_string(node->next.size()) + " outputs; a " +
                                       node.KindName() + " here has " +
                                       std::to_string(node->maxOutConnections()));
        // An empty entry is accepted, so a condition node can give ["", "b"] and connect only its
        // no branch while the numbering stays intact.
        for (size_t o = 0; o < node->next.size(); ++o)
            if (!node->next[o].empty() && !ids.count(node->next[o]))
                mistake(own + "/next/" + std::to_string(o), "no node has the id \"" + node->next[o] + "\"");
    }
    if (!start.empty() && !ids.count(start)) mistake("start", "no node has the id \"" + start + "\"");
    for (BlackboardVariable& variable : variables) variable.InferKind();
    // Thrown last, so the error carries the mistakes of the nodes and of `start` together.
    if (!mistakes.empty()) throw ContentError(mistakes);
}

}  // namespace engine::dialogue
