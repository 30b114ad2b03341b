// A keeper with money put by digs a grave and carries a coffin in his everyday clothes, then shops for
// outfits: he closes the cart while the shopkeeper is still talking, by Escape and by its close
// button, walks and uses things again, and buys the gravedigger's overalls. In the wardrobe he tries
// them on, sets his eyelids and wears them; the next grave takes fewer taps and the next coffin goes
// faster. In the bag he swaps two items, moves one to an empty place and takes one out of the quick
// slots, and holds one by its number key. Started again, he wears the overalls with his eyelids as
// set, owns both outfits and finds the bag as he arranged it, with his hand empty.

#include <map>
#include <set>
#include <string>

#include "engine/dialogue/DialoguePanel.h"
#include "engine/input/ActionMaps.h"
#include "engine/ui/UiSlider.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "player/ItemInHandAdjusment.h"
#include "player/Player_ItemHandler.h"
#include "player/Player_Skin.h"
#include "progression/inventory/UIInventory_ItemSlot.h"
#include "progression/shop/Btn_ShopItem.h"
#include "progression/skins/SkinInventoryManager.h"

namespace journeys {
namespace {

constexpr const char* kFirstGrave = "Plot1/Grave1";
constexpr const char* kSecondGrave = "Plot1/Grave2";
constexpr const char* kOutfits = "Feedback/Panels/Outfits";
constexpr const char* kCart = "Feedback/Panels/Cart";
constexpr const char* kWardrobe = "Feedback/Panels/ChangeSkin";
constexpr const char* kBag = "Feedback/Panels/Inventory";
constexpr const char* kBagSlots = "Feedback/Panels/Inventory/Card/Grid/View/Slots";
constexpr const char* kOveralls = "skin_keeper_penggali";
constexpr int kOverallsPrice = 60000;
/// A straight stretch of the main path, walked up with each coffin.
constexpr engine::Vec3 kPathStart{0, 0, -20};
constexpr engine::Vec3 kGateInside{0, 0, -28};
constexpr engine::Vec3 kPathAhead{0, 1, -4};

/// A keeper named Sari some days in: the tutorial done to the second grave, both graves of the first
/// plot bought and flat, money put by for an outfit, and three kinds of flowers in the first three
/// places of the bag.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(100000);
    document["diamond"] = 15;
    document["inventory"] = {{{"itemID", "mawar"}, {"amount", 3}, {"slotIndex", 0}},
                             {{"itemID", "melati"}, {"amount", 5}, {"slotIndex", 1}},
                             {{"itemID", "kamboja"}, {"amount", 2}, {"slotIndex", 2}}};
    document["questStatuses"] = SavedQuestsDone(
        {"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave", "quest_first_fee"});
    document["allLahatStatus"] = SavedJson::array({SavedGrave(0), SavedGrave(1)});
    return document;
}

/// What the keeper sees and does on the journey's pilot.
class Keeper {
public:
    explicit Keeper(pilot::Pilot& game) : pilot(&game) {}

    bool Has(const std::string& object) const { return journeys::Shown(*pilot, object); }
    engine::Vec3 PositionOf(const std::string& object) const {
        auto at = pilot->Read(object + ":position");
        return {at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
    }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }
    engine::World& World() const { return pilot->Game().GetWorld(); }
    int Balance() const { return pilot->Read("CurrencyManager.tr").get<int>(); }
    std::string State(const std::string& grave) const { return journeys::GraveState(*pilot, grave); }
    const TamrokCode::Player::Player_Skin& Skin() const {
        return *World().Find("Player")->GetComponent<TamrokCode::Player::Player_Skin>();
    }
    std::string Worn() const {
        const TamrokCode::ItemData_Skin* worn = Skin().GetCurrentSkinData();
        return worn ? worn->itemID : std::string();
    }
    const TamrokCode::Player::Player_ItemHandler& Hand() const {
        return *World().Find("Player")->GetComponent<TamrokCode::Player::Player_ItemHandler>();
    }
    std::set<std::string> OwnedOutfits() const {
        std::set<std::string> owned;
        for (const auto& record : TamrokCode::SkinInventoryManager::Instance().playerItem)
            owned.insert(record.itemID);
        return owned;
    }
    /// The bag's records by slot index; a second record at an index fails the journey.
    std::map<int, std::string> Bag() const {
        std::map<int, std::string> bag;
        for (const auto& record : TamrokCode::InventoryManager::Instance().playerItem)
            EXPECT_TRUE(bag.emplace(record.slotIndex, record.itemID).second)
                << record.itemID << " shares slot " << record.slotIndex << " with " << bag[record.slotIndex];
        return bag;
    }
    /// What a slot of the bag's grid or of the quick-slot bar shows, "" for nothing.
    std::string Shown(const std::string& slot) const {
        return pilot->Read(slot + ":UIInventory_ItemSlot.itemID").get<std::string>();
    }
    /// Every slot of the open bag and each quick slot shows the record at its index.
    void ExpectBagShown(const std::map<int, std::string>& expected) {
        EXPECT_EQ(Bag(), expected);
        const int slots = pilot->Read(std::string(kBag) + ":Panel_Inventory.slotCount").get<int>();
        for (int index = 0; index < slots; ++index) {
            const auto held = expected.find(index);
            EXPECT_EQ(Shown(std::string(kBagSlots) + "/Slot" + std::to_string(index)),
                      held == expected.end() ? "" : held->second)
                << "bag slot " << index;
        }
        ExpectQuickSlots(expected);
    }
    void ExpectQuickSlots(const std::map<int, std::string>& expected) {
        for (int index = 0; index < 5; ++index) {
            const auto held = expected.find(index);
            EXPECT_EQ(Shown("Hud/QuickSlots/Slot" + std::to_string(index + 1)),
                      held == expected.end() ? "" : held->second)
                << "quick slot " << index + 1;
        }
    }
    bool InputMap(const std::string& map) const { return pilot->Game().Actions().IsEnabled(map); }
    bool Typing() const {
        engine::SceneObject* dialogue = World().Find("Dialogue");
        auto* panel = dialogue ? dialogue->GetComponent<engine::dialogue::DialoguePanel>() : nullptr;
        return panel && panel->IsTyping();
    }

    /// Taps round the soil until the grave is dug; returns the taps it took.
    int Dig(const std::string& grave) {
        Face(grave);
        pilot->Press("E");
        pilot->Wait(0.8);
        const int taps = TapUntilDug(*pilot, grave);
        EXPECT_EQ(State(grave), "DIGGED_EMPTY");
        return taps;
    }
    /// Accepts the next customer at the counter onto the dug grave.
    void Receive(const std::string& grave) {
        Face("Loket");
        pilot->Press("E");
        AcceptOnto(*pilot, grave);
        if (Has("Feedback/Panels/ReceptionPanel")) pilot->Press("Escape");
        pilot->Wait(0.5);
    }
    /// Takes the coffin from the hearse parked for the grave, walks a stretch of the main path, the
    /// same each time, and lowers the coffin into the grave.
    struct Carry {
        /// How far he got up the path in a second and a half, in metres.
        float metres = 0;
        float speedMultiplier = 0;
    };
    Carry CarryTo(const std::string& grave) {
        Carry carry;
        TakeCoffinFor(*pilot, grave, 90);
        carry.speedMultiplier = pilot->Read("ThirdPersonController.speedMultiplier").get<float>();
        // In through the middle of the gate: the hearses waiting at its mouth are not on the walk's mesh.
        pilot->Walk(kGateInside, "inside the gate", 0.8f);
        pilot->Walk(kPathStart, "the main path", 0.8f);
        pilot->Look(kPathAhead, 0.5f);
        const engine::Vec3 from = PositionOf("Player");
        pilot->Hold("W");
        pilot->Wait(1.5);
        pilot->Release("W");
        carry.metres = Flat(PositionOf("Player"), from);
        Face(grave);
        pilot->Press("E");
        pilot->Wait(1);
        EXPECT_EQ(State(grave), "DIGGED_FILLED");
        EXPECT_EQ(pilot->Read("Player_JenazahHandler.isHoldingJenazah"), false);
        return carry;
    }

    /// Opens the shop (B) on its outfits' tab.
    void OpenOutfitShop() {
        pilot->Press("B");
        pilot->Until([&] { return Has("Feedback/Panels/Store/Card/Tabs/Outfits"); }, 3, "the shop");
        pilot->Wait(0.5);
        pilot->Click("Feedback/Panels/Store/Card/Tabs/Outfits");
        pilot->Until([&] { return Has(std::string(kOutfits) + "/Card/Grid/View/Entries"); }, 3,
                     "the outfits");
        pilot->Wait(0.5);
    }
    /// Opens the cart of an outfit and waits until the shopkeeper is in the middle of a line.
    void OpenCartMidSentence(const std::string& itemID) {
        pilot->Click(OutfitEntry(itemID));
        pilot->Until([&] { return Has(std::string(kCart) + "/Card") && Typing(); }, 3,
                     "the shopkeeper talking");
        pilot->Wait(0.1);
        ASSERT_TRUE(Typing());
    }
    /// The shop entry of an outfit.
    std::string OutfitEntry(const std::string& itemID) const {
        const std::string entries = std::string(kOutfits) + "/Card/Grid/View/Entries";
        engine::SceneObject* list = World().Find(entries);
        if (!list) {
            ADD_FAILURE() << "the outfit shop is not open";
            return entries;
        }
        for (engine::SceneObject* entry : list->Children()) {
            auto* button = entry->GetComponent<TamrokCode::Btn_ShopItem>();
            if (entry->ActiveSelf() && button && button->shopItem && button->shopItem->itemToBuy &&
                button->shopItem->itemToBuy->itemID == itemID)
                return entries + "/" + entry->Name();
        }
        ADD_FAILURE() << itemID << " is not for sale";
        return entries;
    }
    /// The cart and the shopkeeper's talk are gone, and the shop's keys are on without the dialogue's.
    void ExpectCartClosed() {
        pilot->Wait(0.5);
        EXPECT_FALSE(Has(kCart));
        EXPECT_FALSE(Has("Dialogue/Card"));
        EXPECT_TRUE(Has("Feedback/Panels/Store") || Has(kOutfits));
        EXPECT_FALSE(InputMap("Dialogue"));
        EXPECT_TRUE(InputMap("UI"));
    }
    /// Closes whatever panels are open, the top one first, by Escape.
    void CloseEveryPanel() {
        for (int tries = 0; tries < 6 && !TamrokCode::PanelsManager::Instance().OpenPanels().empty();
             ++tries) {
            pilot->Press("Escape");
            pilot->Wait(0.5);
        }
        EXPECT_TRUE(TamrokCode::PanelsManager::Instance().OpenPanels().empty());
    }
    /// With the panels closed the keeper has his controls back: the play keys are on, and he walks to
    /// the counter, looks at it and uses it.
    void ExpectControlBack() {
        CloseEveryPanel();
        EXPECT_TRUE(InputMap("Player"));
        EXPECT_FALSE(InputMap("Dialogue"));
        EXPECT_FALSE(InputMap("UI"));
        Face("Loket");
        pilot->Press("E");
        pilot->Until([&] { return Has("Feedback/Panels/ReceptionPanel"); }, 3, "the counter's panel");
        pilot->Wait(0.5);
        pilot->Press("Escape");
        pilot->Wait(0.5);
        EXPECT_FALSE(Has("Feedback/Panels/ReceptionPanel"));
        EXPECT_TRUE(InputMap("Player"));
    }

    /// Presses a slider where it is and drags its knob to the right by `share` of the screen's width,
    /// then lets go; returns the value it was left at.
    float DragSlider(const std::string& slider, float share) {
        const float pixels = share * static_cast<float>(pilot->Options().size.x);
        engine::Vec2 at;
        std::string reason;
        EXPECT_TRUE(pilot->Game().Ui().Locate(*World().Find(slider), at, reason)) << slider << " " << reason;
        pilot->PointAt(at);
        pilot->Frame();
        pilot->Hold("Left");
        pilot->Frame();
        pilot->PointAt(at + engine::Vec2(pixels / 2, 0));
        pilot->Frame();
        pilot->PointAt(at + engine::Vec2(pixels, 0));
        pilot->Frame();
        pilot->Release("Left");
        pilot->Frame();
        return World().Find(slider)->GetComponent<engine::ui::UiSlider>()->Value();
    }

private:
    pilot::Pilot* pilot;
};

TEST_F(Journey, Wardrobe) {
    SaveFolder folder("wardrobe", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Keeper keeper(*pilot);
    // Past the start-up refusal of saves.
    pilot->Wait(3);
    ASSERT_EQ(keeper.Worn(), "skin_keeper_harian");
    EXPECT_EQ(keeper.OwnedOutfits(), std::set<std::string>{"skin_keeper_harian"});
    const std::map<int, std::string> packed = {{0, "mawar"}, {1, "melati"}, {2, "kamboja"}};
    EXPECT_EQ(keeper.Bag(), packed);
    keeper.ExpectQuickSlots(packed);
    Stage("loaded");

    // In his everyday clothes: a grave dug by tapping and a guest received for it.
    const int everydayTaps = keeper.Dig(kFirstGrave);
    Stage("dug-everyday");
    keeper.Receive(kFirstGrave);

    // While the hearse comes, the outfit shop. The cart is closed while the shopkeeper is still
    // talking, by Escape and by its close button; the keeper walks and uses the counter again.
    keeper.OpenOutfitShop();
    Stage("outfits");
    keeper.OpenCartMidSentence(kOveralls);
    Stage("cart-talking");
    pilot->Press("Escape");
    keeper.ExpectCartClosed();
    keeper.OpenCartMidSentence(kOveralls);
    pilot->Click(std::string(kCart) + "/Card/Close");
    keeper.ExpectCartClosed();
    keeper.ExpectControlBack();

    // Bought in mid-sentence too: the overalls are his, once, paid in one payment. The money spent
    // completes the quest to spend on the grounds, which closes every panel and shows the rewards.
    keeper.OpenOutfitShop();
    keeper.OpenCartMidSentence(kOveralls);
    EXPECT_EQ(pilot->Read("Panel_Shop_BuyingCart.maxAmountItemToBuy"), 1);
    const int beforeBuying = keeper.Balance();
    pilot->Click(std::string(kCart) + "/Card/Order/Buy");
    pilot->Until([&] { return !keeper.Has(kCart); }, 2, "the cart closed");
    pilot->Wait(0.5);
    EXPECT_EQ(keeper.Balance(), beforeBuying - kOverallsPrice);
    EXPECT_EQ(keeper.OwnedOutfits(), (std::set<std::string>{"skin_keeper_harian", kOveralls}));
    EXPECT_FALSE(keeper.Has("Dialogue/Card"));
    EXPECT_FALSE(keeper.InputMap("Dialogue"));
    Stage("bought");
    keeper.ExpectControlBack();
    EXPECT_EQ(keeper.Worn(), "skin_keeper_harian");
    // The shop shows them as owned.
    keeper.OpenOutfitShop();
    EXPECT_EQ(pilot->Read(keeper.OutfitEntry(kOveralls) + ":Btn_ShopItem.isOwned"), true);
    Stage("owned");
    keeper.CloseEveryPanel();

    // The coffin in his everyday clothes, at the plain pace.
    const Keeper::Carry everydayCarry = keeper.CarryTo(kFirstGrave);
    EXPECT_FLOAT_EQ(everydayCarry.speedMultiplier, 0.3f);
    EXPECT_EQ(pilot->Read("ThirdPersonController.speedMultiplier"), 1);

    // The wardrobe (C): the overalls tried on, the eyelids set, and worn once it is closed.
    pilot->Press("C");
    const std::string overallsSlot = std::string(kWardrobe) + "/Card/Grid/View/Slots/" + kOveralls;
    pilot->Until([&] { return keeper.Has(overallsSlot); }, 3, "the wardrobe");
    pilot->Wait(0.5);
    Stage("wardrobe");
    pilot->Click(overallsSlot);
    pilot->Wait(0.5);
    EXPECT_EQ(keeper.Worn(), "skin_keeper_harian") << "only tried on";
    const float startUpper = keeper.Skin().GetCurrentUpperEyelid();
    const float startLower = keeper.Skin().GetCurrentLowerEyelid();
    const float upper = keeper.DragSlider(std::string(kWardrobe) + "/Card/Eyelids/Upper/Slider", -0.012f);
    const float lower = keeper.DragSlider(std::string(kWardrobe) + "/Card/Eyelids/Lower/Slider", -0.03f);
    EXPECT_LT(upper, startUpper - 0.05f);
    EXPECT_LT(lower, startLower - 0.1f);
    EXPECT_FLOAT_EQ(keeper.Skin().GetCurrentUpperEyelid(), upper);
    EXPECT_FLOAT_EQ(keeper.Skin().GetCurrentLowerEyelid(), lower);
    pilot->Wait(0.5);
    Stage("trying-on");
    pilot->Press("Escape");
    pilot->Wait(0.5);
    EXPECT_FALSE(keeper.Has(kWardrobe));
    EXPECT_EQ(keeper.Worn(), kOveralls);
    EXPECT_EQ(pilot->Read("SkinInventoryManager.equippedID"), kOveralls);
    EXPECT_TRUE(keeper.InputMap("Player"));
    Stage("wearing");

    // In the overalls each tap digs twice.
    const int overallsTaps = keeper.Dig(kSecondGrave);
    EXPECT_LT(overallsTaps, everydayTaps);
    Stage("dug-overalls");
    keeper.Receive(kSecondGrave);

    // While the hearse comes, the bag (I): two items swapped, one moved to an empty place, one taken
    // out of the quick slots; after each drag the grid and the quick slots show what it holds.
    pilot->Press("I");
    pilot->Until([&] { return keeper.Has(std::string(kBagSlots) + "/Slot0"); }, 3, "the bag");
    pilot->Wait(0.5);
    keeper.ExpectBagShown(packed);
    Stage("bag");
    const std::string slot = std::string(kBagSlots) + "/Slot";
    pilot->Drag(slot + "0", slot + "2");
    pilot->Wait(0.2);
    keeper.ExpectBagShown({{0, "kamboja"}, {1, "melati"}, {2, "mawar"}});
    pilot->Drag(slot + "1", slot + "4");
    pilot->Wait(0.2);
    keeper.ExpectBagShown({{0, "kamboja"}, {2, "mawar"}, {4, "melati"}});
    pilot->Drag(slot + "0", slot + "9");
    pilot->Wait(0.2);
    const std::map<int, std::string> arranged = {{2, "mawar"}, {4, "melati"}, {9, "kamboja"}};
    keeper.ExpectBagShown(arranged);
    Stage("arranged");
    pilot->Press("Escape");
    pilot->Wait(0.5);
    EXPECT_FALSE(keeper.Has(kBag));

    // The coffin in the overalls goes a quarter faster.
    const Keeper::Carry overallsCarry = keeper.CarryTo(kSecondGrave);
    EXPECT_FLOAT_EQ(overallsCarry.speedMultiplier, 0.3f * 1.25f);
    EXPECT_GT(overallsCarry.metres, everydayCarry.metres * 1.15f)
        << everydayCarry.metres << " m in everyday clothes";

    // The quick slots' keys put what their places hold in his hand.
    pilot->Press("3");
    pilot->Wait(0.3);
    EXPECT_EQ(pilot->Read("Player_ItemHandler.heldItem"), "mawar");
    EXPECT_NE(keeper.Hand().GetItemModel(), nullptr);
    Stage("holding");
    pilot->Press("5");
    pilot->Wait(0.3);
    EXPECT_EQ(pilot->Read("Player_ItemHandler.heldItem"), "melati");
    ASSERT_NE(keeper.Hand().GetItemModel(), nullptr);
    EXPECT_TRUE(keeper.Hand().GetItemModel()->Object().ActiveInHierarchy());

    // Started again: the overalls, both outfits, the eyelids and the bag's order are kept; the hand
    // is empty.
    pilot->Wait(0.2);
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_EQ(keeper.Worn(), kOveralls);
    EXPECT_EQ(pilot->Read("SkinInventoryManager.equippedID"), kOveralls);
    EXPECT_EQ(keeper.OwnedOutfits(), (std::set<std::string>{"skin_keeper_harian", kOveralls}));
    EXPECT_NEAR(keeper.Skin().GetCurrentUpperEyelid(), upper, 1e-3f);
    EXPECT_NEAR(keeper.Skin().GetCurrentLowerEyelid(), lower, 1e-3f);
    EXPECT_EQ(pilot->Read("Player_ItemHandler.isHoldingSomething"), false);
    EXPECT_EQ(pilot->Read("Player_ItemHandler.heldItem"), "");
    EXPECT_EQ(keeper.Hand().GetItemModel(), nullptr);
    Stage("restarted");
    pilot->Wait(2);
    pilot->Press("I");
    pilot->Until([&] { return keeper.Has(std::string(kBagSlots) + "/Slot0"); }, 3, "the bag");
    pilot->Wait(0.5);
    keeper.ExpectBagShown(arranged);
    Stage("bag-restarted");
}

}  // namespace
}  // namespace journeys
