// A new keeper's first burial, by hand: a grave opened and dug by tapping, a customer accepted at the
// counter, the coffin carried from the hearse with the family following and lowered in, the clumps
// dragged in; the fee and the family's tip paid, and the grave, once its time is up, flat and dug
// again.

#include <functional>
#include <string>

#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/staff/AINPCFamily.h"
#include "journeys/Journey.h"

namespace journeys {
namespace {

constexpr const char* kGrave = "Plot1/Grave1";

std::string GraveState(pilot::Pilot& p) {
    return p.Read(std::string(kGrave) + ":Interactable_Lahat.state").get<std::string>();
}
int Balance(pilot::Pilot& p) {
    return p.Read("CurrencyManager.tr").get<int>();
}

/// Taps round the soil until the grave is dug.
void DigByTapping(pilot::Pilot& p) {
    TapUntilDug(p, kGrave);
    ASSERT_EQ(GraveState(p), "DIGGED_EMPTY");
}

/// The hearse parked for our grave, once it is there.
engine::SceneObject* ParkedHearse(pilot::Pilot& p) {
    return ParkedHearseFor(p, kGrave);
}

/// Family members walking the grounds.
int Families(pilot::Pilot& p) {
    int count = 0;
    std::function<void(engine::SceneObject&)> visit = [&](engine::SceneObject& o) {
        if (o.ActiveInHierarchy() && o.GetComponent<TamrokCode::AINPCFamily>()) ++count;
        for (engine::SceneObject* child : o.Children()) visit(*child);
    };
    for (engine::SceneObject* root : p.Game().GetWorld().Roots()) visit(*root);
    return count;
}

TEST_F(Journey, Burial) {
    Begin("gameplay");
    pilot::Pilot& p = *pilot;
    pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
    pilot->Wait(0.5);
    pilot->Type("Sari");
    pilot->Click("InsertPlayerName/Card/Ok");
    pilot->Wait(1);
    int start = Balance(p);
    MournerTips mourners(p);

    // Open the first grave (it is free) and dig it by tapping round the soil.
    Face(kGrave);
    Stage("locked");
    pilot->Press("E");
    pilot->Wait(0.6);
    pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
    pilot->Wait(0.5);
    ASSERT_EQ(GraveState(p), "FLAT");
    pilot->Press("E");
    pilot->Wait(0.8);
    Stage("dig");
    DigByTapping(p);
    Stage("dug");

    // Accept the first customer at the counter onto the grave.
    Face("Loket");
    pilot->Press("E");
    pilot->Until([&] { return CustomerAtCounter(*pilot) != nullptr; }, 20, "a customer at the counter");
    pilot->Wait(0.5);
    Stage("reception");
    AcceptOnto(*pilot, kGrave);
    pilot->Wait(0.5);
    int fee = pilot->Read(std::string(kGrave) + ":Interactable_Lahat.fee").get<int>();
    EXPECT_EQ(fee, 10000);
    CloseTopPanel(*pilot);

    // Take the coffin from the parked hearse; the family gets out and follows.
    pilot->Until([&] { return ParkedHearse(p) != nullptr; }, 60, "the hearse parked");
    engine::SceneObject* hearse = ParkedHearse(p);
    pilot->Walk(hearse->Position(), "the hearse", 3.2f);
    pilot->Look(hearse->Position() + engine::Vec3(0, 1, 0), 1.0f);
    pilot->Press("E");
    pilot->Wait(1);
    ASSERT_EQ(pilot->Read("Player_JenazahHandler.isHoldingJenazah"), true);
    EXPECT_GT(Families(p), 0);
    Stage("carry");

    Face(kGrave);
    Stage("family");
    pilot->Press("E");
    pilot->Wait(1);
    ASSERT_EQ(GraveState(p), "DIGGED_FILLED");
    EXPECT_EQ(pilot->Read("Player_JenazahHandler.isHoldingJenazah"), false);

    // Cover it: drag the clumps into the hole.
    pilot->Press("E");
    pilot->Wait(0.8);
    Stage("cover");
    for (int clump = 1; clump <= 6 && GraveState(p) != "ACTIVE_FILLED"; ++clump)
        pilot->Drag(std::string(kGrave) + "/Soil/DigObject/Clump" + std::to_string(clump),
                    std::string(kGrave) + "/Soil/DigObject/Hole");
    pilot->Wait(0.5);
    ASSERT_EQ(GraveState(p), "ACTIVE_FILLED");
    Stage("covered");
    EXPECT_EQ(Balance(p), start + fee + mourners.Total());

    // The family tips as it leaves; the grave's time runs out and it lies flat to be dug again.
    pilot->Until([&] { return GraveState(p) == "FLAT"; }, 90, "the grave flat again");
    // With the default skins the family's tip is its base and half the grave's value; mourners who
    // came while the grave was active tipped too.
    EXPECT_EQ(Balance(p) - start - fee - mourners.Total(), FamilyTip(fee));
    Stage("flat");
    Face(kGrave);
    pilot->Press("E");
    pilot->Wait(0.8);
    DigByTapping(p);
    Stage("dug-again");
}

}  // namespace
}  // namespace journeys
