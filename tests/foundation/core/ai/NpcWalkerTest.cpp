// The shared walker of the characters that run their own state machine, on a real navigation mesh:
// the arrival test, the locomotion blend, and the state machine's order and forwarding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/ai/FsmBaseNpcPelayat.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

/// A walking character with two states that note what reaches them.
class Visitor : public NpcStateMachine<Visitor> {
public:
    // The schema names NpcWalker as the base and passes over the NpcStateMachine template in
    // between.
    static void Describe(engine::Schema<Visitor>& schema) { schema.Base<NpcWalker>(); }
    Visitor() : NpcStateMachine<Visitor>(WalkerRules{}) {}

    // A state keeps no pointer to its owner. The owner is handed to each hook, and the state
    // writes into that owner's trace, so both states share one ordered list.
    struct Noting : FsmBaseNpcPelayat<Visitor> {
        explicit Noting(std::string n) : name(std::move(n)) {}
        void EnterState(Visitor& v) override { v.trace.push_back("enter " + name); }
        void Update(Visitor& v) override { v.trace.push_back("update " + name); }
        // Fixed steps are left out of the trace, since the number of them in a frame would
        // otherwise become part of the expected list.
        void FixUpdate(Visitor&) override {}
        void OnTriggerEnter(Visitor& v, const engine::Contact&) override {
            v.trace.push_back("trigger " + name);
        }
        void ExitState(Visitor& v) override { v.trace.push_back("exit " + name); }
        std::string name;
    };
    // The states are members of the character and live as long as it does, so the reference given
    // to TransitionToState stays valid.
    Noting stateDatang{"datang"};
    Noting statePulang{"pulang"};
    std::vector<std::string> trace;
};

class NpcWalkerTest : public foundationtest::FoundationTest {
protected:
    // The ground is baked before the agent is added, so that the agent finds a mesh to stand on.
    // It is a flat square of 40 by 40 around the origin, made of two triangles wound so that they
    // face upwards. The closing frame lets the agent settle before a test sends it anywhere.
    NpcWalkerTest() {
        engine::nav::NavBakeInput ground;
        ground.AddTriangles({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {0, 2, 1, 0, 3, 2});
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        engine::SceneObject& body = world.CreateObject("Visitor");
        agent = &body.AddComponent<engine::nav::NavAgent>();
        agent->stoppingDistance = 0.2f;
        visitor = &body.AddComponent<Visitor>();
        visitor->agent = engine::Ref<engine::nav::NavAgent>(agent);
        Frames(1);
    }

    engine::nav::Navigation navigation{world};
    engine::nav::NavAgent* agent = nullptr;
    Visitor* visitor = nullptr;
};

TEST_F(NpcWalkerTest, ArrivalIsReportedOnceAndOnlyAfterThePathWasComputed) {
    // The call itself reports no arrival, since the path is not computed yet, but the character
    // already counts as moving.
    EXPECT_FALSE(visitor->SetNpcDestination(Vec3(6, 0, 0)));
    EXPECT_TRUE(visitor->isAgentMove);
    int arrivals = 0, frames = 0;
    // The walker is polled once a frame until it first reports arrival, for at most 600 frames,
    // which is ten seconds. If it never arrives, arrivals stays 0 and the check below fails.
    for (; frames < 600 && arrivals == 0; ++frames) {
        world.Frame(1.0f / 60);
        arrivals += visitor->HasReachedDestination();
    }
    EXPECT_EQ(arrivals, 1);
    // Six units take more than a second to walk, so an arrival within 60 frames would mean the
    // report came before the walk.
    EXPECT_GT(frames, 60);
    // The agent stops 0.2 short of its goal, and the tolerance of 0.25 leaves a little room above
    // that.
    EXPECT_NEAR(glm::distance(visitor->Object().Position(), Vec3(6, 0, 0)), 0, 0.25f);
    Frames(5);
    // The arrival was used up by the poll that reported it, so asking again gives false.
    EXPECT_FALSE(visitor->HasReachedDestination());
}

TEST_F(NpcWalkerTest, ACharacterSentWhereItStandsArrivesOnALaterPollNotAtTheCall) {
    // The goal is the character's own position, so the distance is zero from the start. Both the
    // call and the poll right after it must still say no, because the path has not been computed.
    EXPECT_FALSE(visitor->SetNpcDestination(visitor->Object()));
    EXPECT_FALSE(visitor->HasReachedDestination());
    Frames(2);
    EXPECT_TRUE(visitor->HasReachedDestination());
    EXPECT_FALSE(visitor->HasReachedDestination());
}

TEST_F(NpcWalkerTest, ACharacterOffTheMeshKeepsWhatItHad) {
    // Without a mesh the request fails and leaves the character as it was, which here means not
    // moving.
    navigation.Clear();
    EXPECT_FALSE(visitor->SetNpcDestination(Vec3(3, 0, 3)));
    EXPECT_FALSE(visitor->isAgentMove);
}

TEST(NpcWalkerBlendTest, StandingWalkingAndRunningHaveTheirOwnBlend) {
    // The pairs sit on the edges of the ranges: zero and below stand still, anything above zero up
    // to and including 4 walks at 0.5, and 4.01 already runs at 1.
    const std::pair<float, float> cases[] = {{0, 0}, {-1, 0}, {0.01f, 0.5f}, {4, 0.5f}, {4.01f, 1}};
    for (auto [speed, blend] : cases) EXPECT_EQ(NpcWalker::LocomotionBlendFor(speed), blend) << speed;
}

TEST_F(NpcWalkerTest, TheOldStateIsExitedBeforeTheNewIsEnteredAndOnlyTheCurrentHearsTheOwner) {
    // Before the first transition there is no current state, so a frame passes without calling any
    // hook.
    Frames(1);
    EXPECT_TRUE(visitor->trace.empty());
    visitor->TransitionToState(visitor->stateDatang);
    Frames(1);
    visitor->TransitionToState(visitor->statePulang);
    // Only contacts marked as triggers are forwarded. The second contact below is a plain one and
    // adds no entry to the trace.
    engine::Contact trigger;
    trigger.trigger = true;
    visitor->OnContactEnter(trigger);
    visitor->OnContactEnter(engine::Contact{});
    EXPECT_EQ(visitor->trace, (std::vector<std::string>{"enter datang", "update datang", "exit datang",
                                                        "enter pulang", "trigger pulang"}));
}

TEST_F(NpcWalkerTest, AnOwnerWhoseRulesSaySoHearsNoTriggers) {
    struct Hearse : NpcStateMachine<Hearse> {
        static void Describe(engine::Schema<Hearse>&) {}
        // The Visitor above takes the default rules and hears its triggers; these rules switch the
        // forwarding off.
        Hearse() : NpcStateMachine<Hearse>(WalkerRules{false, false}) {}
        struct Driving : FsmBaseNpcPelayat<Hearse> {
            void EnterState(Hearse&) override {}
            void Update(Hearse&) override {}
            void FixUpdate(Hearse&) override {}
            void OnTriggerEnter(Hearse& h, const engine::Contact&) override { ++h.triggers; }
            void ExitState(Hearse&) override {}
        } driving;
        int triggers = 0;
    };
    auto& hearse = world.CreateObject("Hearse").AddComponent<Hearse>();
    // A state is current when the trigger arrives, so a count of zero comes from the rules and not
    // from the lack of a listener.
    hearse.TransitionToState(hearse.driving);
    engine::Contact trigger;
    trigger.trigger = true;
    hearse.OnContactEnter(trigger);
    EXPECT_EQ(hearse.triggers, 0);
}

}  // namespace
