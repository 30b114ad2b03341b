#pragma once

#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine::nav {

class Navigation;

/// Walks its object over the navigation mesh to a destination, avoiding other agents, and turns it to
/// face where it goes. The agent writes its object's position each frame; when something else moves
/// the object, the agent follows it there (keeping its destination).
///
/// A destination is moved to the nearest point of the mesh (within kDestinationReach), and distances
/// are measured to that point. A new path is pending until the next agent step; once the agent is
/// within `stoppingDistance` of the path's end it has arrived and the path is cleared. Crowding never
/// keeps an agent from arriving: near its goal, or when held up, an agent stops giving way, and others
/// (arrived ones too) are pushed aside.
class NavAgent : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);
    void OnEnable() override;
    void OnDisable() override;

    float speed = 3.5f;          ///< Top speed, m/s.
    float acceleration = 8;      ///< m/s².
    float angularSpeed = 360;    ///< Turning speed, degrees per second.
    float radius = 0.4f;         ///< Metres, for giving way to others.
    float height = 1.8f;         ///< Metres.
    float stoppingDistance = 0;  ///< Arrives this close to the end of its path, metres.
    float baseOffset = 0;        ///< Height of the object's origin above the mesh, metres.
    bool avoidance = true;       ///< Gives way to other agents; others give way to it either way.
    int avoidancePriority = 50;  ///< 0 (most important) to 99: the less important gives way more.
    bool updateRotation = true;  ///< Turns the object to face its velocity.
    /// The area types it walks on; empty: all of them.
    std::vector<std::string> areas;

    /// Sends the agent to the mesh point nearest `point`. False, changing nothing, when the agent is not
    /// on the mesh or no mesh is near `point`.
    bool SetDestination(Vec3 point);
    /// Forgets the destination and the path; the agent slows to a halt.
    void ResetPath();
    /// Halts the agent (it slows down at its acceleration) and keeps its path.
    void Stop();
    /// Goes on along the path after Stop.
    void Resume();
    void SetStopped(bool stopped);
    /// Moves the agent to the mesh point nearest `position` at once, forgetting its path. False when no
    /// mesh is near.
    bool Warp(Vec3 position);

    /// A path was asked for and waits for the next agent step (after physics, before the frame hooks).
    bool PathPending() const { return pending_; }
    /// A computed path that the agent has not arrived at the end of.
    bool HasPath() const { return hasPath_; }
    /// The last destination asked for was reached and no other has been asked for since.
    bool HasArrived() const { return arrived_; }
    /// Metres left along the path; the straight distance to the destination while the path is pending
    /// or once arrived; 0 with no destination. Exact once the end is among the next few turns.
    float RemainingDistance() const { return remaining_; }
    /// The destination as moved onto the mesh.
    Vec3 Destination() const { return destination_; }
    /// Where the path ends: the destination, or the nearest reachable point when it cannot be reached.
    Vec3 PathEnd() const { return pathEnd_; }
    NavPathStatus PathStatus() const { return pathStatus_; }
    /// m/s in world space.
    Vec3 Velocity() const { return velocity_; }
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
    bool IsStopped() const { return stopped_; }
    /// The mask of `areas` on the current mesh.
    int AreaMask() const;

private:
    friend class Navigation;

    int crowdIndex_ = -1;
    bool registered_ = false;
    bool pending_ = false;
    bool hasPath_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    bool hasDestination_ = false;
    NavPathStatus pathStatus_ = NavPathStatus::Invalid;
    Vec3 destination_{0};
    unsigned int destinationRef_ = 0;
    Vec3 pathEnd_{0};
    Vec3 velocity_{0};
    float remaining_ = 0;
    Vec3 writtenPosition_{0};  ///< Where the agent last put its object.
    float bestRemaining_ = 0;  ///< Nearest it came to the end since it last made headway.
    float stalled_ = 0;        ///< Seconds without headway.
    float pushing_ = 0;        ///< Seconds left of pushing through instead of giving way.
};

/// The arrival test that walkers poll every frame: true once per destination given through it, on the
/// first poll after the path was computed where the agent has arrived.
class NavArrival {
public:
    /// Sends `agent` to `point`; false, changing nothing, when the agent is not on the mesh.
    bool SetDestination(NavAgent& agent, Vec3 point);
    /// False with no agent, nothing to report, a disabled agent, one off the mesh, or a pending path.
    /// True when no path is left and the agent has arrived or is within its stopping distance; then
    /// the arrival is reported and later polls are false until the next destination.
    bool Reached(const NavAgent* agent);
    /// A destination was given and its arrival not yet reported.
    bool Moving() const { return moving_; }
    void Cancel() { moving_ = false; }

private:
    bool moving_ = false;
};

}  // namespace engine::nav
