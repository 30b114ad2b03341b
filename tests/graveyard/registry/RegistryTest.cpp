// The graveyard registry on real plots, graves and pallbearer stations: numbering, parking spots, the
// choice of team for a parked hearse, the lists a customer can be booked from, loading plots, and the
// refusal of a customer whose plot has no free parking spot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyClass.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/ui/Panel_BuyDirectSingleItem.h"
#include "foundation/ui/PanelsManager.h"
#include "foundation/ui/ShippedLook.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/hearse/MobilJenazah.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "services/save/SaveManager.h"

namespace {

using namespace TamrokCode;

// Plots are built by hand from real components, then passed to Registry(), which makes the manager
// that the static KuburanClass calls work on. A test that uses those calls must therefore call
// Registry() first, while tests of a single plot's parking spots can do without it.
class RegistryTest : public foundationtest::FoundationTest {
protected:
    RegistryTest() { RegisterGraveyardTypes(); }

    /// A plot with `graves` graves and `bases` stations, each station with its team and crew slot.
    LahanChunk& Plot(int plotIndex, int graves, int bases) {
        engine::SceneObject& root = world.CreateObject("Plot" + std::to_string(plotIndex));
        LahanChunk& plot = root.AddComponent<LahanChunk>();
        plot.index = plotIndex;
        for (int g = 0; g < graves; ++g) {
            engine::SceneObject& grave = world.CreateObject("Grave" + std::to_string(g), &root);
            plot.lahats.emplace_back(&grave.AddComponent<Interactable_Lahat>());
        }
        for (int b = 0; b < bases; ++b) {
            engine::SceneObject& station = world.CreateObject("Base" + std::to_string(b), &root);
            auto& base = station.AddComponent<Interactable_PallbearerBase>();
            engine::SceneObject& teamObject = world.CreateObject("Team", &station);
            auto& slot = teamObject.AddComponent<SkinDataEquipped>();
            auto& team = teamObject.AddComponent<AIPallbearer>();
            // The slot and the team share an object, but the team finds its slot only through this
            // reference. The slot holds no crew until Dress() is called.
            team.skinDataEquipped = engine::Ref<SkinDataEquipped>(&slot);
            base.aiPallPerson = engine::Ref<AIPallbearer>(&team);
            plot.pallbearers.emplace_back(&base);
        }
        return plot;
    }
    KuburanManager& Registry(const std::vector<LahanChunk*>& plots) {
        auto& registry = world.CreateObject("Graveyard").AddComponent<KuburanManager>();
        // The order of the plots given here decides the numbering of graves and bases across the
        // whole graveyard.
        for (LahanChunk* plot : plots) registry.lahanChunks.emplace_back(plot);
        // Graves and stations are numbered here, so the plots must already be filled when they are
        // handed in.
        registry.Initailize();
        return registry;
    }
    static AIPallbearer& Team(LahanChunk& plot, int base) {
        return *plot.pallbearers[base]->aiPallPerson.Get();
    }
    const ItemData_Skin& Crew(const std::string& id, float speed) {
        // The crew's speed travels in "variable1". A speed of 2 is written as 2.000000, which is
        // still a valid JSON number. Each id gets its own path, so crews do not replace one
        // another.
        return Asset<ItemData_Skin>("data/items/" + id, R"({"type": "ItemData_Skin", "itemID": ")" + id +
                                                            R"(", "skinType": "PALL_PERSON", "variable1": )" +
                                                            std::to_string(speed) + "}");
    }
    static void Dress(AIPallbearer& team, const ItemData_Skin& crew) {
        // Only the address is stored, so the crew asset must stay loaded for as long as the team
        // is asked for its speed.
        team.skinDataEquipped->currentSkinData = &crew;
    }
};

TEST_F(RegistryTest, GravesAndBasesAreNumberedOncePlotByPlot) {
    LahanChunk& first = Plot(0, 3, 2);
    LahanChunk& second = Plot(1, 4, 1);
    KuburanManager& registry = Registry({&first, &second});
    // With 3 graves in the first plot and 4 in the second, numbers 0 to 2 fall in the first and 3
    // to 6 in the second. Number 5 is second.lahats[5 - 3].
    for (int i = 0; i < 7; ++i) {
        Interactable_Lahat* grave = registry.GetLahatBasedOnIndex(i);
        ASSERT_NE(grave, nullptr);
        EXPECT_EQ(grave, (i < 3 ? first.lahats[i] : second.lahats[i - 3]).Get());
        // The fixture never sets this link from grave to plot; setting up the registry does.
        EXPECT_EQ(grave->lahan.Get(), i < 3 ? &first : &second);
    }
    // The first plot has bases 0 and 1, so number 2 is the second plot's first base.
    EXPECT_EQ(registry.GetPallbearBasedOnIndex(2), second.pallbearers[0].Get());
    EXPECT_EQ(registry.GetLahatBasedOnIndex(7), nullptr);
    EXPECT_EQ(registry.GetLahanBasedOnIndex(1), &second);
    EXPECT_EQ(KuburanClass::GetLahatLocalIndex(second.lahats[2].Get()), 2);
    engine::SceneObject& stray = world.CreateObject("Stray");
    // A grave that no plot lists gives 999 and not -1 or an error, so a caller must check the
    // result before using it as an index.
    EXPECT_EQ(KuburanClass::GetLahatLocalIndex(&stray.AddComponent<Interactable_Lahat>()), 999);
}

TEST_F(RegistryTest, ParkingSpotsAreBookedInOrderAndFreedSpotsAreBookedAgain) {
    LahanChunk& plot = Plot(0, 0, 0);
    std::vector<engine::SceneObject*> spots;
    for (int i = 0; i < 3; ++i) {
        spots.push_back(&world.CreateObject("Spot" + std::to_string(i)));
        plot.spotMobilJenazah.emplace_back(spots.back());
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plot.GetSpotMobilToBook().Get(), spots[i]);
    EXPECT_EQ(plot.FreeSpotCount(), 0);
    // With every spot taken the answer is an empty reference, which callers have to check for.
    EXPECT_EQ(plot.GetSpotMobilToBook().Get(), nullptr);
    // Freeing the middle spot shows that a spot is released by which object it is, not by being
    // the last one booked.
    plot.ReleaseBoookedSpotMobil(engine::Ref<engine::SceneObject>(spots[1]));
    EXPECT_EQ(plot.FreeSpotCount(), 1);
    EXPECT_EQ(plot.GetSpotMobilToBook().Get(), spots[1]);
}

TEST_F(RegistryTest, TheFastestFreeTeamOfABoughtStationIsSentAndTheEarlierWinsATie) {
    LahanChunk& plot = Plot(0, 0, 4);
    Registry({&plot});
    // The two equal speeds at the front test the tie, and the highest belongs to the one station
    // left unbought.
    const float speeds[] = {2, 2, 3, 5};
    for (int b = 0; b < 4; ++b) {
        plot.pallbearers[b]->isUnlocked = b < 3;
        Dress(Team(plot, b), Crew("crew" + std::to_string(b), speeds[b]));
    }
    // The fastest crew stands at a station not yet bought.
    EXPECT_EQ(plot.GetFastestFreePallbearer(), &Team(plot, 2));
    // Going to bury and going to pick up a customer each take a team out of the choice. The
    // answers therefore run 2, then 0 ahead of its equal 1, then 1, then none.
    Team(plot, 2).isGoingToBury = true;
    EXPECT_EQ(plot.GetFastestFreePallbearer(), &Team(plot, 0));
    Team(plot, 0).isGoingToPickupCustomer = true;
    EXPECT_EQ(plot.GetFastestFreePallbearer(), &Team(plot, 1));
    Team(plot, 1).isGoingToBury = true;
    EXPECT_EQ(plot.GetFastestFreePallbearer(), nullptr);
    // Teams out on a job still count as ready for a customer; only a busy one does not.
    EXPECT_TRUE(plot.IsAnyPallbearersReady());
    // The fourth team is left idle on purpose. The answer still turns false, so a team at an
    // unbought station does not count as ready.
    for (int b = 0; b < 3; ++b) Team(plot, b).isBusy = true;
    EXPECT_FALSE(plot.IsAnyPallbearersReady());
}

// Each grave fails at most one condition: one is free, one is booked, and one lies in a plot whose
// station has not been bought. A wrong list thus points to the rule that broke.
TEST_F(RegistryTest, ADugGraveIsReadyForACustomerOnlyUnbookedInABoughtPlotWithAFreeTeam) {
    LahanChunk& withTeam = Plot(0, 2, 1);
    LahanChunk& withoutTeam = Plot(1, 1, 1);
    Registry({&withTeam, &withoutTeam});
    withTeam.isUnlocked = withoutTeam.isUnlocked = true;
    withTeam.pallbearers[0]->isUnlocked = true;
    for (LahanChunk* plot : {&withTeam, &withoutTeam})
        for (auto& grave : plot->lahats) grave->state = LAHAT_STATE::DIGGED_EMPTY;
    withTeam.lahats[1]->isBooked = true;
    Interactable_Lahat* free = withTeam.lahats[0].Get();
    Interactable_Lahat* teamless = withoutTeam.lahats[0].Get();
    EXPECT_EQ(KuburanClass::GetAllReadyLahatToCustomer(), std::vector<Interactable_Lahat*>{free});
    // Leaving out the check for a team adds the second plot's grave but not the booked one. The
    // comparison also fixes the order, plot by plot.
    EXPECT_EQ(KuburanClass::GetAllReadyLahatToCustomerIgnorePallbearerReadyness(),
              (std::vector<Interactable_Lahat*>{free, teamless}));
    // A locked plot's graves cannot be used, nor are its bases counted.
    withoutTeam.isUnlocked = false;
    EXPECT_EQ(KuburanClass::GetAllReadyLahatToCustomerIgnorePallbearerReadyness(),
              std::vector<Interactable_Lahat*>{free});
    // The station is bought but its plot is locked, so the count stays at 1.
    withoutTeam.pallbearers[0]->isUnlocked = true;
    EXPECT_EQ(KuburanClass::GetPallbearerUnlockedAmount(), 1);
    // Even with null passed in, the one ready grave is found and returned.
    EXPECT_EQ(KuburanClass::BookLahatToFuneral(nullptr), free);
}

TEST_F(RegistryTest, TheStartingPlotIsUnlockedAndALoadGivesThePlotsItLacksTheirNewState) {
    LahanChunk& starting = Plot(0, 0, 0);
    LahanChunk& second = Plot(1, 0, 0);
    Registry({&starting, &second});
    auto& save = world.CreateObject("Save").AddComponent<SaveManager>();
    // The starting plot is unlocked by the time the first frame has run; nothing in the test sets
    // it.
    Frames(1);
    EXPECT_TRUE(starting.isUnlocked);
    EXPECT_FALSE(second.isUnlocked);
    // The list names only plot 1. Plot 0 is missing from it, so it takes its new-game state, which
    // is unlocked.
    save.loaded_lahanStatus = {{1, true}};
    save.LoadedData();
    EXPECT_TRUE(starting.isUnlocked);
    EXPECT_TRUE(second.isUnlocked);
    // A plot the saved game does not hold is as a new game has it: the second one locked again.
    save.loaded_lahanStatus = {{0, false}, {7, true}};
    save.LoadedData();
    EXPECT_FALSE(starting.isUnlocked);
    EXPECT_FALSE(second.isUnlocked);
    // An empty list puts every plot back to its new-game state, which leaves just the starting one
    // unlocked.
    save.loaded_lahanStatus = {};
    save.LoadedData();
    EXPECT_TRUE(starting.isUnlocked);
    EXPECT_EQ(KuburanClass::GetKavlingUnlockedAmount(), 1);
}

TEST_F(RegistryTest, ACustomerForAPlotWithoutAFreeSpotIsRefusedBeforeAnythingIsBooked) {
    // Plot() adds no parking spots, so the first request for one already fails. The plot has no
    // station either, yet the warning must name the parking spot.
    LahanChunk& plot = Plot(0, 1, 0);
    Registry({&plot});
    plot.isUnlocked = true;
    Interactable_Lahat& grave = *plot.lahats[0].Get();
    grave.state = LAHAT_STATE::DIGGED_EMPTY;
    engine::SceneObject& hearse = world.CreateObject("Hearse");
    auto& mobil = hearse.AddComponent<MobilJenazah>();
    int accepted = 0;
    engine::Subscription counting = KuburanClass::OnAnyCustomerAccepted.Subscribe([&] { ++accepted; });
    // Has to come before the call, so that the warning it raises can be read back through Shown().
    Toasts();
    EXPECT_FALSE(KuburanClass::SetBookPallbearAndMobilJenazah(&mobil, &grave));
    // A refusal must leave no half-made booking behind: the grave stays free, no acceptance is
    // announced and the hearse gets no destination.
    EXPECT_FALSE(grave.isBooked);
    EXPECT_EQ(accepted, 0);
    EXPECT_FALSE(mobil.lahatTujuan);
    EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), "plot.noParkingSpot");
}

TEST_F(RegistryTest, APlotIsSoldOnlyAfterEveryGraveOfThePreviousOneAndItsOwnGravesOnlyAfterIt) {
    foundationtest::LoadShippedContent({"ui"});
    auto& panels = world.CreateObject("Panels").AddComponent<PanelsManager>();
    engine::SceneObject& shapes = world.CreateObject("Templates");
    // The panel shape hangs under an inactive parent, so it serves as a template and does not run
    // as a panel in the scene.
    shapes.SetActive(false);
    engine::SceneObject& shape = world.CreateObject("BuyDirect", &shapes);
    auto& buyPanel = shape.AddComponent<Panel_BuyDirectSingleItem>();
    engine::SceneObject& buy = world.CreateObject("Buy", &shape);
    // The button sits on the same object as Btn_Purchase, whose GetButton() is pressed at the end
    // of the test.
    buy.AddComponent<engine::ui::UiButton>();
    buyPanel.btnPurchase = engine::Ref<Btn_Purchase>(&buy.AddComponent<Btn_Purchase>());
    panels.panel_BuyDirectSingleItem = engine::Ref<Panel_BuyDirectSingleItem>(&buyPanel);
    world.CreateObject("Economy").AddComponent<CurrencyManager>();
    Toasts();

    LahanChunk& first = Plot(0, 2, 0);
    LahanChunk& second = Plot(1, 1, 0);
    Registry({&first, &second});
    // The first plot is the starting one, so after this frame it is owned and its graves can be
    // worked on.
    Frames(1);
    // One of the two graves is done, so the first plot is still unfinished and the second may not
    // be sold.
    first.lahats[0]->ChangeState(LAHAT_STATE::FLAT);
    int sold = 0;
    engine::Subscription counting = KuburanClass::OnNewKavlingUnlocked.Subscribe([&] { ++sold; });

    // Asking for a grave in the locked plot must not open an offer, and neither must asking for
    // the plot itself.
    KuburanClass::UnlockingLahat(second.lahats[0].Get());
    EXPECT_FALSE(panels.IsAnyPanelActive());
    KuburanClass::UnlockingLahan(&second);
    EXPECT_FALSE(panels.IsAnyPanelActive());
    EXPECT_FALSE(Shown(NOTIF_TYPE::WARNING).empty());

    // This finishes the last grave of the first plot, the one thing that kept the same request
    // from opening the panel.
    first.lahats[1]->ChangeState(LAHAT_STATE::FLAT);
    KuburanClass::UnlockingLahan(&second);
    // The test must stop here if nothing opened, because back() on an empty list is undefined.
    ASSERT_TRUE(panels.IsAnyPanelActive());
    // The panel is taken from the open ones and not from the shape registered above, so the price
    // and button checked are those the player would see.
    auto* opened = dynamic_cast<Panel_BuyDirectSingleItem*>(panels.OpenPanels().back().Get());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->btnPurchase->GetCost().amount, 100000);
    // Exactly the price is paid in, so a balance of 0 afterwards shows that the cost was taken
    // once and in full.
    CurrencyClass::AddCurrency({CURRENCY_TYPE::TR, 100000});
    // The money arrives while the panel is already open, so a frame passes before the press to let
    // the panel take it in.
    Frames(1);
    opened->btnPurchase->GetButton()->Press();
    EXPECT_TRUE(second.isUnlocked);
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(CurrencyManager::Instance().tr, 0);
    // At least one ordinary save must be asked for; further requests are allowed.
    EXPECT_GE(saves.Count(SaveRequest::Ordinary), 1);
}

}  // namespace
