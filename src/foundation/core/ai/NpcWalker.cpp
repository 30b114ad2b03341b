/*
 * Gives a navigation agent its destinations and detects arrival by polling. Every way of setting a
 * destination ends in MoveTo, which raises isAgentMove; HasReachedDestination lowers it when it
 * reports arrival, so further polls return false until the next destination. A destination
 * replaced before arrival brings a second OnStartMove with no OnStopMove between. The locomotion
 * blend does not use the flag: it comes from the agent's velocity.
 */
#include "foundation/core/ai/NpcWalker.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/ai/NpcAnimation.h"

namespace TamrokCode {

void NpcWalker::Describe(engine::Schema<NpcWalker>& schema) {
    schema.Field("agent", &NpcWalker::agent)
        .Field("isAgentMove", &NpcWalker::isAgentMove)
        .Field("isDebugActive", &NpcWalker::isDebugActive);
}

bool NpcWalker::SetNpcDestination(const engine::SceneObject& target) {
    return MoveTo(target.Position());
}

bool NpcWalker::SetNpcDestination(engine::Vec3 position) {
    return MoveTo(position);
}

bool NpcWalker::MoveTo(engine::Vec3 position) {
    engine::nav::NavAgent* walker = agent.Get();
    // The tests run left to right, so SetDestination is tried only with an agent on the mesh. If
    // it refuses, isAgentMove keeps its value and no hook is called.
    if (!walker || !walker->IsOnNavMesh() || !walker->SetDestination(position)) return false;
    // Raised before the poll below, which returns false without it. OnStartMove also comes first,
    // so an immediate arrival still gives start, then stop.
    isAgentMove = true;
    OnStartMove();
    return HasReachedDestination();
}

bool NpcWalker::HasReachedDestination() {
    const engine::nav::NavAgent* walker = agent.Get();
    if (!walker || !isAgentMove || !walker->IsActive() || !walker->IsOnNavMesh() || walker->PathPending())
        return false;
    const bool close = walker->HasArrived() || walker->RemainingDistance() <= walker->stoppingDistance;
    // For example, 0.8 from the goal with a stopping distance of 1 and a path left, the default
    // rule says not yet, while arrivalNeedsNoPath = false says arrived.
    const bool pathDone = !rules_.arrivalNeedsNoPath || !walker->HasPath();
    if (!close || !pathDone) {
        if (isDebugActive)
            engine::log::Debug("{}: HasReachedDestination false (remaining {:.2f}, has path {})", DebugName(),
                               walker->RemainingDistance(), walker->HasPath());
        return false;
    }
    // Lowered before the hook, so that an OnStopMove which sets a new destination finds its raised
    // flag still standing afterwards.
    isAgentMove = false;
    if (isDebugActive) engine::log::Debug("{}: HasReachedDestination true", DebugName());
    OnStopMove();
    return true;
}

float NpcWalker::LocomotionBlendFor(float speed) {
    if (speed <= 0) return 0;
    // The limit itself counts as walking: 4 gives 0.5, 4.1 gives 1.
    return speed <= kRunSpeed ? 0.5f : 1.0f;
}

float NpcWalker::LocomotionBlend() const {
    const engine::nav::NavAgent* walker = agent.Get();
    return walker ? LocomotionBlendFor(glm::length(walker->Velocity())) : 0;
}

void NpcWalker::SetLocomotionAnimationSpeed(NpcAnimation& animation) const {
    const float blend = LocomotionBlend();
    // The blend is exactly 0, 0.5 or 1, which a float holds without rounding, so a plain
    // comparison is enough.
    if (animation.GetBlendLocomotionSpeed() != blend) animation.SetBlendLocomotionSpeed(blend);
}

engine::Vec3 NpcWalker::RandomNavSphere(engine::Vec3 origin, float dist) {
    const engine::nav::NavMesh* mesh = engine::nav::NavMesh::Current();
    engine::Vec3 point = origin;
    if (mesh) mesh->RandomPointInSphere(origin, dist, engine::nav::kAllAreas, GetRandom(), point);
    return point;
}

bool NpcWalker::SetDestionationRandomNavSphere(const engine::SceneObject& target, float dist) {
    return MoveTo(RandomNavSphere(target.Position(), dist));
}

}  // namespace TamrokCode
