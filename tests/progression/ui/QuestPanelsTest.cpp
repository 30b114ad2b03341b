// The quest views on a real world: a row's name cut to its length, the quest list (completed first,
// hidden quests only while they wait to be claimed, a claim removing its row), the task on the
// heads-up display (a loaded game's at once), and the badge, which also shows a loaded game's unclaimed
// reward.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestFixture.h"
#include "progression/ui/Panel_Quest.h"
#include "progression/ui/UICurrentTaskTracker.h"
#include "progression/ui/UINotifQuest.h"
#include "progression/ui/UIQuestItem.h"

namespace {

using namespace TamrokCode;
using Quest::QuestClass;
using Quest::QuestStatus;

// Runs the quest list, its rows, the current-task tracker and the reward badge against real quest
// state. Tests define quests, start them and load either nothing or saved records, then complete
// or claim through QuestClass or a row and read back what the views show. Views that are present
// from the start are wired and given a frame before Load, so that they receive the load itself.
// The list is opened after it and has to be opened again once a quest completes.
class QuestPanelsTest : public questtest::QuestFixture {
protected:
    QuestPanelsTest() {
        foundationtest::LoadShippedContent({"ui"});
        world.CreateObject("Economy").AddComponent<CurrencyManager>();
    }

    /// A row with a name, details, reward amount and claim button, under `parent`.
    UIQuestItem& Row(const std::string& name, engine::SceneObject* parent) {
        engine::SceneObject& object = world.CreateObject(name, parent);
        auto& row = object.AddComponent<UIQuestItem>();
        auto label = [&](const char* part) {
            return engine::Ref(&world.CreateObject(part, &object).AddComponent<engine::ui::UiLabel>());
        };
        row.textQuestName = label("Name");
        row.textQuestDetails = label("Details");
        row.textRewardAmount = label("Amount");
        row.btnClaim =
            engine::Ref(&world.CreateObject("Claim", &object).AddComponent<engine::ui::UiButton>());
        return row;
    }
    /// The quest list as the panels open it, with its row template.
    Panel_Quest& OpenList() {
        // The templates are built once, on the first call; later calls open the list again from
        // the same ones.
        if (!panels) {
            panels = &world.CreateObject("Panels").AddComponent<PanelsManager>();
            engine::SceneObject& shapes = world.CreateObject("Templates");
            // Keeps the template panel and its row off the screen, as their parent is inactive.
            shapes.SetActive(false);
            engine::SceneObject& list = world.CreateObject("QuestPanel", &shapes);
            auto& panel = list.AddComponent<Panel_Quest>();
            panel.parentContent = engine::Ref(&world.CreateObject("Rows", &list));
            panel.templateQuestItem = engine::Ref(&Row("Row", &list));
            panels->panelQuest = engine::Ref<PanelBase>(&panel);
        }
        auto* opened = dynamic_cast<Panel_Quest*>(panels->OpenPanelQuest());
        // Lets the opened panel fill its rows before a test reads them.
        Frames(1);
        return *opened;
    }
    static std::vector<std::string> Listed(const Panel_Quest& panel) {
        std::vector<std::string> ids;
        // Skips empty references and rows whose object is already being destroyed, so a claimed
        // row counts as gone even if its object still lingers.
        for (const auto& row : panel.questTrackingItem)
            if (row.Get() && !row->Object().Destroying()) ids.push_back(row->questStatus->questID);
        return ids;
    }

    // Null until the first OpenList(), which uses it to tell whether the templates exist. The
    // world owns the component.
    PanelsManager* panels = nullptr;
};

TEST_F(QuestPanelsTest, ALongNameIsCutToItsLengthInCharacters) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // With a limit of 20, the first name has 21 characters and loses its "!", while the second has
    // exactly 20 and stays whole. In the third the twentieth character is the fourth "é"; counting
    // bytes would split the third one.
    const Case cases[] = {{"Gali dua puluh makam!", "Gali dua puluh makam..."},
                          {"Gali dua puluh makam", "Gali dua puluh makam"},
                          {"Petik melati é é é é é é", "Petik melati é é é é..."}};
    for (const Case& c : cases) {
        // The name is pasted into the JSON unescaped, so names in the table must hold no quotes or
        // backslashes.
        const QuestDataSO& quest = Asset<QuestDataSO>(
            "data/quests/long",
            std::string(R"({"type": "QuestDataSO", "questID": "long", "overrideQuestNames": ")") + c.name +
                "\"}");
        UIQuestItem& row = Row("Row", nullptr);
        row.hasMaxCharacterQuestName = true;
        row.maxChar = 20;
        auto status = std::make_shared<QuestStatus>();
        status->SetInitialize(&quest);
        row.SetInitial(status);
        EXPECT_EQ(row.textQuestName->Text(), c.shown);
        // A null status is valid input: it replaces the name shown before with "---" and turns the
        // claim button off.
        row.SetInitial(nullptr);
        EXPECT_EQ(row.textQuestName->Text(), "---");
        EXPECT_FALSE(row.btnClaim->Interactable());
    }
}

TEST_F(QuestPanelsTest, TheListShowsCompletedQuestsFirstAHiddenOneOnlyUntilClaimedAndAClaimDropsItsRow) {
    const QuestDataSO& a = Define("a");
    const QuestDataSO& b = Define("b");
    const QuestDataSO& hidden = Define("hidden", R"(, "isHideFromQuestPanel": true)");
    Start({&a, &b, &hidden});
    Load(nullptr);
    Panel_Quest& list = OpenList();
    // "hidden" is running like the others but is left out, as it has no reward to claim yet.
    EXPECT_EQ(Listed(list), (std::vector<std::string>{"a", "b"}));

    QuestClass::CompleteQuest(&b);
    QuestClass::CompleteQuest(&hidden);
    Frames(2);
    // Completing closes every open panel; the list opens again.
    Panel_Quest& again = OpenList();
    // "b" and "hidden" move ahead of "a" because they are completed, and "hidden" is listed now
    // only because its reward waits.
    EXPECT_EQ(Listed(again), (std::vector<std::string>{"b", "hidden", "a"}));
    // Index 0 is "b" here and "hidden" at the next claim, so a claim must remove the row from
    // `questTrackingItem` itself and not merely destroy its object.
    again.questTrackingItem[0]->ClaimReward();
    Frames(1);
    EXPECT_EQ(Listed(again), (std::vector<std::string>{"hidden", "a"}));
    again.questTrackingItem[0]->ClaimReward();
    Frames(1);
    EXPECT_EQ(Listed(again), std::vector<std::string>{"a"});
}

TEST_F(QuestPanelsTest, TheTaskIsTheFirstOpenMainQuestThenASideQuestAndHiddenWhenNoneIsLeft) {
    const QuestDataSO& side = Define("side", R"(, "questType": "SIDE_QUEST")");
    const QuestDataSO& main = Define("main");
    // The side quest is started first, so taking the first quest in the list would give the wrong
    // task.
    Start({&side, &main});
    engine::SceneObject& hud = world.CreateObject("Task");
    auto& tracker = hud.AddComponent<UICurrentTaskTracker>();
    UIQuestItem& row = Row("Row", &hud);
    tracker.uiQuestItem = engine::Ref(&row);
    Toasts();
    Frames(1);
    Load(nullptr);
    // Gives the tracker time to pick its task after a load without saved records; a saved game,
    // tested below, gets no frames at all.
    Frames(25);
    ASSERT_NE(tracker.currentQuestStatus, nullptr);
    EXPECT_EQ(tracker.currentQuestStatus->questID, "main") << "a main quest leads, even one listed later";
    EXPECT_EQ(row.textQuestName->Text(), "main");

    QuestClass::CompleteQuest(&main);
    Frames(8);
    ASSERT_NE(tracker.currentQuestStatus, nullptr);
    EXPECT_EQ(tracker.currentQuestStatus->questID, "side") << "with no main quest the side quest shows";
    EXPECT_TRUE(row.Object().ActiveSelf());

    QuestClass::CompleteQuest(&side);
    Frames(8);
    // With both quests completed the status becomes null, the row is hidden and a basic notice
    // says that no quest is left.
    EXPECT_EQ(tracker.currentQuestStatus, nullptr);
    EXPECT_FALSE(row.Object().ActiveSelf()) << "no bare row is left on screen";
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Quest Kosong!");
}

TEST_F(QuestPanelsTest, ALoadedGamesTaskShowsAtOnceAndNoBlankRowBefore) {
    const QuestDataSO& quest = Define("quest");
    Start({&quest});
    engine::SceneObject& hud = world.CreateObject("Task");
    auto& tracker = hud.AddComponent<UICurrentTaskTracker>();
    UIQuestItem& row = Row("Row", &hud);
    tracker.uiQuestItem = engine::Ref(&row);
    // Runs the tracker once before any load, when it must hide the row instead of leaving it
    // blank.
    Frames(1);
    EXPECT_FALSE(row.Object().ActiveSelf()) << "no task is known before the load";

    Load(Saved("quest", true, false));
    // No frame runs between Load and these checks, so the tracker must fill and show the row while
    // the load is being handled.
    ASSERT_NE(tracker.currentQuestStatus, nullptr);
    EXPECT_EQ(tracker.currentQuestStatus->questID, "quest");
    EXPECT_EQ(row.textQuestName->Text(), "quest");
    EXPECT_TRUE(row.Object().ActiveSelf());
}

TEST_F(QuestPanelsTest, TheBadgeShowsAnUnclaimedRewardAlsoInALoadedGame) {
    const QuestDataSO& quest = Define("quest");
    Start({&quest});
    engine::SceneObject& button = world.CreateObject("Button");
    auto& badge = button.AddComponent<UINotifQuest>();
    engine::SceneObject& mark = world.CreateObject("Badge", &button);
    badge.objNotif = engine::Ref(&mark);
    Frames(1);
    EXPECT_FALSE(mark.ActiveSelf());

    auto saved = std::make_shared<std::vector<std::shared_ptr<QuestStatus>>>();
    auto record = std::make_shared<QuestStatus>();
    record->questID = "quest";
    // The record is completed and nothing here marks its reward as claimed, which is the state the
    // badge has to report.
    record->isActive = record->isCompleted = true;
    saved->push_back(record);
    Load(saved);
    // The quest was completed in the save, not in this session, so the badge must look at the
    // loaded records and cannot wait for a completion event.
    EXPECT_TRUE(mark.ActiveSelf());
    // Claiming the only waiting reward clears the badge within the call.
    QuestClass::ClaimQuestReward(&quest);
    EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
