// Navigation as game code sees it: routes over a baked mesh, crowds that still arrive, the arrival
// test, agents moved by scripts, area masks, queries and range sensors.

#include <gtest/gtest.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavRangeSensor.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using engine::nav::kAllAreas;
using engine::nav::NavAgent;
using engine::nav::NavArrival;
using engine::nav::NavBakeInput;
using engine::nav::NavPathStatus;

// A fixed step makes the runs independent of the wall clock: one second of game time is 60 frames.
constexpr float kDt = 1.0f / 60.0f;

/// A flat rectangle at height `y` from `lo` to `hi` in X and Z.
void AddGround(NavBakeInput& input, float x0, float z0, float x1, float z1, float y = 0) {
    // The corners run round the rectangle, and the index order gives both triangles an upward
    // normal as long as `x0 < x1` and `z0 < z1`. Recast tells floor from ceiling by that normal,
    // so reversing the order would leave nothing to walk on.
    input.AddTriangles({{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {0, 2, 1, 0, 3, 2});
}

/// A solid box, as a collider would give it.
void AddBlock(NavBakeInput& input, Vec3 center, Vec3 size) {
    std::vector<Vec3> corners;
    // The bits of the index choose the side: bit 0 for X, bit 1 for Y, bit 2 for Z. Corner 5
    // (binary 101) is at +X, -Y, +Z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(center + 0.5f * size * Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    // Two triangles for each of the six faces, written in terms of the bit numbering above;
    // changing that numbering breaks this table.
    input.AddTriangles(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
}

/// A 40 m square split along Z = 0 by a wall with a 3 m gateway at X = 0, and a separate island at X
/// 30..40, Z 5..15 that cannot be reached.
NavBakeInput WalledField() {
    NavBakeInput input;
    AddGround(input, -20, -20, 20, 20);
    AddGround(input, 30, 5, 40, 15);
    // Centre -10.75 and width 18.5 span X -20 to -1.5, and the mirrored block spans 1.5 to 20,
    // which leaves the 3 m gateway. The wall is 0.5 m thick, so its faces are at Z -0.25 and 0.25.
    AddBlock(input, {-10.75f, 1, 0}, {18.5f, 2, 0.5f});
    AddBlock(input, {10.75f, 1, 0}, {18.5f, 2, 0.5f});
    return input;
}

class NavigationTest : public testing::Test {
protected:
    /// Bakes `input` with the scene's obstacles and areas added.
    void Bake(NavBakeInput input, const std::vector<engine::nav::NavAreaType>& areas = {}) {
        // Only the volumes are taken from the scene; the triangles remain those the test passed
        // in. Obstacles and areas must therefore be in the world before `Bake` is called. The mask
        // -1 has every layer bit set.
        NavBakeInput scene = nav.GatherScene(-1);
        input.volumes.insert(input.volumes.end(), scene.volumes.begin(), scene.volumes.end());
        // A failed `ASSERT` leaves this helper only, not the test that called it, so the test
        // would run on after a failed bake.
        ASSERT_TRUE(nav.Bake(input, engine::nav::NavBakeSettings{}, areas));
    }

    // The object is placed before it gets its agent, so the agent starts out at `position`. The
    // world owns both, and the reference is good until the object is destroyed.
    NavAgent& Spawn(const std::string& name, Vec3 position) {
        SceneObject& object = world.CreateObject(name);
        object.SetPosition(position);
        NavAgent& agent = object.AddComponent<NavAgent>();
        agent.stoppingDistance = 0.1f;
        return agent;
    }

    /// Runs frames until `done` holds or `seconds` of game time have passed; whether it held.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        // `done` is called once after each frame. That matters to callers that pass
        // `NavArrival::Reached`, which gives its answer a single time: the frame that sees it must
        // be the one that ends the run.
        for (float t = 0; t < seconds; t += kDt) {
            world.Frame(kDt);
            if (done()) return true;
        }
        return false;
    }

    // Distance on the ground plane; the height of the mesh or of the object does not count.
    static float Flat(Vec3 a, Vec3 b) { return glm::distance(Vec3(a.x, 0, a.z), Vec3(b.x, 0, b.z)); }

    // Must stay above `nav`, which is built from it and, by the order of members, destroyed before
    // it.
    engine::World world;
    engine::nav::Navigation nav{world};
};

TEST_F(NavigationTest, RoutesEndWhereTheMeshAllows) {
    SceneObject& block = world.CreateObject("Block");
    // With its offset and size the obstacle covers X 8 to 12 and Z 8 to 12. It is added before the
    // bake so that the mesh is built around it.
    block.SetPosition({10, 0, 10});
    auto& obstacle = block.AddComponent<engine::nav::NavObstacle>();
    obstacle.center = {0, 1, 0};
    obstacle.size = {4, 2, 4};
    Bake(WalledField());

    struct Route {
        const char* name;
        Vec3 from, to;
        bool accepted;
        // Checked both on a path asked of the mesh directly and on the agent's own, but not for a
        // route that is refused.
        NavPathStatus status;
        Vec3 end;            ///< Where the agent should come to rest.
        float tolerance;     ///< Metres around `end`.
        float shortestWalk;  ///< Metres the path must at least be.
    };
    // The minimum lengths prove the detour. From (10, -10) to (15, 5) is 15.8 m in a straight
    // line, so 25 m can be met only by going round through the gateway. The goal inside the
    // obstacle, (10.5, 11), is nearest to the edge at Z = 12, so the walker should end a little
    // beyond that edge.
    const Route routes[] = {
        {"open ground", {-10, 0, 10}, {-10, 0, 15}, true, NavPathStatus::Complete, {-10, 0, 15}, 0.1f, 4.9f},
        {"through the gateway",
         {10, 0, -10},
         {15, 0, 5},
         true,
         NavPathStatus::Complete,
         {15, 0, 5},
         0.1f,
         25},
        {"unreachable island",
         {15, 0, -5},
         {35, 0, 10},
         true,
         NavPathStatus::Partial,
         {19.6f, 0, 10},
         0.6f,
         30},
        {"inside an obstacle",
         {5, 0, 15},
         {10.5f, 0, 11},
         true,
         NavPathStatus::Complete,
         {10.5f, 0, 12.4f},
         0.3f,
         5},
        {"far off the mesh", {0, 0, 10}, {0, 0, 60}, false, NavPathStatus::Invalid, {0, 0, 10}, 0.1f, 0},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        NavAgent& agent = Spawn(route.name, route.from);
        ASSERT_TRUE(agent.IsOnNavMesh());
        NavArrival arrival;
        EXPECT_EQ(arrival.SetDestination(agent, route.to), route.accepted);
        if (route.accepted) {
            engine::nav::NavPath path = nav.Mesh().CalculatePath(route.from, route.to, kAllAreas);
            EXPECT_EQ(path.status, route.status);
            EXPECT_GE(path.Length(), route.shortestWalk);
            EXPECT_TRUE(RunUntil(30, [&] { return arrival.Reached(&agent); }));
            EXPECT_EQ(agent.PathStatus(), route.status);
        }
        // Applies to the refused route as well: that agent must still be where it was spawned.
        EXPECT_LT(Flat(agent.Object().Position(), route.end), route.tolerance)
            << agent.Object().Position().x << ", " << agent.Object().Position().z;
        // Takes the walker away so that it cannot get in the way of the next route's agent.
        world.Destroy(agent.Object());
    }
}

TEST_F(NavigationTest, CrowdsAllArriveWithinTheirStoppingDistance) {
    Bake(WalledField());
    struct Crowd {
        const char* name;
        std::vector<std::pair<Vec3, Vec3>> walks;  ///< From, to.
    };
    Crowd gateway{"thirty crossing the gateway both ways", {}};
    // Fifteen pairs stand in three rows of five on both sides of the wall. For i = 7, x is -3.2 +
    // 1.6 * 2 = 0 and z is 5 + 1.6 * 1 = 6.6, so one walks from (0, -6.6) to (0.8, 6.6) and the
    // other from (0, 6.6) to (0.8, -6.6). The 0.8 m shift keeps goals off the spots where the
    // opposite side starts.
    for (int i = 0; i < 15; ++i) {
        float x = -3.2f + 1.6f * static_cast<float>(i % 5);
        float z = 5 + 1.6f * static_cast<float>(i / 5);
        gateway.walks.push_back({{x, 0, -z}, {x + 0.8f, 0, z}});
        gateway.walks.push_back({{x, 0, z}, {x + 0.8f, 0, -z}});
    }
    Crowd sharedGoal{"ten sent to one point", {}};
    for (int i = 0; i < 10; ++i) {
        // Ten starts 36 degrees apart on a circle of 6 m around the shared goal, so they close in
        // on it together.
        float angle = 6.2831853f * static_cast<float>(i) / 10;
        sharedGoal.walks.push_back({{-10 + 6 * std::cos(angle), 0, 10 + 6 * std::sin(angle)}, {-10, 0, 10}});
    }

    for (const Crowd& crowd : {gateway, sharedGoal}) {
        SCOPED_TRACE(crowd.name);
        std::vector<NavAgent*> agents;
        // `agents`, `arrivals`, `reports` and `crowd.walks` are parallel: index i is the same
        // walker in all four.
        std::vector<NavArrival> arrivals(crowd.walks.size());
        std::vector<int> reports(crowd.walks.size(), 0);
        for (size_t i = 0; i < crowd.walks.size(); ++i) {
            agents.push_back(&Spawn("Walker" + std::to_string(i), crowd.walks[i].first));
            ASSERT_TRUE(arrivals[i].SetDestination(*agents[i], crowd.walks[i].second));
        }
        bool allArrived = RunUntil(60, [&] {
            bool all = true;
            for (size_t i = 0; i < agents.size(); ++i) {
                // Arrived walkers go on being asked while the others are still walking, so a
                // second report would raise the count above 1 and be caught below.
                if (arrivals[i].Reached(agents[i])) {
                    ++reports[i];
                    // The limit is the stopping distance that `Spawn` sets. The position is
                    // checked too, so that an agent cannot pass by misreporting how far it has
                    // left, even with ten sharing one goal.
                    EXPECT_LE(agents[i]->RemainingDistance(), 0.1f);
                    EXPECT_LE(glm::distance(agents[i]->Object().Position(), crowd.walks[i].second), 0.1f);
                }
                all = all && reports[i] > 0;
            }
            return all;
        });
        // Does not stop the test, so the loop below can still name each walker that reported too
        // seldom or too often.
        EXPECT_TRUE(allArrived);
        for (size_t i = 0; i < agents.size(); ++i) EXPECT_EQ(reports[i], 1) << agents[i]->Object().Name();
        for (NavAgent* agent : agents) world.Destroy(agent->Object());
        world.Frame(kDt);
    }
}

TEST_F(NavigationTest, OppositeStreamsAllPassAGateThatTwoTeamsFill) {
    // A 5 m gate between two 1.4 m towers in a wall across the field, as the grounds have it.
    NavBakeInput input;
    AddGround(input, -20, -20, 20, 20);
    // The blocks end at X -2.5 and 2.5, which leaves the 5 m gate, and reach from Z -0.7 to 0.7.
    AddBlock(input, {-11.25f, 1, 0}, {17.5f, 2, 1.4f});
    AddBlock(input, {11.25f, 1, 0}, {17.5f, 2, 1.4f});
    Bake(input);

    struct Kind {
        const char* name;
        float radius, speed;
        bool avoidance;
        int priority;
        float stoppingDistance;
    };
    // Two teams side by side take 2 * 1.8 = 3.6 m of the 5 m gate, leaving little room for the
    // rest of the stream.
    const Kind team{"Team", 0.9f, 1.6f, true, 40, 0.3f};
    const Kind mourner{"Mourner", 0.2f, 1.3f, true, 50, 0.1f};
    const Kind couple{"Couple", 0.2f, 1.2f, true, 50, 0.1f};
    const Kind family{"Family", 0.15f, 1.6f, false, 50, 0.1f};
    struct Walk {
        // Points at one of the kinds above, which outlive the list.
        const Kind* kind;
        Vec3 from, to;
    };
    std::vector<Walk> walks;
    // -1 is the stream that starts at negative Z, 1 the one coming the other way. Each has one
    // team, three family members and eight others, 24 walkers in all.
    for (float side : {-1.0f, 1.0f}) {
        // A team with its family behind it, then mourners and couples, all bound through the gate. Both
        // teams turn west round the same corner of its west tower, and meet there head-on.
        walks.push_back({&team, side < 0 ? Vec3(-1.5f, 0, -8) : Vec3(-3, 0, 5),
                         side < 0 ? Vec3(-12, 0, 18) : Vec3(-18, 0, -4)});
        for (int i = 0; i < 3; ++i)
            walks.push_back({&family,
                             {-side * 0.5f + 0.4f * static_cast<float>(i - 1), 0, side * 7},
                             {-12, 0, -side * 11}});
        for (int i = 0; i < 8; ++i) {
            // Two rows of four: i = 6 gives x = -1.5 + 2 = 0.5 and z = side * 11.2. The goal is on
            // the far side at 1.5 times the x, so the rows spread out as they go.
            const float x = -1.5f + static_cast<float>(i % 4);
            const float z = side * (10 + 1.2f * static_cast<float>(i / 4));
            walks.push_back({i % 2 ? &couple : &mourner, {x, 0, z}, {x * 1.5f, 0, -z}});
        }
    }

    std::vector<NavAgent*> agents;
    std::vector<NavArrival> arrivals(walks.size());
    std::vector<float> allowed;
    for (size_t i = 0; i < walks.size(); ++i) {
        const Walk& walk = walks[i];
        NavAgent& agent = Spawn(std::string(walk.kind->name) + std::to_string(i), walk.from);
        // The walker's own size, speed and avoidance are in place before it gets a destination,
        // and the stopping distance from `Spawn` is replaced.
        agent.radius = walk.kind->radius;
        agent.speed = walk.kind->speed;
        agent.avoidance = walk.kind->avoidance;
        agent.avoidancePriority = walk.kind->priority;
        agent.stoppingDistance = walk.kind->stoppingDistance;
        agents.push_back(&agent);
        ASSERT_TRUE(arrivals[i].SetDestination(agent, walk.to));
        // Its own walk at its speed, twice over, and ten seconds for the others in the gate.
        allowed.push_back(
            2 * nav.Mesh().CalculatePath(walk.from, walk.to, kAllAreas).Length() / walk.kind->speed + 10);
    }
    // -1 marks a walker that has not arrived; the checks on `arrivedAt` below rely on real times
    // being positive.
    std::vector<float> arrivedAt(walks.size(), -1);
    float now = 0;
    RunUntil(120, [&] {
        now += kDt;
        bool all = true;
        for (size_t i = 0; i < agents.size(); ++i) {
            // The time is tested first, so `Reached` is no longer asked once it has answered and
            // the first arrival time is kept. For scale, a mourner with 20 m to go at 1.3 m/s is
            // allowed about 2 * 15.4 + 10 = 41 s.
            if (arrivedAt[i] < 0 && arrivals[i].Reached(agents[i])) arrivedAt[i] = now;
            all = all && arrivedAt[i] >= 0;
        }
        return all;
    });
    for (size_t i = 0; i < agents.size(); ++i) {
        const Vec3 at = agents[i]->Object().Position();
        // The result of the run is not used, since this loop judges each walker against its own
        // limit and says where a late one got stuck.
        EXPECT_TRUE(arrivedAt[i] >= 0 && arrivedAt[i] <= allowed[i])
            << agents[i]->Object().Name() << " arrived after " << arrivedAt[i] << " s of " << allowed[i]
            << ", at " << at.x << ", " << at.z << ", " << agents[i]->RemainingDistance() << " m short";
    }
}

TEST_F(NavigationTest, ArrivalIsReportedOnceAndOnlyAfterThePathIsComputed) {
    Bake(WalledField());
    NavAgent& agent = Spawn("Walker", {-5, 0, 5});
    NavArrival arrival;

    // Sent to where it stands: the path is computed next frame, then the arrival shows once.
    ASSERT_TRUE(arrival.SetDestination(agent, agent.Object().Position()));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_FALSE(arrival.Reached(&agent));
    // This frame computes the path. As the goal is already within the stopping distance, the path
    // is gone again at once and the arrival is ready to be reported.
    world.Frame(kDt);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_FALSE(agent.HasPath());
    EXPECT_TRUE(arrival.Reached(&agent));
    EXPECT_FALSE(arrival.Reached(&agent));
    world.Frame(kDt);
    EXPECT_FALSE(arrival.Reached(&agent));

    // Sent a few metres: never reported while pending or under way, once on arrival.
    ASSERT_TRUE(arrival.SetDestination(agent, {-5, 0, 9}));
    int reports = 0;
    // Five seconds of frames with no early exit, so a second report after the arrival would be
    // counted as well.
    for (int frame = 0; frame < 300; ++frame) {
        // Read before `Reached` and before the frame, so it is the state in which the report was
        // made.
        bool pending = agent.PathPending();
        if (arrival.Reached(&agent)) {
            ++reports;
            EXPECT_FALSE(pending);
            EXPECT_LE(agent.RemainingDistance(), agent.stoppingDistance);
        }
        world.Frame(kDt);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.Object().Position(), Vec3(-5, 0, 9)), 0.1f);
}

TEST_F(NavigationTest, AgentFollowsItsObjectStopsWarpsAndFacesWhereItGoes) {
    Bake(WalledField());
    NavAgent& agent = Spawn("Walker", {-10, 0, 5});
    NavArrival arrival;
    ASSERT_TRUE(arrival.SetDestination(agent, {-10, 0, 15}));
    // A condition that never holds makes this a plain wait of half a second.
    RunUntil(0.5f, [] { return false; });
    EXPECT_GT(agent.Velocity().z, 1);
    // Forward is a unit vector, so more than 0.9 along Z means facing within about 26 degrees of
    // the way it walks.
    EXPECT_GT(agent.Object().Forward().z, 0.9f);

    // A script puts the object elsewhere: the agent walks on from there to the same destination.
    agent.Object().SetPosition({-14, 0, 6});
    world.Frame(kDt);
    // The tolerance leaves room for the step taken in this frame, yet is far too small for an
    // agent that pulled the object back to its old track.
    EXPECT_LT(Flat(agent.Object().Position(), {-14, 0, 6}), 0.2f);
    EXPECT_TRUE(agent.HasPath());

    // Stopped, it halts and keeps its path; resumed, it arrives.
    agent.Stop();
    RunUntil(1, [] { return false; });
    // Noted after a full second, which gives the agent time to slow down; from here on it must not
    // drift.
    Vec3 halted = agent.Object().Position();
    RunUntil(1, [] { return false; });
    EXPECT_LT(glm::distance(agent.Object().Position(), halted), 0.01f);
    EXPECT_TRUE(agent.HasPath());
    agent.Resume();
    // The same `arrival` as before the move and the halt: neither used up its report.
    EXPECT_TRUE(RunUntil(10, [&] { return arrival.Reached(&agent); }));

    // A warp moves it at once and forgets the path; off the mesh it is refused.
    ASSERT_TRUE(arrival.SetDestination(agent, {-10, 0, 5}));
    EXPECT_TRUE(agent.Warp({5, 0, 5}));
    // No frame has run since the destination was set, so the warp must drop a path that is still
    // pending too.
    EXPECT_FALSE(agent.HasPath() || agent.PathPending());
    EXPECT_LT(Flat(agent.Object().Position(), {5, 0, 5}), 0.01f);
    // The ground ends at Z = 20, which leaves this point 40 m from the nearest mesh.
    EXPECT_FALSE(agent.Warp({0, 0, 60}));

    // Disabled, it is off the mesh and refuses destinations.
    agent.SetEnabled(false);
    // Holds straight away, without a frame in between.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({-10, 0, 15}));
}

TEST_F(NavigationTest, VehiclesKeepToTheirAreas) {
    // A road along X = 0 across grass; the grass between its ends is the short way, and water is dear.
    SceneObject& road = world.CreateObject("Road");
    auto& roadArea = road.AddComponent<engine::nav::NavArea>();
    roadArea.area = "road";
    roadArea.center = {0, 0, 0};
    // The road covers X -1.5 to 1.5 over the whole length of the ground. The bend meets it at Z
    // 16.5 to 19.5 and runs west to X = -20, and the pond covers X 7 to 13, Z -3 to 3.
    roadArea.size = {3, 1, 40};
    SceneObject& bend = world.CreateObject("Bend");
    auto& bendArea = bend.AddComponent<engine::nav::NavArea>();
    bendArea.area = "road";
    bendArea.center = {-10, 0, 18};
    bendArea.size = {20, 1, 3};
    SceneObject& pond = world.CreateObject("Pond");
    auto& water = pond.AddComponent<engine::nav::NavArea>();
    water.area = "water";
    water.center = {10, 0, 0};
    water.size = {6, 1, 6};
    NavBakeInput input;
    AddGround(input, -20, -20, 20, 20);
    // Ground outside the volumes, the grass, gets neither of these areas, which is why a mask of
    // road alone shuts it out.
    Bake(input, {{"road", 1}, {"water", 20}});
    const engine::nav::NavMesh& mesh = nav.Mesh();
    const int roadOnly = mesh.AreaMask({"road"});

    EXPECT_EQ(mesh.AreaAt({0, 0, 5}, 1), mesh.AreaIndex("road"));
    EXPECT_EQ(mesh.AreaAt({10, 0, 0}, 1), mesh.AreaIndex("water"));
    Vec3 sampled;
    // The road's edge at X = 1.5 is 4.5 m away, beyond the reach of 2 m. With every area allowed,
    // the grass at the point itself will do.
    EXPECT_FALSE(mesh.SamplePosition({6, 0, 5}, 2, roadOnly, sampled));
    EXPECT_TRUE(mesh.SamplePosition({6, 0, 5}, 2, kAllAreas, sampled));

    // The vehicle follows the road round the bend although the grass is shorter.
    NavAgent& car = Spawn("Car", {0, 0, -10});
    car.areas = {"road"};
    car.radius = 0.8f;
    NavArrival arrival;
    // By road the way is 28 m north and 18 m west, about 46 m, against some 33 m straight across
    // the grass.
    ASSERT_TRUE(arrival.SetDestination(car, {-18, 0, 18}));
    bool offRoad = false;
    EXPECT_TRUE(RunUntil(40, [&] {
        // Once true it stays true, so a single frame off the road is enough to fail the check
        // after the run.
        offRoad = offRoad || mesh.AreaAt(car.Object().Position(), 0.5f) != mesh.AreaIndex("road");
        return arrival.Reached(&car);
    }));
    EXPECT_FALSE(offRoad);

    // Walkers go round the dear water rather than through it.
    engine::nav::NavPath path = mesh.CalculatePath({10, 0, -6}, {10, 0, 6}, kAllAreas);
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Straight through the water is 12 m. Round the pond's corners at (7, -3) and (7, 3) it is 4.2
    // + 6 + 4.2, about 14.5 m.
    EXPECT_GT(path.Length(), 13);
    // Corners alone could all lie outside the pond while a leg between them crosses it, so points
    // along each leg are tested. The 2.8 m limit is 0.2 m inside the pond's edge, which allows for
    // the coarseness of the baked border.
    for (size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            Vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            EXPECT_FALSE(std::abs(p.x - 10) < 2.8f && std::abs(p.z) < 2.8f) << p.x << ", " << p.z;
        }
}

TEST_F(NavigationTest, QueriesFindPointsOnTheMesh) {
    Bake(WalledField());
    const engine::nav::NavMesh& mesh = nav.Mesh();
    Vec3 out;
    EXPECT_TRUE(mesh.SamplePosition({5, 1, 5}, 1.5f, kAllAreas, out));
    EXPECT_NEAR(out.y, 0, 0.1f);
    // Lies in the gap between field and island, 5 m from the field's edge and further from the
    // island.
    EXPECT_FALSE(mesh.SamplePosition({25, 0, 0}, 2, kAllAreas, out));

    engine::nav::NavRayHit hit;
    EXPECT_TRUE(mesh.Raycast({5, 0, -5}, {5, 0, 5}, kAllAreas, hit));
    // The wall's face is at Z = -0.25, but the mesh ends short of it by the clearance it keeps for
    // agents, so that is where the ray stops. The normal points back towards the start.
    EXPECT_NEAR(hit.position.z, -0.65f, 0.25f);
    EXPECT_LT(hit.normal.z, -0.9f);
    // The same ray through the gateway meets nothing, and returning false means the way is clear.
    EXPECT_FALSE(mesh.Raycast({0, 0, -5}, {0, 0, 5}, kAllAreas, hit));

    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(mesh.RandomPointInSphere({-10, 0, 10}, 4, kAllAreas, world.random, out));
        EXPECT_LE(glm::distance(out, Vec3(-10, 0, 10)), 4.01f);
        EXPECT_TRUE(mesh.SamplePosition(out, 0.05f, kAllAreas, out));
    }
    EXPECT_FALSE(mesh.RandomPointInSphere({0, 0, 60}, 3, kAllAreas, world.random, out));
    // When no point is found, `out` holds the centre that was asked about.
    EXPECT_EQ(out, Vec3(0, 0, 60));
}

TEST_F(NavigationTest, RandomPointsBesideAnObstacleStayInTheSphere) {
    NavBakeInput input;
    AddGround(input, -20, -20, 20, 20);
    // Covers X 1 to 7 and Z -3 to 3, half a metre from the origin used below, so much of the
    // sphere lies inside the block.
    AddBlock(input, {4, 10, 0}, {6, 20, 6});
    Bake(input);
    const Vec3 origin{0.5f, 0, 0};
    Vec3 out;
    // For example, a draw at (4.4, 0, 0) is 3.9 m from the origin, but the nearest mesh to it is
    // on the far side beyond X = 7, more than 6.5 m away. Many draws make such cases all but
    // certain to come up.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(nav.Mesh().RandomPointInSphere(origin, 4, kAllAreas, world.random, out));
        ASSERT_LE(glm::distance(out, origin), 4.0f) << "a draw inside the block came out beyond it";
    }
}

TEST_F(NavigationTest, StepsAcrossATileBorderAlwaysLeaveTheStart) {
    // Small tiles on an origin that is no round number: the tiles' own corners round differently, and a
    // tiny step that ended between two tiles' copies of a border would leave an agent where it was.
    NavBakeInput input;
    AddGround(input, -37.3f, -20.7f, 41.9f, 20.3f);
    engine::nav::NavBakeSettings settings;
    settings.tileCells = 16;
    ASSERT_TRUE(nav.Bake(input, settings, {}));
    const engine::nav::NavMesh& mesh = nav.Mesh();
    const dtNavMeshParams& params = *mesh.Detour()->getParams();
    dtQueryFilter filter;
    mesh.FillFilter(kAllAreas, filter);
    int stuck = 0, steps = 0;
    // Visits the borders between tiles along X, counted from the mesh's own origin, and stops
    // before the far edge of the ground.
    for (int tile = 2; tile * params.tileWidth < 70; ++tile) {
        const float border = params.orig[0] + tile * params.tileWidth;
        for (float z = -15; z < 15; z += 1.37f) {
            // Starts 3 mm before the border, so the polygon found should be the one on the near
            // side.
            Vec3 start(border - 0.003f, 0, z), nearest;
            const dtPolyRef from = mesh.NearestPolygon(start, {0.1f, 1, 0.1f}, kAllAreas, nearest);
            ASSERT_NE(from, 0u);
            // End points from 30 micrometres before the border to 30 beyond it. Floats near X = 30
            // are about 2 micrometres apart, so this covers the representable values around the
            // border.
            for (int micro = -30; micro <= 30; ++micro) {
                const Vec3 end(border + micro * 1e-6f, nearest.y, z + 0.01f);
                float result[3];
                dtPolyRef visited[16];
                int count = 0;
                // Detour takes points as three floats in a row, which is how `Vec3` lays out x, y
                // and z.
                ASSERT_TRUE(dtStatusSucceed(mesh.Query().moveAlongSurface(from, &nearest.x, &end.x, &filter,
                                                                          result, visited, &count, 16)));
                ++steps;
                // `count` is the number of polygons the step visited; with none, an agent would
                // have nothing to move onto.
                if (count == 0) ++stuck;
            }
        }
    }
    // Guards against loops that hardly ran: at 61 steps for each start, 17 starts are enough to
    // pass 1000.
    EXPECT_GT(steps, 1000);
    EXPECT_EQ(stuck, 0) << "steps across a tile border that went nowhere";
}

TEST_F(NavigationTest, AgentsPassAroundAStandingObstacleThatDoesNotCarve) {
    SceneObject& cart = world.CreateObject("Cart");
    cart.SetPosition({-10, 0, 10});
    auto& obstacle = cart.AddComponent<engine::nav::NavObstacle>();
    obstacle.carve = false;
    obstacle.size = {1.2f, 1, 1.2f};
    Bake(WalledField());
    // Two corners are just the start and the end: the mesh knows nothing of the cart and the path
    // goes straight through it. Any swerve below is therefore the agent's own doing.
    EXPECT_TRUE(nav.Mesh().CalculatePath({-10, 0, 6}, {-10, 0, 14}, kAllAreas).corners.size() == 2);

    NavAgent& agent = Spawn("Walker", {-10, 0, 6});
    NavArrival arrival;
    ASSERT_TRUE(arrival.SetDestination(agent, {-10, 0, 14}));
    float closest = 100;
    EXPECT_TRUE(RunUntil(15, [&] {
        // Measured in each frame, including the one of arrival, so it ends as the closest approach
        // of the whole walk.
        closest = std::min(closest, Flat(agent.Object().Position(), cart.Position()));
        return arrival.Reached(&agent);
    }));
    // Half the cart's side plus the agent's radius is where the two would touch; 0.15 m of overlap
    // is tolerated.
    EXPECT_GT(closest, 0.6f + agent.radius - 0.15f);
}

TEST_F(NavigationTest, RangeSensorListsTheAgentsNearIt) {
    Bake(WalledField());
    SceneObject& ghost = world.CreateObject("Ghost");
    ghost.SetPosition({-10, 0, 10});
    // The sensor's own object carries an agent as well, so a count of 1 below shows that it does
    // not list itself.
    NavAgent& own = ghost.AddComponent<NavAgent>();
    auto& sensor = ghost.AddComponent<engine::nav::NavRangeSensor>();
    sensor.range = 3;
    int changes = 0;
    engine::Subscription subscription = sensor.OnDetectionChanged.Subscribe([&] { ++changes; });

    NavAgent& near = Spawn("Near", {-8, 0, 10});
    Spawn("Far", {-10, 0, 16});
    world.Frame(kDt);
    // The near agent is 2 m away and the far one 6 m, against a range of 3 m.
    ASSERT_EQ(sensor.DetectedCount(), 1);
    EXPECT_EQ(sensor.Detected()[0].Get(), &near);
    EXPECT_EQ(changes, 1);
    world.Frame(kDt);
    // A frame in which the detected agents stay the same raises no event. The second change comes
    // when the near agent leaves.
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(near.SetDestination({-10, 0, 2}));
    EXPECT_TRUE(RunUntil(10, [&] { return sensor.DetectedCount() == 0; }));
    EXPECT_EQ(changes, 2);
    (void)own;
}

TEST_F(NavigationTest, SurfaceBakesFromSolidStaticCollidersAndAgainOnRequest) {
    // Returns the collider so that a call can go on to change it or its object before the bake.
    auto box = [&](const char* name, Vec3 position, Vec3 size) -> engine::physics::BoxCollider& {
        SceneObject& object = world.CreateObject(name);
        object.SetPosition(position);
        auto& collider = object.AddComponent<engine::physics::BoxCollider>();
        collider.size = size;
        return collider;
    };
    box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    box("Wall", {-6, 1, 0}, {2, 2, 2});
    box("Trigger", {0, 1, 0}, {2, 2, 2}).isTrigger = true;
    // Even a kinematic body counts as something that may move, so the crate leaves no hole in the
    // mesh.
    box("Crate", {6, 1, 0}, {2, 2, 2}).Object().AddComponent<engine::physics::Rigidbody>().isKinematic = true;
    box("Hidden", {0, 1, 6}, {2, 2, 2}).Object().layer = 3;
    SceneObject& ground = world.CreateObject("Ground");
    auto& surface = ground.AddComponent<engine::nav::NavMeshSurface>();
    // Every layer except 3, the one the hidden box was put on.
    surface.layerMask = ~(1 << 3);
    surface.Bake();
    // Taken once and used through the second bake and after the surface is gone, so `Mesh()` has
    // to go on referring to the same object.
    const engine::nav::NavMesh& mesh = nav.Mesh();
    ASSERT_TRUE(mesh.IsBaked());

    struct Probe {
        const char* name;
        Vec3 at;
        bool walkable;
    };
    // The reach of 0.3 m keeps a probe from finding mesh beside the box it tests, as the boxes
    // reach 1 m from their centres. The last probe is 0.2 m from the wall's face at X = -5 and
    // finds nothing as far as X = -4.5, so the mesh must stay more than 0.5 m from the wall.
    const Probe probes[] = {
        {"open floor", {0, 0, -10}, true},   {"static wall", {-6, 0, 0}, false},
        {"trigger", {0, 0, 0}, true},        {"body", {6, 0, 0}, true},
        {"layer left out", {0, 0, 6}, true}, {"beside the wall, within radius", {-4.8f, 0, 0}, false},
    };
    Vec3 out;
    for (const Probe& probe : probes)
        EXPECT_EQ(mesh.SamplePosition(probe.at, 0.3f, kAllAreas, out), probe.walkable) << probe.name;

    // Walking when a new wall goes up and the mesh is baked again: the agent keeps its destination.
    NavAgent& agent = Spawn("Walker", {-10, 0, -10});
    NavArrival arrival;
    ASSERT_TRUE(arrival.SetDestination(agent, {10, 0, 10}));
    RunUntil(0.5f, [] { return false; });
    box("New wall", {0, 1, -10}, {2, 2, 2});
    // Adding a collider does not alter the mesh by itself; the spot is walkable until `Bake` is
    // called again.
    EXPECT_TRUE(mesh.SamplePosition({0, 0, -10}, 0.3f, kAllAreas, out));
    surface.Bake();
    EXPECT_FALSE(mesh.SamplePosition({0, 0, -10}, 0.3f, kAllAreas, out));
    // Checked before another frame runs: the bake itself must carry the agent and its path over to
    // the new mesh.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_TRUE(RunUntil(20, [&] { return arrival.Reached(&agent); }));

    // The mesh goes with its surface.
    world.Destroy(ground);
    // The mesh goes at once, without a frame, and the agent is off it although its own object
    // lives on.
    EXPECT_FALSE(mesh.IsBaked());
    EXPECT_FALSE(agent.IsOnNavMesh());
}

}  // namespace
