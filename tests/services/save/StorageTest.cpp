// Where the game is loaded from and saved to, as the games service answers, fails or dawdles at each
// step; the local file across failed writes and killed processes; binding a guest's progress.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Files.h"
#include "foundation/core/LocalizedText.h"
#include "services/save/SaveFixture.h"

namespace savetest {
namespace {

namespace online = engine::online;
using online::Fault;
using online::Status;

// The helpers talk to the games service directly, past the game's own storage, so a test can set
// up and inspect the account's copy independently of the code it checks.
class StorageTest : public SaveTest {
protected:
    /// The account's saved game as it stands: its text, or nullopt when it cannot be read.
    std::optional<std::string> Cloud() {
        // An account with nothing saved gives an empty string, which is different from nullopt.
        std::optional<std::string> text;
        service->SavedGames()->Open("PlayerData", [&](Status opened, const online::SavedGame& game) {
            if (opened != Status::Success) return;
            service->SavedGames()->Read(game, [&](Status read, const online::Bytes& bytes) {
                if (read == Status::Success) text = std::string(bytes.begin(), bytes.end());
            });
        });
        // Open and read must both be answered within these 20 pumps, so delays on those steps have
        // to be cleared first. Only the service advances, not the game.
        for (int i = 0; i < 20; ++i) service->Pump(kDt);
        return text;
    }
    void SetCloud(const std::string& text) {
        // The text is captured by value because the callback runs during the pumping below. Empty
        // text commits zero bytes, which stands for an account without progress.
        service->SavedGames()->Open("PlayerData", [this, text](Status, const online::SavedGame& game) {
            service->SavedGames()->Commit(game, online::Bytes(text.begin(), text.end()), {},
                                          [](Status, const online::SavedGame&) {});
        });
        for (int i = 0; i < 20; ++i) service->Pump(kDt);
    }
    /// The game's document with another balance.
    std::string DocumentWith(int tr) {
        // Starts from the live game, so the document is complete and loading it differs in the
        // balance alone.
        auto document = nlohmann::ordered_json::parse(Serialized());
        document["tr"] = tr;
        return document.dump();
    }
    int SavedBalance(const std::string& text) { return nlohmann::json::parse(text)["tr"].get<int>(); }
};

TEST_F(StorageTest, ServiceFailuresAndDelaysDecideWhereTheGameLoadsFromAndWhereItSaves) {
    SignIn();
    Settle();
    // Three different balances, so the amount after a load tells its source: 7000 the account,
    // 5000 the local file, 15000 a new game.
    constexpr int kCloud = 7000, kLocal = 5000, kNewGame = kStartingTR;
    struct Case {
        const char* what;
        online::Step step;
        Fault fault;
        std::string cloud;  ///< What the account holds; "=" for a document of kCloud.
        int loadedTR;
        bool savesToCloud;
    };
    // The first field is the delay in seconds; the last limits the fault to one call.
    const Fault fails{0, Status::InternalError, false, 1};
    const Fault timesOut{0, Status::Timeout, false, 1};
    const Fault slow{2, Status::Success, false, 1};
    // A damaged copy is not an empty one: both load the local 5000, but only the empty account is
    // then saved to. A slow answer still counts as an answer.
    const std::vector<Case> cases = {
        {"answered", online::Step::Open, {}, "=", kCloud, true},
        {"open fails", online::Step::Open, fails, "=", kLocal, false},
        {"read times out", online::Step::Read, timesOut, "=", kLocal, false},
        {"copy damaged", online::Step::Open, {}, "{\"tr\": 1", kLocal, false},
        {"open slow", online::Step::Open, slow, "=", kCloud, true},
        {"read slow", online::Step::Read, slow, "=", kCloud, true},
        {"new account", online::Step::Open, {}, "", kLocal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string cloud = c.cloud == "=" ? DocumentWith(kCloud) : c.cloud;
        SetCloud(cloud);
        WriteFile(LocalFile(), DocumentWith(kLocal));
        // Injected only now because SetCloud opens the saved game itself and would use up a fault
        // meant for one call.
        service->Inject(c.step, c.fault);
        store->HandleAuthenticationResult(true);
        // Waits out the injected delay and a little more: 2.5 s for the slow cases.
        Step(c.fault.delay + 0.5f);
        EXPECT_FALSE(save->IsLoading());
        EXPECT_EQ(money->tr, c.loadedTR);
        EXPECT_EQ(store->SavesToCloud(), c.savesToCloud);
        service->ClearFaults();

        // One more than was loaded, so the new save differs from both prepared documents: 7001 or
        // 5001. It is forced so that the cool-down cannot hold it back.
        money->AddTR(1);
        save->SaveAll(true);
        Step(0.5f);
        if (c.savesToCloud) {
            EXPECT_EQ(SavedBalance(*Cloud()), c.loadedTR + 1);
            // The default of -1 tells a preference that was never written from a stored 0.
            EXPECT_EQ(prefs->GetInt("GuestAccount", -1), 0);
        } else {
            // The account's copy may hold progress that could not be reached: it is left as it was.
            EXPECT_EQ(Cloud(), cloud);
            EXPECT_EQ(SavedBalance(ReadFile(LocalFile())), c.loadedTR + 1);
            EXPECT_EQ(prefs->GetInt("GuestAccount", -1), 1);
            EXPECT_EQ(prefs->GetInt("GuestAccount_TR", -1), c.loadedTR + 1);
        }
    }
    // A signed-in player without the saved games keeps to this device's file.
    service->SetClientAvailable(false);
    // Without the file there is nothing to load, so the balance must return to 15000 instead of
    // staying at the 5001 left by the last case.
    fs::remove(LocalFile());
    store->HandleAuthenticationResult(true);
    Step(0.5f);
    EXPECT_EQ(money->tr, kNewGame);
    save->SaveAll(true);
    Step(0.2f);
    EXPECT_TRUE(fs::exists(LocalFile()));
}

TEST_F(StorageTest, AFailedCommitWarnsAndOneCommitAtATimeLandsTheNewestState) {
    SignIn();
    Settle();
    // Fails a single commit; the account then still holds nothing, and the 10 stay in the game's
    // balance.
    service->Inject(online::Step::Commit, {0, Status::InternalError, false, 1});
    money->AddTR(10);
    save->SaveAll(true);
    Step(0.5f);
    EXPECT_TRUE(Told(NOTIF_TYPE::WARNING, UIText("Save failed")));
    EXPECT_EQ(Cloud(), "");

    // Commits that take a second each, asked for every 0.2 s: the first goes, the newest waits.
    service->Inject(online::Step::Commit, {1, Status::Success, false, Fault::kEveryCall});
    // The first commit carries 15011 and is still under way when the other four are asked for, so
    // those must collapse into one.
    for (int i = 1; i <= 5; ++i) {
        money->AddTR(1);
        save->SaveAll(true);
        Step(0.2f);
        EXPECT_LE(service->Pending(), 1u);
    }
    // Long enough for the first commit to end and the waiting one to follow. The result is 15000 +
    // 10 + 5 = 15015; a lost last request would show less.
    Step(3);
    EXPECT_EQ(SavedBalance(*Cloud()), kStartingTR + 15);
}

TEST_F(StorageTest, AFailedWriteKeepsTheEarlierDocumentAndWarns) {
    Settle();
    save->SaveAll(true);
    Step(0.2f);
    const std::string earlier = ReadFile(LocalFile());
    // The temporary file the write goes through cannot be made.
    const fs::path blocker = LocalFile().string() + ".tmp-" + std::to_string(::getpid());
    // A folder with something in it cannot be opened as a file, nor cleared by removing a single
    // entry.
    fs::create_directories(blocker / "in-the-way");
    money->AddTR(250);
    save->SaveAll(true);
    Step(0.2f);
    EXPECT_EQ(ReadFile(LocalFile()), earlier);
    EXPECT_TRUE(Told(NOTIF_TYPE::WARNING, UIText("Save failed")));
    fs::remove_all(blocker);
    // The failure must not stick: with the way clear, the next save writes 15250, including the
    // 250 that could not be written before.
    save->SaveAll(true);
    Step(0.2f);
    EXPECT_EQ(SavedBalance(ReadFile(LocalFile())), kStartingTR + 250);
}

TEST_F(StorageTest, ADocumentWhoseFillingFailedIsNeverWritten) {
    Settle();
    save->SaveAll(true);
    Step(0.2f);
    const std::string earlier = ReadFile(LocalFile());
    // A plot gone from under the registry: its graves cannot be saved, so nothing is. Nor when the
    // registry itself is gone: a document without it would hold no grave at all.
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"a plot gone", [this] { plots[1]->Object().Destroy(); }},
        {"the registry gone", [this] { registry->Object().Destroy(); }},
    };
    for (const auto& [what, lose] : losses) {
        SCOPED_TRACE(what);
        lose();
        money->AddTR(250);
        save->SaveAll(true);
        Step(0.2f);
        // Both rounds compare with the same document, saved before anything was lost.
        EXPECT_EQ(ReadFile(LocalFile()), earlier);
        EXPECT_TRUE(Told(NOTIF_TYPE::WARNING, UIText("Save failed")));
        Step(3);
    }
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesAWholeEarlierOrLaterDocument) {
    Settle();
    // Documents large enough that a write takes a while, each told apart by its balance.
    std::vector<std::string> documents;
    for (int i = 0; i < 4; ++i) {
        auto document = nlohmann::ordered_json::parse(DocumentWith(1000 + i));
        // The filler letter differs too, 'a' to 'd', so a mixture of two documents equals neither.
        document["playerName"] = std::string(200000, static_cast<char>('a' + i));
        documents.push_back(document.dump());
    }
    // Puts a whole document in place first, so even a child killed before its first write leaves
    // something to read.
    ASSERT_EQ(engine::files::WriteAtomically(LocalFile(), documents[0]), "");
    // A fixed seed repeats the same series of waits from run to run.
    std::srand(7);
    for (int round = 0; round < 24; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop never ends, so the child cannot fall through into the rest of the test or
            // the fixture's destructor, which would delete the shared folder.
            for (int i = 0;; i = (i + 1) % 4) engine::files::WriteAtomically(LocalFile(), documents[i]);
        }
        // Between 200 and 20199 microseconds, so the kill lands at varying points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(200 + std::rand() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so nothing writes while the file is read.
        std::string error;
        ASSERT_TRUE(PlayerSaveData::FromJson(ReadFile(LocalFile()), error))
            << "round " << round << ": " << error;
        // Parsing alone would accept a wrong but well-formed file; this asks for one of the four
        // exactly.
        EXPECT_NE(std::find(documents.begin(), documents.end(), ReadFile(LocalFile())), documents.end());
    }
    store->LoadGameLocal();
    Step(0.2f);
    EXPECT_GE(money->tr, 1000);
    EXPECT_LE(money->tr, 1003);
}

TEST_F(StorageTest, AGuestsProgressBindsOnlyToAnAccountWithoutProgress) {
    // Set before the first frame, so the component does not try to sign in by itself and the
    // player stays a guest.
    world.CreateObject("Accounts").AddComponent<GPGS_Auth>().trySilentOnStart = false;
    Settle();
    // The sign-in component asks the player through a pop-up; here the player's answer is `confirm`.
    service->SetConfirmation(
        [this](const std::string&, std::function<void(bool)> answer) { answer(confirm); });
    money->AddTR(321);
    // The expected document, with a balance of 15321. It is compared without times later, since
    // its countdowns run on.
    const std::string guest = Serialized();
    struct Case {
        const char* what;
        std::string account;
        bool yes;
        std::string held;  ///< What the account holds before.
        const char* notice;
        NOTIF_TYPE kind;
    };
    // The cases build on each other: the last needs the binding made by the one before it.
    const std::vector<Case> cases = {
        {"declined", "ani", false, "", "Google sign-in failed", NOTIF_TYPE::ERROR},
        {"account with progress", "budi", true, "{\"tr\": 99}", "Binding rejected", NOTIF_TYPE::ERROR},
        {"account without", "sari", true, "", "Binding succeeded", NOTIF_TYPE::BASIC},
        {"already bound", "sari", true, "", "Already Bind to Google", NOTIF_TYPE::WARNING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto account =
            std::make_unique<online::SqliteGamesService>(folder / "services.sqlite", c.account, folder);
        // After the swap `account` holds the previous service, so the reset destroys that one and
        // the new one is made current next.
        service.swap(account);
        account.reset();
        online::GamesService::SetCurrent(service.get());
        confirm = c.yes;
        service->SetConfirmation(
            [this](const std::string&, std::function<void(bool)> answer) { answer(confirm); });
        if (!c.held.empty()) {
            bool in = false;
            // Signs in at the service only, because the account's copy is out of reach otherwise.
            // The fixture's SignIn would also mark the game as signed in, and the player would no
            // longer be a guest.
            service->SignIn(online::SignInMode::Manual, [&in](Status) { in = true; });
            while (!in) service->Pump(kDt);
            SetCloud(c.held);
        }
        store->BindGuestToGoogle_StrictNoExistingCloud();
        Step(1);
        EXPECT_TRUE(Told(c.kind, UIText(c.notice)));
        const bool bound = std::string(c.notice) == "Binding succeeded";
        if (!c.held.empty()) {
            // A rejected binding leaves the account's text exactly as it was, here {"tr": 99}.
            EXPECT_EQ(Cloud(), c.held);
        }
        if (bound) {
            EXPECT_EQ(Untimed(*Cloud()), Untimed(guest));
            EXPECT_TRUE(GPGS_Auth::isAuthenticated.Get());
            EXPECT_TRUE(store->SavesToCloud());
        } else if (std::string(c.notice) != "Already Bind to Google") {
            // The already bound case is left out, as it is still signed in from the success before
            // it. After a refusal the player remains a guest and saves stay off the account.
            EXPECT_FALSE(GPGS_Auth::isAuthenticated.Get());
            EXPECT_FALSE(store->SavesToCloud());
        }
    }
}

}  // namespace
}  // namespace savetest
