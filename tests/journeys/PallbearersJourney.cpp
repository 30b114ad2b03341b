// A keeper who hires help: three burials by hand pay for the first pallbearer base, then its team
// serves hearses one after another while their families cover the grave. One coffin the keeper takes
// from under the team, throws and picks up again; one customer is turned away and one hearse leaves
// fed up. At the end nothing in the registry is still held: no grave, parking spot or visit point.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "journeys/Journey.h"
#include "player/Player_JenazahHandler.h"
#include "player/ThrownObjectController.h"

namespace journeys {
namespace {

using TamrokCode::AIPallbearer;
using TamrokCode::MobilJenazah;

constexpr const char* kGrave = "Plot1/Grave1";
constexpr const char* kBase = "Plot1/Base1";
constexpr const char* kPanel = kReceptionPanel;
constexpr int kBasePrice = 50040;

/// The keeper's hands and eyes on the game: input to act, reads to know when to act.
struct Keeper {
    pilot::Pilot* pilot;
    /// The journey's stage marker.
    std::function<void(const std::string&)> Stage;
    MournerTips mourners{*pilot};

    bool Has(const std::string& object) const { return journeys::Shown(*pilot, object); }
    std::string GraveState() const {
        return pilot->Read(std::string(kGrave) + ":Interactable_Lahat.state").get<std::string>();
    }
    /// What the booked grave will pay.
    int Fee() const { return pilot->Read(std::string(kGrave) + ":Interactable_Lahat.fee").get<int>(); }
    /// The keeper's own money: the balance less what mourners have tipped meanwhile.
    int Balance() const { return pilot->Read("CurrencyManager.tr").get<int>() - mourners.Total(); }
    engine::World& World() const { return pilot->Game().GetWorld(); }

    TamrokCode::Interactable_Lahat& Grave() const {
        return *World().Find(kGrave)->GetComponent<TamrokCode::Interactable_Lahat>();
    }
    AIPallbearer* Team() const {
        auto* base = World().Find(kBase)->GetComponent<TamrokCode::Interactable_PallbearerBase>();
        return base ? base->aiPallPerson.Get() : nullptr;
    }
    TamrokCode::Player::Player_JenazahHandler& Hands() const {
        return *World().Find("Player")->GetComponentInChildren<TamrokCode::Player::Player_JenazahHandler>();
    }
    bool Holding() const { return pilot->Read("Player_JenazahHandler.isHoldingJenazah").get<bool>(); }

    /// The hearse the reception panel shows, once its customer is on the card.
    MobilJenazah* Shown() const { return CustomerAtCounter(*pilot); }

    /// The hearse parked for our grave, once it is there.
    MobilJenazah* ParkedHearse() const {
        engine::SceneObject* hearses = World().Find("Hearses");
        if (!hearses) return nullptr;
        for (engine::SceneObject* child : hearses->Children()) {
            auto* hearse = child->GetComponent<MobilJenazah>();
            if (hearse && hearse->isMobilArrivedOnKavling && hearse->lahatTujuan.Get() == &Grave())
                return hearse;
        }
        return nullptr;
    }

    /// Family members walking the grounds.
    std::vector<TamrokCode::AINPCFamily*> FamilyMembers() const {
        std::vector<TamrokCode::AINPCFamily*> members;
        std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& o) {
            auto* member = o.GetComponent<TamrokCode::AINPCFamily>();
            if (member && o.ActiveInHierarchy()) members.push_back(member);
            for (engine::SceneObject* child : o.Children()) visit(*child);
        };
        for (engine::SceneObject* root : World().Roots()) visit(*root);
        return members;
    }
    int Families() const { return static_cast<int>(FamilyMembers().size()); }
    /// Whether someone of a family is covering a grave.
    bool Covering() const {
        auto members = FamilyMembers();
        return std::any_of(members.begin(), members.end(),
                           [](const TamrokCode::AINPCFamily* member) { return member->isCoveringBySelf; });
    }

    /// Turns the view to something at a distance, a little to one side, so that the keeper in the
    /// middle of the view does not stand in front of it.
    void Watch(engine::Vec3 at) {
        engine::Vec3 from = World().Find("Player")->Position();
        engine::Vec3 away(at.x - from.x, 0, at.z - from.z);
        float distance = glm::length(away);
        engine::Vec3 aside = distance > 1e-3f ? engine::Vec3(-away.z, 0, away.x) / distance : engine::Vec3(0);
        pilot->Look(at + aside * (0.2f * distance) + engine::Vec3(0, 1, 0), 0.1f * distance + 0.5f);
    }

    /// Opens the flat grave and taps round the soil until it is dug.
    void Dig() {
        Face(*pilot, kGrave);
        pilot->Press("E");
        pilot->Wait(0.8);
        TapUntilDug(*pilot, kGrave);
        ASSERT_EQ(GraveState(), "DIGGED_EMPTY");
    }

    /// The first hearse waiting in the queue, never answered.
    MobilJenazah* Queued() const {
        for (engine::SceneObject* child : World().Find("Hearses")->Children()) {
            auto* hearse = child->GetComponent<MobilJenazah>();
            if (hearse && child->ActiveInHierarchy() && hearse->nameState == "MobilJenazahStateNunggu")
                return hearse;
        }
        return nullptr;
    }

    /// At the counter until a customer is on the card.
    MobilJenazah* OpenCounter() {
        Face(*pilot, "Loket");
        pilot->Press("E");
        pilot->Until([&] { return Shown() != nullptr; }, 40, "a customer at the counter");
        pilot->Wait(0.3);
        return Shown();
    }
    /// Accepts the customer on the card onto the grave. One who leaves fed up before the click lands
    /// empties the card; the keeper then takes the next one to come.
    void Accept() {
        AcceptOnto(*pilot, kGrave);
        CloseTopPanel(*pilot);
    }

    /// Drags the clumps into the filled grave.
    void CoverByHand() {
        Face(*pilot, kGrave);
        pilot->Press("E");
        pilot->Wait(0.8);
        for (int clump = 1; clump <= 6 && GraveState() != "ACTIVE_FILLED"; ++clump)
            pilot->Drag(std::string(kGrave) + "/Soil/DigObject/Clump" + std::to_string(clump),
                        std::string(kGrave) + "/Soil/DigObject/Hole");
        pilot->Wait(0.5);
        ASSERT_EQ(GraveState(), "ACTIVE_FILLED");
    }

    /// Walks up to the parked hearse and takes its coffin.
    void TakeCoffin(MobilJenazah& hearse) {
        pilot->Walk(hearse.Object().Position(), "the hearse", 3.2f);
        pilot->Look(hearse.Object().Position() + engine::Vec3(0, 1, 0), 1.0f);
        pilot->Press("E");
        pilot->Wait(0.5);
    }
    /// Lowers the carried coffin into the grave.
    void Lower() {
        Face(*pilot, kGrave);
        pilot->Press("E");
        pilot->Until([&] { return GraveState() == "DIGGED_FILLED"; }, 2, "the coffin lowered");
    }

    /// One burial by hand on the dug grave: the fee with the covering, the family's tip once it is
    /// seated by the covered grave. The grave is left covered, to flatten in its time.
    void BurialByHand() {
        int start = Balance();
        OpenCounter();
        Accept();
        int fee = Fee();
        pilot->Until([&] { return ParkedHearse() != nullptr; }, 60, "the hearse parked");
        TakeCoffin(*ParkedHearse());
        ASSERT_TRUE(Holding());
        Lower();
        CoverByHand();
        EXPECT_GE(Balance(), start + fee);
        pilot->Until([&] { return Balance() >= start + fee + FamilyTip(fee); }, 60, "the family's tip");
        EXPECT_EQ(Balance(), start + fee + FamilyTip(fee));
    }
    /// Waits for the covered grave to lie flat, with nothing more paid, and digs it again.
    void FlatAndDig() {
        int paid = Balance();
        pilot->Until([&] { return GraveState() == "FLAT"; }, 120, "the grave flat again");
        EXPECT_EQ(Balance(), paid);
        Dig();
    }

    /// One burial by the team: the coffin carried with the family along, laid in, covered by the
    /// family once the wait is over; fee paid, no tip.
    void BurialByTeam() {
        int start = Balance();
        OpenCounter();
        Accept();
        int fee = Fee();
        AIPallbearer* team = Team();
        ASSERT_NE(team, nullptr);
        pilot->Until([&] { return ParkedHearse() != nullptr; }, 60, "the hearse parked");
        pilot->Until([&] { return !team->families.empty(); }, 60, "the team taking the coffin");
        EXPECT_TRUE(team->isGoingToBury);
        Face(*pilot, kGrave);
        // Watch them come up with the coffin, the family behind.
        engine::Vec3 grave = World().Find(kGrave)->Position();
        pilot->Until(
            [&] { return Flat(team->Object().Position(), grave) < 7 || GraveState() != "DIGGED_EMPTY"; }, 60,
            "the team bringing the coffin");
        Watch(team->Object().Position());
        Stage("team-carries");
        pilot->Until([&] { return GraveState() == "DIGGED_FILLED"; }, 60, "the team laying the coffin in");
        pilot->Look(grave, 1.0f);
        pilot->Until([&] { return Covering() || GraveState() == "ACTIVE_FILLED"; }, 60,
                     "the family starting to cover");
        Stage("family-covers");
        pilot->Until([&] { return GraveState() == "ACTIVE_FILLED"; }, 60, "the family covering the grave");
        EXPECT_EQ(Balance(), start + fee);
    }

    /// Nothing in the registry is still held.
    void ExpectNothingHeld() {
        auto* registry = World().Find("Graveyard")->GetComponent<TamrokCode::KuburanManager>();
        ASSERT_NE(registry, nullptr);
        for (const engine::Ref<TamrokCode::LahanChunk>& ref : registry->Plots()) {
            TamrokCode::LahanChunk* plot = ref.Get();
            ASSERT_NE(plot, nullptr);
            EXPECT_TRUE(plot->spotMobilBooked.empty()) << plot->Object().Name();
            EXPECT_TRUE(plot->mobilJenazahArrived.empty()) << plot->Object().Name();
            for (const engine::Ref<TamrokCode::Interactable_Lahat>& grave : plot->lahats) {
                EXPECT_FALSE(grave.Get()->isBooked) << grave.Get()->Object().Name();
                EXPECT_TRUE(grave.Get()->bookedJiarahPoint.empty()) << grave.Get()->Object().Name();
            }
        }
        for (engine::SceneObject* child : World().Find("Hearses")->Children()) {
            auto* hearse = child->GetComponent<MobilJenazah>();
            if (!hearse || !child->ActiveInHierarchy()) continue;
            EXPECT_EQ(hearse->lahatTujuan.Get(), nullptr) << child->Name();
        }
        EXPECT_EQ(Families(), 0);
    }
};

TEST_F(Journey, Pallbearers) {
    Begin("gameplay");
    Keeper k{pilot.get(), [this](const std::string& name) { Stage(name); }};
    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    pilot->Wait(0.5);
    pilot->Type("Sari");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(1);

    // The first grave is free; three burials by hand pay for the base. The keeper does what there is
    // to do while the covered grave waits to flatten.
    journeys::Face(*pilot, kGrave);
    pilot->Press("E");
    pilot->Wait(0.6);
    pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
    pilot->Wait(0.5);
    ASSERT_EQ(k.GraveState(), "FLAT");
    k.Dig();
    k.BurialByHand();
    if (HasFatalFailure()) return;

    // Meanwhile a hearse in the queue, never answered, leaves fed up.
    pilot->Walk("Gate");
    pilot->Until([&] { return k.Queued() != nullptr; }, 60, "a hearse waiting in the queue");
    engine::Ref<MobilJenazah> waiting = k.Queued();
    pilot->Until([&] { return Leaving(waiting); }, 60, "the waiting hearse fed up");
    EXPECT_EQ(waiting.Get() ? waiting.Get()->lahatTujuan.Get() : nullptr, nullptr);
    if (waiting.Get()) k.Watch(waiting.Get()->Object().Position());
    Stage("fed-up-leaves");
    pilot->Until([&] { return !waiting.Get(); }, 60, "the fed-up hearse gone");
    k.FlatAndDig();

    k.BurialByHand();
    if (HasFatalFailure()) return;
    k.FlatAndDig();
    k.BurialByHand();
    if (HasFatalFailure()) return;
    Stage("earned");
    ASSERT_GE(k.Balance(), kBasePrice);

    // Hire the team at the base's sign.
    int before = k.Balance();
    journeys::Face(*pilot, std::string(kBase) + "/Sign");
    pilot->Press("E");
    pilot->Wait(0.6);
    Stage("base-offer");
    pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
    pilot->Wait(1);
    ASSERT_EQ(pilot->Read(std::string(kBase) + ":Interactable_PallbearerBase.isUnlocked"), true);
    EXPECT_EQ(k.Balance(), before - kBasePrice);
    // Step out in front of the base to see the team waiting at it.
    engine::Vec3 team = k.Team()->Object().Position();
    pilot->Walk(team + engine::Vec3(0, 0, 5), "in front of the base", 0.8f);
    k.Watch(team);
    Stage("base-bought");
    k.FlatAndDig();

    // Turn one customer away; its hearse drives off, and the next one comes to the head.
    engine::Ref<MobilJenazah> rejected = k.OpenCounter();
    Stage("reject");
    pilot->Click(std::string(kPanel) + "/Card/Choice/Reject");
    pilot->Until([&] { return Leaving(rejected); }, 2, "the customer turned away");
    EXPECT_FALSE(k.Grave().isBooked);
    EXPECT_EQ(rejected.Get() ? rejected.Get()->lahatTujuan.Get() : nullptr, nullptr);
    // Out of the counter to watch it drive away.
    CloseTopPanel(*pilot);
    pilot->Wait(0.8);
    if (rejected.Get()) k.Watch(rejected.Get()->Object().Position());
    Stage("rejected-leaves");

    // The team serves hearses one after another; the grave is dug again between them.
    k.BurialByTeam();
    EXPECT_EQ(rejected.Get(), nullptr) << "the rejected hearse gone";
    k.FlatAndDig();
    k.BurialByTeam();
    k.FlatAndDig();

    // Take the coffin from under the team: the keeper waits by the gate and gets to the hearse first.
    k.OpenCounter();
    k.Accept();
    int fee = k.Fee();
    int start = k.Balance();
    pilot->Walk("Gate");
    pilot->Until([&] { return k.ParkedHearse() && k.ParkedHearse()->isBookedByPallbearer; }, 60,
                 "the team sent to the hearse");
    engine::Ref<MobilJenazah> hearse = k.ParkedHearse();
    k.TakeCoffin(*hearse.Get());
    ASSERT_TRUE(k.Holding());
    Stage("taken");
    pilot->Until([&] { return k.Team() && !k.Team()->isGoingToPickupCustomer && !k.Team()->isGoingToBury; },
                 10, "the team giving up");
    pilot->Until([&] { return k.Team()->isStandby; }, 60, "the team home");

    // Throw it, and pick it up again where it landed; it is booked onto the dug grave once more.
    pilot->Walk(kGrave);
    pilot->Press("G");
    pilot->Until([&] { return k.Hands().thrownObj.Get() && k.Hands().thrownObj.Get()->hasLanded; }, 10,
                 "the coffin landed");
    EXPECT_FALSE(k.Holding());
    EXPECT_FALSE(k.Grave().isBooked);
    engine::Vec3 landed = k.Hands().thrownObj.Get()->Object().Position();
    pilot->Look(landed, 1.0f);
    Stage("thrown");
    pilot->Walk(landed, "the coffin", 1.8f);
    pilot->Look(landed, 1.0f);
    // Landed beside the grave, the grave can be nearer the eye than the coffin: she steps round it
    // until the view finds the coffin.
    const std::string coffin = k.Hands().thrownObj.Get()->Object().Path();
    for (int side = 0; side < 8 && Target() != coffin; side += 2) {
        const float angle = glm::radians(45.0f * static_cast<float>(side) + 22.5f);
        pilot->Walk(landed + engine::Vec3(std::sin(angle) * 1.6f, 0, std::cos(angle) * 1.6f),
                    "round the coffin", 0.3f);
        pilot->Look(landed, 1.0f);
        pilot->Wait(0.1);
    }
    ASSERT_EQ(Target(), coffin);
    pilot->Press("E");
    pilot->Wait(0.5);
    ASSERT_TRUE(k.Holding());
    EXPECT_TRUE(k.Grave().isBooked);
    Stage("picked-up");
    k.Lower();
    k.CoverByHand();
    // The family went home at the throw: the fee alone.
    EXPECT_EQ(k.Balance(), start + fee);
    Stage("covered");

    // Once the grave lies flat again nothing is held.
    pilot->Until([&] { return k.GraveState() == "FLAT"; }, 120, "the grave flat again");
    EXPECT_EQ(k.Balance(), start + fee);
    pilot->Until([&] { return k.Families() == 0; }, 60, "the families gone home");
    // A mourner sitting by the grave when its time ran out gets up once her visit is over.
    pilot->Until([&] { return k.Grave().bookedJiarahPoint.empty(); }, 10, "the mourners leaving the grave");
    k.ExpectNothingHeld();
    Stage("end");
}

}  // namespace
}  // namespace journeys
