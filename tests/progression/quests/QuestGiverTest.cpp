// Quest givers and the compass on a real world: after a load an active quest's giver is marked and
// guided to and a finished one's is gone; the one arrow yields to the coffin and comes back; and the
// compass places and labels its markers by the view.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/UIGuideDistance.h"
#include "graveyard/GraveyardTypes.h"
#include "player/Player_JenazahHandler.h"
#include "progression/ProgressionTypes.h"
#include "progression/quests/NPC_Quest.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestCompassManager.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/VFX_QuestType.h"
#include "progression/ui/UICompassQuestTracker.h"
#include "progression/ui/UIItemCompass.h"
#include "services/save/SaveManager.h"
#include "services/save/SaveTypes.h"

namespace {

using namespace TamrokCode;
using Quest::QuestClass;
using Quest::QuestStatus;
using Records = std::vector<std::shared_ptr<QuestStatus>>;

// A small world with a player, a coffin handler and a guide arrow, in which tests define quests,
// start the managers, place givers and then load. That order matters: givers hold quest
// definitions, and Load writes into the save manager that Start creates. The raw pointers refer to
// components owned by the world, and `save` stays null until Start has run.
class QuestGiverTest : public foundationtest::FoundationTest {
protected:
    QuestGiverTest() {
        RegisterGraveyardTypes();
        RegisterProgressionTypes();
        RegisterSaveTypes();
        // The arrow hangs under the player and is handed to the hub, so the code under test and
        // Guides() look at one and the same arrow.
        engine::SceneObject& keeper = world.CreateObject("Player");
        hub = &keeper.AddComponent<Player::PlayerManager>();
        coffin = &keeper.AddComponent<Player::Player_JenazahHandler>();
        guide = &world.CreateObject("Guide", &keeper).AddComponent<UIGuideDistance>();
        hub->questUIGuideDistance = engine::Ref(guide);
    }

    const QuestDataSO& Define(const std::string& id, const std::string& extra = "") {
        // `extra` is pasted before the closing brace, so it has to begin with a comma. The asset
        // path ends in the id, which is why "questRequirement" can name another quest as
        // "data/quests/done".
        return Asset<QuestDataSO>("data/quests/" + id, R"({"type": "QuestDataSO", "questID": ")" + id +
                                                           R"(", "overrideQuestNames": ")" + id + "\"" +
                                                           extra + "}");
    }
    // Runs no frame itself: tests add their givers afterwards, so that these and the managers go
    // through their first frame together.
    void Start(const std::vector<const QuestDataSO*>& quests) {
        engine::SceneObject& root = world.CreateObject("Quests");
        auto& manager = root.AddComponent<Quest::QuestManager>();
        auto& database = root.AddComponent<Quest::QuestDatabase>();
        database.questManager = engine::Ref(&manager);
        for (const QuestDataSO* quest : quests) database.allQuestData.emplace_back(quest);
        save = &root.AddComponent<SaveManager>();
    }
    /// A giver of `quest` at `at`, with its two effects.
    Quest::NPC_Quest& Giver(const QuestDataSO& quest, engine::Vec3 at) {
        engine::SceneObject& object = world.CreateObject(quest.questID, nullptr);
        object.SetPosition(at);
        auto& giver = object.AddComponent<Quest::NPC_Quest>();
        giver.quest = engine::AssetRef(&quest);
        giver.showUIGuideDistanceToPlayer = true;
        auto& vfx = object.AddComponent<Quest::VFX_QuestType>();
        vfx.mainQuest = engine::Ref(&world.CreateObject("Main", &object));
        vfx.sideQuest = engine::Ref(&world.CreateObject("Side", &object));
        giver.vfxQuestType = engine::Ref(&vfx);
        return giver;
    }
    // The records are put in place before the load is announced, so whatever reacts to the
    // announcement finds the new ones. Null stands for a load that found nothing.
    void Load(std::shared_ptr<Records> saved) {
        save->loaded_QuestStatus = std::move(saved);
        TRSave::LoadedAll();
        Frames(3);
    }
    static std::shared_ptr<QuestStatus> Record(const std::string& id, bool active, bool completed) {
        auto record = std::make_shared<QuestStatus>();
        record->questID = id;
        record->isActive = active;
        record->isCompleted = completed;
        return record;
    }
    // Searches the main quest targets only, by object handle; a giver listed there twice still
    // gives a plain true.
    bool Marked(const Quest::NPC_Quest& giver) const {
        const auto& targets = Quest::QuestCompassManager::Instance().mainQuest;
        return std::find(targets.begin(), targets.end(), giver.Object().Self()) != targets.end();
    }
    // All three conditions are needed: a hidden arrow may still hold its last target, and that
    // must not count as guiding.
    bool Guides(const Quest::NPC_Quest& giver) const {
        return guide->Object().ActiveSelf() && guide->hasSet &&
               guide->targetTransform == giver.Object().Self();
    }

    Player::PlayerManager* hub = nullptr;
    Player::Player_JenazahHandler* coffin = nullptr;
    UIGuideDistance* guide = nullptr;
    SaveManager* save = nullptr;
};

TEST_F(QuestGiverTest, AfterEachLoadAnActiveQuestsGiverIsMarkedAndGuidedToAndAFinishedOnesIsGone) {
    // The three form a chain: "open" needs "done", and "later" needs "open". With "done" finished
    // and "open" under way, "later" is still locked.
    const QuestDataSO& done = Define("done");
    const QuestDataSO& open = Define("open", R"(, "questRequirement": ["data/quests/done"])");
    const QuestDataSO& later = Define("later", R"(, "questRequirement": ["data/quests/open"])");
    Start({&done, &open, &later});
    Quest::NPC_Quest& doneGiver = Giver(done, {5, 0, 0});
    Quest::NPC_Quest& openGiver = Giver(open, {0, 0, 8});
    Quest::NPC_Quest& laterGiver = Giver(later, {-5, 0, 0});
    Frames(1);

    // "done" is saved as both active and completed, and completed has to win: its giver is hidden,
    // not marked. "later" gets no record at all.
    auto saved = std::make_shared<Records>(Records{Record("done", true, true), Record("open", true, false)});
    Load(saved);
    EXPECT_FALSE(doneGiver.Object().ActiveSelf());
    EXPECT_TRUE(Marked(openGiver));
    EXPECT_TRUE(Guides(openGiver));
    EXPECT_TRUE(openGiver.vfxQuestType->mainQuest->ActiveSelf());
    EXPECT_FALSE(Marked(laterGiver));
    EXPECT_FALSE(laterGiver.vfxQuestType->mainQuest->ActiveSelf());

    // A second load of a new game in the same scene shows its state instead.
    Load(std::make_shared<Records>());
    Frames(4);
    // The first load hid this giver, so the second has to show it again. With no records "done" is
    // open to be taken once more, while "open" is locked behind it and loses its mark.
    EXPECT_TRUE(doneGiver.Object().ActiveSelf());
    EXPECT_TRUE(Marked(doneGiver));
    EXPECT_FALSE(Marked(openGiver));
}

TEST_F(QuestGiverTest, TheArrowGuidesTheCarriedCoffinAndThenPointsToTheGiverAgain) {
    const QuestDataSO& quest = Define("quest");
    Start({&quest});
    Quest::NPC_Quest& giver = Giver(quest, {0, 0, 8});
    Frames(1);
    // Set before the load, so the quest is taken while the coffin is already being carried and its
    // giver must leave the arrow alone.
    coffin->isHoldingJenazah = true;
    Load(nullptr);
    // Without an active quest the next check would hold for the wrong reason, so the test stops
    // here if the quest was not taken.
    ASSERT_TRUE(QuestClass::IsQuestActive(&quest));
    EXPECT_FALSE(Guides(giver));

    // The flag and the arrow are cleared before the input call, so that when the change is
    // announced nothing else claims the arrow. No frame is run: the giver has to take it back
    // within the call.
    coffin->isHoldingJenazah = false;
    guide->StopGuide();
    Input::PlayerInputClass::SetPlayerHoldJenazah(false);
    EXPECT_TRUE(Guides(giver));
    // Taking up another coffin with no grave ready: the arrow stops pointing here.
    Input::PlayerInputClass::SetPlayerHoldJenazah(true);
    EXPECT_FALSE(guide->Object().ActiveSelf());
    Input::PlayerInputClass::SetPlayerHoldJenazah(false);
    EXPECT_TRUE(Guides(giver));
    // The arrow must go off within the call itself, whereas the giver and its mark are given two
    // frames to disappear.
    QuestClass::CompleteQuest(&quest);
    EXPECT_FALSE(guide->Object().ActiveSelf());
    Frames(2);
    EXPECT_FALSE(giver.Object().ActiveSelf());
    EXPECT_FALSE(Marked(giver));
}

TEST_F(QuestGiverTest, TheBarMarksEachTargetOnceAndDropsAMarkerWhoseTargetIsHiddenOrNoLongerOne) {
    const QuestDataSO& first = Define("first");
    const QuestDataSO& second = Define("second", R"(, "questRequirement": ["data/quests/first"])");
    Start({&first, &second});
    Quest::NPC_Quest& firstGiver = Giver(first, {0, 0, 8});
    Quest::NPC_Quest& secondGiver = Giver(second, {4, 0, 8});
    engine::SceneObject& bar = world.CreateObject("Bar");
    auto& tracker = bar.AddComponent<UICompassQuestTracker>();
    // The tracker is wired by hand, and its template is switched off before the first frame so
    // that it does not show as a marker itself.
    tracker.parentItemCompass = engine::Ref(&world.CreateObject("Markers", &bar));
    engine::SceneObject& shape = world.CreateObject("Template", &bar);
    shape.AddComponent<engine::ui::UiRect>();
    tracker.templateMainQuest = engine::Ref(&shape.AddComponent<UIItemCompass>());
    shape.SetActive(false);
    Frames(1);
    // Counts instead of searching, so a target marked twice gives 2 and fails. Empty references
    // are skipped before the target is read.
    auto markersOf = [&](const Quest::NPC_Quest& giver) {
        return std::count_if(tracker.currentCompassItem.begin(), tracker.currentCompassItem.end(),
                             [&](const engine::Ref<UIItemCompass>& marker) {
                                 return marker && marker->compassTargetTransform == giver.Object().Self();
                             });
    };

    Load(std::make_shared<Records>(Records{Record("first", true, true), Record("second", true, false)}));
    // The load has already made this giver a target. Announcing it a second time must not add a
    // second marker, and the size check below also rules out leftover entries.
    Quest::QuestCompassManager::Instance().SetTransformQuest(secondGiver.Object().Self(),
                                                             QUEST_TYPE::STORY_MAIN_QUEST);
    Frames(1);
    EXPECT_EQ(markersOf(secondGiver), 1);
    EXPECT_EQ(markersOf(firstGiver), 0);
    EXPECT_EQ(tracker.currentCompassItem.size(), 1u);
    // The finished quest's giver is hidden: announced all the same, its marker lasts until the next frame.
    Quest::QuestCompassManager::Instance().SetTransformQuest(firstGiver.Object().Self(),
                                                             QUEST_TYPE::STORY_MAIN_QUEST);
    EXPECT_EQ(markersOf(firstGiver), 1);
    Frames(1);
    EXPECT_EQ(markersOf(firstGiver), 0);

    // A new game loaded in the same scene: the second quest is not taken, though its giver stays.
    Load(std::make_shared<Records>());
    Frames(2);
    // Proves that the giver is still visible, so its marker can only have gone because the quest
    // is no longer a target.
    ASSERT_TRUE(secondGiver.Object().ActiveSelf());
    EXPECT_EQ(markersOf(secondGiver), 0);
    EXPECT_EQ(markersOf(firstGiver), 1);
}

TEST_F(QuestGiverTest, CompassMarkersSitByTheAngleToTheViewAndShowWholeMetres) {
    struct Row {
        engine::Vec3 target;
        float x;
    };
    // The view at the origin looks along +Z with a 60° field; the bar is 600 units wide.
    const Row rows[] = {{{0, 0, 10}, 0},      {{10, 0, 10}, 300},
                        {{-10, 0, 10}, -300}, {{10 * 0.26795f, 5, 10}, 150},
                        {{0, 0, -10}, 300},   {{0, 3, 0}, 0}};
    engine::SceneObject& view = world.CreateObject("View");
    engine::SceneObject& bar = world.CreateObject("Bar");
    auto& tracker = bar.AddComponent<UICompassQuestTracker>();
    tracker.mainCam = view.Self();
    tracker.fieldOfView = 60;
    auto& rect = bar.AddComponent<engine::ui::UiRect>();
    rect.size = {600, 50};
    tracker.compassBar = engine::Ref(&rect);
    auto& marker = world.CreateObject("Marker", &bar).AddComponent<engine::ui::UiRect>();
    for (const Row& row : rows) {
        // The same marker serves all rows, so the last row's 0 has to be written over the 300 left
        // by the row before it.
        tracker.SetMarkerPosition(marker, row.target);
        EXPECT_NEAR(marker.offset.x, row.x, 0.5f) << row.target.x << " " << row.target.z;
    }

    Frames(1);
    engine::SceneObject& target = world.CreateObject("Target");
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding halves up would show
    // 3m for the first, and cutting off would show 3m for the second.
    for (auto [metres, text] : {std::pair{2.5f, "2m"}, {3.5f, "4m"}, {0.4f, "0m"}}) {
        // Placed relative to the player, because the distance is measured from there and not from
        // the view.
        target.SetPosition(hub->Object().Position() + engine::Vec3(metres, 0, 0));
        EXPECT_EQ(tracker.DistaceFromPlayer(target.Self()), text);
    }
    // An empty target yields no text at all, not "0m".
    EXPECT_EQ(tracker.DistaceFromPlayer({}), "");
}

}  // namespace
