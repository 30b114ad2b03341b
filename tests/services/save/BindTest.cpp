// Binding a guest's progress when the games service fails at a step: the player is told once that the
// bind failed, never why, stays a guest, and the account's copy is left as the service left it. A bind
// that lands says when, in UTC, on the account's copy.

#include <algorithm>
#include <cmath>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "foundation/core/LocalizedText.h"
#include "services/save/SaveFixture.h"

namespace savetest {
namespace {

namespace online = engine::online;
using online::Fault;
using online::Status;

class BindTest : public SaveTest {
protected:
    BindTest() {
        world.CreateObject("Accounts").AddComponent<GPGS_Auth>().trySilentOnStart = false;
        Settle();
        // The sign-in question is answered here, not through the pop-up.
        service->SetConfirmation([](const std::string&, std::function<void(bool)> answer) { answer(true); });
    }

    /// The account's saved game as the service describes it, and its text.
    std::pair<online::SavedGame, std::string> Cloud() {
        std::pair<online::SavedGame, std::string> held;
        service->SavedGames()->Open("PlayerData", [&](Status, const online::SavedGame& game) {
            held.first = game;
            service->SavedGames()->Read(game, [&](Status, const online::Bytes& bytes) {
                held.second.assign(bytes.begin(), bytes.end());
            });
        });
        for (int i = 0; i < 10; ++i) service->Pump(kDt);
        return held;
    }
    /// How often the player is being told `text` among the errors.
    int ErrorsTold(const std::string& text) {
        const auto& waiting = NotificationManager::Instance().Queue(NOTIF_TYPE::ERROR);
        return static_cast<int>(std::count(waiting.begin(), waiting.end(), text)) +
               (Shown(NOTIF_TYPE::ERROR) == text ? 1 : 0);
    }
    /// Until every error shown has gone.
    void ErrorsGone() {
        for (int i = 0; i < 600 && NotificationManager::Instance().IsProcessing(NOTIF_TYPE::ERROR); ++i)
            Step(0.1f);
    }
};

TEST_F(BindTest, AFailedStepTellsThePlayerOnceAndLeavesAGuest) {
    struct Case {
        const char* what;
        online::Step step;
        Fault fault;
        const char* notice;
    };
    const std::vector<Case> cases = {
        {"open fails", online::Step::Open, {0, Status::InternalError, false, 1}, "Binding failed"},
        {"read times out", online::Step::Read, {0.5, Status::Timeout, false, 1}, "Binding failed"},
        {"commit fails", online::Step::Commit, {0, Status::InternalError, false, 1}, "Binding failed"},
        {"no saved games", online::Step::Open, {.times = 0}, "Saved Game client unavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ErrorsGone();
        service->Inject(c.step, c.fault);
        if (c.fault.times == 0) service->SetClientAvailable(false);
        store->BindGuestToGoogle_StrictNoExistingCloud();
        Step(1.5f);
        EXPECT_EQ(ErrorsTold(UIText(c.notice)), 1);
        EXPECT_EQ(ErrorsTold(UIText("Binding rejected")), 0);
        EXPECT_EQ(Shown(NOTIF_TYPE::BASIC), "");
        EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
        EXPECT_FALSE(store->isAuthenticated);
        EXPECT_FALSE(store->SavesToCloud());
        service->ClearFaults();
        EXPECT_EQ(Cloud().second, "") << "the account holds nothing of the guest's";
    }

    store->BindGuestToGoogle_StrictNoExistingCloud();
    Step(1);
    const auto [game, text] = Cloud();
    EXPECT_EQ(Untimed(text), Untimed(Serialized()));
    std::smatch when;
    ASSERT_TRUE(std::regex_match(game.description, when,
                                 std::regex("Bind guest \u2192 account \\(strict, first upload\\) \u2022 "
                                            "(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC")))
        << game.description;
    std::tm parts{};
    ASSERT_NE(strptime(when[1].str().c_str(), "%Y-%m-%d %H:%M:%S", &parts), nullptr);
    EXPECT_LE(std::abs(std::difftime(timegm(&parts), std::time(nullptr))), 60) << "the time is UTC";
}

}  // namespace
}  // namespace savetest
