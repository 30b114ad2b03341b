// Buying and selling: what fits is checked before anything is charged, a refused payment grants nothing,
// bundles and carts report what was bought, and the money texts.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Content.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/economy/StringFormatClass.h"
#include "foundation/core/economy/TransactionClass.h"
#include "foundation/data/ShopItemDataSO.h"

namespace {

using namespace TamrokCode;

class TransactionTest : public foundationtest::FoundationTest {
protected:
    // The 150 is the flower's own price, which the selling test relies on. Purchases in these
    // tests name their cost separately.
    TransactionTest() : balances(CurrencyManager::Instance()), flower(Flower("melati", 150)) {
        // The item can be null, as it is for a money entry, so it is tested before its id is read
        // and noted as "-".
        bought = TransactionClass::OnItemBought.Subscribe([this](const ItemData* item, int count) {
            purchases.emplace_back(item ? item->itemID : "-", count);
        });
    }

    /// A bundle of 500 soft currency and two jasmines for `price`; the money entry also names an item,
    /// which a money entry does not give.
    const ShopItemDataSO& Bundle(int price) {
        // The price is spliced into the JSON text, so Bundle(800) ends in an amount of 800 and the
        // three braces close trCost, pcCost and the entry itself. The money reward names no
        // currency and is paid in TR.
        return Asset<ShopItemDataSO>("data/shop/bundle",
                                     R"({"type": "ShopItemDataSO", "isMultipleReward": true,
            "rewards": [{"rewardType": "CURRENCY", "currencyReward": {"amount": 500},
                         "itemReward": "data/items/melati"},
                        {"rewardType": "ITEM", "amount": 2, "itemReward": "data/items/melati"}],
            "pcCost": {"trCost": {"amount": )" +
                                         std::to_string(price) + "}}}");
    }

    CurrencyManager& balances;
    const ItemData& flower;
    // One pair of item id and count for each report, in the order they came.
    std::vector<std::pair<std::string, int>> purchases;
    engine::Subscription bought;
};

TEST_F(TransactionTest, ABundleGrantsEveryRewardAndReportsEachEntryBought) {
    balances.tr = 1000;
    ASSERT_TRUE(TransactionClass::BuyItem(Bundle(800), 1, false));
    // 1000 - 800 + 500 = 700. The price is covered by the balance held before the bundle's own
    // money arrives.
    EXPECT_EQ(balances.tr, 1000 - 800 + 500);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&flower), 2);
    // The money entry reports no item and a count of 0 although its JSON names melati, and just
    // two flowers were granted, which come from the item entry.
    EXPECT_EQ(purchases, (std::vector<std::pair<std::string, int>>{{"-", 0}, {"melati", 2}}));
}

TEST_F(TransactionTest, TheCartChargesItsTotalOnceAndReportsOnePurchase) {
    balances.tr = 1000;
    // The cost passed in is the total for all three units and is not multiplied again: 1000 - 300
    // = 700. The flower's own price of 150 plays no part here.
    ASSERT_TRUE(TransactionClass::BuyItem(&flower, 3, {CURRENCY_TYPE::TR, 3 * 100}, true));
    EXPECT_EQ(balances.tr, 700);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&flower), 3);
    EXPECT_EQ(purchases, (std::vector<std::pair<std::string, int>>{{"melati", 3}}));
}

TEST_F(TransactionTest, GoodsThatDoNotFitAreRefusedBeforeAnythingIsCharged) {
    Toasts();
    balances.tr = 1000;
    InventoryManager::Instance().totalSlotAmount = 1;
    // Fills the single slot with another item, so melati can neither stack nor find a place.
    PlayerInventory::AddItem(&Flower("mawar"), 1);
    const ShopItemDataSO& bundle = Bundle(800);
    // Part of the bundle, the 500 in money, would fit without a slot. The purchase is still
    // refused as a whole, so the balance stays at 1000 and does not end at 700.
    EXPECT_FALSE(TransactionClass::BuyItem(bundle, 1, false));
    EXPECT_FALSE(TransactionClass::BuyItem(&flower, 1, {CURRENCY_TYPE::TR, 100}, true));
    EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "Inventory Full!");
    EXPECT_EQ(balances.tr, 1000);
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(saves.requests.empty());
}

TEST_F(TransactionTest, ARefusedPaymentGrantsNothingAndReportsNothing) {
    // One less than the price, the nearest balance that must be refused. The 500 inside the bundle
    // cannot help to pay for it.
    balances.tr = 799;
    EXPECT_FALSE(TransactionClass::BuyItem(Bundle(800), 1, false));
    EXPECT_EQ(balances.tr, 799);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&flower), 0);
    EXPECT_TRUE(purchases.empty());
}

TEST_F(TransactionTest, SellingTakesTheUnitsOutFirstAndPaysTheirPrice) {
    int sold = 0;
    engine::Subscription selling =
        TransactionClass::OnItemSold.Subscribe([&](const ItemData*, int count) { sold += count; });
    PlayerInventory::AddItem(&flower, 3);
    // Two units at the flower's price of 150 pay 300 and leave one.
    ASSERT_TRUE(TransactionClass::SellItem(&flower, true, 2));
    EXPECT_EQ(balances.tr, 300);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&flower), 1);
    // Two are asked for and one is left. As the units have to come out before the money is paid,
    // the refusal leaves the balance at 300 and raises no second sale event, so sold stays 2.
    EXPECT_FALSE(TransactionClass::SellItem(&flower, true, 2));
    EXPECT_EQ(balances.tr, 300);
    EXPECT_EQ(sold, 2);
}

TEST_F(TransactionTest, AClaimOfAnItemThatDoesNotFitGrantsNothingAtAll) {
    InventoryManager::Instance().totalSlotAmount = 0;
    RewardData money, item;
    // rewardType is left at its default, which pays out as currency: the last claim below brings
    // 50.
    money.currencyReward = {CURRENCY_TYPE::TR, 50};
    item.rewardType = REWARD_TYPE::ITEM;
    item.amount = 1;
    item.itemReward = engine::AssetRef<ItemData>(&flower);
    // The money stands first in the list, so a claim that granted entry by entry would have paid
    // 50 before it met the item. A balance of 0 shows that room for the whole list is tested
    // beforehand.
    EXPECT_FALSE(RewardClass::GetReward({money, item}));
    EXPECT_FALSE(RewardClass::GetReward(item, true));
    EXPECT_EQ(balances.tr, 0);
    EXPECT_TRUE(RewardClass::GetReward(money, false));
    EXPECT_EQ(balances.tr, 50);
}

TEST_F(TransactionTest, AnEntryChargesOnePriceChosenByTheDevice) {
    // Each device has a price in a different currency, so a mix-up would show in the type as well
    // as in the amount.
    const auto& entry = Asset<ShopItemDataSO>("data/shop/rose", R"({"type": "ShopItemDataSO",
        "itemToBuy": "data/items/melati",
        "mobileCost": {"diamondCost": {"currencyType": "DIAMOND", "amount": 5}},
        "pcCost": {"trCost": {"amount": 100}}})");
    const auto& free = Asset<ShopItemDataSO>(
        "data/shop/free", R"({"type": "ShopItemDataSO", "itemToBuy": "data/items/melati"})");
    // True picks the mobile price and false the PC price.
    EXPECT_EQ(entry.GetCostSingleCurrency(true), (Currency{CURRENCY_TYPE::DIAMOND, 5}));
    EXPECT_EQ(entry.GetCostSingleCurrency(false), (Currency{CURRENCY_TYPE::TR, 100}));
    // An entry without any price costs 0 TR, which is a valid cost and not an error.
    EXPECT_EQ(free.GetCostSingleCurrency(false), (Currency{CURRENCY_TYPE::TR, 0}));
}

TEST_F(TransactionTest, EntriesThatWouldSellForNothingOrPayTheBuyerAreContentErrors) {
    // In order: two prices for one device, where a single one can be charged; a price of -1, which
    // would pay the buyer; and an item reward that names no item, which would take money and give
    // nothing.
    const char* entries[] = {
        R"({"type": "ShopItemDataSO", "itemToBuy": "data/items/melati",
            "pcCost": {"trCost": {"amount": 100}, "diamondCost": {"currencyType": "DIAMOND", "amount": 5}}})",
        R"({"type": "ShopItemDataSO", "itemToBuy": "data/items/melati", "mobileCost": {"trCost": {"amount": -1}}})",
        R"({"type": "ShopItemDataSO", "isMultipleReward": true, "rewards": [{"rewardType": "ITEM", "amount": 2}]})",
    };
    int index = 0;
    // The index gives each entry its own asset path, bad0 to bad2, so no entry is looked up under
    // the name of an earlier one.
    for (const char* json : entries)
        EXPECT_THROW(Asset<ShopItemDataSO>("data/shop/bad" + std::to_string(index++), json),
                     engine::ContentError)
            << json;
}

TEST_F(TransactionTest, MoneyTextsCarryTheCurrencysPrefixAndTheShortAmount) {
    // A million and a half is shortened with a decimal comma, while 10,000 is written out with a
    // dot between the thousands.
    EXPECT_EQ(StringFormatClass::GetCurrencyString({CURRENCY_TYPE::DIAMOND, 1'500'000}), "D1,5M");
    EXPECT_EQ(StringFormatClass::GetCurrencyString({CURRENCY_TYPE::TR, 10'000}), "TR10.000");
    // An unknown currency replaces the whole text, with no amount after it.
    EXPECT_EQ(StringFormatClass::GetCurrencyString({static_cast<CURRENCY_TYPE>(9), 1}), "_error");
    RewardData strange;
    strange.rewardType = static_cast<REWARD_TYPE>(5);
    EXPECT_EQ(StringFormatClass::GetRewardAmountString(strange), "N/A");
    const std::string code = StringFormatClass::GenerateRandomString();
    // The text is random, so its length is what can be checked.
    EXPECT_EQ(code.size(), 10u);
}

}  // namespace
