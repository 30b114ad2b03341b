// The shops: entries in the list's order or sorted, extra buttons beside the first, bundles bought at
// once, the cart's bounds, one payment for the lot and a total that cannot overflow, one of a kind for
// what is granted once or owned once, a cart closed mid-sentence handing control back, and the cart's
// card clear of the shopkeeper's dialogue on every screen.

#include <gtest/gtest.h>

#include <limits>

#include "app/Types.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiScene.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/shop/Panel_Shop.h"
#include "progression/shop/Panel_Shop_BuyingCart.h"
#include "progression/skins/SkinInventoryManager.h"

namespace {

using namespace TamrokCode;
using Input::PlayerInputClass;

// Builds a small world for the shop tests: a bag of eight slots, a currency manager, and a panels
// manager whose references point at panels assembled in code. A test makes its items and shop
// entries as assets, opens a panel through `panels`, presses the purchase button or adds an item
// directly, then reads `balances`, PlayerInventory and the panel's own fields.
class ShopTest : public foundationtest::FoundationTest {
protected:
    ShopTest() {
        foundationtest::LoadShippedContent({"ui"});
        world.CreateObject("Inventory").AddComponent<InventoryManager>().totalSlotAmount = 8;
        balances = &world.CreateObject("Economy").AddComponent<CurrencyManager>();
        panels = &world.CreateObject("Panels").AddComponent<PanelsManager>();
        shapes = &world.CreateObject("Templates");
        // Switched off before the shop and cart are built below it, so those shapes are never
        // active in the hierarchy themselves.
        shapes->SetActive(false);
        panels->panelShop = engine::Ref<Panel_Shop>(&ShopPanel("Shop"));
        // The money shop shares the ordinary shop's shape, so both references point at the same
        // object.
        panels->panelShopHUD_TR = panels->panelShop;
        panels->panelBuyingCart = engine::Ref<Panel_Shop_BuyingCart>(&CartPanel());
    }

    /// A shop panel with two default buttons under "Grid" and a button template.
    Panel_Shop& ShopPanel(const std::string& name) {
        engine::SceneObject& object = world.CreateObject(name, shapes);
        auto& shop = object.AddComponent<Panel_Shop>();
        engine::SceneObject& grid = world.CreateObject("Grid", &object);
        // Two buttons on purpose fewer than the three entries of the longest list used here, so
        // the third entry has to come from the template.
        for (int i = 0; i < 2; ++i)
            shop.defaultButtonShopItem.emplace_back(&Button("Entry" + std::to_string(i), grid));
        engine::SceneObject& shape = world.CreateObject("Template", &object);
        // The template sits under an object of its own rather than in the grid. A button made from
        // it has the same parent as the default ones only if the shop puts it there.
        shop.templateButtonShopItem = engine::Ref<Btn_ShopItem>(&Button("Entry", shape));
        shape.SetActive(false);
        return shop;
    }
    // The button and the entry are components of one object, and btnBuy points back at its
    // neighbour. The cover is a child object, so a test can read its ActiveSelf apart from the
    // button's own state.
    Btn_ShopItem& Button(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& object = world.CreateObject(name, &parent);
        auto& button = object.AddComponent<engine::ui::UiButton>();
        auto& entry = object.AddComponent<Btn_ShopItem>();
        entry.btnBuy = engine::Ref<engine::ui::UiButton>(&button);
        entry.alreadyOwnedCover = engine::Ref<engine::SceneObject>(&world.CreateObject("Owned", &object));
        return entry;
    }
    // Wires by hand the references the cart needs: the actor and the tree controller live on the
    // cart's own object, the purchase button on a child.
    Panel_Shop_BuyingCart& CartPanel() {
        engine::SceneObject& object = world.CreateObject("Cart", shapes);
        object.AddComponent<engine::dialogue::DialogueActor>();
        object.AddComponent<engine::dialogue::DialogueTreeController>();
        auto& cart = object.AddComponent<Panel_Shop_BuyingCart>();
        engine::SceneObject& buy = world.CreateObject("Buy", &object);
        buy.AddComponent<engine::ui::UiButton>();
        cart.btnPurchase = engine::Ref<Btn_Purchase>(&buy.AddComponent<Btn_Purchase>());
        cart.dialogueActor = engine::Ref<engine::dialogue::DialogueActor>(
            object.GetComponent<engine::dialogue::DialogueActor>());
        cart.dialogueTreeController = engine::Ref<engine::dialogue::DialogueTreeController>(
            object.GetComponent<engine::dialogue::DialogueTreeController>());
        return cart;
    }

    // The item is named by path, so it must already be an asset under data/items/ with its id as
    // the file name. Callers see to that by making the item first, often within the argument
    // itself. `tr` is the price of one piece and `most` the entry's own limit: Entry("melati",
    // "melati", 25, 3) sells up to three at 25 each.
    const ShopItemDataSO& Entry(const std::string& name, const std::string& item, int tr, int most = 999) {
        return Asset<ShopItemDataSO>(
            "data/shops/" + name, R"({"type": "ShopItemDataSO", "itemToBuy": "data/items/)" + item +
                                      R"(", "itemMaxAmountToBuy": )" + std::to_string(most) +
                                      R"(, "pcCost": {"trCost": {"amount": )" + std::to_string(tr) + "}}}");
    }
    // The id serves both as the asset's name and as its itemID, which is what Entry relies on to
    // find it. No model is given, so such an outfit can be sold and owned here but is not meant to
    // be worn.
    const ItemData& Outfit(const std::string& id) {
        return Asset("data/items/" + id, R"({"type": "ItemData_Skin", "itemID": ")" + id +
                                             R"(", "skinType": "PLAYER_CHARACTER"})");
    }
    // Turns entries into item ids, so a failed comparison prints the two orders instead of
    // addresses.
    static std::vector<std::string> Names(const std::vector<const ShopItemDataSO*>& entries) {
        std::vector<std::string> names;
        for (const ShopItemDataSO* entry : entries) names.push_back(entry->itemToBuy->itemID);
        return names;
    }

    // These point into objects of the test's world and own nothing. Tests set the balance by
    // writing `tr` directly.
    CurrencyManager* balances = nullptr;
    PanelsManager* panels = nullptr;
    engine::SceneObject* shapes = nullptr;
};

// Mawar and melati share the price 300, so both price sorts must keep them in list order.
// Descending is therefore mawar, melati, kenanga; simply reversing the ascending result would give
// melati, mawar, kenanga and fail.
TEST_F(ShopTest, EntriesAreSortedStablyAsTheShopAsks) {
    const std::vector<const ShopItemDataSO*> entries = {&Entry("a", Flower("mawar").itemID, 300),
                                                        &Entry("b", Flower("kenanga").itemID, 100),
                                                        &Entry("c", Flower("melati").itemID, 300)};
    using SORT = ShopData::SORT_TYPE;
    // Pairs a sort with the ids expected from it. The number printed on failure is the sort's enum
    // value, which tells the rows apart.
    struct Case {
        SORT sort;
        std::vector<std::string> order;
    };
    for (const Case& row : {Case{SORT::NONE, {"mawar", "kenanga", "melati"}},
                            Case{SORT::NAME_ASCENDING, {"kenanga", "mawar", "melati"}},
                            Case{SORT::NAME_DESCENDING, {"melati", "mawar", "kenanga"}},
                            Case{SORT::PRICE_ASCENDING, {"kenanga", "mawar", "melati"}},
                            Case{SORT::PRICE_DESCENDING, {"mawar", "melati", "kenanga"}}})
        EXPECT_EQ(Names(Panel_Shop::SortItems(entries, row.sort, false)), row.order)
            << static_cast<int>(row.sort);
}

TEST_F(ShopTest, AShopWithMoreEntriesThanButtonsAddsThemBesideTheFirst) {
    const ShopData& list = Asset<ShopData>("data/shops/list", R"({"type": "ShopData"})");
    // Asset hands the list out as const, so the cast is what lets the test fill it. That has to
    // happen before the panel opens and reads the entries.
    auto& shop = const_cast<ShopData&>(list);
    for (const char* id : {"melati", "mawar", "kenanga"})
        shop.shopItems.emplace_back(&Entry(std::string("e_") + id, Flower(id).itemID, 100));
    Panel_Shop& panel = *panels->OpenPanelShop(&list, nullptr);
    // An assertion rather than an expectation, because the lines below index the third button.
    ASSERT_EQ(panel.btns.size(), 3u);
    EXPECT_EQ(panel.btns[2]->Object().Parent(), panel.defaultButtonShopItem[0]->Object().Parent());
    EXPECT_EQ(panel.btns[2]->shopItem->itemToBuy->itemID, "kenanga");
}

// With a price of 25 and a limit of 3, the cart opens at 1, a request for 5 more stops at 3 and
// the price shown is 75. Taking 7 away stops at 0, not below, and an empty cart cannot be bought.
// Adding 3 again makes it 75 of the 100 held, which leaves 25.
TEST_F(ShopTest, TheCartStaysWithinItsBoundsAndChargesTheLotInOnePayment) {
    balances->tr = 100;
    const ShopItemDataSO& entry = Entry("melati", Flower("melati").itemID, 25, 3);
    Panel_Shop_BuyingCart& cart = *panels->OpenPanelBuyingCart(&entry, nullptr);
    EXPECT_EQ(cart.currentAmount, 1);
    cart.AddAmount(5);
    EXPECT_EQ(cart.currentAmount, 3);
    EXPECT_EQ(cart.btnPurchase->GetCost().amount, 75);
    cart.DecreaseAmount(7);
    EXPECT_EQ(cart.currentAmount, 0);
    EXPECT_FALSE(cart.btnPurchase->GetButton()->interactable);
    cart.AddAmount(3);
    EXPECT_TRUE(cart.btnPurchase->GetButton()->interactable);

    // Three payments of 25 would leave the same balance as one of 75, so the events are counted as
    // well.
    int payments = 0;
    engine::Subscription paid = CurrencyEvent::OnCurrencyDecrease.Subscribe([&](Currency) { ++payments; });
    // As the button would: the panel it closes goes once the game's code has returned.
    engine::World::DestructionHold hold(world);
    cart.btnPurchase->OnClicked();
    EXPECT_EQ(balances->tr, 25);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&Flower("melati")), 3);
    // The cart can still be read here because the hold above delays the destruction of the closed
    // panel.
    EXPECT_TRUE(cart.IsClosed());
}

TEST_F(ShopTest, ARefusedPaymentLeavesTheCartOpenAndNothingGranted) {
    balances->tr = 40;
    Panel_Shop_BuyingCart& cart =
        *panels->OpenPanelBuyingCart(&Entry("mawar", Flower("mawar").itemID, 25), nullptr);
    // Two pieces cost 50 against a balance of 40. One alone would have been affordable at 25, so
    // the refusal must come from the total, and not even the affordable piece may be granted.
    cart.AddAmount(1);
    cart.btnPurchase->OnClicked();
    EXPECT_FALSE(cart.IsClosed());
    EXPECT_EQ(balances->tr, 40);
    EXPECT_EQ(PlayerInventory::GetItemAmount(&Flower("mawar")), 0);
}

TEST_F(ShopTest, TheCartsTotalNeverPassesTheLargestSum) {
    // The balance is the largest int32_t, 2,147,483,647, so the payment itself cannot be what
    // limits the purchase.
    balances->tr = std::numeric_limits<int32_t>::max();
    Panel_Shop_BuyingCart& cart =
        *panels->OpenPanelBuyingCart(&Entry("dear", Flower("melati").itemID, 100'000'000), nullptr);
    // The entry's own limit is 999, yet the count must stop much earlier: 21 pieces cost
    // 2,100,000,000, while 22 would cost 2,200,000,000 and no longer fit in an int32_t.
    cart.AddAmount(1000);
    EXPECT_EQ(cart.currentAmount, 21);
    EXPECT_EQ(cart.TotalPrice().amount, 2'100'000'000);
    cart.btnPurchase->OnClicked();
    EXPECT_EQ(PlayerInventory::GetItemAmount(&Flower("melati")), 21);
    EXPECT_EQ(balances->tr, std::numeric_limits<int32_t>::max() - 2'100'000'000);
}

TEST_F(ShopTest, WhatIsGrantedOnceIsSoldOneAtATimeAndCoveredOnceOwned) {
    Panel_Shop_BuyingCart& cart =
        *panels->OpenPanelBuyingCart(&Entry("outfit", Outfit("skin_keeper_x").itemID, 10), nullptr);
    // The entry allows 999, but the item is a character skin, so the cart lowers its limit to 1
    // and the request for four more changes neither the count nor the price.
    cart.AddAmount(4);
    EXPECT_EQ(cart.maxAmountItemToBuy, 1);
    EXPECT_EQ(cart.currentAmount, 1);
    EXPECT_EQ(cart.TotalPrice().amount, 10);

    // The wardrobe exists before the button is set and does not hold this outfit yet, so the
    // button starts uncovered and can be pressed.
    auto& skins = world.CreateObject("Skins").AddComponent<SkinInventoryManager>();
    // Placed under a row outside the switched-off templates, so this button is live in the world.
    Btn_ShopItem& entry = Button("Outfit", world.CreateObject("Row"));
    entry.Set(cart.shopItem.Get(), nullptr);
    EXPECT_TRUE(entry.isCanBuyOnlyOne);
    EXPECT_FALSE(entry.alreadyOwnedCover->ActiveSelf());
    EXPECT_TRUE(entry.btnBuy->interactable);
    // Set is not called again after this. The cover can appear only if the button itself notices
    // that ownership has changed.
    skins.AddItem(*cart.shopItem->itemToBuy, 1);
    EXPECT_TRUE(entry.alreadyOwnedCover->ActiveSelf()) << "the button follows ownership";
    EXPECT_FALSE(entry.btnBuy->interactable);
}

TEST_F(ShopTest, AVehicleIsSoldOnceAndCoveredWhileItIsInTheBag) {
    // Made before the entry, which refers to the item by its path alone.
    Asset("data/items/vehicle_x", R"({"type": "ItemData_Vehicle", "itemID": "vehicle_x"})");
    Panel_Shop_BuyingCart& cart = *panels->OpenPanelBuyingCart(&Entry("vehicle", "vehicle_x", 10), nullptr);
    cart.AddAmount(4);
    EXPECT_EQ(cart.maxAmountItemToBuy, 1);

    Btn_ShopItem& entry = Button("Vehicle", world.CreateObject("Row"));
    entry.Set(cart.shopItem.Get(), nullptr);
    EXPECT_TRUE(entry.btnBuy->interactable);
    // A vehicle is granted into the bag, where the outfit above went to the wardrobe, so this
    // checks that the button follows the other store too. As there, the button is not set a second
    // time.
    PlayerInventory::AddItem(cart.shopItem->itemToBuy.Get(), 1);
    EXPECT_TRUE(entry.alreadyOwnedCover->ActiveSelf()) << "a second copy is not offered";
    EXPECT_FALSE(entry.btnBuy->interactable);
}

TEST_F(ShopTest, AskingForTheMoneyShopTwiceKeepsOneOpen) {
    const ShopData& list = Asset<ShopData>("data/shops/money", R"({"type": "ShopData"})");
    // OpenPanelShopHUD_TR takes no list, so the one it shows has to be set on the manager first.
    panels->shopTR = engine::AssetRef<ShopData>(&list);
    // Held as a Ref because the second call may already have destroyed this panel. The check below
    // tests the Ref before it looks at the panel, and accepts it as either gone or closed.
    engine::Ref<Panel_Shop> first(panels->OpenPanelShopHUD_TR());
    engine::Ref<Panel_Shop> second(panels->OpenPanelShopHUD_TR());
    EXPECT_TRUE(!first || first->IsClosed());
    EXPECT_FALSE(second->IsClosed());
    EXPECT_EQ(panels->OpenPanels().size(), 1u);
}

TEST_F(ShopTest, ClosingTheCartWhileTheKeeperIsTalkingHandsControlBack) {
    // The flag read after closing lives on the player manager, so one must exist before the talk
    // begins.
    world.CreateObject("Player").AddComponent<Player::PlayerManager>();
    const auto& talk = Asset<engine::dialogue::DialogueTree>(
        "data/shops/talk",
        R"({"type": "DialogueTree", "nodes": [{"StatementNode": {"id": "start", "statement": {"text": "Hello!"}, "next": []}}]})");
    // The line is never read to its end: the talk is still going when the cart closes.
    int lines = 0;
    // Counts the lines asked for and does nothing else, which leaves the talk waiting on its line.
    engine::Subscription reading =
        engine::dialogue::DialogueRequests::OnSubtitlesRequest.Subscribe([&](const auto&) { ++lines; });
    Panel_Shop_BuyingCart& cart =
        *panels->OpenPanelBuyingCart(&Entry("melati", Flower("melati").itemID, 25), nullptr);
    // Opening the cart gave it no dialogue, so the same item is set again with the tree as the
    // third argument.
    cart.Set(cart.shopItem.Get(), nullptr, &talk);
    Frames(2);
    // These two assertions prove that the talk has begun and is unfinished. Without them the test
    // could pass on a cart that never spoke.
    ASSERT_EQ(lines, 1);
    ASSERT_TRUE(cart.dialogueTreeController->IsRunning());

    cart.ClosePanel();
    // A few frames pass before the state is read, so that closing the panel and ending the talk
    // can both take effect.
    Frames(4);
    EXPECT_FALSE(Player::PlayerManager::instance()->anyDialogActive);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");

    // Over a shop, the shop's keys come back, not the dialogue's, and the keeper's once it closes.
    const ShopData& list = Asset<ShopData>("data/shops/store", R"({"type": "ShopData"})");
    // The shop is opened first so that it lies under the cart. The keys must then return in two
    // steps: to "UI" while the shop is still open, and to "Player" once it has closed too.
    Panel_Shop& shop = *panels->OpenPanelShop(&list, nullptr);
    Panel_Shop_BuyingCart& over =
        *panels->OpenPanelBuyingCart(&Entry("melati", Flower("melati").itemID, 25), nullptr);
    over.Set(over.shopItem.Get(), nullptr, &talk);
    Frames(2);
    // The counter runs on from the first talk, so 2 means that the second cart has spoken once.
    ASSERT_EQ(lines, 2);
    over.ClosePanel();
    Frames(4);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "UI");
    shop.ClosePanel();
    Frames(4);
    EXPECT_EQ(PlayerInputClass::CurrentActionMap(), "Player");
}

// Does not use the fixture above, so it registers the types itself. Two languages on three screens
// give six layouts, each in a scene of its own.
TEST(CartLayoutTest, TheLongestItemKeepsToTheCardAndTheCardAboveTheShopkeepersLine) {
    app::RegisterAllTypes();
    for (std::string language : {"id", "en"}) {
        const engine::Json descriptions = engine::ReadContentJson(
            std::string(FRANGIPANI_SOURCE_CONTENT) + "/strings/" + language + "/Item Description.json");
        std::string longest;
        // Values that are not strings are passed over before they are read as one. The length is
        // counted in bytes, and the first of equally long texts is kept.
        for (const auto& entry : descriptions.items())
            if (entry.value().is_string() && entry.value().get<std::string>().size() > longest.size())
                longest = entry.value().get<std::string>();
        // The first two screens have the same 16:9 shape at different sizes; the third is much
        // wider for its height.
        for (engine::IVec2 screen :
             {engine::IVec2{960, 540}, engine::IVec2{1280, 720}, engine::IVec2{2560, 1080}}) {
            SCOPED_TRACE(language + " " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
            uitest::UiScene scene(screen);
            scene.Load(R"([{"name": "Panels", "components": {"Canvas": {}}, "children": [
                               {"name": "Cart", "template": "ui/shop/cart"}]},
                           {"name": "Dialogue", "template": "ui/dialogue/panel"}])");
            scene.Frame();
            // As for a worker or an outfit: the item drawn from its model, not its icon.
            scene.Object("Dialogue/Card").SetActive(true);
            scene.Object("Panels/Cart/Card/Item/Picture").SetActive(true);
            scene.Object("Panels/Cart/Card/Item/Icon").SetActive(false);
            scene.Get<engine::ui::UiLabel>("Panels/Cart/Card/Item/Name").SetText("Penggali Petak 1");
            scene.Get<engine::ui::UiLabel>("Panels/Cart/Card/Item/Desc").SetText(longest);
            // The texts were changed after the first frame, so the layout gets thirty more to
            // settle before the areas are read.
            for (int frame = 0; frame < 30; ++frame) scene.Frame();
            const engine::ui::Rect card = scene.Get<engine::ui::UiRect>("Panels/Cart/Card").ScreenArea();
            const engine::ui::Rect item = scene.Get<engine::ui::UiRect>("Panels/Cart/Card/Item").ScreenArea();
            const engine::ui::Rect line = scene.Get<engine::ui::UiRect>("Dialogue/Card").ScreenArea();
            EXPECT_GE(item.min.y, card.min.y) << "the item's card runs off the cart's";
            EXPECT_LE(item.max.y, card.max.y) << "the item's card runs off the cart's";
            // Two spans are clear of each other when one begins at or after the end of the other,
            // so touching edges pass: 100 to 400 beside 400 to 520 is fine. Both sides are
            // accepted, and the item is tested as well as the card because it could run off the
            // card.
            for (const engine::ui::Rect& shown : {card, item})
                EXPECT_TRUE(shown.min.y >= line.max.y || shown.max.y <= line.min.y)
                    << "the dialogue covers the cart";
            EXPECT_GE(card.min.x, 0);
            EXPECT_LE(card.max.x, screen.x);
        }
    }
}

}  // namespace
