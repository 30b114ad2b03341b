// The shared walk and idle states and the navigation components, on a real navigation mesh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/FoundationFixture.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/registry/IdlePointArea.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/registry/NPCPatrol.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// The walker has its agent, brain and both states on one object, standing on a flat square 40 by
// 40. Tests start a walk with WalkTo() and read `arrivals`, which notes the brain's state at each
// announcement and so shows the order of events as well as their number.
class SharedStatesTest : public foundationtest::FoundationTest {
protected:
    SharedStatesTest() {
        RegisterGraveyardTypes();
        engine::nav::NavBakeInput ground;
        // The corners are listed so that both triangles face up. Turned round, they would face
        // down and give no ground to walk on.
        ground.AddTriangles({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {0, 2, 1, 0, 3, 2});
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // bake is reported but the setup goes on.
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        engine::SceneObject& body = world.CreateObject("Walker");
        agent = &body.AddComponent<engine::nav::NavAgent>();
        brain = &body.AddComponent<AI::AIBrain>();
        idle = &body.AddComponent<Idle_AIState>();
        move = &body.AddComponent<MoveToTarget_AIState>();
        move->stoppingDistance = 0.3f;
        // An entry of "idle" proves that the brain had already left the walk when listeners were
        // told.
        arrivalSub = move->OnTargetReached.Subscribe(
            [this] { arrivals.push_back(brain->CurrentState() == idle ? "idle" : "walking"); });
        Frames(1);
    }
    void WalkTo(const engine::SceneObject* target) {
        // The place is read from the target at this call, so it comes before the switch that
        // starts the walk.
        move->SetTarget(target);
        brain->SwitchState(move);
    }

    engine::nav::Navigation navigation{world};
    engine::nav::NavAgent* agent = nullptr;
    AI::AIBrain* brain = nullptr;
    Idle_AIState* idle = nullptr;
    MoveToTarget_AIState* move = nullptr;
    std::vector<std::string> arrivals;
    // Declared last and so destroyed first, before the list and the pointers that its callback
    // uses.
    engine::Subscription arrivalSub;
};

TEST_F(SharedStatesTest, AWalkEndsIdleAtWhereTheTargetStoodAndIsAnnouncedOnce) {
    engine::SceneObject& target = world.CreateObject("Target");
    target.SetPosition(Vec3(5, 0, 2));
    WalkTo(&target);
    // Moving the target after the walk started changes nothing.
    target.SetPosition(Vec3(-8, 0, -8));
    // The loop ends at the first arrival, or after 200 frames, about 6.7 seconds, so a walk that
    // never ends fails the test instead of hanging it.
    for (int i = 0; i < 200 && arrivals.empty(); ++i) world.Frame(1.0f / 30);
    EXPECT_EQ(arrivals, std::vector<std::string>{"idle"});
    // The tolerance is the stopping distance of 0.3 plus a little for the last step.
    EXPECT_NEAR(glm::distance(agent->Object().Position(), Vec3(5, 0, 2)), 0, 0.4f);
    Frames(10);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(SharedStatesTest,
       ATargetWithinTheStoppingDistanceIsReachedAssoonAsThePathIsKnownAndNoneMeansTheOrigin) {
    engine::SceneObject& near = world.CreateObject("Near");
    // A gap of 0.1 is inside the stopping distance of 0.3, so no walking is needed and three
    // frames are enough.
    near.SetPosition(agent->Object().Position() + Vec3(0.1f, 0, 0));
    WalkTo(&near);
    Frames(3);
    EXPECT_EQ(arrivals, std::vector<std::string>{"idle"});
    move->SetTarget(nullptr);
    EXPECT_EQ(move->targetPosition, Vec3(0));
}

TEST_F(SharedStatesTest, AWalkerOffTheMeshNeverArrives) {
    // With the mesh gone there is no path. The state must keep waiting and not take the missing
    // path for an arrival.
    navigation.Clear();
    engine::SceneObject& target = world.CreateObject("Target");
    target.SetPosition(Vec3(3, 0, 0));
    WalkTo(&target);
    Frames(30);
    EXPECT_TRUE(arrivals.empty());
    EXPECT_EQ(brain->CurrentState(), move);
}

TEST_F(SharedStatesTest, AnIdleAreaDrawsWalkablePointsInsideItselfAndFallsBackToItsPlaceOffTheMesh) {
    engine::SceneObject& place = world.CreateObject("Area");
    place.SetPosition(Vec3(4, 0, 4));
    auto& area = place.AddComponent<IdlePointArea>();
    Vec3 point{0};
    // The points are random, so one draw would prove little. Each must lie within 2 of the centre
    // on x and z, with 0.01 of slack.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(area.TryPickRandomNavmeshPoint(point));
        EXPECT_LE(std::abs(point.x - 4), 2.01f);
        EXPECT_LE(std::abs(point.z - 4), 2.01f);
    }
    // The ground ends at 20, so nothing near 60 is walkable. The call returns false but still
    // fills in the area's own place, which a caller can use.
    place.SetPosition(Vec3(60, 0, 60));
    EXPECT_FALSE(area.TryPickRandomNavmeshPoint(point));
    EXPECT_EQ(point, Vec3(60, 0, 60));
}

TEST_F(SharedStatesTest, APatrolGoesRoundItsPointsAndAPausedOneStands) {
    engine::SceneObject& guard = world.CreateObject("Guard");
    auto& guardAgent = guard.AddComponent<engine::nav::NavAgent>();
    auto& patrol = guard.AddComponent<NPCPatrol>();
    for (Vec3 at : {Vec3(3, 0, 0), Vec3(3, 0, 3)}) {
        engine::SceneObject& point = world.CreateObject("Point");
        point.SetPosition(at);
        patrol.patrolPoints.emplace_back(&point);
    }
    std::vector<int> visited;
    for (int i = 0; i < 600 && visited.size() < 3; ++i) {
        world.Frame(1.0f / 30);
        // An index is noted only when it changes, so many frames spent walking to one point give
        // one entry. The third entry, 0 again, shows that the patrol wraps round.
        if (visited.empty() || visited.back() != patrol.currentIndex) visited.push_back(patrol.currentIndex);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 0}));
    patrol.PausePatrol();
    // The guard has just turned towards its next point, so it is paused in mid-walk. The 0.3
    // allowed below leaves room for slowing down.
    const Vec3 stood = guardAgent.Object().Position();
    Frames(20);
    EXPECT_LT(glm::distance(guardAgent.Object().Position(), stood), 0.3f);
}

}  // namespace
