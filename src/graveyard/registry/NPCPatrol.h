/*
 * Declares the patrol component, whose public fields hold the route and its progress.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine::nav {
class NavAgent;
}

namespace TamrokCode {

class CharacterAnimation;

/// Walks its agent round fixed points, one after the other, until paused.
class NPCPatrol : public engine::Component {
public:
    static void Describe(engine::Schema<NPCPatrol>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    void PausePatrol();
    void ResumePatrol();

    std::vector<engine::Ref<engine::SceneObject>> patrolPoints;
    // Place in `patrolPoints` of the point being walked to; WalkToCurrent clamps it before using
    // it.
    int currentIndex = 0;
    engine::Ref<engine::nav::NavAgent> agent;
    bool isPatrolling = true;
    bool isInteracting = false;
    engine::Ref<CharacterAnimation> characterAnimation;

private:
    void WalkToCurrent();
    // Set when the start delay has run out; until then OnUpdate takes no next point.
    bool started_ = false;
};

}  // namespace TamrokCode
