/*
 * Keeps the line in one vector whose index decides the slot each member stands in. Enqueue and
 * Dequeue change the vector and then call Reposition, which sends the members to their slots; each
 * arrival returns through MemberArrived, which looks up the head again and runs its pending
 * callback. A destroyed member stays as an empty reference until Prune removes it, so code that
 * reads the vector in between has to skip such entries. Apart from that, a routine checks the
 * places at a fixed interval.
 */
#include "visitors/stall/QueueManager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "visitors/mourners/AIPelayat.h"

namespace TamrokCode {

namespace {
/// Metres per second of a member moved to its slot without walking.
constexpr float kForcedMoveSpeed = 4;
/// Seconds a member takes to turn towards the head of the line.
constexpr float kTurnSeconds = 0.3f;
/// Members this close (m, horizontally) to the line's position do not turn.
const float kTurnDistance = std::sqrt(0.001f);
/// Metres a member standing in line may be pushed off its slot before it walks back.
constexpr float kSlotSlack = 1;
/// Seconds between looks for members pushed off their slots.
constexpr double kPlaceCheckSeconds = 1;
}  // namespace

void QueueManager::Describe(engine::Schema<QueueManager>& schema) {
    schema.Field("spacing", &QueueManager::spacing)
        .Field("maxQueueCount", &QueueManager::maxQueueCount)
        .Field("entryPoint", &QueueManager::entryPoint)
        .Event("OnQueueUpdated", &QueueManager::OnQueueUpdated)
        .Property("count", &QueueManager::Count);
}

engine::Vec3 QueueManager::SlotPosition(int index) const {
    // With a spacing of 2, index 0 is the object's own position and index 3 lies 6 m along its
    // forward direction.
    return Object().Position() + Object().Forward() * (spacing * static_cast<float>(index));
}

engine::SceneObject& QueueManager::GetEntryPoint() {
    if (engine::SceneObject* entry = entryPoint.Get()) return *entry;
    return Object();
}

bool QueueManager::Contains(const engine::SceneObject* obj) const {
    return obj &&
           std::any_of(queue.begin(), queue.end(),
                       [obj](const engine::Ref<engine::SceneObject>& member) { return member.Get() == obj; });
}

int QueueManager::Count() const {
    // Counts live references instead of taking the vector's size, so a destroyed member frees its
    // place for IsFull even before the next Prune.
    return static_cast<int>(std::count_if(
        queue.begin(), queue.end(), [](const engine::Ref<engine::SceneObject>& member) { return !!member; }));
}

engine::Ref<engine::SceneObject> QueueManager::Peek() const {
    // Skips empty entries, so the member behind a destroyed head counts as the head at once.
    for (const engine::Ref<engine::SceneObject>& member : queue)
        if (member) return member;
    return {};
}

bool QueueManager::Enqueue(engine::Ref<engine::SceneObject> obj, std::function<void()> onFirstQueue) {
    // Pruning first closes gaps, so the newcomer's index is its true slot number.
    Prune();
    engine::SceneObject* member = obj.Get();
    if (!member || Contains(member) || IsFull()) return false;
    queue.push_back(obj);
    // Stored before the checks below, so a member joining an empty line gets its callback before
    // Enqueue returns, without having to reach its slot first.
    if (onFirstQueue) onFirstQueueCallbacks_.emplace_back(obj.Id(), std::move(onFirstQueue));
    Reposition();
    OnQueueUpdated.Raise();
    CheckFirstQueue();
    return true;
}

bool QueueManager::Dequeue(engine::Ref<engine::SceneObject> obj) {
    // Compares ids, not pointers: references to destroyed objects all yield null and could not be
    // told apart.
    const auto at =
        std::find_if(queue.begin(), queue.end(),
                     [&](const engine::Ref<engine::SceneObject>& entry) { return entry.Id() == obj.Id(); });
    if (at == queue.end()) return false;
    queue.erase(at);
    Prune();
    // Raises no event itself; OnQueueUpdated follows as the remaining members reach their new
    // slots.
    Reposition();
    return true;
}

void QueueManager::Prune() {
    std::erase_if(queue, [](const engine::Ref<engine::SceneObject>& member) { return !member; });
    // Has to follow the erase above, since callbacks are matched against the members left. In
    // Dequeue this also drops the callback of the member just taken out, so it can't run later.
    std::erase_if(onFirstQueueCallbacks_, [this](const auto& entry) {
        return std::none_of(queue.begin(), queue.end(), [&](const engine::Ref<engine::SceneObject>& member) {
            return member.Id() == entry.first;
        });
    });
}

void QueueManager::OnStart() {
    Run(KeepPlaces());
}

void QueueManager::WalkToSlot(size_t index) {
    engine::SceneObject* member = queue[index].Get();
    AIPelayat* pelayat = member ? member->GetComponent<AIPelayat>() : nullptr;
    // A member without an AIPelayat keeps its place in the line but is not moved; Reposition still
    // turns it.
    if (!pelayat) return;
    const engine::Vec3 slot = SlotPosition(static_cast<int>(index));
    // The walk may outlast this line, so the callback holds a reference and checks it instead of
    // capturing a bare pointer.
    auto arrived = [self = engine::Ref<QueueManager>(this)] {
        if (QueueManager* line = self.Get()) line->MemberArrived();
    };
    if (pelayat->agent) {
        pelayat->SetMoveTo(slot, arrived);
        return;
    }
    engine::log::Warn("DiPaksa Move: {}", member->Name());
    // The time follows from the distance, which keeps the speed constant: 6 m takes 1.5 s.
    const float seconds = glm::distance(member->Position(), slot) / kForcedMoveSpeed;
    Run(engine::MoveTo(member->Self(), slot, seconds, {.onComplete = arrived}));
}

// Passers-by push a standing agent aside: a member left where it was pushed would stand out of the
// line, in the way of those passing.
engine::Routine QueueManager::KeepPlaces() {
    for (;;) {
        co_await engine::Seconds(kPlaceCheckSeconds);
        for (size_t i = 0; i < queue.size(); ++i) {
            engine::SceneObject* member = queue[i].Get();
            AIPelayat* pelayat = member ? member->GetComponent<AIPelayat>() : nullptr;
            engine::nav::NavAgent* agent = pelayat ? pelayat->agent.Get() : nullptr;
            // One still walking to its slot is on its way; one that arrived stands where the mesh lets it,
            // its destination.
            if (!agent || !agent->HasArrived()) continue;
            engine::Vec3 offset = member->Position() - agent->Destination();
            // Height is ignored. Pushed 0.8 m along both x and z, a member is about 1.13 m off and
            // walks back; at 0.7 m each it is about 0.99 m off and stays.
            offset.y = 0;
            if (glm::length(offset) > kSlotSlack) WalkToSlot(i);
        }
    }
}

void QueueManager::Reposition() {
    const engine::Vec3 head = Object().Position();
    // Handles of earlier turns are dropped first, so the list holds only the turns started by this
    // call.
    turning_.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        engine::SceneObject* member = queue[i].Get();
        if (!member) continue;
        WalkToSlot(i);
        // Measured from where the member stands now, not from the slot it has just been sent to.
        engine::Vec3 toHead = head - member->Position();
        toHead.y = 0;
        // Also guards normalize, which has no valid result for a zero vector when a member stands
        // on the head position.
        if (glm::length(toHead) > kTurnDistance)
            turning_.push_back(Start(engine::RotateTo(
                member->Self(), engine::LookRotation(glm::normalize(toHead)), kTurnSeconds)));
    }
}

void QueueManager::MemberArrived() {
    // Done before the event, so listeners see a line without empty entries.
    Prune();
    OnQueueUpdated.Raise();
    CheckFirstQueue();
}

void QueueManager::CheckFirstQueue() {
    engine::Ref<engine::SceneObject> headRef = Peek();
    engine::SceneObject* head = headRef.Get();
    if (!head) return;
    const auto found = std::find_if(onFirstQueueCallbacks_.begin(), onFirstQueueCallbacks_.end(),
                                    [&](const auto& entry) { return entry.first == headRef.Id(); });
    if (found != onFirstQueueCallbacks_.end()) {
        // The callback is moved out and its entry erased before it runs. It may join or leave the
        // line itself, which changes this list and would invalidate the iterator; erasing first
        // also keeps it from running twice.
        std::function<void()> callback = std::move(found->second);
        onFirstQueueCallbacks_.erase(found);
        if (callback) callback();
    }
    // Raised whether or not a callback was pending, and for the head found above, even if the
    // callback has just taken it out of the line.
    OnAnyFirstQueueArrived.Raise(*head);
}

}  // namespace TamrokCode
