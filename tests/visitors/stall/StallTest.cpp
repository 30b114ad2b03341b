// The flower stall on the shipped content and a real navigation mesh: restocking as a table, the sale
// and its refusals, rejecting customers at the panel, rows beyond the pre-placed ones, the line's
// places, and the shelves through a save and a load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/DataPelayat.h"
#include "foundation/ui/UIItemCard.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/registry/KuburanClass.h"
#include "services/save/SaveFixture.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/stall/Interactable_TokoBunga.h"
#include "visitors/stall/Panel_TokoBunga.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"
#include "visitors/stall/UIShopItemTokoBunga.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

/// The stall with one shelf per shipped flower (all empty), its line at the origin, its panel's template
/// and an inventory. Customers ask for roses, the shelf that holds ten.
class StallWorld : public gravestest::GravesTest {
protected:
    StallWorld() {
        engine::nav::NavBakeInput ground;
        // A flat square of 80 by 80 metres around the origin. Both triangles are wound so that
        // their normals point up (+Y); reversing the index order would turn the ground face down.
        ground.AddTriangles({{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        loader.Instantiate("ui/foundation/feedback");
        engine::SceneObject& economy = world.CreateObject("Economy");
        economy.AddComponent<CurrencyManager>();
        economy.AddComponent<InventoryManager>();

        engine::SceneObject& lineObject = world.CreateObject("Line");
        line = &lineObject.AddComponent<QueueManager>();
        line->spacing = 1.2f;
        engine::SceneObject& entry = world.CreateObject("Entry", &lineObject);
        entry.SetLocalPosition({-1.5f, 0, -2});
        line->entryPoint = engine::Ref<engine::SceneObject>(&entry);

        engine::SceneObject& panels = world.CreateObject("Panels");
        // Switched off before the panel is instantiated under it, so the template itself is never
        // active in the scene and only serves as the shape the stall opens its panel from.
        panels.SetActive(false);
        engine::SceneObject& panelShape = loader.Instantiate("ui/stall/panel", &panels);

        engine::SceneObject& stallObject = world.CreateObject("Stall");
        shop = &stallObject.AddComponent<TokoBungaManager>();
        shop->queueManager = engine::Ref<QueueManager>(line);
        shop->templatePanelTokoBunga =
            engine::Ref<Panel_TokoBunga>(panelShape.GetComponent<Panel_TokoBunga>());
        // Roses are the only flower on offer to customers, although four shelves follow. Tests
        // rely on this when they treat "mawar" as the right sale and "melati" as the wrong one.
        shop->allBunga.emplace_back(engine::Assets::Get().Find<ItemData_Bunga>("data/items/mawar"));
        for (const char* id : {"melati", "mawar", "kenanga", "kamboja"}) AddShelf(id, 0);

        // Both subscriptions are members declared after the counters they write to, so they are
        // destroyed first and no handler outlives its counter.
        restocks = KuburanClass::OnRestockTokoBunga.Subscribe([this] { ++restockEvents; });
        sales = KuburanClass::OnSellBungaTokoBunga.Subscribe([this] { ++saleEvents; });
        Frames(1);
    }

    // Appends without looking for an existing shelf, so a repeated id gives a second shelf of the
    // same flower. The row test uses that to get a fifth shelf.
    void AddShelf(const std::string& id, int stock) {
        ShopItemTokoBunga shelf;
        shelf.itemID = id;
        shelf.currentStockAmount = stock;
        shop->statusStockBunga.push_back(shelf);
    }
    // Gives null for an item that is not a flower, because of the dynamic_cast. Callers here use
    // only ids of shipped flowers and dereference the result unchecked.
    static const ItemData_Bunga* FlowerOf(const std::string& id) {
        return dynamic_cast<const ItemData_Bunga*>(ItemClass::GetItemByID(id));
    }
    // The lookup result is dereferenced at once, so the id must belong to a shelf that was already
    // added.
    ShopItemTokoBunga& Shelf(const std::string& id) { return *shop->GetShopItemBunga(FlowerOf(id)); }

    /// A mourner of the shipped template set on buying, who walks to the line and joins it.
    AIPelayat& Customer() {
        engine::SceneObject& made = loader.Instantiate("people/mourner");
        made.SetName("Customer" + std::to_string(++customers));
        // Starts a few metres short of the entry point, which lies at (-1.5, 0, -2), so joining
        // the line takes real walking time. Tests therefore wait for the customer with
        // SecondsUntil instead of counting frames.
        made.SetPosition({-4, 0, -6});
        auto& mourner = *made.GetComponent<AIPelayat>();
        mourner.Setup(engine::Assets::Get().Find<DataPelayat>("data/mourners/01_warga"), nullptr, {}, true, 1,
                      0);
        return mourner;
    }
    /// A customer who has reached the head of the line and is served.
    AIPelayat& ServedCustomer() {
        // Works only while nobody else is in line: behind another customer the new one would not
        // become the front and the wait would run out after 20 seconds. The check is an EXPECT
        // because ASSERT needs a function that returns void.
        AIPelayat& mourner = Customer();
        EXPECT_TRUE(SecondsUntil(20, [&] { return shop->FrontCustomer() == &mourner; }));
        return mourner;
    }

    /// The player is being told `text` as a warning: on screen or waiting its turn.
    static bool Warned(const std::string& key) {
        // Toasts hold the resolved text, so the key goes through UIText before the comparison. A
        // message that has already left the screen is in neither place and counts as not warned,
        // so check soon after the action.
        const std::string text = UIText(key);
        const NotificationManager& toasts = NotificationManager::Instance();
        const UINotificationItem* shown = toasts.Shown(NOTIF_TYPE::WARNING);
        const auto& waiting = toasts.Queue(NOTIF_TYPE::WARNING);
        return (shown && shown->Message() == text) ||
               std::find(waiting.begin(), waiting.end(), text) != waiting.end();
    }

    bool Sell(const std::string& id) {
        // SellBunga reports through this out parameter. It starts as false, so a refusal that
        // returns without touching it still reads as a failed sale.
        bool isSuccess = false;
        shop->SellBunga(FlowerOf(id), isSuccess, 1);
        return isSuccess;
    }

    // Built from the base fixture's world, which is constructed earlier and destroyed later. The
    // mesh is baked into it at the start of the constructor body, before any mourner can ask for a
    // path.
    engine::nav::Navigation navigation{world};
    QueueManager* line = nullptr;
    TokoBungaManager* shop = nullptr;
    int restockEvents = 0;
    int saleEvents = 0;
    int customers = 0;
    engine::Subscription restocks;
    engine::Subscription sales;
};

// One row: the shelf's stock and the roses in the bag before restocking, then how many should
// move, whether the "full" warning appears and how many restock events fire.
struct Restock {
    int stock;
    int owned;
    int moved;
    bool fullNotice;
    int events;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row with it when a
// case fails, instead of dumping its raw bytes.
void PrintTo(const Restock& row, std::ostream* out) {
    *out << "stock " << row.stock << ", " << row.owned << " owned";
}

class RestockTable : public StallWorld, public testing::WithParamInterface<Restock> {};

TEST_P(RestockTable, MovesWhatFitsTellsWhenFullAndCountsTheWholeShelf) {
    const Restock& row = GetParam();
    const ItemData_Bunga* rose = FlowerOf("mawar");
    // The rows are worked out for a shelf of ten. If the shipped capacity changes, the test stops
    // here rather than failing with confusing amounts.
    ASSERT_EQ(rose->maxJumlahBunga, 10);
    Shelf("mawar").currentStockAmount = row.stock;
    ASSERT_TRUE(PlayerInventory::AddItem(rose, row.owned));

    shop->AddBunga(rose);

    EXPECT_EQ(Shelf("mawar").currentStockAmount, row.stock + row.moved);
    EXPECT_EQ(PlayerInventory::GetItemAmount(rose), row.owned - row.moved);
    EXPECT_EQ(Warned("Already in Max Capacity!"), row.fullNotice);
    EXPECT_EQ(restockEvents, row.events);
}

// What moves is the smaller of the free space and the owned amount. With 3 on the shelf and 20
// owned, 10 - 3 = 7 move and the shelf is full; with 4 owned all 4 move and the shelf ends at 7.
// Events match the final stock, not the moved amount, so a shelf already at 10 moves nothing and
// still fires ten.
INSTANTIATE_TEST_SUITE_P(Stall, RestockTable,
                         testing::Values(Restock{3, 20, 7, true, 10}, Restock{3, 4, 4, false, 7},
                                         Restock{10, 5, 0, true, 10}));

TEST_F(StallWorld, ASaleIsRefusedWithoutACustomerForAnotherFlowerAndFromAnEmptyShelf) {
    // Both shelves are stocked, so the first two refusals can only come from the missing customer
    // and the wrong flower, not from a lack of goods.
    Shelf("melati").currentStockAmount = 3;
    Shelf("mawar").currentStockAmount = 2;
    const int money = CurrencyClass::GetCurrentTRAmount();

    EXPECT_FALSE(Sell("mawar"));
    EXPECT_TRUE(Warned("No Customer Yet!"));

    AIPelayat& customer = ServedCustomer();
    ASSERT_EQ(customer.currentBungaType, FlowerOf("mawar"));
    EXPECT_FALSE(Sell("melati"));
    EXPECT_TRUE(Warned("Wrong Selection!"));

    // Emptied only now that the right customer is being served, which leaves the stock as the one
    // remaining reason to refuse.
    Shelf("mawar").currentStockAmount = 0;
    EXPECT_FALSE(Sell("mawar"));
    EXPECT_TRUE(Warned("Not Enough Item!"));

    // Checked after all three refusals together: none of them may move money, stock, the sale
    // counter or the line.
    EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), money);
    EXPECT_EQ(Shelf("melati").currentStockAmount, 3);
    EXPECT_EQ(saleEvents, 0);
    EXPECT_EQ(shop->FrontCustomer(), &customer) << "a refusal keeps the customer waiting";
    EXPECT_EQ(line->Count(), 1);
}

TEST_F(StallWorld, ASalePaysOnceHandsTheFlowerOverAndFreesThePlace) {
    Shelf("mawar").currentStockAmount = 2;
    AIPelayat& customer = ServedCustomer();
    // The plain reference must not be used once the hold below ends, as the customer is gone by
    // then. This Ref can still be tested afterwards and turns false when its object is destroyed.
    const engine::Ref<AIPelayat> served(&customer);
    const int money = CurrencyClass::GetCurrentTRAmount();
    {
        // As the panel's button sells: a customer with no grave to visit leaves once the sale is done.
        engine::World::DestructionHold hold(world);
        EXPECT_TRUE(Sell("mawar"));

        // One flower is sold, so exactly one selling price is added. These checks run without
        // stepping a frame, which means payment, stock, event and the freed place are all settled
        // inside the sale call.
        EXPECT_EQ(CurrencyClass::GetCurrentTRAmount(), money + FlowerOf("mawar")->sellingPrice.amount);
        EXPECT_EQ(Shelf("mawar").currentStockAmount, 1);
        EXPECT_EQ(saleEvents, 1);
        EXPECT_TRUE(customer.isAlreadyBuyFlower);
        EXPECT_EQ(shop->FrontCustomer(), nullptr);
        EXPECT_EQ(line->Count(), 0);
    }
    EXPECT_FALSE(served) << "with no grave to visit the customer has left";
    EXPECT_FALSE(Sell("mawar")) << "nobody is left to sell to";
}

TEST_F(StallWorld, RejectingTheOnlyCustomerHidesTheOrderAndLeavesNobodyToSellTo) {
    Shelf("mawar").currentStockAmount = 2;
    ServedCustomer();
    Panel_TokoBunga* panel = shop->OpenPanelTokoBunga();
    ASSERT_NE(panel, nullptr);
    // The order and the button must be showing first, otherwise finding them off after the
    // rejection would prove nothing.
    ASSERT_TRUE(panel->parentInfoItemOrder->ActiveSelf());
    ASSERT_TRUE(panel->btnRejectCustomer->Interactable());

    panel->RejectCustomer();

    EXPECT_FALSE(panel->parentInfoItemOrder->ActiveSelf());
    EXPECT_FALSE(panel->btnRejectCustomer->Interactable());
    EXPECT_EQ(line->Count(), 0);
    EXPECT_FALSE(Sell("mawar"));
    EXPECT_TRUE(Warned("No Customer Yet!"));
    // Neither the rejection nor the refused sale that follows takes a rose from the shelf.
    EXPECT_EQ(Shelf("mawar").currentStockAmount, 2);
}

TEST_F(StallWorld, RejectingWithOthersWaitingShowsTheNextOrderOnceTheLineReportsItsHead) {
    AIPelayat& first = ServedCustomer();
    AIPelayat& second = Customer();
    // The second customer has to be in the line before the first is rejected, or this would be the
    // same case as rejecting the only customer.
    ASSERT_TRUE(SecondsUntil(20, [&] { return line->Count() == 2; }));
    Panel_TokoBunga* panel = shop->OpenPanelTokoBunga();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(shop->FrontCustomer(), &first);

    panel->RejectCustomer();
    EXPECT_FALSE(panel->parentInfoItemOrder->ActiveSelf()) << "nobody is served until the head is reported";

    // The panel stays open and is not touched here: it has to pick up the new head by itself.
    // Between the rejection and this moment the line has a member while the stall serves nobody.
    ASSERT_TRUE(SecondsUntil(10, [&] { return shop->FrontCustomer() == &second; }));
    EXPECT_TRUE(panel->parentInfoItemOrder->ActiveSelf());
    EXPECT_EQ(panel->itemCardInfoItemOrder->GetItemData(), second.currentBungaType);
    EXPECT_TRUE(panel->btnRejectCustomer->Interactable());
    EXPECT_EQ(line->Count(), 1);
}

TEST_F(StallWorld, ShelvesBeyondThePlacedRowsGetCopiesOfTheFirstRow) {
    // A second melati shelf with its own stock. The first row must go on showing 0/12 and the copy
    // 4/12, so each row has to be tied to its own shelf; a lookup by flower would give both the
    // same text.
    AddShelf("melati", 4);
    Panel_TokoBunga* panel = shop->OpenPanelTokoBunga();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->uiShopItems.size(), 5u);

    const UIShopItemTokoBunga& first = *panel->uiShopItems.front();
    const UIShopItemTokoBunga& extra = *panel->uiShopItems.back();
    EXPECT_NE(&extra, &first);
    EXPECT_EQ(extra.Object().Parent(), first.Object().Parent());
    EXPECT_TRUE(extra.Object().ActiveSelf());
    EXPECT_EQ(extra.textStockBunga->Text(), "4/12");
    // No customer exists in this test, so the sell button follows the shelf's stock alone. Whether
    // there is anybody to sell to is decided later, in the sale itself.
    EXPECT_TRUE(extra.btnSell->Interactable());
    EXPECT_EQ(first.textStockBunga->Text(), "0/12");
    EXPECT_FALSE(first.btnSell->Interactable()) << "an empty shelf cannot sell";
}

TEST_F(StallWorld, AFullLineRefusesTheEleventhAndPlacesFreeWhenMembersLeaveOrAreDestroyed) {
    // Set here so the counts below do not depend on the component's default. The members are bare
    // objects without a mourner, since the line itself only holds references to scene objects.
    line->maxQueueCount = 10;
    std::vector<engine::SceneObject*> members;
    for (int i = 0; i < 10; ++i) {
        members.push_back(&world.CreateObject("Member" + std::to_string(i)));
        EXPECT_TRUE(line->Enqueue(engine::Ref<engine::SceneObject>(members.back())));
    }
    engine::SceneObject& eleventh = world.CreateObject("Eleventh");
    EXPECT_FALSE(line->Enqueue(engine::Ref<engine::SceneObject>(&eleventh))) << "the line is full";
    EXPECT_FALSE(line->Enqueue(engine::Ref<engine::SceneObject>(members[3]))) << "a member joins only once";

    EXPECT_TRUE(line->Dequeue(engine::Ref<engine::SceneObject>(members[0])));
    EXPECT_FALSE(line->Dequeue(engine::Ref<engine::SceneObject>(members[0])));
    // Destroyed without calling Dequeue, so the line has to notice the loss itself. Ten members
    // less the one that left and the one destroyed give eight, and the third to join is now the
    // head.
    world.Destroy(*members[1]);
    Frames(1);
    EXPECT_EQ(line->Count(), 8);
    EXPECT_EQ(line->Peek().Get(), members[2]);
    EXPECT_TRUE(line->Enqueue(engine::Ref<engine::SceneObject>(&eleventh)));

    // Starts at 2: the first member has already left the line, and the pointer to the second
    // dangles since its destruction. Eight original members and the eleventh give up their places
    // here.
    for (size_t i = 2; i < members.size(); ++i) world.Destroy(*members[i]);
    world.Destroy(eleventh);
    Frames(1);
    EXPECT_EQ(line->Count(), 0) << "no place is still held";
    EXPECT_FALSE(line->Peek());
}

TEST_F(StallWorld, ACustomerDestroyedInLineGivesUpTheFrontAndItsPlace) {
    AIPelayat& first = ServedCustomer();
    AIPelayat& second = Customer();
    ASSERT_TRUE(SecondsUntil(20, [&] { return line->Count() == 2; }));

    // The head disappears without a sale or a rejection. The next customer still has to move up,
    // and the stall must not go on serving the destroyed one.
    world.Destroy(first.Object());
    ASSERT_TRUE(SecondsUntil(10, [&] { return shop->FrontCustomer() == &second; }));
    EXPECT_EQ(line->Count(), 1);
    // With nobody behind, there is no new head to wait for, so a single frame is enough for the
    // stall and the line to be empty.
    world.Destroy(second.Object());
    Frames(1);
    EXPECT_EQ(shop->FrontCustomer(), nullptr);
    EXPECT_EQ(line->Count(), 0);
}

TEST_F(StallWorld, ACustomerPushedOffItsPlaceInLineWalksBack) {
    ServedCustomer();
    AIPelayat& second = Customer();
    // Places count from zero at the head, so index 1 is the second customer's.
    const Vec3 place = line->SlotPosition(1);
    // Measures on the ground plane only; a difference in height between the agent and the place
    // does not count.
    auto offPlace = [&] {
        Vec3 offset = second.Object().Position() - place;
        return std::hypot(offset.x, offset.z);
    };
    // HasArrived alone does not say where the agent stopped, so the distance to this very place is
    // checked as well.
    ASSERT_TRUE(SecondsUntil(20, [&] { return second.agent->HasArrived() && offPlace() < 0.5f; }));
    // Someone walks straight through the place and drives the customer before him for metres.
    float pushed = 0;
    // Keeps the largest distance seen during the walk, as the customer may already be returning
    // when the walker is done. Unless it exceeds one metre, the walk back below would not have
    // been put to the test.
    ASSERT_TRUE(WalkThrough(place, [&] { pushed = std::max(pushed, offPlace()); }));
    ASSERT_GT(pushed, 1.0f) << "the walker went round";
    EXPECT_TRUE(SecondsUntil(10, [&] { return offPlace() < 0.5f; })) << "left " << offPlace() << " m off";
    EXPECT_EQ(line->Count(), 2);
}

/// The save test's cemetery with the stall's four shelves.
class StallSave : public savetest::SaveTest {
protected:
    StallSave() {
        shop = &world.CreateObject("Stall").AddComponent<TokoBungaManager>();
        for (const char* id : {"melati", "mawar", "kenanga", "kamboja"}) {
            ShopItemTokoBunga shelf;
            shelf.itemID = id;
            shop->statusStockBunga.push_back(shelf);
        }
        // Created once the stall and its four shelves exist, so the stall is part of the scene the
        // save manager works with from the start.
        NewSaveManager();
    }
    /// Loads `text` as the local saved game.
    void LoadLocal(const std::string& text) {
        // Goes through the real file and the normal local load, then steps half a second so the
        // loaded state can take effect before the caller checks it.
        savetest::WriteFile(LocalFile(), text);
        store->LoadGameLocal();
        Step(0.5f);
    }
    std::vector<int> Stock() const {
        std::vector<int> stock;
        for (const ShopItemTokoBunga& shelf : shop->statusStockBunga)
            stock.push_back(shelf.currentStockAmount);
        return stock;
    }

    TokoBungaManager* shop = nullptr;
};

TEST_F(StallSave, TheShelvesComeBackFromASaveAndRecordsTheStallCannotUseAreLeftOut) {
    Settle();
    shop->statusStockBunga[0].currentStockAmount = 5;
    shop->statusStockBunga[1].currentStockAmount = 3;
    shop->statusStockBunga[2].currentStockAmount = 1;
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(Serialized());
    ASSERT_EQ(saved["stocksItemTokoBungas"].size(), 4u);
    // Index 2 is kenanga, following the order in which the constructor added the shelves. The edit
    // touches only the parsed copy, not the stall.
    saved["stocksItemTokoBungas"][2]["currentStockAmount"] = -4;
    // The two string-keyed pairs become one JSON object, so the list gets a fifth record whose
    // flower matches none of the four shelves.
    saved["stocksItemTokoBungas"].push_back({{"itemID", "anggrek"}, {"currentStockAmount", 7}});

    // The live amounts are made to differ from the saved ones so the outcome shows its source: 0
    // becomes 5 and 9 becomes 3 from the save, while kenanga keeps 2, which is neither the 1 it
    // held when saved nor the broken -4.
    shop->statusStockBunga[0].currentStockAmount = 0;
    shop->statusStockBunga[1].currentStockAmount = 9;
    shop->statusStockBunga[2].currentStockAmount = 2;
    LoadLocal(saved.dump());

    // Kenanga's broken record is dropped: its shelf keeps what it holds; the unknown flower has no shelf.
    EXPECT_EQ(Stock(), (std::vector<int>{5, 3, 2, 0}));
}

TEST_F(StallSave, TheStallsSkinAddsToTheFeeIsSavedAndAnOlderSaveWithoutOneWearsTheDefault) {
    const ItemData_Skin* lapak = Skin("skin_toko_lapak").Get();
    const ItemData_Skin* kios = Skin("skin_toko_kios").Get();
    ASSERT_TRUE(lapak && kios);
    // The default has to be in the registry before the scene settles, because the check after
    // Settle expects the stall to be wearing it already.
    registry->defaultSkinTokoBunga = Skin("skin_toko_lapak");
    engine::SceneObject& stall = world.CreateObject("Counter");
    auto& counter = stall.AddComponent<Interactable_TokoBunga>();
    counter.skinTokoEquipped = engine::Ref<SkinDataEquipped>(
        &world.CreateObject("StallSkin", &stall).AddComponent<SkinDataEquipped>());
    registry->tokoBunga = engine::Ref<Interactable_TokoBunga>(&counter);
    Settle();
    ASSERT_EQ(counter.GetSkinToko(), lapak) << "a new game's stall wears the default";
    // Measured with the default skin on, so the 1500 expected below is the difference that
    // changing from lapak to kios makes, not the full value of kios.
    const int plain = registry->GetKuburanSkinValue().amount;

    counter.LoadData(kios);
    EXPECT_EQ(registry->GetKuburanSkinValue().amount, plain + 1500);
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(Serialized());
    EXPECT_EQ(saved["skinTokoBungaID"], "skin_toko_kios");

    // Puts the default back on first; otherwise the counter would still wear kios and a load that
    // did nothing would pass.
    counter.LoadData(lapak);
    LoadLocal(saved.dump());
    EXPECT_EQ(counter.GetSkinToko(), kios);
    EXPECT_EQ(PlayerInventory::GetItemAmount(kios), 0) << "the saved skin is worn, not taken from the bag";

    saved["skinTokoBungaID"] = "";
    LoadLocal(saved.dump());
    // The counter wore kios until this load, so the load itself must have changed the skin back to
    // the default.
    EXPECT_EQ(counter.GetSkinToko(), lapak);
}

}  // namespace
