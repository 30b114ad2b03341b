// Hired workers on a real navigation mesh with the shipped digger, sweeper, grave and litter: hiring,
// the roster across loads, the order of a digger's work, and the races in which someone else finishes
// a worker's task first.

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/core/economy/InventoryManager.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/workers/AIWorker.h"
#include "graveyard/workers/WorkerManager.h"
#include "services/save/SaveManager.h"
#include "services/save/SaveTypes.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// What covering one grave in its default skins adds to the balance. Digging pays nothing, so the
// races that start from a flat grave expect 0.
constexpr int kFee = 10000;

// Two plots 20 m apart share one walkable ground, and a roster takes on workers as their items
// enter the inventory. Tests prepare graves through GraveOn and FilledGraveOn, hire a worker, let
// the world run for some seconds, and then compare the graves, the balance and the worker's state.
// The plots are registered before the roster is created.
class WorkersTest : public gravestest::GravesTest {
protected:
    WorkersTest() {
        RegisterGraveyardTypes();
        RegisterSaveTypes();
        engine::nav::NavBakeInput ground;
        ground.AddTriangles({{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        registry = world.Find("Registry")->GetComponent<KuburanManager>();
        // The array position, the plot's index and its place in the registry's list agree, so a
        // saved lahan index of 1 means plots[1], at x = 20.
        for (int i = 0; i < 2; ++i) plots[i] = &Plot(i, Vec3(i * 20.0f, 0, 0));
        roster = &world.CreateObject("Workers").AddComponent<WorkerManager>();
        Frames(1);
    }

    LahanChunk& Plot(int index, Vec3 at) {
        engine::SceneObject& object = world.CreateObject("Plot" + std::to_string(index));
        object.SetPosition(at);
        auto& plot = object.AddComponent<LahanChunk>();
        plot.index = index;
        plot.isUnlocked = true;
        for (int p = 0; p < 2; ++p) {
            engine::SceneObject& point = world.CreateObject("Point" + std::to_string(p), &object);
            // The points lie at local x = -3 and x = 3, both at z = -3. The first point of
            // plots[1] is therefore at (17, 0, -3) in the world.
            point.SetLocalPosition(Vec3(-3.0f + 6.0f * p, 0, -3));
            plot.workerPatrolPoints.push_back(&point);
        }
        registry->lahanChunks.push_back(&plot);
        return plot;
    }
    /// A grave of `plot`, bought: flat.
    Interactable_Lahat& GraveOn(LahanChunk& plot, Vec3 offset) {
        // The parent is set before the local position, so the offset counts from the plot and not
        // from the world's origin. The grave and the plot know each other before the unlocking.
        Interactable_Lahat& grave = NewGrave("Grave" + std::to_string(plot.lahats.size()));
        grave.Object().SetParent(&plot.Object());
        grave.Object().SetLocalPosition(offset);
        grave.lahan = &plot;
        plot.lahats.push_back(&grave);
        grave.SetUnlockLahat();
        return grave;
    }
    /// A grave of `plot` with a pallbearer's coffin in it, waiting to be covered.
    Interactable_Lahat& FilledGraveOn(LahanChunk& plot, Vec3 offset) {
        // The pit is dug by hand through the keeper's own interaction, so this has to run before a
        // digger is hired for the plot, or the digger might take up the grave halfway. Tests read
        // the balance afterwards, so the preparation does not count.
        Interactable_Lahat& grave = GraveOn(plot, offset);
        grave.Interact({});
        TapSectors(Dig(grave), 5);
        Frames(1);
        EXPECT_TRUE(grave.SetStartFilling());
        grave.SetFilledStartWaitCoverCountdown("graveyard/clump", false);
        return grave;
    }
    // Null when the id is unknown or names an item that is not a worker.
    const ItemData_Worker* Item(const std::string& id) {
        return dynamic_cast<const ItemData_Worker*>(ItemClass::GetItemByID(id));
    }
    // Hiring is nothing more than adding the item: the roster reacts by appending a record with
    // its live worker. The last record is read, so this is only for a worker not yet on the
    // roster. The reference is good until the worker is dismissed or a load takes it down.
    AIWorker& Hire(const std::string& id) {
        EXPECT_TRUE(PlayerInventory::AddItem(Item(id), 1));
        return *roster->workerOwned.back().activeWorkerModel;
    }
    static bool Patrolling(const AIWorker& worker) {
        // Both halves are needed: the brain must be back in the idle state and no task may still
        // be held.
        return worker.brain->CurrentState() == worker.idleState.Get() && !worker.IsOnTask();
    }
    // The record a save would bring: it names the worker and the plot but has no live worker,
    // which the load has to create.
    static WorkerStatus Saved(const std::string& id, bool isActive, int lahanIndex) {
        WorkerStatus record;
        record.workerDataID = id;
        record.isActive = isActive;
        record.assignedLahanIndex = lahanIndex;
        return record;
    }
    // Puts the records where a load leaves them and announces the load. The list is taken by
    // value, so a caller can load the same one twice. The frame afterwards lets removed workers
    // go.
    void Load(std::vector<WorkerStatus> saved) {
        SaveManager& save = SaveManager::Instance();
        save.loaded_WorkerStatus = std::move(saved);
        TRSave::LoadedAll();
        Frames(1);
    }
    int LiveWorkers() {
        std::vector<AIWorker*> found;
        world.Find("Workers")->GetComponentsInChildren<AIWorker>(found);
        // A worker already marked for destruction can still be found among the children, so it is
        // left out of the count.
        return static_cast<int>(
            std::count_if(found.begin(), found.end(), [](AIWorker* w) { return !w->Object().Destroying(); }));
    }

    engine::nav::Navigation navigation{world};
    KuburanManager* registry = nullptr;
    LahanChunk* plots[2] = {};
    WorkerManager* roster = nullptr;
};

TEST_F(WorkersTest, AHiredWorkerStartsAtItsPlotsFirstPatrolPointAndTakesNoSlot) {
    const ItemData_Worker* digger = Item("worker_penggali_2");
    // Three of the item still make one worker, and none of them shows up among the player's items.
    ASSERT_TRUE(PlayerInventory::AddItem(digger, 3));
    ASSERT_EQ(roster->workerOwned.size(), 1u) << "one worker whatever the count";
    const WorkerStatus& record = roster->workerOwned.front();
    EXPECT_TRUE(record.isActive);
    EXPECT_EQ(record.assignedLahanIndex, 1);
    ASSERT_TRUE(record.activeWorkerModel);
    EXPECT_EQ(record.activeWorkerModel->kavlingAssigmentArea.Get(), plots[1]);
    const Vec3 start = plots[1]->workerPatrolPoints.front()->Position();
    EXPECT_LT(glm::distance(record.activeWorkerModel->Object().Position(), start), 0.05f);
    EXPECT_TRUE(InventoryManager::Instance().playerItem.empty());
    EXPECT_TRUE(roster->IsWorkerOwned(digger));
    EXPECT_FALSE(roster->IsWorkerOwned(Item("worker_penggali_1")));
}

TEST_F(WorkersTest, ADismissedWorkerLeavesTheGroundsAndStaysOnTheRosterUndeployed) {
    AIWorker& sweeper = Hire("worker_penyapu_1");
    roster->RemoveWorker(engine::Ref<AIWorker>(&sweeper));
    Frames(1);
    EXPECT_EQ(LiveWorkers(), 0);
    ASSERT_EQ(roster->workerOwned.size(), 1u);
    EXPECT_FALSE(roster->workerOwned.front().isActive);
    // -1 stands for no plot. The record itself stays, which is why the worker still counts as
    // owned.
    EXPECT_EQ(roster->workerOwned.front().assignedLahanIndex, -1);
    EXPECT_TRUE(roster->activeWorker.empty());
    EXPECT_TRUE(roster->IsWorkerOwned(Item("worker_penyapu_1")));
}

TEST_F(WorkersTest, ALoadSkipsOnlyTheUnknownWorkersAndTakesTheEarlierOnesDown) {
    // This worker's own saved record names plot 7, so she disappears with the load: the live one
    // is taken down and the record is not restored.
    Hire("worker_penyapu_1");
    const std::vector<WorkerStatus> saved = {
        Saved("worker_penggali_1", true, 0),   // restored on its plot
        Saved("worker_gone", true, 0),         // an item the game no longer has
        Saved("worker_penyapu_1", true, 7),    // a plot the scene does not have
        Saved("worker_penyapu_2", false, -1),  // owned, not deployed
    };
    // Loading twice shows that a load replaces the roster instead of adding to it; otherwise the
    // second round would end with four records and two live workers.
    for (int load = 0; load < 2; ++load) {
        Load(saved);
        ASSERT_EQ(roster->workerOwned.size(), 2u) << "load " << load;
        EXPECT_EQ(roster->workerOwned[0].workerDataID, "worker_penggali_1");
        EXPECT_TRUE(roster->workerOwned[0].activeWorkerModel);
        EXPECT_EQ(roster->workerOwned[1].workerDataID, "worker_penyapu_2");
        EXPECT_FALSE(roster->workerOwned[1].activeWorkerModel);
        EXPECT_EQ(LiveWorkers(), 1) << "the earlier workers are taken down, load " << load;
    }
}

TEST_F(WorkersTest, ADiggerCoversTheFilledGraveFirstThenDigsTheFlatOneAndPatrolsAgain) {
    // The flat grave is first in the plot's list, so going by list order alone would have the
    // digger dig before covering.
    Interactable_Lahat& flat = GraveOn(*plots[0], Vec3(-2, 0, 2));
    Interactable_Lahat& filled = FilledGraveOn(*plots[0], Vec3(2, 0, 2));
    const int before = CurrencyClass::GetCurrentTRAmount();
    AIWorker& digger = Hire("worker_penggali_1");

    Seconds(25);
    EXPECT_EQ(filled.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_EQ(flat.State(), LAHAT_STATE::DIGGED_EMPTY);
    // Exactly one fee, for the covering. The newly dug grave adds nothing.
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), before + kFee);
    EXPECT_TRUE(Patrolling(digger));
}

TEST_F(WorkersTest, AGraveOfAnotherPlotNeverGivesADiggerWork) {
    AIWorker& digger = Hire("worker_penggali_1");
    // On the other plot, at (20, 0, 2), yet on the same walkable ground: the digger could get
    // there, so only its assignment keeps it away.
    Interactable_Lahat& elsewhere = GraveOn(*plots[1], Vec3(0, 0, 2));
    Seconds(15);
    EXPECT_EQ(elsewhere.State(), LAHAT_STATE::FLAT);
    EXPECT_TRUE(Patrolling(digger));
}

TEST_F(WorkersTest, APatrolPointListedTwiceOrGoneStillGivesTheWorkerARound) {
    // The same point twice and a point since removed: nothing else to draw but the one live point.
    auto& points = plots[0]->workerPatrolPoints;
    // With the push below, the list reads live, removed, live, with the same live point twice. A
    // draw that insisted on a point other than the last one would find none, so the round has to
    // accept the same point again.
    points[1]->Destroy();
    points.push_back(points[0]);
    Frames(1);
    AIWorker& digger = Hire("worker_penggali_1");
    Seconds(6);
    EXPECT_TRUE(Patrolling(digger));
    EXPECT_EQ(digger.idleState->nextPatrolPath.Get(), points[0].Get());
}

// One way of being beaten to a grave. `first` is a plain function pointer, so the lambdas in the
// table can capture nothing and get the grave and the test as arguments.
struct Race {
    const char* name;
    /// Finishes or starts the grave's work before the digger gets there.
    void (*first)(Interactable_Lahat& grave, gravestest::GravesTest& test);
    // The state the digger sets out for. It decides how the grave is prepared and whether a fee is
    // due.
    LAHAT_STATE waiting;
};

class DiggerRace : public WorkersTest, public testing::WithParamInterface<Race> {};

TEST_P(DiggerRace, TheDiggerReturnsToPatrolAndTheGravePaysOnce) {
    const Race& race = GetParam();
    // Far down the aisle, so that the walk there gives the others time to come first.
    Interactable_Lahat& grave = race.waiting == LAHAT_STATE::FLAT ? GraveOn(*plots[0], Vec3(12, 0, 10))
                                                                  : FilledGraveOn(*plots[0], Vec3(12, 0, 10));
    // Taken after the grave is prepared and before anyone works on it, so the difference at the
    // end holds only what the race itself paid.
    const int before = CurrencyClass::GetCurrentTRAmount();
    AIWorker& digger = Hire("worker_penggali_1");
    Seconds(1);
    // The walk from the patrol point at (-3, 0, -3) to (12, 0, 10) is almost 20 m. After one
    // second the digger has its target but is still far from it, and that is when the rival steps
    // in.
    ASSERT_EQ(digger.taskTarget.Get(), &grave.Object()) << "on its way";
    race.first(grave, *this);

    Seconds(20);
    EXPECT_TRUE(Patrolling(digger));
    // Neither kind of work may be left running: a digger who arrived late and started again would
    // show here or as a second fee below.
    EXPECT_FALSE(grave.IsDigging());
    EXPECT_FALSE(grave.IsCovering());
    const int paid = CurrencyClass::GetCurrentTRAmount() - before;
    EXPECT_EQ(paid, race.waiting == LAHAT_STATE::FLAT ? 0 : kFee);
}

INSTANTIATE_TEST_SUITE_P(
    WhoeverComesFirst, DiggerRace,
    testing::Values(
        Race{"ThePlayerDigsIt",
             [](Interactable_Lahat& grave, gravestest::GravesTest&) {
                 grave.Interact({});
                 // Three rounds over five spots, fifteen taps in all.
                 for (int tap = 0; tap < 3; ++tap)
                     for (Vec3 at : {Vec3(0.4f, 0, 0), Vec3(-0.4f, 0, 0), Vec3(0, 0, 0.8f), Vec3(0, 0, -0.8f),
                                     Vec3(0.4f, 0, 0.8f)})
                         grave.currentDigObjectInteractive->TapSoilAt(at);
             },
             LAHAT_STATE::FLAT},
        Race{"AnotherWorkerDigsIt",
             [](Interactable_Lahat& grave, gravestest::GravesTest&) {
                 // The other worker needs half a second, so the digging is still going on when
                 // this returns and ends through the callback during the following wait. The grave
                 // is captured by reference and outlives it.
                 grave.StartDiggingByWorker(0.5f, nullptr, [&grave] { grave.FinishDiggingByWorker(); });
             },
             LAHAT_STATE::FLAT},
        Race{"ThePlayerCoversIt",
             [](Interactable_Lahat& grave, gravestest::GravesTest&) {
                 grave.Interact({});
                 // A copy, because accepting a clump may change the grave's own list during the
                 // loop. Clumps that are gone or about to go are skipped.
                 const auto clumps = grave.currentDigObjectInteractive->listTanahDragable;
                 for (const auto& clump : clumps)
                     if (engine::SceneObject* object = clump.Get(); object && !object->Destroying())
                         grave.currentDigObjectInteractive->Accept(*object);
             },
             LAHAT_STATE::DIGGED_FILLED},
        Race{"TheFamilyCoversIt",
             [](Interactable_Lahat& grave, gravestest::GravesTest&) { grave.ForceCoverdByFamilies(); },
             LAHAT_STATE::DIGGED_FILLED}),
    [](const testing::TestParamInfo<Race>& row) { return row.param.name; });

TEST_F(WorkersTest, ASweeperBeatenToItsLitterPatrolsAndSweepsTheNextPiece) {
    AIWorker& sweeper = Hire("worker_penyapu_1");
    // Taken once, before she moves, so both pieces lie at fixed places whatever her patrol does:
    // the first about 7.2 m from here, the second about 3.6 m.
    const Vec3 start = sweeper.Object().Position();
    auto litter = [&](Vec3 offset) {
        engine::SceneObject& piece = loader.Instantiate("litter/leaves");
        piece.SetPosition(start + offset);
        // Returned as a Ref because the piece is destroyed once swept. The Ref then tests false,
        // which is how the checks below see that it is gone.
        return engine::Ref<InteractableRubbish>(piece.GetComponent<InteractableRubbish>());
    };
    const engine::Ref<InteractableRubbish> first = litter(Vec3(6, 0, 4));
    Seconds(1.5f);
    ASSERT_EQ(sweeper.taskTarget.Get(), &first->Object());
    first->Interact({});  // the keeper sweeps it up while she walks
    Seconds(4);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Patrolling(sweeper));

    // Laid down only once she is patrolling again, so sweeping it shows that losing the first
    // piece did not leave her stuck.
    const engine::Ref<InteractableRubbish> second = litter(Vec3(-2, 0, 3));
    Seconds(15);
    EXPECT_FALSE(second) << "swept by the sweeper";
    EXPECT_TRUE(Patrolling(sweeper));
}

}  // namespace
