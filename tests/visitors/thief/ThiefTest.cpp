// The thief, his loot and the thrown stone with the shipped templates on a real navigation mesh and
// physics: what a stone hits, the thief's road with and without a stone, the flowers a sack gives, and
// a sack that does not fit in the inventory staying where it is.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/scene/DummyPlayerTag.h"
#include "graveyard/graves/GravesFixture.h"
#include "visitors/stall/TokoBungaManager.h"
#include "visitors/thief/BulletProjectile.h"
#include "visitors/thief/ItemPencuriJatuh.h"
#include "visitors/thief/ManagerNpcPencuri.h"
#include "visitors/thief/NpcPencuri.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

/// A flat mesh with the stall, the inventory, the thief's three points and the spawner holding the
/// shipped thief template.
class ThiefWorld : public gravestest::GravesTest {
protected:
    ThiefWorld() {
        engine::nav::NavBakeInput ground;
        ground.AddTriangles({{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        inventory = &world.CreateObject("Inventory").AddComponent<InventoryManager>();
        stall = &world.CreateObject("Stall").AddComponent<TokoBungaManager>();
        // Two stocked shelves with amounts that are easy to tell apart; the unhit thief's test
        // compares them after he has left.
        stall->statusStockBunga.resize(2);
        stall->statusStockBunga[0].itemID = "mawar";
        stall->statusStockBunga[0].currentStockAmount = 4;
        stall->statusStockBunga[1].itemID = "melati";
        stall->statusStockBunga[1].currentStockAmount = 2;

        engine::SceneObject& templates = Point("Templates", {});
        // Inactive before the thief is instantiated under it, so the template does not walk off or
        // count as a thief in the scene.
        templates.SetActive(false);
        auto* shape = loader.Instantiate("thief/thief", &templates).GetComponent<NpcPencuri>();
        // The points are set on the template because the spawner is given only that and a spawn
        // position. From spawn to arrival, goods and exit the straight legs are 12, 6 and 12
        // metres, which the waiting times in the tests have to cover.
        shape->posisiDatang = &Point("Arrive", {0, 0, 6});
        shape->posisiMengambilBarang = &Point("Goods", {6, 0, 6});
        shape->posisiPulangKabur = &Point("Exit", {6, 0, -6});
        spawner = &world.CreateObject("Thieves").AddComponent<ManagerNpcPencuri>();
        spawner->templateNpcPencuri = engine::Ref<NpcPencuri>(shape);
        spawner->positionSpawn = &Point("Spawn", {0, 0, -6});
        Frames(1);
    }

    // Makes a root object, so its position is in world space and it does not inherit the inactive
    // state of the templates.
    engine::SceneObject& Point(const std::string& name, Vec3 at) {
        engine::SceneObject& object = world.CreateObject(name);
        object.SetPosition(at);
        return object;
    }

    /// The shipped stone `metres` in front of the thief at chest height, flying at him.
    void ThrowAt(const NpcPencuri& thief, float metres = 2) {
        // Aims at where he is at this moment and does not lead him, so a walking thief is only hit
        // reliably from close by. The stone starts on his +X side and is turned to fly towards -X.
        const Vec3 at = thief.Object().Position() + Vec3(0, 1.1f, 0);
        const Vec3 from = at + Vec3(metres, 0, 0);
        world.Instantiate(loader.Template("player/stone"), from, engine::LookRotation(Vec3(-1, 0, 0)));
    }

    // Looks at root objects only and skips those already being destroyed, so a sack that is on its
    // way out is not counted as lying there.
    std::vector<ItemPencuriJatuh*> Loot() const {
        std::vector<ItemPencuriJatuh*> found;
        for (engine::SceneObject* top : world.Roots())
            if (auto* sack = top->GetComponent<ItemPencuriJatuh>(); sack && !top->Destroying())
                found.push_back(sack);
        return found;
    }

    static int Held(const std::string& id) {
        return PlayerInventory::GetItemAmount(ItemClass::GetItemByID(id));
    }

    engine::nav::Navigation navigation{world};
    InventoryManager* inventory = nullptr;
    TokoBungaManager* stall = nullptr;
    ManagerNpcPencuri* spawner = nullptr;
};

TEST_F(ThiefWorld, UnhitHeTakesGoodsForFourSecondsAndLeavesWithTheSackWhileTheStallKeepsItsStock) {
    // Held as a Ref because he is destroyed at the exit; the test waits for it to turn false,
    // where a plain pointer would dangle.
    engine::Ref<NpcPencuri> thief(spawner->SpawnNpcPencuri());
    ASSERT_TRUE(thief);
    EXPECT_EQ(spawner->SpawnNpcPencuri(), nullptr) << "one thief at a time";
    EXPECT_FALSE(thief->IsCarrying());

    ASSERT_TRUE(SecondsUntil(20, [&] { return thief->nameState == "NpcPencuriStateMengambilBarang"; }));
    // The state begins while he is still walking to the goods, so the wait for him to stop is
    // separate. The four seconds are bracketed from here: after 3.5 he is still busy, after 4.5 he
    // is on his way with the sack.
    ASSERT_TRUE(SecondsUntil(20, [&] { return !thief->isAgentMove; })) << "arrived at the stall";
    Seconds(3.5f);
    EXPECT_EQ(thief->nameState, "NpcPencuriStateMengambilBarang") << "still taking goods";
    EXPECT_FALSE(thief->IsCarrying());
    Seconds(1);
    EXPECT_EQ(thief->nameState, "NpcPencuriStatePulang");
    EXPECT_TRUE(thief->IsCarrying());

    ASSERT_TRUE(SecondsUntil(30, [&] { return !thief; })) << "gone at the exit";
    // A thief who was not hit takes the sack with him and leaves nothing behind.
    EXPECT_TRUE(Loot().empty());
    EXPECT_EQ(stall->statusStockBunga[0].currentStockAmount, 4);
    EXPECT_EQ(stall->statusStockBunga[1].currentStockAmount, 2);
    EXPECT_NE(spawner->SpawnNpcPencuri(), nullptr) << "the next may come once he has gone";
}

// The parameter is the name of the state in which the stone hits him.
class HitThief : public ThiefWorld, public testing::WithParamInterface<std::string> {};

TEST_P(HitThief, DropsHisSackOnceAndRunsOffWithoutIt) {
    engine::Ref<NpcPencuri> thief(spawner->SpawnNpcPencuri());
    // Forty seconds must cover the latest state as well, which comes only after two walks and the
    // four seconds at the goods.
    ASSERT_TRUE(SecondsUntil(40, [&] { return thief->nameState == GetParam(); }));
    Seconds(0.5f);
    // In the first two states he is not carrying anything yet, but a sack must drop all the same.
    // The result has to be identical whichever state the hit interrupts.
    ThrowAt(*thief);
    Seconds(0.3f);
    EXPECT_EQ(thief->nameState, "NpcPencuriStateKabur");
    EXPECT_FALSE(thief->IsCarrying());
    EXPECT_EQ(thief->agent->speed, NpcPencuri::kFleeSpeed);
    ASSERT_EQ(Loot().size(), 1u);
    // Compares only the number of entries: the dropped sack must list as many as the thief's own
    // record does.
    EXPECT_EQ(Loot().front()->listDataBungaYgDicuri.size(), thief->listDataBungaYgDicuri.size());

    // Three ways of triggering the drop again: another stone, the hit handler called directly and
    // the change to the fleeing state. None may leave a second sack.
    ThrowAt(*thief);
    thief->KenaLemparBawang();
    thief->ChangeStateToKabur();
    Seconds(0.3f);
    EXPECT_EQ(Loot().size(), 1u) << "dropped once";
    ASSERT_TRUE(SecondsUntil(20, [&] { return !thief; })) << "gone at the exit";
}

INSTANTIATE_TEST_SUITE_P(Thief, HitThief,
                         testing::Values("NpcPencuriStateDatang", "NpcPencuriStateMengambilBarang",
                                         "NpcPencuriStatePulang"),
                         [](const testing::TestParamInfo<std::string>& row) { return row.param; });

// One target for the stone: its layer, tag and whether it is a trigger, with the number of hits
// the stone should report.
struct StoneTarget {
    int layer;
    std::string tag;
    bool trigger;
    int hits;
};

void PrintTo(const StoneTarget& row, std::ostream* out) {
    *out << "layer " << row.layer << (row.tag.empty() ? "" : " tagged " + row.tag)
         << (row.trigger ? " trigger" : " solid");
}

class StoneHits : public ThiefWorld, public testing::WithParamInterface<StoneTarget> {};

TEST_P(StoneHits, OnlyTriggersOnItsLayersThatAreNoWall) {
    const StoneTarget& row = GetParam();
    // The unrotated stone flies along +Z from the origin, straight at the target. The box is 0.4
    // deep, so its near face is at 2.8 metres.
    engine::SceneObject& target = Point("Target", {0, 1, 3});
    target.layer = row.layer;
    target.tag = row.tag;
    auto& box = target.AddComponent<engine::physics::BoxCollider>();
    box.size = Vec3(1, 2, 0.4f);
    box.isTrigger = row.trigger;
    engine::SceneObject& stone =
        world.Instantiate(loader.Template("player/stone"), Vec3(0, 1, 0), engine::Quat(1, 0, 0, 0));
    int hits = 0;
    // Kept in a local for the whole flight so the handler stays subscribed. It is declared after
    // the counter and so is destroyed before it.
    engine::Subscription heard =
        stone.GetComponent<BulletProjectile>()->OnCollideEvent.Subscribe([&] { ++hits; });
    Seconds(0.5f);
    EXPECT_EQ(hits, row.hits);
}

// The first row is the one that counts as a hit. Each of the others changes a single thing about
// it: the wall tag, the layer (0, then 9) or a solid collider in place of a trigger. A failing row
// therefore points at one condition.
INSTANTIATE_TEST_SUITE_P(Thief, StoneHits,
                         testing::Values(StoneTarget{BulletProjectile::kThreatLayer, "", true, 1},
                                         StoneTarget{BulletProjectile::kThreatLayer, "Wall", true, 0},
                                         StoneTarget{0, "", true, 0}, StoneTarget{9, "", true, 0},
                                         StoneTarget{BulletProjectile::kThreatLayer, "", false, 0}),
                         [](const testing::TestParamInfo<StoneTarget>& row) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and they must be unique, so the row's index is used instead
                             // of its contents.
                             return "Row" + std::to_string(row.index);
                         });

TEST_F(ThiefWorld, AStoneFliesOnThroughWhatItHitsAndGoesFourSecondsAfterTheFirstHit) {
    // Two targets in one line of flight. Both are hit within half a second, so the stone neither
    // stops nor vanishes at the first.
    for (float z : {3.0f, 6.0f}) {
        engine::SceneObject& target = Point("Target", {0, 1, z});
        target.layer = BulletProjectile::kThreatLayer;
        auto& box = target.AddComponent<engine::physics::BoxCollider>();
        box.size = Vec3(1, 2, 0.4f);
        box.isTrigger = true;
    }
    engine::SceneObject& stone =
        world.Instantiate(loader.Template("player/stone"), Vec3(0, 1, 0), engine::Quat(1, 0, 0, 0));
    engine::Ref<engine::SceneObject> alive = stone.Self();
    int hits = 0;
    engine::Subscription heard =
        stone.GetComponent<BulletProjectile>()->OnCollideEvent.Subscribe([&] { ++hits; });
    Seconds(0.5f);
    EXPECT_EQ(hits, 2);
    // The checks fall 3.7 and 4.2 seconds after the launch. For a stone that lives four seconds
    // past its first hit to be gone at the second check, that hit must come within the first 0.2
    // seconds, which is why the nearer target stands so close.
    Seconds(3.2f);
    EXPECT_TRUE(alive);
    Seconds(0.5f);
    EXPECT_FALSE(alive);
}

/// The shipped loot at the origin with what it carries, and a keeper with the player marker 3 m off.
class LootWorld : public ThiefWorld {
protected:
    LootWorld() {
        engine::SceneObject& object =
            world.Instantiate(loader.Template("thief/loot"), Vec3(0), engine::Quat(1, 0, 0, 0));
        sack = object.GetComponent<ItemPencuriJatuh>();
        alive = object.Self();
        // The listed flowers and the carried entries are in different orders on purpose. Matching
        // by kind gives 3 mawar and 2 melati; matching by position would give melati 3. Kenanga is
        // carried but not listed, so its 4 must not be handed out.
        sack->listItemData_Bunga = {Flower("melati"), Flower("mawar")};
        sack->listDataBungaYgDicuri = {Carried("mawar", 3), Carried("melati", 2), Carried("kenanga", 4)};
        keeper = &Point("Keeper", {0, 0, 3});
        keeper->AddComponent<DummyPlayerTag>();
        auto& controller = keeper->AddComponent<engine::physics::CharacterController>();
        controller.center = Vec3(0, 0.9f, 0);
        Frames(1);
    }

    // A listed flower is an inventory item, found by its id. The carried entries below refer to
    // the flower's type asset instead, so the sack has to bring the two together.
    static engine::AssetRef<ItemData_Bunga> Flower(const std::string& id) {
        return engine::AssetRef<ItemData_Bunga>(
            dynamic_cast<const ItemData_Bunga*>(ItemClass::GetItemByID(id)));
    }
    static DataBungaCurian Carried(const std::string& kind, int amount) {
        DataBungaCurian entry;
        entry.typeBunga =
            engine::AssetRef<TypeBungaSo>(engine::Assets::Get().Find<TypeBungaSo>("data/flowers/" + kind));
        entry.jumlahBungaCurian = amount;
        return entry;
    }

    /// Steps the keeper to 1.5 m from the sack, into its reach.
    void Approach() {
        // Ten steps of 0.15 metres take him from 3 to 1.5 metres. Each step gets its own frame, so
        // he enters the sack's reach by moving there rather than by appearing inside it.
        for (int i = 0; i < 10; ++i) {
            keeper->GetComponent<engine::physics::CharacterController>()->Move(Vec3(0, 0, -0.15f));
            Frames(1);
        }
    }

    ItemPencuriJatuh* sack = nullptr;
    // Tells whether the sack still exists. Once it has been collected the raw pointer above must
    // not be used, so the tests check this first.
    engine::Ref<engine::SceneObject> alive;
    engine::SceneObject* keeper = nullptr;
};

TEST_F(LootWorld, UsedNearTheKeeperItFliesToHimAndGivesEachListedKindItsCarriedCount) {
    // He is still 3 metres away. Two seconds pass to make sure that the early use is not merely
    // delayed.
    sack->Interact(keeper->Self());
    Seconds(2);
    EXPECT_TRUE(alive) << "used before he came near: nothing";

    Approach();
    ASSERT_TRUE(sack->isPlayerInside);
    sack->Interact(keeper->Self());
    Seconds(sack->moveDuration + 0.3f);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Held("mawar"), 3);
    EXPECT_EQ(Held("melati"), 2);
    EXPECT_EQ(Held("kenanga"), 0) << "a kind no listed flower has gives nothing";
}

TEST_F(LootWorld, ASackWhoseFlowersDoNotFitStaysWhereItIsAndGivesNothing) {
    // Two slots with kamboja in one leave room for a single kind, while the sack holds two. Even
    // the kind that would fit must not be given: the sack is taken whole or not at all.
    inventory->totalSlotAmount = 2;
    ASSERT_TRUE(PlayerInventory::AddItem(ItemClass::GetItemByID("kamboja"), 1));
    Approach();
    sack->Interact(keeper->Self());
    Seconds(sack->moveDuration + 0.3f);
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->Position(), Vec3(0));
    // Standing right on the refused sack for a second must not collect it; it takes another use.
    keeper->SetPosition(Vec3(0));
    Seconds(1);
    EXPECT_TRUE(alive) << "not even when he stands on it";
    EXPECT_EQ(Held("mawar"), 0);
    EXPECT_EQ(Held("melati"), 0);

    // Three slots hold kamboja, mawar and melati exactly. The earlier refusal must not have used
    // the sack up, so the same call now succeeds.
    inventory->totalSlotAmount = 3;
    keeper->SetPosition(Vec3(0, 0, 1.5f));
    sack->Interact(keeper->Self());
    Seconds(sack->moveDuration + 0.3f);
    EXPECT_FALSE(alive) << "taken once there is room";
    EXPECT_EQ(Held("mawar"), 3);
}

}  // namespace
