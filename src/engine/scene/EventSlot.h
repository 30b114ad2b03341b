#pragma once
// An event slot is an event that content can bind to operations: each binding names a target object,
// an operation "Type.Operation" and either fixed arguments or none, in which case the raised arguments
// are passed on. Code subscribes to the same slot as to any event.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Value.h"

namespace engine {

struct TypeInfo;
struct OperationInfo;

struct Binding {
    Ref<SceneObject> target;
    const TypeInfo* type = nullptr;  ///< The component type, or the object or scene pseudo-type.
    const OperationInfo* operation = nullptr;
    std::vector<Value> arguments;
    bool passArguments = true;  ///< No fixed arguments were given: pass on what was raised.
    std::string where;          ///< File and place of the binding, for faults.
};

class EventSlotBase {
public:
    void AddBinding(Binding binding) { bindings_.push_back(std::move(binding)); }
    std::vector<Binding>& Bindings() { return bindings_; }
    const std::vector<Binding>& Bindings() const { return bindings_; }
    void CopyBindings(const EventSlotBase& other) { bindings_ = other.bindings_; }

protected:
    /// Calls every binding; a binding whose target is gone, that refuses its arguments or whose
    /// operation throws logs a fault, and the others still run.
    void InvokeBindings(const std::vector<Value>& raised) const;

    std::vector<Binding> bindings_;
};

template <typename... Args>
class EventSlot : public EventSlotBase {
public:
    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        return event_.Subscribe(std::move(handler));
    }
    /// Calls the content bindings in order, then the code subscribers.
    void Raise(Args... args) const {
        if (!bindings_.empty())
            InvokeBindings(std::vector<Value>{ValueConvert<std::decay_t<Args>>::To(args)...});
        event_.Raise(args...);
    }
    bool HasListeners() const { return !bindings_.empty() || event_.HasSubscribers(); }

private:
    Event<Args...> event_;
};

/// Calls `operation` of `type` on `target` (a component on it, the object itself, or the scene).
bool InvokeOperation(SceneObject* target, const TypeInfo& type, const OperationInfo& operation,
                     const std::vector<Value>& arguments, std::string& error);

}  // namespace engine
