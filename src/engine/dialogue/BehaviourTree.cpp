/*
 * Evaluates a behaviour graph by ticking nodes that answer through a `done` callback, at once or
 * later. Sequences and selectors share one child walk and differ only in the flags they give it;
 * leaf nodes either test a condition or hand their list to RunActions. Nodes are const shared
 * content, so the position in a walk is kept in a separate object per tick. Loading validates the
 * whole graph from the root down and refuses it if there is any mistake.
 */
#include "engine/dialogue/BehaviourTree.h"

#include <memory>

#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Content.h"

namespace engine::dialogue {

namespace {

// Prefixes each slot with its position, so the second child's mistakes are labelled "children/1".
void ValidateChildren(const std::vector<OneOf<BehaviourNode>>& children, std::vector<std::string>& causes) {
    for (size_t i = 0; i < children.size(); ++i)
        ValidateSlot(children[i], "children/" + std::to_string(i), true, causes);
}

/// Ticks children in order; `stopOn` is the answer that ends the walk, `whenAll` the answer when none did.
struct ChildWalk : std::enable_shared_from_this<ChildWalk> {
    const std::vector<OneOf<BehaviourNode>>* children;
    GraphContext* context;
    std::function<void(bool)> done;
    bool stopOn = false;
    bool whenAll = true;
    bool visitAll = false;
    bool anySucceeded = false;
    size_t next = 0;

    // Each answer triggers the next Step, so children that answer at once nest one call deeper
    // each, and a child that waits resumes the walk from its callback. The callback's `self` keeps
    // the walk alive meanwhile.
    void Step() {
        // Also the answer for no children: true for a sequence, false for a selector in either
        // mode.
        if (next >= children->size()) return done(visitAll ? anySucceeded : whenAll);
        const OneOf<BehaviourNode>& child = (*children)[next++];
        auto self = shared_from_this();
        child->Tick(*context, [self](bool success) {
            self->anySucceeded = self->anySucceeded || success;
            // In a sequence `stopOn` is false, so answers of true then false end the walk with
            // false and a third child is never ticked. With `visitAll` no answer ends it early.
            if (!self->visitAll && success == self->stopOn) return self->done(success);
            self->Step();
        });
    }
};

void Walk(const std::vector<OneOf<BehaviourNode>>& children, GraphContext& context, bool stopOn, bool whenAll,
          bool visitAll, std::function<void(bool)> done) {
    auto walk = std::make_shared<ChildWalk>();
    walk->children = &children;
    walk->context = &context;
    walk->done = std::move(done);
    walk->stopOn = stopOn;
    walk->whenAll = whenAll;
    walk->visitAll = visitAll;
    walk->Step();
}

}  // namespace

void BehaviourSequence::Describe(Schema<BehaviourSequence>& schema) {
    schema.Base<BehaviourNode>().Field("children", &BehaviourSequence::children);
}
void BehaviourSequence::Tick(GraphContext& context, std::function<void(bool)> done) const {
    // Stops on the first false; true when none came.
    Walk(children, context, false, true, false, std::move(done));
}
std::string BehaviourSequence::info() const {
    return "sequence of " + std::to_string(children.size());
}
void BehaviourSequence::Validate(std::vector<std::string>& causes) const {
    ValidateChildren(children, causes);
}

void BehaviourSelector::Describe(Schema<BehaviourSelector>& schema) {
    schema.Base<BehaviourNode>()
        .Field("children", &BehaviourSelector::children)
        .Field("all", &BehaviourSelector::all);
}
void BehaviourSelector::Tick(GraphContext& context, std::function<void(bool)> done) const {
    // Stops on the first true; false when none came. With `all` set those two flags go unused:
    // answers of false, true, false tick all three children and give true.
    Walk(children, context, true, false, all, std::move(done));
}
std::string BehaviourSelector::info() const {
    return "selector of " + std::to_string(children.size());
}
void BehaviourSelector::Validate(std::vector<std::string>& causes) const {
    ValidateChildren(children, causes);
}

void BehaviourCondition::Describe(Schema<BehaviourCondition>& schema) {
    schema.Base<BehaviourNode>().Field("condition", &BehaviourCondition::condition);
}
void BehaviourCondition::Tick(GraphContext& context, std::function<void(bool)> done) const {
    // Answers before returning; an empty condition counts as a failure.
    done(condition && condition->Check(context));
}
std::string BehaviourCondition::info() const {
    return condition ? "if " + condition->info() : "if nothing";
}
void BehaviourCondition::Validate(std::vector<std::string>& causes) const {
    ValidateSlot(condition, "condition", true, causes);
}

void BehaviourAction::Describe(Schema<BehaviourAction>& schema) {
    schema.Base<BehaviourNode>().Field("actions", &BehaviourAction::actions);
}
void BehaviourAction::Tick(GraphContext& context, std::function<void(bool)> done) const {
    // RunActions borrows this node's list, so the graph must stay loaded while an action is still
    // waiting.
    RunActions(actions, context, std::move(done));
}
std::string BehaviourAction::info() const {
    return std::to_string(actions.size()) + " actions";
}
void BehaviourAction::Validate(std::vector<std::string>& causes) const {
    for (size_t i = 0; i < actions.size(); ++i)
        ValidateSlot(actions[i], "actions/" + std::to_string(i), true, causes);
}

void BehaviourTree::Describe(Schema<BehaviourTree>& schema) {
    schema.Field("variables", &BehaviourTree::variables).Field("root", &BehaviourTree::root);
}

// Causes from the whole graph are gathered before throwing, so one load reports them together,
// each prefixed with the asset's path.
void BehaviourTree::OnLoaded() {
    std::vector<std::string> causes;
    ValidateSlot(root, "root", true, causes);
    // A default of false, 0 or "" written without a kind remains NONE.
    for (BlackboardVariable& variable : variables) variable.InferKind();
    if (causes.empty()) return;
    std::vector<std::string> mistakes;
    for (const std::string& cause : causes) mistakes.push_back(Path() + ": /" + cause);
    throw ContentError(mistakes);
}

}  // namespace engine::dialogue
