#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/OneOf.h"
#include "engine/dialogue/Statement.h"
#include "engine/scene/Schema.h"

namespace engine::dialogue {

class GraphContext;

/// Something a graph does: content names its kind ({"CallOperation": {...}}). A task is shared
/// content; what one run needs lives in the context and the callbacks.
class ActionTask {
public:
    static void Describe(Schema<ActionTask>&) {}
    virtual ~ActionTask() = default;

    /// Starts the action for `context`; it ends by calling `end` once, at once or later, with whether
    /// it succeeded.
    virtual void OnExecute(GraphContext& context, std::function<void(bool)> end) const = 0;
    /// A short description for messages.
    virtual std::string info() const = 0;
    /// Appends the content mistakes of this task ("field: cause"); called when its graph loads.
    virtual void Validate(std::vector<std::string>& causes) const { (void)causes; }
};

/// Calls a bindable operation, as an event-slot binding does: "Type.Operation" on `object` (a path in
/// the scene; empty: the graph's owner, else the first live component of that type in the scene).
/// `args` are written as text and converted to the operation's parameters ("2", "0.5", "true", an
/// asset path, an enumeration's name).
class CallOperation : public ActionTask {
public:
    static void Describe(Schema<CallOperation>& schema);
    void OnExecute(GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::string object;
    std::string call;
    std::vector<std::string> args;
};

/// Sets a variable of the owner's blackboard: its fields are a variable's ("name", then "flag",
/// "number", "text" or "localized"; "kind" too for false, 0 or "").
class SetVariable : public ActionTask, public BlackboardVariable {
public:
    static void Describe(Schema<SetVariable>& schema);
    void OnExecute(GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;
};

/// Waits `seconds` of game time.
class Wait : public ActionTask {
public:
    static void Describe(Schema<Wait>& schema);
    void OnExecute(GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;

    float seconds = 1;
};

/// Says a plain line through the dialogue panel, as the task's actor; ends when it has been read.
class Say : public ActionTask {
public:
    static void Describe(Schema<Say>& schema);
    void OnExecute(GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;

    std::string actor;
    Statement statement;
};

/// Runs `actions` one after another; fails at the first that fails.
void RunActions(const std::vector<OneOf<ActionTask>>& actions, GraphContext& context,
                std::function<void(bool)> end);

}  // namespace engine::dialogue
