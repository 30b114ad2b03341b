// A guest's progress kept on an account: a guest names the keeper, opens the first grave and saves; at the
// menu's account card the guest asks to keep that progress, the grounds open with it and, once confirmed,
// it goes to the account, which held none; a second data folder on the same accounts file signs in to
// that account and plays on with it; a third guest's bind onto the account, which now holds progress, is
// refused and changes nothing, neither the account's progress nor the guest's.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "journeys/Journey.h"

namespace journeys {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGrave = "Plot1/Grave1";
constexpr const char* kCard = "Menu/Account";

/// Data folders that share one accounts file, each started at the menu in English as needed.
class Devices {
public:
    explicit Devices(std::unique_ptr<pilot::Pilot>& pilot)
        : pilot_(pilot),
          root_(fs::temp_directory_path() / ("frangipani-bind-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Devices() {
        pilot_.reset();
        fs::remove_all(root_);
    }

    /// The game started at the menu on the data folder `device`, signing in to the account "sari".
    void StartOn(const std::string& device) {
        pilot_.reset();
        pilot::PilotOptions options = JourneyOptions("menu");
        options.dataDir = (root_ / device).string();
        options.servicesFile = (root_ / "services.sqlite").string();
        options.account = "sari";
        pilot_ = std::make_unique<pilot::Pilot>(options);
        pilot_->Wait(1);
        pilot_->Click("Languages/en");
        pilot_->Wait(0.3);
    }

private:
    std::unique_ptr<pilot::Pilot>& pilot_;
    fs::path root_;
};

TEST_F(Journey, BindAccount) {
    Devices devices(pilot);
    auto text = [&](const std::string& label) {
        return pilot->Read(label + ":UiLabel.text").get<std::string>();
    };
    auto notice = [&] { return text(std::string(kCard) + "/Notice"); };
    auto signedIn = [&] { return pilot->Read("GPGS_Auth.isAuthenticated").get<bool>(); };
    auto graveState = [&] {
        return pilot->Read(std::string(kGrave) + ":Interactable_Lahat.state").get<std::string>();
    };
    // From the menu into the grounds, through the intro the first time; the storage decides where the
    // game comes from half a second in, and a load from the account answers a little later.
    auto play = [&] {
        pilot->Click("Play");
        pilot->Until([&] { return Has("Skip") || Has("Player"); }, 3, "the intro or the grounds");
        if (Has("Skip")) pilot->Click("Skip");
        pilot->Until([&] { return Has("Player"); }, 5, "the grounds");
        pilot->Wait(1.5);
    };
    auto nameKeeper = [&](const std::string& name) {
        pilot->Until([&] { return Has("InsertPlayerName/Card/Field"); }, 5, "the name card");
        pilot->Wait(0.5);
        pilot->Type(name);
        pilot->Click("InsertPlayerName/Card/Ok");
        pilot->Wait(0.5);
    };
    // Buying the first grave (it is free) opens it, and the purchase saves the game.
    auto openFirstGrave = [&] {
        Face(kGrave);
        pilot->Press("E");
        pilot->Wait(0.6);
        pilot->Click("Feedback/Panels/BuyDirect/Card/Buy");
        pilot->Wait(0.5);
        ASSERT_EQ(graveState(), "FLAT");
    };
    // Saving is refused for the first 3 s of a scene.
    auto saveByHand = [&] {
        pilot->Wait(3);
        pilot->Click("Hud/Save/Button");
        pilot->Wait(1);
    };
    auto answerYes = [&] {
        pilot->Until([&] { return Has("Yes"); }, 2, "the sign-in question");
        pilot->Wait(0.5);  // it pops in
        pilot->Click("Yes");
    };
    // The account card's bind from the menu: the grounds open with the guest's game, the sign-in is
    // answered yes, and the notice the bind ends with is given back.
    auto bind = [&] {
        pilot->Click(std::string(kCard) + "/Actions/Bind");
        pilot->Until([&] { return Has("Player"); }, 5, "the grounds");
        answerYes();
        std::string toast;
        pilot->Until(
            [&] {
                try {
                    toast = pilot->Read("UINotificationItem.message").get<std::string>();
                } catch (const pilot::PilotFailure&) {
                    toast.clear();  // no notice on screen yet
                }
                return toast.rfind("Your progress", 0) == 0 || toast.rfind("That account", 0) == 0 ||
                       toast.rfind("Signing in", 0) == 0 || toast.rfind("Saved games", 0) == 0;
            },
            5, "the bind's notice");
        return toast;
    };

    // A guest plays: a name, the first grave opened, a save by hand.
    devices.StartOn("first");
    Stage("guest-menu");
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(notice(), "Guest account doesn’t exist!");
    play();
    nameKeeper("Sari");
    openFirstGrave();
    saveByHand();
    int money = pilot->Read("CurrencyManager.tr").get<int>();

    // Back at the menu, the guest's progress goes to the account, which has none yet.
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_EQ(notice(), "Guest account exists!\nMoney: " + std::to_string(money));
    Stage("before-bind");
    EXPECT_EQ(bind(), "Your progress is now kept on your account");
    pilot->Wait(0.5);
    Stage("bound");
    EXPECT_TRUE(signedIn());
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari") << "the game played on is the guest's";
    // From now on this data folder signs in by itself.
    pilot->Restart();
    pilot->Until([&] { return signedIn(); }, 2, "the silent sign-in");
    Stage("bound-menu");
    EXPECT_TRUE(Has(std::string(kCard) + "/Who/SignedIn"));
    EXPECT_EQ(text(std::string(kCard) + "/Who/SignedIn"), "Signed in as sari");
    EXPECT_FALSE(Has(std::string(kCard) + "/Actions"));

    // Another data folder on the same accounts file: a guest until it signs in, then that progress.
    devices.StartOn("second");
    EXPECT_FALSE(signedIn());
    pilot->Click(std::string(kCard) + "/Actions/SignIn");
    answerYes();
    pilot->Until([&] { return signedIn(); }, 2, "signed in");
    play();
    Stage("second-grounds");
    EXPECT_FALSE(Has("InsertPlayerName/Card/Field")) << "the keeper has a name already";
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari");
    EXPECT_EQ(graveState(), "FLAT");
    EXPECT_EQ(pilot->Read("CurrencyManager.tr").get<int>(), money);

    // A third guest with progress of its own cannot bind onto the account that now holds progress.
    devices.StartOn("third");
    play();
    nameKeeper("Budi");
    openFirstGrave();
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_EQ(bind(), "That account already has progress of its own: nothing was changed");
    pilot->Wait(0.5);
    Stage("rejected");
    EXPECT_FALSE(signedIn());
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Budi") << "the guest plays on with its own progress";
    pilot->Restart();
    pilot->Wait(1);
    EXPECT_FALSE(signedIn());
    EXPECT_TRUE(Has(std::string(kCard) + "/Actions"));
    play();
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Budi") << "and finds it again at the next start";

    // The account's progress is as it was: the second data folder signs in by itself and finds it.
    devices.StartOn("second");
    pilot->Until([&] { return signedIn(); }, 2, "the silent sign-in");
    play();
    EXPECT_EQ(pilot->Read("PlayerManager.playerName"), "Sari");
    EXPECT_EQ(graveState(), "FLAT");
}

}  // namespace
}  // namespace journeys
