#pragma once
// The navigation of a world: its baked mesh and the crowd that moves its agents. It takes the world's
// agent step (after physics, before the frame hooks): paths asked for last frame are computed, agents
// steer and give way, their objects are moved, arrivals are noted and range sensors refreshed.

#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"

class dtCrowd;

namespace engine {
class World;
}

namespace engine::nav {

class NavAgent;
class NavObstacle;
class NavRangeSensor;
class NavMeshSurface;

class Navigation {
public:
    /// Installs itself as the world's agent step and as the current navigation; destroy it before
    /// the world.
    explicit Navigation(World& world);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    /// The navigation of the running world, or nullptr.
    static Navigation* Current();

    const NavMesh& Mesh() const { return mesh_; }
    World& GetWorld() const { return world_; }

    /// What the scene gives a bake: the solid static colliders on the layers of `layerMask`, the
    /// carving obstacles and the area volumes, all as they stand now.
    NavBakeInput GatherScene(int layerMask) const;
    /// Bakes the mesh from `surface`'s scene and settings (see GatherScene).
    bool Bake(const NavMeshSurface& surface);
    /// Bakes the mesh from `input`. Agents on the mesh are placed on the new one and keep their
    /// destinations; those that were off it are placed when they can be.
    bool Bake(const NavBakeInput& input, const NavBakeSettings& settings,
              const std::vector<NavAreaType>& areas);
    /// Drops the mesh: every agent is off it.
    void Clear();
    /// The surface whose bake made the mesh, or nullptr.
    const NavMeshSurface* BakedBy() const { return bakedBy_; }

    /// One agent step of `dt` seconds of game time.
    void Update(float dt);

    /// The enabled agents, in the order they were enabled.
    const std::vector<NavAgent*>& Agents() const { return agents_; }

    // Registration by the components while they are enabled.
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void Add(NavRangeSensor& sensor);
    void Remove(NavRangeSensor& sensor);

    // For NavAgent.
    bool RequestDestination(NavAgent& agent, Vec3 point);
    bool Warp(NavAgent& agent, Vec3 position);
    void ResetPath(NavAgent& agent);

private:
    void CreateCrowd();
    void DestroyCrowd();
    int FilterFor(int areaMask);
    bool Place(NavAgent& agent, Vec3 position);
    void Unplace(NavAgent& agent);
    void ComputePath(NavAgent& agent);
    void Arrive(NavAgent& agent);
    void SyncAgent(NavAgent& agent);
    void SyncObstacle(NavObstacle& obstacle);
    void NoteHeadway(NavAgent& agent, float dt);
    void WriteBack(NavAgent& agent, float dt);
    void RefreshSensor(NavRangeSensor& sensor);

    World& world_;
    NavMesh mesh_;
    const NavMeshSurface* bakedBy_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int crowdCapacity_ = 128;
    std::vector<int> filterMasks_;
    std::vector<NavAgent*> agents_;
    std::vector<NavObstacle*> obstacles_;
    std::vector<NavRangeSensor*> sensors_;
};

}  // namespace engine::nav
