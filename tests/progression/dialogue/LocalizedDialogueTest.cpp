// Localised dialogue: lines looked up in the selected language with their placeholders filled from
// the blackboard, the talking character and his profile, the heads-up display during a dialogue and
// while aiming, the quest graph's evaluations, and the mistakes a tree of localised lines is refused for.

#include <gtest/gtest.h>

#include "engine/dialogue/BehaviourTree.h"
#include "engine/dialogue/BehaviourTreeOwner.h"
#include "engine/dialogue/DialogueFixture.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiRect.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/data/NPCProfileSO.h"
#include "player/PlayerActionClass.h"
#include "progression/dialogue/BehaviourTreeManager.h"
#include "progression/dialogue/HUDManager.h"
#include "progression/dialogue/Interactable_NPC.h"
#include "progression/quests/QuestClass.h"

namespace {

using dialoguetest::DialogueTest;
using dialoguetest::TreeMistakes;
using engine::text::Localization;

// Fills the shared Localization with one table in two languages before each test and resets it
// afterwards, so no text or chosen language leaks into the next test. The tests drive the
// inherited dialogue: Start shows the first line, each Read moves on by one, and `lines` keeps
// what was said.
class LocalizedDialogue : public DialogueTest {
protected:
    LocalizedDialogue() {
        Localization& text = Localization::Get();
        // Localization is one object for the whole process, so whatever an earlier test left goes
        // before the tables are set.
        text.Reset();
        // Both languages carry the same four keys. The two kinds of placeholder differ:
        // {playerName} and {visitor} come from the tree's variables, {player.name} from a source
        // registered under "player". Nothing defines {missing}.
        text.SetTable("en", "Dialogue",
                      {{"greet", "Morning, {playerName}. {visitor} came for {missing}."},
                       {"mourner", "a mourner"},
                       {"keeper", "Grandpa Karto"},
                       {"bye", "Off you go, {player.name}."}});
        text.SetTable("id", "Dialogue",
                      {{"greet", "Pagi, {playerName}. {visitor} datang mencari {missing}."},
                       {"mourner", "seorang pelayat"},
                       {"keeper", "Mbah Karto"},
                       {"bye", "Sana, {player.name}."}});
        text.Select("en");
    }
    ~LocalizedDialogue() override { Localization::Get().Reset(); }

    // Puts the profile in the asset store and returns the stored object, so it stays valid as long
    // as the store keeps it. The cast is to a reference, so a record built as another type throws
    // instead of giving null.
    const TamrokCode::NPCProfileSO& Profile() {
        return dynamic_cast<const TamrokCode::NPCProfileSO&>(
            engine::Assets::Get().Add("data/npc/keeper", engine::Json::parse(
                                                             R"({"type": "NPCProfileSO", "npcName": "Karto",
                    "localizedNpcName": {"table": "Dialogue", "key": "keeper"}})")));
    }
};

// Two nodes, two lines: the first Read leads from "greet" to "bye", the second ends the dialogue.
// One variable is plain text and the other a table key, so a change of language must reach inside
// the filled line as well. The random action has a single statement, which keeps the outcome
// fixed.
constexpr const char* kGreeting = R"({
  "variables": [{"name": "playerName", "text": "Ana"},
                {"name": "visitor", "localized": {"table": "Dialogue", "key": "mourner"}}],
  "nodes": [
    {"LocalizedStatementNode": {"id": "greet", "statement": {"text": {"table": "Dialogue", "key": "greet"}},
     "next": ["bye"]}},
    {"ActionNode": {"id": "bye", "actions": [
      {"SayRandomLocalized": {"statements": [{"text": {"table": "Dialogue", "key": "bye"}}]}}]}}]})";

TEST_F(LocalizedDialogue, LinesTakeTheLanguageAndTheBlackboardAndAMissingVariableShowsItsName) {
    // Answers {player.name}: the part before the dot picks this source, the part after it arrives
    // as the selector. The subscription is held in a local because the source is needed until the
    // last line has been read.
    engine::Subscription player =
        Localization::Get().AddSource("player", [](std::string_view selector) -> std::optional<std::string> {
            if (selector == "name") return std::string("Ana");
            return std::nullopt;
        });
    const auto& tree = Tree(kGreeting);
    Start(tree);
    // {playerName} gives "Ana", {visitor} is itself looked up and gives "a mourner", and {missing}
    // falls back to its bare name without braces.
    EXPECT_EQ(lines.back(), "Morning, Ana. a mourner came for missing.");
    Read();
    EXPECT_EQ(lines.back(), "Off you go, Ana.");
    Read();
    // The same tree object is started again, so the Indonesian line shows that the text is looked
    // up when it is said and not kept from the first run.
    Localization::Get().Select("id");
    Start(tree);
    EXPECT_EQ(lines.back(), "Pagi, Ana. seorang pelayat datang mencari missing.");
}

TEST_F(LocalizedDialogue, UsingTheCharacterStartsHisDialogueEvenWithUseOffAndHisNameFollowsTheLanguage) {
    auto& npc = speaker->AddComponent<TamrokCode::Interactable_NPC>();
    // The profile must be in place before InitializeNPCActor, which takes the actor's name from
    // it. The localised "Grandpa Karto" wins over the plain npcName "Karto".
    npc.npcProfileData = engine::AssetRef<TamrokCode::NPCProfileSO>(&Profile());
    npc.InitializeNPCActor();
    world.Frame(0.1f);
    EXPECT_EQ(actor->actorName, "Grandpa Karto");
    EXPECT_EQ(npc.GetHoveringText(), "Grandpa Karto");
    Localization::Get().Select("id");
    // No frame passes after Select: the name has to change with the language at once.
    EXPECT_EQ(actor->actorName, "Mbah Karto");

    int interacted = 0, started = 0, ended = 0;
    engine::Subscriptions heard;
    heard += npc.OnInteracted.Subscribe([&] { ++interacted; });
    heard += npc.OnNPCStartDialog.Subscribe([&] { ++started; });
    heard += npc.OnNPCFinishDialog.Subscribe([&] { ++ended; });
    controller->SetGraph(&Tree(kGreeting));
    // With use off, Interact still starts the dialogue, but OnInteracted stays silent. The two
    // outcomes are counted apart for that reason.
    npc.isActiveInteract = false;
    npc.Interact({});
    EXPECT_EQ(interacted, 0);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(controller->IsRunning());
    // One Read for each of the two lines; only after the second is the finish told.
    Read();
    Read();
    EXPECT_EQ(ended, 1);
    npc.isActiveInteract = true;
    npc.Interact({});
    EXPECT_EQ(interacted, 1);
}

TEST_F(LocalizedDialogue, TheHeadsUpDisplayHidesWhileADialogueRunsAndComesBackAsItWas) {
    auto& hud = world.CreateObject("HUD");
    auto& group = hud.AddComponent<engine::ui::UiCanvasGroup>();
    auto& prompts = world.CreateObject("Prompts", &hud).AddComponent<engine::ui::UiCanvasGroup>();
    // The prompts start away from the usual values, faint and letting the pointer through. A
    // display that came back by writing 1 and true everywhere would pass for `group` and fail
    // here, so the earlier values must be remembered for each canvas.
    prompts.blocksPointer = false;
    prompts.alpha = 0;
    auto& manager = hud.AddComponent<TamrokCode::HUDManager>();
    manager.canvasToDisableWhileDialog = {&group, &prompts};
    world.Frame(0.1f);
    Start(Tree(kGreeting));
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(group.blocksPointer);
    Read();
    Read();
    EXPECT_EQ(group.alpha, 1);
    EXPECT_TRUE(group.interactable);
    EXPECT_TRUE(group.blocksPointer);
    EXPECT_FALSE(prompts.blocksPointer) << "the prompts let the pointer through when shown";
    EXPECT_EQ(prompts.alpha, 0) << "prompts kept faint on a phone came back";
}

TEST_F(LocalizedDialogue, TheHeadsUpDisplayStaysHiddenWhileAimingWhenAPanelOverTheAimCloses) {
    using TamrokCode::Input::PlayerInputClass;
    auto& hud = world.CreateObject("HUD");
    auto& group = hud.AddComponent<engine::ui::UiCanvasGroup>();
    hud.AddComponent<TamrokCode::HUDManager>().canvasToDisableWhileDialog = {&group};
    world.Frame(0.1f);
    // Aim on and off as the aim key asks for them; the walking controls given back as a closing panel does.
    auto aim = [](bool on) {
        // Both signals are sent, in this order, because aiming raises its own event besides asking
        // for the display to hide.
        TamrokCode::Player::PlayerActionClass::OnToggleAimMode.Raise(on);
        PlayerInputClass::SetHideHUD(on);
    };
    aim(true);
    // A closing panel asks for the display while the aim still holds it hidden. The request must
    // not win: alpha stays 0 until the aim itself ends.
    PlayerInputClass::OnHideHUD.Raise(false);
    EXPECT_EQ(group.alpha, 0) << "the display came back over the aim";
    aim(false);
    EXPECT_EQ(group.alpha, 1);
    // A further request to show, with nothing hiding the display any more, leaves it at 1.
    PlayerInputClass::OnHideHUD.Raise(false);
    EXPECT_EQ(group.alpha, 1);
}

TEST_F(LocalizedDialogue, TheQuestGraphIsEvaluatedAtEveryTakenAndCompletedQuestAndAfterALoad) {
    // The JSON names no type, so the type is passed as the third argument. The root does nothing,
    // since only the number of evaluations matters.
    const auto& tree = dynamic_cast<const engine::dialogue::BehaviourTree&>(engine::Assets::Get().Add(
        "data/behaviour/quests", engine::Json::parse(R"({"root": {"Action": {"actions": []}}})"),
        "BehaviourTree"));
    auto& village = world.CreateObject("Village");
    auto& owner = village.AddComponent<engine::dialogue::BehaviourTreeOwner>();
    owner.graph = engine::AssetRef<engine::dialogue::BehaviourTree>(&tree);
    village.AddComponent<TamrokCode::Quest::BehaviourTreeManager>();
    world.Frame(0.1f);
    // The quest handed over is null: the graph is evaluated because of the event, whichever quest
    // it was. Each raise counts at once, without a frame between.
    TamrokCode::Quest::QuestClass::OnQuestTaken.Raise(nullptr);
    TamrokCode::Quest::QuestClass::OnQuestCompleted.Raise(nullptr);
    EXPECT_EQ(owner.EvaluationCount(), 2);
    TamrokCode::TRSave::OnLoadedAll.Raise();
    // After a load the evaluation waits: the count is still 2 right after the event and exactly 3
    // within the next four frames, so the load adds one evaluation and not one for each frame.
    EXPECT_EQ(owner.EvaluationCount(), 2);
    for (int i = 0; i < 4; ++i) world.Frame(0.1f);
    EXPECT_EQ(owner.EvaluationCount(), 3);
}

// Checks the text of the refusal and not just that there is one: the message must lead the writer
// of the tree to the node, the action and the field at fault.
TEST(LocalizedDialogueContent, ARandomLineWithoutLinesAndALineWithoutKeyAreRefusedAtLoad) {
    const std::string noLines = TreeMistakes(R"({"nodes": [{"ActionNode": {"id": "a", "actions": [
        {"SayRandomLocalized": {"statements": []}}]}}]})");
    EXPECT_NE(noLines.find("/nodes/0/ActionNode/actions/0/SayRandomLocalized/statements: empty"),
              std::string::npos)
        << noLines;
    const std::string noKey = TreeMistakes(R"({"nodes": [
        {"LocalizedMultipleChoiceNode": {"id": "a", "next": [""], "availableChoices": [{"statement": {}}]}}]})");
    EXPECT_NE(noKey.find("availableChoices/0/statement/text: missing"), std::string::npos) << noKey;
    // A plain TEST has no fixture to tidy up after it, so the shared asset store is emptied here.
    engine::Assets::Get().Clear();
}

}  // namespace
