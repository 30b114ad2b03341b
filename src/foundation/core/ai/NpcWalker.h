#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

class NpcAnimation;

/// Where the walkers of the owners differ.
struct WalkerRules {
    /// Arrival also waits until the agent has no path left. The hearse arrives without it, as soon as it
    /// is within its stopping distance.
    bool arrivalNeedsNoPath = true;
    /// Trigger contacts reach the current state (every owner but the hearse).
    bool forwardsTriggers = true;
};

/// Sends a character over the navigation mesh and tells when it has arrived: the one walker of every
/// character that runs its own state machine.
class NpcWalker : public engine::Component {
public:
    static void Describe(engine::Schema<NpcWalker>& schema);
    /// Agents faster than this (m/s) run; slower ones walk.
    static constexpr float kRunSpeed = 4;

    /// Sends the character to where `target` stands now (a moving target is not followed). False,
    /// changing nothing, while the agent is off the mesh; otherwise whether it has arrived at once (as a
    /// rule not, since the path is still being computed).
    bool SetNpcDestination(const engine::SceneObject& target);
    bool SetNpcDestination(engine::Vec3 position);
    /// True once per destination, on the first poll after its path was computed where the character
    /// stands within the agent's stopping distance of it (and, by the common rule, has no path left).
    bool HasReachedDestination();
    /// The locomotion blend for a speed: 0 standing, 0.5 walking (up to kRunSpeed), 1 running.
    static float LocomotionBlendFor(float speed);
    /// The blend for the agent's current speed.
    float LocomotionBlend() const;
    /// Writes the blend for the agent's current speed into `animation`, only when it differs.
    void SetLocomotionAnimationSpeed(NpcAnimation& animation) const;
    /// A random point within `dist` of `origin` on the mesh, or `origin` when there is none.
    engine::Vec3 RandomNavSphere(engine::Vec3 origin, float dist);
    /// Sends the character to a RandomNavSphere point around where `target` stands.
    bool SetDestionationRandomNavSphere(const engine::SceneObject& target, float dist);

    const WalkerRules& Rules() const { return rules_; }

    engine::Ref<engine::nav::NavAgent> agent;
    /// A destination was given and its arrival not yet reported.
    bool isAgentMove = false;
    /// Logs the arrival test of this character.
    bool isDebugActive = false;

protected:
    explicit NpcWalker(WalkerRules rules) : rules_(rules) {}
    /// Told when a destination has been set, and when it has been reached.
    virtual void OnStartMove() {}
    virtual void OnStopMove() {}

private:
    bool MoveTo(engine::Vec3 position);

    const WalkerRules rules_;
};

}  // namespace TamrokCode
