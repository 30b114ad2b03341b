/*
 * Forwards a component's requests to the world its object belongs to, and keeps the delayed calls
 * it schedules by name. Routines are handed to the world with this component as their owner, so
 * object_ must be set before any call that reaches the world. Invoke turns a described operation
 * into a timed routine and stores its Task in invokes_, which CancelInvoke empties.
 */
#include "engine/scene/Component.h"

#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

int detail::IndexOfType(const std::type_info& type) {
    // Assets load on a thread of their own.
    static std::mutex guard;
    static std::unordered_map<const std::type_info*, int> indices;
    std::lock_guard lock(guard);
    // size() is read before the insertion, so the first type gets 0 and the next 1; a known type
    // keeps its number.
    return indices.try_emplace(&type, static_cast<int>(indices.size())).first->second;
}

World& Component::GetWorld() const {
    return object_->GetWorld();
}
const Time& Component::GetTime() const {
    return GetWorld().time;
}
Random& Component::GetRandom() const {
    return GetWorld().random;
}

void Component::SetEnabled(bool enabled) {
    GetWorld().SetEnabled(*this, enabled);
}

std::string Component::DebugName() const {
    return object_->Path() + " (" + (type_ && !type_->name.empty() ? type_->name : "component") + ")";
}

Task Component::Start(Routine routine) {
    return Task(GetWorld().StartRoutine(*this, std::move(routine)));
}

void Component::Run(Routine routine) {
    GetWorld().StartRoutine(*this, std::move(routine));
}

Task Component::After(double seconds, std::function<void()> callback) {
    return Start(DelayedCall(seconds, std::move(callback)));
}

void Component::Invoke(const std::string& name, double delay, double interval) {
    const OperationInfo* operation = type_ ? type_->FindOperation(name) : nullptr;
    if (!operation) {
        log::Fault("{}: Invoke of unknown operation \"{}\"", DebugName(), name);
        return;
    }
    auto call = [this, operation] {
        std::string error;
        if (!operation->invoke(type_->fromComponent(this), {}, error))
            log::Fault("{}: {} {}", DebugName(), operation->name, error);
    };
    // Finished calls are dropped before a new one is added, so that repeated use does not grow the
    // list without end.
    std::erase_if(invokes_, [](const Task& task) { return !task.Running(); });
    if (interval > 0)
        invokes_.push_back(Start(RepeatingCall(delay, interval, call)));
    else
        invokes_.push_back(Start(DelayedCall(delay, call)));
}

void Component::CancelInvoke() {
    invokes_.clear();
}

}  // namespace engine
