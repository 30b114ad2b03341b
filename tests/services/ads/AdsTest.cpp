// Advertisements in the game: the reward tiers, the floating buttons and their limit, a rewarded
// showing that pays once however often the service reports it and nothing when closed early, and the
// moments when no advertisement may appear.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/online/HouseAdService.h"
#include "engine/ui/UiButton.h"
#include "foundation/FoundationFixture.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "foundation/ui/PanelsManager.h"
#include "graveyard/graves/PanelDigObject.h"
#include "player/PlayingDeviceSelector.h"
#include "services/ads/AdsClass.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/HouseAdCard.h"
#include "services/ads/HouseAdPresenter.h"
#include "services/ads/InterstitialAdController.h"
#include "services/ads/InterstitialSpawner.h"
#include "services/ads/RewardedAdController.h"
#include "services/ads/UIButtonRewardAd.h"
#include "services/ads/UIRewardedAdSpawner.h"

namespace {

using namespace TamrokCode;
namespace fs = std::filesystem;
using Player::PLAYING_DEVICE;

/// The advertisement service, there before the world and gone after it, as the engine keeps them.
struct AdServiceHolder {
    // The process id and the test's name give each test its own database. `root` is declared
    // before `service`, whose paths are built from it.
    AdServiceHolder()
        : root(fs::temp_directory_path() / ("game-ads-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name())),
          service(root / "services.sqlite", root / "device") {}

    fs::path root;
    engine::online::HouseAdService service;
};

// The order of the bases matters: AdServiceHolder is built before FoundationTest and destroyed
// after it, so components in the world can still reach the service while they are torn down.
class AdsTest : protected AdServiceHolder, public foundationtest::FoundationTest {
protected:
    AdsTest() {
        // Comes before the asset below, whose JSON names its class as text.
        RegisterAdsTypes();
        engine::online::AdService::SetCurrent(&service);
        // One reward of 700 TR, the amount by which the payment tests expect the balance to grow.
        reward = &Asset<RewardedAd_RewardSO>("data/ads/test", R"({"type": "RewardedAd_RewardSO",
                "reward": {"rewardType": "CURRENCY", "currencyReward": {"currencyType": "TR", "amount": 700}}})");
        Toasts();
        device = &world.CreateObject("Device").AddComponent<Player::PlayingDeviceSelector>();
        // A phone by default, since a computer shows no advertisements; tests switch it to check
        // that rule.
        device->playingDevice = PLAYING_DEVICE::MOBILE;
        balances = &CurrencyManager::Instance();
        engine::SceneObject& panels = world.CreateObject("Panels");
        panels.AddComponent<PanelsManager>().parentPanels = engine::Ref<engine::SceneObject>(&panels);
        templates = &world.CreateObject("Templates");
        // What is built under here serves as a template and stays inactive; the cards and buttons
        // that tests look for are the ones opened from it.
        templates->SetActive(false);
    }
    ~AdsTest() override {
        // Runs while the service and the world both still exist, so nothing finds a current
        // service that is already gone.
        engine::online::AdService::SetCurrent(nullptr);
        fs::remove_all(root);
    }

    /// Frames with the service pumped first, as the engine does.
    void Play(double seconds) {
        // Runs whole frames until the time is reached, so it may run up to a frame over, never
        // short. Pumping first lets the world see an advertisement event in the same frame.
        for (double t = 0; t < seconds; t += kDt) {
            service.Pump(kDt);
            world.Frame(kDt);
        }
    }

    /// The ads manager with a rewarded controller and the house presenter, its advertisement loaded.
    RewardedAdController& Rewarded() {
        // Tests set up their parts by hand because a real scene would hold them; every reference
        // here is filled in before the first frame runs.
        engine::SceneObject& card = world.CreateObject("HouseAd", templates);
        auto& houseCard = card.AddComponent<HouseAdCard>();
        engine::SceneObject& ads = world.CreateObject("Ads");
        auto& controller = world.CreateObject("Rewarded", &ads).AddComponent<RewardedAdController>();
        manager = &ads.AddComponent<AdsManager>();
        manager->rewarded = engine::Ref<RewardedAdController>(&controller);
        ads.AddComponent<HouseAdPresenter>().cardTemplate = engine::Ref<HouseAdCard>(&houseCard);
        // Half a second for the first load. The check after it does not stop the test, but without
        // a loaded advertisement the showings that follow would have nothing to show.
        Play(0.5);
        EXPECT_TRUE(controller.IsLoaded());
        return controller;
    }

    HouseAdCard* OpenCard() const {
        // Finds only a card that is open as a panel, never the template. Closing makes the pointer
        // stale, so tests look it up again.
        for (const auto& panel : PanelsManager::Instance().OpenPanels())
            if (auto* card = dynamic_cast<HouseAdCard*>(panel.Get())) return card;
        return nullptr;
    }

    UIRewardedAdSpawner& Spawner() {
        engine::SceneObject& button = world.CreateObject("RewardButton", templates);
        button.AddComponent<engine::ui::UiButton>().style = "default";
        auto& source = button.AddComponent<UIButtonRewardAd>();
        auto& spawner = world.CreateObject("Buttons").AddComponent<UIRewardedAdSpawner>();
        spawner.buttonTemplate = engine::Ref<UIButtonRewardAd>(&source);
        // A single pool with a single reward, so whichever way the spawner picks, a button can
        // carry only this one.
        spawner.rewardPools.push_back({{engine::AssetRef<RewardedAd_RewardSO>(reward)}});
        return spawner;
    }

    const RewardedAd_RewardSO* reward = nullptr;
    Player::PlayingDeviceSelector* device = nullptr;
    CurrencyManager* balances = nullptr;
    // Null until `Rewarded()` or the interstitial test sets it.
    AdsManager* manager = nullptr;
    engine::SceneObject* templates = nullptr;
};

TEST(AdRewardTier, OneTierPerFourUnlockedGravesUpToTheNinth) {
    // The tier is the number of graves divided by four, rounded down and held at 8: 31 gives 7, 32
    // gives 8, and 40 gives 8 and not 10. The pairs sit on both sides of the steps.
    const std::pair<int, int> table[] = {{0, 0}, {3, 0}, {4, 1}, {7, 1}, {28, 7}, {31, 7}, {32, 8}, {40, 8}};
    for (auto [graves, tier] : table) EXPECT_EQ(UIRewardedAdSpawner::TierOf(graves), tier) << graves;
}

TEST_F(AdsTest, AtMostThreeFloatingButtonsAndOnlyOnAPhone) {
    UIRewardedAdSpawner& spawner = Spawner();
    auto& ads = world.CreateObject("Ads").AddComponent<AdsManager>();
    // Set by hand, with no controller or loading, so that readiness is the one thing the test
    // changes here.
    ads.isRewardedAdReady = true;

    // An advertisement is ready, so the device alone keeps the button away.
    device->playingDevice = PLAYING_DEVICE::PC;
    spawner.SpawnBtn();
    EXPECT_EQ(spawner.ActiveButtons(), 0);

    device->playingDevice = PLAYING_DEVICE::MOBILE;
    // Four requests for three places: the fourth is dropped without an error.
    for (int i = 0; i < 4; ++i) spawner.SpawnBtn();
    ASSERT_EQ(spawner.ActiveButtons(), 3);
    EXPECT_EQ(spawner.btnsActive[0].Get()->rewardData.Get(), reward);

    spawner.btnsActive[0].Get()->CloseItem();
    // The closed button leaves in this frame; only then is its place free for another.
    Frames(1);
    spawner.SpawnBtn();
    EXPECT_EQ(spawner.ActiveButtons(), 3);
    // The list itself is also back at three, so the closed button's entry does not stay behind and
    // use up the limit.
    EXPECT_EQ(spawner.btnsActive.size(), 3u);

    ads.isRewardedAdReady = false;
    // Frees a place first, so that a refusal can come only from the missing advertisement and not
    // from the limit.
    spawner.btnsActive[0].Get()->CloseItem();
    Frames(1);
    spawner.SpawnBtn();
    EXPECT_EQ(spawner.ActiveButtons(), 2) << "no button without an advertisement ready";
}

TEST_F(AdsTest, AButtonClickedWithNoAdvertisementReadySaysSoAndStays) {
    UIRewardedAdSpawner& spawner = Spawner();
    auto& ads = world.CreateObject("Ads").AddComponent<AdsManager>();
    ads.isRewardedAdReady = true;
    spawner.SpawnBtn();
    // Ready while the button appears, then withdrawn: a button cannot appear without an
    // advertisement, but it can outlive one.
    ads.isRewardedAdReady = false;
    UIButtonRewardAd* button = spawner.btnsActive.at(0).Get();
    button->OnClicked();
    Frames(1);
    ASSERT_NE(Toasts().Shown(NOTIF_TYPE::ERROR), nullptr);
    EXPECT_EQ(Toasts().Shown(NOTIF_TYPE::ERROR)->Message(), "Ads Not Ready Yet");
    // The click used nothing up, so the player can try the same button again later.
    EXPECT_EQ(spawner.ActiveButtons(), 1);
}

TEST_F(AdsTest, AShowingPaysOnceHoweverOftenTheRewardIsReported) {
    RewardedAdController& controller = Rewarded();
    // The balance is compared with what it was, so the test does not depend on the starting money.
    const int before = balances->tr;
    manager->ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(reward));
    Play(0.3);
    HouseAdCard* card = OpenCard();
    ASSERT_NE(card, nullptr);
    // The network reports the reward twice for this one showing.
    service.ReportWatched(1);
    service.ReportWatched(1);
    Play(0.5);
    // Marks this showing as paid, which is why the second report adds nothing: the balance grows
    // by 700, not 1400.
    EXPECT_TRUE(controller._grantedThisShow);
    EXPECT_EQ(balances->tr, before + 700);
    // Watching to the end earns the reward in the next test, so the end of the countdown is one
    // more chance to pay twice.
    Play(engine::online::HouseAdService::kRewardedSeconds);
    EXPECT_EQ(OpenCard(), nullptr) << "the card closes when its countdown runs out";
    EXPECT_EQ(balances->tr, before + 700);
    EXPECT_TRUE(controller.IsLoaded()) << "the next advertisement is loaded after the close";
}

TEST_F(AdsTest, ARewardedCardWatchedToTheEndPaysAndOneClosedEarlyPaysNothing) {
    RewardedAdController& controller = Rewarded();
    const int before = balances->tr;
    manager->ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(reward));
    Play(0.3);
    ASSERT_NE(OpenCard(), nullptr);
    OpenCard()->Close();
    // Longer than the whole countdown, so a payment that came late, after the early close, would
    // be caught too.
    Play(engine::online::HouseAdService::kRewardedSeconds + 1);
    EXPECT_EQ(balances->tr, before);
    // An early close also loads the next advertisement; the second showing below depends on it.
    ASSERT_TRUE(controller.IsLoaded());

    manager->ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(reward));
    // Nobody touches this card: it counts down, pays and closes by itself.
    Play(engine::online::HouseAdService::kRewardedSeconds + 1);
    EXPECT_EQ(OpenCard(), nullptr);
    EXPECT_EQ(balances->tr, before + 700);
}

TEST_F(AdsTest, NoAdvertisementOnAComputerOrWhileDigging) {
    // Begins with an advertisement loaded, so each refusal below comes from the device or the dig
    // and not from an empty service.
    RewardedAdController& controller = Rewarded();
    const int before = balances->tr;
    device->playingDevice = PLAYING_DEVICE::PC;
    manager->ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(reward));
    Play(0.3);
    EXPECT_EQ(OpenCard(), nullptr);

    // Back on a phone, so only the dig is left to refuse.
    device->playingDevice = PLAYING_DEVICE::MOBILE;
    engine::SceneObject& dig = world.CreateObject("DigPanel");
    // The panel's presence in the world is enough to block; it is not opened through
    // PanelsManager.
    dig.AddComponent<PanelDigObject>();
    EXPECT_FALSE(AdsClass::IsAdMoment());
    manager->ShowRewardedAd(engine::AssetRef<RewardedAd_RewardSO>(reward));
    Play(0.3);
    EXPECT_EQ(OpenCard(), nullptr);
    // A refused showing does not use up the loaded advertisement.
    EXPECT_TRUE(controller.IsLoaded());

    dig.Destroy();
    // The destroyed panel needs a frame to go before the moment counts as free again.
    Frames(1);
    EXPECT_TRUE(AdsClass::IsAdMoment());
    EXPECT_EQ(balances->tr, before);
}

TEST_F(AdsTest, EachControllerTakesTheTestOrTheRealUnit) {
    // The same four ids in both rounds; only the demo switch differs, so it alone decides which
    // pair the controllers get.
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "real");
        engine::SceneObject& ads = world.CreateObject("Ads");
        auto& interstitial =
            world.CreateObject("Interstitial", &ads).AddComponent<InterstitialAdController>();
        auto& rewarded = world.CreateObject("Rewarded", &ads).AddComponent<RewardedAdController>();
        auto& unit = ads.AddComponent<AdsManager>();
        unit.isUsingDemo = demo;
        unit.interstitialUnitId = "real-i";
        unit.rewardedUnitId = "real-r";
        unit.testInterstitialUnitId = "test-i";
        unit.testRewardedUnitId = "test-r";
        unit.interstitial = engine::Ref<InterstitialAdController>(&interstitial);
        unit.rewarded = engine::Ref<RewardedAdController>(&rewarded);
        // Called directly because no frame has run yet; the switch, the ids and the references
        // must all be set before it.
        unit.InitializeAdUnit();
        EXPECT_EQ(interstitial._adUnitId, demo ? "test-i" : "real-i");
        EXPECT_EQ(rewarded._adUnitId, demo ? "test-r" : "real-r");
        // Takes the child controllers with it. The frame after lets them go before the next round
        // makes another AdsManager.
        ads.Destroy();
        Frames(1);
    }
}

TEST_F(AdsTest, AnInterstitialShowsOnlyAtAnAdMomentWithNoPanelOpenClosesItselfAndTheNextLoads) {
    engine::SceneObject& card = world.CreateObject("HouseAd", templates);
    auto& houseCard = card.AddComponent<HouseAdCard>();
    engine::SceneObject& ads = world.CreateObject("Ads");
    auto& controller = world.CreateObject("Interstitial", &ads).AddComponent<InterstitialAdController>();
    manager = &ads.AddComponent<AdsManager>();
    manager->interstitial = engine::Ref<InterstitialAdController>(&controller);
    ads.AddComponent<HouseAdPresenter>().cardTemplate = engine::Ref<HouseAdCard>(&houseCard);
    // The tests call `ShowInterstitial` themselves and do not wait for the spawner's own timing.
    auto& spawner = world.CreateObject("Timer").AddComponent<InterstitialSpawner>();
    Play(0.5);
    ASSERT_TRUE(controller.IsLoaded());

    device->playingDevice = PLAYING_DEVICE::PC;
    spawner.ShowInterstitial();
    Play(0.3);
    EXPECT_EQ(OpenCard(), nullptr);

    device->playingDevice = PLAYING_DEVICE::MOBILE;
    engine::SceneObject& panelShape = world.CreateObject("Panel", templates);
    // A plain panel opened through the manager is enough to hold the interstitial back; unlike the
    // dig, it has nothing to do with digging.
    PanelBase* panel =
        PanelsManager::Instance().OpenPanel(engine::Ref<PanelBase>(&panelShape.AddComponent<PanelBase>()));
    ASSERT_NE(panel, nullptr);
    spawner.ShowInterstitial();
    Play(0.3);
    EXPECT_EQ(OpenCard(), nullptr) << "not over a panel the player is using";
    panel->ClosePanel();
    // Lets the closed panel leave the open ones before the next attempt.
    Play(0.3);

    spawner.ShowInterstitial();
    Play(0.3);
    // The advertisement loaded at the start is still there after two refusals.
    ASSERT_NE(OpenCard(), nullptr);
    // The card has been open for part of the 0.3 s already, so this covers the rest of its time;
    // no one closes it.
    Play(engine::online::HouseAdService::kInterstitialSeconds);
    EXPECT_EQ(OpenCard(), nullptr);
    // The next load begins only after the close, so it needs a moment of its own.
    Play(0.3);
    EXPECT_TRUE(controller.IsLoaded());
    spawner.ShowInterstitial();
    Play(0.3);
    EXPECT_NE(OpenCard(), nullptr) << "the next one shows";
}

}  // namespace
