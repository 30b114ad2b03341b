// The advertising service: loads answered on a later frame, a showing put on screen by the presenter
// and reported back, rewards only for a rewarded advertisement watched to the end, injected failures,
// and the house log in the services file.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/online/HouseAdService.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::online;

// Gives each test its own service over a folder named after the process and the test, so tests
// running side by side do not share files. A recording presenter notes each showing before it
// accepts or refuses. The calls only queue work, and answers arrive when a test pumps the service,
// so `heard` holds the callbacks in the order they were delivered.
class AdServiceTest : public testing::Test {
public:
    AdServiceTest()
        : root(fs::temp_directory_path() / ("ads-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name())),
          service(root / "services.sqlite", root / "device") {
        fs::remove_all(root);
        presenter = service.InstallPresenter([this](const AdShowing& showing) {
            shown.push_back(showing);
            return presenterAccepts;
        });
    }
    ~AdServiceTest() override { fs::remove_all(root); }

    AdId LoadOne(AdFormat format, const std::string& unit = "") {
        // The callback writes to this local, so its answer has to come within the `Pump` below.
        AdLoadResult result;
        service.Load(format, unit, [&](const AdLoadResult& r) { result = r; });
        service.Pump(0.1);
        EXPECT_EQ(result.status, Status::Success) << result.error;
        return result.ad;
    }

    /// Shows `ad`, noting what it hears; a pump later it is on screen.
    void Show(AdId ad) {
        AdEvents events;
        events.opened = [this] { heard.push_back("opened"); };
        events.impression = [this] { heard.push_back("impression"); };
        events.clicked = [this] { heard.push_back("clicked"); };
        events.closed = [this] { heard.push_back("closed"); };
        events.failedToOpen = [this](const std::string&) { heard.push_back("failed"); };
        service.Show(ad, events, [this](const AdReward&) { heard.push_back("reward"); });
        service.Pump(0.1);
    }

    int LoggedRows(const std::string& happening) {
        // Opens a second connection to the file while the service is still running, so it sees
        // just what has been written out.
        SQLite::Database db(root / "services.sqlite");
        SQLite::Statement count(db, "SELECT count(*) FROM adLog WHERE happening = ?");
        // SQLite numbers parameters from 1 but columns from 0.
        count.bind(1, happening);
        // `count(*)` yields one row even when nothing matches, so the result of the step needs no
        // check.
        count.executeStep();
        return count.getColumn(0).getInt();
    }

    fs::path root;
    HouseAdService service;
    // Holds the presenter in place; assigning an empty one leaves the service without any.
    AdPresenterInstallation presenter;
    bool presenterAccepts = true;
    std::vector<AdShowing> shown;
    std::vector<std::string> heard;
};

TEST_F(AdServiceTest, LoadAnswersOnALaterPumpForAnyUnit) {
    AdLoadResult result;
    bool answered = false;
    service.Load(AdFormat::Rewarded, "", [&](const AdLoadResult& r) {
        result = r;
        answered = true;
    });
    EXPECT_FALSE(answered);
    // No time passes, yet the answer arrives: it waits for the next pump, not for the clock.
    service.Pump(0);
    ASSERT_TRUE(answered);
    EXPECT_EQ(result.status, Status::Success);
    EXPECT_TRUE(service.CanShow(result.ad));
    EXPECT_NE(result.response.find("house"), std::string::npos);
    // A named unit is served just as the empty one was, and each load gives an advertisement of
    // its own.
    EXPECT_NE(LoadOne(AdFormat::Interstitial, "unit-7"), result.ad);
}

TEST_F(AdServiceTest, RewardedWatchedToTheEndEarnsItsRewardThenCloses) {
    AdId ad = LoadOne(AdFormat::Rewarded);
    Show(ad);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ad, ad);
    EXPECT_EQ(shown[0].format, AdFormat::Rewarded);
    EXPECT_FLOAT_EQ(shown[0].countdownSeconds, HouseAdService::kRewardedSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression"}));
    // Being shown uses the advertisement up, even while it is still on screen.
    EXPECT_FALSE(service.CanShow(ad));
    EXPECT_EQ(service.ShowingCount(), 1);

    service.ReportClicked(ad);
    service.ReportWatched(ad);
    service.ReportClosed(ad);
    EXPECT_EQ(heard.size(), 2u) << "reports are answered on a later pump";
    service.Pump(0.1);
    // Delivered in the order they were reported. The reward has to come before the close, since a
    // report made after it no longer counts.
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "clicked", "reward", "closed"}));
    EXPECT_EQ(service.ShowingCount(), 0);
    EXPECT_EQ(LoggedRows("impression"), 1);
    EXPECT_EQ(LoggedRows("click"), 1);
    EXPECT_EQ(LoggedRows("reward"), 1);
}

TEST_F(AdServiceTest, ClosedEarlyOrInterstitialEarnsNothing) {
    AdId rewarded = LoadOne(AdFormat::Rewarded);
    Show(rewarded);
    service.ReportClosed(rewarded);
    service.ReportWatched(rewarded);  // after the close: no longer on screen
    // The pump inside `LoadOne` also delivers the first showing's close.
    AdId interstitial = LoadOne(AdFormat::Interstitial);
    Show(interstitial);
    // Reported before the close, so what denies the reward here is the format and not the timing.
    service.ReportWatched(interstitial);
    service.ReportClosed(interstitial);
    service.Pump(0.1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward"), 0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "closed"), 2);
}

TEST_F(AdServiceTest, ShowingFailsToOpenWhenItCannotBeShown) {
    struct Case {
        const char* what;
        // Brings about one reason for failure and returns the advertisement to show.
        std::function<AdId(AdServiceTest&)> setUp;
    };
    const std::vector<Case> cases = {
        {"never loaded", [](AdServiceTest&) { return AdId{42}; }},
        {"shown already",
         [](AdServiceTest& t) {
             AdId ad = t.LoadOne(AdFormat::Interstitial);
             t.Show(ad);
             // The first showing went well and left its events here; only those of the second are
             // wanted.
             t.heard.clear();
             return ad;
         }},
        {"destroyed",
         [](AdServiceTest& t) {
             AdId ad = t.LoadOne(AdFormat::Interstitial);
             t.service.Destroy(ad);
             return ad;
         }},
        {"the presenter refuses",
         [](AdServiceTest& t) {
             t.presenterAccepts = false;
             return t.LoadOne(AdFormat::Rewarded);
         }},
        {"no presenter",
         [](AdServiceTest& t) {
             t.presenter = {};
             return t.LoadOne(AdFormat::Rewarded);
         }},
        {"injected",
         [](AdServiceTest& t) {
             AdId ad = t.LoadOne(AdFormat::Rewarded);
             // Injected after the load, so that the fault meets the showing.
             t.service.Inject(AdStep::Show, Fault{0, Status::InternalError, false, 1});
             return ad;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases may have made the presenter refuse or removed it, so all of it is set up
        // afresh for each case.
        heard.clear();
        presenterAccepts = true;
        presenter = service.InstallPresenter([this](const AdShowing& showing) {
            shown.push_back(showing);
            return presenterAccepts;
        });
        AdId ad = c.setUp(*this);
        Show(ad);
        service.Pump(0.1);
        // Exactly one entry: a showing that fails to open gives no impression, no close and no
        // reward, not even a pump later.
        EXPECT_EQ(heard, (std::vector<std::string>{"failed"}));
    }
}

TEST_F(AdServiceTest, InjectedLoadFailureAndDelay) {
    service.Inject(AdStep::Load, Fault{0, Status::InternalError, false, 1});
    AdLoadResult failed;
    service.Load(AdFormat::Rewarded, "", [&](const AdLoadResult& r) { failed = r; });
    service.Pump(0.1);
    EXPECT_EQ(failed.status, Status::InternalError);
    // A failed load carries the id 0.
    EXPECT_EQ(failed.ad, 0u);
    EXPECT_FALSE(failed.error.empty());

    // The load succeeds but takes two seconds, which add up over the pumps: after 1.0 it is still
    // waiting, after 2.0 it answers.
    service.Inject(AdStep::Load, Fault{2.0, Status::Success, false, 1});
    bool answered = false;
    service.Load(AdFormat::Rewarded, "", [&](const AdLoadResult&) { answered = true; });
    service.Pump(1.0);
    EXPECT_FALSE(answered);
    service.Pump(1.0);
    EXPECT_TRUE(answered);
}

TEST_F(AdServiceTest, AdDestroyedWhileOnScreenClosesAndIsForgotten) {
    AdId ad = LoadOne(AdFormat::Rewarded);
    Show(ad);
    // Destroying does not cut a showing short: its reward and close are still delivered, and then
    // the response is gone.
    service.Destroy(ad);
    service.ReportWatched(ad);
    service.ReportClosed(ad);
    service.Pump(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"opened", "impression", "reward", "closed"}));
    EXPECT_EQ(service.ResponseInfo(ad), "");
}

TEST_F(AdServiceTest, AnUnwritableLogCostsNoShowing) {
    // The folder must exist first. With nothing at that path, SQLite could create an ordinary file
    // there and the log would work.
    fs::create_directories(root);
    HouseAdService broken(root, root / "device");  // a folder is no database
    auto installed = broken.InstallPresenter([](const AdShowing&) { return true; });
    AdId ad = 0;
    broken.Load(AdFormat::Interstitial, "", [&](const AdLoadResult& r) { ad = r.ad; });
    broken.Pump(0.1);
    bool opened = false;
    // The other callbacks are left empty, and the showing has to cope with that as well as with
    // the log it cannot write.
    broken.Show(ad, AdEvents{.opened = [&] { opened = true; }});
    broken.Pump(0.1);
    EXPECT_TRUE(opened);
}

}  // namespace
