// Signing in: the silent sign-in after the first run, the confirmed manual sign-in and its fallback,
// sign-ins made for binding, and the menu's guest notice and account status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/online/SqliteGamesService.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/ui/PanelsManager.h"
#include "progression/PreferenceStore.h"
#include "services/accounts/GPGS_Auth.h"
#include "services/accounts/GPGS_AuthCallback.h"
#include "services/accounts/GuestAccountInfo.h"
#include "services/accounts/UIAccountStatus.h"

namespace {

using namespace TamrokCode;
namespace fs = std::filesystem;
using engine::online::Fault;
using engine::online::Status;
using engine::online::Step;

// Each test gets its own folder, service and world, and the three subscriptions turn the sign-in
// events into words in `heard`, so a test can check which events came and in what order.
class AccountsTest : public testing::Test {
protected:
    // One frame at 60 a second: the 0.2 s delay of the silent sign-in is 12 frames, a half-second
    // delay 30.
    static constexpr float kDt = 1.0f / 60;

    AccountsTest() {
        // The test's name and the process id keep tests that run side by side out of each other's
        // accounts and preferences.
        root = fs::temp_directory_path() /
               ("accounts-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
        // A folder left by a run that broke off could hold a remembered sign-in, which would turn
        // a guest test into a signed-in one.
        fs::remove_all(root);
        fs::create_directories(root);
        engine::text::Localization::Get().Load(engine::paths::ContentPath("strings"));
        // The expected texts are English, so the language is fixed here and not taken from the
        // machine.
        engine::text::Localization::Get().Select("en");
        prefs = std::make_unique<engine::Preferences>(root / "prefs.json");
        installedPrefs = PreferenceStore::Install(*prefs);
        service = Service();
        engine::online::GamesService::SetCurrent(service.get());

        engine::SceneObject& panelsObject = world.CreateObject("Panels");
        panels = &panelsObject.AddComponent<PanelsManager>();
        engine::SceneObject& shapes = world.CreateObject("Templates");
        // The question's template hangs under an inactive object, so it is not itself a question
        // on screen; `Question()` looks only among the open panels.
        shapes.SetActive(false);
        panels->panel_ConfirmationYesNo = engine::Ref<PopUp_ConfirmationYesNo>(
            &world.CreateObject("YesNo", &shapes).AddComponent<PopUp_ConfirmationYesNo>());
        // The events belong to the class, not to one object, so the fixture can subscribe before
        // any GPGS_Auth exists and misses nothing.
        finished = GPGS_Auth::OnAuthFinished.Subscribe(
            [this](bool ok) { heard.push_back(ok ? "auth" : "no-auth"); });
        finishedBind = GPGS_Auth::OnAuthFinishedBind.Subscribe(
            [this](bool ok) { heard.push_back(ok ? "bind" : "no-bind"); });
        started = GPGS_Auth::OnAuthStarted.Subscribe([this] { heard.push_back("started"); });
    }
    ~AccountsTest() override {
        // The localization is shared by the whole process; without the reset the next test would
        // begin with this one's strings and language.
        engine::text::Localization::Get().Reset();
        fs::remove_all(root);
    }

    /// A service on this test's accounts file, for the data folder `device`.
    std::unique_ptr<engine::online::SqliteGamesService> Service(const std::string& device = "device1") {
        // The accounts file is shared by every service made here, while `device` picks the folder
        // that remembers a sign-in. With the default, a second service acts as another run on the
        // same device.
        return std::make_unique<engine::online::SqliteGamesService>(root / "services.sqlite", "sari",
                                                                    root / device);
    }

    GPGS_Auth& Auth(bool silentOnStart = false) {
        auto& auth = world.CreateObject("Accounts").AddComponent<GPGS_Auth>();
        // Set before any frame has run, so the first frame already meets the chosen value.
        auth.trySilentOnStart = silentOnStart;
        return auth;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The service goes first, so an answer it delivers is seen by the world in the same
            // frame. A request made during the world's frame is answered at the next pump at the
            // earliest.
            service->Pump(kDt);
            world.Frame(kDt);
        }
    }

    /// The yes/no question on screen, or nullptr.
    PopUp_ConfirmationYesNo* Question() {
        // Gives the first question found. The pointer is good only while that panel is open, so
        // ask again after each answer.
        for (const auto& panel : panels->OpenPanels())
            if (auto* question = dynamic_cast<PopUp_ConfirmationYesNo*>(panel.Get())) return question;
        return nullptr;
    }

    /// Signs this data folder in once and keeps it, as an earlier run of the game would have.
    void RememberDevice() {
        // A separate service that is never made current: only what it leaves on disk outlasts this
        // method. Call it before the sign-in that should find the account.
        auto earlier = Service();
        earlier->SetConfirmation([](const std::string&, std::function<void(bool)> answer) { answer(true); });
        earlier->SignIn(engine::online::SignInMode::Manual, [](Status) {});
        for (int i = 0; i < 3; ++i) earlier->Pump(kDt);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(earlier->KeepSignedIn());
    }
    /// Whether a later run on this data folder would sign in by itself.
    bool Kept() {
        auto later = Service();
        // Starts as a failure, so a callback that never comes counts as not kept.
        Status status = Status::InternalError;
        // A silent sign-in asks nothing, so success can come only from what the data folder
        // remembers, not from the state of `service`.
        later->SignIn(engine::online::SignInMode::Silent, [&](Status s) { status = s; });
        for (int i = 0; i < 3; ++i) later->Pump(kDt);
        return status == Status::Success;
    }

    // Members are destroyed in reverse order: the subscriptions first, then `heard`, the world,
    // the service and the preferences. Keep this order, since the callbacks write to `heard` and
    // the world's components may use the service.
    fs::path root;
    std::unique_ptr<engine::Preferences> prefs;
    PreferenceInstallation installedPrefs;
    std::unique_ptr<engine::online::SqliteGamesService> service;
    engine::World world;
    PanelsManager* panels = nullptr;
    std::vector<std::string> heard;
    // Last, so that no event can reach `heard` once it is gone.
    engine::Subscription finished, finishedBind, started;
};

TEST_F(AccountsTest, TheSilentSignInStartsAFifthOfASecondAfterTheFirstRunAndOnlyOnce) {
    RememberDevice();
    GPGS_Auth& auth = Auth(true);
    // Ten frames are about 0.167 s, just short of the delay.
    Frames(10);
    EXPECT_TRUE(heard.empty()) << "not before 0.2 s";
    // The start is due at the twelfth frame, two after the ten above; the limit of three leaves
    // one for rounding in the summed frame times.
    int frames = 0;
    while (heard.empty() && frames < 10) Frames(1), ++frames;
    EXPECT_LE(frames, 3) << "at 0.2 s";
    // Only the start is heard, because the request was made after this frame's pump; the next
    // frame brings the answer.
    EXPECT_EQ(heard, (std::vector<std::string>{"started"}));
    EXPECT_TRUE(auth.AuthInProgress());
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "auth"}));
    EXPECT_TRUE(GPGS_Auth::isAuthenticated.Get());
    EXPECT_EQ(auth.AccountName(), "sari");
    EXPECT_EQ(engine::text::Localization::Get().FormatText("{account.name}"), "sari");

    // The copy that comes with a reloaded scene removes itself and signs nobody in again.
    (void)world.CreateObject("AccountsCopy").AddComponent<GPGS_Auth>();
    // Half a second, well past the 0.2 s after which a second silent sign-in would have been
    // heard.
    Frames(30);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(GPGS_Auth::TryGetInstance(), &auth);
    EXPECT_EQ(world.Find("AccountsCopy"), nullptr) << "destroyed";
}

TEST_F(AccountsTest, AManualSignInAsksFirstAndADeclineFallsBackToTheSilentOne) {
    GPGS_Auth& auth = Auth();
    Frames(1);
    // False marks an ordinary sign-in, reported on OnAuthFinished and not on the bind event.
    auth.ManualAuth(false);
    Frames(1);
    PopUp_ConfirmationYesNo* question = Question();
    ASSERT_NE(question, nullptr);
    Frames(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"started"})) << "waits for the player";
    question->SelectNo();
    // Time for the decline, the silent attempt after it and that attempt's answer. The player's no
    // is not reported by itself: the whole chain gives one start and one result.
    Frames(3);
    // No remembered account for this data folder: the silent fallback fails too.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "no-auth"}));
    EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
    EXPECT_EQ(auth.LastStatus(), Status::SignInRequired);
    EXPECT_FALSE(auth.AuthInProgress());

    // Closing the question without an answer is a no, and frees the next attempt.
    auth.RetryAuth();
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    Question()->ClosePanel();
    Frames(3);
    EXPECT_EQ(heard.back(), "no-auth");
    EXPECT_FALSE(auth.AuthInProgress());

    // Neither refusal has left a remembered account, so the yes below starts from a clean data
    // folder.
    EXPECT_FALSE(Kept());
    auth.RetryAuth();
    Frames(1);
    Question()->SelectYes();
    Frames(3);
    EXPECT_EQ(heard.back(), "auth");
    EXPECT_TRUE(GPGS_Auth::isAuthenticated.Get());
    // An ordinary sign-in is remembered at once, whereas one made for binding waits for
    // `SetAuthStatus(true)`.
    EXPECT_TRUE(Kept()) << "the next start signs in by itself";

    // A failed manual step on a data folder signed in before: the silent fallback signs in.
    service->Inject(Step::ManualSignIn, {.status = Status::InternalError});
    world.CreateObject("Button").AddComponent<GPGS_AuthCallback>().TriggerAuth();
    Frames(1);
    Question()->SelectYes();
    Frames(3);
    EXPECT_EQ(heard.back(), "auth");
    // The status is that of the last step, the silent one, and not the InternalError of the manual
    // step before it.
    EXPECT_EQ(auth.LastStatus(), Status::Success);
}

TEST_F(AccountsTest, ABindingSignInReportsOnItsOwnEventAndLeavesTheFlagToTheBind) {
    RememberDevice();
    GPGS_Auth& auth = Auth();
    auto& status = world.CreateObject("Status").AddComponent<UIAccountStatus>();
    std::vector<std::string> shown;
    auto seen = status.OnSignedIn.Subscribe([&] { shown.push_back("signed-in"); });
    auto seenGuest = status.OnGuest.Subscribe([&] { shown.push_back("guest"); });
    Frames(1);
    // The delay of 30 frames keeps the silent attempt running while the binding request arrives.
    service->Inject(Step::SilentSignIn, {.delay = 0.5});
    auth.TrySilentAuth();
    auth.ManualAuth(true);  // while the silent one runs: no second request, no question
    Frames(1);
    EXPECT_EQ(Question(), nullptr);
    Frames(40);
    // Two calls, one start: the second call only moved the running attempt's result to the bind
    // event.
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "bind"}));
    EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
    // The status may have announced a guest or nothing yet, but a binding sign-in alone must not
    // show the player as signed in.
    EXPECT_TRUE(shown.empty() || shown.back() == "guest");

    // Stands for the bind's confirmation. It changes the flag, which the status display follows,
    // without raising another sign-in event.
    auth.SetAuthStatus(true);
    EXPECT_EQ(heard.back(), "bind");
    EXPECT_TRUE(GPGS_Auth::isAuthenticated.Get());
    EXPECT_EQ(shown.back(), "signed-in");

    // The next ordinary attempt reports on the ordinary event again.
    auth.TrySilentAuth();
    Frames(40);
    EXPECT_EQ(heard.back(), "auth");

    // Turning the account off is reported as a failed ordinary sign-in, so listeners need no
    // separate event for it.
    auth.Activate(false);
    EXPECT_EQ(heard.back(), "no-auth");
    EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
    EXPECT_EQ(shown.back(), "guest");
    // Signing out when already signed out leaves the flag false.
    auth.SignOut();
    EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
}

TEST_F(AccountsTest, ABindingSignInIsKeptForLaterStartsOnlyOnceTheBindConfirmsIt) {
    GPGS_Auth& auth = Auth();
    Frames(1);
    auth.ManualAuth(true);
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    Question()->SelectYes();
    Frames(3);
    EXPECT_EQ(heard.back(), "bind");
    // Must be asked before `SetAuthStatus`, which is what makes the data folder remember the
    // account.
    EXPECT_FALSE(Kept()) << "a bind that is then refused leaves this data folder a guest";
    auth.SetAuthStatus(true);
    EXPECT_TRUE(Kept());
}

TEST_F(AccountsTest, TheGuestNoticeTellsWhetherAGuestSaveIsHereAndItsMoney) {
    struct Case {
        int guest;
        int money;
        const char* text;
    };
    // The guest flag alone decides: zero money still counts as a save, and in the last row 1500
    // left in the store is not shown without the flag.
    const Case cases[] = {
        {1, 1500, "Guest account exists!\nMoney: 1500"},
        {1, 0, "Guest account exists!\nMoney: 0"},
        {0, 1500, "Guest account doesn’t exist!"},
    };
    auto& notice = world.CreateObject("Notice").AddComponent<GuestAccountInfo>();
    std::string text;
    // Subscribed before the first frame, because the notice sends its first text then without
    // being asked.
    auto shown = notice.OnGuestAccountInfoUpdate.Subscribe([&](std::string t) { text = std::move(t); });
    Frames(1);
    EXPECT_EQ(text, "Guest account doesn’t exist!") << "nothing stored yet";
    for (const Case& c : cases) {
        prefs->SetInt("GuestAccount", c.guest);
        prefs->SetInt("GuestAccount_TR", c.money);
        notice.UpdateInfo();
        EXPECT_EQ(text, c.text);
    }
    // No `UpdateInfo` here: the last case left the English no-guest text, so a different text
    // shows that the change of language alone sent the notice again.
    engine::text::Localization::Get().Select("id");
    EXPECT_NE(text, "Guest account doesn’t exist!") << "follows the language";
}

}  // namespace
