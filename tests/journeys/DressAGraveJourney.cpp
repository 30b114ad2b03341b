// A keeper with money put by dresses a grave: he buys skins at the shop through the quantity cart,
// raises the grave from level 0 to 4 paying for each level, dresses all seven of its slots from the
// ledger and at the grave, copies its dress onto the other graves with too few in stock for all of
// them, buries a customer in it by hand for its higher fee and the family's tip, and starts the game
// again twice. Throughout, no skin is gained or lost, owned or equipped, but by a purchase or by the
// default an upgrade puts into the slot it opens.

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/GraveBalancing.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"

namespace journeys {
namespace {

using Counts = std::map<std::string, int>;
using Dress = std::array<std::string, TamrokCode::kLahatSkinSlotCount>;

constexpr const char* kGrave = "Plot1/Grave1";
constexpr const char* kOthers[] = {"Plot1/Grave2", "Plot1/Grave3"};
/// Graves bought in the save: the price of an upgrade grows with them.
constexpr int kGraves = 3;
constexpr int kSavedMoney = 650000;
constexpr const char* kGraveShop = "Feedback/Panels/Graves";
constexpr const char* kCart = "Feedback/Panels/Cart";
constexpr const char* kLedger = "Feedback/Panels/Ledger";
constexpr const char* kLedgerDetail = "Feedback/Panels/Ledger/Card/Body/Detail/Filled";
constexpr const char* kGraveDetail = "Feedback/Panels/CustomizeLahat/Card/Detail/Filled";
constexpr const char* kPicker = "Feedback/Panels/InventoryFiltered";

/// The slots in the grave's order, as their pickers are named in the detail view.
constexpr const char* kSlotNames[] = {"Main/Base",   "Main/Nisan",    "Main/Gate",    "Extra/Bush1",
                                      "Extra/Bush2", "Extra/Statue1", "Extra/Statue2"};
/// What an upgrade from level N puts into the slot it opens.
constexpr const char* kUpgradeDefaults[] = {"skin_semak_melati", "skin_semak_melati", "skin_patung_lentera",
                                            "skin_patung_lentera"};

/// The dress bought for the grave, slot by slot: the cheapest skin above the default in each.
const Dress kDressed = {"skin_kijing_keramik",  "skin_nisan_batu",     "skin_pagar_kayu",
                        "skin_semak_bugenvil",  "skin_semak_bugenvil", "skin_patung_dwarapala",
                        "skin_patung_dwarapala"};
/// Its fee: the skins' values (`variable1`, rounded as money) with those of the default counter,
/// gate and flower stall, which the save leaves in place.
int DressedFee() {
    int fee = 0;
    const auto add = [&](const std::string& skin) {
        const auto* data = engine::Assets::Get().Find<TamrokCode::ItemData_Skin>("data/items/" + skin);
        if (data)
            fee += static_cast<int>(std::nearbyint(data->variable1));
        else
            ADD_FAILURE() << skin << " is not in the content";
    };
    for (const auto& skin : kDressed) add(skin);
    for (const char* skin : {"skin_loket_genteng", "skin_gapura_bata", "skin_toko_lapak"}) add(skin);
    return fee;
}

/// A keeper some days in: the tutorial done to the dressing of graves, the first plot's first three
/// graves bought and flat with their default skins, the second already raised to level 1 (its first
/// bush open), money put by and nothing in the inventory.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(kSavedMoney);
    document["questStatuses"] =
        SavedQuestsDone({"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
                         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave",
                         "quest_receive_customers", "quest_first_fee"});
    document["allLahatStatus"] = SavedJson::array({SavedGrave(0), SavedGrave(1, 1), SavedGrave(2)});
    return document;
}

/// The keeper's steps on a journey's pilot, with the ledger of skins they keep; `stage` marks a stage.
class Keeper {
public:
    Keeper(pilot::Pilot& game, std::function<void(const std::string&)> stage)
        : pilot(&game), Stage(std::move(stage)), mourners_(game) {}

    void Start() {
        // Past the start-up refusal of saves.
        pilot->Wait(3);
        ASSERT_FALSE(Has("InsertPlayerName/Card"));
        ASSERT_EQ(Money(), kSavedMoney);
        expected_ = Skins();
    }

    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }
    engine::World& World() const { return pilot->Game().GetWorld(); }
    /// The keeper's own money: the balance less what mourners have tipped meanwhile.
    int Money() const { return pilot->Read("CurrencyManager.tr").get<int>() - mourners_.Total(); }
    const TamrokCode::Interactable_Lahat& Grave(const std::string& grave) const {
        return *World().Find(grave)->GetComponent<TamrokCode::Interactable_Lahat>();
    }
    int Level(const std::string& grave) const { return Grave(grave).Level(); }
    std::string State(const std::string& grave) const { return journeys::GraveState(*pilot, grave); }
    /// What the grave wears, slot by slot ("" for an empty slot).
    Dress DressOf(const std::string& grave) const {
        Dress dress;
        for (int slot = 0; slot < TamrokCode::kLahatSkinSlotCount; ++slot) {
            const auto* equipped = Grave(grave).Slot(static_cast<TamrokCode::LahatSkinSlot>(slot));
            dress[static_cast<size_t>(slot)] =
                equipped && equipped->CurrentSkin() ? equipped->CurrentSkin()->itemID : std::string();
        }
        return dress;
    }
    Counts Inventory() const {
        Counts held;
        for (const auto& record : pilot->Read("InventoryManager.playerItem"))
            held[record["itemID"].get<std::string>()] += record["amount"].get<int>();
        std::erase_if(held, [](const auto& count) { return count.second == 0; });
        return held;
    }
    /// Every item held in the inventory or worn by a grave anywhere in the cemetery.
    Counts Skins() const {
        Counts counts = Inventory();
        std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& object) {
            if (const auto* grave = object.GetComponent<TamrokCode::Interactable_Lahat>())
                for (int slot = 0; slot < TamrokCode::kLahatSkinSlotCount; ++slot)
                    if (const auto* equipped = grave->Slot(static_cast<TamrokCode::LahatSkinSlot>(slot));
                        equipped && equipped->CurrentSkin())
                        ++counts[equipped->CurrentSkin()->itemID];
            for (engine::SceneObject* child : object.Children()) visit(*child);
        };
        for (engine::SceneObject* root : World().Roots()) visit(*root);
        std::erase_if(counts, [](const auto& count) { return count.second == 0; });
        return counts;
    }
    /// The skins owned or worn are what the purchases and the upgrades' defaults made them.
    void ExpectLedger(const std::string& after) const { EXPECT_EQ(Skins(), expected_) << "after " << after; }

    /// Scrolls the list with the wheel until the entry shows whole.
    void Reveal(const std::string& view, const std::string& entry) {
        engine::Vec2 at;
        std::string reason;
        for (int step = 0; step < 40; ++step) {
            if (pilot->Game().Ui().Locate(*World().Find(entry), at, reason)) return;
            pilot->Scroll(view, engine::Vec2(0, -1));
            pilot->Wait(0.15);
        }
        FAIL() << entry << " " << reason;
    }

    /// Opens the shop (B) on its grave tab, picks the skin, sets `amount` in the cart with its buttons
    /// (`overshoot` presses too many first and takes them back) and pays.
    void Buy(const std::string& skin, int amount, int overshoot = 0) {
        int price = 0;
        const std::string entry = OpenShopEntry(*pilot, "Graves", "Graves", skin, price);
        ASSERT_FALSE(entry.empty()) << skin << " is not sold";
        Reveal(std::string(kGraveShop) + "/Card/Grid/View", entry);
        pilot->Click(entry);
        pilot->Until([&] { return Has(std::string(kCart) + "/Card/Order/Buy"); }, 3, "the cart");
        pilot->Wait(0.6);
        ASSERT_EQ(pilot->Read("Panel_Shop_BuyingCart.currentAmount"), 1);
        for (int more = 1; more < amount + overshoot; ++more) {
            pilot->Click(std::string(kCart) + "/Card/Order/Count/More");
            pilot->Wait(0.15);
        }
        for (int less = 0; less < overshoot; ++less) {
            pilot->Click(std::string(kCart) + "/Card/Order/Count/Less");
            pilot->Wait(0.15);
        }
        ASSERT_EQ(pilot->Read("Panel_Shop_BuyingCart.currentAmount"), amount);
        Stage("cart-" + skin);
        const int before = Money();
        const int held = Inventory()[skin];
        pilot->Click(std::string(kCart) + "/Card/Order/Buy");
        pilot->Until([&] { return !Has(kCart); }, 3, "the cart closed after buying");
        EXPECT_EQ(before - Money(), amount * price) << skin;
        EXPECT_EQ(Inventory()[skin], held + amount) << skin;
        expected_[skin] += amount;
        ExpectLedger("buying " + skin);
        CloseAll();
    }

    /// Escape until no panel is open, the reward cards leaving by themselves.
    void CloseAll() {
        for (int tries = 0; tries < 8 && AnyPanel(); ++tries) {
            pilot->Wait(0.5);
            CloseTopPanel(*pilot);
        }
        pilot->Wait(0.3);
        ASSERT_FALSE(AnyPanel());
    }
    bool AnyPanel() const {
        for (const char* panel :
             {"Feedback/Panels/Store", kGraveShop, kCart, kLedger, "Feedback/Panels/CustomizeLahat", kPicker,
              "Feedback/Panels/UpgradeLahat", "Feedback/Panels/YesNo", "Feedback/Panels/SingleReward"})
            if (Has(panel)) return true;
        return false;
    }

    /// The ledger (L) on the grave's page, its detail showing.
    void OpenLedger(const std::string& grave) {
        pilot->Press("L");
        pilot->Until([&] { return Has(std::string(kLedger) + "/Card"); }, 3, "the ledger");
        pilot->Wait(0.5);
        const std::string number = grave.substr(grave.find("Grave") + 5);
        pilot->Click(std::string(kLedger) + "/Card/Body/Plot/Graves/View/Slots/Grave" + number);
        pilot->Until([&] { return Has(kLedgerDetail); }, 2, "the grave's detail");
        pilot->Wait(0.3);
    }

    /// One level up through the confirmation, paid at the price of the next level.
    void Upgrade(const std::string& detail, const std::string& grave) {
        const int level = Level(grave);
        const Counts held = Inventory();
        const int before = Money();
        pilot->Click(detail + "/Buttons/Upgrade");
        pilot->Until([&] { return Has("Feedback/Panels/UpgradeLahat/Card/Buy"); }, 3,
                     "the upgrade's payment");
        pilot->Wait(0.5);
        Stage("upgrade-to-" + std::to_string(level + 1));
        pilot->Click("Feedback/Panels/UpgradeLahat/Card/Buy");
        pilot->Until([&] { return !Has("Feedback/Panels/UpgradeLahat"); }, 3, "the payment closed");
        pilot->Wait(0.3);
        ASSERT_EQ(Level(grave), level + 1);
        EXPECT_EQ(before - Money(), TamrokCode::GraveBalancing::GetUpgradePriceByLevel(level + 2, kGraves));
        // The slot it opens wears its default, given, not taken from the inventory.
        const auto opened = static_cast<size_t>(3 + level);
        EXPECT_EQ(DressOf(grave)[opened], kUpgradeDefaults[level]);
        EXPECT_EQ(Inventory(), held);
        ++expected_[kUpgradeDefaults[level]];
        ExpectLedger("the upgrade to level " + std::to_string(level + 1));
    }

    /// Opens the slot's picker in the detail view and picks the skin from the inventory it lists.
    void Equip(const std::string& detail, const std::string& grave, size_t slot, const std::string& skin) {
        const Dress before = DressOf(grave);
        Counts held = Inventory();
        pilot->Click(detail + "/Slots/" + kSlotNames[slot]);
        const std::string slots = std::string(kPicker) + "/Card/Grid/View/Slots";
        pilot->Until([&] { return Has(slots); }, 3, "the picker");
        pilot->Wait(0.5);
        std::string pick;
        for (engine::SceneObject* child : World().Find(slots)->Children()) {
            const std::string path = slots + "/" + child->Name();
            if (child->ActiveInHierarchy() && pilot->Read(path + ":UIInventory_ItemSlot.itemID") == skin)
                pick = path;
        }
        ASSERT_FALSE(pick.empty()) << skin << " is not offered for " << kSlotNames[slot];
        Reveal(std::string(kPicker) + "/Card/Grid/View", pick);
        pilot->Click(pick);
        pilot->Until([&] { return !Has(kPicker); }, 3, "the picker closed");
        pilot->Wait(0.3);
        Dress now = before;
        now[slot] = skin;
        ASSERT_EQ(DressOf(grave), now);
        // One taken out, and the one it replaced back in.
        --held[skin];
        ++held[before[slot]];
        std::erase_if(held, [](const auto& count) { return count.second == 0; });
        EXPECT_EQ(Inventory(), held);
        ExpectLedger("equipping " + skin);
    }

    /// Everything a restart must keep.
    struct Kept {
        int money;
        Counts inventory;
        std::map<std::string, Dress> dress;
        std::map<std::string, int> levels;
    };
    Kept Keep() const {
        Kept kept{Money(), Inventory(), {}, {}};
        for (const char* grave : {kGrave, kOthers[0], kOthers[1]}) {
            kept.dress[grave] = DressOf(grave);
            kept.levels[grave] = Level(grave);
        }
        return kept;
    }
    void RestartAndCompare(const std::string& name) {
        // A save asked for by the last change is written at the end of its frame.
        pilot->Wait(0.3);
        const Kept before = Keep();
        pilot->Restart();
        pilot->Wait(1);
        const Kept after = Keep();
        EXPECT_EQ(after.money, before.money) << name;
        EXPECT_EQ(after.inventory, before.inventory) << name;
        EXPECT_EQ(after.dress, before.dress) << name;
        EXPECT_EQ(after.levels, before.levels) << name;
        EXPECT_EQ(Grave(kGrave).FeeAmount(), DressedFee()) << name;
        ExpectLedger(name);
        // The task shows two seconds after the game is loaded.
        pilot->Wait(2);
        Stage(name);
    }

    /// The hearse parked for the grave, once it is there.

    /// Digs the grave by tapping, receives a customer at the counter, carries the coffin from the
    /// hearse, lowers it and covers it; checks the fee and the family's tip.
    void Bury(const std::string& grave) {
        Face(grave);
        pilot->Press("E");
        pilot->Wait(0.8);
        TapUntilDug(*pilot, grave);
        ASSERT_EQ(State(grave), "DIGGED_EMPTY");
        Stage("dug");

        Face("Loket");
        pilot->Press("E");
        AcceptOnto(*pilot, grave);
        ASSERT_TRUE(Grave(grave).IsBooked());
        CloseTopPanel(*pilot);
        pilot->Wait(0.5);

        TakeCoffinFor(*pilot, grave);
        Stage("carry");

        Face(grave);
        pilot->Press("E");
        pilot->Wait(1);
        ASSERT_EQ(State(grave), "DIGGED_FILLED");
        const int fee = Grave(grave).FeeAmount();
        EXPECT_EQ(fee, DressedFee());
        const int before = Money();
        pilot->Press("E");
        pilot->Wait(0.8);
        for (int clump = 1; clump <= 6 && State(grave) != "ACTIVE_FILLED"; ++clump)
            pilot->Drag(grave + "/Soil/DigObject/Clump" + std::to_string(clump),
                        grave + "/Soil/DigObject/Hole");
        pilot->Wait(0.5);
        ASSERT_EQ(State(grave), "ACTIVE_FILLED");
        Stage("covered");
        // The covering pays the dressed grave's fee; the family tips its base and half of it as it leaves.
        EXPECT_GE(Money() - before, fee);
        pilot->Until([&] { return Money() - before >= fee + FamilyTip(fee); }, 30, "the family's tip");
        EXPECT_EQ(Money() - before, fee + FamilyTip(fee));
        ExpectLedger("the burial");
    }

    pilot::Pilot* pilot;
    std::function<void(const std::string&)> Stage;
    /// The ledger: what each skin's owned and worn count must be.
    Counts expected_;
    MournerTips mourners_;
};

TEST_F(Journey, DressAGrave) {
    SaveFolder folder("dress", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Keeper keeper(*pilot, [this](const std::string& name) { Stage(name); });
    keeper.Start();
    Stage("loaded");
    EXPECT_EQ(keeper.Level(kGrave), 0);
    EXPECT_EQ(keeper.Grave(kGrave).FeeAmount(), 10000);

    // The skins for the grave, through the cart; one of each kind the grave wears twice, and a second
    // headstone to share out.
    keeper.Buy("skin_kijing_keramik", 1);
    keeper.Buy("skin_nisan_batu", 2, 1);
    keeper.Buy("skin_pagar_kayu", 1);
    keeper.Buy("skin_semak_bugenvil", 2);
    keeper.Buy("skin_patung_dwarapala", 2);
    Stage("bought");

    // Level 0 to 4 from the ledger, each through its payment.
    keeper.OpenLedger(kGrave);
    Stage("ledger");
    for (int level = 0; level < 4; ++level) keeper.Upgrade(kLedgerDetail, kGrave);

    // The base, headstone and fence from the ledger...
    for (size_t slot = 0; slot < 3; ++slot) keeper.Equip(kLedgerDetail, kGrave, slot, kDressed[slot]);
    Stage("ledger-dressed");
    keeper.CloseAll();

    // ...the bushes and statues at the grave itself (F).
    keeper.Face(kGrave);
    pilot->Press("F");
    pilot->Until([&] { return keeper.Has(kGraveDetail); }, 3, "the grave's dressing");
    pilot->Wait(0.5);
    for (size_t slot = 3; slot < kDressed.size(); ++slot)
        keeper.Equip(kGraveDetail, kGrave, slot, kDressed[slot]);
    Stage("dressed");
    EXPECT_EQ(keeper.DressOf(kGrave), kDressed);
    EXPECT_EQ(keeper.Grave(kGrave).FeeAmount(), DressedFee());
    keeper.CloseAll();
    Stage("dressed-grave");

    // Apply to all with one headstone left for two graves and nothing else: one grave takes it, the
    // other keeps its own, and nothing else moves.
    const Counts stock = keeper.Inventory();
    ASSERT_EQ(stock.count("skin_nisan_batu") ? stock.at("skin_nisan_batu") : 0, 1);
    const Dress before[] = {keeper.DressOf(kOthers[0]), keeper.DressOf(kOthers[1])};
    keeper.OpenLedger(kGrave);
    pilot->Click(std::string(kLedgerDetail) + "/Buttons/ApplyAll");
    pilot->Until([&] { return keeper.Has("Feedback/Panels/YesNo/Card/Choice/Yes"); }, 3, "the question");
    pilot->Wait(0.5);
    Stage("apply-to-all");
    pilot->Click("Feedback/Panels/YesNo/Card/Choice/Yes");
    pilot->Wait(0.5);
    Stage("applied");
    int given = 0;
    for (int i = 0; i < 2; ++i) {
        Dress after = keeper.DressOf(kOthers[i]);
        if (after[1] == "skin_nisan_batu") {
            ++given;
            after[1] = before[i][1];
        }
        EXPECT_EQ(after, before[i]) << kOthers[i] << " changed beyond its headstone";
    }
    EXPECT_EQ(given, 1);
    EXPECT_EQ(keeper.DressOf(kGrave), kDressed);
    Counts left = stock;
    left.erase("skin_nisan_batu");
    ++left["skin_nisan_kayu"];
    EXPECT_EQ(keeper.Inventory(), left);
    keeper.ExpectLedger("apply to all");
    keeper.CloseAll();

    keeper.RestartAndCompare("restarted");

    keeper.Bury(kGrave);
    Stage("tipped");

    keeper.RestartAndCompare("restarted-again");
    EXPECT_EQ(keeper.Level(kGrave), 4);
    EXPECT_EQ(keeper.DressOf(kGrave), kDressed);
}

}  // namespace
}  // namespace journeys
