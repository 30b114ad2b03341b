/*
 * Carries out the actions listed in a graph, one after another, each reporting through an `end`
 * callback that may come at once or later. RunActions builds a shared sequence that starts a task,
 * waits for its answer and moves on, stopping at the first failure. Operation calls are written as
 * text, so they are looked up in the type registry and their arguments converted, both when the
 * graph is validated and again on each run. Tasks are const and hold no state of a run; that lives
 * in the sequence, the context and the callbacks.
 */
#include "engine/dialogue/ActionTask.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::dialogue {

namespace {

struct ResolvedCall {
    const TypeInfo* type = nullptr;
    const OperationInfo* operation = nullptr;
};

/// The type and operation `call` names, or an explanation in `error`.
ResolvedCall Resolve(const std::string& call, std::string& error) {
    // Splits at the first dot: "Door.Open" gives "Door" and "Open", while "Door", ".Open" and
    // "Door." are refused. A second dot would stay in the operation's name.
    ResolvedCall resolved;
    size_t dot = call.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
        error = "call: \"" + call + "\" is not \"Type.Operation\"";
        return resolved;
    }
    std::string typeName = call.substr(0, dot);
    std::string operationName = call.substr(dot + 1);
    resolved.type = TypeRegistry::Get().Find(typeName);
    if (!resolved.type) {
        error = "call: no type \"" + typeName + "\" is registered";
        return resolved;
    }
    resolved.operation = resolved.type->FindOperation(operationName);
    if (!resolved.operation) {
        std::string known;
        for (const OperationInfo& o : resolved.type->operations)
            known += (known.empty() ? "" : ", ") + o.name;
        error = "call: " + typeName + " has no operation \"" + operationName +
                "\" (its operations: " + (known.empty() ? "none" : known) + ")";
        // Cleared so that a failed lookup leaves both pointers null, whichever half was not found.
        resolved.type = nullptr;
    }
    return resolved;
}

/// `text` as a value for a parameter of `type`; nullopt when it does not read as one.
std::optional<Value> Convert(const ValueType& type, const std::string& text) {
    auto number = [&]() -> std::optional<double> {
        // strtod reads nothing from an empty text and leaves `end` at its start, which would pass
        // the test below as a 0, so empty text is refused first.
        if (text.empty()) return std::nullopt;
        char* end = nullptr;
        double value = std::strtod(text.c_str(), &end);
        // The number must reach the end of the text: "2" is read, "2x" is not.
        if (end != text.c_str() + text.size()) return std::nullopt;
        return value;
    };
    switch (type.kind) {
        case Kind::Bool:
            if (text == "true") return Value(true);
            if (text == "false") return Value(false);
            return std::nullopt;
        case Kind::Int:
        case Kind::Int64:
            // The trip through int64_t and back tells whole numbers from fractions: "2.0" comes
            // back as 2 and is accepted, "2.5" comes back as 2, differs and is refused.
            if (auto n = number(); n && *n == static_cast<double>(static_cast<int64_t>(*n)))
                return Value(static_cast<int64_t>(*n));
            return std::nullopt;
        case Kind::Float:
        case Kind::Double:
            if (auto n = number()) return Value(*n);
            return std::nullopt;
        case Kind::Enum: {
            int value = 0;
            if (type.enumInfo->ValueOf(text, value)) return Value(static_cast<int64_t>(value));
            return std::nullopt;
        }
        case Kind::String:
        case Kind::AssetRef:
            return Value(text);
        default:
            return std::nullopt;
    }
}

/// What a parameter of `type` is written as, for messages.
std::string Expected(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool:
            return "true or false";
        case Kind::Int:
        case Kind::Int64:
            return "a whole number";
        case Kind::Float:
        case Kind::Double:
            return "a number";
        case Kind::Enum: {
            std::string names;
            for (const auto& [name, value] : type.enumInfo->values)
                names += (names.empty() ? "" : ", ") + name;
            return "one of " + names;
        }
        default:
            // String and AssetRef take any text in Convert, so this wording is reached only for
            // kinds that Convert turns down whatever the text.
            return "a " + type.name + " (that kind of parameter cannot be written in a graph)";
    }
}

// All or nothing: the count must match exactly, with no defaults filled in, and the first argument
// that does not convert empties the result. `error` is written only on failure, so callers take an
// empty `error` as success. Positions count from 0, so a bad second argument is reported as
// "args/1".
std::vector<Value> ConvertAll(const OperationInfo& operation, const std::vector<std::string>& args,
                              std::string& error) {
    std::vector<Value> values;
    if (args.size() != operation.parameters.size()) {
        error = "args: " + operation.name + " takes " + std::to_string(operation.parameters.size()) +
                " argument(s), " + std::to_string(args.size()) + " given";
        return values;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        std::optional<Value> value = Convert(*operation.parameters[i], args[i]);
        if (!value) {
            error = "args/" + std::to_string(i) + ": \"" + args[i] + "\" is not " +
                    Expected(*operation.parameters[i]);
            return {};
        }
        values.push_back(std::move(*value));
    }
    return values;
}

// Both parameters are taken by value, so the coroutine keeps its own copies. The call that started
// it has returned by the time the callback runs, and a reference could dangle.
Routine EndAfter(double seconds, std::function<void()> callback) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace

void CallOperation::Describe(Schema<CallOperation>& schema) {
    schema.Base<ActionTask>()
        .Field("object", &CallOperation::object)
        .Field("call", &CallOperation::call)
        .Field("args", &CallOperation::args);
}

// Goes through the same lookup and conversion as OnExecute but stops short of finding the target,
// which needs a running scene. It adds at most one cause, since an unresolved call leaves no
// parameters to check the arguments against.
void CallOperation::Validate(std::vector<std::string>& causes) const {
    std::string error;
    ResolvedCall resolved = Resolve(call, error);
    if (resolved.operation) ConvertAll(*resolved.operation, args, error);
    if (!error.empty()) causes.push_back(error);
}

void CallOperation::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    std::string error;
    ResolvedCall resolved = Resolve(call, error);
    std::vector<Value> values;
    if (resolved.operation) values = ConvertAll(*resolved.operation, args, error);
    SceneObject* target = nullptr;
    // From here an empty `error` also means that `type` and `operation` are set, which the
    // dereferences below rely on.
    if (error.empty()) {
        if (!object.empty()) {
            target = FindObjectByPath(object);
            if (!target) error = "no object \"" + object + "\"";
        } else {
            // With no path the owner comes first: it is used when it has the named component, or
            // when the type is not a component at all. Otherwise its world is searched for a
            // component of that type. If that finds nothing, the owner stays the target, and it is
            // null when there is no agent.
            target = context.Agent();
            const bool onObject = target && (resolved.type->isComponent == false ||
                                             FindComponentByTypeName(*target, resolved.type->name));
            if (!onObject && resolved.type->isComponent)
                if (Component* found =
                        target ? target->GetWorld().FindComponentByType(*resolved.type) : nullptr)
                    target = &found->Object();
        }
    }
    bool done = false;
    if (error.empty()) {
        // An exception from the operation becomes an ordinary failure, so the sequence still gets
        // its answer. `end` is called outside the try, so an exception thrown by whatever follows
        // it is not mistaken for a failure of this call.
        try {
            done = InvokeOperation(target, *resolved.type, *resolved.operation, values, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!done) log::Error("graph task {}: {}", info(), error);
    end(done);
}

// Rebuilds the call as written, for example "Door.Open(2, fast) on Hall/Door"; the last part is
// left out when `object` is empty.
std::string CallOperation::info() const {
    std::string text = call + "(";
    for (size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + args[i];
    return text + ")" + (object.empty() ? "" : " on " + object);
}

// The fields are members of the BlackboardVariable base, so the task is written with the same
// field names as a variable.
void SetVariable::Describe(Schema<SetVariable>& schema) {
    schema.Base<ActionTask>()
        .Field("name", &BlackboardVariable::name)
        .Field("kind", &BlackboardVariable::kind)
        .Field("flag", &BlackboardVariable::flag)
        .Field("number", &BlackboardVariable::number)
        .Field("text", &BlackboardVariable::text)
        .Field("localized", &BlackboardVariable::localized);
}

void SetVariable::Validate(std::vector<std::string>& causes) const {
    if (name.empty()) causes.push_back("name: missing: name the variable to set");
    // Inference writes `kind`, so it works on a copy of this const task. A number of 0 without a
    // kind stays NONE and is reported; with kind NUMBER it passes.
    BlackboardVariable value = *this;
    value.InferKind();
    if (value.kind == VariableKind::NONE)
        causes.push_back(
            "kind: missing: a value of false, 0 or \"\" is only read with its kind (BOOL, NUMBER "
            "or TEXT)");
}

void SetVariable::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    // Only the BlackboardVariable part of the task is passed on; Set infers the kind again on its
    // own copy, so the task may leave it out.
    context.GetBlackboard().Set(*this);
    end(true);
}

std::string SetVariable::info() const {
    return "set " + name + " to " + ValueText().value_or("nothing");
}

void Wait::Describe(Schema<Wait>& schema) {
    schema.Base<ActionTask>().Field("seconds", &Wait::seconds);
}

void Wait::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    // The delay is a routine run by the context's component, so nothing blocks here. `end` is
    // passed through the context's Guard because the run may be over before the time is up.
    context.Runner().Run(EndAfter(seconds, context.Guard([end] { end(true); })));
}

std::string Wait::info() const {
    return "wait " + std::to_string(seconds) + " s";
}

void Say::Describe(Schema<Say>& schema) {
    schema.Base<ActionTask>().Field("actor", &Say::actor).Field("statement", &Say::statement);
}

void Say::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    // The actor may be null, as a behaviour run answers for any non-empty name. The task always
    // ends with success, when the subtitle request calls back.
    context.RequestSubtitles(context.ActorNamed(actor), statement, [end] { end(true); });
}

std::string Say::info() const {
    return "say \"" + statement.text + "\"";
}

namespace {
// The state of one RunActions call. The callbacks given to tasks hold shared pointers to it, so it
// lives as long as some task can still answer. `actions` and `context` are borrowed and must
// outlive it.
struct ActionSequence : std::enable_shared_from_this<ActionSequence> {
    const std::vector<OneOf<ActionTask>>* actions;
    GraphContext* context;
    std::function<void(bool)> end;
    size_t next = 0;

    void Step() {
        // Tasks that end at once come back here through the loop, not through deeper calls.
        while (next < actions->size()) {
            // `next` moves on before the task starts, so a later Step, reached through Ended,
            // resumes at the following task. An empty slot is skipped and does not count as a
            // failure.
            const OneOf<ActionTask>& task = (*actions)[next++];
            if (!task) continue;
            struct Call {
                bool returned = false;
                bool endedNow = false;
                bool succeeded = true;
            };
            // Shared with the callback because a late answer arrives after this Step has returned
            // and its locals are gone.
            auto call = std::make_shared<Call>();
            auto self = shared_from_this();
            task->OnExecute(*context, [self, call](bool success) {
                // An answer given inside OnExecute is only noted, for the loop to read below; a
                // later one has no loop waiting and must restart it through Ended. With two
                // SetVariable tasks and then a Wait, one Step runs all three and returns; when the
                // wait ends, Ended calls Step again with `next` at 3, which finishes with true.
                if (!call->returned) {
                    call->endedNow = true;
                    call->succeeded = success;
                    return;
                }
                self->Ended(success);
            });
            call->returned = true;
            // Not answered yet: the callback now carries the sequence on.
            if (!call->endedNow) return;
            if (!call->succeeded) return end(false);
        }
        end(true);
    }
    void Ended(bool success) {
        if (!success) return end(false);
        Step();
    }
};
}  // namespace

// An empty list ends at once with success. The caller keeps `actions` and `context` alive until
// `end` is called, which may be long after this returns. If a task drops its callback, `end` is
// never called and the sequence is simply released.
void RunActions(const std::vector<OneOf<ActionTask>>& actions, GraphContext& context,
                std::function<void(bool)> end) {
    auto sequence = std::make_shared<ActionSequence>();
    sequence->actions = &actions;
    sequence->context = &context;
    sequence->end = std::move(end);
    sequence->Step();
}

}  // namespace engine::dialogue
