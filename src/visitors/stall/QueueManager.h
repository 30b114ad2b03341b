#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

/// A line of customers standing `spacing` apart along the object's forward direction from its position
/// (slot 0, the head). Mourners are walked to their slots; the head is announced on every join and every
/// arrival. A member that has been destroyed gives up its place; one pushed off its slot walks back.
class QueueManager : public engine::Component {
public:
    static void Describe(engine::Schema<QueueManager>& schema);
    void OnStart() override;

    /// Joins `obj` at the back and walks the line; `onFirstQueue` runs once, the first time `obj` is found
    /// at the head. Refused (false) when it is already in the line or the line is full.
    bool Enqueue(engine::Ref<engine::SceneObject> obj, std::function<void()> onFirstQueue = {});
    /// Takes `obj` out and closes the line up; false when it was not in it.
    bool Dequeue(engine::Ref<engine::SceneObject> obj);
    /// The head, or none.
    engine::Ref<engine::SceneObject> Peek() const;
    const std::vector<engine::Ref<engine::SceneObject>>& GetQueue() const { return queue; }
    bool Contains(const engine::SceneObject* obj) const;
    /// Live members: one destroyed holds no place.
    int Count() const;
    bool IsFull() const { return Count() >= maxQueueCount; }
    /// Where newcomers walk first: `entryPoint`, else the line's own object.
    engine::SceneObject& GetEntryPoint();
    /// The world position of slot `index`.
    engine::Vec3 SlotPosition(int index) const;

    /// Metres between slots.
    float spacing = 2.0f;
    int maxQueueCount = 10;
    /// The members, head first.
    std::vector<engine::Ref<engine::SceneObject>> queue;
    engine::Ref<engine::SceneObject> entryPoint;
    /// The head, raised on every join and every member's arrival.
    engine::Event<engine::SceneObject&> OnAnyFirstQueueArrived;
    engine::EventSlot<> OnQueueUpdated;

private:
    void Reposition();
    /// Walks the member at `index` to its slot.
    void WalkToSlot(size_t index);
    engine::Routine KeepPlaces();
    void CheckFirstQueue();
    void MemberArrived();
    /// Drops members that have been destroyed, with their callbacks.
    void Prune();

    /// One pending first-in-line callback per member.
    std::vector<std::pair<engine::RefId, std::function<void()>>> onFirstQueueCallbacks_;
    std::vector<engine::Task> turning_;
};

}  // namespace TamrokCode
