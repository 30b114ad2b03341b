// The whole game as a newcomer plays it: the menu in English, the intro, a name, and then whatever the
// task at the top left asks, from Mbah Darmo's first word to the fourth plot, with no money but what the
// game pays. Between the tasks the keeper does what keeps the grounds going: digs what lies flat,
// receives whoever waits at the counter, carries coffins while no team is free, covers graves, keeps the
// flower stall, chases ghosts and thieves, sweeps litter in his way, claims every reward, and spends on
// what speeds the work up (pallbearer teams, diggers, grave upgrades and dearer skins). It ends with all
// four plots bought and every quest claimed, and reports the pace at each milestone.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Asset.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/ShopData.h"
#include "foundation/data/ShopItemDataSO.h"
#include "graveyard/graves/GraveBalancing.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/workers/AIWorker.h"
#include "journeys/Journey.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestStatus.h"
#include "progression/ui/UIQuestItem.h"
#include "visitors/ghosts/NpcSetan.h"
#include "visitors/mourners/AIPelayat.h"
#include "visitors/stall/TokoBungaManager.h"

namespace journeys {
namespace {

using TamrokCode::Interactable_Lahat;
using TamrokCode::LAHAT_STATE;

constexpr int kPlots = 4;
constexpr int kGravesPerPlot = 8;
constexpr const char* kQuestRows = "Feedback/Panels/QuestPanel/Card/List/View/Rows";
constexpr const char* kQuestView = "Feedback/Panels/QuestPanel/Card/List/View";
constexpr const char* kStall = "Stall";
constexpr const char* kPicker = "Feedback/Panels/InventoryFiltered";
constexpr const char* kCart = "Feedback/Panels/Cart";
constexpr const char* kGraveDetail = "Feedback/Panels/CustomizeLahat/Card/Detail/Filled";
constexpr const char* kBushes[] = {"MelatiBush", "MawarBush", "KenangaBush", "KambojaBush"};
/// The dressing pickers in the grave's slot order, and the level each slot opens at.
constexpr const char* kSlotNames[] = {"Main/Base",   "Main/Nisan",    "Main/Gate",    "Extra/Bush1",
                                      "Extra/Bush2", "Extra/Statue1", "Extra/Statue2"};
constexpr int kSlotLevel[] = {0, 0, 0, 1, 2, 3, 4};
/// What a purchase must earn back within, in game seconds, for the keeper to make it.
constexpr double kPayback = 1800;
/// A burial pays its fee and half of it again as the family's tip; mourners add a tenth of the grave's
/// own value each visit. Per unit of fee, a burial so earns about this much.
constexpr double kEarnedPerFee = 1.6;
/// The most game seconds the campaign may take: the design's four hours to the fourth plot, and room.
constexpr double kPatience = 6 * 3600;

std::string PlotPath(int plot) {
    return "Plot" + std::to_string(plot + 1);
}
std::string GravePath(int plot, int grave) {
    return PlotPath(plot) + "/Grave" + std::to_string(grave + 1);
}

/// A moment of the campaign: the game's clock and the seconds since the grounds opened.
struct Milestone {
    std::string what;
    double seconds = -1;
    std::string clock;
};

/// A newcomer at play: what he reads on screen decides what he does, and he does it by input alone.
class Newcomer {
public:
    Newcomer(pilot::Pilot& game, std::function<void(const std::string&)> stage)
        : pilot(&game), Stage(std::move(stage)) {}

    engine::World& World() const { return pilot->Game().GetWorld(); }
    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    /// Walks up to something usable and turns until the keeper points at it; when a neighbour (the next
    /// grave) still comes first, steps in nearer and looks again.
    void Face(const std::string& object) {
        TurnTo(object);
        ASSERT_EQ(Target(), object);
    }
    /// Faces `object` as `Face` does; whether the keeper points at it.
    bool TurnTo(const std::string& object) {
        auto raw = pilot->Read(object + ":position");
        const engine::Vec3 at(raw[0].get<float>(), raw[1].get<float>(), raw[2].get<float>());
        for (int approach = 0; approach == 0 || (approach < 2 && Target() != object); ++approach) {
            // Mourners and a family round a grave may stand in the way a while: the keeper waits for them
            // to move, goes round by the plot's aisle, where its sign stands, and tries again, once.
            auto walk = [&] {
                if (approach == 0)
                    pilot->Walk(object);
                else
                    pilot->Walk(at, object, 0.8f);
            };
            try {
                walk();
            } catch (const ::pilot::PilotFailure& failure) {
                std::fprintf(stderr, "[campaign] %s, going round\n", failure.what());
                LogObstacles();
                CloseAll();
                pilot->Wait(5);
                if (object.rfind("Plot", 0) == 0) pilot->Walk(object.substr(0, object.find('/')) + "/Sign");
                walk();
            }
            pilot->Look(object);
            pilot->Wait(0.1);
            for (int attempt = 0; attempt < 4 && Target() != object; ++attempt) {
                pilot->Look(at + engine::Vec3(0, 0.3f, 0), 0.15f);
                pilot->Wait(0.1);
            }
        }
        return Target() == object;
    }
    /// Walks to `object`. A pop-up that comes up on the way (an achievement's, gone again by itself after
    /// a few seconds) holds the view still meanwhile, so that the keeper cannot turn: he closes what is
    /// open and sets off again, once.
    void WalkTo(const std::string& object) {
        try {
            pilot->Walk(object);
        } catch (const ::pilot::PilotFailure& failure) {
            std::fprintf(stderr, "[campaign] %s, setting off again\n", failure.what());
            CloseAll();
            pilot->Walk(object);
        }
    }
    /// What solid stands within a few steps of the keeper, for the log of a walk that stopped short.
    void LogObstacles() const {
        const engine::Vec3 me = World().Find("Player")->Position();
        for (auto* collider : World().FindComponents<engine::physics::Collider>()) {
            const engine::Vec3 at = collider->Object().Position();
            if (!collider->IsTrigger() && Flat(at, me) < 3.5f)
                std::fprintf(stderr, "[campaign]   near %s at (%.1f, %.1f)\n",
                             collider->Object().Path().c_str(), at.x, at.z);
        }
    }
    double Now() const { return World().time.time; }
    /// Runs frames until `condition` holds or `seconds` of game time have gone; whether it held.
    bool Within(double seconds, const std::function<bool()>& condition) {
        return journeys::Within(*pilot, seconds, condition);
    }
    int Money() const { return pilot->Read("CurrencyManager.tr").get<int>(); }
    std::string Clock() const {
        return fmt::format("day {} {:02}:{:02}", pilot->Read("DayNightTimeManager.dayCount").get<int>(),
                           pilot->Read("DayNightTimeManager.hours").get<int>(),
                           pilot->Read("DayNightTimeManager.minutes").get<int>());
    }

    /// Notes the first time a milestone is reached.
    void Mark(const std::string& what) {
        for (const Milestone& milestone : milestones)
            if (milestone.what == what) return;
        milestones.push_back({what, Now() - opened, Clock()});
        std::fprintf(stderr, "[campaign] %-22s at %7.0f s (%s), %d TR\n", what.c_str(), Now() - opened,
                     Clock().c_str(), Money());
        Stage(what);
    }

    // --- Quests ---

    std::vector<std::shared_ptr<TamrokCode::Quest::QuestStatus>>& Quests() const {
        return World().Find("Graveyard")->GetComponent<TamrokCode::Quest::QuestManager>()->allQuest;
    }
    const TamrokCode::Quest::QuestStatus* Quest(const std::string& id) const {
        for (const auto& status : Quests())
            if (status->questID == id) return status.get();
        return nullptr;
    }
    bool Completed(const std::string& id) const {
        const auto* status = Quest(id);
        return status && status->isCompleted;
    }
    bool Active(const std::string& id) const {
        const auto* status = Quest(id);
        return status && status->isActive && !status->isCompleted;
    }
    bool ToClaim() const {
        for (const auto& status : Quests())
            if (status->isCompleted && !status->isClaimed) return true;
        return false;
    }
    bool AllClaimed() const {
        for (const auto& status : Quests())
            if (!status->isClaimed) return false;
        return true;
    }
    /// The quest the task at the top left shows.
    std::string Task() const { return CurrentTask(*pilot); }

    /// Opens the quest list (J) and claims every reward there is, on both tabs, scrolling to each; the
    /// number claimed.
    int ClaimAll() {
        if (PanelOpen()) CloseAll();
        pilot->Wait(0.3);
        int count = 0;
        for (const char* tab : {"Main", "Side"}) {
            const std::string tabPath = std::string("Feedback/Panels/QuestPanel/Card/Tabs/") + tab;
            for (int round = 0; round < 30 && ToClaim(); ++round) {
                if (!Has(kQuestRows)) {
                    PressFor("J", "the quest list", [&] { return Has(kQuestRows); });
                    pilot->Wait(0.4);
                }
                ClickPastPopUps(tabPath);
                pilot->Wait(0.4);
                engine::SceneObject* claim = nullptr;
                std::string quest;
                for (engine::SceneObject* row : World().Find(kQuestRows)->Children()) {
                    auto* item = row->GetComponent<TamrokCode::UIQuestItem>();
                    if (item && item->questStatus && item->questStatus->isCompleted &&
                        !item->questStatus->isClaimed && row->ActiveInHierarchy()) {
                        claim = row->Find("Progress/Claim");
                        quest = item->questStatus->questID;
                        break;
                    }
                }
                if (!claim) break;
                Reveal(kQuestView, *claim);
                Stage("claim-" + quest);
                PressOn(*claim);
                pilot->Wait(0.6);
                if (Quest(quest)->isClaimed) {
                    ++count;
                    std::fprintf(stderr, "[campaign] claimed %s at %.0f s\n", quest.c_str(), Now() - opened);
                }
                // Reward cards and achievement pop-ups leave by themselves.
                AwaitPopUps(*pilot);
            }
        }
        pilot->Wait(2.5);
        CloseAll();
        return count;
    }

    /// Presses `key` until `done` holds. The controls come back a moment after the last pop-up has left,
    /// and a key pressed in that moment does nothing: seeing nothing happen, the keeper presses again.
    void PressFor(const std::string& key, const std::string& what, const std::function<bool()>& done) {
        pilot->Press(key);
        if (Within(1, done)) return;
        pilot->Press(key);
        pilot->Until(done, 3, what);
    }

    /// Talks to Mbah Darmo to the end, answering each choice with the next answer by its key.
    void Talk(const std::vector<int>& answers) { TalkToDarmo(*pilot, answers, {}, Stage); }

    // --- Panels and the pointer ---

    void PressOn(engine::SceneObject& object) { journeys::PressOn(*pilot, object); }
    /// Scrolls the list with the wheel until the entry shows whole.
    void Reveal(const std::string& view, engine::SceneObject& entry) {
        engine::Vec2 at;
        std::string reason;
        for (int step = 0; step < 60; ++step) {
            if (pilot->Game().Ui().Locate(entry, at, reason)) return;
            pilot->Scroll(view, engine::Vec2(0, step < 30 ? -1 : 1));
            pilot->Wait(0.1);
        }
        FAIL() << entry.Path() << " " << reason;
    }
    /// Escape until no panel holds the controls.
    void CloseAll() {
        for (int tries = 0; tries < 8 && PanelOpen(); ++tries) {
            pilot->Press("Escape");
            pilot->Wait(0.4);
        }
    }

    // --- The graves ---

    Interactable_Lahat& Grave(int plot, int grave) const {
        return *World().Find(GravePath(plot, grave))->GetComponent<Interactable_Lahat>();
    }
    TamrokCode::LahanChunk& Plot(int plot) const {
        return *World().Find(PlotPath(plot))->GetComponent<TamrokCode::LahanChunk>();
    }
    bool PlotBought(int plot) const { return Plot(plot).isUnlocked; }
    int PlotsBought() const {
        int bought = 0;
        for (int plot = 0; plot < kPlots; ++plot) bought += PlotBought(plot);
        return bought;
    }
    int GravesBought() const {
        int bought = 0;
        for (int plot = 0; plot < kPlots; ++plot)
            for (int grave = 0; grave < kGravesPerPlot; ++grave) bought += Grave(plot, grave).isUnlocked;
        return bought;
    }
    /// The nearest bought grave that `wanted(plot, grave)` accepts, as (plot, grave).
    template <typename Wanted>
    std::optional<std::pair<int, int>> FindGrave(Wanted&& wanted) const {
        std::optional<std::pair<int, int>> nearest;
        float best = 1e9f;
        const engine::Vec3 at = World().Find("Player")->Position();
        for (int plot = 0; plot < kPlots; ++plot)
            for (int grave = 0; grave < kGravesPerPlot; ++grave) {
                Interactable_Lahat& lahat = Grave(plot, grave);
                if (!lahat.isUnlocked || !wanted(plot, lahat)) continue;
                const float distance = Flat(lahat.Object().Position(), at);
                if (distance < best) best = distance, nearest = std::make_pair(plot, grave);
            }
        return nearest;
    }
    bool BaseBought(int plot, const char* base) const {
        return World()
            .Find(PlotPath(plot) + base)
            ->GetComponent<TamrokCode::Interactable_PallbearerBase>()
            ->isUnlocked;
    }
    int Teams(int plot) const { return BaseBought(plot, "/Base1") + BaseBought(plot, "/Base2"); }
    bool TeamOn(int plot) const { return Teams(plot) > 0; }
    int Teams() const {
        int teams = 0;
        for (int plot = 0; plot < kPlots; ++plot) teams += Teams(plot);
        return teams;
    }
    bool DiggerOn(int plot) const {
        for (engine::SceneObject* child : World().Find("Workers")->Children()) {
            auto* worker = child->GetComponent<TamrokCode::AIWorker>();
            if (worker && child->Name() == "Digger" && child->ActiveInHierarchy() &&
                worker->kavlingAssigmentArea.Get() == &Plot(plot))
                return true;
        }
        return false;
    }

    /// Uses a grave and pays at the offer; whether it was bought.
    bool BuyGrave(int plot, int grave) {
        const int before = Money();
        Face(GravePath(plot, grave));
        pilot->Press("E");
        pilot->Wait(0.6);
        if (!Has("Feedback/Panels/BuyDirect/Card/Buy")) return false;
        pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
        pilot->Wait(0.5);
        CloseAll();
        const bool bought = Grave(plot, grave).isUnlocked;
        if (bought)
            std::fprintf(stderr, "[campaign] grave %s bought for %d at %.0f s\n",
                         GravePath(plot, grave).c_str(), before - Money(), Now() - opened);
        return bought;
    }
    /// The next grave on sale, in the order of the plots bought; none when all are bought.
    std::optional<std::pair<int, int>> NextOnSale() const {
        for (int plot = 0; plot < kPlots; ++plot) {
            if (!PlotBought(plot)) return std::nullopt;
            for (int grave = 0; grave < kGravesPerPlot; ++grave)
                if (!Grave(plot, grave).isUnlocked) return std::make_pair(plot, grave);
        }
        return std::nullopt;
    }
    int NextGravePrice() const { return TamrokCode::GraveBalancing::GetGraveUnlockPrice(GravesBought() + 1); }

    void Dig(int plot, int grave) {
        const std::string path = GravePath(plot, grave);
        Face(path);
        if (Grave(plot, grave).State() != LAHAT_STATE::FLAT || Grave(plot, grave).IsDigging()) return;
        pilot->Press("E");
        pilot->Wait(0.8);
        if (!Has(path + "/Soil/DigObject/Taps/Tap1")) return;
        TapUntilDug(*pilot, path);
    }
    void Cover(int plot, int grave) {
        const std::string path = GravePath(plot, grave);
        Face(path);
        if (Grave(plot, grave).State() != LAHAT_STATE::DIGGED_FILLED) return;
        pilot->Press("E");
        pilot->Wait(0.8);
        for (int clump = 1; clump <= 6 && Grave(plot, grave).State() == LAHAT_STATE::DIGGED_FILLED; ++clump) {
            // A family member who sat out the wait may finish the covering under his hands.
            if (!Has(path + "/Soil/DigObject/Clump" + std::to_string(clump)) ||
                !Has(path + "/Soil/DigObject/Hole"))
                continue;
            try {
                pilot->Drag(path + "/Soil/DigObject/Clump" + std::to_string(clump),
                            path + "/Soil/DigObject/Hole");
            } catch (const ::pilot::PilotFailure&) {
                // The family's wait ran out while the clump was on its way: the family covers it now.
                break;
            }
        }
        pilot->Wait(0.5);
    }

    // --- The counter and the coffins ---

    TamrokCode::Panel_PenerimaanTamu* Reception() const {
        engine::SceneObject* panel = World().Find(kReceptionPanel);
        return panel && panel->ActiveInHierarchy() ? panel->GetComponent<TamrokCode::Panel_PenerimaanTamu>()
                                                   : nullptr;
    }
    /// A hearse waits at the head of the queue.
    bool CustomerWaiting() const {
        engine::SceneObject* hearses = World().Find("Hearses");
        if (!hearses) return false;
        for (engine::SceneObject* child : hearses->Children()) {
            auto* hearse = child->GetComponent<TamrokCode::MobilJenazah>();
            if (hearse && child->ActiveInHierarchy() && hearse->nameState == "MobilJenazahStateNunggu")
                return true;
        }
        return false;
    }
    /// At the counter, accepts customers onto the dug graves the card offers, as long as there are both.
    void Receive() {
        Face("Loket");
        // The counter's panel does not open over another, such as an achievement's pop-up just come up.
        CloseAll();
        pilot->Press("E");
        pilot->Until([&] { return Reception() != nullptr; }, 3, "the reception panel");
        pilot->Wait(0.6);
        // Plots whose lay-bys were full this time at the counter: customers go to the next plot with a
        // team to carry for it instead.
        std::vector<int> full;
        auto refused = [&] {
            const int index = Reception()->currentIndexLahanKavlingSelected;
            return std::find(full.begin(), full.end(), index) != full.end() || (index > 0 && !TeamOn(index));
        };
        for (int accepted = 0; accepted < 12;) {
            bool ready = false;
            Within(30, [&] {
                auto* panel = Reception();
                Interactable_Lahat* chosen = panel ? panel->currentSelectedLahat.Get() : nullptr;
                ready = CustomerAtCounter(*pilot) && chosen && chosen->State() == LAHAT_STATE::DIGGED_EMPTY &&
                        !chosen->isBooked;
                return ready || !panel || !FindGrave([](int, Interactable_Lahat& g) {
                           return g.State() == LAHAT_STATE::DIGGED_EMPTY && !g.isBooked;
                       });
            });
            if (!ready) break;
            if (refused()) {
                // On to the next plot with a dug grave free, the first choice being full.
                for (int step = 0; step < kPlots && Reception() && refused(); ++step) {
                    ClickPastPopUps(std::string(kReceptionPanel) + "/Card/Body/Grave/Plot/Next");
                    pilot->Wait(0.3);
                }
                auto* chosen = Reception() ? Reception()->currentSelectedLahat.Get() : nullptr;
                if (!chosen || refused() || chosen->State() != LAHAT_STATE::DIGGED_EMPTY || chosen->isBooked)
                    break;
            }
            Interactable_Lahat* grave = Reception()->currentSelectedLahat.Get();
            const int plot = Reception()->currentIndexLahanKavlingSelected;
            // The card fades in with each new customer.
            pilot->Wait(0.4);
            ClickPastPopUps(std::string(kReceptionPanel) + "/Card/Choice/Accept");
            pilot->Wait(0.3);
            // Refused with a warning while every parking spot of the grave's plot is taken: the hearses
            // there are to be unloaded first.
            if (!grave->isBooked) {
                full.push_back(plot);
                continue;
            }
            ++accepted;
            ++received;
            burials.emplace_back(Now(), grave);
            Mark("first customer accepted");
        }
        CloseAll();
    }
    /// Clicks once an achievement's pop-up, which may come up over the counter's panel, has left.
    void ClickPastPopUps(const std::string& button) {
        AwaitPopUps(*pilot);
        pilot->Click(button);
    }
    /// A hearse parked for a booked grave on a plot whose teams are all out: the keeper carries its coffin.
    TamrokCode::MobilJenazah* HearseToUnload(int& plotOut, int& graveOut) const {
        engine::SceneObject* hearses = World().Find("Hearses");
        if (!hearses) return nullptr;
        for (engine::SceneObject* child : hearses->Children()) {
            auto* hearse = child->GetComponent<TamrokCode::MobilJenazah>();
            if (!hearse || !hearse->isMobilArrivedOnKavling || hearse->isBookedByPallbearer) continue;
            Interactable_Lahat* target = hearse->lahatTujuan.Get();
            if (!target) continue;
            for (int plot = 0; plot < kPlots; ++plot)
                for (int grave = 0; grave < kGravesPerPlot; ++grave)
                    if (&Grave(plot, grave) == target && !Plot(plot).IsAnyPallbearersReady()) {
                        plotOut = plot;
                        graveOut = grave;
                        return hearse;
                    }
        }
        return nullptr;
    }
    bool Holding() const { return pilot->Read("Player_JenazahHandler.isHoldingJenazah").get<bool>(); }
    void Unload(int plot, int grave) {
        engine::SceneObject* hearse = ParkedHearseFor(*pilot, GravePath(plot, grave));
        if (!hearse) return;
        const engine::Vec3 at = hearse->Position();
        pilot->Walk(at, "the hearse", 3.2f);
        pilot->Look(at + engine::Vec3(0, 1, 0), 1.0f);
        pilot->Press("E");
        pilot->Wait(1);
        // A team back from its round may have taken the coffin first.
        if (!Holding()) return;
        Face(GravePath(plot, grave));
        pilot->Press("E");
        pilot->Until([&] { return !Holding(); }, 2, "the coffin lowered");
        Mark("first coffin lowered");
    }

    // --- Buying at signs and in the shop ---

    bool BuyAtSign(const std::string& sign) {
        const int before = Money();
        Face(sign);
        pilot->Press("E");
        pilot->Wait(0.6);
        if (!Has("Feedback/Panels/BuyDirect/Card/Buy")) {
            CloseAll();
            return false;
        }
        pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
        pilot->Wait(1);
        CloseAll();
        std::fprintf(stderr, "[campaign] %s bought for %d at %.0f s\n", sign.c_str(), before - Money(),
                     Now() - opened);
        return before != Money();
    }

    /// Buys `count` of `itemID` in the shop's tab through the cart; whether they were paid.
    bool BuyInShop(const std::string& tab, const std::string& panel, const std::string& itemID,
                   int count = 1) {
        int price = 0;
        // The shop does not open over another panel, such as an achievement's pop-up just come up.
        CloseAll();
        const std::string entry = OpenShopEntry(*pilot, tab, panel, itemID, price);
        if (entry.empty() || price * count > Money()) {
            CloseAll();
            return false;
        }
        Reveal("Feedback/Panels/" + panel + "/Card/Grid/View", *World().Find(entry));
        pilot->Click(entry);
        pilot->Until([&] { return Has(std::string(kCart) + "/Card/Order/Buy"); }, 3, "the cart");
        pilot->Wait(0.5);
        for (int more = 1; more < count; ++more) {
            pilot->Click(std::string(kCart) + "/Card/Order/Count/More");
            pilot->Wait(0.1);
        }
        const int before = Money();
        pilot->Click(std::string(kCart) + "/Card/Order/Buy");
        pilot->Until([&] { return !Has(kCart); }, 3, "the cart closed");
        CloseAll();
        std::fprintf(stderr, "[campaign] %d x %s bought for %d at %.0f s\n", count, itemID.c_str(),
                     before - Money(), Now() - opened);
        return Money() == before - price * count;
    }

    bool Owns(const std::string& itemID) const {
        for (const auto& record : pilot->Read("InventoryManager.playerItem"))
            if (record["itemID"] == itemID && record["amount"].get<int>() > 0) return true;
        return false;
    }
    int UpgradePrice(const Interactable_Lahat& grave) const {
        return TamrokCode::GraveBalancing::GetUpgradePriceByLevel(grave.Level() + 2, GravesBought());
    }
    /// Raises the grave a level from its dressing (F) and pays; whether it rose.
    bool Upgrade(int plot, int grave) {
        const int level = Grave(plot, grave).Level();
        if (!OpenDressing(plot, grave)) return false;
        pilot->Click(std::string(kGraveDetail) + "/Buttons/Upgrade");
        pilot->Until([&] { return Has("Feedback/Panels/UpgradeLahat/Card/Buy"); }, 3,
                     "the upgrade's payment");
        pilot->Wait(0.4);
        pilot->Click("Feedback/Panels/UpgradeLahat/Card/Buy");
        pilot->Until([&] { return !Has("Feedback/Panels/UpgradeLahat"); }, 3, "the payment closed");
        CloseAll();
        return Grave(plot, grave).Level() > level;
    }
    bool OpenDressing(int plot, int grave) {
        // A family or mourners round a busy grave can hide it a while: wait for them, as a player would.
        for (int attempt = 0; attempt < 3 && !TurnTo(GravePath(plot, grave)); ++attempt) pilot->Wait(10);
        Face(GravePath(plot, grave));
        pilot->Press("F");
        // An achievement's card come up as F was pressed keeps the dressing shut (a panel does not open
        // over another), and one achievement can bring the next: the keeper waits for them to leave and
        // presses again.
        for (int press = 1; !Within(3, [&] { return Has(kGraveDetail); }); ++press) {
            std::string open;
            for (const auto& panel : TamrokCode::PanelsManager::Instance().OpenPanels())
                if (const auto* shown = panel.Get()) open += " " + shown->Object().Path();
            std::fprintf(stderr, "[campaign] the dressing did not open (open:%s; target %s)\n", open.c_str(),
                         Target().c_str());
            if (press == 4) throw ::pilot::PilotFailure("the grave's dressing did not open");
            AwaitPopUps(*pilot);
            CloseAll();
            Face(GravePath(plot, grave));
            pilot->Press("F");
        }
        pilot->Wait(0.4);
        return Has(kGraveDetail);
    }
    /// Puts the skin from the inventory into the slot (as its picker is named) at the grave's dressing.
    void Equip(int plot, int grave, const std::string& slot, const std::string& skin) {
        if (!OpenDressing(plot, grave)) return;
        pilot->Click(std::string(kGraveDetail) + "/Slots/" + slot);
        PickSkin(skin);
        CloseAll();
    }
    /// In the skin picker just opened, clicks the inventory's `skin`; whether it was there.
    bool PickSkin(const std::string& skin) {
        const std::string slots = std::string(kPicker) + "/Card/Grid/View/Slots";
        pilot->Until([&] { return Has(slots); }, 3, "the picker");
        pilot->Wait(0.5);
        for (engine::SceneObject* child : World().Find(slots)->Children()) {
            const std::string path = slots + "/" + child->Name();
            if (child->ActiveInHierarchy() && pilot->Read(path + ":UIInventory_ItemSlot.itemID") == skin) {
                Reveal(std::string(kPicker) + "/Card/Grid/View", *child);
                pilot->Click(path);
                pilot->Until([&] { return !Has(kPicker); }, 3, "the picker closed");
                return true;
            }
        }
        return false;
    }
    /// The first grave raised a level and given a bush of the keeper's own, once money allows.
    bool DressFirstGrave() {
        constexpr const char* kBush = "skin_semak_bugenvil";
        Interactable_Lahat& first = Grave(0, 0);
        int bush = std::numeric_limits<int>::max();
        for (const auto& [skin, price] : Offers(TamrokCode::SKIN_TYPE::LAHAT_ACC_BUSH))
            if (skin->itemID == kBush) bush = price;
        if (first.Level() < 1) {
            if (Money() < UpgradePrice(first) + (Owns(kBush) ? 0 : bush)) return false;
            return Upgrade(0, 0);
        }
        if (!Owns(kBush)) return Money() >= bush && BuyInShop("Graves", "Graves", kBush);
        Equip(0, 0, "Extra/Bush1", kBush);
        return true;
    }

    // --- Spending on the fee ---

    static int Value(const TamrokCode::ItemData_Skin* skin) {
        return skin ? static_cast<int>(std::nearbyint(skin->variable1)) : 0;
    }
    const TamrokCode::ItemData_Skin* Worn(const Interactable_Lahat& grave, int slot) const {
        const auto* equipped = grave.Slot(static_cast<TamrokCode::LahatSkinSlot>(slot));
        return equipped ? equipped->CurrentSkin() : nullptr;
    }
    int Held(const std::string& itemID) const {
        int held = 0;
        for (const auto& record : pilot->Read("InventoryManager.playerItem"))
            if (record["itemID"] == itemID) held += record["amount"].get<int>();
        return held;
    }
    /// The grave shop's skins of a kind, with their prices.
    std::vector<std::pair<const TamrokCode::ItemData_Skin*, int>> Offers(TamrokCode::SKIN_TYPE kind) const {
        std::vector<std::pair<const TamrokCode::ItemData_Skin*, int>> offers;
        const auto* shop = engine::Assets::Get().Find<TamrokCode::ShopData>("data/shops/graveSkins");
        for (const auto& entry : shop->shopItems) {
            const auto* skin = dynamic_cast<const TamrokCode::ItemData_Skin*>(entry->itemToBuy.Get());
            if (skin && skin->skinType == kind) offers.emplace_back(skin, entry->pcCost.trCost.amount);
        }
        return offers;
    }
    /// Burials a second lately, as the keeper has seen them at the counter: at one grave, or at all.
    double BurialRate(const Interactable_Lahat* grave = nullptr) const {
        constexpr double kWindow = 1200;
        const double since = std::max(Now() - kWindow, opened);
        if (Now() - since < 60) return 0;
        long counted = 0;
        for (const auto& [at, where] : burials) counted += at >= since && (!grave || where == grave);
        return static_cast<double>(counted) / (Now() - since);
    }
    /// Seconds for `cost` to come back when each of `burialsPerSecond` burials pays `gain` more fee.
    static double Payback(double cost, double gain, double burialsPerSecond) {
        return gain <= 0 || burialsPerSecond <= 0 ? std::numeric_limits<double>::infinity()
                                                  : cost / (kEarnedPerFee * gain * burialsPerSecond);
    }
    std::vector<std::pair<int, int>> BoughtGraves() const {
        std::vector<std::pair<int, int>> graves;
        for (int plot = 0; plot < kPlots; ++plot)
            for (int grave = 0; grave < kGravesPerPlot; ++grave)
                if (Grave(plot, grave).isUnlocked) graves.emplace_back(plot, grave);
        return graves;
    }

    /// A purchase that raises the fee: how soon it pays back, its price, and making it.
    /// Money kept back for the plot the task asks for.
    int reserve = 0;
    struct Improvement {
        double payback = std::numeric_limits<double>::infinity();
        int price = 0;
        std::function<bool()> make;
    };
    void Consider(Improvement& best, double payback, int price, std::function<bool()> make) const {
        if (payback <= kPayback && payback < best.payback && price <= Money() - reserve)
            best = {payback, price, std::move(make)};
    }
    /// The purchase that pays back soonest, if any does soon enough: a dearer skin for a grave slot
    /// (bought for every grave where it pays back as soon, busiest first), a grave's next level, the
    /// counter's and the gate's skins, a plot's second team. The graves the counter offers first are
    /// the busiest, so they are dressed first.
    Improvement BestImprovement() {
        Improvement best;
        for (const auto& [plot, grave] : BoughtGraves()) {
            const Interactable_Lahat& lahat = Grave(plot, grave);
            const double rate = BurialRate(&lahat);
            for (int slot = 0; slot < TamrokCode::kLahatSkinSlotCount; ++slot) {
                const auto kind = TamrokCode::SkinTypeOf(static_cast<TamrokCode::LahatSkinSlot>(slot));
                if (lahat.Level() < kSlotLevel[slot]) {
                    // The next slot to open: its upgrade and a skin for it, as one purchase.
                    if (kSlotLevel[slot] != lahat.Level() + 1) continue;
                    const int upgrade = UpgradePrice(lahat);
                    for (const auto& [skin, price] : Offers(kind))
                        Consider(best, Payback(upgrade + price, Value(skin), rate), upgrade,
                                 [this, at = std::make_pair(plot, grave)] {
                                     return Upgrade(at.first, at.second);
                                 });
                    continue;
                }
                const int worn = Value(Worn(lahat, slot));
                for (const auto& [skin, price] : Offers(kind))
                    Consider(best, Payback(price, Value(skin) - worn, rate), price,
                             [this, slot, skin = skin, price = price] { return Dress(slot, *skin, price); });
            }
        }
        // The counter and the gate add to every burial's fee.
        const double rate = BurialRate();
        const auto* loket = World().Find("Loket")->GetComponent<TamrokCode::Interactable_Loket>();
        for (const auto kind : {TamrokCode::SKIN_TYPE::LOKET, TamrokCode::SKIN_TYPE::GERBANG_KUBURAN}) {
            const bool gate = kind == TamrokCode::SKIN_TYPE::GERBANG_KUBURAN;
            const int worn = Value(gate ? loket->GetSkinGerbang() : loket->GetSkinLoket());
            for (const auto& [skin, price] : Offers(kind))
                Consider(best, Payback(price, Value(skin) - worn, rate), price,
                         [this, gate, id = skin->itemID] {
                             return (Held(id) > 0 || BuyInShop("Graves", "Graves", id)) &&
                                    EquipAtCounter(gate ? "Gate" : "Desk", id);
                         });
        }
        // A second team on a plot takes about as many burials again as the first.
        const int team = TamrokCode::GraveBalancing::GetPallbearerPrice(Teams() + 1);
        for (int plot = 0; plot < kPlots; ++plot)
            if (PlotBought(plot) && Teams(plot) == 1)
                Consider(best, Payback(team, Grave(plot, 0).FeeAmount(), rate / std::max(Teams(), 1)), team,
                         [this, plot] { return BuyAtSign(PlotPath(plot) + "/Base2/Sign"); });
        return best;
    }
    /// Buys `skin` for every grave where it pays back soon enough in the slot, busiest first, as far as
    /// money goes, and puts it on them; whether any was put on.
    bool Dress(int slot, const TamrokCode::ItemData_Skin& skin, int price) {
        std::vector<std::pair<double, std::pair<int, int>>> wearers;
        for (const auto& at : BoughtGraves()) {
            const Interactable_Lahat& lahat = Grave(at.first, at.second);
            const double rate = BurialRate(&lahat);
            if (lahat.Level() >= kSlotLevel[slot] &&
                Payback(price, Value(&skin) - Value(Worn(lahat, slot)), rate) <= kPayback)
                wearers.emplace_back(rate, at);
        }
        std::sort(wearers.begin(), wearers.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        const int held = Held(skin.itemID);
        const int wanted = std::min(static_cast<int>(wearers.size()),
                                    held + std::min((Money() - reserve) / std::max(price, 1), 32));
        if (wanted > held && !BuyInShop("Graves", "Graves", skin.itemID, wanted - held)) return false;
        for (int i = 0; i < wanted; ++i)
            Equip(wearers[static_cast<size_t>(i)].second.first, wearers[static_cast<size_t>(i)].second.second,
                  kSlotNames[slot], skin.itemID);
        return wanted > 0;
    }
    /// Puts a skin from the inventory on the kiosk or the gate, from the counter's panel.
    bool EquipAtCounter(const std::string& picker, const std::string& skin) {
        Face("Loket");
        CloseAll();
        pilot->Press("E");
        pilot->Until([&] { return Reception() != nullptr; }, 3, "the reception panel");
        pilot->Wait(0.6);
        pilot->Click(std::string(kReceptionPanel) + "/Card/Body/Dress/Pickers/" + picker);
        const bool equipped = PickSkin(skin);
        CloseAll();
        return equipped;
    }

    /// The price of the digger for the plot, as the labour exchange sells it.
    int DiggerPrice(int plot) const {
        const auto* offer = engine::Assets::Get().Find<TamrokCode::ShopItemDataSO>(
            "data/shops/workers/worker_penggali_" + std::to_string(plot + 1));
        return offer ? offer->pcCost.trCost.amount : std::numeric_limits<int>::max();
    }
    bool Hire(int plot) {
        return BuyInShop("Workers", "Workers", "worker_penggali_" + std::to_string(plot + 1));
    }

    /// Buys the one thing that helps most now and money allows: the grave or the dressing the task asks
    /// for, the digger the task asks for; later the next plot once the last is full, a first team and a
    /// digger on each plot, then whatever raises the income and soon pays back, and else the next grave;
    /// whether one was bought.
    bool Spend(const std::string& task, bool graveAllowed, std::optional<std::pair<int, int>> onSale) {
        const int money = Money();
        const bool afterQuests = Completed("quest_hire_worker");
        const bool graveNow = graveAllowed && onSale && money >= NextGravePrice() &&
                              (task != "quest_eight_graves" || onSale->first == 0);
        if (!afterQuests && graveNow) return BuyGrave(onSale->first, onSale->second);
        if (task == "quest_dress_grave") return DressFirstGrave();
        if (!afterQuests) return task == "quest_hire_worker" && money >= DiggerPrice(0) && Hire(0);
        // The next plot as soon as the last is full: the task asks for it, and its team doubles the work.
        // Until then the keeper saves for it, spending only what is over its price.
        reserve = 0;
        for (int next = 1; next < kPlots; ++next)
            if (!PlotBought(next) && PlotBought(next - 1) && !onSale) {
                reserve = TamrokCode::GraveBalancing::GetUnlockKavlingPrice(PlotsBought() + 1);
                if (money >= reserve) return BuyAtSign(PlotPath(next) + "/Sign/ForSale");
            }
        const int team = TamrokCode::GraveBalancing::GetPallbearerPrice(Teams() + 1);
        for (int plot = 0; plot < kPlots; ++plot) {
            if (!PlotBought(plot)) continue;
            if (!TeamOn(plot) && money >= team) return BuyAtSign(PlotPath(plot) + "/Base1/Sign");
            if (!DiggerOn(plot) && money >= DiggerPrice(plot)) return Hire(plot);
        }
        if (Improvement best = BestImprovement(); best.make) {
            std::fprintf(stderr, "[campaign] improvement paying back in %.0f s\n", best.payback);
            return best.make();
        }
        return graveNow && BuyGrave(onSale->first, onSale->second);
    }

    // --- Flowers ---

    TamrokCode::TokoBungaManager& Stall() const {
        return *World().FindComponent<TamrokCode::TokoBungaManager>();
    }
    int FlowersHeld() const {
        int held = 0;
        for (const auto& record : pilot->Read("InventoryManager.playerItem")) {
            const std::string id = record["itemID"].get<std::string>();
            if (id == "melati" || id == "mawar" || id == "kenanga" || id == "kamboja")
                held += record["amount"].get<int>();
        }
        return held;
    }
    int OnShelves() const {
        int stock = 0;
        for (const auto& shelf : Stall().statusStockBunga) stock += shelf.currentStockAmount;
        return stock;
    }
    int Growing(const std::string& bush) const {
        return pilot->Read("FlowerGarden/" + bush + ":SlotBungaEnvironment.flowerCount").get<int>();
    }
    void PickBush(const std::string& bush) {
        const std::string path = std::string("FlowerGarden/") + bush;
        WalkTo(path + "/Front");
        Face(path);
        pilot->Press("E");
        auto picking = [&] {
            return pilot->Read(path + ":SlotBungaEnvironment.isCanClickFlower").get<bool>();
        };
        pilot->Until(picking, 2, "picking at " + bush);
        for (engine::SceneObject* spot : World().Find(path + "/Spots")->Children()) {
            const std::string flower = path + "/Spots/" + spot->Name() + "/Flower";
            if (!picking()) break;
            if (!Has(flower)) continue;
            const int before = Growing(bush);
            for (int tap = 0; tap < 3 && Growing(bush) == before && picking(); ++tap) {
                if (tap > 0) pilot->Wait(0.5);
                pilot->Click(flower);
            }
            pilot->Wait(0.2);
        }
        // A flower still flying to the keeper ends the picking when it lands; one that could not be
        // tapped is left on the bush.
        if (!Within(3, [&] { return !picking(); })) CloseAll();
        pilot->Wait(1.2);
    }
    void OpenStall() {
        Face("FlowerStall/Counter");
        pilot->Press("E");
        pilot->Until([&] { return Has(std::string(kStall) + "/Card"); }, 3, "the stall's panel");
        pilot->Wait(0.6);
    }
    void Restock() {
        pilot->Click(std::string(kStall) + "/Card/Body/Shelves/Restock");
        const std::string slots = std::string(kPicker) + "/Card/Grid/View/Slots";
        pilot->Until([&] { return Has(slots); }, 3, "the bag of flowers");
        pilot->Wait(0.5);
        std::vector<std::string> offered;
        for (engine::SceneObject* child : World().Find(slots)->Children())
            if (child->ActiveInHierarchy()) offered.push_back(slots + "/" + child->Name());
        for (const std::string& slot : offered) {
            if (!Has(slot)) break;
            pilot->Click(slot);
            pilot->Wait(0.3);
        }
        // A stocking can complete achievements, whose pop-ups open over the bag: each Escape closes the top.
        for (int tries = 0; tries < 6 && Has(kPicker); ++tries) {
            pilot->Press("Escape");
            pilot->Wait(0.4);
        }
    }
    /// Sells to the line for up to `seconds`: each buyer at the head is sold the flower she asks for, or
    /// turned away when the shelf has none.
    void Sell(double seconds) {
        const double end = Now() + seconds;
        while (Now() < end && Has(std::string(kStall) + "/Card") && OnShelves() > 0) {
            TamrokCode::AIPelayat* buyer = Stall().AIPelayatPalingDepan.Get();
            if (!buyer || buyer->WantedFlowerId().empty()) {
                pilot->Wait(0.5);
                continue;
            }
            const std::string wanted = buyer->WantedFlowerId();
            const auto& shelves = Stall().statusStockBunga;
            std::string row;
            for (size_t i = 0; i < shelves.size(); ++i)
                if (shelves[i].itemID == wanted && shelves[i].currentStockAmount > 0)
                    row = std::string(kStall) + "/Card/Body/Shelves/Shelf" + std::to_string(i);
            if (row.empty())
                pilot->Click(std::string(kStall) + "/Card/Body/Side/Order/Reject");
            else {
                pilot->Click(row + "/Sell");
                ++sold;
            }
            pilot->Wait(0.5);
        }
        CloseAll();
    }
    /// Picks the bushes that are in flower, fills the shelves and sells for a while.
    void KeepStall(double selling) {
        for (const char* bush : kBushes)
            if (Growing(bush) > 0 && FlowersHeld() < 40) PickBush(bush);
        OpenStall();
        if (FlowersHeld() > 0) Restock();
        Sell(selling);
    }

    // --- Ghosts, thieves and litter ---

    TamrokCode::NpcSetan* HauntingGhost() const {
        engine::SceneObject* live = World().Find("Ghosts/Live");
        if (!live) return nullptr;
        for (engine::SceneObject* child : live->Children()) {
            auto* ghost = child->GetComponent<TamrokCode::NpcSetan>();
            const engine::SceneObject* smoke = ghost ? ghost->vfxHauntAsap.Get() : nullptr;
            if (ghost && child->ActiveInHierarchy() && !ghost->IsFleeing() && smoke &&
                smoke->ActiveInHierarchy())
                return ghost;
        }
        return nullptr;
    }
    bool Aiming() const { return pilot->Read("Player_ThrowRock.isAimMode").get<bool>(); }
    engine::Vec3 GlowOf(const engine::SceneObject& ghost) const {
        const engine::SceneObject* glow = ghost.Find("Glow");
        return glow ? glow->Position() : ghost.Position() + engine::Vec3(0, 1, 0);
    }
    /// Walks within a stone's throw of the haunting ghost and throws until it flees.
    void ChaseGhost(TamrokCode::NpcSetan& found) {
        engine::Ref<TamrokCode::NpcSetan> ghost(&found);
        CloseAll();
        const engine::Vec3 at = GlowOf(ghost->Object());
        const engine::Vec3 from = World().Find("Player")->Position();
        engine::Vec3 away(from.x - at.x, 0, from.z - at.z);
        const float length = glm::length(away);
        if (length > 5) {
            try {
                pilot->Walk(at + away * (5 / length), "near the ghost", 1.0f);
            } catch (const ::pilot::PilotFailure&) {
                // A grave or a fence between: the stone is thrown from as near as the keeper came.
            }
        }
        auto fled = [&] { return !ghost || ghost->IsFleeing(); };
        for (int stone = 0; stone < 4 && !fled(); ++stone) {
            if (!Aiming()) {
                pilot->Press("Right");
                // Busy hands (a spade, a coffin) cannot aim: the ghost waits for later.
                if (!Within(1, [&] { return Aiming(); })) return;
                pilot->Wait(0.3);
            }
            try {
                pilot->Look(GlowOf(ghost->Object()), 0.1f);
            } catch (const ::pilot::PilotFailure&) {
                // Behind a wall or a tree from here: another time.
                break;
            }
            pilot->Press("Left");
            const double end = Now() + 3;
            while (!fled() && Now() < end) pilot->Frame();
        }
        if (fled()) ++ghostsChased;
        if (Aiming()) {
            // A ghost put to flight can complete an achievement, whose pop-up holds the controls a while.
            AwaitPopUps(*pilot);
            PressFor("Right", "aiming over", [&] { return !Aiming(); });
        }
    }
    /// Litter within a few steps: swept up on the way.
    void SweepNearby() {
        const engine::Vec3 at = World().Find("Player")->Position();
        for (auto* litter : World().FindComponents<TamrokCode::InteractableRubbish>()) {
            if (!litter->Object().ActiveInHierarchy() || litter->isCleaning ||
                Flat(litter->Object().Position(), at) > 6)
                continue;
            const std::string path = litter->Object().Path();
            engine::Ref<TamrokCode::InteractableRubbish> piece(litter);
            pilot->Walk(litter->Object().Position(), "the litter", 1.4f);
            if (!piece) return;
            pilot->Look(path);
            pilot->Wait(0.1);
            if (piece && Target() == path) {
                pilot->Press("E");
                pilot->Wait(2);
                ++swept;
            }
            return;
        }
    }
    std::string Target() const { return journeys::Target(*pilot); }

    /// One line on where the campaign stands, and one on each worker, for the log.
    void Report() const {
        std::string graves;
        for (int plot = 0; plot < kPlots; ++plot)
            for (int grave = 0; grave < kGravesPerPlot; ++grave) {
                const Interactable_Lahat& g = Grave(plot, grave);
                graves += "LFEDA"[static_cast<int>(g.State())];
                if (grave == kGravesPerPlot - 1) graves += ' ';
            }
        std::fprintf(stderr,
                     "[campaign] %6.0f s %s task %s, %d TR, graves %s teams %d, received %d, sold %d\n",
                     Now() - opened, Clock().c_str(), Task().c_str(), Money(), graves.c_str(), Teams(),
                     received, sold);
        for (engine::SceneObject* child : World().Find("Workers")->Children()) {
            auto* worker = child->GetComponent<TamrokCode::AIWorker>();
            if (!worker || !child->ActiveInHierarchy()) continue;
            const auto* state = worker->brain ? worker->brain->CurrentState() : nullptr;
            const char* kind = !state                                                         ? "none"
                               : dynamic_cast<const TamrokCode::IdleWorker_State*>(state)     ? "idle"
                               : dynamic_cast<const TamrokCode::MoveToTarget_AIState*>(state) ? "walking"
                                                                                              : "working";
            const engine::Vec3 at = child->Position();
            std::fprintf(stderr, "[campaign]   %s %s at (%.1f, %.1f, %.1f) task %s\n", child->Name().c_str(),
                         kind, at.x, at.y, at.z,
                         worker->taskTarget ? worker->taskTarget->Path().c_str() : "-");
        }
    }

    pilot::Pilot* pilot;
    std::function<void(const std::string&)> Stage;
    double opened = 0;
    std::vector<Milestone> milestones;
    int received = 0, sold = 0, swept = 0, ghostsChased = 0;
    /// When and where each customer was accepted.
    std::vector<std::pair<double, const Interactable_Lahat*>> burials;
};

TEST_F(Journey, Campaign) {
    pilot = std::make_unique<::pilot::Pilot>(JourneyOptions("menu", "pc", Visitors::Mourners));
    Newcomer n(*pilot, [this](const std::string& name) { Stage(name); });

    // The menu in English, Play, the intro to its end, and a name.
    pilot->Wait(1);
    pilot->Click("Languages/en");
    pilot->Wait(0.2);
    pilot->Click("Play");
    pilot->Until([&] { return Has("Skip"); }, 3, "the intro");
    pilot->Wait(3);
    Stage("intro");
    pilot->Click("Skip");
    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    n.opened = n.Now();
    pilot->Wait(0.5);
    pilot->Type("Wulan");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(2.5);
    ASSERT_EQ(pilot->Read("PlayerManager.playerName"), "Wulan");
    Stage("grounds");

    // The tutorial, as the old keeper teaches it.
    pilot->Until([&] { return n.Task() == "quest_meet_darmo"; }, 10, "the first task");
    n.Talk({2, 1});
    pilot->Until([&] { return n.Completed("quest_meet_darmo"); }, 3, "Darmo met");
    n.ClaimAll();

    const double giveUp = n.Now() + kPatience;
    double nextClaim = 0, nextReport = 0, nextChase = 0, nextErrand = 0;
    auto done = [&] { return n.PlotsBought() == kPlots && n.AllClaimed(); };
    while (!done()) {
        if (HasFatalFailure()) return;
        ASSERT_LT(n.Now(), giveUp) << "stuck at the task " << n.Task() << " with " << n.Money() << " TR";
        const std::string task = n.Task();
        if (n.Now() >= nextReport) {
            nextReport = n.Now() + 60;
            n.Report();
        }
        if (n.ToClaim() && n.Now() >= nextClaim) {
            if (n.ClaimAll() == 0) nextClaim = n.Now() + 30;
            continue;
        }
        if (n.Quest("quest_first_burial") && n.Quest("quest_first_burial")->isCompleted)
            n.Mark("first burial");
        if (n.Teams() > 0) n.Mark("first pallbearer team");
        for (int plot = 1; plot < kPlots; ++plot)
            if (n.PlotBought(plot)) n.Mark("plot " + std::to_string(plot + 1));

        // What cannot wait: a ghost haunting, a coffin nobody else will carry.
        int plot = 0, grave = 0;
        if (auto* ghost = n.HauntingGhost(); ghost && n.Now() >= nextChase) {
            const int chased = n.ghostsChased;
            n.ChaseGhost(*ghost);
            // One that could not be hit from here is tried again once the work in hand is done.
            if (n.ghostsChased == chased) nextChase = n.Now() + 45;
            continue;
        }
        if (task == "quest_darmo_again") {
            n.Talk({1});
            continue;
        }
        if (n.HearseToUnload(plot, grave)) {
            n.Unload(plot, grave);
            continue;
        }
        // Graves that wait on the keeper's hands.
        if (auto filled = n.FindGrave([&](int p, Interactable_Lahat& g) {
                return g.State() == LAHAT_STATE::DIGGED_FILLED && !n.DiggerOn(p);
            })) {
            n.Cover(filled->first, filled->second);
            continue;
        }
        const bool dugAndFree = n.FindGrave([](int, Interactable_Lahat& g) {
                                     return g.State() == LAHAT_STATE::DIGGED_EMPTY && !g.isBooked;
                                 }).has_value();

        // The task's own errand, and whatever speeds the work up, when money allows; before the counter,
        // which always has someone waiting once a digger keeps the graves dug.
        const bool graveAllowed = task == "quest_second_grave" || task == "quest_five_graves" ||
                                  task == "quest_eight_graves" || n.Completed("quest_eight_graves");
        if (task == "quest_dig_grave" && n.Grave(0, 0).State() == LAHAT_STATE::LOCKED) {
            n.BuyGrave(0, 0);
            continue;
        }
        if (task == "quest_pallbearer_team" && !n.TeamOn(0) &&
            n.Money() >= TamrokCode::GraveBalancing::GetPallbearerPrice(1)) {
            n.BuyAtSign("Plot1/Base1/Sign");
            continue;
        }
        if (n.Now() >= nextErrand) {
            const double before = n.Now();
            if (n.Spend(task, graveAllowed, n.NextOnSale())) continue;
            // A purchase that was offered and refused is not tried again at once.
            if (n.Now() > before + 0.5) nextErrand = n.Now() + 60;
        }
        if (dugAndFree && task != "quest_dig_grave" && n.CustomerWaiting()) {
            n.Receive();
            continue;
        }
        // Work for idle hands: a grave lying flat.
        if (auto flat = n.FindGrave([&](int p, Interactable_Lahat& g) {
                return g.State() == LAHAT_STATE::FLAT && !g.IsDigging() && !n.DiggerOn(p);
            })) {
            n.Dig(flat->first, flat->second);
            continue;
        }
        if (task == "quest_pick_flowers" || task == "quest_stock_stall" || task == "quest_sell_flowers" ||
            n.Active("quest_flower_trade")) {
            n.KeepStall(20);
            continue;
        }

        n.SweepNearby();
        pilot->Wait(1);
    }
    // The last plot's purchase ends the campaign as soon as its quest is claimed.
    for (int plot = 1; plot < kPlots; ++plot) n.Mark("plot " + std::to_string(plot + 1));
    n.Mark("last quest claimed");
}

}  // namespace
}  // namespace journeys
