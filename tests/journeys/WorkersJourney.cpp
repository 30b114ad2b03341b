// A keeper with a pallbearer team and five graves on the first plot hires a digger and a sweeper at
// the labour exchange. Then she only receives guests: ten customers are buried with nobody else's hand
// on a spade, the digger digging and covering, the team carrying, the families tipping. She races the
// digger for a grave it is walking to and the sweeper for a piece of litter; whoever wins, the work is
// done once and the worker goes back to its round. Started again, she finds one of each on the plot.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/litter/InteractableRubbish.h"
#include "graveyard/litter/RubbishManager.h"
#include "graveyard/litter/RubbishSpawner.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/registry/RadiusScanner.h"
#include "graveyard/workers/AIWorker.h"
#include "journeys/Journey.h"
#include "journeys/SavedGame.h"
#include "player/Player_Interaction.h"

namespace journeys {
namespace {

using TamrokCode::AIWorker;
using TamrokCode::Interactable_Lahat;
using TamrokCode::LAHAT_STATE;

constexpr const char* kDigger = "Workers/Digger";
constexpr const char* kSweeper = "Workers/Cleaner";
constexpr const char* kCart = "Feedback/Panels/Cart";
constexpr int kGraves = 5;
constexpr int kBurials = 10;
constexpr int kSavedMoney = 150000;
/// Game seconds to wait for litter within the sweeper's reach.
constexpr double kLitterPatience = 1200;
/// Game seconds within which an idle sweeper has looked about her and set off for a piece in reach.
constexpr double kSweeperLooksAbout = 4;

std::string GravePath(int index) {
    return "Plot1/Grave" + std::to_string(index + 1);
}

/// A keeper some weeks in: the quests up to five graves done, the first plot's first five graves bought
/// and flat, and both pallbearers' stations of the plot.
SavedJson PreparedSave() {
    SavedJson document = SavedGame(kSavedMoney);
    document["questStatuses"] = SavedQuestsDone(
        {"quest_meet_darmo", "quest_dig_grave", "quest_receive_guest", "quest_first_burial",
         "quest_darmo_again", "quest_second_grave", "quest_dig_second_grave", "quest_receive_customers",
         "quest_pick_flowers", "quest_stock_stall", "quest_sell_flowers", "quest_pallbearer_team",
         "quest_five_graves", "quest_first_fee", "quest_cover_graves", "quest_many_guests",
         "quest_collect_fortune", "quest_spend_on_grounds", "quest_flower_trade"});
    SavedJson graves = SavedJson::array();
    for (int grave = 0; grave < kGraves; ++grave) graves.push_back(SavedGrave(grave));
    document["allLahatStatus"] = graves;
    // Both stations of the plot, with the honour guard, the quickest crew.
    SavedJson stations = SavedJson::array();
    for (int station = 0; station < 2; ++station)
        stations.push_back({{"index", station},
                            {"isUnlocked", true},
                            {"skinBaseID", "pallbase_bambu"},
                            {"skinPersonID", "pallperson_kehormatan"}});
    document["allPallbear"] = stations;
    return document;
}

/// The keeper's hands and eyes: input to act, reads to know when to act and what came of it.
class Employer {
public:
    Employer(pilot::Pilot& game, std::function<void(const std::string&)> stage)
        : pilot(&game), Stage(std::move(stage)), mourners_(game) {}

    engine::World& World() const { return pilot->Game().GetWorld(); }
    bool Has(const std::string& object) const { return Shown(*pilot, object); }
    /// The keeper's own money: the balance less what mourners have tipped meanwhile.
    int Money() const { return pilot->Read("CurrencyManager.tr").get<int>() - mourners_.Total(); }
    std::string State(int grave) const { return GraveState(*pilot, GravePath(grave)); }
    Interactable_Lahat& Grave(int grave) const {
        return *World().Find(GravePath(grave))->GetComponent<Interactable_Lahat>();
    }
    AIWorker* Worker(const std::string& path) const {
        engine::SceneObject* object = World().Find(path);
        return object ? object->GetComponent<AIWorker>() : nullptr;
    }
    /// The worker is in its round between the patrol points.
    bool Patrolling(const std::string& path) const {
        AIWorker* worker = Worker(path);
        return worker && !worker->IsOnTask() && worker->brain &&
               worker->brain->CurrentState() == worker->idleState.Get();
    }
    /// The worker is walking to `task`.
    bool WalkingTo(const std::string& path, const engine::SceneObject& task) const {
        AIWorker* worker = Worker(path);
        return worker && worker->taskTarget.Get() == &task && worker->brain &&
               worker->brain->CurrentState() == worker->moveToState.Get();
    }
    /// The worker is at work on `task`.
    bool WorkingOn(const std::string& path, const engine::SceneObject& task) const {
        AIWorker* worker = Worker(path);
        return worker && worker->taskTarget.Get() == &task && worker->brain &&
               worker->brain->CurrentState() == worker->tempWorkingState.Get();
    }

    /// Hires the worker sold as `itemID` at the labour exchange; the price paid.
    int Hire(const std::string& itemID) {
        int price = 0;
        const std::string entry = OpenShopEntry(*pilot, "Workers", "Workers", itemID, price);
        EXPECT_FALSE(entry.empty()) << itemID << " is not for hire";
        if (entry.empty()) return 0;
        pilot->Click(entry);
        pilot->Until([&] { return Has(std::string(kCart) + "/Card/Order/Buy"); }, 3, "the cart");
        pilot->Wait(0.6);
        Stage("hire-" + itemID);
        const int before = Money();
        pilot->Click(std::string(kCart) + "/Card/Order/Buy");
        pilot->Until([&] { return !Has(kCart); }, 3, "the cart closed after hiring");
        EXPECT_EQ(before - Money(), price) << itemID;
        for (int tries = 0; tries < 6 && TamrokCode::PanelsManager::Instance().OpenPanels().size() > 0;
             ++tries) {
            pilot->Press("Escape");
            pilot->Wait(0.5);
        }
        return price;
    }

    /// Turns the view to a worker close by, raising the aim over it until nothing usable lies under it,
    /// so no prompt covers the worker.
    void Watch(const std::string& worker) {
        const engine::Vec3 at = Position(worker);
        for (float lift = 0.9f; lift < 2.6f; lift += 0.3f) {
            pilot->Look(at + engine::Vec3(0, lift, 0), 0.05f);
            pilot->Wait(0.1);
            if (journeys::Target(*pilot).empty()) return;
        }
    }
    /// A picture of a worker through the keeper's eyes (V), and back to following her.
    void Picture(const std::string& worker, const std::string& stage) {
        pilot->Press("V");
        pilot->Wait(0.8);
        Watch(worker);
        Stage(stage);
        pilot->Press("V");
        pilot->Wait(0.3);
    }
    engine::Vec3 Position(const std::string& object) const {
        auto p = pilot->Read(object + ":position");
        return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
    }

    TamrokCode::Panel_PenerimaanTamu* Reception() const {
        engine::SceneObject* panel = World().Find(kReceptionPanel);
        return panel && panel->ActiveInHierarchy() ? panel->GetComponent<TamrokCode::Panel_PenerimaanTamu>()
                                                   : nullptr;
    }

    pilot::Pilot* pilot;
    std::function<void(const std::string&)> Stage;

private:
    MournerTips mourners_;
};

TEST_F(Journey, Workers) {
    SaveFolder folder("workers", PreparedSave());
    pilot::PilotOptions options = JourneyOptions("gameplay");
    options.dataDir = folder.path.string();
    pilot = std::make_unique<::pilot::Pilot>(options);
    Employer keeper(*pilot, [this](const std::string& name) { Stage(name); });
    pilot->Wait(3);
    ASSERT_EQ(keeper.Money(), kSavedMoney);
    for (int grave = 0; grave < kGraves; ++grave) ASSERT_EQ(keeper.State(grave), "FLAT") << GravePath(grave);

    // Hire both at the labour exchange: each is paid for at its price and goes to the plot's round.
    const int sweeperPrice = keeper.Hire("worker_penyapu_1");
    const int diggerPrice = keeper.Hire("worker_penggali_1");
    EXPECT_EQ(keeper.Money(), kSavedMoney - sweeperPrice - diggerPrice);
    EXPECT_EQ(sweeperPrice, 40000);
    EXPECT_EQ(diggerPrice, 75000);
    ASSERT_TRUE(Has(kDigger));
    ASSERT_TRUE(Has(kSweeper));
    const engine::Vec3 first = PositionOf("Plot1/Patrol/Point1");
    EXPECT_LT(Flat(PositionOf(kDigger), first), 2.5f);
    EXPECT_LT(Flat(PositionOf(kSweeper), first), 2.5f);

    // The digger sets to work on the flat graves at once.
    pilot->Until(
        [&] {
            for (int grave = 0; grave < kGraves; ++grave)
                if (keeper.WorkingOn(kDigger, keeper.Grave(grave).Object())) return true;
            return false;
        },
        30, "the digger at work on a grave");
    int digging = 0;
    for (int grave = 0; grave < kGraves; ++grave)
        if (keeper.WorkingOn(kDigger, keeper.Grave(grave).Object())) digging = grave;
    // Seen through the keeper's own eyes (V) from the aisle at the grave's foot, on the side the digger
    // faces, so his hat, spade and the soil are in plain view with nobody in between.
    const engine::Vec3 digSite = keeper.Grave(digging).Object().Position();
    const engine::Vec3 aisle = PositionOf("Plot1/Patrol/Point2");
    const engine::Vec3 facing = keeper.World().Find(kDigger)->Forward();
    const float toAisle = aisle.z > digSite.z ? 1.0f : -1.0f;
    engine::Vec3 viewpoint;
    float best = -2;
    for (float side : {-1.6f, 1.6f}) {
        const engine::Vec3 spot(digSite.x + side, aisle.y, aisle.z + toAisle * 0.3f);
        const engine::Vec3 toSpot = spot - PositionOf(kDigger);
        const float ahead = glm::dot(glm::normalize(engine::Vec3(toSpot.x, 0, toSpot.z)), facing);
        if (ahead > best) best = ahead, viewpoint = spot;
    }
    pilot->Walk(viewpoint, "the aisle before the digger", 0.4f);
    keeper.Picture(kDigger, "digger-digs");
    pilot->Until([&] { return keeper.State(digging) == "DIGGED_EMPTY"; }, 30, "the digger's grave dug");

    // Litter comes by itself, about every half minute into one of the grounds' ten parts, and one piece
    // in five or so falls within the sweeper's reach: ten minutes can pass without one. The keeper
    // waits in the aisle for her to set off for a piece; when litter stops because thirty pieces lie
    // about, she sweeps a few of those herself to make room. The first she goes over to watch being swept;
    // for the next ones she races the sweeper and sweeps the piece herself. A race lost (the sweeper got
    // there first) is followed by the next.
    const engine::Vec3 waitingSpot = aisle + engine::Vec3(0, 0, 0.8f);
    pilot->Walk(waitingSpot, "the aisle", 0.8f);
    auto litterFor = [&](auto&& wanted) -> TamrokCode::InteractableRubbish* {
        AIWorker* sweeper = keeper.Worker(kSweeper);
        engine::SceneObject* task = sweeper ? sweeper->taskTarget.Get() : nullptr;
        auto* litter = task ? task->GetComponent<TamrokCode::InteractableRubbish>() : nullptr;
        return litter && wanted(*litter) ? litter : nullptr;
    };
    auto sweeperOnLitter = [&] { return litterFor([](auto&) { return true; }) != nullptr; };
    // Pieces of one kind from one spot share a name, so the keeper aims by the piece itself.
    auto aimedAt = [&](const engine::Ref<TamrokCode::InteractableRubbish>& piece) {
        auto* eyes = keeper.World().FindComponent<TamrokCode::Player::Player_Interaction>();
        return piece && eyes && eyes->currenctInteractable.Get() == piece.Get();
    };
    auto lookAt = [&](const engine::Ref<TamrokCode::InteractableRubbish>& piece) {
        pilot->Look(piece->Object().Position());
        pilot->Wait(0.1);
    };
    // The keeper runs to a piece, steps round it until the view finds it (a grave beside the piece can
    // be in the way) and starts sweeping it; false when it is gone or taken before she can.
    auto sweepHerself = [&](engine::Ref<TamrokCode::InteractableRubbish>& piece) {
        pilot->Hold("LeftShift");
        pilot->Walk(piece->Object().Position(), "the litter", 1.4f);
        pilot->Release("LeftShift");
        if (!piece || piece->isCleaning) return false;
        lookAt(piece);
        for (int side = 0; side < 8 && piece && !piece->isCleaning && !aimedAt(piece); side += 2) {
            const float angle = glm::radians(45.0f * static_cast<float>(side) + 22.5f);
            const engine::Vec3 round(std::sin(angle) * 1.3f, 0, std::cos(angle) * 1.3f);
            pilot->Walk(piece->Object().Position() + round, "round the litter", 0.3f);
            if (!piece) return false;
            lookAt(piece);
        }
        if (!piece || piece->isCleaning || !aimedAt(piece)) return false;
        pilot->Press("E");
        pilot->Wait(0.2);
        return piece && piece->isCleaning;
    };
    // Within the sweeper's reach somewhere on her round: her scanner's radius about one of its points.
    auto onSweepersRound = [&](const engine::Vec3& at) {
        AIWorker* sweeper = keeper.Worker(kSweeper);
        const auto* scanner = sweeper ? sweeper->Object().GetComponent<TamrokCode::RadiusScanner>() : nullptr;
        const TamrokCode::LahanChunk* plot = sweeper ? sweeper->kavlingAssigmentArea.Get() : nullptr;
        if (!scanner || !plot) return false;
        return std::any_of(
            plot->workerPatrolPoints.begin(), plot->workerPatrolPoints.end(),
            [&](const auto& point) { return point && Flat(point->Position(), at) < scanner->radius; });
    };
    // Once the grounds hold as much litter as they take, no more comes: the keeper sweeps the pieces
    // nearest to her that lie beyond the sweeper's round, so that what falls within it is left for the
    // sweeper, and goes back to the aisle; she stops as soon as the sweeper sets off for a piece. Whether
    // she went for any.
    std::vector<engine::Ref<TamrokCode::InteractableRubbish>> tried;
    auto makeRoom = [&] {
        TamrokCode::RubbishManager* grounds = keeper.World().FindComponent<TamrokCode::RubbishManager>();
        int swept = 0;
        for (; swept < 3 && grounds && grounds->GetActiveRubbishAmount() >= grounds->MaxRubbishActive &&
               !sweeperOnLitter();
             ++swept) {
            const engine::Vec3 from = PositionOf("Player");
            engine::Ref<TamrokCode::InteractableRubbish> nearest;
            for (TamrokCode::InteractableRubbish* litter :
                 keeper.World().FindComponents<TamrokCode::InteractableRubbish>())
                if (!litter->isCleaning && !litter->IsCleaned() && litter->rubbishSpawner &&
                    !litter->Object().Destroying() && !onSweepersRound(litter->Object().Position()) &&
                    std::find(tried.begin(), tried.end(),
                              engine::Ref<TamrokCode::InteractableRubbish>(litter)) == tried.end() &&
                    (!nearest ||
                     Flat(litter->Object().Position(), from) < Flat(nearest->Object().Position(), from)))
                    nearest = litter;
            if (!nearest) break;
            tried.push_back(nearest);
            engine::log::Info("the grounds are full: the keeper sweeps {}", nearest->Object().Path());
            if (sweepHerself(nearest))
                pilot->Until([&] { return !nearest; }, 10, "the keeper's piece swept up");
        }
        pilot->Walk(waitingSpot, "the aisle", 0.8f);
        return swept > 0;
    };
    auto sweeperSetsOff = [&](float fartherThan) {
        engine::Ref<TamrokCode::InteractableRubbish> piece;
        TamrokCode::RubbishManager* grounds = keeper.World().FindComponent<TamrokCode::RubbishManager>();
        auto full = [&] { return grounds && grounds->GetActiveRubbishAmount() >= grounds->MaxRubbishActive; };
        for (double waited = 0;;) {
            double idleWhileFull = 0;
            pilot->Until(
                [&] {
                    const double frame = 1.0 / pilot->Options().fps;
                    waited += frame;
                    piece = litterFor([&](auto& litter) {
                        return keeper.WalkingTo(kSweeper, litter.Object()) && !litter.isCleaning &&
                               Flat(litter.Object().Position(), PositionOf(kSweeper)) > fartherThan;
                    });
                    // Room is made only while the sweeper is idle: one already walking to a piece too near
                    // for a race is left to it, or the keeper would wait on without a frame passing. The
                    // piece that filled the grounds may lie on her round, and she looks about only every
                    // second or two: the keeper gives her that long before she goes off to make room.
                    idleWhileFull = full() && !sweeperOnLitter() ? idleWhileFull + frame : 0;
                    return piece.Get() != nullptr || idleWhileFull >= kSweeperLooksAbout;
                },
                std::max(0.0, kLitterPatience - waited), "the sweeper setting off for a piece of litter");
            if (piece) return piece;
            if (waited >= kLitterPatience)
                throw ::pilot::PilotFailure(
                    "the sweeper setting off for a piece of litter did not happen within " +
                    std::to_string(static_cast<int>(kLitterPatience)) + " s");
            // Nothing she may sweep: a second passes for the sweeper to find a piece.
            if (!makeRoom()) {
                pilot->Wait(1);
                waited += 1;
            }
        }
    };
    bool pictured = false;
    bool won = false;
    // A race counts only when the keeper is nearer the piece than the sweeper as she sets off; the others
    // the keeper lets go (at most 40 of them).
    for (int attempt = 0, letGo = 0; attempt < 8 && letGo < 40 && !won; ++attempt) {
        if (!pictured) {
            engine::Ref<TamrokCode::InteractableRubbish> piece = sweeperSetsOff(0);
            const engine::Vec3 at = piece->Object().Position();
            const engine::Vec3 from = PositionOf("Player");
            const engine::Vec3 back(from.x - at.x, 0, from.z - at.z);
            const float length = glm::length(back);
            pilot->Hold("LeftShift");
            if (length > 2.6f) pilot->Walk(at + back * (2.2f / length), "near the litter", 0.5f);
            pilot->Release("LeftShift");
            pilot->Until([&] { return !piece || keeper.WorkingOn(kSweeper, piece->Object()); }, 20,
                         "the sweeper at the litter");
            if (piece) {
                keeper.Picture(kSweeper, "sweeper-sweeps");
                pictured = true;
            }
            pilot->Until([&] { return !piece; }, 10, "the watched piece swept up");
            continue;
        }
        engine::Ref<TamrokCode::InteractableRubbish> piece = sweeperSetsOff(3.5f);
        if (Flat(piece->Object().Position(), PositionOf("Player")) >=
            Flat(piece->Object().Position(), PositionOf(kSweeper))) {
            ++letGo;
            --attempt;
            pilot->Until([&] { return !piece; }, 30, "the sweeper's piece swept up");
            continue;
        }
        int cleaned = 0;
        engine::Subscription counting =
            piece->OnCleaned.Subscribe([&](TamrokCode::InteractableRubbish&) { ++cleaned; });
        if (!sweepHerself(piece) || keeper.WorkingOn(kSweeper, piece->Object())) continue;
        won = true;
        pilot->Until([&] { return cleaned > 0; }, 5, "the piece swept up");
        pilot->Until([&] { return !piece || keeper.Worker(kSweeper)->taskTarget.Get() != &piece->Object(); },
                     5, "the sweeper giving the piece up");
        pilot->Wait(1);
        EXPECT_EQ(cleaned, 1) << "the piece counts once";
        EXPECT_FALSE(piece) << "the swept piece is gone";
        pilot->Until([&] { return keeper.Patrolling(kSweeper) || sweeperOnLitter(); }, 10,
                     "the sweeper back on her round");
    }
    EXPECT_TRUE(pictured) << "the sweeper was never seen sweeping";

    // At the counter the keeper only accepts customers onto the graves the digger has dug; the teams
    // carry and lay, the digger covers, each family tips. Her hands hold no coffin, spade or clump.
    Face("Loket");
    pilot->Press("E");
    pilot->Until([&] { return keeper.Reception() != nullptr; }, 5, "the reception panel");
    pilot->Wait(0.6);
    struct Burial {
        engine::Ref<Interactable_Lahat> grave;
        int fee;
        bool covered;
    };
    std::vector<Burial> burials;
    const int beforeBurials = keeper.Money();
    bool handsFree = true;
    engine::Subscription coverings =
        TamrokCode::KuburanClass::OnLahatStateUpdate.Subscribe([&](Interactable_Lahat* lahat) {
            if (lahat->State() != LAHAT_STATE::ACTIVE_FILLED) return;
            for (Burial& burial : burials)
                if (burial.grave.Get() == lahat && !burial.covered) burial.covered = true;
        });
    auto watchHands = [&] {
        handsFree = handsFree && !pilot->Read("Player_JenazahHandler.isHoldingJenazah").get<bool>();
    };
    while (static_cast<int>(burials.size()) < kBurials) {
        if (!keeper.Reception()) {
            // A quest completing closes every open panel: the keeper opens the counter's again.
            engine::log::Info("the keeper opens the reception again");
            Face("Loket");
            pilot->Press("E");
            pilot->Until([&] { return keeper.Reception() != nullptr; }, 5, "the reception panel again");
            pilot->Wait(0.6);
        }
        pilot->Until(
            [&] {
                watchHands();
                auto* panel = keeper.Reception();
                if (!panel) return true;
                Interactable_Lahat* chosen = panel ? panel->currentSelectedLahat.Get() : nullptr;
                return CustomerAtCounter(*pilot) && chosen && chosen->State() == LAHAT_STATE::DIGGED_EMPTY &&
                       !chosen->isBooked;
            },
            150, "a customer at the counter and a dug grave offered");
        if (!keeper.Reception()) continue;
        Interactable_Lahat* grave = keeper.Reception()->currentSelectedLahat.Get();
        pilot->Click(std::string(kReceptionPanel) + "/Card/Choice/Accept");
        pilot->Wait(0.2);
        if (!grave->isBooked) continue;
        burials.push_back({grave, grave->FeeAmount(), false});
        if (burials.size() == 2) Stage("counter");
    }
    int expected = beforeBurials;
    for (const Burial& burial : burials) expected += burial.fee + FamilyTip(burial.fee);
    pilot->Until(
        [&] {
            watchHands();
            return std::all_of(burials.begin(), burials.end(), [](const Burial& b) { return b.covered; }) &&
                   keeper.Money() >= expected;
        },
        300, "the ten customers buried and their families' tips paid");
    pilot->Wait(2);
    EXPECT_EQ(keeper.Money(), expected) << "ten fees and ten tips, each once";
    EXPECT_TRUE(handsFree);
    coverings.Reset();
    pilot->Press("Escape");
    pilot->Wait(0.8);

    // Race the digger: the keeper waits at the grave covered last, and as it lies flat and the digger
    // sets off for it she opens it herself. Whoever finishes, it is dug once, earns nothing, and the
    // digger goes back to its round.
    Interactable_Lahat& raced = *burials.back().grave.Get();
    const std::string racedPath = raced.Object().Path();
    Face(racedPath);
    int dug = 0;
    engine::Subscription digs = raced.OnStateChanged.Subscribe([&](LAHAT_STATE state) {
        if (state == LAHAT_STATE::DIGGED_EMPTY) ++dug;
    });
    const int beforeRace = keeper.Money();
    pilot->Until([&] { return keeper.WalkingTo(kDigger, raced.Object()); }, 150,
                 "the digger on its way to the grave lying flat");
    // Turning back to the grave takes a moment, and a digger arriving meanwhile has it first: the race is
    // his then. Only while he has not begun must the keeper be able to use it.
    if (Target() != racedPath && !TurnTo(*pilot, racedPath)) {
        ASSERT_TRUE(raced.IsDigging()) << "the keeper cannot use the raced grave, nor has the digger begun";
    }
    pilot->Press("E");
    pilot->Wait(0.8);
    const bool keeperDigs = raced.IsDigging() && Has(racedPath + "/Soil/DigObject/Taps/Tap1");
    if (keeperDigs) {
        Stage("race-grave");
        TapUntilDug(*pilot, racedPath);
    }
    pilot->Until([&] { return raced.State() == LAHAT_STATE::DIGGED_EMPTY; }, 30, "the raced grave dug");
    pilot->Until([&] { return keeper.Worker(kDigger)->taskTarget.Get() != &raced.Object(); }, 5,
                 "the digger leaving the raced grave");
    pilot->Until([&] { return keeper.Patrolling(kDigger); }, 90, "the digger back on its round");
    EXPECT_EQ(dug, 1) << "the raced grave is dug once";
    EXPECT_EQ(keeper.Money(), beforeRace) << "digging earns nothing";
    digs.Reset();

    EXPECT_TRUE(won) << "the keeper never got to a piece before the sweeper";

    // Started again: one digger and one sweeper, each on the plot's round.
    const SavedJson saved = SavedJson::parse(folder.Saved());
    EXPECT_EQ(saved["workerStatus"].size(), 2u);
    pilot->Restart();
    pilot->Wait(3);
    int diggers = 0, sweepers = 0;
    for (engine::SceneObject* child : keeper.World().Find("Workers")->Children())
        if (child->ActiveInHierarchy() && child->GetComponent<AIWorker>()) {
            diggers += child->Name() == "Digger";
            sweepers += child->Name() == "Cleaner";
        }
    EXPECT_EQ(diggers, 1);
    EXPECT_EQ(sweepers, 1);
    EXPECT_EQ(pilot->Read("WorkerManager.workerOwned").size(), 2u);
    for (const char* worker : {kDigger, kSweeper}) {
        pilot->Until([&] { return keeper.Patrolling(worker); }, 60, std::string(worker) + " on the round");
        EXPECT_EQ(keeper.Worker(worker)->kavlingAssigmentArea.Get(),
                  keeper.World().Find("Plot1")->GetComponent<TamrokCode::LahanChunk>());
    }
    pilot->Walk(PositionOf("Plot1/Patrol/Point2") + engine::Vec3(0, 0, 0.8f), "the aisle", 0.8f);
    keeper.Picture(kDigger, "restarted");
}

}  // namespace
}  // namespace journeys
