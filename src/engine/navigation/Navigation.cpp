/*
 * Keeps a Detour crowd in step with the scene. Each frame Update passes component settings and
 * outside moves to the crowd, steps it, writes the results back to the objects and then refreshes
 * the sensors. ComputePath searches for paths itself and writes them straight into a crowd agent's
 * corridor. The crowd refers to the mesh it was made for, so it is destroyed before a bake and
 * made again afterwards; a crowdIndex_ belongs to one crowd, and -1 means not placed.
 */
#include "engine/navigation/Navigation.h"

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavRangeSensor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::nav {

namespace {

// The Navigation constructed last; static lookups go through it, and it is null when there is
// none.
Navigation* g_current = nullptr;

/// The radius the crowd's placement search and neighbour grid are sized for; larger agents still work.
constexpr float kCrowdRadius = 2;
/// Polygons a crowd path holds; the rest of a longer path is fetched as the agent nears its end.
constexpr int kCrowdPath = 255;
// Room for the path before it is cut to kCrowdPath: the last polygon found tells whether the
// destination was reached, so the search must not stop at the shorter limit.
constexpr int kMaxPath = 2048;
/// Within its stopping distance plus this many radii of the end, an agent stops giving way.
constexpr float kFinalApproachRadii = 2;
/// An agent with a smaller stopping distance arrives this close and then steps onto the end.
constexpr float kArrivalSlack = 0.02f;
/// An object moved further than this from where its agent put it was moved by something else, metres.
constexpr float kMovedBy = 1e-3f;
/// Slower than this, m/s, an agent keeps its heading.
constexpr float kTurnSpeed = 0.1f;
/// An agent that makes less headway than this fraction of its speed for kPatience seconds is held up,
/// and pushes through instead of giving way for kPushSeconds. Two agents that block each other head-on
/// push in turn, each driving the other back; a push that outlasts the patience lets the one driven
/// back start pushing before the other gives way again, and two that push pass through each other.
constexpr float kHeadway = 0.1f;
constexpr float kPatience = 1.5f;
constexpr float kPushSeconds = 2 * kPatience;
static_assert(kPushSeconds > kPatience);
/// A neighbour range that finds no neighbour: the agent is pushed by no one and gives way to no one.
constexpr float kNoNeighbours = 1e-3f;
// Levels are slots 0 to 7 in the crowd, which has DT_CROWD_MAX_OBSTAVOIDANCE_PARAMS of them; a
// higher count would not fit.
constexpr int kPriorityLevels = 8;
constexpr unsigned char kWalkFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

Vec3 ToVec(const float* v) {
    return Vec3(v[0], v[1], v[2]);
}

/// The avoidance settings of a priority level: 0 keeps to its way, the last gives way the most.
dtObstacleAvoidanceParams AvoidanceFor(int level) {
    // Runs from 0 at level 0 to 1 at level 7. Level 0 weighs its desired velocity 3.0 and looks
    // 1.5 s ahead; level 7 weighs it 1.5 and looks 2.5 s ahead, so it leaves its course sooner.
    const float t = static_cast<float>(level) / (kPriorityLevels - 1);
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 3.0f - 1.5f * t;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 1.5f + 1.0f * t;
    p.horizTime = 1.5f + 1.0f * t;
    p.gridSize = 33;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 3;
    return p;
}

// Heading in radians, 0 along +Z and pi/2 along +X, hence x before z in atan2.
float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

const NavMesh* NavMesh::Current() {
    return g_current && g_current->Mesh().IsBaked() ? &g_current->Mesh() : nullptr;
}

// Hooks Update into the world's agent step; the hook captures this, so the destructor has to take
// it out again.
Navigation::Navigation(World& world) : world_(world) {
    world_.systems.agents = [this](float dt) { Update(dt); };
    g_current = this;
}

// Clearing registered_ lets the surviving agents be added to another Navigation, since Add ignores
// an agent that still has it set. g_current is reset only if no newer Navigation has taken its
// place.
Navigation::~Navigation() {
    DestroyCrowd();
    for (NavAgent* agent : agents_) agent->registered_ = false;
    world_.systems.agents = nullptr;
    if (g_current == this) g_current = nullptr;
}

Navigation* Navigation::Current() {
    return g_current;
}

// Collects what is enabled at this moment. Obstacles that do not carve are left out here, because
// SyncObstacle puts them in the crowd instead.
NavBakeInput Navigation::GatherScene(int layerMask) const {
    NavBakeInput input;
    auto onLayer = [layerMask](const SceneObject& object) {
        // A layer outside 0 to 31 has no bit in the mask and is always taken in; testing that
        // first also keeps the shift within the width of the integer. A mask of 5 takes in layers
        // 0 and 2.
        return object.layer < 0 || object.layer > 31 ||
               ((static_cast<unsigned>(layerMask) >> object.layer) & 1u);
    };
    for (physics::Collider* collider : world_.FindComponents<physics::Collider>())
        if (collider->Enabled() && collider->IsStatic() && !collider->IsTrigger() &&
            onLayer(collider->Object()))
            collider->AppendTriangles(input.vertices, input.indices);
    for (NavObstacle* obstacle : world_.FindComponents<NavObstacle>())
        if (obstacle->Enabled() && obstacle->carve) input.volumes.push_back(obstacle->Volume());
    for (NavArea* area : world_.FindComponents<NavArea>())
        if (area->Enabled()) input.volumes.push_back(area->Volume());
    return input;
}

bool Navigation::Bake(const NavMeshSurface& surface) {
    bool baked = Bake(GatherScene(surface.layerMask), surface.Settings(), surface.areas);
    // Set after the inner Bake, which resets it to null.
    bakedBy_ = baked ? &surface : nullptr;
    return baked;
}

bool Navigation::Bake(const NavBakeInput& input, const NavBakeSettings& settings,
                      const std::vector<NavAreaType>& areas) {
    // The crowd holds a pointer to the old mesh, so it goes before that mesh is replaced. Agents
    // keep their destinations through this, and CreateCrowd looks them up again on the new mesh.
    DestroyCrowd();
    bakedBy_ = nullptr;
    if (!mesh_.Bake(input, settings, areas)) {
        Clear();
        return false;
    }
    CreateCrowd();
    return true;
}

// Unlike DestroyCrowd alone, this also drops every agent's path and destination. The agents stay
// registered and are placed again after the next bake.
void Navigation::Clear() {
    DestroyCrowd();
    mesh_.Clear();
    bakedBy_ = nullptr;
    for (NavAgent* agent : agents_) {
        agent->pending_ = agent->hasPath_ = agent->hasDestination_ = agent->arrived_ = false;
        agent->remaining_ = 0;
    }
}

// Makes a crowd for the current mesh and places all registered agents, with paths to the
// destinations they had. Obstacles enter at the next Update through SyncObstacle. If the crowd
// cannot be made, crowd_ stays null and Update refreshes the sensors only.
void Navigation::CreateCrowd() {
    // Doubling avoids a rebuild for each newcomer: with a capacity of 64, the 65th member raises
    // it to 128.
    const int needed = static_cast<int>(agents_.size() + obstacles_.size());
    while (crowdCapacity_ < needed) crowdCapacity_ *= 2;
    crowd_ = dtAllocCrowd();
    if (!crowd_ || !crowd_->init(crowdCapacity_, kCrowdRadius, mesh_.Detour())) {
        log::Error("navigation: the crowd of {} agents could not be made", crowdCapacity_);
        dtFreeCrowd(crowd_);
        crowd_ = nullptr;
        return;
    }
    for (int level = 0; level < kPriorityLevels; ++level) {
        dtObstacleAvoidanceParams params = AvoidanceFor(level);
        crowd_->setObstacleAvoidanceParams(level, &params);
    }
    filterMasks_.clear();
    // Claims slot 0 for all areas before any agent is placed; FilterFor falls back to that slot
    // when the others are used up.
    FilterFor(kAllAreas);

    for (NavAgent* agent : agents_) {
        for (const std::string& name : agent->areas)
            if (mesh_.AreaIndex(name) < 0)
                log::Error("{}: the area type \"{}\" is not on the navigation mesh", agent->DebugName(),
                           name);
        if (!Place(*agent, agent->Object().Position() - kUp * agent->baseOffset)) continue;
        if (!agent->hasDestination_) continue;
        Vec3 nearest;
        // Polygon references are tied to the mesh that issued them, so the stored one is looked up
        // again from the destination point.
        agent->destinationRef_ =
            mesh_.NearestPolygon(agent->destination_, kDestinationReach, agent->AreaMask(), nearest);
        if (!agent->destinationRef_) {
            ResetPath(*agent);
            continue;
        }
        agent->destination_ = nearest;
        // A pending request gets its path in SyncAgent, and an agent that has arrived needs none.
        if (!agent->pending_ && !agent->arrived_) ComputePath(*agent);
    }
}

// Removes everyone from the crowd but keeps registrations and destinations, so that CreateCrowd
// can restore them. The stored indices are reset because they mean nothing in another crowd.
void Navigation::DestroyCrowd() {
    for (NavAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        agent->velocity_ = Vec3(0);
    }
    for (NavObstacle* obstacle : obstacles_) obstacle->crowdIndex_ = -1;
    if (crowd_) dtFreeCrowd(crowd_);
    crowd_ = nullptr;
}

// Returns the crowd's filter slot for an area mask, filling a new one on first use. Agents with
// equal masks share a slot; filterMasks_[i] is the mask of slot i.
int Navigation::FilterFor(int areaMask) {
    for (size_t i = 0; i < filterMasks_.size(); ++i)
        if (filterMasks_[i] == areaMask) return static_cast<int>(i);
    if (static_cast<int>(filterMasks_.size()) == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        log::Error("navigation: agents use more than {} area masks; the rest walk on every area",
                   DT_CROWD_MAX_QUERY_FILTER_TYPE);
        return 0;
    }
    mesh_.FillFilter(areaMask, *crowd_->getEditableFilter(static_cast<int>(filterMasks_.size())));
    filterMasks_.push_back(areaMask);
    return static_cast<int>(filterMasks_.size()) - 1;
}

// Adds the agent to the crowd at the mesh point nearest to `position`, a point on the ground
// without the base offset, and moves its object there. False leaves the object where it was. The
// agent must not be in the crowd already, or its old slot would be lost.
bool Navigation::Place(NavAgent& agent, Vec3 position) {
    if (!crowd_) return false;
    Vec3 nearest;
    if (!mesh_.NearestPolygon(position, kPlaceReach, agent.AreaMask(), nearest)) return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    // Needed already here, since addAgent looks for the starting polygon with this filter;
    // SyncAgent supplies the remaining parameters before the crowd is stepped.
    params.queryFilterType = static_cast<unsigned char>(FilterFor(agent.AreaMask()));
    int index = crowd_->addAgent(&nearest.x, &params);
    if (index < 0) return false;
    agent.crowdIndex_ = index;
    SceneObject& object = agent.Object();
    object.SetPosition(nearest + kUp * agent.baseOffset);
    // Read back from the object, so that rounding in its transform is not taken for an outside
    // move by SyncAgent.
    agent.writtenPosition_ = object.Position();
    return true;
}

void Navigation::Unplace(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.velocity_ = Vec3(0);
}

// Finds the whole path at once and installs it as the crowd agent's current target. The agent must
// be placed and destinationRef_ must belong to the current mesh. An unreachable destination gives
// a partial path to the nearest reachable point; no path at all leaves the status Invalid and the
// agent without a move target.
void Navigation::ComputePath(NavAgent& agent) {
    const int index = agent.crowdIndex_;
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(index);
    const Vec3 start = ToVec(crowdAgent->npos);
    const dtQueryFilter* filter = crowd_->getFilter(crowdAgent->params.queryFilterType);
    dtPolyRef path[kMaxPath];
    int count = 0;
    Vec3 end = agent.destination_;
    dtPolyRef endRef = agent.destinationRef_;
    agent.pathStatus_ = NavPathStatus::Complete;
    if (dtStatusFailed(mesh_.Query().findPath(crowdAgent->corridor.getFirstPoly(), endRef, &start.x, &end.x,
                                              filter, path, &count, kMaxPath)))
        count = 0;
    // Detour still returns a path when it cannot get to the end polygon; it then stops at another
    // polygon, which is how a partial result is recognised.
    if (count > 0 && path[count - 1] != endRef) {
        endRef = mesh_.PathToNearestReachable(path, count, kMaxPath, start, agent.destination_,
                                              filterMasks_[crowdAgent->params.queryFilterType], end);
        agent.pathStatus_ = NavPathStatus::Partial;
    }
    // Also reached when PathToNearestReachable fails, so Invalid replaces the Partial set just
    // above.
    if (count == 0) {
        crowd_->resetMoveTarget(index);
        agent.hasPath_ = false;
        agent.pathStatus_ = NavPathStatus::Invalid;
        agent.remaining_ = glm::distance(start, agent.destination_);
        return;
    }
    // A path of 300 polygons hands over its first 255. The target stays the real end, and because
    // the corridor's last polygon is then not targetRef, the crowd plans the rest on nearing it.
    crowdAgent->corridor.setCorridor(&end.x, path, std::min(count, kCrowdPath));
    crowdAgent->boundary.reset();
    crowdAgent->partial = false;
    // For a partial path this is the reachable end, not the destination; otherwise the crowd would
    // keep replanning towards a polygon it cannot reach.
    crowdAgent->targetRef = endRef;
    std::copy(&end.x, &end.x + 3, crowdAgent->targetPos);
    crowdAgent->targetPathqRef = DT_PATHQ_INVALID;
    crowdAgent->targetReplan = false;
    crowdAgent->targetReplanTime = 0;
    crowdAgent->targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.pathEnd_ = end;
    agent.hasPath_ = true;
    agent.arrived_ = false;
    agent.remaining_ = glm::distance(start, end);
    // Larger than any real distance, so the first NoteHeadway call counts as headway and records
    // the true starting value.
    agent.bestRemaining_ = 1e30f;
    agent.stalled_ = agent.pushing_ = 0;
}

// Ends the walk but keeps hasDestination_, so WriteBack goes on reporting the distance to the
// path's end if the agent is pushed away.
void Navigation::Arrive(NavAgent& agent) {
    crowd_->resetMoveTarget(agent.crowdIndex_);
    agent.hasPath_ = false;
    agent.arrived_ = true;
    // Within its own stopping distance the agent stays where it is. Only one that came in through
    // kArrivalSlack is moved the last 2 cm or less.
    if (agent.remaining_ <= agent.stoppingDistance) return;
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(agent.crowdIndex_);
    // Moving through the corridor keeps its first polygon in line with the position; writing npos
    // alone would let the two drift apart.
    crowdAgent->corridor.movePosition(&agent.pathEnd_.x, &mesh_.Query(),
                                      crowd_->getFilter(crowdAgent->params.queryFilterType));
    std::copy(crowdAgent->corridor.getPos(), crowdAgent->corridor.getPos() + 3, crowdAgent->npos);
    agent.remaining_ = glm::distance(ToVec(crowdAgent->npos), agent.pathEnd_);
}

// Records the destination, snapped to the mesh; SyncAgent finds the path at the next Update, so
// several requests within a frame cost one search. On false the former destination and path
// remain.
bool Navigation::RequestDestination(NavAgent& agent, Vec3 point) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    Vec3 nearest;
    dtPolyRef ref = mesh_.NearestPolygon(point, kDestinationReach, agent.AreaMask(), nearest);
    if (!ref) return false;
    agent.destination_ = nearest;
    agent.destinationRef_ = ref;
    agent.hasDestination_ = true;
    agent.pending_ = true;
    agent.arrived_ = false;
    agent.remaining_ = glm::distance(ToVec(crowd_->getAgent(agent.crowdIndex_)->npos), nearest);
    return true;
}

// Looks for the mesh first, so a position off the mesh leaves the agent's place and path
// untouched. A successful warp forgets the destination.
bool Navigation::Warp(NavAgent& agent, Vec3 position) {
    if (!crowd_ || !agent.registered_) return false;
    Vec3 nearest;
    if (!mesh_.NearestPolygon(position, kPlaceReach, agent.AreaMask(), nearest)) return false;
    ResetPath(agent);
    Unplace(agent);
    return Place(agent, position);
}

void Navigation::ResetPath(NavAgent& agent) {
    agent.pending_ = agent.hasPath_ = agent.hasDestination_ = agent.arrived_ = false;
    agent.remaining_ = 0;
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

void Navigation::Add(NavAgent& agent) {
    if (agent.registered_) return;
    agent.registered_ = true;
    agents_.push_back(&agent);
    if (!crowd_) return;
    // The agent is already in agents_, so the larger crowd places it together with the others.
    if (static_cast<int>(agents_.size() + obstacles_.size()) > crowdCapacity_) {
        DestroyCrowd();
        CreateCrowd();
        return;
    }
    for (const std::string& name : agent.areas)
        if (mesh_.AreaIndex(name) < 0)
            log::Error("{}: the area type \"{}\" is not on the navigation mesh", agent.DebugName(), name);
    Place(agent, agent.Object().Position() - kUp * agent.baseOffset);
}

void Navigation::Remove(NavAgent& agent) {
    if (!agent.registered_) return;
    ResetPath(agent);
    Unplace(agent);
    agent.registered_ = false;
    std::erase(agents_, &agent);
    // Done at once rather than at the next refresh, so no sensor goes on listing an agent that is
    // no longer registered.
    for (NavRangeSensor* sensor : sensors_) std::erase(sensor->detected_, Ref<NavAgent>(&agent));
}

void Navigation::Add(NavObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) != obstacles_.end()) return;
    obstacles_.push_back(&obstacle);
    // Carving obstacles are counted too: carve can be switched off later, and SyncObstacle then
    // needs a free slot.
    if (crowd_ && static_cast<int>(agents_.size() + obstacles_.size()) > crowdCapacity_) {
        DestroyCrowd();
        CreateCrowd();
    }
}

void Navigation::Remove(NavObstacle& obstacle) {
    if (crowd_ && obstacle.crowdIndex_ >= 0) crowd_->removeAgent(obstacle.crowdIndex_);
    obstacle.crowdIndex_ = -1;
    std::erase(obstacles_, &obstacle);
}

void Navigation::Add(NavRangeSensor& sensor) {
    if (std::find(sensors_.begin(), sensors_.end(), &sensor) == sensors_.end()) sensors_.push_back(&sensor);
}

void Navigation::Remove(NavRangeSensor& sensor) {
    std::erase(sensors_, &sensor);
    sensor.detected_.clear();
}

// Brings the crowd agent up to date before the step: placement first, then a pending path, then
// the parameters. These are sent every frame, so changed fields take effect without a
// notification.
void Navigation::SyncAgent(NavAgent& agent) {
    SceneObject& object = agent.Object();
    if (agent.crowdIndex_ < 0) {
        // An agent off the mesh is tried again every frame until mesh comes within reach.
        if (!Place(agent, object.Position() - kUp * agent.baseOffset)) return;
        if (agent.hasDestination_ && !agent.pending_ && !agent.arrived_) ComputePath(agent);
    } else if (glm::distance(object.Position(), agent.writtenPosition_) > kMovedBy) {
        // Moved by something else: the agent goes where its object was put and keeps its destination.
        Unplace(agent);
        if (!Place(agent, object.Position() - kUp * agent.baseOffset)) return;
        if (agent.hasPath_) ComputePath(agent);
    }
    if (agent.pending_) {
        agent.pending_ = false;
        ComputePath(agent);
    }

    const bool walking = agent.hasPath_ && !agent.stopped_;
    // Close to the end, giving way would keep agents circling a crowded spot. With a radius of 0.4
    // and a stopping distance of 0, it ends 0.8 m before the end.
    const bool givesWay = walking && agent.avoidance && agent.pushing_ <= 0 &&
                          agent.remaining_ > agent.stoppingDistance + kFinalApproachRadii * agent.radius;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.stopped_ ? 0 : agent.speed;
    // Standing agents are pushed aside by others; walking ones that do not give way are pushed by none.
    params.collisionQueryRange = !walking || givesWay ? agent.radius * 8 : kNoNeighbours;
    params.pathOptimizationRange = agent.radius * 30;
    params.separationWeight = 2;
    params.updateFlags = walking ? kWalkFlags : 0;
    if (givesWay) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    const int priority = std::clamp(agent.avoidancePriority, 0, 99);
    // Maps 0 to 99 onto levels 0 to 7: 50 gives 400 / 100 = 4 and 99 gives 792 / 100 = 7. Without
    // the clamp, 100 would give 8, which is not a level.
    params.obstacleAvoidanceType = static_cast<unsigned char>(priority * kPriorityLevels / 100);
    params.queryFilterType = static_cast<unsigned char>(FilterFor(agent.AreaMask()));
    crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// Represents an obstacle that does not carve as a crowd agent with no speed of its own, placed
// again whenever its box has moved.
void Navigation::SyncObstacle(NavObstacle& obstacle) {
    if (obstacle.carve) {
        if (obstacle.crowdIndex_ >= 0) crowd_->removeAgent(obstacle.crowdIndex_);
        obstacle.crowdIndex_ = -1;
        return;
    }
    NavVolume volume = obstacle.Volume();
    Vec2 lo(1e30f), hi(-1e30f);
    for (Vec2 p : volume.outline) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Vec3 center((lo.x + hi.x) / 2, volume.minY, (lo.y + hi.y) / 2);
    if (obstacle.crowdIndex_ >= 0 && glm::distance(center, obstacle.placedAt_) <= kMovedBy) return;
    Vec3 nearest;
    // The reach grows by half the footprint, since the nearest mesh may lie beyond the box's edge.
    // A box 4 m by 2 m is searched 3.5 m along X and 2.5 m along Z.
    dtPolyRef ref = mesh_.NearestPolygon(center, kPlaceReach + Vec3(hi.x - lo.x, 0, hi.y - lo.y) / 2.0f,
                                         kAllAreas, nearest);
    // placedAt_ is left as it was, so the search is repeated next frame.
    if (!ref) return;
    obstacle.placedAt_ = center;
    if (obstacle.crowdIndex_ < 0) {
        dtCrowdAgentParams params{};
        // Half the longer side of the footprint: 4 m by 2 m gives a radius of 2 m.
        params.radius = std::max(hi.x - lo.x, hi.y - lo.y) / 2;
        params.height = std::max(0.1f, volume.maxY - volume.minY);
        params.collisionQueryRange = kNoNeighbours;
        params.pathOptimizationRange = 1;
        obstacle.crowdIndex_ = crowd_->addAgent(&nearest.x, &params);
        return;
    }
    dtCrowdAgent* crowdAgent = crowd_->getEditableAgent(obstacle.crowdIndex_);
    // Corridor and position are set together, as the crowd expects the position to lie in the
    // corridor's first polygon.
    crowdAgent->corridor.reset(ref, &nearest.x);
    std::copy(&nearest.x, &nearest.x + 3, crowdAgent->npos);
    crowdAgent->boundary.reset();
}

// Decides when a held-up agent starts to push. bestRemaining_ is the distance left at the last
// checkpoint, and stalled_ the time since then.
void Navigation::NoteHeadway(NavAgent& agent, float dt) {
    agent.pushing_ = std::max(0.0f, agent.pushing_ - dt);
    // At 4 m/s the agent must come 0.1 * 4 * 1.5 = 0.6 m nearer to set a new checkpoint. A stopped
    // agent renews it every frame, so waiting on purpose never counts as being held up.
    if (agent.stopped_ || agent.bestRemaining_ - agent.remaining_ >= kHeadway * agent.speed * kPatience) {
        agent.bestRemaining_ = agent.remaining_;
        agent.stalled_ = 0;
        return;
    }
    agent.stalled_ += dt;
    if (agent.stalled_ < kPatience) return;
    agent.pushing_ = kPushSeconds;
    agent.stalled_ = 0;
    agent.bestRemaining_ = agent.remaining_;
}

void Navigation::WriteBack(NavAgent& agent, float dt) {
    const dtCrowdAgent* crowdAgent = crowd_->getAgent(agent.crowdIndex_);
    // The crowd has lost the agent's footing on the mesh. Taking it out makes SyncAgent try to
    // place it afresh next frame.
    if (crowdAgent->state != DT_CROWDAGENT_STATE_WALKING) {
        Unplace(agent);
        return;
    }
    Vec3 position = ToVec(crowdAgent->npos);
    if (agent.hasPath_) {
        float remaining = 0;
        Vec3 from = position;
        for (int i = 0; i < crowdAgent->ncorners; ++i) {
            Vec3 corner = ToVec(&crowdAgent->cornerVerts[i * 3]);
            remaining += glm::distance(from, corner);
            from = corner;
        }
        const bool endInSight = crowdAgent->ncorners > 0 &&
                                (crowdAgent->cornerFlags[crowdAgent->ncorners - 1] & DT_STRAIGHTPATH_END);
        // The crowd knows only the next few corners, so the stretch beyond them is taken as a
        // straight line. Corners 3 m and 4 m on, with the end 10 m past the last, give 17 m; the
        // real way may be longer.
        if (!endInSight) remaining += glm::distance(from, agent.pathEnd_);
        agent.remaining_ = remaining;
        NoteHeadway(agent, dt);
        if (remaining <= std::max(agent.stoppingDistance, kArrivalSlack)) {
            Arrive(agent);
            // Arrive may have moved the agent onto the end, so the position is read again.
            position = ToVec(crowdAgent->npos);
        }
    } else if (agent.hasDestination_ && !agent.pending_) {
        agent.remaining_ = glm::distance(position, agent.arrived_ ? agent.pathEnd_ : agent.destination_);
    }
    agent.velocity_ = ToVec(crowdAgent->vel);

    SceneObject& object = agent.Object();
    object.SetPosition(position + kUp * agent.baseOffset);
    agent.writtenPosition_ = object.Position();
    Vec3 flat(agent.velocity_.x, 0, agent.velocity_.z);
    if (agent.updateRotation && glm::length(flat) > kTurnSpeed && dt > 0) {
        const float current = YawOf(object.Forward());
        const float wanted = YawOf(flat);
        // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes
        // +20. At 120 degrees a second and a dt of 0.05 s, the clamp then allows 6 of them.
        float turn = std::remainder(wanted - current, 2 * glm::pi<float>());
        const float most = glm::radians(agent.angularSpeed) * dt;
        turn = std::clamp(turn, -most, most);
        object.SetRotation(glm::angleAxis(current + turn, kUp));
    }
}

// Builds the list anew in the order of agents_ and compares it with the last one, so the event is
// raised only on a change. Distances run straight between object positions, walls or not.
void Navigation::RefreshSensor(NavRangeSensor& sensor) {
    const Vec3 center = sensor.Object().Position();
    const NavAgent* own = sensor.GetComponent<NavAgent>();
    std::vector<Ref<NavAgent>> found;
    for (NavAgent* agent : agents_)
        if (agent != own && glm::distance(agent->Object().Position(), center) <= sensor.range)
            found.emplace_back(agent);
    if (found == sensor.detected_) return;
    sensor.detected_ = std::move(found);
    world_.Guard(sensor, "OnDetectionChanged", [&sensor] { sensor.OnDetectionChanged.Raise(); });
}

// The order matters: settings and outside moves must be in the crowd before it steps, and sensors
// must see the positions written back after it.
void Navigation::Update(float dt) {
    if (crowd_) {
        for (NavAgent* agent : agents_) SyncAgent(*agent);
        for (NavObstacle* obstacle : obstacles_) SyncObstacle(*obstacle);
        if (dt > 0) crowd_->update(dt, nullptr);
        for (NavAgent* agent : agents_)
            if (agent->crowdIndex_ >= 0) WriteBack(*agent, dt);
    }
    // A handler of OnDetectionChanged may enable or disable sensors, which changes sensors_. The
    // loop therefore runs over a copy and looks each pointer up in the live list before using it.
    const std::vector<NavRangeSensor*> sensors = sensors_;
    for (NavRangeSensor* sensor : sensors)
        if (std::find(sensors_.begin(), sensors_.end(), sensor) != sensors_.end()) RefreshSensor(*sensor);
}

}  // namespace engine::nav
