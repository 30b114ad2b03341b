// Dialogue trees on a real world: lines, choices, actions and conditions in order, the end of a
// dialogue and what late answers do after it, and the mistakes a tree is refused for at load.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/dialogue/DialogueFixture.h"
#include "engine/text/LocalizedString.h"

namespace {

using dialoguetest::DialogueTest;
using dialoguetest::TreeMistakes;

// Outputs in "next" match the options by position: the first goes to "count", the second is empty
// and ends the dialogue, the third leads to "secret" but is offered only when visits is above 0.
// "count" sets visits to 1, so the condition "again" takes its first output, "lesson"; had it
// failed, it would go back to "hello".
constexpr const char* kBranching = R"({
  "variables": [{"name": "visits", "number": 0}],
  "nodes": [
    {"StatementNode": {"id": "hello", "statement": {"text": "Selamat pagi."}, "next": ["ask"]}},
    {"MultipleChoiceNode": {"id": "ask", "next": ["count", "", "secret"], "availableChoices": [
      {"statement": {"text": "Teach me."}},
      {"statement": {"text": "Goodbye."}},
      {"statement": {"text": "A secret?"},
       "condition": {"CheckVariable": {"name": "visits", "compare": "GREATER", "value": "0"}}}]}},
    {"ActionNode": {"id": "count", "next": ["again"], "actions": [
      {"SetVariable": {"name": "visits", "number": 1}}]}},
    {"ConditionNode": {"id": "again", "next": ["lesson", "hello"],
      "condition": {"CheckVariable": {"name": "visits", "value": "1"}}}},
    {"StatementNode": {"id": "lesson", "statement": {"text": "Dig here."}}},
    {"StatementNode": {"id": "secret", "statement": {"text": "Never mind."}}}
  ]})";

TEST_F(DialogueTest, ABranchingTreeRunsItsNodesInOrderAndFinishesOnce) {
    const auto& tree = Tree(kBranching);
    int started = 0;
    // Held in a variable so that the handler is still subscribed when the dialogue starts.
    engine::Subscription onStart = controller->OnDialogueStarted.Subscribe([&] { ++started; });
    Start(tree);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controller->IsRunning());
    EXPECT_EQ(engine::dialogue::DialogueTreeController::Running().Get(), controller);
    EXPECT_EQ(lines, std::vector<std::string>{"Selamat pagi."});
    Read();
    // The third option waits for a visit: it is left out, and the others keep their outputs.
    EXPECT_EQ(options, (std::vector<std::string>{"Teach me.", "Goodbye."}));
    // The action and the condition need no answer from the player, so this one call runs through
    // both and already shows the lesson's line.
    Choose(0);
    EXPECT_EQ(controller->blackboard->GetNumber("visits"), 1);
    EXPECT_EQ(lines.back(), "Dig here.");
    EXPECT_EQ(controller->CurrentNodeId(), "lesson");
    // "lesson" names no next node, so reading it ends the dialogue with success.
    Read();
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_EQ(finished, std::vector<bool>{true});

    // The blackboard keeps visits at 1 from the first run, so 1 > 0 now holds and the third option
    // is offered as well.
    Start(tree);
    Read();
    EXPECT_EQ(options.size(), 3u);
    Choose(1);
    EXPECT_EQ(finished, (std::vector<bool>{true, true})) << "an option that leads nowhere ends the dialogue";
}

TEST_F(DialogueTest, AnswersThatComeAfterTheDialogueMovedOnDoNothing) {
    const auto& tree = Tree(kBranching);
    Start(tree);
    // Copied before Read() uses it up, so the same line can be answered twice.
    auto stale = next;
    Read();
    stale();
    EXPECT_EQ(lines.size(), 1u) << "the first line's answer came twice";
    controller->StopDialogue(false);
    EXPECT_EQ(finished, std::vector<bool>{false});
    // The panel still holds the choice from before the stop. Answering it now must neither run
    // "count", which would set visits to 1, nor report a second end.
    Choose(0);
    EXPECT_EQ(controller->blackboard->GetNumber("visits"), 0) << "a choice answered after the stop acted";
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(DialogueTest, AnAnswerWithAnOptionTheChoiceDidNotOfferLeadsNowhere) {
    Start(Tree(kBranching));
    Read();
    // Called directly because Choose() drops the callback after one use, and this test answers the
    // same choice three times.
    auto select = choice.SelectOption;
    select(2);  // the secret waits for a visit and was left out
    // 7 lies beyond the tree's three options.
    select(7);
    EXPECT_EQ(lines.size(), 1u) << "the branch of a hidden option was entered";
    EXPECT_EQ(controller->CurrentNodeId(), "ask");
    // The refused answers must not use up the choice, so a valid one still works afterwards.
    select(0);
    EXPECT_EQ(lines.back(), "Dig here.");
}

TEST_F(DialogueTest, AChoiceWhoseEveryConditionFailsEndsTheDialogueWithFailure) {
    // Nothing sets "x", so the first condition fails. The second checks an empty list, which
    // holds, and "invert" turns that into a failure. No option is left to offer.
    const auto& tree = Tree(R"({"nodes": [
      {"MultipleChoiceNode": {"id": "ask", "next": ["", ""], "availableChoices": [
        {"statement": {"text": "a"}, "condition": {"CheckVariable": {"name": "x", "value": "1"}}},
        {"statement": {"text": "b"}, "condition": {"CheckAll": {"conditions": [], "invert": true}}}]}}]})");
    Start(tree);
    EXPECT_TRUE(options.empty());
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(DialogueTest, StartingAnotherDialogueStopsTheOneRunning) {
    const auto& tree = Tree(kBranching);
    engine::SceneObject& other = world.CreateObject("Vendor");
    auto& second = other.AddComponent<engine::dialogue::DialogueTreeController>();
    second.SetGraph(&tree);
    Start(tree);
    // The first dialogue is stopped with failure as the second starts. The list has a single
    // entry, since the second is still waiting at its line.
    second.StartDialogue();
    EXPECT_FALSE(controller->IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_EQ(finished, std::vector<bool>{false});
}

TEST_F(DialogueTest, ACallReachesABindableOperationWithItsArgumentsConverted) {
    engine::SceneObject& board = world.CreateObject("Board");
    // A separate blackboard from the controller's own, to show which of the two a call reaches.
    auto& scores = board.AddComponent<engine::dialogue::Blackboard>();
    // A call without "object" goes to the speaker's own blackboard, while "object" picks another
    // scene object by name. Arguments are written as text and converted to what the operation
    // takes, so "3" is stored as the number 3 and "true" as a flag.
    const auto& tree = Tree(R"({"nodes": [
      {"ActionNode": {"id": "own", "next": ["named"], "actions": [
        {"CallOperation": {"call": "Blackboard.SetNumber", "args": ["graves", "3"]}},
        {"Wait": {"seconds": 0.5}},
        {"CallOperation": {"call": "Blackboard.SetBool", "args": ["dug", "true"]}}]}},
      {"ActionNode": {"id": "named", "actions": [
        {"CallOperation": {"object": "Board", "call": "Blackboard.SetText", "args": ["who", "Ana"]}}]}}]})");
    Start(tree);
    // The first action has run inside Start(), before a single frame has passed.
    EXPECT_EQ(controller->blackboard->GetNumber("graves"), 3);
    EXPECT_FALSE(controller->blackboard->GetBool("dug")) << "the wait did not hold the next action back";
    // Eight frames of 0.1 s make 0.8 s, which is past the wait of 0.5 s.
    for (int i = 0; i < 8; ++i) world.Frame(0.1f);
    EXPECT_TRUE(controller->blackboard->GetBool("dug"));
    EXPECT_EQ(scores.GetText("who"), "Ana");
    EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(DialogueTest, WithoutAPanelLinesGoOnByThemselvesAndAChoiceEndsTheDialogue) {
    // This also drops the fixture's handler for finished dialogues, so that one is subscribed
    // again without the two panel handlers.
    subscriptions.Clear();
    subscriptions += engine::dialogue::DialogueTreeController::OnAnyDialogueFinished.Subscribe(
        [this](engine::dialogue::DialogueTreeController&, bool success) { finished.push_back(success); });
    Start(Tree(kBranching));
    // The unheard line does not go on within Start() itself; it takes the frame below, which then
    // reaches the choice and ends there.
    EXPECT_TRUE(controller->IsRunning());
    world.Frame(0.1f);
    EXPECT_EQ(finished, std::vector<bool>{false});
    // Ending because nobody can answer is an ordinary failure and must not be logged as a fault.
    EXPECT_EQ(engine::log::FaultCount(), 0);
}

TEST_F(DialogueTest, ASearchThroughATreesFieldsFindsItsTextsAndLeavesTheTreeAsItWas) {
    const auto& tree = Tree(R"({"nodes": [
      {"MultipleChoiceNode": {"id": "ask", "next": ["", ""], "availableChoices": [
        {"statement": {"text": "always"}},
        {"statement": {"text": "never"}, "condition": {"CheckVariable": {"name": "x", "value": "1"}}}]}}]})");
    std::vector<engine::text::LocalizedString> found;
    // Walking the fields must not create the condition that the first option lacks. Two passes
    // also show that a repeated search finds the tree unchanged.
    for (int pass = 0; pass < 2; ++pass)
        engine::text::CollectStrings(engine::TypeOf<engine::dialogue::DialogueTree>(), &tree, found);
    EXPECT_EQ(found.size(), 0u) << "plain lines are no table texts";
    const auto* ask = dynamic_cast<const engine::dialogue::MultipleChoiceNode*>(tree.Find("ask"));
    // An ASSERT, because the pointer is used right below.
    ASSERT_NE(ask, nullptr);
    EXPECT_FALSE(ask->availableChoices[0].condition) << "the search gave the first option a condition";
    EXPECT_EQ(ask->availableChoices[1].condition.KindName(), "CheckVariable");
    // Runs the searched tree as a final check: the option without a condition is offered, and the
    // other needs "x" to be 1, which nothing sets.
    Start(tree);
    EXPECT_EQ(options, std::vector<std::string>{"always"});
}

TEST(DialogueTreeContent, MistakesAreRefusedAtLoadWithTheirPlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts give the place as a path through the JSON. For example,
    // "/nodes/0/StatementNode/next/0" is the first output of the first node, here "b", which no
    // node is called.
    const Case cases[] = {
        {R"({"nodes": [{"StatementNode": {"id": "a"}}, {"StatementNode": {"id": "a"}}]})",
         "two nodes have the id"},
        {R"({"nodes": [{"StatementNode": {"id": "a", "next": ["b"]}}]})", "/nodes/0/StatementNode/next/0"},
        {R"({"nodes": [{"StatementNode": {"id": "a", "next": ["a", "a"]}}]})", "names 2 outputs"},
        {R"({"nodes": [{"StatementNode": {}}]})", "/nodes/0/StatementNode/id: missing"},
        {R"({"nodes": [{"StatementNode": {"id": "a"}, "FinishNode": {"id": "b"}}]})", "more than one kind"},
        {R"({"nodes": [{"Statement": {"id": "a"}}]})", "has no field \"Statement\""},
        {R"({"nodes": [{"MultipleChoiceNode": {"id": "a", "availableChoices": []}}]})",
         "availableChoices: empty"},
        {R"({"nodes": [{"ActionNode": {"id": "a", "actions": [{"CallOperation": {"call": "Blackboard.Fly"}}]}}]})",
         "/nodes/0/ActionNode/actions/0/CallOperation/call: Blackboard has no operation \"Fly\""},
        {R"({"nodes": [{"ActionNode": {"id": "a", "actions": [
            {"CallOperation": {"call": "Blackboard.SetNumber", "args": ["x", "many"]}}]}}]})",
         "args/1: \"many\" is not a number"},
        {R"({"nodes": [{"ConditionNode": {"id": "a"}}]})", "/nodes/0/ConditionNode/condition: empty"},
        {R"({"nodes": [{"ActionNode": {"id": "a", "actions": [{"SetVariable": {"name": "met", "flag": false}}]}}]})",
         "/nodes/0/ActionNode/actions/0/SetVariable/kind: missing"},
        {R"({"start": "z", "nodes": [{"FinishNode": {"id": "a"}}]})", "/start: no node has the id \"z\""},
    };
    for (const Case& c : cases) {
        const std::string mistakes = TreeMistakes(c.json);
        EXPECT_NE(mistakes.find(c.expected), std::string::npos) << c.json << "\ngave: " << mistakes;
        // The message must name the asset as well as the place inside it.
        EXPECT_NE(mistakes.find("data/dialogue/broken"), std::string::npos);
    }
    // A plain TEST has no fixture, so the shared store is emptied by hand.
    engine::Assets::Get().Clear();
}

}  // namespace
