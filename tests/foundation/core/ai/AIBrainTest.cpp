// The brain and the interactable base: switching states, the diagnostic history, and what using a
// thing raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/core/ai/BaseInteractable.h"

namespace {

using namespace TamrokCode;
using TamrokCode::AI::AIBrain;
using TamrokCode::AI::AIState;

// Both states write into this one list, so that the order of calls between them can be checked as
// well as the calls themselves. It outlives a single test, which is why the fixture empties it.
std::vector<std::string> g_trace;

class Waiting : public AIState {
public:
    static void Describe(engine::Schema<Waiting>& schema) { schema.Base<AIState>(); }
    void EnterState() override { g_trace.push_back("enter waiting"); }
    void UpdateState() override { g_trace.push_back("update waiting"); }
    void ExitState() override { g_trace.push_back("exit waiting"); }
};

class Walking : public AIState {
public:
    static void Describe(engine::Schema<Walking>& schema) { schema.Base<AIState>(); }
    void EnterState() override { g_trace.push_back("enter walking"); }
    void UpdateState() override { g_trace.push_back("update walking"); }
    void ExitState() override { g_trace.push_back("exit walking"); }
};

class AIBrainTest : public foundationtest::FoundationTest {
protected:
    // The body runs after the member initialisers below, so the components already exist when
    // their types get their names. Those names are the ones that stateHistory is compared with.
    AIBrainTest() {
        engine::TypeRegistry::Get().Register<Waiting>("Waiting");
        engine::TypeRegistry::Get().Register<Walking>("Walking");
        g_trace.clear();
    }
    // The order of these members matters: each component is added to the mourner, which has to be
    // initialised before them.
    engine::SceneObject& mourner = world.CreateObject("Mourner");
    AIBrain& brain = mourner.AddComponent<AIBrain>();
    Waiting& waiting = mourner.AddComponent<Waiting>();
    Walking& walking = mourner.AddComponent<Walking>();
};

TEST_F(AIBrainTest, SwitchingExitsTheCurrentStateBeforeEnteringTheNextAndOnlyTheCurrentOneRuns) {
    // SwitchState enters the state at once; the frame after it adds the single update.
    brain.SwitchState(&waiting);
    Frames(1);
    brain.SwitchState(&walking);
    // Switching to the state that is already current is not ignored: it is exited and entered
    // again, which gives the trace its second "enter walking".
    brain.SwitchState(&walking);
    Frames(1);
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"enter waiting", "update waiting", "exit waiting", "enter walking",
                                        "exit walking", "enter walking", "update walking"}));
    EXPECT_EQ(walking.brain.Get(), &brain);
    // The history lists states that were left, not entered. The first switch leaves nothing, the
    // second leaves Waiting and the third leaves Walking, so three switches give two entries.
    EXPECT_EQ(brain.stateHistory, (std::deque<std::string>{"Waiting", "Walking"}));
}

TEST_F(AIBrainTest, AnAbsentStateIsRefusedAndTheCurrentOneKeepsRunning) {
    brain.SwitchState(&waiting);
    // A null state is turned down before the current one is exited, so no state has been left and
    // the history stays empty.
    brain.SwitchState(nullptr);
    EXPECT_EQ(brain.CurrentState(), &waiting);
    EXPECT_TRUE(brain.stateHistory.empty());
}

TEST_F(AIBrainTest, TheHistoryKeepsOnlyTheLatestStatesLeft) {
    // The first switch has no state to leave, so limit + 10 switches record limit + 9 names and
    // the nine oldest have to go. The cast gives both branches of the conditional a common pointer
    // type, which Walking and Waiting do not have by themselves.
    for (size_t i = 0; i < AIBrain::kStateHistoryLimit + 10; ++i)
        brain.SwitchState(i % 2 ? static_cast<AIState*>(&walking) : &waiting);
    EXPECT_EQ(brain.stateHistory.size(), AIBrain::kStateHistoryLimit);
}

TEST_F(AIBrainTest, AnInteractableRaisesItsUseOnlyWhileUseIsOnAndFallsBackToItsPlainHoverText) {
    auto& thing = world.CreateObject("Counter").AddComponent<BaseInteractable>();
    int used = 0, special = 0, hovered = 0, left = 0;
    // The subscriptions are held in locals because a callback is heard only for as long as its
    // subscription lives.
    engine::Subscription a = thing.OnInteracted.Subscribe([&] { ++used; });
    engine::Subscription b = thing.OnSpecialInteracted.Subscribe([&] { ++special; });
    engine::Subscription c = thing.OnActiveHoverByPlayer.Subscribe([&] { ++hovered; });
    engine::Subscription d = thing.OnLostHoverByPlayer.Subscribe([&] { ++left; });
    thing.Interact(mourner.Self());
    // With the switch off the second Interact raises nothing, so used stays at 1. SpecialInteract
    // and the hover events do not look at this switch and are still counted.
    thing.isActiveInteract = false;
    thing.Interact(mourner.Self());
    thing.SpecialInteract();
    thing.HoverByPlayer(true);
    thing.HoverByPlayer(false);
    EXPECT_EQ((std::vector<int>{used, special, hovered, left}), (std::vector<int>{1, 1, 1, 1}));

    thing.hoveringText = "Open the grave";
    // The key has no text, so GetHoveringText falls back to the plain string set above.
    thing.localizedHoveringText = {"UI", "no such key"};
    EXPECT_EQ(thing.GetHoveringText(), "Open the grave");
    EXPECT_EQ(thing.GetSpecialInteractText(), "Special");
}

}  // namespace
