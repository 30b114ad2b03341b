// A keeper who has buried a few customers keeps the flower stall: she picks every flower off the four
// bushes behind it, fills its shelves from her bag, offers the first customer the wrong flower and then
// the right one, watches the buyer throw it on a covered grave, sit and tip, turns the next customer
// away, and starts the game again to find the shelves as she left them.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/mourners/PelayatManager.h"
#include "visitors/stall/QueueManager.h"
#include "visitors/stall/TokoBungaManager.h"

namespace journeys {
namespace {

using Counts = std::map<std::string, int>;

constexpr const char* kBushes[] = {"MelatiBush", "MawarBush", "KenangaBush", "KambojaBush"};
constexpr const char* kStall = "Stall";
constexpr const char* kPicker = "Feedback/Panels/InventoryFiltered";
/// The covered graves mourners visit: covered at save time, with a long while of their active time left.
constexpr const char* kGraves[] = {"Plot1/Grave1", "Plot1/Grave2"};
constexpr int kSavedMoney = 20000;
constexpr int kActive = 4;
/// Seconds the keeper waits at the stall for a mourner who wants a flower.
constexpr double kBuyerWait = 300;

/// A keeper some days in: the tutorial done, three graves of the first plot bought, two of them covered
/// with time to spare, and nothing in the bag or on the shelves.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(kSavedMoney);
    document["questStatuses"] =
        SavedQuestsDone({"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
                         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave"});
    document["allLahatStatus"] =
        SavedJson::array({SavedGrave(0, 0, kActive, 900), SavedGrave(1, 0, kActive, 900), SavedGrave(2)});
    return document;
}

/// The keeper's steps at the garden and the stall on a journey's pilot; `stage` marks a stage.
class Stallkeeper {
public:
    Stallkeeper(pilot::Pilot& game, std::function<void(const std::string&)> stage)
        : pilot(&game), Stage(std::move(stage)) {}

    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    void Face(const std::string& object) { journeys::Face(*pilot, object); }
    engine::World& World() const { return pilot->Game().GetWorld(); }
    TamrokCode::TokoBungaManager& Stall() const {
        return *World().FindComponent<TamrokCode::TokoBungaManager>();
    }
    int Money() const { return pilot->Read("CurrencyManager.tr").get<int>(); }
    Counts Bag() const {
        Counts held;
        for (const auto& record : pilot->Read("InventoryManager.playerItem"))
            held[record["itemID"].get<std::string>()] += record["amount"].get<int>();
        std::erase_if(held, [](const auto& count) { return count.second == 0; });
        return held;
    }
    Counts Shelves() const {
        Counts stock;
        for (const auto& shelf : Stall().statusStockBunga) stock[shelf.itemID] = shelf.currentStockAmount;
        return stock;
    }
    /// The shelf row that sells the flower.
    std::string Row(const std::string& flower) const {
        const auto& shelves = Stall().statusStockBunga;
        for (size_t i = 0; i < shelves.size(); ++i)
            if (shelves[i].itemID == flower)
                return std::string(kStall) + "/Card/Body/Shelves/Shelf" + std::to_string(i);
        ADD_FAILURE() << "no shelf for " << flower;
        return {};
    }
    int Capacity(const std::string& flower) const {
        for (const auto& shelf : Stall().statusStockBunga)
            if (shelf.itemID == flower) return shelf.itemData()->maxJumlahBunga;
        ADD_FAILURE() << "no shelf for " << flower;
        return 0;
    }
    TamrokCode::AIPelayat* Front() const { return Stall().AIPelayatPalingDepan.Get(); }
    bool InLine(const TamrokCode::AIPelayat& mourner) const {
        for (const auto& member : Stall().queueManager->GetQueue())
            if (member.Get() == &mourner.Object()) return true;
        return false;
    }

    /// Picks every flower off one bush, tap by tap; the flowers picked.
    int PickBush(const std::string& bush) {
        const std::string path = std::string("FlowerGarden/") + bush;
        pilot->Walk(path + "/Front");
        Face(path);
        pilot->Press("E");
        pilot->Until([&] { return pilot->Read(path + ":SlotBungaEnvironment.isCanClickFlower").get<bool>(); },
                     2, "picking at " + bush);
        const int growing = pilot->Read(path + ":SlotBungaEnvironment.flowerCount").get<int>();
        EXPECT_GT(growing, 0) << bush << " is bare at six in the morning";
        int picked = 0;
        auto count = [&] { return pilot->Read(path + ":SlotBungaEnvironment.flowerCount").get<int>(); };
        for (engine::SceneObject* spot : World().Find(path + "/Spots")->Children()) {
            const std::string flower = path + "/Spots/" + spot->Name() + "/Flower";
            if (!Has(flower)) continue;
            // A flower still flying to the keeper may be in the way: she taps again once it has gone by.
            const int before = count();
            for (int tap = 0; tap < 3 && count() == before; ++tap) {
                if (tap > 0) pilot->Wait(0.5);
                pilot->Click(flower);
            }
            EXPECT_EQ(count(), before - 1) << flower << " cannot be picked";
            ++picked;
            if (picked == 1) {
                // Tapping a flower already on its way to the keeper gives nothing more.
                if (Has(flower)) pilot->Click(flower);
                EXPECT_EQ(count(), before - 1);
                Stage("picking-" + bush);
            }
            pilot->Wait(0.2);
        }
        EXPECT_EQ(picked, growing);
        // The last flower ends picking by itself.
        pilot->Until(
            [&] { return !pilot->Read(path + ":SlotBungaEnvironment.isCanClickFlower").get<bool>(); }, 2,
            "picking over at " + bush);
        EXPECT_EQ(pilot->Read(path + ":SlotBungaEnvironment.flowerCount"), 0);
        pilot->Wait(1.2);
        return picked;
    }

    void OpenStall() {
        Face("FlowerStall/Counter");
        pilot->Press("E");
        pilot->Until([&] { return Has(std::string(kStall) + "/Card"); }, 3, "the stall's panel");
        pilot->Wait(0.6);
    }

    /// Restocks every shelf from the bag through the filtered inventory.
    void Restock() {
        pilot->Click(std::string(kStall) + "/Card/Body/Shelves/Restock");
        const std::string slots = std::string(kPicker) + "/Card/Grid/View/Slots";
        pilot->Until([&] { return Has(slots); }, 3, "the bag of flowers");
        pilot->Wait(0.5);
        Stage("restock");
        std::vector<std::string> offered;
        for (engine::SceneObject* child : World().Find(slots)->Children())
            if (child->ActiveInHierarchy()) offered.push_back(slots + "/" + child->Name());
        EXPECT_EQ(offered.size(), Bag().size()) << "the bag lists the flowers held, and only those";
        for (const std::string& slot : offered) {
            const auto flower = pilot->Read(slot + ":UIInventory_ItemSlot.itemID").get<std::string>();
            const Counts bag = Bag();
            const Counts shelves = Shelves();
            pilot->Click(slot);
            pilot->Wait(0.3);
            // As many as the bag holds and the shelf has room for.
            const int moved = std::min(bag.at(flower), Capacity(flower) - shelves.at(flower));
            EXPECT_GT(moved, 0) << flower;
            EXPECT_EQ(Shelves()[flower], shelves.at(flower) + moved) << flower;
            EXPECT_EQ(Bag()[flower], bag.at(flower) - moved) << flower << " moved from the bag to the shelf";
        }
        pilot->Press("Escape");
        pilot->Until([&] { return !Has(kPicker); }, 2, "the bag closed");
        EXPECT_TRUE(Has(std::string(kStall) + "/Card")) << "the stall's panel stays open under the bag";
    }

private:
    pilot::Pilot* pilot;
    std::function<void(const std::string&)> Stage;
};

TEST_F(Journey, Flowers) {
    SaveFolder folder("flowers", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Stallkeeper keeper(*pilot, [this](const std::string& name) { Stage(name); });
    // Past the start-up refusal of saves.
    pilot->Wait(3);
    ASSERT_EQ(keeper.Money(), kSavedMoney);
    for (const char* grave : kGraves) ASSERT_EQ(GraveState(*pilot, grave), "ACTIVE_FILLED");

    int picked = 0;
    for (const char* bush : kBushes) picked += keeper.PickBush(bush);
    Counts bag = keeper.Bag();
    int held = 0;
    for (const auto& [flower, count] : bag) held += count;
    EXPECT_EQ(held, picked);
    EXPECT_EQ(bag.size(), 4u);

    keeper.OpenStall();
    keeper.Restock();
    const Counts stocked = keeper.Shelves();
    for (const auto& [flower, count] : stocked) EXPECT_GT(count, 0) << flower;
    Stage("stocked");

    // The first customer steps up and asks for a flower. Only some mourners want one, and the few who
    // may be about at once come every quarter of a minute or so: a buyer can be some minutes coming.
    pilot->Until([&] { return keeper.Front() != nullptr; }, kBuyerWait, "a customer at the stall");
    pilot->Wait(1);
    Stage("line");
    TamrokCode::AIPelayat* buyer = keeper.Front();
    const std::string wanted = buyer->WantedFlowerId();
    ASSERT_FALSE(wanted.empty());
    std::string wrong;
    for (const auto& [flower, count] : stocked)
        if (flower != wanted) wrong = flower;

    // The wrong flower: nothing is sold and she still waits.
    int money = keeper.Money();
    pilot->Click(keeper.Row(wrong) + "/Sell");
    pilot->Wait(0.3);
    EXPECT_EQ(keeper.Money(), money);
    EXPECT_EQ(keeper.Shelves(), stocked);
    EXPECT_EQ(keeper.Front(), buyer);
    Stage("wrong");

    // The right one: paid once at its price, and she leaves the line with it for a grave.
    const int price = buyer->currentBungaType->sellingPrice.amount;
    pilot->Click(keeper.Row(wanted) + "/Sell");
    pilot->Wait(0.2);
    EXPECT_EQ(keeper.Money(), money + price);
    EXPECT_EQ(keeper.Shelves()[wanted], stocked.at(wanted) - 1);
    EXPECT_TRUE(buyer->IsAlreadyBuyFlower());
    EXPECT_FALSE(keeper.InLine(*buyer));
    EXPECT_NE(keeper.Front(), buyer);

    // She throws it on the grave she booked, sits and tips: her type's base, a tenth of the grave's
    // value, and half of that sum again for the flower, halves to even.
    engine::Ref<TamrokCode::AIPelayat> watched(buyer);
    ASSERT_TRUE(watched->currentLahatVisit) << "the buyer found no grave to visit";
    TamrokCode::Interactable_Lahat& grave = *watched->currentLahatVisit;
    const int base = TamrokCode::PelayatManager::Instance()
                         .GetPelayatTipValue(watched->skinChanger->currentSkin.Get())
                         .amount;
    const int share =
        static_cast<int>(std::nearbyint(static_cast<float>(grave.GetLahatPrice().amount) * 0.1f));
    const int tipNoFlower = base + share;
    const int tip = tipNoFlower + static_cast<int>(std::nearbyint(static_cast<float>(tipNoFlower) * 0.5f));
    // The keeper closes the stall and goes to watch from the graveside.
    pilot->Press("Escape");
    pilot->Until([&] { return !Has(std::string(kStall) + "/Card"); }, 2, "the stall's panel closed");
    pilot->Walk(grave.Object().Position() + engine::Vec3(0, 0, -2.5f), "the visited grave", 1.5f);
    pilot->Look(grave.Object().Position());
    money = keeper.Money();
    double sitting = 0;
    bool shot = false;
    for (int frame = 0; frame < 60 * pilot->Options().fps && watched && !watched->IsGoingHome(); ++frame) {
        money = keeper.Money();
        pilot->Frame();
        if (watched && watched->brain->currentState.Get() == watched->jiarahState.Get())
            sitting += 1.0 / pilot->Options().fps;
        if (!shot && sitting > 2.5) {
            Stage("visit");
            shot = true;
        }
    }
    ASSERT_TRUE(watched && watched->IsGoingHome()) << "the buyer never finished her visit";
    EXPECT_EQ(keeper.Money() - money, tip) << "base " << base << ", grave " << grave.GetLahatPrice().amount;
    EXPECT_FALSE(watched->currentPointLahat) << "her visit point is given back";

    // The next customer is turned away: she goes home and the stall has no one to serve. Open panels do
    // not outlast a wait of minutes (a quest done closes every one): she opens the stall once the
    // customer is there.
    pilot->Until([&] { return keeper.Front() != nullptr && keeper.Front() != watched.Get(); }, kBuyerWait,
                 "the next customer");
    keeper.OpenStall();
    engine::Ref<TamrokCode::AIPelayat> rejected(keeper.Front());
    pilot->Click(std::string(kStall) + "/Card/Body/Side/Order/Reject");
    pilot->Wait(0.3);
    ASSERT_TRUE(rejected);
    EXPECT_TRUE(rejected->IsGoingHome());
    EXPECT_FALSE(keeper.InLine(*rejected));
    EXPECT_FALSE(rejected->IsAlreadyBuyFlower());
    Stage("rejected");

    // What is on the shelves is kept.
    const Counts kept = keeper.Shelves();
    CloseTopPanel(*pilot);
    pilot->Wait(1);
    pilot->Restart();
    pilot->Wait(3);
    EXPECT_EQ(keeper.Shelves(), kept);
    EXPECT_EQ(keeper.Bag()[wanted], bag.at(wanted) - stocked.at(wanted))
        << "the bag is kept with the shelves";
}

}  // namespace
}  // namespace journeys
