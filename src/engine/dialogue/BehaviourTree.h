#pragma once
// Behaviour graphs are content (content/data/behaviour/NAME.json, type "BehaviourTree"): a root node
// written as {"KindName": {fields}}, composites holding their children the same way. An owner
// evaluates its graph on request: the root is ticked once, through to its end.

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/ActionTask.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/ConditionTask.h"
#include "engine/dialogue/OneOf.h"
#include "engine/scene/Asset.h"

namespace engine::dialogue {

class GraphContext;

/// One node of a behaviour graph; it ends by calling `done` once with whether it succeeded.
class BehaviourNode {
public:
    static void Describe(Schema<BehaviourNode>&) {}
    virtual ~BehaviourNode() = default;

    virtual void Tick(GraphContext& context, std::function<void(bool)> done) const = 0;
    virtual std::string info() const = 0;
    /// Appends content mistakes ("field: cause"); called when the graph loads.
    virtual void Validate(std::vector<std::string>& causes) const { (void)causes; }
};

/// Ticks its children in order until one fails; succeeds when all succeed.
class BehaviourSequence : public BehaviourNode {
public:
    static void Describe(Schema<BehaviourSequence>& schema);
    void Tick(GraphContext& context, std::function<void(bool)> done) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<OneOf<BehaviourNode>> children;
};

/// Ticks its children in order until one succeeds; fails when all fail. With `all`, ticks every child
/// whatever each answers and succeeds when any did.
class BehaviourSelector : public BehaviourNode {
public:
    static void Describe(Schema<BehaviourSelector>& schema);
    void Tick(GraphContext& context, std::function<void(bool)> done) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<OneOf<BehaviourNode>> children;
    bool all = false;
};

/// Succeeds when the condition holds.
class BehaviourCondition : public BehaviourNode {
public:
    static void Describe(Schema<BehaviourCondition>& schema);
    void Tick(GraphContext& context, std::function<void(bool)> done) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    OneOf<ConditionTask> condition;
};

/// Runs its actions in order; fails at the first that fails.
class BehaviourAction : public BehaviourNode {
public:
    static void Describe(Schema<BehaviourAction>& schema);
    void Tick(GraphContext& context, std::function<void(bool)> done) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<OneOf<ActionTask>> actions;
};

/// A behaviour graph: its root and the variables its owner's blackboard starts with.
class BehaviourTree : public DataAsset {
public:
    static void Describe(Schema<BehaviourTree>& schema);
    /// Checks every node and task; throws ContentError listing every mistake.
    void OnLoaded() override;

    std::vector<BlackboardVariable> variables;
    OneOf<BehaviourNode> root;
};

}  // namespace engine::dialogue
