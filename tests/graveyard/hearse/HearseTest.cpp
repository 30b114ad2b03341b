// Hearses on a real navigation mesh: the spawner and its queue, the fed-up wait, taking the coffin, the
// reception panel's refusals, the customer pool's reach and the walk out of the counter.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/player/PlayerManager.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/hearse/MobilJenazahManager.h"
#include "graveyard/hearse/NgantriManager.h"
#include "graveyard/hearse/Panel_PenerimaanTamu.h"
#include "graveyard/hearse/PoolingDataCustomer.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "player/PlayerTypes.h"

namespace {

using namespace TamrokCode;
using engine::Vec3;

// Sets up flat ground 80 m square with a queue that has its head at the origin and runs towards
// negative z, an exit 30 m to the side, and an inactive hearse that tests copy. Tests either let
// the spawner make hearses or place them by hand.
class HearseTest : public foundationtest::FoundationTest {
protected:
    HearseTest() {
        RegisterGraveyardTypes();
        Player::RegisterPlayerTypes();
        engine::nav::NavBakeInput ground;
        // Two triangles cover the square, wound so that their normals point up. The mesh is baked
        // before any agent exists, because the hearses drive on it.
        ground.AddTriangles({{-40, 0, -40}, {40, 0, -40}, {40, 0, 40}, {-40, 0, 40}}, {0, 2, 1, 0, 3, 2});
        EXPECT_TRUE(navigation.Bake(ground, engine::nav::NavBakeSettings{}, {}));

        engine::SceneObject& line = world.CreateObject("Queue");
        queue = &line.AddComponent<NgantriManager>();
        queue->tempatTujuan = &Point("Head", {0, 0, 0});
        queue->tempatNgantri = &Point("Start", {0, 0, -2});
        queue->queueSpacing = 6;
        // The subscription is kept in a member, so arrivals are counted for the whole test.
        arrivalCount = queue->OnFirstQueueArrived.Subscribe([this] { ++arrivals; });
        exit = &Point("Exit", {30, 0, 0});

        engine::SceneObject& shape = world.CreateObject("HearseTemplate");
        // The template stays inactive and so takes no place in the queue itself. Copies are
        // switched on after they have been placed.
        shape.SetActive(false);
        auto& agent = shape.AddComponent<engine::nav::NavAgent>();
        agent.speed = 10;
        agent.acceleration = 20;
        agent.radius = 1.5f;
        agent.stoppingDistance = 0.3f;
        hearseTemplate = &shape.AddComponent<MobilJenazah>();
        hearseTemplate->agent = &agent;
        hearseTemplate->ngantriManager = queue;
        hearseTemplate->positionExit = exit;
        hearseTemplate->exitStoppingDistance = 1;
        // Long enough that no hearse gives up during these short tests. The Hearse helper
        // overwrites it with the patience a test asks for.
        hearseTemplate->rateDurationCapekNgantri = {100, 101};

        engine::SceneObject& spawning = world.CreateObject("Spawner");
        // The object is off while the component is added and goes on once the queue is assigned,
        // so the spawner doesn't start without one.
        spawning.SetActive(false);
        spawner = &spawning.AddComponent<MobilJenazahManager>();
        spawner->ngantriManager = queue;
        spawning.SetActive(true);
        Toasts();
    }

    engine::SceneObject& Point(const std::string& name, Vec3 at) {
        engine::SceneObject& point = world.CreateObject(name);
        point.SetPosition(at);
        return point;
    }

    /// A hearse made from the template at `at`, fed up after `fedUpSeconds`.
    MobilJenazah& Hearse(const std::string& name, Vec3 at, int fedUpSeconds = 100) {
        // The patience is written into the shared template just before copying, and the copy
        // carries it along. The value stays in the template, but the next call sets its own.
        hearseTemplate->rateDurationCapekNgantri = {fedUpSeconds, fedUpSeconds + 1};
        engine::SceneObject& made = world.Instantiate(hearseTemplate->Object(), at, engine::Quat(1, 0, 0, 0));
        made.SetName(name);
        made.SetActive(true);
        return *made.GetComponent<MobilJenazah>();
    }

    // Steps a frame first and tests afterwards, so a condition that already holds still costs one
    // frame. With a condition that can't hold it simply lets the time pass and returns false.
    bool RunUntil(float seconds, const std::function<bool()>& done) {
        for (float t = 0; t < seconds; t += kDt) {
            Frames(1);
            if (done()) return true;
        }
        return false;
    }

    int HearseCount() const {
        int count = 0;
        // Looks at root objects that are active, which leaves the template out. A hearse marked
        // for destruction no longer counts, even if it is still in the world.
        for (engine::SceneObject* root : world.Roots())
            if (root->ActiveInHierarchy() && root->GetComponent<MobilJenazah>() && !root->Destroying())
                ++count;
        return count;
    }

    /// A plot of one dug grave with `spots` parking spots, in a registry.
    Interactable_Lahat& PlotWithDugGrave(int spots) {
        plot = &world.CreateObject("Plot").AddComponent<LahanChunk>();
        plot->isUnlocked = true;
        for (int i = 0; i < spots; ++i)
            plot->spotMobilJenazah.emplace_back(&Point("Spot" + std::to_string(i), {-10.0f - 6 * i, 0, 5}));
        // The grave is a bare component, not the shipped template, as these tests need its state
        // and booking but no models.
        auto& lahat = world.CreateObject("Grave").AddComponent<Interactable_Lahat>();
        plot->lahats.emplace_back(&lahat);
        lahat.lahan = plot;
        auto& registry = world.CreateObject("Registry").AddComponent<KuburanManager>();
        registry.lahanChunks.emplace_back(plot);
        Frames(1);
        // The state is forced after the links are made and the first frame has run, so the grave
        // counts as ready without any digging.
        lahat.ChangeState(LAHAT_STATE::DIGGED_EMPTY);
        return lahat;
    }

    engine::nav::Navigation navigation{world};
    NgantriManager* queue = nullptr;
    /// Makes no hearse until a test gives it the template; the hub asks it for the head of the queue.
    MobilJenazahManager* spawner = nullptr;
    MobilJenazah* hearseTemplate = nullptr;
    engine::SceneObject* exit = nullptr;
    LahanChunk* plot = nullptr;
    int arrivals = 0;
    engine::Subscription arrivalCount;
};

TEST_F(HearseTest, SpawnerKeepsThreeQueuedAndRefillsWhenTheHeadLeaves) {
    // Handing over the template is what sets the spawner to work, so this test alone gets hearses
    // it didn't place.
    spawner->mobilJenazahTemplate = hearseTemplate;
    spawner->positionSpawn = &Point("Spawn", {0, 0, -30});

    ASSERT_TRUE(RunUntil(15, [&] { return arrivals == 1 && queue->JumlahAntrian() == 3; }));
    // Lets 4 s pass, longer than the 2.5 s in which a refill is expected below, so a fourth hearse
    // would have had its chance to appear.
    RunUntil(4, [] { return false; });
    EXPECT_EQ(HearseCount(), 3) << "no fourth hearse while three are queued";
    MobilJenazah* head = spawner->GetFirstQueueChasierMobilJenazah();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->nameState, "MobilJenazahStateNunggu");
    EXPECT_TRUE(head->CheckNpcAntrianPertama());

    int rejected = 0;
    engine::Subscription counting = head->OnRejected.Subscribe([&] { ++rejected; });
    // The rejected hearse gives up its place at once, and the queue falls from 3 to 2 while it is
    // still driving away.
    head->TamuDitolak();
    EXPECT_EQ(head->nameState, "MobilJenazahStatePergi") << "the state has changed before OnRejected";
    EXPECT_EQ(rejected, 1);
    EXPECT_EQ(queue->JumlahAntrian(), 2);
    // The queue is counted here, not the hearses: until the rejected one reaches the exit there
    // can be four in the world.
    EXPECT_TRUE(RunUntil(2.5f, [&] { return queue->JumlahAntrian() == 3; }))
        << "refilled within one spawn interval";
    EXPECT_TRUE(RunUntil(10, [&] { return arrivals == 2; })) << "the next head arrives and is announced";
    EXPECT_TRUE(RunUntil(10, [&] { return HearseCount() == 3; }))
        << "the rejected hearse is gone at the exit";
}

// The second hearse has 2 s of patience and the head 100 s, so one of them gives up from the
// middle of the line. Its leaving must not shift or disturb the one in front.
TEST_F(HearseTest, AFedUpHearseLeavesFromBehindTheHeadAndTheHeadWaitsOn) {
    MobilJenazah& head = Hearse("Head", {0, 0, -4});
    MobilJenazah& second = Hearse("Second", {0, 0, -10}, 2);
    int fedUp = 0;
    engine::Subscription counting = second.OnCapekNgantri.Subscribe([&] { ++fedUp; });
    ASSERT_TRUE(RunUntil(6, [&] { return fedUp > 0; }));
    EXPECT_EQ(fedUp, 1);
    EXPECT_EQ(second.nameState, "MobilJenazahStatePergi");
    EXPECT_EQ(queue->JumlahAntrian(), 1);
    // Index 0 is the head of the queue, so the first hearse has kept its place.
    EXPECT_EQ(queue->GetAgentOrderIndex(*head.agent), 0);
    EXPECT_EQ(head.nameState, "MobilJenazahStateNunggu");
}

// The hearse is set up by hand as if it had already driven to its plot. A pallbearer and the
// player may both reach for the coffin, and whoever comes second must change nothing.
TEST_F(HearseTest, ACoffinIsTakenOnceAndItsSpotIsFreeAtOnce) {
    PlotWithDugGrave(1);
    MobilJenazah& hearse = Hearse("Parked", {-10, 0, 5});
    hearse.kavling = plot;
    // Asking for the spot also books it, which is why the one-spot plot has none free when checked
    // below.
    hearse.lahanTransform = plot->GetSpotMobilToBook();
    hearse.isMobilArrivedOnKavling = true;
    hearse.ChangeStateToNuruninPenumpang();
    plot->SetMobilJenazahArrived(&hearse);
    ASSERT_EQ(plot->FreeSpotCount(), 0);
    int picked = 0;
    engine::Subscription counting = hearse.OnPickedEvent.Subscribe([&] { ++picked; });

    // Three pick-ups by two routes, one event. A second release of the spot must not raise the
    // free count above 1 either.
    hearse.OnPickedUpByPallbearer();
    hearse.PickedUpByPlayer();
    hearse.OnPickedUpByPallbearer();
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(hearse.IsPicked());
    EXPECT_EQ(plot->FreeSpotCount(), 1) << "free for the next booking before the hearse has left";
    EXPECT_TRUE(plot->mobilJenazahArrived.empty());
    // The hearse gets two frames to change to its leaving state. The spot was already free before
    // them.
    Frames(2);
    EXPECT_EQ(hearse.nameState, "MobilJenazahStatePergi");
}

TEST_F(HearseTest, AcceptingWithNoFreeParkingSpotIsRefusedBeforeAnythingIsBooked) {
    Interactable_Lahat& lahat = PlotWithDugGrave(1);
    // Books the one spot with no hearse to go with it, so the plot has a ready grave but no place
    // to park.
    plot->GetSpotMobilToBook();
    MobilJenazah& hearse = Hearse("Waiting", {0, 0, -1});
    ASSERT_TRUE(RunUntil(5, [&] { return hearse.nameState == "MobilJenazahStateNunggu"; }));
    // Opened from a menu: no desk, and the panel still follows the head of the queue.
    auto& panel = world.CreateObject("Reception").AddComponent<Panel_PenerimaanTamu>();
    Frames(1);
    // The panel picked both by itself in its first frame: the hearse waiting at the head and the
    // dug grave. Nothing was chosen by the test.
    ASSERT_EQ(panel.currentMobilJenazah.Get(), &hearse);
    ASSERT_EQ(panel.currentSelectedLahat.Get(), &lahat);

    panel.AcceptGuest();
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), UIText("plot.noParkingSpot"));
    // The parking spot has to be found before the grave is booked. In the other order this refusal
    // would leave a booked grave that no customer is coming for.
    EXPECT_FALSE(lahat.isBooked);
    EXPECT_EQ(hearse.nameState, "MobilJenazahStateNunggu");
    EXPECT_EQ(queue->JumlahAntrian(), 1);
    EXPECT_EQ(panel.currentMobilJenazah.Get(), &hearse) << "the panel keeps the customer";

    // With the spot free again the same call succeeds, which shows that the refusal left both the
    // customer and the panel's choice in place.
    plot->ReleaseBoookedSpotMobil(plot->spotMobilBooked.front());
    panel.AcceptGuest();
    EXPECT_TRUE(lahat.isBooked);
    EXPECT_EQ(hearse.nameState, "MobilJenazahStateGoToParkingKavling");
    EXPECT_EQ(hearse.lahanTransform, plot->spotMobilJenazah.front());
    EXPECT_FALSE(panel.currentMobilJenazah);
    panel.ClosePanel();
    Frames(1);
}

TEST_F(HearseTest, TheReceptionWithNoDugGraveShowsItsHintAndRefusesUntilAGraveIsDug) {
    // Four parking spots, so the missing grave is the one reason left for a refusal.
    Interactable_Lahat& lahat = PlotWithDugGrave(4);
    lahat.ChangeState(LAHAT_STATE::FLAT);
    MobilJenazah& hearse = Hearse("Waiting", {0, 0, -1});
    ASSERT_TRUE(RunUntil(5, [&] { return hearse.nameState == "MobilJenazahStateNunggu"; }));
    engine::SceneObject& root = world.CreateObject("Reception");
    auto& panel = root.AddComponent<Panel_PenerimaanTamu>();
    panel.noGraveReadyAtAll = &world.CreateObject("NoneReady", &root);
    panel.kavlingNotReadyObj = &world.CreateObject("PlotNotReady", &root);
    Frames(1);
    EXPECT_TRUE(panel.noGraveReadyAtAll->ActiveSelf());
    EXPECT_TRUE(panel.kavlingNotReadyObj->ActiveSelf());
    // The plot is selected even though it has no grave ready, so the panel still has something to
    // show beside its two hints.
    EXPECT_EQ(panel.currentSelectedLahanKavling.Get(), plot);

    panel.AcceptGuest();
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), UIText("Lahat Tidak Dipilih!"));
    EXPECT_FALSE(lahat.isBooked);
    EXPECT_EQ(hearse.nameState, "MobilJenazahStateNunggu");

    // Dug while the panel stays open (a hired digger's work): it is offered, and taken.
    lahat.ChangeState(LAHAT_STATE::DIGGED_EMPTY);
    // The panel must follow the grave's change of state while it is open. No frame is run and
    // nothing is reopened between the change and this check.
    EXPECT_EQ(panel.currentSelectedLahat.Get(), &lahat);
    EXPECT_FALSE(panel.noGraveReadyAtAll->ActiveSelf());
    EXPECT_FALSE(panel.kavlingNotReadyObj->ActiveSelf());
    panel.AcceptGuest();
    EXPECT_TRUE(lahat.isBooked);
    EXPECT_EQ(hearse.nameState, "MobilJenazahStateGoToParkingKavling");
}

// Three graves reach 5 of 10 customers but 1 of 5, so the reach is no fixed share of the
// catalogue. It grows with the graves until 15 of them open all ten, and more graves can't take it
// past the catalogue's size.
TEST_F(HearseTest, CustomerDrawLimitWidensWithUnlockedGravesAndNeverFallsBelowOne) {
    struct Row {
        int unlocked, catalogue, limit;
    };
    const Row rows[] = {{0, 10, 1},   {1, 10, 3},   {2, 10, 4},  {3, 10, 5},  {5, 10, 5},
                        {6, 10, 6},   {8, 10, 7},   {10, 10, 8}, {12, 10, 9}, {14, 10, 9},
                        {15, 10, 10}, {32, 10, 10}, {1, 5, 1},   {3, 5, 1},   {15, 1, 1}};
    for (const Row& row : rows)
        EXPECT_EQ(PoolingDataCustomer::DrawLimit(row.unlocked, row.catalogue), row.limit)
            << row.unlocked << " graves, " << row.catalogue << " customers";
}

// The walk out takes place in the frames after the call, and the player may be moved elsewhere in
// between. He must then be left where he is, not pulled back to the counter.
TEST_F(HearseTest, TheCounterWalksThePlayerOutUnlessSomethingElseMovedHim) {
    struct Row {
        const char* name;
        bool teleported;
    };
    for (const Row& row : {Row{"still behind the desk", false}, Row{"teleported by a quest", true}}) {
        SCOPED_TRACE(row.name);
        engine::SceneObject& desk = world.CreateObject("Loket");
        auto& loket = desk.AddComponent<Interactable_Loket>();
        loket.insidePosition = &Point("Inside", {0, 0, 0});
        loket.exitPosition = &Point("Outside", {0, 0, -2});
        engine::SceneObject& player = world.CreateObject("Player");
        player.AddComponent<Player::PlayerManager>();
        Frames(1);

        loket.ExitChasierMode();
        const Vec3 teleport{20, 0, 20};
        // Moved after leaving was requested but before a frame has run, so the walk meets a player
        // who is no longer behind the desk.
        if (row.teleported) player.SetPosition(teleport);
        Frames(10);
        const Vec3 expected = row.teleported ? teleport : Vec3{0, 0, -2};
        EXPECT_LT(glm::distance(player.Position(), expected), 0.05f);
        // Both rows share one world, so the desk and the player are removed and a frame is run
        // before the next row creates its own.
        desk.Destroy();
        player.Destroy();
        Frames(1);
    }
}

}  // namespace
