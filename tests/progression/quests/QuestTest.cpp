// Quests on a real world: taking them after a new game's load, progress from money, the completion
// sequence (once, however much progress arrives during it), claiming, and restoring saved records.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "graveyard/GraveyardTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/save/SaveManager.h"
#include "services/save/SaveTypes.h"

namespace {

using namespace TamrokCode;
using Quest::QuestClass;
using Quest::QuestStatus;

// Runs quests through the real manager and database while `taken` and `completed` log the ids in
// the order the events arrive. A test defines its quests, calls Start once, and then drives
// progress or loads records; save requests are counted in `saves`.
class QuestTest : public foundationtest::FoundationTest {
protected:
    QuestTest() {
        RegisterGraveyardTypes();
        RegisterProgressionTypes();
        RegisterSaveTypes();
    }

    // `extra` has to start with a comma unless it is empty, since it follows the last field
    // directly.
    const QuestDataSO& Define(const std::string& id, const std::string& extra) {
        return Asset<QuestDataSO>("data/quests/" + id, R"({"type": "QuestDataSO", "questID": ")" + id +
                                                           R"(", "overrideQuestNames": ")" + id + "\"" +
                                                           extra + "}");
    }
    /// The quests in database order, a manager, a save manager, and the frames until the first load
    /// has taken what can be taken.
    void Start(const std::vector<const QuestDataSO*>& quests) {
        engine::SceneObject& root = world.CreateObject("Quests");
        manager = &root.AddComponent<Quest::QuestManager>();
        auto& database = root.AddComponent<Quest::QuestDatabase>();
        database.questManager = engine::Ref<Quest::QuestManager>(manager);
        for (const QuestDataSO* quest : quests) database.allQuestData.emplace_back(quest);
        save = &root.AddComponent<SaveManager>();
        root.AddComponent<GPGS_SaveGame>();
        // The requests are heard here, not by the save manager.
        installed.Reset();
        // The earlier handle is released first, because a plain assignment would run Install
        // before letting the old handle go.
        installed = TRSave::Install(saves);
        // Subscribed before the frames below, so that quests taken by the very first load are
        // logged too.
        takenSub =
            QuestClass::OnQuestTaken.Subscribe([this](const QuestDataSO* q) { taken.push_back(q->questID); });
        completedSub = QuestClass::OnQuestCompleted.Subscribe(
            [this](const QuestDataSO* q) { completed.push_back(q->questID); });
        Frames(8);
    }
    // Dereferences without a check, so the quest must be one given to Start. Tests call it afresh
    // for each check, which keeps them right even if a load replaces the record.
    QuestStatus& Status(const QuestDataSO& quest) { return *QuestClass::GetQuestStatus(&quest); }

    Quest::QuestManager* manager = nullptr;
    SaveManager* save = nullptr;
    std::vector<std::string> taken, completed;
    // Declared after the vectors and so destroyed before them, as the callbacks push into those
    // vectors.
    engine::Subscription takenSub, completedSub;
};

TEST_F(QuestTest, ANewGameTakesTheQuestsWithoutRequirementsAndTheNextOnesFollowTheirCompletion) {
    const QuestDataSO& first = Define("first", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 2)");
    const QuestDataSO& next = Define("next", R"(, "questRequirement": ["data/quests/first"])");
    Start({&first, &next});
    EXPECT_EQ(taken, std::vector<std::string>{"first"});
    // One step of two leaves the quest open; the second reaches the amount, and the frame after it
    // carries out the completion.
    QuestClass::AddProgressQuest(&first, 1);
    EXPECT_FALSE(Status(first).isCompleted);
    QuestClass::AddProgressQuest(&first, 1);
    Frames(1);
    EXPECT_TRUE(Status(first).isCompleted);
    EXPECT_EQ(completed, std::vector<std::string>{"first"});
    // "next" is taken in the same frame in which its only requirement completes, with no load in
    // between.
    EXPECT_EQ(taken, (std::vector<std::string>{"first", "next"}));
    EXPECT_GE(saves.Count(SaveRequest::Forced), 1);
}

TEST_F(QuestTest, MoneyCountsOnlyForActiveQuestsOfItsCurrencyAndKind) {
    const QuestDataSO& diamonds = Define(
        "diamonds",
        R"(, "questTodo": "COLLECT_CURRENCY", "currencyQuest": {"currencyType": "DIAMOND"}, "amount": 10)");
    const QuestDataSO& spend =
        Define("spend",
               R"(, "questTodo": "SPEND_CURRENCY", "currencyQuest": {"currencyType": "TR"}, "amount": 1000)");
    Start({&diamonds, &spend});
    // Matches neither quest: one wants diamonds, and the other counts money of this currency only
    // when it is spent. The later calls add 3 to the first and 250 to the second, and no frame is
    // needed for that.
    CurrencyEvent::IncreaseCurrency({CURRENCY_TYPE::TR, 500});
    CurrencyEvent::IncreaseCurrency({CURRENCY_TYPE::DIAMOND, 3});
    CurrencyEvent::DecreaseCurrency({CURRENCY_TYPE::TR, 250});
    EXPECT_EQ(Status(diamonds).currentProgress, 3);
    EXPECT_EQ(Status(spend).currentProgress, 250);
}

TEST_F(QuestTest, AQuestCompletesOnceHoweverMuchProgressArrivesDuringItsFade) {
    // An amount of 1 means that a single step starts the completion, and the fade then stretches
    // it over several frames.
    const QuestDataSO& quest =
        Define("fade", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 1, "isFadeBlack": true)");
    Start({&quest});
    QuestClass::AddProgressQuest(&quest, 1);
    Frames(3);
    // Both calls land inside the running fade. They must neither finish the quest early, as the
    // next check shows, nor start a second completion, which would log "fade" twice.
    QuestClass::AddProgressQuest(&quest, 1);
    QuestClass::CompleteQuest(&quest);
    EXPECT_FALSE(Status(quest).isCompleted);
    Frames(12);
    EXPECT_TRUE(Status(quest).isCompleted);
    EXPECT_EQ(completed, std::vector<std::string>{"fade"});
    // Progress after the completion must not start the sequence again either, so the log still
    // holds one entry.
    QuestClass::AddProgressQuest(&quest, 5);
    Frames(12);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(QuestTest, AQuestCompletedBeforeItWasTakenCountsAsTakenAndItsRewardIsClaimedOnce) {
    world.CreateObject("Economy").AddComponent<CurrencyManager>();
    const QuestDataSO& gate = Define("gate", "");
    const QuestDataSO& quest = Define(
        "early",
        R"(, "questRequirement": ["data/quests/gate"], "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 1,
                    "questReward": {"rewardType": "CURRENCY", "currencyReward": {"currencyType": "TR", "amount": 700}})");
    Start({&gate, &quest});
    // "gate" is taken but not completed anywhere in this test, so the quest's requirement stays
    // unmet and it remains untaken.
    EXPECT_FALSE(Status(quest).isActive);
    QuestClass::AddProgressQuest(&quest, 1);
    Frames(2);
    EXPECT_TRUE(Status(quest).isCompleted);
    EXPECT_TRUE(Status(quest).IsActiveOnUI());
    // Claimed twice on purpose: a second payment would bring the money to 1400 instead of 700.
    QuestClass::ClaimQuestReward(&quest);
    QuestClass::ClaimQuestReward(&quest);
    EXPECT_TRUE(Status(quest).isClaimed);
    EXPECT_EQ(CurrencyManager::Instance().tr, 700);
}

TEST_F(QuestTest, ALoadRestoresSavedRecordsTheLaterOfTwoWinsAndUnknownQuestsAreIgnored) {
    const QuestDataSO& a = Define("a", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 9)");
    const QuestDataSO& b = Define("b", "");
    Start({&a, &b});
    auto saved = std::make_shared<std::vector<std::shared_ptr<QuestStatus>>>();
    // The entries are applied in list order, so "a" ends at 5 and not at 2. Both lie below the
    // target of 9, which keeps the quest from completing, and "ghost" has no definition in the
    // database.
    for (auto [id, progress] : {std::pair{"a", 2}, {"ghost", 4}, {"a", 5}}) {
        auto entry = std::make_shared<QuestStatus>();
        entry->questID = id;
        entry->isActive = true;
        entry->currentProgress = progress;
        entry->targetProgress = 9;
        saved->push_back(entry);
    }
    save->loaded_QuestStatus = saved;
    // This is the second load of the test: Start has already let the first one take both quests.
    save->LoadedData();
    Frames(4);
    EXPECT_EQ(Status(a).currentProgress, 5);
    EXPECT_TRUE(Status(a).isActive);
    // b had no record: it was taken afresh by the first load and keeps that.
    EXPECT_TRUE(Status(b).isActive);
}

TEST_F(QuestTest, AQuestSavedAtItsTargetButNotYetCompletedCompletesAtTheLoad) {
    const QuestDataSO& counted = Define("counted", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 3)");
    const QuestDataSO& talk = Define("talk", R"(, "questTodo": "DIALOG_COMPLETE")");
    Start({&counted, &talk});
    auto saved = std::make_shared<std::vector<std::shared_ptr<QuestStatus>>>();
    for (const char* id : {"counted", "talk"}) {
        auto entry = std::make_shared<QuestStatus>();
        entry->questID = id;
        entry->isActive = true;
        // "counted" is saved at 3 of 3 and "talk" at 0 of 0. Comparing progress with target alone
        // would complete both, so a target of zero has to be left out of that check.
        entry->currentProgress = std::string(id) == "counted" ? 3 : 0;
        entry->targetProgress = std::string(id) == "counted" ? 3 : 0;
        saved->push_back(entry);
    }
    save->loaded_QuestStatus = saved;
    save->LoadedData();
    Frames(12);
    EXPECT_TRUE(Status(counted).isCompleted);
    // A quest with nothing to count completes only by its own action.
    EXPECT_FALSE(Status(talk).isCompleted);
    // The log proves that the completion ran as an event, once, and was not merely set in the
    // record.
    EXPECT_EQ(completed, std::vector<std::string>{"counted"});
}

}  // namespace
