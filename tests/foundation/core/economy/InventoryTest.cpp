// The inventory: stacks, slots, the refusals, money bundles, loading, and the catalogue behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerHand.h"

namespace {

using namespace TamrokCode;

class InventoryTest : public foundationtest::FoundationTest {
protected:
    InventoryTest() : inventory(InventoryManager::Instance()) {}

    // Lists the slots in the order of the records, not sorted. {0, 1, 3, 2} therefore says that
    // the fourth record sits in slot 2.
    std::vector<int> Slots() const {
        std::vector<int> slots;
        for (const ItemDataStatus& record : inventory.playerItem) slots.push_back(record.slotIndex);
        return slots;
    }

    InventoryManager& inventory;
};

TEST_F(InventoryTest, ANewItemTakesTheLowestFreeSlotAndStackingTakesNone) {
    const ItemData& a = Flower("a");
    const ItemData& b = Flower("b");
    const ItemData& c = Flower("c");
    const ItemData& d = Flower("d");
    ASSERT_TRUE(PlayerInventory::AddItem(&a, 1));
    ASSERT_TRUE(PlayerInventory::AddItem(&b, 1));
    ASSERT_TRUE(PlayerInventory::AddItem(&c, 1));
    // Moves the third record from slot 2 to the empty slot 3. That leaves a gap at 2, which the
    // next new item must fill instead of going on to slot 4.
    inventory.SwitchIndexSlot(inventory.playerItem[2], 3);
    ASSERT_TRUE(PlayerInventory::AddItem(&d, 1));
    EXPECT_EQ(Slots(), (std::vector<int>{0, 1, 3, 2}));

    // Taking the single unit removes the record and frees slot 0. The next AddItem makes a new
    // record at the end of the list but in slot 0, and the one after it stacks: 4 + 2 = 6 units in
    // one record.
    ASSERT_TRUE(PlayerInventory::DecreaseItem(&a, 1));
    ASSERT_TRUE(PlayerInventory::AddItem(&a, 4));
    ASSERT_TRUE(PlayerInventory::AddItem(&a, 2));
    EXPECT_EQ(Slots(), (std::vector<int>{1, 3, 2, 0}));
    EXPECT_EQ(PlayerInventory::GetItemAmount(&a), 6);
}

TEST_F(InventoryTest, AFullInventoryStillStacksButRefusesANewItem) {
    Toasts();
    // One slot in all, so the first item fills the inventory and a second kind has nowhere to go.
    inventory.totalSlotAmount = 1;
    const ItemData& held = Flower("held");
    const ItemData& other = Flower("other");
    ASSERT_TRUE(PlayerInventory::AddItem(&held, 1));
    EXPECT_TRUE(PlayerInventory::AddItem(&held, 9));
    EXPECT_FALSE(PlayerInventory::AddItem(&other, 1));
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Inventory Full!");
    EXPECT_EQ(PlayerInventory::GetItemAmount(&held), 10);
    EXPECT_EQ(PlayerInventory::GetItemStatus(&other), nullptr);
    // Room is counted in new slots, not in units. Two more of a held item need none, while the
    // other item needs one and the single slot is taken.
    EXPECT_TRUE(PlayerInventory::HasRoomFor({&held, &held}));
    EXPECT_FALSE(PlayerInventory::HasRoomFor({&held, &other}));
}

TEST_F(InventoryTest, TakingTheLastUnitsRemovesTheRecordAndEmptiesTheHand) {
    const ItemData& flower = Flower("melati");
    std::vector<std::string> hand;
    engine::Subscription emptied =
        PlayerHand::OnPlayerHandSetEmpty.Subscribe([&] { hand.push_back("empty"); });
    // Shares the list with the subscription above, so the last check also fixes the order: the
    // hand is reported empty before it is reported changed.
    engine::Subscription changed =
        PlayerHand::OnPlayerHandChanged.Subscribe([&] { hand.push_back("changed"); });
    PlayerInventory::AddItem(&flower, 2);
    ASSERT_TRUE(PlayerInventory::DecreaseItem(&flower, 1));
    // Neither adding two units nor taking one of them touches the hand; that happens when the
    // record itself goes.
    EXPECT_TRUE(hand.empty());
    ASSERT_TRUE(PlayerInventory::DecreaseItem(&flower, 1));
    EXPECT_TRUE(inventory.playerItem.empty());
    EXPECT_EQ(hand, (std::vector<std::string>{"empty", "changed"}));
}

TEST_F(InventoryTest, TakingMoreThanIsHeldOrABadCountIsRefusedAndChangesNothing) {
    Toasts();
    const ItemData& flower = Flower("melati");
    PlayerInventory::AddItem(&flower, 1);
    EXPECT_FALSE(PlayerInventory::DecreaseItem(&flower, 2));
    EXPECT_EQ(Shown(NOTIF_TYPE::ERROR), "Item Not Enough");
    // A negative count would turn each call into its opposite: adding -3 would take units and
    // decreasing by -3 would create them. Both are refused, and the one unit stays.
    EXPECT_FALSE(PlayerInventory::AddItem(&flower, -3));
    EXPECT_FALSE(PlayerInventory::DecreaseItem(&flower, -3));
    EXPECT_EQ(PlayerInventory::GetItemAmount(&flower), 1);
}

TEST_F(InventoryTest, EachUnitOfAMoneyBundlePaysAtOnceAndTakesNoSlot) {
    const ItemData& purse = Purse("kantong", 100);
    int gains = 0;
    engine::Subscription counting = CurrencyEvent::OnCurrencyIncrease.Subscribe([&](Currency) { ++gains; });
    ASSERT_TRUE(PlayerInventory::AddItem(&purse, 3));
    EXPECT_EQ(CurrencyManager::Instance().tr, 300);
    // Three separate gains of 100, not one of 300, so a listener hears each unit of the bundle.
    EXPECT_EQ(gains, 3);
    EXPECT_TRUE(inventory.playerItem.empty());
}

TEST_F(InventoryTest, SwitchingTwoRecordsExchangesTheirSlotsAndKeepsTheirOrder) {
    PlayerInventory::AddItem(&Flower("a"), 1);
    PlayerInventory::AddItem(&Flower("b"), 1);
    int changes = 0;
    engine::Subscription counting = PlayerInventory::OnAnyItemOwnChanged.Subscribe([&] { ++changes; });
    // Here the target is another record and not a slot number as in the test of the lowest free
    // slot, so the two trade places.
    inventory.SwitchIndexSlot(inventory.playerItem[0], inventory.playerItem[1]);
    EXPECT_EQ(Slots(), (std::vector<int>{1, 0}));
    // The records keep their positions in the list and just their slotIndex values change. Code
    // that walks playerItem still meets "a" first.
    EXPECT_EQ(inventory.playerItem[0].itemID, "a");
    // One report for the whole exchange, though two records changed.
    EXPECT_EQ(changes, 1);
}

TEST_F(InventoryTest, LoadingSkipsItemsTheCatalogueNoLongerHoldsAndKeepsTheRest) {
    Flower("melati");
    Flower("mawar");
    std::vector<ItemDataStatus> saved(3);
    saved[0].itemID = "melati", saved[0].amount = 2, saved[0].slotIndex = 4;
    // No asset with this id was made, so the record in the middle has to be dropped without ending
    // the load.
    saved[1].itemID = "retired", saved[1].amount = 1, saved[1].slotIndex = 0;
    saved[2].itemID = "mawar", saved[2].amount = 5, saved[2].slotIndex = 1;
    inventory.ApplyLoadedInventory(saved);
    ASSERT_EQ(inventory.playerItem.size(), 2u);
    // The third saved record has moved up to index 1 and is linked to its catalogue entry again,
    // although the saved data gave just its id.
    EXPECT_EQ(inventory.playerItem[1].data(), ItemClass::GetItemByID("mawar"));
    // Saved slots are kept as they were: the slot 0 of the dropped record stays free and nothing
    // is moved down into it.
    EXPECT_EQ(Slots(), (std::vector<int>{4, 1}));
}

TEST_F(InventoryTest, TheCatalogueFindsTheFirstExactIdInItsOwnFolderOnly) {
    const ItemData& first = Flower("melati");
    // A second asset with the same id. The lookup must go on returning the one made first,
    // compared below by address because the ids are equal.
    Asset("data/items/zz-copy", R"({"type": "ItemData_Bunga", "itemID": "melati"})");
    Asset("data/shop/melati", R"({"type": "ItemData_Bunga", "itemID": "elsewhere"})");
    EXPECT_EQ(ItemClass::GetItemByID("melati"), &first);
    // Ids are compared with their case, so a capital letter makes a different id.
    EXPECT_EQ(ItemClass::GetItemByID("Melati"), nullptr);
    EXPECT_EQ(ItemClass::GetItemByID("elsewhere"), nullptr);
}

}  // namespace
