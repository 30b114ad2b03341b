/*
 * Agents hold their settings and state here, while the moving and path finding are done by the
 * current Navigation, which they join when enabled and leave when disabled. Requests for a
 * destination, a reset or a warp are handed on to it and fail or do nothing when there is none;
 * stopping only sets a flag. NavArrival sits on top and turns an agent's state into a single
 * arrival report per trip.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"

namespace engine::nav {

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("radius", &NavAgent::radius)
        .Field("height", &NavAgent::height)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("baseOffset", &NavAgent::baseOffset)
        .Field("avoidance", &NavAgent::avoidance)
        .Field("avoidancePriority", &NavAgent::avoidancePriority)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Field("areas", &NavAgent::areas)
        .Property("PathPending", &NavAgent::PathPending)
        .Property("HasPath", &NavAgent::HasPath)
        .Property("HasArrived", &NavAgent::HasArrived)
        .Property("RemainingDistance", &NavAgent::RemainingDistance)
        .Property("Destination", &NavAgent::Destination)
        .Property("Velocity", &NavAgent::Velocity)
        .Property("IsOnNavMesh", &NavAgent::IsOnNavMesh)
        .Property("IsStopped", &NavAgent::IsStopped)
        .Operation("SetDestination", &NavAgent::SetDestination)
        .Operation("ResetPath", &NavAgent::ResetPath)
        .Operation("Stop", &NavAgent::Stop)
        .Operation("Resume", &NavAgent::Resume)
        .Operation("SetStopped", &NavAgent::SetStopped)
        .Operation("Warp", &NavAgent::Warp);
}

void NavAgent::OnEnable() {
    if (auto* navigation = Navigation::Current()) navigation->Add(*this);
}

void NavAgent::OnDisable() {
    if (auto* navigation = Navigation::Current()) navigation->Remove(*this);
}

bool NavAgent::SetDestination(Vec3 point) {
    auto* navigation = Navigation::Current();
    return navigation && navigation->RequestDestination(*this, point);
}

void NavAgent::ResetPath() {
    if (auto* navigation = Navigation::Current()) navigation->ResetPath(*this);
}

void NavAgent::Stop() {
    stopped_ = true;
}

void NavAgent::Resume() {
    stopped_ = false;
}

void NavAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
}

bool NavAgent::Warp(Vec3 position) {
    auto* navigation = Navigation::Current();
    return navigation && navigation->Warp(*this, position);
}

// Worked out afresh from the names on each call, because the bit of an area type depends on the
// mesh that is current. Without a mesh it allows everything.
int NavAgent::AreaMask() const {
    const NavMesh* mesh = NavMesh::Current();
    return mesh ? mesh->AreaMask(areas) : kAllAreas;
}

// The flag is set only after the agent accepted the point, so a refused request leaves an earlier
// trip still waiting for its report.
bool NavArrival::SetDestination(NavAgent& agent, Vec3 point) {
    if (!agent.IsOnNavMesh() || !agent.SetDestination(point)) return false;
    moving_ = true;
    return true;
}

bool NavArrival::Reached(const NavAgent* agent) {
    if (!agent || !moving_ || !agent->IsActive() || !agent->IsOnNavMesh() || agent->PathPending())
        return false;
    // The distance counts only once the path is gone: with 0.3 m remaining and a stopping distance
    // of 0.5, an agent that still has a path is not reported.
    if (agent->HasPath() || !(agent->HasArrived() || agent->RemainingDistance() <= agent->stoppingDistance))
        return false;
    // Clearing the flag here is what makes the report happen once.
    moving_ = false;
    return true;
}

}  // namespace engine::nav
