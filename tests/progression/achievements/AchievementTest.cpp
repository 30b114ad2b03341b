// Achievements on a real world: counting money and items, completing once with the reward paid at once
// through the pop-up, the list of open ones, and keeping them in the saved quest list so that a new
// start neither completes nor pays them again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/data/AchievementDataSO.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/GraveyardTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/achievements/AchievementClass.h"
#include "progression/achievements/AchievementDatabase.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/Panel_Achievement.h"
#include "progression/achievements/Panel_AchievementCompleted.h"
#include "progression/achievements/UIAchievementTrackItem.h"
#include "progression/quests/QuestStatus.h"
#include "services/save/SaveManager.h"
#include "services/save/SaveTypes.h"

namespace {

using namespace TamrokCode;
using Records = std::vector<std::shared_ptr<Quest::QuestStatus>>;

// Start builds the managers and panels, Load hands over a saved game or none, and only then do
// gains from Gain or CollectItem count towards achievements. The tests keep to that order and read
// the results from the manager, the balance and the records to be saved.
class AchievementTest : public foundationtest::FoundationTest {
protected:
    AchievementTest() {
        RegisterGraveyardTypes();
        RegisterProgressionTypes();
        RegisterSaveTypes();
    }

    // The text in extra goes in right behind the name and before the closing brace, so it has to
    // be empty or begin with a comma. Other achievements can name this one as a requirement by the
    // path "data/achievements/" plus its id.
    const AchievementDataSO& Define(const std::string& id, const std::string& extra) {
        return Asset<AchievementDataSO>("data/achievements/" + id,
                                        R"({"type": "AchievementDataSO", "achievementID": ")" + id +
                                            R"(", "overrideAchievementName": ")" + id + "\"" + extra + "}");
    }
    // Begins with a comma so that it can be joined to other fields for Define. The two braces at
    // the end close the currency reward and the reward; Define closes the whole.
    static std::string Pays(int diamonds) {
        return R"(, "reward": {"rewardType": "CURRENCY", "currencyReward": {"currencyType": "DIAMOND", "amount": )" +
               std::to_string(diamonds) + "}}";
    }

    /// Money, the panels with the completion pop-up, the achievements in order and a save manager; no load
    /// yet.
    void Start(const std::vector<const AchievementDataSO*>& assets, bool enabled = true) {
        money = &world.CreateObject("Economy").AddComponent<CurrencyManager>();
        engine::SceneObject& panelsRoot = world.CreateObject("Panels");
        auto& panels = panelsRoot.AddComponent<PanelsManager>();
        engine::SceneObject& shapes = world.CreateObject("Templates");
        // Switched off before anything is put under it, so the pop-up and the list below serve as
        // templates and are not active themselves.
        shapes.SetActive(false);
        engine::SceneObject& popUp = world.CreateObject("Completed", &shapes);
        auto& completed = popUp.AddComponent<Panel_AchievementCompleted>();
        completed.uIAchievementTrackItem =
            engine::Ref(&world.CreateObject("Row", &popUp).AddComponent<UIAchievementTrackItem>());
        panels.panelAchievementCompleted = engine::Ref<PanelBase>(&completed);
        engine::SceneObject& list = world.CreateObject("List", &shapes);
        auto& panel = list.AddComponent<Panel_Achievement>();
        panel.parentContent = engine::Ref(&world.CreateObject("Rows", &list));
        panel.templateTrackItem =
            engine::Ref(&world.CreateObject("Row", &list).AddComponent<UIAchievementTrackItem>());
        panels.panelAchievement = engine::Ref<PanelBase>(&panel);

        engine::SceneObject& root = world.CreateObject("Achievements");
        manager = &root.AddComponent<AchievementManager>();
        // Set before the first frame, so the manager already starts out switched on or off.
        manager->isEnable = enabled;
        auto& database = root.AddComponent<AchievementDatabase>();
        database.achievementManager = engine::Ref(manager);
        // The order of the assets is kept in the database.
        for (const AchievementDataSO* asset : assets) database.achievementDatas.emplace_back(asset);
        save = &root.AddComponent<SaveManager>();
        // After this frame each asset has its status, so Status can be asked for before any load.
        Frames(1);
    }
    /// A saved game holding one achievement, claimed at `progress`.
    static std::shared_ptr<Records> SavedClaimed(const std::string& id, int progress) {
        // The prefix marks the record as an achievement within the list it shares with quests;
        // SavedStatuses writes the same form.
        auto record = std::make_shared<Quest::QuestStatus>();
        record->questID = "achievement:" + id;
        record->isActive = record->isCompleted = record->isClaimed = true;
        record->currentProgress = progress;
        return std::make_shared<Records>(Records{record});
    }
    /// Hands `saved` (or no list) to the managers as a load does.
    void Load(std::shared_ptr<Records> saved) {
        // The list has to be in place before LoadedAll announces the load. A null list stands for
        // a game without saved quests.
        save->loaded_QuestStatus = std::move(saved);
        TRSave::LoadedAll();
        Frames(3);
    }
    // Goes through CurrencyClass like any other income, so the achievements hear of it without
    // being called directly.
    void Gain(CURRENCY_TYPE type, int amount) { CurrencyClass::AddCurrency({type, amount}); }
    AchievementStatus& Status(const AchievementDataSO& asset) {
        // The asset must be one that was passed to Start, as the result is dereferenced unchecked.
        return *manager->GetAchievementStatus(&asset);
    }

    CurrencyManager* money = nullptr;
    AchievementManager* manager = nullptr;
    SaveManager* save = nullptr;
};

TEST_F(AchievementTest, AReachedTargetCompletesOncePaysAtOnceAndTheClaimIsKeptInTheSavedQuestList) {
    const AchievementDataSO& coins = Define("coins", R"(, "amount": 1000)" + Pays(7));
    Start({&coins});
    // A new game needs its load too, because gains are not evaluated before it.
    Load(nullptr);
    Gain(CURRENCY_TYPE::TR, 600);
    EXPECT_FALSE(Status(coins).isCompleted);
    // The total goes from 600 to 1200 and passes 1000. Completing, claiming and paying all happen
    // within this call, with no frame between.
    Gain(CURRENCY_TYPE::TR, 600);
    EXPECT_TRUE(Status(coins).isClaimed);
    EXPECT_EQ(money->diamond, 7);
    // Spending never lowers the counter, and passing the target again pays nothing more.
    CurrencyClass::SpendCurrency({CURRENCY_TYPE::TR, 500});
    Gain(CURRENCY_TYPE::TR, 5000);
    EXPECT_EQ(money->diamond, 7);
    // 600 + 600 + 5000 make 6200; the 500 spent are not taken off.
    EXPECT_EQ(manager->collectedTRTotal, 6200);

    const Records records = manager->SavedStatuses();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->questID, "achievement:coins");
    EXPECT_TRUE(records[0]->isClaimed);
    // The saved progress follows the counter beyond the target of 1000, so a later start can
    // restore the full total from it.
    EXPECT_EQ(records[0]->currentProgress, 6200);
}

TEST_F(AchievementTest, ANewStartRestoresTheCountersAndNeitherCompletesNorPaysAgain) {
    const AchievementDataSO& coins = Define("coins", R"(, "amount": 1000)" + Pays(7));
    const AchievementDataSO& more = Define("more", R"(, "amount": 9000)" + Pays(3));
    Start({&coins, &more});
    const std::shared_ptr<Records> saved = SavedClaimed("coins", 1500);

    // Money that comes in before the saved game is restored is not evaluated.
    Gain(CURRENCY_TYPE::TR, 2000);
    // 2000 would be enough for the target of 1000, but without a load it must not complete, or a
    // claimed achievement would be paid a second time.
    EXPECT_FALSE(Status(coins).isCompleted);
    Load(saved);
    // The balances' own load raises a gain of nothing, which evaluates again.
    Gain(CURRENCY_TYPE::TR, 0);
    EXPECT_EQ(money->diamond, 0);
    EXPECT_TRUE(Status(coins).isClaimed);
    // The saved 1500 replaces the 2000 gained before the load and is not added to it.
    EXPECT_EQ(manager->collectedTRTotal, 1500);
    // This one has no record of its own in the save; it takes its progress from the counter
    // restored through the other.
    EXPECT_EQ(Status(more).currentProgress, 1500);
    // 1500 + 7500 is exactly 9000, so reaching the target is enough and it need not be passed. The
    // 3 diamonds below are this reward alone.
    Gain(CURRENCY_TYPE::TR, 7500);
    EXPECT_TRUE(Status(more).isClaimed);
    EXPECT_EQ(money->diamond, 3);
}

TEST_F(AchievementTest, SwitchedOffTheLoadedAchievementsAreSavedAgainAsTheyCame) {
    const AchievementDataSO& coins = Define("coins", R"(, "amount": 1000)" + Pays(7));
    // Switched off from the start, so the loaded record has to be carried through to the next save
    // unchanged; otherwise playing with achievements off would lose the claim.
    Start({&coins}, false);
    Load(SavedClaimed("coins", 1500));
    Gain(CURRENCY_TYPE::TR, 2000);
    EXPECT_EQ(money->diamond, 0);
    const Records records = manager->SavedStatuses();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->questID, "achievement:coins");
    EXPECT_TRUE(records[0]->isClaimed);
    // Still the loaded 1500: the 2000 gained meanwhile are not counted.
    EXPECT_EQ(records[0]->currentProgress, 1500);
}

TEST_F(AchievementTest, ItemAchievementsOfOneItemShareACounterAndNothingCountsWhileSwitchedOff) {
    // The item is made first, as both achievements refer to it by its path.
    Flower("melati");
    const AchievementDataSO& few = Define(
        "few",
        R"(, "achievementToDo": "GET_SPECIFIC_ITEM", "item": "data/items/melati", "amount": 2)" + Pays(1));
    const AchievementDataSO& many = Define(
        "many",
        R"(, "achievementToDo": "GET_SPECIFIC_ITEM", "item": "data/items/melati", "amount": 5)" + Pays(2));
    Start({&few, &many});
    Load(nullptr);
    // Both achievements name the same item, so there is one counter and not two. Three pieces then
    // complete the target of 2 and bring the other to 3 of 5.
    ASSERT_EQ(manager->collectSpecificItem.size(), 1u);
    manager->CollectItem("melati", 3);
    EXPECT_TRUE(Status(few).isClaimed);
    EXPECT_EQ(Status(many).currentProgress, 3);

    manager->isEnable = false;
    // Counted, these three would make 6 and complete the target of 5.
    manager->CollectItem("melati", 3);
    Gain(CURRENCY_TYPE::TR, 100);
    EXPECT_EQ(Status(many).currentProgress, 3);
    // An empty argument is answered with false and needs no special care from the caller.
    EXPECT_FALSE(AchievementClass::IsAchievementAlreadyAchieved({}));
}

TEST_F(AchievementTest, TheListShowsOpenAchievementsFollowsTheirCountersAndDropsAClaimedOne) {
    const AchievementDataSO& first = Define("first", R"(, "amount": 100)" + Pays(1));
    // Stays closed until the first one is claimed, so the list begins with a single row.
    const AchievementDataSO& second =
        Define("second", R"(, "amount": 500, "requirements": ["data/achievements/first"])" + Pays(1));
    Start({&first, &second});
    Load(nullptr);
    auto* panel = dynamic_cast<Panel_Achievement*>(PanelsManager::Instance().OpenPanelAchievement());
    ASSERT_NE(panel, nullptr);
    Frames(1);
    ASSERT_EQ(panel->achievementTrackItems.size(), 1u);
    // Compares addresses: the row holds the manager's own status, not a copy, and so sees the
    // counter change.
    EXPECT_EQ(panel->achievementTrackItems[0]->achievementStatus.get(), &Status(first));

    // 150 completes the first at 100, which opens the second. One frame later the list still has
    // one row, but for the other achievement.
    Gain(CURRENCY_TYPE::TR, 150);
    Frames(1);
    ASSERT_EQ(panel->achievementTrackItems.size(), 1u);
    EXPECT_EQ(panel->achievementTrackItems[0]->achievementStatus.get(), &Status(second));
    // The 150 were gained while the second was still closed, and they count towards it all the
    // same.
    EXPECT_EQ(Status(second).currentProgress, 150);
}

}  // namespace
