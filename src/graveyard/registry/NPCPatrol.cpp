/*
 * Sends an agent round a list of points in a loop. A delayed callback from OnStart begins the
 * first walk; from then on OnUpdate watches the remaining distance, steps `currentIndex` and calls
 * WalkToCurrent. A pause sets `isInteracting`, which holds OnUpdate back, so the index is kept and
 * the walk goes on to the same point.
 */
#include "graveyard/registry/NPCPatrol.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "foundation/core/WaitForSecondsHelper.h"
#include "foundation/core/character/CharacterAnimation.h"

namespace TamrokCode {

namespace {
/// Metres from a patrol point at which the next one is taken.
constexpr float kPointReached = 0.2f;
/// Seconds before the first walk.
constexpr float kStartDelay = 1;
}  // namespace

void NPCPatrol::Describe(engine::Schema<NPCPatrol>& schema) {
    schema.Field("patrolPoints", &NPCPatrol::patrolPoints)
        .Field("currentIndex", &NPCPatrol::currentIndex)
        .Field("agent", &NPCPatrol::agent)
        .Field("isPatrolling", &NPCPatrol::isPatrolling)
        .Field("isInteracting", &NPCPatrol::isInteracting)
        .Field("characterAnimation", &NPCPatrol::characterAnimation)
        .Operation("PausePatrol", &NPCPatrol::PausePatrol)
        .Operation("ResumePatrol", &NPCPatrol::ResumePatrol);
}

void NPCPatrol::OnStart() {
    if (!agent) agent = Object().GetComponent<engine::nav::NavAgent>();
    // Leaves `started_` false, which keeps OnUpdate idle even if points are added later.
    if (patrolPoints.empty()) return;
    Run(WaitForSecondsHelper::WaitForSecondsWithCallback(kStartDelay, [this] {
        started_ = true;
        WalkToCurrent();
    }));
}

void NPCPatrol::OnUpdate(float) {
    engine::nav::NavAgent* walker = agent.Get();
    if (!started_ || !isPatrolling || isInteracting || !walker || patrolPoints.empty()) return;
    // While a path is pending the distance may not belong to the new point yet, and acting on it
    // could skip points.
    if (walker->PathPending() || walker->RemainingDistance() >= kPointReached) return;
    // Wraps after the last point: with 3 points, index 2 gives (2 + 1) % 3 = 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(patrolPoints.size());
    WalkToCurrent();
}

void NPCPatrol::WalkToCurrent() {
    if (patrolPoints.empty()) return;
    // The index is also a schema field and can be out of range: with 3 points, 7 becomes 2 and -1
    // becomes 0.
    currentIndex = std::clamp(currentIndex, 0, static_cast<int>(patrolPoints.size()) - 1);
    const engine::SceneObject* point = patrolPoints[currentIndex].Get();
    if (engine::nav::NavAgent* walker = agent.Get(); walker && point)
        walker->SetDestination(point->Position());
    if (CharacterAnimation* animation = characterAnimation.Get()) animation->SetAnimationMove(true);
}

void NPCPatrol::PausePatrol() {
    isInteracting = true;
    if (engine::nav::NavAgent* walker = agent.Get()) walker->Stop();
    if (CharacterAnimation* animation = characterAnimation.Get()) animation->SetAnimationMove(false);
}

// Sets the destination afresh, so a point that was moved during the pause is approached where it
// stands now.
void NPCPatrol::ResumePatrol() {
    isInteracting = false;
    if (engine::nav::NavAgent* walker = agent.Get()) walker->Resume();
    WalkToCurrent();
}

}  // namespace TamrokCode
