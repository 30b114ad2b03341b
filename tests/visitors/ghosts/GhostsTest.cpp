// Ghosts on a real navigation mesh with the shipped ghost, stone and mourner templates: the cap on a
// plot's ghosts, the haunt that slows the keeper and the mourners near it until a stone hits it, which
// ghost gives the keeper his speed back, the stall's milder ghost, a haunting ghost keeping to its spot
// when pushed, and the spacing of a spawner's tries.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavRangeSensor.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "foundation/core/player/PlayerManager.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/LahanChunk.h"
#include "player/CharacterInputs.h"
#include "player/ThirdPersonController.h"
#include "visitors/ghosts/ManagerNpcSetan.h"
#include "visitors/ghosts/ManagerNpcSetanTokoBunga.h"
#include "visitors/ghosts/NpcSetan.h"
#include "visitors/ghosts/NpcSetanTokoBunga.h"
#include "visitors/mourners/AIPelayat.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

/// One unlocked plot with a ghost spawner whose ghosts come in from the east, haunt round the middle and
/// leave to the south; the stall's spawner beside it; the keeper standing west of the plot.
class GhostsWorld : public gravestest::GravesTest {
protected:
    // Builds the ground first, then the plot, the keeper and the two spawners, and runs one frame
    // so that they have started before a test changes them.
    GhostsWorld() {
        engine::nav::NavBakeInput ground;
        // An 80 by 80 m square of two triangles, wound so that both face up (+y) and count as
        // walkable ground.
        ground.AddTriangles({{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));
        plot = &world.CreateObject("Plot").AddComponent<LahanChunk>();
        plot->isUnlocked = true;
        // The spawner is never handed the plot: registering it here is what lets
        // DetectGraveyardUnlocked find it.
        world.Find("Registry")->GetComponent<KuburanManager>()->lahanChunks.emplace_back(plot);

        engine::SceneObject& keeper = world.CreateObject("Keeper");
        // About 10 m from the haunt, beyond the ghost's 6 m sensor. The keeper is slowed all the
        // same, so his slowdown does not go by that range, unlike the mourners'.
        keeper.SetPosition({-10, 0, 0});
        keeper.AddComponent<engine::physics::CharacterController>();
        legs = &keeper.AddComponent<Player::ThirdPersonController>();
        keeper.AddComponent<Player::CharacterInputs>();
        Player::PlayerManager& hub = keeper.AddComponent<Player::PlayerManager>();
        overlay = &world.CreateObject("HauntOverlay");
        overlay->SetActive(false);
        hub.vfxHaunt = overlay;

        templates = &world.CreateObject("Templates");
        // Off before the ghosts are hung under it, so the templates do not walk or haunt
        // themselves.
        templates->SetActive(false);
        live = &world.CreateObject("Live");
        spawner = &Spawner<ManagerNpcSetan>("PlotGhosts", PlotGhost());
        spawner->posisiSetanMengganggu = &Point("Haunt", {0, 0, 0});
        // Seconds between tries. One second fills a plot quickly; tests that spawn by hand raise
        // it to 1000 so that no other ghost comes in during the test.
        spawner->fixSpawnRate = 1;
        stallSpawner = &Spawner<ManagerNpcSetanTokoBunga>("StallGhosts", StallGhost());
        stallSpawner->posisiSetanMenggangguTokoBunga = &Point("StallHaunt", {0, 0, 0});
        // Off by default so that its ghosts do not mix with the plot's; the stall tests switch it
        // on.
        stallSpawner->isSpawnerActive = false;
        Frames(1);
        // Counts flights from a static event, whichever ghost reports them.
        fled = KuburanClass::OnSetanDiTimpukKabur.Subscribe([this] { ++fledReports; });
    }

    engine::SceneObject& Point(const std::string& name, Vec3 at) {
        engine::SceneObject& object = world.CreateObject(name);
        object.SetPosition(at);
        return object;
    }

    // One builder for both spawners, which use the same member names for templates and route. The
    // haunt spot is named differently in each, so the constructor sets it.
    template <typename S>
    S& Spawner(const std::string& name, engine::SceneObject& ghost) {
        S& made = world.CreateObject(name).AddComponent<S>();
        made.templateNpcObstacle.emplace_back(&ghost);
        made.positionSpawn = &Point(name + "Spawn", {8, 0, 0});
        made.posisiSetanDatang = &Point(name + "Arrive", {4, 0, 0});
        made.posisiSetanPulangKabur = &Point(name + "Exit", {6, 0, -8});
        made.parentSpawnTransform = live;
        return made;
    }

    /// The shipped figure wearing a plot ghost, as the scene dresses it.
    engine::SceneObject& PlotGhost() {
        engine::SceneObject& ghost = loader.Instantiate("ghosts/shrouded", templates);
        auto& sensor = ghost.AddComponent<engine::nav::NavRangeSensor>();
        // The mourner of the haunt test stands 3 m from the haunt spot, well inside this range.
        sensor.range = 6;
        auto& setan = ghost.AddComponent<NpcSetan>();
        Dress(setan, ghost);
        // What lets a plot ghost reach the mourners near it. The stall ghost is built without a
        // sensor.
        setan.rangeSensor = &sensor;
        return ghost;
    }
    engine::SceneObject& StallGhost() {
        engine::SceneObject& ghost = loader.Instantiate("ghosts/longhair", templates);
        Dress(ghost.AddComponent<NpcSetanTokoBunga>(), ghost);
        return ghost;
    }
    // Wires up what both kinds of ghost share. The two child effects also serve the tests as
    // signs: "Smoke" is on while the ghost haunts, "Hit" once a stone has struck.
    template <typename G>
    void Dress(G& setan, engine::SceneObject& ghost) {
        setan.agent = ghost.GetComponent<engine::nav::NavAgent>();
        setan.animation = ghost.GetComponent<NpcSetanAnimation>();
        setan.vfxHauntAsap = ghost.Find("Smoke");
        setan.vfxKenaLemparBawang = ghost.Find("Hit");
    }

    // Needs an unlocked plot, as SpawnNpcSetan gives null for a locked one. Tests that do not call
    // DetectGraveyardUnlocked set isGraveyardUnlock by hand first.
    NpcSetan& Spawn() {
        engine::SceneObject* ghost = spawner->SpawnNpcSetan();
        EXPECT_NE(ghost, nullptr);
        return *ghost->GetComponent<NpcSetan>();
    }
    /// Until the ghost has settled at its spot and haunts there.
    template <typename G>
    bool Settled(const G& setan) {
        // Goes by the smoke and not by the state: a ghost is already in its haunting state while
        // it still walks to its spot.
        return SecondsUntil(30, [&] {
            const engine::SceneObject* smoke = setan.vfxHauntAsap.Get();
            return smoke && smoke->ActiveSelf();
        });
    }
    /// A stone thrown at the ghost from a metre and a half away, as the keeper throws it.
    void Stone(const engine::SceneObject& ghost) {
        // The offset of -1.5 on x and the heading of +x aim the stone at the ghost, and 1.1 m up
        // puts it at body height, clear of the ground.
        const Vec3 at = ghost.Position() + Vec3(-1.5f, 1.1f, 0);
        world.Instantiate(loader.Template("player/stone"), at, engine::LookRotation(Vec3(1, 0, 0)));
    }

    // A multiplier: 1 is full speed, 0.5 is haunted.
    float PlayerSpeed() const { return legs->speedMultiplierGhost; }

    engine::nav::Navigation navigation{world};
    LahanChunk* plot = nullptr;
    Player::ThirdPersonController* legs = nullptr;
    engine::SceneObject* overlay = nullptr;
    engine::SceneObject* templates = nullptr;
    engine::SceneObject* live = nullptr;
    ManagerNpcSetan* spawner = nullptr;
    ManagerNpcSetanTokoBunga* stallSpawner = nullptr;
    int fledReports = 0;
    engine::Subscription fled;
};

TEST_F(GhostsWorld, APlotHasFourGhostsAtMostAndMakesRoomWhenOneHasFled) {
    spawner->DetectGraveyardUnlocked();
    // At one try a second the fourth ghost is due after about 4 s, within the 6 allowed.
    ASSERT_TRUE(SecondsUntil(6, [&] { return spawner->JumlahSetanDiScene() == 4; }));
    // Time for about three more tries, all of which the cap has to turn down.
    Seconds(3);
    EXPECT_EQ(spawner->JumlahSetanDiScene(), 4) << "a fifth ghost came";

    // Stopped for now, or the freed place would be filled again before the count of 3 could be
    // seen.
    spawner->isSpawnerActive = false;
    const engine::Ref<NpcSetan> first = spawner->listCurrentSpawnNpc.front()->GetComponent<NpcSetan>();
    // The hit only starts the flight; the ghost keeps its place on the plot until it has walked
    // off and is destroyed.
    first->KenaLemparBawang();
    ASSERT_TRUE(SecondsUntil(30, [&] { return !first; })) << "the ghost that fled never vanished";
    EXPECT_EQ(spawner->JumlahSetanDiScene(), 3);
    spawner->isSpawnerActive = true;
    EXPECT_TRUE(SecondsUntil(2, [&] { return spawner->JumlahSetanDiScene() == 4; }));
}

TEST_F(GhostsWorld, ALockedPlotGetsNoGhostWhateverTheClock) {
    plot->isUnlocked = false;
    // Reads the plot's own isUnlocked, so the lock must be set before this call.
    spawner->DetectGraveyardUnlocked();
    Seconds(3);
    EXPECT_EQ(spawner->JumlahSetanDiScene(), 0);
    // Asking directly is refused as well, so the rule sits in the spawning itself and not just in
    // the timed loop.
    EXPECT_EQ(spawner->SpawnNpcSetan(), nullptr);
}

TEST_F(GhostsWorld, AHauntSlowsTheKeeperAndMournersNearItUntilAStoneHitsIt) {
    // Leaves the ghost spawned by hand as the only one, so every slowdown below is its work.
    spawner->fixSpawnRate = 1000;
    spawner->isGraveyardUnlock = true;
    engine::SceneObject& mourner = loader.Instantiate("people/mourner");
    mourner.SetPosition({0, 0, 3});
    const AIPelayat& pelayat = *mourner.GetComponent<AIPelayat>();
    // Taken before the ghost comes: the slowed speed is half of this value.
    const float mournerSpeed = pelayat.originalSpeed;
    ASSERT_GT(mournerSpeed, 0);

    const engine::Ref<NpcSetan> setan(&Spawn());
    ASSERT_TRUE(Settled(*setan));
    EXPECT_EQ(setan->nameState, "NpcSetanStateMengganggu");
    EXPECT_FLOAT_EQ(PlayerSpeed(), 0.5f);
    EXPECT_TRUE(overlay->ActiveSelf()) << "the haunt overlay is not shown";
    // Long enough for the ghost to sense the mourner again and again. Halving the current speed
    // each time would give 0.25 of the original after two rounds; the slowdown has to start from
    // the original speed.
    Seconds(2);
    EXPECT_FLOAT_EQ(pelayat.agent->speed, 0.5f * mournerSpeed) << "the slowdown compounds or never came";

    Stone(setan->Object());
    // Waits for the flight alone; the checks that follow need no further frame, so speeds, overlay
    // and smoke all change together with it.
    ASSERT_TRUE(SecondsUntil(1, [&] { return setan->IsFleeing(); })) << "the stone missed";
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_FALSE(setan->vfxHauntAsap->ActiveSelf());
    EXPECT_TRUE(setan->vfxKenaLemparBawang->ActiveSelf());
    EXPECT_FLOAT_EQ(pelayat.agent->speed, mournerSpeed);
    Seconds(1);
    EXPECT_EQ(fledReports, 1) << "the flight is reported once, whatever more stones hit";
    ASSERT_TRUE(SecondsUntil(30, [&] { return !setan; }));
    EXPECT_EQ(spawner->JumlahSetanDiScene(), 0);
}

TEST_F(GhostsWorld, OnlyAGhostLeavingItsHauntGivesTheKeeperHisSpeedBack) {
    spawner->fixSpawnRate = 1000;
    spawner->isGraveyardUnlock = true;
    NpcSetan& haunting = Spawn();
    ASSERT_TRUE(Settled(haunting));
    NpcSetan& other = Spawn();
    // Waits for the state, not for the smoke, because the next steps need `other` between the two:
    // in its haunting state but not yet haunting.
    ASSERT_TRUE(SecondsUntil(
        30, [&] { return haunting.IsHaunting() && other.CurrentState() == &other.stateMengganggu; }));

    // The second one is walking to its spot and has not haunted yet; hit now, it still lifts the haunt.
    NpcSetan& arriving = Spawn();
    // Hit right after spawning, before it reached the haunting state, so it has no slowdown to
    // lift.
    arriving.KenaLemparBawang();
    EXPECT_FLOAT_EQ(PlayerSpeed(), 0.5f) << "a ghost hit on its way in changed the keeper's speed";
    // Makes sure the case is the intended one: had `other` begun to smoke by now, the hit below
    // would test an ordinary haunt.
    ASSERT_FALSE(other.vfxHauntAsap->ActiveSelf());
    // Leaving the haunting state is what restores the speed, whether or not the haunt had begun,
    // and even though `haunting` goes on.
    other.KenaLemparBawang();
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
    EXPECT_TRUE(haunting.IsHaunting()) << "chasing one ghost off chases off the others";
    // The hits on `arriving` and `other`: a ghost struck on its way in is reported like any other.
    EXPECT_EQ(fledReports, 2);
}

TEST_F(GhostsWorld, AGhostThatGoesWhileItHauntsLeavesNobodySlowed) {
    spawner->isGraveyardUnlock = true;
    spawner->fixSpawnRate = 1000;
    NpcSetan& setan = Spawn();
    ASSERT_TRUE(Settled(setan));
    ASSERT_FLOAT_EQ(PlayerSpeed(), 0.5f);
    // Ends the ghost with no stone and no flight, so the clean-up has to happen on destruction
    // too. Otherwise the keeper would stay at half speed with no ghost left to chase off.
    setan.Object().Destroy();
    Frames(1);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_EQ(spawner->JumlahSetanDiScene(), 0);
}

TEST_F(GhostsWorld, TheStallGhostOnlySmokesAndIsNotReportedWhenHit) {
    // Any slowdown seen below could then come from the stall ghost alone.
    spawner->isSpawnerActive = false;
    stallSpawner->isSpawnerActive = true;
    engine::SceneObject& mourner = loader.Instantiate("people/mourner");
    // 1 m from the haunt spot, closer than the mourner whom the plot ghost slows at 3 m, so
    // distance is not what spares this one.
    mourner.SetPosition({0, 0, 1});
    const AIPelayat& pelayat = *mourner.GetComponent<AIPelayat>();

    engine::SceneObject* ghost = stallSpawner->SpawnNpcSetan();
    ASSERT_NE(ghost, nullptr);
    const engine::Ref<NpcSetanTokoBunga> setan = ghost->GetComponent<NpcSetanTokoBunga>();
    ASSERT_TRUE(Settled(*setan));
    EXPECT_EQ(setan->nameState, "NpcSetanPenjagaLoketStateMengganggu");
    // Gives a slowdown time to appear before its absence is checked.
    Seconds(1);
    EXPECT_FLOAT_EQ(PlayerSpeed(), 1);
    EXPECT_FLOAT_EQ(pelayat.agent->speed, pelayat.originalSpeed);

    Stone(setan->Object());
    ASSERT_TRUE(SecondsUntil(1, [&] { return setan->IsFleeing(); }));
    EXPECT_FALSE(setan->vfxHauntAsap->ActiveSelf());
    // Fleeing works as for a plot ghost, but the static event stays silent, so whoever counts
    // chased ghosts does not count this one.
    EXPECT_EQ(fledReports, 0);
    EXPECT_TRUE(SecondsUntil(30, [&] { return !setan; }));
    EXPECT_EQ(stallSpawner->JumlahSetanDiScene(), 0);
}

TEST_F(GhostsWorld, AHauntingGhostPushedOffItsSpotGoesBackToIt) {
    spawner->fixSpawnRate = 1000;
    spawner->isGraveyardUnlock = true;
    stallSpawner->isSpawnerActive = true;
    // Someone walks straight through where the ghost stands and drives it before him for metres, as the
    // crowd shoves a ghost that haunts for hours.
    auto pushedThrough = [&](auto& setan) {
        // The push must begin from a settled ghost: its position at that moment is the spot it has
        // to come back to.
        ASSERT_TRUE(Settled(setan));
        const Vec3 settled = setan.Object().Position();
        ASSERT_TRUE(WalkThrough(settled, [] {}));
        // Within 0.1 m of where it stood, not just back in the area; the haunt must also have gone
        // on, as the next two checks show.
        EXPECT_TRUE(
            SecondsUntil(10, [&] { return glm::distance(setan.Object().Position(), settled) < 0.1f; }))
            << "left " << glm::distance(setan.Object().Position(), settled) << " m off its spot";
        EXPECT_TRUE(setan.IsHaunting());
        EXPECT_TRUE(setan.vfxHauntAsap->ActiveSelf());
    };
    // The same push for both kinds of ghost, one after the other; the plot ghost is still haunting
    // while the stall's is tested.
    pushedThrough(Spawn());
    pushedThrough(*stallSpawner->SpawnNpcSetan()->GetComponent<NpcSetanTokoBunga>());
}

TEST_F(GhostsWorld, TheStallLoopWaitsAWholeNumberOfSecondsFromItsRange) {
    stallSpawner->isSpawnerActive = true;
    // The upper end is not drawn, so a range of 3 to 4 leaves 3 as the one possible wait and the
    // test needs no luck.
    stallSpawner->spawnRate = {3, 4};
    stallSpawner->CallTaskSpawnNpcSetan();
    EXPECT_EQ(stallSpawner->currentTimer, 3);
    // 2.9 s is just short of the wait, and 0.2 s more makes 3.1, just past it.
    Seconds(2.9f);
    EXPECT_EQ(stallSpawner->JumlahSetanDiScene(), 0);
    Seconds(0.2f);
    EXPECT_EQ(stallSpawner->JumlahSetanDiScene(), 1);
}

// A row gives the state before and after SetCooldown. With 60 of 120 s gathered, half the wait is
// done, so a new spacing of 60 starts at 30; with 30 of 120, a quarter, 240 starts at 60.
struct Cooldown {
    float oldSpacing;
    float gathered;
    float newSpacing;
    float gatheredAfter;
};

// Takes its rows through WithParamInterface because the fixture already derives from GhostsWorld
// and cannot use TestWithParam as well.
class CooldownTable : public GhostsWorld, public testing::WithParamInterface<Cooldown> {};

TEST_P(CooldownTable, ANewSpacingKeepsTheShareOfTheWaitDone) {
    const Cooldown& row = GetParam();
    // Both fields are written directly to set up a wait that is partly done; SetCooldown must read
    // the old spacing before it overwrites it.
    spawner->fixSpawnRate = row.oldSpacing;
    spawner->currentCooldown = row.gathered;
    spawner->SetCooldown(row.newSpacing);
    EXPECT_FLOAT_EQ(spawner->fixSpawnRate, row.newSpacing);
    EXPECT_FLOAT_EQ(spawner->currentCooldown, row.gatheredAfter);
    EXPECT_TRUE(spawner->isFixSpawnRate);
}

// A spacing of zero had no wait to keep a share of: the new wait starts afresh.
INSTANTIATE_TEST_SUITE_P(Ghosts, CooldownTable,
                         testing::Values(Cooldown{120, 60, 60, 30}, Cooldown{120, 30, 240, 60},
                                         Cooldown{0, 5, 60, 0}));

}  // namespace
