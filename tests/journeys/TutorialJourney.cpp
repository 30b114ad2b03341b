// A new keeper follows the tutorial by what the game shows him: the task at the top left says what to
// do, the arrow over his head points where, and Mbah Darmo explains it; he talks to Darmo, opens and
// digs a grave, receives a guest, carries the coffin and covers it, reports back, opens and digs a
// second grave, and claims every reward from the quest list, the diamonds of which reach the first
// achievement. Options are picked by number key and by pointer. The same again with a restart after
// every step and one with the coffin on his head: it still finishes, and nothing pays twice.

#include <functional>
#include <string>
#include <vector>

#include "engine/dialogue/DialoguePanel.h"
#include "foundation/ui/UIGuideDistance.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "journeys/Journey.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestStatus.h"
#include "progression/ui/UICurrentTaskTracker.h"
#include "progression/ui/UIQuestItem.h"

namespace journeys {
namespace {

constexpr const char* kFirstGrave = "Plot1/Grave1";
constexpr const char* kSecondGrave = "Plot1/Grave2";
constexpr const char* kQuestRows = "Feedback/Panels/QuestPanel/Card/List/View/Rows";
/// The steps of the tutorial on a journey's pilot; `stage` marks a stage of the journey.
class Tutorial {
public:
    Tutorial(pilot::Pilot& game, std::function<void(const std::string&)> stage, bool restarts)
        : pilot(&game), Stage(std::move(stage)), restarts_(restarts), mourners_(game) {}

    void Start() {
        pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
        pilot->Wait(0.5);
        pilot->Type("Sari");
        pilot->Click("InsertPlayerName/Card/Ok");
        // The task shows two seconds after the game is loaded.
        pilot->Wait(2.5);
    }

    engine::World& World() const { return pilot->Game().GetWorld(); }
    /// The keeper's own coins: the balance less what mourners have tipped meanwhile.
    int Coins() const { return pilot->Read("CurrencyManager.tr").get<int>() - mourners_.Total(); }
    int Diamonds() const { return pilot->Read("CurrencyManager.diamond").get<int>(); }
    bool Booked(const std::string& grave) const {
        return pilot->Read(grave + ":Interactable_Lahat.isBooked").get<bool>();
    }
    std::string State(const std::string& grave) const { return journeys::GraveState(*pilot, grave); }

    /// The quest the task on the heads-up display shows, or "".
    std::string Task() const {
        engine::SceneObject* task = World().Find("Hud/Quests/Left");
        auto* tracker = task ? task->GetComponent<TamrokCode::UICurrentTaskTracker>() : nullptr;
        return tracker && tracker->currentQuestStatus ? tracker->currentQuestStatus->questID : std::string();
    }
    /// What the arrow over the keeper points at, when it shows.
    std::string Arrow() const {
        if (!Has("Player/Guide")) return {};
        auto target = pilot->Read("Player/Guide:UIGuideDistance.targetTransform");
        return target.is_string() ? target.get<std::string>() : std::string();
    }
    void ExpectTask(const std::string& quest, const std::string& arrow) {
        pilot->Until([&] { return Task() == quest; }, 10, "the task " + quest);
        if (!arrow.empty()) pilot->Until([&] { return Arrow() == arrow; }, 5, "the arrow on " + arrow);
    }
    const TamrokCode::Quest::QuestStatus* Status(const std::string& quest) const {
        engine::SceneObject* graveyard = World().Find("Graveyard");
        for (const auto& status : graveyard->GetComponent<TamrokCode::Quest::QuestManager>()->allQuest)
            if (status->questID == quest) return status.get();
        return nullptr;
    }
    void UntilCompleted(const std::string& quest, double seconds) {
        pilot->Until([&] { return Status(quest)->isCompleted; }, seconds, quest + " completed");
    }

    /// Opens the quest list (J), claims the quest's reward and checks that exactly it was paid.
    void Claim(const std::string& quest, int coins, int diamonds) {
        AwaitPopUps(*pilot);
        pilot->Wait(0.3);
        pilot->Press("J");
        pilot->Until([&] { return Has(kQuestRows); }, 3, "the quest list");
        pilot->Wait(0.4);
        Stage("claim-" + quest);
        engine::SceneObject* claim = nullptr;
        for (engine::SceneObject* row : World().Find(kQuestRows)->Children()) {
            auto* item = row->GetComponent<TamrokCode::UIQuestItem>();
            if (item && item->questStatus && item->questStatus->questID == quest)
                claim = row->Find("Progress/Claim");
        }
        ASSERT_NE(claim, nullptr) << quest << " is not listed";
        const int beforeCoins = Coins(), beforeDiamonds = Diamonds();
        PressOn(*pilot, *claim);
        pilot->Wait(0.5);
        EXPECT_TRUE(Status(quest)->isClaimed) << quest;
        EXPECT_EQ(Coins() - beforeCoins, coins) << quest;
        EXPECT_EQ(Diamonds() - beforeDiamonds, diamonds) << quest;
        // The reward card, and an achievement's pop-up, leave by themselves; Escape closes the list.
        AwaitPopUps(*pilot);
        pilot->Wait(2.8);
        for (int tries = 0; tries < 3 && Has("Feedback/Panels/QuestPanel"); ++tries) {
            pilot->Press("Escape");
            pilot->Wait(0.4);
        }
        ASSERT_FALSE(Has("Feedback/Panels/QuestPanel"));
    }

    /// Talks to Mbah Darmo to the end, answering every choice: `answers[i]` (1 first) by `picks[i]`.
    void Talk(const std::vector<int>& answers, const std::vector<Pick>& picks) {
        EXPECT_EQ(TalkToDarmo(*pilot, answers, picks, Stage), answers.size());
    }

    /// Taps round the soil until the grave is dug.
    void Dig(const std::string& grave) {
        TapUntilDug(*pilot, grave);
        ASSERT_EQ(State(grave), "DIGGED_EMPTY");
    }
    void Open(const std::string& grave) {
        Face(grave);
        pilot->Press("E");
        pilot->Wait(0.6);
        pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
        pilot->Wait(0.5);
        ASSERT_EQ(State(grave), "FLAT");
    }

    void Receive(const std::string& grave) {
        Face("Loket");
        pilot->Press("E");
        pilot->Until([&] { return CustomerAtCounter(*pilot) != nullptr; }, 30, "a customer at the counter");
        pilot->Wait(0.5);
        Stage("reception");
        AcceptOnto(*pilot, grave);
        pilot->Wait(0.5);
        if (Has("Feedback/Panels/ReceptionPanel")) pilot->Press("Escape");
        pilot->Wait(0.5);
    }
    void TakeCoffin(const std::string& grave) { TakeCoffinFor(*pilot, grave); }
    void LowerAndCover(const std::string& grave) {
        Face(grave);
        pilot->Press("E");
        pilot->Wait(1);
        ASSERT_EQ(State(grave), "DIGGED_FILLED");
        // Once the coffin is down the arrow points to the grave for the covering.
        pilot->Until([&] { return Arrow() == "Quests/FirstBurial"; }, 2, "the arrow back on the grave");
        pilot->Press("E");
        pilot->Wait(0.8);
        for (int clump = 1; clump <= 6 && State(grave) != "ACTIVE_FILLED"; ++clump)
            pilot->Drag(grave + "/Soil/DigObject/Clump" + std::to_string(clump),
                        grave + "/Soil/DigObject/Hole");
        pilot->Wait(0.5);
        ASSERT_EQ(State(grave), "ACTIVE_FILLED");
    }

    /// With restarts: quits and starts again on the same data folder, and checks that the start paid
    /// nothing and the task is where it was.
    void Step(const std::string& name) {
        Stage(name);
        if (!restarts_) return;
        const int coins = Coins(), diamonds = Diamonds();
        const std::string task = Task();
        const int claimed = Achievements().ClaimedCount();
        // A save asked for by the last change is written at the end of its frame.
        pilot->Wait(0.2);
        pilot->Restart();
        pilot->Wait(3);
        EXPECT_FALSE(Has("InsertPlayerName/Card")) << "the name is kept";
        EXPECT_EQ(Coins(), coins) << "after " << name;
        EXPECT_EQ(Diamonds(), diamonds) << "after " << name;
        EXPECT_EQ(Achievements().ClaimedCount(), claimed) << "after " << name;
        if (!task.empty()) pilot->Until([&] { return Task() == task; }, 5, "the task " + task + " again");
    }
    const TamrokCode::AchievementManager& Achievements() const {
        return *World().Find("Quests")->GetComponent<TamrokCode::AchievementManager>();
    }

    /// The whole tutorial to the second grave; `coffinRestart` quits once with the coffin on his head.
    void Play(bool coffinRestart) {
        ExpectTask("quest_meet_darmo", "Darmo/MeetQuest");
        Stage("task-darmo");
        Talk({2, 1}, {Pick::Key, Pick::Pointer});
        UntilCompleted("quest_meet_darmo", 3);
        Claim("quest_meet_darmo", 1000, 0);
        Step("met-darmo");

        ExpectTask("quest_dig_grave", "Quests/DigGrave");
        Open(kFirstGrave);
        pilot->Press("E");
        pilot->Wait(0.8);
        Stage("dig");
        Dig(kFirstGrave);
        UntilCompleted("quest_dig_grave", 3);
        Claim("quest_dig_grave", 0, 2);
        Step("dug");

        ExpectTask("quest_receive_guest", "Quests/ReceiveGuest");
        Receive(kFirstGrave);
        UntilCompleted("quest_receive_guest", 3);
        Claim("quest_receive_guest", 2000, 0);
        Step("received");

        ExpectTask("quest_first_burial", "Quests/FirstBurial");
        // A restart sends the booked hearse away; as the task says, the next guest is received then.
        if (!Booked(kFirstGrave)) Receive(kFirstGrave);
        TakeCoffin(kFirstGrave);
        // Carrying, the arrow points to the booked grave.
        EXPECT_EQ(Arrow(), kFirstGrave);
        Stage("carry");
        if (coffinRestart) {
            Step("carrying");
            // The coffin went with the quit; the grave waits dug for the next guest.
            EXPECT_EQ(State(kFirstGrave), "DIGGED_EMPTY");
            EXPECT_EQ(Task(), "quest_first_burial");
            Receive(kFirstGrave);
            TakeCoffin(kFirstGrave);
        }
        const int beforeFee = Coins();
        LowerAndCover(kFirstGrave);
        Stage("covered");
        const int fee = pilot->Read(std::string(kFirstGrave) + ":Interactable_Lahat.fee").get<int>();
        // The family tips at the covering when it sits by the grave already, else once it has sat there.
        pilot->Until([&] { return Coins() - beforeFee >= fee + FamilyTip(fee); }, 30, "the family's tip");
        EXPECT_EQ(Coins() - beforeFee, fee + FamilyTip(fee));
        UntilCompleted("quest_first_burial", 3);
        Claim("quest_first_burial", 0, 3);
        Step("buried");

        ExpectTask("quest_darmo_again", "Darmo/AgainQuest");
        Talk({1}, {Pick::Key});
        UntilCompleted("quest_darmo_again", 3);
        Claim("quest_darmo_again", 2500, 0);
        Step("reported");

        ExpectTask("quest_second_grave", "Quests/SecondGrave");
        Open(kSecondGrave);
        UntilCompleted("quest_second_grave", 3);
        Claim("quest_second_grave", 2000, 0);
        Step("second-opened");

        ExpectTask("quest_dig_second_grave", "Quests/DigSecondGrave");
        Face(kSecondGrave);
        pilot->Press("E");
        pilot->Wait(0.8);
        Dig(kSecondGrave);
        UntilCompleted("quest_dig_second_grave", 3);
        // The ten diamonds of the tutorial reach the first achievement, whose pop-up pays it at once.
        Claim("quest_dig_second_grave", 5000, 5);
        EXPECT_EQ(Achievements().ClaimedCount(), 1);
        Step("second-dug");

        ExpectTask("quest_receive_customers", "Quests/ReceiveCustomers");
        Stage("next");
        EXPECT_EQ(Diamonds(), 5 + 2 + 3 + 5);
        EXPECT_EQ(Achievements().ClaimedCount(), 1);
    }

private:
    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }

    pilot::Pilot* pilot;
    std::function<void(const std::string&)> Stage;
    bool restarts_ = false;
    MournerTips mourners_;
};

TEST_F(Journey, Tutorial) {
    Begin("gameplay");
    Tutorial tutorial(
        *pilot, [this](const std::string& name) { Stage(name); }, false);
    tutorial.Start();
    tutorial.Play(false);
}

TEST_F(Journey, TutorialRestarts) {
    Begin("gameplay");
    Tutorial tutorial(
        *pilot, [this](const std::string& name) { Stage(name); }, true);
    tutorial.Start();
    tutorial.Play(true);
}

}  // namespace
}  // namespace journeys
