#include "engine/scene/EventSlot.h"

#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

bool InvokeOperation(SceneObject* target, const TypeInfo& type, const OperationInfo& operation,
                     const std::vector<Value>& arguments, std::string& error) {
    // What the operation destroys outside a frame goes once it has returned, not under its feet.
    std::optional<World::DestructionHold> hold;
    if (World::HasCurrent()) hold.emplace(World::Current());
    void* self = nullptr;
    if (&type == &TypeOf<World>()) {
        self = &World::Current();
    } else if (&type == &TypeOf<SceneObject>()) {
        self = target;
    } else if (target) {
        for (const auto& c : target->Components())
            if (!c->Destroying() && c->Type().IsA(type)) {
                self = type.fromComponent(c.get());
                break;
            }
    }
    if (!self) {
        error = target ? target->Path() + " has no " + type.name : "the target object is gone";
        return false;
    }
    return operation.invoke(self, arguments, error);
}

void EventSlotBase::InvokeBindings(const std::vector<Value>& raised) const {
    // Copy: a binding's operation may change this slot's bindings.
    std::vector<Binding> bindings = bindings_;
    for (const Binding& binding : bindings) {
        std::string error;
        const auto& arguments = binding.passArguments ? raised : binding.arguments;
        std::vector<Value> fitted(
            arguments.begin(),
            arguments.begin() + std::min(arguments.size(), binding.operation->parameters.size()));
        bool done = false;
        try {
            done = InvokeOperation(binding.target.Get(), *binding.type, *binding.operation, fitted, error);
        } catch (const std::exception& e) {
            // The operation itself failed; the bindings after it and the code subscribers still run.
            error = e.what();
        }
        if (!done)
            log::Fault("binding {} ({}.{}): {}", binding.where, binding.type->name, binding.operation->name,
                       error);
    }
}

}  // namespace engine
