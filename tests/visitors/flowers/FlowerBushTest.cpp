// Flower bushes: growing at the clock's hour and on a restock, picking mode, one item per flower, a full
// inventory leaving the flower on the bush, and the last flower of a bush closing only its own panel.

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/world/DayNightTimeManager.h"
#include "visitors/flowers/BushPetikBungaManager.h"
#include "visitors/flowers/FlowerTypes.h"
#include "visitors/flowers/ObjectPetikBunga.h"
#include "visitors/flowers/SlotBungaEnvironment.h"

namespace {

using namespace TamrokCode;

// Fixture for the bush tests. googletest builds it anew for each test, so the counters start at
// zero. Bush() makes a bush from the shared templates, Tap() picks from it, and the counters
// record what the events reported.
class FlowerBushTest : public foundationtest::FoundationTest {
protected:
    // The managers declared below already exist here, since member initialisers run before the
    // constructor body.
    FlowerBushTest() {
        RegisterGraveyardTypes();
        RegisterFlowerTypes();
        inventory.totalSlotAmount = 4;
        engine::SceneObject& shapes = world.CreateObject("Templates");
        // Switched off before the templates are hung under it, so neither template has an active
        // parent at any time.
        shapes.SetActive(false);
        panelTemplate = &world.CreateObject("Picking", &shapes).AddComponent<PanelBungaEnvironment>();
        engine::SceneObject& flower = world.CreateObject("Flower", &shapes);
        auto& touch = flower.AddComponent<engine::physics::SphereCollider>();
        touch.isTrigger = true;
        // Spots are 0.5 m apart and two radii make 0.4 m, which leaves a 0.1 m gap: a ray straight
        // down on one spot cannot touch the neighbouring flower.
        touch.radius = 0.2f;
        flowerTemplate = &flower.AddComponent<ObjectPetikBunga>();
        melati =
            &Asset<ItemData_Bunga>("data/items/melati", R"({"type": "ItemData_Bunga", "itemID": "melati"})");
        // The event is static, so this counts the picks from all the bushes of a test together.
        picks = KuburanClass::OnAnyBungaPetik.Subscribe([this] { ++pickEvents; });
    }

    /// A bush at `x` whose `spots` flowers sit in a row 0.5 m apart along +z, inside its trigger.
    SlotBungaEnvironment& Bush(const std::string& name, float x, int spots, int hour = 6) {
        engine::SceneObject& object = world.CreateObject(name);
        object.SetPosition({x, 0, 0});
        auto& reach = object.AddComponent<engine::physics::BoxCollider>();
        reach.isTrigger = true;
        reach.size = {1, 1, 4};
        SlotBungaEnvironment& bush = object.AddComponent<SlotBungaEnvironment>();
        // The default of 6 matters: tests that leave the clock alone count on it starting at that
        // hour, so that the flowers are there after the first frame.
        bush.growTimeClock = hour;
        bush.templatePanelModePetikBunga = engine::Ref<PanelBungaEnvironment>(panelTemplate);
        bush.templateObjectPetikBunga = engine::Ref<ObjectPetikBunga>(flowerTemplate);
        // With a single kind in the pool, whatever is drawn from it is a melati, so Melati()
        // counts the whole harvest.
        bush.bungaDataPool = {engine::AssetRef<ItemData_Bunga>(melati)};
        for (int i = 0; i < spots; ++i) {
            engine::SceneObject& spot = world.CreateObject("Spot" + std::to_string(i), &object);
            spot.SetLocalPosition({0, 0, 0.5f * static_cast<float>(i)});
            // The index here is the spot number that Tap() takes.
            bush.slotSpawnPoints.emplace_back(&spot);
        }
        // Kept in a list because a test may make several bushes; `empties` adds up the reports of
        // them all.
        emptied.push_back(bush.OnEmpty.Subscribe([this] { ++empties; }));
        return bush;
    }

    /// Taps straight down onto the flower at `spot` of `bush`, from above the bush's trigger.
    bool Tap(SlotBungaEnvironment& bush, int spot) {
        const engine::Vec3 at = bush.slotSpawnPoints[spot]->Position();
        // The result tells whether a flower was picked, not whether one was hit: with a full
        // inventory the ray still meets the flower and the answer is false.
        return bush.TapAlongRay(at + engine::Vec3(0, 5, 0), {0, -1, 0});
    }

    int Melati() const { return PlayerInventory::GetItemAmount(melati); }

    InventoryManager& inventory = world.CreateObject("Inventory").AddComponent<InventoryManager>();
    PanelsManager& panels = world.CreateObject("Panels").AddComponent<PanelsManager>();
    DayNightTimeManager& clock = world.CreateObject("Clock").AddComponent<DayNightTimeManager>();
    PanelBungaEnvironment* panelTemplate = nullptr;
    ObjectPetikBunga* flowerTemplate = nullptr;
    const ItemData_Bunga* melati = nullptr;
    int pickEvents = 0;
    int empties = 0;
    // The subscriptions are declared after the counters their callbacks write to, so they are
    // destroyed before them.
    engine::Subscription picks;
    std::vector<engine::Subscription> emptied;
};

TEST_F(FlowerBushTest, GrowsAtItsHourReplacingUnpickedFlowersAndNotAtOtherHours) {
    clock.hours = 5;
    SlotBungaEnvironment& bush = Bush("Bush", 0, 3);
    SlotBungaEnvironment& idle = Bush("Idle", 5, 2);
    // Must be set before the first frame, when a bush decides whether to grow.
    idle.enableSpawnBungaOnStart = false;
    Frames(1);
    EXPECT_TRUE(bush.objPetikBungas.empty()) << "at 05:00 a bush that grows at 6 stays bare";

    // From 05:50 the clock's own step carries it over the hour. The flowers are checked with no
    // frame in between, so growing happens inside the hour event.
    clock.minutes = 50;
    clock.CalculateTime(60);
    ASSERT_EQ(clock.hours, 6);
    ASSERT_EQ(bush.objPetikBungas.size(), 3u);
    EXPECT_TRUE(idle.objPetikBungas.empty()) << "a bush that may not grow grows nothing";
    // A Ref tests false once its object is destroyed, which is how the end of the test sees that
    // this flower went.
    const engine::Ref<ObjectPetikBunga> first = bush.objPetikBungas.front();
    EXPECT_TRUE(Tap(bush, 1));
    Frames(1);

    // Raised by hand while clock.hours still reads 6: a bush that looked at the clock and not at
    // the hour it is given would grow back to 3 here.
    clock.OnHourChanged.Raise(7);
    Frames(1);
    EXPECT_EQ(bush.objPetikBungas.size(), 2u) << "other hours change nothing";

    // Two flowers are left from three. Adding without replacing would give 5, and filling just the
    // bare spot would keep `first` alive.
    clock.OnHourChanged.Raise(6);
    Frames(1);
    EXPECT_EQ(bush.objPetikBungas.size(), 3u) << "one flower per spot, never more";
    EXPECT_FALSE(first) << "the unpicked flowers were replaced";
}

TEST_F(FlowerBushTest, ABushFirstRunningAtItsHourGrowsAtOnce) {
    SlotBungaEnvironment& bush = Bush("Bush", 0, 2);
    // No hour event is raised here: the bush has to compare the clock with its own hour when it
    // first runs.
    Frames(1);
    EXPECT_EQ(bush.objPetikBungas.size(), 2u);
    EXPECT_TRUE(bush.enableSpawnBunga);
}

TEST_F(FlowerBushTest, EachFlowerGivesOneItemAndTheLastClosesThePickingPanel) {
    SlotBungaEnvironment& bush = Bush("Bush", 0, 2);
    int modesOn = 0, modesOff = 0;
    // Both subscriptions must stay in variables that live to the end of the test, and they go
    // before the counters they refer to.
    auto on = bush.OnPetikModeOn.Subscribe([&] { ++modesOn; });
    auto off = bush.OnPetikModeOff.Subscribe([&] { ++modesOff; });
    Frames(1);
    // Comes after the frame in which the flowers grew, as picking mode needs something to pick.
    bush.Interact({});
    ASSERT_TRUE(bush.currentPanel);
    EXPECT_TRUE(bush.isCanClickFlower);
    EXPECT_EQ(modesOn, 1);

    EXPECT_TRUE(Tap(bush, 0)) << "the bush's own trigger does not hide its flowers";
    // No frame passes between the two taps, so the picked flower still exists in flight. Counting
    // it twice would turn one flower into two items.
    EXPECT_FALSE(Tap(bush, 0)) << "a flower on its way to the keeper is not picked again";
    EXPECT_EQ(Melati(), 1);
    EXPECT_EQ(pickEvents, 1);
    EXPECT_TRUE(bush.currentPanel);

    EXPECT_TRUE(Tap(bush, 1));
    // The panel is looked at a frame after the last pick, not straight away.
    Frames(1);
    EXPECT_EQ(Melati(), 2);
    EXPECT_EQ(pickEvents, 2);
    EXPECT_EQ(empties, 1);
    EXPECT_FALSE(bush.isCanClickFlower);
    EXPECT_FALSE(bush.currentPanel);
    EXPECT_EQ(modesOff, 1);

    // The cast drops the fraction, so a quotient of 29.9 would give 29 frames; the two extra cover
    // that loss and the frame in which the flower is removed.
    Frames(static_cast<int>(ObjectPetikBunga::kFlightSeconds / kDt) + 2);
    EXPECT_TRUE(bush.slotSpawnPoints[0]->Children().empty()) << "picked flowers are gone once they arrive";
}

TEST_F(FlowerBushTest, AFlowerThatDoesNotFitStaysOnTheBush) {
    // One slot, filled by an item of another kind, leaves no room for a melati and no stack it
    // could join.
    inventory.totalSlotAmount = 1;
    const ItemData& stone = Flower("batu");
    ASSERT_TRUE(PlayerInventory::AddItem(&stone, 1));
    SlotBungaEnvironment& bush = Bush("Bush", 0, 1);
    Frames(1);
    bush.Interact({});

    EXPECT_FALSE(Tap(bush, 0));
    Frames(1);
    EXPECT_EQ(Melati(), 0);
    EXPECT_EQ(bush.objPetikBungas.size(), 1u);
    EXPECT_EQ(pickEvents, 0);
    EXPECT_TRUE(bush.isCanClickFlower) << "picking goes on";

    // The flower was neither consumed nor marked as picked by the failed tap, so freeing the slot
    // is enough and no regrowth is needed.
    ASSERT_TRUE(PlayerInventory::DecreaseItem(&stone, 1));
    EXPECT_TRUE(Tap(bush, 0)) << "with room made, the same flower is picked";
    EXPECT_EQ(Melati(), 1);
}

TEST_F(FlowerBushTest, TheLastFlowerOfABushNotBeingPickedClosesNoPanel) {
    SlotBungaEnvironment& picking = Bush("Picking", 0, 1);
    SlotBungaEnvironment& other = Bush("Other", 3, 1);
    Frames(1);
    picking.Interact({});

    EXPECT_TRUE(Tap(other, 0)) << "in picking mode any bush's flower can be tapped";
    Frames(1);
    // The counter covers both bushes, but `picking` still has its flower, so this one report comes
    // from `other`.
    EXPECT_EQ(empties, 1);
    EXPECT_TRUE(picking.currentPanel) << "the open panel belongs to the other bush";
    EXPECT_TRUE(picking.isCanClickFlower);
    EXPECT_EQ(Melati(), 1);
}

TEST_F(FlowerBushTest, AFlowerReplacedThisFrameIsNotPickedOnItsWayOut) {
    SlotBungaEnvironment& bush = Bush("Bush", 0, 1);
    Frames(1);
    bush.Interact({});
    const engine::Ref<ObjectPetikBunga> old = bush.objPetikBungas.front();
    {
        // While the hold lives, destroyed objects stay reachable, as they do in the middle of a
        // frame. Without it the replaced flower could be gone before the checks below.
        engine::World::DestructionHold frame(world);
        bush.SpawnObjectPetikBungas();
        ASSERT_TRUE(old);
        // Called on the flower itself, past the ray, so the flower has to know that it was
        // replaced.
        old->Petik();
        EXPECT_EQ(Melati(), 0) << "the replaced flower gives nothing";
        // Old and new flower share the spot at this moment, so the ray has to pass over the old
        // one.
        EXPECT_TRUE(Tap(bush, 0)) << "the tap finds the new flower on the spot";
    }
    EXPECT_EQ(Melati(), 1);
    EXPECT_EQ(pickEvents, 1);
    EXPECT_TRUE(bush.objPetikBungas.empty());
    EXPECT_EQ(empties, 1);
}

TEST_F(FlowerBushTest, TheGardenRestocksAndSwitchesEveryBush) {
    // Any hour but 6 keeps the bushes bare at the start, so the flowers below can come from the
    // restock alone.
    clock.hours = 9;
    SlotBungaEnvironment& a = Bush("A", 0, 2);
    SlotBungaEnvironment& b = Bush("B", 3, 1);
    auto& garden = world.CreateObject("Garden").AddComponent<BushPetikBungaManager>();
    garden.bushes = {engine::Ref<SlotBungaEnvironment>(&a), engine::Ref<SlotBungaEnvironment>(&b)};
    Frames(1);
    ASSERT_TRUE(a.objPetikBungas.empty());

    // Works at 9 o'clock and without a frame: a restock does not wait for the bushes' hour.
    garden.RestockAllFlower();
    EXPECT_EQ(a.objPetikBungas.size(), 2u);
    EXPECT_EQ(b.objPetikBungas.size(), 1u);

    garden.EnableAllBungaSpawn(false);
    const engine::Ref<ObjectPetikBunga> kept = a.objPetikBungas.front();
    // The bushes' own hour, so the switch alone holds them back. Clearing the old flowers before
    // looking at the switch would leave them bare.
    clock.OnHourChanged.Raise(6);
    EXPECT_FALSE(a.enableSpawnBunga);
    EXPECT_TRUE(kept) << "a bush that may not grow keeps the flowers it has";
    EXPECT_EQ(a.objPetikBungas.size(), 2u);
    // Turning clicks off deactivates the bush objects themselves, not just their picking mode.
    garden.EnableAllBungaClick(false);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

}  // namespace
