// Pallbearer teams on a real navigation mesh: which hearse a team serves when the player takes a
// coffin from under it, and what a load does to the team of a station not yet bought.

#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/Idle_AIState.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/registry/MoveToTarget_AIState.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "player/PlayerTypes.h"
#include "player/Player_JenazahHandler.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// Each test starts from the same small scene: one plot with one station and its team on a flat
// square of walkable ground, a home to return to, and a player able to carry coffins. The tests
// call the team's arrival handler or raise the load event themselves, run frames, then read the
// team's flags and the hearses' bookings. The constructor wires every link by hand, in both
// directions where two objects refer to each other, before the first frame runs.
class PallbearerTeamTest : public foundationtest::FoundationTest {
protected:
    PallbearerTeamTest() {
        RegisterGraveyardTypes();
        Player::RegisterPlayerTypes();
        engine::nav::NavBakeInput ground;
        // Four corners and two triangles, 0-2-1 and 0-3-2, which share the diagonal from corner 0
        // to corner 2. Both are wound so that their right-hand normals point up.
        ground.AddTriangles({{-30, 0, -30}, {30, 0, -30}, {30, 0, 30}, {-30, 0, 30}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));

        plot = &world.CreateObject("Plot").AddComponent<LahanChunk>();
        plot->isUnlocked = true;
        engine::SceneObject& stationObject = world.CreateObject("Base");
        station = &stationObject.AddComponent<Interactable_PallbearerBase>();
        station->lahan = plot;
        plot->pallbearers.push_back(station);
        home = &world.CreateObject("Home");

        engine::SceneObject& teamObject = world.CreateObject("Team");
        auto& agent = teamObject.AddComponent<engine::nav::NavAgent>();
        agent.speed = 4;
        teamObject.AddComponent<AI::AIBrain>();
        teamObject.AddComponent<CountdownTimer>();
        team = &teamObject.AddComponent<AIPallbearer>();
        team->idleState = &teamObject.AddComponent<Idle_AIState>();
        team->moveToState = &teamObject.AddComponent<MoveToTarget_AIState>();
        team->pickUpCoffinState = &teamObject.AddComponent<PickUpCoffin_AIState>();
        team->dropCoffinState = &teamObject.AddComponent<DropCoffin_AIState>();
        team->pallBase = station;
        team->PallbearerBase = home;
        station->aiPallPerson = team;

        world.CreateObject("Player").AddComponent<Player::Player_JenazahHandler>();
        Frames(1);
    }

    /// A hearse parked at the plot, `x` metres along the road.
    MobilJenazah& ParkedHearse(const std::string& name, float x) {
        // Nothing drives in: the arrived flag and the plot's list are filled in by hand. No
        // arrival is announced either, so a team learns of the hearse only if the test calls
        // Lahan_OnMobilJenazahArrived or the team looks for it. The pickup is a child 3 m towards
        // -z, so a hearse at x = 8 is loaded at (8, 0, 7).
        engine::SceneObject& body = world.CreateObject(name);
        body.SetPosition(Vec3(x, 0, 10));
        engine::SceneObject& pickup = world.CreateObject(name + "Pickup", &body);
        pickup.SetLocalPosition(Vec3(0, 0, -3));
        auto& hearse = body.AddComponent<MobilJenazah>();
        hearse.pickupPoint = &pickup;
        hearse.kavling = plot;
        hearse.isMobilArrivedOnKavling = true;
        plot->mobilJenazahArrived.push_back(&hearse);
        return hearse;
    }

    // Built from the world before the constructor body runs, which bakes the ground into it. The
    // pointers below refer to objects and components of the world and own nothing.
    engine::nav::Navigation navigation{world};
    LahanChunk* plot = nullptr;
    Interactable_PallbearerBase* station = nullptr;
    AIPallbearer* team = nullptr;
    engine::SceneObject* home = nullptr;
};

// One row: how long the team has been at its task when the coffin goes, and whether another hearse
// stands ready.
struct TakenCoffin {
    const char* when;
    float secondsBeforeTaking;
    bool anotherHearseWaits;
};

class CoffinTakenFromUnderTheTeam : public PallbearerTeamTest,
                                    public testing::WithParamInterface<TakenCoffin> {};

TEST_P(CoffinTakenFromUnderTheTeam, SendsTheTeamOnToTheNextWaitingHearseOrHome) {
    const TakenCoffin& c = GetParam();
    station->isUnlocked = true;
    MobilJenazah& first = ParkedHearse("First", 0);
    MobilJenazah* second = c.anotherHearseWaits ? &ParkedHearse("Second", 8) : nullptr;
    // The pickup is at (0, 0, 7), 17 m away. At 4 m/s that takes over four seconds, so even the
    // one-second rows take the coffin well before the team can reach it.
    team->Object().SetPosition(Vec3(0, 0, -10));
    // Only the first hearse is announced. The second one merely stands in the plot's list, so the
    // team has to turn to it without another arrival call.
    team->Lahan_OnMobilJenazahArrived(&first);
    EXPECT_TRUE(first.isBookedByPallbearer);
    Frames(static_cast<int>(c.secondsBeforeTaking / kDt));

    first.PickedUpByPlayer();
    ASSERT_TRUE(first.IsPicked());
    Frames(5);

    // With a second hearse waiting, the team has to book it and be under way again within the five
    // frames. Otherwise it drops both tasks first, and is on standby only after the walk home.
    if (second) {
        EXPECT_EQ(team->mobilJenazah.Get(), second);
        EXPECT_TRUE(second->isBookedByPallbearer);
        EXPECT_TRUE(team->isGoingToPickupCustomer);
    } else {
        EXPECT_EQ(team->mobilJenazah.Get(), nullptr);
        EXPECT_FALSE(team->isGoingToPickupCustomer || team->isGoingToBury);
        Frames(100);
        EXPECT_NEAR(glm::distance(team->Object().Position(), home->Position()), 0, 0.5f);
        EXPECT_TRUE(team->isStandby);
    }
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, CoffinTakenFromUnderTheTeam,
                         testing::Values(TakenCoffin{"BeforeSettingOff", 0.1f, true},
                                         TakenCoffin{"BeforeSettingOff", 0.1f, false},
                                         TakenCoffin{"OnTheWay", 1.0f, true},
                                         TakenCoffin{"OnTheWay", 1.0f, false}),
                         [](const testing::TestParamInfo<TakenCoffin>& param) {
                             // Each moment occurs in two rows and test names must be unique within
                             // a suite, so the suffix tells them apart, as in OnTheWayAnotherWaits
                             // and OnTheWayNoneWaits.
                             return std::string(param.param.when) +
                                    (param.param.anotherHearseWaits ? "AnotherWaits" : "NoneWaits");
                         });

// No frame runs between the two calls, so the handler itself has to turn the second hearse down.
// That hearse stays unbooked.
TEST_F(PallbearerTeamTest, ATeamOnItsWayToAHearseIgnoresTheNextOneUntilItIsFree) {
    MobilJenazah& first = ParkedHearse("First", 0);
    MobilJenazah& second = ParkedHearse("Second", 8);
    team->Lahan_OnMobilJenazahArrived(&first);
    team->Lahan_OnMobilJenazahArrived(&second);
    EXPECT_EQ(team->mobilJenazah.Get(), &first);
    EXPECT_FALSE(second.isBookedByPallbearer);
}

TEST_F(PallbearerTeamTest, ALoadLeavesTheTeamOfALockedStationWhereItStands) {
    const Vec3 standing(5, 0, 5);
    // Both rounds share one team, so its position and standby flag are reset each time. The flag
    // is what shows the outcome: it has to stay false while the station is locked and become true
    // once it is bought.
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "bought" : "locked");
        station->isUnlocked = unlocked;
        team->Object().SetPosition(standing);
        team->isStandby = false;
        TRSave::OnLoadedAll.Raise();
        Frames(10);
        EXPECT_EQ(team->isStandby, unlocked);
    }
}

TEST(PlayerCarrying, TheSkinsCarryingFactorScalesTheCarriedWalk) {
    struct Case {
        float variable1;
        float multiplier;
    };
    // The rows fit 0.3 times the factor, with a factor below 1 counted as 1: 0.5 gives 0.3 rather
    // than 0.15, and 2 gives 0.6.
    for (const Case& c : {Case{0.5f, 0.3f}, Case{1, 0.3f}, Case{2, 0.6f}}) {
        EXPECT_FLOAT_EQ(Player::Player_JenazahHandler::CarrySpeedMultiplier(c.variable1), c.multiplier)
            << "variable1 " << c.variable1;
    }
}

}  // namespace
