// The scene bridges of quests on a real world: game events re-raised for the scene, one quest's state as
// scene events (told again after a load), a plot's state, manual progress and completion, and a count
// of the graveyard that keeps a quest from falling behind what was already done.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EventSlot.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/economy/TransactionClass.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "progression/quests/LahanEventCheck.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestEventCheck.h"
#include "progression/quests/QuestFixture.h"
#include "progression/quests/QuestListener.h"
#include "progression/quests/QuestObject_GraveyardProgression.h"
#include "progression/quests/QuestObject_ManualAddProgression.h"
#include "progression/quests/QuestObject_ManualCompletion.h"

namespace {

using namespace TamrokCode;
using Quest::QuestClass;
using Quest::QuestStatus;

/// Counts the raises of one scene event.
struct Heard {
    // The handler keeps a pointer to this object, so a Heard must stay where it is once it
    // listens: no copying or moving into a container. It holds one subscription, so each event
    // needs its own Heard.
    void Listen(engine::EventSlot<>& slot) {
        subscription = slot.Subscribe([this] { ++count; });
    }
    int count = 0;
    engine::Subscription subscription;
};

class QuestBridgesTest : public questtest::QuestFixture {
protected:
    // Each bridge gets a scene object of its own, so two of the same kind in one test do not
    // affect each other.
    template <typename T>
    T& Add(const std::string& name) {
        return world.CreateObject(name).AddComponent<T>();
    }
};

TEST_F(QuestBridgesTest, APurchaseRaisesTheSkinEventOfItsKindOnceAndOtherGoodsNone) {
    const ItemData& grave = Asset(
        "data/items/nisan", R"({"type": "ItemData_Skin", "itemID": "nisan", "skinType": "LAHAT_NISAN"})");
    const ItemData& crew =
        Asset("data/items/crew", R"({"type": "ItemData_Skin", "itemID": "crew", "skinType": "PALL_BASE"})");
    const ItemData& flower = Flower("melati");
    auto& listener = Add<Quest::QuestListener>("Listener");
    Frames(1);
    Heard lahat, pallbearer;
    lahat.Listen(listener.OnAnyItemSkinLahatBought);
    pallbearer.Listen(listener.OnAnyItemSkinPallbearerBought);
    // Three pieces are bought each time, yet each skin event is expected once: it tells of a
    // purchase, not of the pieces. LAHAT_NISAN belongs to the grave's event, PALL_BASE to the
    // crew's, and the flower to neither.
    for (const ItemData* bought : {&grave, &crew, &flower}) TransactionClass::OnItemBought.Raise(bought, 3);
    // A purchase without an item must pass without an event, so the counts below stay at 1.
    TransactionClass::OnItemBought.Raise(nullptr, 1);
    EXPECT_EQ(lahat.count, 1);
    EXPECT_EQ(pallbearer.count, 1);

    Heard dug;
    dug.Listen(listener.OnAnyLahatDigged);
    KuburanClass::TriggerEventAnyLahatDigged();
    EXPECT_EQ(dug.count, 1);
}

TEST_F(QuestBridgesTest, AfterALoadAWatchedQuestTellsItsStateTakenOnceOrCompletedOnce) {
    const QuestDataSO& open = Define("open", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 4)");
    // One quest is to be loaded as taken and the other as completed, so both outcomes are seen in
    // a single load.
    const QuestDataSO& done = Define("done");
    Start({&open, &done});
    auto& watchOpen = Add<Quest::QuestEventCheck>("WatchOpen");
    watchOpen.questDataSO = engine::AssetRef(&open);
    auto& watchDone = Add<Quest::QuestEventCheck>("WatchDone");
    watchDone.questDataSO = engine::AssetRef(&done);
    Frames(1);
    // Listening starts before the load, because the state is told as events and a later listener
    // would miss it.
    Heard taken, notYet, completed;
    taken.Listen(watchOpen.OnQuestTakenEvent);
    notYet.Listen(watchOpen.OnQuestNotCompletedYetEvent);
    completed.Listen(watchDone.OnQuestCompletedEvent);

    auto saved = Saved("open", true, false);
    // Saved gives a list with one record; the second quest's record is added to the first list, so
    // both arrive in the same load.
    saved->push_back(Saved("done", true, true)->front());
    Load(saved);
    // Nothing is told during the load itself, only in the frames after it. The "not completed yet"
    // event may repeat while the quest is open, hence at least one, while taken and completed must
    // come exactly once.
    EXPECT_EQ(taken.count, 0);
    Frames(20);
    EXPECT_EQ(taken.count, 1);
    EXPECT_GE(notYet.count, 1);
    EXPECT_EQ(completed.count, 1);
    // Asking again about a quest already told as completed must not raise the event a second time.
    watchDone.CheckIfQuestCompleted();
    EXPECT_EQ(completed.count, 1);
}

TEST_F(QuestBridgesTest, ManualProgressAndCompletionActOnlyOnAnActiveQuest) {
    const QuestDataSO& first = Define("first");
    // "later" requires "first", so it is not active after the null load, and the first half of the
    // test works on a quest that cannot be moved yet.
    const QuestDataSO& later = Define(
        "later",
        R"(, "questRequirement": ["data/quests/first"], "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 3)");
    Start({&first, &later});
    Load(nullptr);
    auto& progress = Add<Quest::QuestObject_ManualAddProgression>("Progress");
    progress.QuestDataSO = engine::AssetRef(&later);
    auto& completion = Add<Quest::QuestObject_ManualCompletion>("Completion");
    completion.QuestDataSO = engine::AssetRef(&later);
    completion.delayBeforeComplete = 0.5f;

    progress.AddProgression(1);
    completion.CompleteQuest();
    // Eight frames outlast the delay of 0.5, as the second half shows, so the completion has had
    // its time and was refused, not merely late.
    Frames(8);
    EXPECT_EQ(QuestClass::GetQuestCurrentProgress(&later), 0);
    EXPECT_FALSE(QuestClass::IsQuestAlreadyCompleted(&later));

    // Completing the requirement makes "later" active within a few frames; only then may the same
    // two calls take effect.
    QuestClass::CompleteQuest(&first);
    Frames(4);
    ASSERT_TRUE(QuestClass::IsQuestActive(&later));
    progress.AddProgression(1);
    EXPECT_EQ(QuestClass::GetQuestCurrentProgress(&later), 1);
    // Progress is 1 of 3 here: a manual completion does not wait for the target. It does wait for
    // its delay, so the quest is still open after two frames and completed after eight.
    completion.CompleteQuest();
    Frames(2);
    EXPECT_FALSE(QuestClass::IsQuestAlreadyCompleted(&later));
    Frames(6);
    EXPECT_TRUE(QuestClass::IsQuestAlreadyCompleted(&later));
}

TEST_F(QuestBridgesTest, APlotWatcherTellsTheLoadedStateAndAPlotOutsideTheRegistryRaisesNothing) {
    engine::SceneObject& plotObject = world.CreateObject("Plot");
    auto& plot = plotObject.AddComponent<LahanChunk>();
    auto& registry = world.CreateObject("Graveyard").AddComponent<KuburanManager>();
    registry.lahanChunks.emplace_back(&plot);
    registry.Initailize();
    // Set after Initailize, so the locked state the watcher reads is the one chosen here.
    plot.isUnlocked = false;
    auto& watcher = Add<Quest::LahanEventCheck>("Watcher");
    auto& outside = Add<Quest::LahanEventCheck>("Outside");
    // The registry holds one plot, at index 0, so index 1 names none. Such a watcher must stay
    // silent and not report "locked".
    outside.lahanIndexToCheck = 1;
    Heard locked, unlocked, outsideLocked, outsideUnlocked;
    locked.Listen(watcher.OnLahanLocked);
    unlocked.Listen(watcher.OnLahanUnlocked);
    outsideLocked.Listen(outside.OnLahanLocked);
    outsideUnlocked.Listen(outside.OnLahanUnlocked);
    // Asked directly, the watcher tells the present state at once.
    watcher.LahanCheckUpdate();
    EXPECT_EQ(locked.count, 1);

    // A loaded game unlocks the plot without announcing it; the watcher looks again once the load is in.
    plot.isUnlocked = true;
    TRSave::LoadedAll();
    Frames(2);
    EXPECT_EQ(unlocked.count, 1);
    // The state is told again on each announcement, even though the plot was already unlocked, so
    // listeners must bear hearing it twice.
    KuburanClass::TriggerEventNewKavlingUnlocked();
    EXPECT_EQ(unlocked.count, 2);
    EXPECT_EQ(outsideLocked.count + outsideUnlocked.count, 0);
}

TEST_F(QuestBridgesTest, AGraveyardCountCatchesAQuestUpAndOneLoadedAtItsTargetCompletes) {
    auto& registry = world.CreateObject("Graveyard").AddComponent<KuburanManager>();
    for (const char* name : {"Plot1", "Plot2", "Plot3"})
        registry.lahanChunks.emplace_back(&world.CreateObject(name).AddComponent<LahanChunk>());
    const QuestDataSO& plots = Define("plots", R"(, "questTodo": "MANUAL_ADD_PROGRESSION", "amount": 3)");
    Start({&plots});
    auto& counter = Add<Quest::QuestObject_GraveyardProgression>("Counter");
    counter.QuestDataSO = engine::AssetRef(&plots);
    counter.count = Quest::GRAVEYARD_COUNT::UNLOCKED_KAVLING;
    Load(nullptr);
    // One plot already counts as open before the test unlocks any, and the load brings the quest
    // up to it without an event.
    EXPECT_EQ(QuestClass::GetQuestCurrentProgress(&plots), 1);
    // The registry changes before the event is raised, because the counter reads the plots when it
    // hears it.
    registry.lahanChunks[1]->isUnlocked = true;
    KuburanClass::TriggerEventNewKavlingUnlocked();
    EXPECT_EQ(QuestClass::GetQuestCurrentProgress(&plots), 2);

    // Saved in the frame the last plot was bought, before the completion that followed it.
    auto saved = Saved("plots", true, false);
    // The record says 3 of 3 but not completed. Only two plots are open in this world, so the
    // completion has to come from the saved progress: the lower count must not pull it back, and
    // no further event arrives to finish the quest.
    saved->front()->currentProgress = 3;
    saved->front()->targetProgress = 3;
    Load(saved);
    Frames(2);
    EXPECT_TRUE(QuestClass::IsQuestAlreadyCompleted(&plots));
}

}  // namespace
