// Mourners on a real navigation mesh with the shipped mourner and couple templates: the tip and tier
// tables, the visit and its tip, the stall's line and its share of the cap, graves that flatten under a
// visitor, superseded moves, ghost slowdowns and a couple's rounds. Whatever the road, nobody still
// holds a visit point or a place in a line afterwards.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/data/DataPelayat.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/registry/IdlePointArea.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "visitors/flowers/NaruhBungaSpawn.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/mourners/NpcPelayat.h"
#include "visitors/mourners/NpcPelayatManager.h"
#include "visitors/mourners/PelayatManager.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// The grave's tenth is rounded before it is added, and the flower's half is rounded on its own.
// For 5 and 15: 1.5 becomes 2, the sum is 7, half of that is 3.5 and becomes 4, which gives 11.
// Rounding 10.5 to even in one go would give 10. The last row would pass the top of int32_t and
// stays at INT32_MAX.
struct Tip {
    int32_t base;
    int32_t graveValue;
    bool boughtFlower;
    int32_t tip;
};

// TipFor is static, so the table needs no world.
class TipTable : public testing::TestWithParam<Tip> {};

TEST_P(TipTable, IsBasePlusATenthOfTheGraveThenHalfAgainForAFlower) {
    const Tip& row = GetParam();
    EXPECT_EQ(AIPelayat::TipFor(row.base, row.graveValue, row.boughtFlower), row.tip);
}

// 2.5 and 3.5 round to even: 2 and 4.
INSTANTIATE_TEST_SUITE_P(Mourners, TipTable,
                         testing::Values(Tip{10, 25, false, 12}, Tip{10, 25, true, 18},
                                         Tip{10, 35, false, 14}, Tip{10, 35, true, 21}, Tip{5, 15, false, 7},
                                         Tip{5, 15, true, 11}, Tip{INT32_MAX - 1, 100, true, INT32_MAX}));

// The tier is the number of unlocked graves divided by 4, rounded down and held at 5: 19 gives 4,
// 20 and 32 give 5. The type bound has steps of its own: with 6 graves it is 4, so types 0 to 3
// may come.
struct Tier {
    int unlockedGraves;
    int tier;
    /// Exclusive upper bound of the type drawn among eight.
    int typeBound;
};

class TierTable : public testing::TestWithParam<Tier> {};

TEST_P(TierTable, GrowsWithTheUnlockedGraves) {
    const Tier& row = GetParam();
    EXPECT_EQ(PelayatManager::TierFor(row.unlockedGraves), row.tier);
    EXPECT_EQ(PelayatManager::TypeBoundFor(row.unlockedGraves, 8), row.typeBound);
}

// The rows sit on both sides of the steps, such as 3 and 4 or 19 and 20 graves for the tier, and
// 14 and 15 for the last type. The bound is 1 even with no graves, so there is always a type to
// draw.
INSTANTIATE_TEST_SUITE_P(Mourners, TierTable,
                         testing::Values(Tier{0, 0, 1}, Tier{1, 0, 1}, Tier{2, 0, 2}, Tier{3, 0, 3},
                                         Tier{4, 1, 3}, Tier{5, 1, 3}, Tier{6, 1, 4}, Tier{8, 2, 5},
                                         Tier{10, 2, 6}, Tier{12, 3, 7}, Tier{14, 3, 7}, Tier{15, 3, 8},
                                         Tier{16, 4, 8}, Tier{19, 4, 8}, Tier{20, 5, 8}, Tier{32, 5, 8}));

// The bound shrinks with the list: 6 graves let 4 of eight types come, yet 7 graves let just 1 of
// three. It never falls to 0, which would leave nothing to draw, and it reaches the whole list at
// 15.
TEST(Mourners, ATypeListTooShortStillLetsTheFirstTypeCome) {
    EXPECT_EQ(PelayatManager::TypeBoundFor(1, 3), 1);
    EXPECT_EQ(PelayatManager::TypeBoundFor(7, 3), 1);
    EXPECT_EQ(PelayatManager::TypeBoundFor(15, 3), 3);
}

/// A plot with graves, the mourner spawner with the shipped types and template, a stall line and a
/// couples' line, all on one flat mesh. The spawner's timer is left out: tests spawn by hand.
class MournersWorld : public gravestest::GravesTest {
protected:
    // Sets up types, ground, plot, spawner and stall, then runs one frame so that all of it has
    // started before a test spawns anyone.
    MournersWorld() {
        // Done before the components and data of these types are used below.
        RegisterGraveyardTypes();
        engine::nav::NavBakeInput ground;
        // A 120 by 120 m square in two triangles facing up, large enough for the stall, the graves
        // and the way home.
        ground.AddTriangles({{-60, 0, -60}, {60, 0, -60}, {60, 0, 60}, {-60, 0, 60}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        plot = &world.CreateObject("Plot").AddComponent<LahanChunk>();
        world.Find("Registry")->GetComponent<KuburanManager>()->lahanChunks.emplace_back(plot);

        engine::SceneObject& spawner = world.CreateObject("Mourners");
        manager = &spawner.AddComponent<PelayatManager>();
        // The lists hold six entries, one for each tier from 0 to 5, and are indexed by it.
        manager->spawnRatesTimeRange.assign(6, engine::Vec2(10, 10));
        // The cap for each tier. The tests here have a single grave at most, which is tier 0, so 4
        // mourners.
        manager->pelayatMax = {4, 5, 7, 9, 11, 13};
        // Chance 0 to buy and 1 to visit without flowers make every mourner head for a grave.
        // Tests that need buyers override this with SetForceBuyFlower.
        manager->chancesBuyingFlower.assign(6, 0.0f);
        manager->chancesJiarahWithoutBuyingFlowers.assign(6, 1.0f);
        // The order counts: Spawn(type) takes an index into this list, so Spawn(2) is the third
        // entry.
        for (const char* type : {"01_warga", "02_tetangga", "03_sesepuh", "04_pegawai", "05_santri",
                                 "06_dukun", "07_karyawan", "08_perwira"})
            manager->allDataPelayat.emplace_back(
                engine::Assets::Get().Find<DataPelayat>(std::string("data/mourners/") + type));
        manager->pelayatSpawnPosition = &Point("Spawn", {0, 0, -20});
        manager->pelayatPositionPulang = &Point("Home", {-20, 0, -20});
        manager->pelayatSpawnedParent = &Point("Live", {});
        engine::SceneObject& idle = Point("Idle", {10, 0, 10});
        manager->idelPointArea.emplace_back(&idle.AddComponent<IdlePointArea>());
        engine::SceneObject& templates = Point("Templates", {});
        // Off before the mourner is made under it, so the template does not start a visit of its
        // own.
        templates.SetActive(false);
        manager->templatePelayat = engine::Ref<AIPelayat>(
            loader.Instantiate("people/mourner", &templates).GetComponent<AIPelayat>());

        engine::SceneObject& stallObject = Point("Stall", {10, 0, -10});
        stall = &stallObject.AddComponent<TokoBungaManager>();
        line = &Point("Line", {10, 0, -12}).AddComponent<QueueManager>();
        stall->queueManager = engine::Ref<QueueManager>(line);
        // The one flower on offer, so a buyer's wish is known beforehand.
        stall->allBunga.emplace_back(engine::Assets::Get().Find<ItemData_Bunga>("data/items/melati"));
        Frames(1);
    }

    engine::SceneObject& Point(const std::string& name, Vec3 at) {
        engine::SceneObject& object = world.CreateObject(name);
        object.SetPosition(at);
        return object;
    }

    /// A grave of the plot, dug, filled and covered by the keeper; it stays active for ten minutes.
    Interactable_Lahat& ActiveGrave() {
        // Takes a real grave through its whole course and does not just set the state, so the
        // points and events that visitors rely on are in place. The steps build on each other:
        // filling needs a dug grave, and covering needs a filled one.
        Interactable_Lahat& grave = DugGrave();
        plot->lahats.emplace_back(&grave);
        // Set before the grave turns active, when the duration starts to count. 600 s outlasts the
        // waits of these tests, so a grave flattens when a test says so and not by itself.
        grave.baseActiveDuration = 600;
        EXPECT_TRUE(grave.SetStartFilling());
        grave.SetFilledStartWaitCoverCountdown("graveyard/clump", false);
        grave.Interact({});
        // The keeper's digging covers the grave, and the clumps have to land before it becomes
        // active.
        DropAllClumps(Dig(grave));
        EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
        return grave;
    }

    engine::Ref<AIPelayat> Spawn(int type = 0) {
        // SpawnPelayat is not asked for a result, so success is read from the growth of the list.
        // When the cap is reached nothing is added and the Ref comes back empty; returning the
        // last entry regardless would pass off an older mourner as the new one.
        const size_t before = manager->pelayatList.size();
        manager->SpawnPelayat(manager->allDataPelayat[static_cast<size_t>(type)].Get());
        if (manager->pelayatList.size() == before) return {};
        return manager->pelayatList.back();
    }

    // A running total, so tests take it before an event and compare the difference.
    int32_t Money() const { return CurrencyClass::GetCurrentTRAmount(); }

    // The check that closes most visits: booked points and places in line are shared, so one left
    // behind would keep later mourners out for good.
    void ExpectNothingHeld(const Interactable_Lahat& grave) const {
        EXPECT_TRUE(grave.bookedJiarahPoint.empty()) << "a visit point is still booked";
        EXPECT_EQ(line->Count(), 0) << "a place in the stall's line is still held";
    }

    engine::nav::Navigation navigation{world};
    LahanChunk* plot = nullptr;
    PelayatManager* manager = nullptr;
    TokoBungaManager* stall = nullptr;
    QueueManager* line = nullptr;
};

TEST_F(MournersWorld, AVisitorSitsAtTheGraveTipsAndGoesHome) {
    Interactable_Lahat& grave = ActiveGrave();
    const int32_t before = Money();
    // Type 2 and not the default 0, so that a tip taken from the wrong entry could show.
    const engine::Ref<AIPelayat> pelayat = Spawn(2);
    ASSERT_TRUE(pelayat);
    ASSERT_TRUE(SecondsUntil(30, [&] { return pelayat->state == "Visiting"; }));
    EXPECT_FALSE(grave.bookedJiarahPoint.empty());
    const Currency base = KuburanClass::GetPelayatTipValue(pelayat->skinChanger->currentSkin.Get());
    EXPECT_EQ(base.amount, manager->allDataPelayat[2]->tipJiarah.amount) << "the tip goes by the skin worn";

    // Waits for the decision to go home, which is when the tip has been paid and the point
    // released; the mourner itself is destroyed later, at the end of the walk.
    ASSERT_TRUE(SecondsUntil(6, [&] { return pelayat->IsGoingHome(); }));
    EXPECT_EQ(Money(), before + AIPelayat::TipFor(base.amount, grave.GetLahatPrice().amount, false));
    EXPECT_TRUE(grave.bookedJiarahPoint.empty());
    ASSERT_TRUE(SecondsUntil(40, [&] { return !pelayat; }));
    EXPECT_TRUE(manager->pelayatList.empty());
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, ABuyerServedAtTheStallTipsHalfAgain) {
    Interactable_Lahat& grave = ActiveGrave();
    // Overrides the chance of 0 set in the fixture.
    manager->SetForceBuyFlower(true);
    const engine::Ref<AIPelayat> buyer = Spawn();
    ASSERT_TRUE(SecondsUntil(40, [&] { return line->Contains(&buyer->Object()); }));
    EXPECT_EQ(buyer->WantedFlowerId(), "melati");
    EXPECT_TRUE(buyer->IsBoundForStall());

    // Being in the line is not yet being served: the buyer becomes the front customer only after
    // walking up to it.
    ASSERT_TRUE(SecondsUntil(20, [&] { return stall->FrontCustomer() == buyer.Get(); }));
    // Fills statusStockBunga, so it has to run before front() is read on the next line.
    stall->InitializeStatus();
    // Without stock there would be nothing to sell and `sold` would stay false.
    stall->statusStockBunga.front().currentStockAmount = 2;
    bool sold = false;
    stall->SellBunga(buyer->currentBungaType, sold);
    ASSERT_TRUE(sold);
    // Read after the sale, so that the flower's price does not mix with the tip measured below.
    const int32_t before = Money();
    EXPECT_EQ(line->Count(), 0) << "the served buyer leaves the line at once";
    ASSERT_TRUE(SecondsUntil(40, [&] { return buyer->IsGoingHome(); }));
    const Currency base = KuburanClass::GetPelayatTipValue(buyer->skinChanger->currentSkin.Get());
    EXPECT_EQ(Money(), before + AIPelayat::TipFor(base.amount, grave.GetLahatPrice().amount, true));
    ASSERT_TRUE(SecondsUntil(40, [&] { return !buyer; }));
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, ABuyerTurnedAwayByAFullLineVisitsInstead) {
    Interactable_Lahat& grave = ActiveGrave();
    // The one place is taken by a plain object that never leaves, so the line stays full for the
    // whole test.
    line->maxQueueCount = 1;
    ASSERT_TRUE(line->Enqueue(engine::Ref<engine::SceneObject>(&Point("Waiting", {10, 0, -12}))));
    manager->SetForceBuyFlower(true);
    const engine::Ref<AIPelayat> buyer = Spawn();
    // The buyer sets out for the stall first and is refused on the way or on arrival, not when it
    // spawns.
    ASSERT_TRUE(SecondsUntil(2, [&] { return buyer->state == "ToStall"; }));
    ASSERT_TRUE(SecondsUntil(40, [&] { return !buyer->IsBoundForStall(); }));
    EXPECT_EQ(line->Count(), 1);
    EXPECT_FALSE(grave.bookedJiarahPoint.empty()) << "refused, it visits without a flower";
    EXPECT_EQ(buyer->state, "ToGrave");
}

TEST_F(MournersWorld, BuyersTakeAtMostTheStallsShareOfTheCap) {
    Interactable_Lahat& grave = ActiveGrave();
    manager->SetForceBuyFlower(true);
    // Fills the cap of 4. Elements in a braced list are made from left to right, so the mourners
    // appear in list order.
    const std::vector<engine::Ref<AIPelayat>> mourners{Spawn(), Spawn(), Spawn(), Spawn()};
    Frames(2);
    EXPECT_EQ(manager->pelayatMaxCount, 4);
    // Forced buying does not override this limit: 4 / 2 = 2, and the third and fourth have to go
    // elsewhere.
    EXPECT_EQ(manager->CountBoundForStall(), 2) << "half of the cap may wait at the stall";
    int visitors = 0;
    for (const auto& pelayat : mourners) visitors += pelayat->state == "ToGrave" ? 1 : 0;
    EXPECT_EQ(visitors, 2) << "the others take the refused road";
    // The two bound for the stall and the two visitors together make 4, so the fifth gets an empty
    // Ref.
    EXPECT_FALSE(Spawn()) << "the cap counts everyone";

    // Sent home from different states, some bound for the stall and some for the grave, so both
    // kinds of claim have to be released.
    for (const auto& pelayat : mourners) pelayat->SetStateToPulang();
    ASSERT_TRUE(SecondsUntil(60, [&] { return manager->pelayatList.empty(); }));
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, AGraveFlatteningDuringTheWalkSendsTheVisitorHomeAtOnce) {
    Interactable_Lahat& grave = ActiveGrave();
    const engine::Ref<AIPelayat> pelayat = Spawn();
    ASSERT_TRUE(SecondsUntil(2, [&] { return pelayat->state == "ToGrave"; }));
    // Lets the mourner take a few steps, so the grave flattens under one who is on the way.
    Frames(3);
    const int32_t before = Money();
    grave.ChangeState(LAHAT_STATE::FLAT);
    // Checked with no frame in between: the grave's change of state reaches the mourner directly.
    EXPECT_TRUE(pelayat->IsGoingHome());
    EXPECT_TRUE(grave.bookedJiarahPoint.empty()) << "its point is free for others at once";
    ASSERT_TRUE(SecondsUntil(40, [&] { return !pelayat; }));
    EXPECT_EQ(Money(), before);
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, AGraveFlatteningDuringTheVisitGivesNoTip) {
    Interactable_Lahat& grave = ActiveGrave();
    const engine::Ref<AIPelayat> pelayat = Spawn();
    ASSERT_TRUE(SecondsUntil(30, [&] { return pelayat->state == "Visiting"; }));
    const int32_t before = Money();
    grave.ChangeState(LAHAT_STATE::FLAT);
    // Unlike on the walk, the change is not required to end the visit at once: the mourner has 6 s
    // to get up, and what counts is that no tip follows.
    ASSERT_TRUE(SecondsUntil(6, [&] { return pelayat->IsGoingHome(); }));
    EXPECT_EQ(Money(), before);
    ASSERT_TRUE(SecondsUntil(40, [&] { return !pelayat; }));
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, ASecondBookingGivesTheFirstPointBack) {
    Interactable_Lahat& grave = ActiveGrave();
    const engine::Ref<AIPelayat> pelayat = Spawn();
    ASSERT_TRUE(SecondsUntil(2, [&] { return pelayat->state == "ToGrave"; }));
    bool booked = false;
    // A second call while the first point is still held. Overwriting it without giving it back
    // would leave two points booked, one of which nobody could release.
    pelayat->BookJiarahPoint(booked);
    EXPECT_TRUE(booked);
    EXPECT_EQ(grave.bookedJiarahPoint.size(), 1u);
    pelayat->SetStateToPulang();
    // No frame is run, so going home gives up the point inside the call itself.
    ExpectNothingHeld(grave);
}

TEST_F(MournersWorld, OnlyTheLatestMoveActsOnArrival) {
    const engine::Ref<AIPelayat> pelayat = Spawn();
    Frames(3);
    int first = 0;
    int second = 0;
    pelayat->SetMoveTo({3, 0, -20}, [&] { ++first; });
    // Two frames are far too few for the 3 m to the first target, so the first move is replaced
    // while still under way.
    Frames(2);
    pelayat->SetMoveTo({-3, 0, -20}, [&] { ++second; });
    ASSERT_TRUE(SecondsUntil(20, [&] { return second > 0; }));
    // Time for a late or repeated arrival to show itself: the first callback must stay silent and
    // the second must not run again.
    Seconds(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(pelayat->Object().Position().x, -3, 0.3f);
}

TEST_F(MournersWorld, GhostSlowdownsNeverCompound) {
    const engine::Ref<AIPelayat> pelayat = Spawn();
    const float speed = pelayat->originalSpeed;
    ASSERT_GT(speed, 0);
    // Three times half of the current speed would leave 0.125 of it; each call has to start from
    // originalSpeed.
    for (int i = 0; i < 3; ++i) pelayat->SlowEffect(0.5f);
    EXPECT_FLOAT_EQ(pelayat->agent->speed, speed * 0.5f);
    pelayat->ResetSpeed();
    EXPECT_FLOAT_EQ(pelayat->agent->speed, speed);
}

/// The couples' spawner with the shipped couple template and a line of their own.
class CouplesWorld : public MournersWorld {
protected:
    CouplesWorld() {
        engine::SceneObject& coupleSpawner = world.CreateObject("Couples");
        couples = &coupleSpawner.AddComponent<NpcPelayatManager>();
        // No couple comes by itself, so the two made by Couple() are the only ones.
        couples->isCanSpawn = false;
        couples->allDataPelayat = {manager->allDataPelayat[0]};
        couples->posisiSpawn = {engine::Ref<engine::SceneObject>(&Point("CoupleSpawn", {0, 0, -20}))};
        couples->npcSpawnedParent = &Point("CouplesLive", {});
        engine::SceneObject& lineObject = Point("CoupleLine", {});
        // Separate from the stall's line, so ExpectNothingHeld, which counts that one, says
        // nothing about this; the couple tests check JumlahAntrian as well.
        coupleLine = &lineObject.AddComponent<NgantriManager>();
        coupleLine->tempatTujuan = &Point("Head", {-3, 0, -15});
        coupleLine->tempatNgantri = &Point("Start", {-3, 0, -17});
        coupleLine->posisiMenghadap = &Point("Face", {-3, 0, -12});
        // The inactive parent made by the base fixture, so this template stays asleep too.
        engine::SceneObject& templates = *world.Find("Templates");
        engine::SceneObject& shape = loader.Instantiate("people/couple", &templates);
        NpcPelayat& figure = *shape.GetComponent<NpcPelayat>();
        // Everything set on the figure goes to the template, so it has to be done before a couple
        // is made from it.
        figure.ngantriManager = engine::Ref<NgantriManager>(coupleLine);
        figure.posisiMasukPagar = &Point("Fence", {-3, 0, -19});
        figure.posisiPulang = world.Find("Home");
        // Seconds of patience in the line. At most 13, which is why the tests allow 14 for the man
        // to give up.
        figure.rateDurationCapekNgantri = {12, 13};
        // A visit of 2 to 3 s keeps the visiting tests short.
        figure.rateDurationMelayat = {2, 3};
        couples->templateNpc = engine::Ref<NpcPelayat>(&figure);
        Frames(1);
    }

    /// The man and the woman, once both are made.
    std::pair<engine::Ref<NpcPelayat>, engine::Ref<NpcPelayat>> Couple(float queueProbability) {
        // 1 sends the couple to the line and 0 to a grave, so the tests do not depend on the draw.
        couples->templateNpc->startNgantriProbability = queueProbability;
        couples->InstantiateCoupleNpc();
        // The two are not both there right after the call; half a second covers the gap.
        Seconds(0.5f);
        // The first child is the man and the second the woman. This holds for one couple at a
        // time: a second call while the first still lives would return the old pair.
        const auto& made = couples->npcSpawnedParent->Children();
        EXPECT_EQ(made.size(), 2u);
        return {engine::Ref<NpcPelayat>(made[0]->GetComponent<NpcPelayat>()),
                engine::Ref<NpcPelayat>(made[1]->GetComponent<NpcPelayat>())};
    }

    NpcPelayatManager* couples = nullptr;
    NgantriManager* coupleLine = nullptr;
};

TEST_F(CouplesWorld, AQueueingCoupleWaitsOutTheMansPatienceAndBothGoHome) {
    Interactable_Lahat& grave = ActiveGrave();
    const auto [man, woman] = Couple(1);
    ASSERT_TRUE(man && woman);
    // The time to walk to the line, before the man's patience is what matters.
    ASSERT_TRUE(SecondsUntil(12, [&] { return man->nameState == "NpcPelayatStateNungguBeli"; }));
    EXPECT_EQ(woman->nameState, "NpcPelayatStateNungguBeli");
    EXPECT_TRUE(man->IsInLine());
    EXPECT_FALSE(woman->IsInLine()) << "the woman never joins the line";

    ASSERT_TRUE(SecondsUntil(14, [&] { return man->nameState == "NpcPelayatStatePulang"; }));
    EXPECT_EQ(woman->nameState, "NpcPelayatStatePulang");
    EXPECT_EQ(coupleLine->JumlahAntrian(), 0);
    // Both have to arrive and vanish; the lambda asks for the two together because they walk home
    // separately.
    ASSERT_TRUE(SecondsUntil(40, [&] { return !man && !woman; }));
    ExpectNothingHeld(grave);
}

TEST_F(CouplesWorld, AVisitingCoupleBooksTwoPointsAndFreesBoth) {
    Interactable_Lahat& grave = ActiveGrave();
    const auto [man, woman] = Couple(0);
    // The points are held within 2 s, long before the couple could reach the grave, so they are
    // booked when it sets out.
    ASSERT_TRUE(SecondsUntil(2, [&] { return man->HoldsVisitPoint() && woman->HoldsVisitPoint(); }));
    // One for each of them: two people cannot kneel on the same point.
    EXPECT_EQ(grave.bookedJiarahPoint.size(), 2u);
    ASSERT_TRUE(SecondsUntil(60, [&] { return man->nameState == "NpcPelayatStatePulang"; }));
    EXPECT_TRUE(grave.bookedJiarahPoint.empty());
    ASSERT_TRUE(SecondsUntil(40, [&] { return !man && !woman; }));
    ExpectNothingHeld(grave);
}

TEST_F(CouplesWorld, FlowersACoupleLaysGoByThemselves) {
    ActiveGrave();
    stall->allBunga.clear();
    // The fixture's melati is swapped for another flower, as couples take theirs from the stall's
    // list.
    stall->allBunga.emplace_back(engine::Assets::Get().Find<ItemData_Bunga>("data/items/kamboja"));
    // Makes sure that flowers are brought; like the queue chance, it is set on the template before
    // the couple is made.
    couples->templateNpc->bringFlowerProbability = 1;
    const auto [man, woman] = Couple(0);
    ASSERT_TRUE(SecondsUntil(60, [&] { return !man && !woman; }));
    EXPECT_FALSE(world.FindComponents<NaruhBungaSpawn>().empty()) << "the couple laid its flowers";
    // The flowers were laid before the couple left, so by the end of this wait their whole time
    // has passed, counted from any moment of the visit.
    Seconds(NpcPelayat::kLaidFlowerSeconds);
    EXPECT_TRUE(world.FindComponents<NaruhBungaSpawn>().empty());
}

TEST_F(CouplesWorld, AVisitingCoupleTurnsHomeWhenTheGraveFlattens) {
    Interactable_Lahat& grave = ActiveGrave();
    const auto [man, woman] = Couple(0);
    ASSERT_TRUE(SecondsUntil(2, [&] { return man->HoldsVisitPoint() && woman->HoldsVisitPoint(); }));
    grave.ChangeState(LAHAT_STATE::FLAT);
    // The couple gets two frames where a lone mourner turns round within the call, so the test
    // leaves room for the states to notice the change on their next update.
    Frames(2);
    EXPECT_EQ(man->nameState, "NpcPelayatStatePulang");
    EXPECT_EQ(woman->nameState, "NpcPelayatStatePulang");
    EXPECT_TRUE(grave.bookedJiarahPoint.empty());
    ASSERT_TRUE(SecondsUntil(40, [&] { return !man && !woman; }));
}

TEST_F(CouplesWorld, TheWomanGoesHomeWhenHerManIsGone) {
    // The man has to hold a place already, or his destruction would have nothing to give up.
    const auto [man, woman] = Couple(1);
    ASSERT_TRUE(SecondsUntil(5, [&] { return man->IsInLine(); }));
    // Compared by address: the state belongs to her own object, so it stays valid when his is
    // destroyed.
    EXPECT_EQ(woman->CurrentState(), &woman->stateNgantri) << "she keeps in step in a state of her own";
    man->Object().Destroy();
    Frames(1);
    EXPECT_EQ(coupleLine->JumlahAntrian(), 0) << "a destroyed man gives up his place";
    // Nobody tells her to leave; she has to notice that her man is gone, and has a second to do
    // it.
    ASSERT_TRUE(SecondsUntil(1, [&] { return woman->nameState == "NpcPelayatStatePulang"; }));
    ASSERT_TRUE(SecondsUntil(40, [&] { return !woman; }));
}

TEST_F(CouplesWorld, TheWomanFollowsHerManWhenHeMovesOn) {
    ActiveGrave();
    const auto [man, woman] = Couple(1);
    ASSERT_TRUE(SecondsUntil(5, [&] { return woman->nameState == "NpcPelayatStateNgantri"; }));
    // Only the man is told. The woman never joined the line, so her way on has to come from
    // watching him.
    man->ChangeStateToMelayat();
    ASSERT_TRUE(SecondsUntil(1, [&] { return woman->nameState == "NpcPelayatStateMelayat"; }));
    EXPECT_EQ(woman->CurrentState(), &woman->stateMelayat);
}

TEST_F(CouplesWorld, ACoupleLeavingLeavesSomeoneElseServedAtTheStall) {
    ActiveGrave();
    manager->SetForceBuyFlower(true);
    const engine::Ref<AIPelayat> buyer = Spawn();
    // The buyer stands at the front and is left unserved on purpose, so that it is still there
    // when the couple goes.
    ASSERT_TRUE(SecondsUntil(60, [&] { return stall->FrontCustomer() == buyer.Get(); }));
    const auto [man, woman] = Couple(1);
    ASSERT_TRUE(SecondsUntil(12, [&] { return man->nameState == "NpcPelayatStateNungguBeli"; }));
    // Running out of patience is what ends the couple's wait, and it must clear the couple's own
    // claim and not whoever stands at the stall.
    ASSERT_TRUE(SecondsUntil(14, [&] { return man->nameState == "NpcPelayatStatePulang"; }));
    EXPECT_EQ(stall->FrontCustomer(), buyer.Get()) << "Sell and Reject still have their customer";
}

}  // namespace
