// Behaviour graphs evaluated on request: composites, conditions and actions, and an evaluation asked
// for while one still waits.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/dialogue/BehaviourTree.h"
#include "engine/dialogue/BehaviourTreeOwner.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueFixture.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using engine::dialogue::BehaviourTree;
using engine::dialogue::BehaviourTreeOwner;

class BehaviourTest : public testing::Test {
protected:
    // The asset store is shared by the whole process, so it is emptied before and after each test;
    // otherwise a tree from one test could meet the same path in the next.
    BehaviourTest() { engine::Assets::Get().Clear(); }
    ~BehaviourTest() override { engine::Assets::Get().Clear(); }

    BehaviourTreeOwner& Owner(const std::string& json) {
        // The store gives back a general asset; casting to a reference throws if it is not a
        // behaviour tree, which fails the test here rather than later.
        const auto& tree = dynamic_cast<const BehaviourTree&>(
            engine::Assets::Get().Add("data/behaviour/test", engine::Json::parse(json), "BehaviourTree"));
        auto& owner = world.CreateObject("Village").AddComponent<BehaviourTreeOwner>();
        owner.graph = engine::AssetRef<BehaviourTree>(&tree);
        return owner;
    }

    engine::World world;
};

TEST_F(BehaviourTest, TheFirstBranchWhoseConditionHoldsRunsAndTheGraphFollowsTheBlackboard) {
    // While "stage" is "dig" the sequence's condition holds and its action writes "shovel". Once
    // it is "carry" the sequence fails, and the selector moves on to its second child, which
    // writes "coffin".
    BehaviourTreeOwner& owner = Owner(R"({
      "variables": [{"name": "stage", "text": "dig"}],
      "root": {"Selector": {"children": [
        {"Sequence": {"children": [
          {"Condition": {"condition": {"CheckVariable": {"name": "stage", "value": "dig"}}}},
          {"Action": {"actions": [{"SetVariable": {"name": "shown", "text": "shovel"}}]}}]}},
        {"Action": {"actions": [{"SetVariable": {"name": "shown", "text": "coffin"}}]}}]}}})");
    owner.Evaluate();
    EXPECT_EQ(owner.blackboard->GetText("shown"), "shovel");
    owner.blackboard->SetText("stage", "carry");
    owner.Evaluate();
    EXPECT_EQ(owner.blackboard->GetText("shown"), "coffin");
    EXPECT_EQ(owner.EvaluationCount(), 2);
}

TEST_F(BehaviourTest, AnEvaluationAskedForWhileOneWaitsRunsOnceMoreAfterIt) {
    BehaviourTreeOwner& owner = Owner(R"({"root": {"Action": {"actions": [
        {"Wait": {"seconds": 0.3}},
        {"CallOperation": {"call": "Blackboard.SetNumber", "args": ["rounds", "1"]}}]}}})");
    // The first call starts and stops at the wait. The next two both come during that wait and are
    // merged into one further run, so the count ends at 2, not 3.
    owner.Evaluate();
    owner.Evaluate();
    owner.Evaluate();
    EXPECT_TRUE(owner.IsEvaluating());
    // Ten frames of 0.1 s give one second, enough for two runs that wait 0.3 s each.
    for (int i = 0; i < 10; ++i) world.Frame(0.1f);
    EXPECT_FALSE(owner.IsEvaluating());
    EXPECT_EQ(owner.EvaluationCount(), 2);
}

TEST(BehaviourTreeContent, AnEmptyRootOrChildIsRefusedAtLoad) {
    EXPECT_NE(dialoguetest::TreeMistakes(R"({})", "BehaviourTree").find("/root: empty"), std::string::npos);
    EXPECT_NE(dialoguetest::TreeMistakes(R"({"root": {"Sequence": {"children": [{}]}}})", "BehaviourTree")
                  .find("/root/Sequence/children/0: empty"),
              std::string::npos);
    // This test has no fixture to empty the shared store for it.
    engine::Assets::Get().Clear();
}

}  // namespace
