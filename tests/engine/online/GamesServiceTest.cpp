/*
 * Runs SqliteGamesService against real files to pin down sign-in, saved games, injected faults,
 * damaged storage and several processes writing at once. Every service in a test opens the same
 * database file below a temporary folder; the account and the device folder tell them apart, so
 * one test can play several players and devices. A request only queues work: its answer arrives
 * from a later Pump or from the service's own Settle. The static helpers therefore ask, pump until
 * nothing is pending and return what the callback stored. A successful sign-in has to come before
 * any saved game helper, because SavedGames() is null until then.
 */
#include "engine/online/GamesService.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/online/SqliteGamesService.h"

namespace engine::online {
namespace {
namespace fs = std::filesystem;

// Both conversions copy by range, not up to a terminator, so zero bytes inside saved data survive
// the trip and a comparison covers the whole content.
Bytes ToBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Gives each test its own folder tree, named after the test and the process id so that test
// processes running side by side do not share files.
class GamesServiceTest : public testing::Test {
protected:
    GamesServiceTest() {
        root = fs::temp_directory_path() /
               ("games-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        // Clears what an earlier run with the same name and process id may have left, since a
        // killed run never reaches the destructor.
        fs::remove_all(root);
        fs::create_directories(root / "device1");
        fs::create_directories(root / "device2");
        // The "shared" folder is not made here, so a service has to create it along with the file;
        // the damaged file test makes it by hand because it writes the file itself.
        file = root / "shared" / "services.sqlite";
    }
    ~GamesServiceTest() override { fs::remove_all(root); }

    /// A service on the shared file for one device folder, whose question is answered `yes`.
    std::unique_ptr<SqliteGamesService> Device(const std::string& folder, const std::string& account = "sari",
                                               bool yes = true) {
        // Calling this twice with one folder models the same device started again: the second
        // service shares nothing in memory with the first, only what is on disk.
        auto service = std::make_unique<SqliteGamesService>(file, account, root / folder);
        // The answer is given while the question is still being asked. `yes` is captured by value
        // because the stored function outlives this call.
        service->SetConfirmation(
            [yes](const std::string&, std::function<void(bool)> answer) { answer(yes); });
        return service;
    }

    /// Pumps at 60 frames a second until nothing is pending (or a minute has passed).
    static void Settle(GamesService& service) {
        // The minute is pumped time, not waiting time: a 2 s delay costs about 120 quick
        // iterations. The cap matters for requests that are never answered, which stay pending and
        // would otherwise loop forever.
        for (int frame = 0; frame < 3600 && service.Pending() > 0; ++frame) service.Pump(1.0 / 60);
    }

    static Status SignIn(GamesService& service, SignInMode mode) {
        // The callback writes to this local by reference, so the answer has to arrive before the
        // helper returns; Settle sees to that for any delay under a minute. A request still
        // unanswered then fails the expectation and reads as InternalError.
        std::optional<Status> result;
        service.SignIn(mode, [&](Status status) { result = status; });
        Settle(service);
        EXPECT_TRUE(result.has_value());
        return result.value_or(Status::InternalError);
    }

    static std::pair<Status, SavedGame> Open(GamesService& service, const std::string& name = "PlayerData") {
        // Starts as a failure, so a callback that never runs cannot pass for a successful open.
        // The service must be signed in, as the SavedGames() pointer is used unchecked.
        std::pair<Status, SavedGame> result{Status::InternalError, {}};
        service.SavedGames()->Open(name, [&](Status status, const SavedGame& game) {
            result = {status, game};
        });
        Settle(service);
        return result;
    }

    static std::pair<Status, std::string> Read(GamesService& service, const SavedGame& game) {
        // The text "unanswered" keeps a missing answer apart from an empty saved game, which reads
        // as "".
        std::pair<Status, std::string> result{Status::InternalError, "unanswered"};
        service.SavedGames()->Read(game, [&](Status status, const Bytes& data) {
            result = {status, ToText(data)};
        });
        Settle(service);
        return result;
    }

    static std::pair<Status, SavedGame> Commit(GamesService& service, const SavedGame& game,
                                               const std::string& text, SavedGameUpdate update = {}) {
        // The returned SavedGame carries the details after the commit. The handle passed in is
        // left as it was, and tests go on using it for further commits and reads.
        std::pair<Status, SavedGame> result{Status::InternalError, {}};
        service.SavedGames()->Commit(game, ToBytes(text), update, [&](Status status, const SavedGame& now) {
            result = {status, now};
        });
        Settle(service);
        return result;
    }

    fs::path root;
    fs::path file;
};

TEST_F(GamesServiceTest, AnswersComeOnALaterPumpAfterTheirDelayInTheOrderTheyFallDue) {
    auto service = Device("device1");
    std::vector<std::string> heard;
    // With `times` at 1 the delay is spent on the first sign-in, so the second one, asked later,
    // is answered earlier.
    service->Inject(Step::SilentSignIn, {.delay = 0.5, .times = 1});
    service->SignIn(SignInMode::Silent, [&](Status) { heard.push_back("slow"); });
    service->SignIn(SignInMode::Silent, [&](Status status) {
        heard.push_back("quick");
        // Asked from inside an answer: still heard on a later pump, never the current one.
        service->SignIn(SignInMode::Silent, [&](Status) { heard.push_back("nested"); });
        EXPECT_EQ(status, Status::SignInRequired);
    });
    EXPECT_TRUE(heard.empty()) << "nothing is answered at once";
    // Running total 0.1 s: "quick" has no delay and is due on the first pump, while "slow" still
    // needs 0.4 s.
    service->Pump(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick"}));
    service->Pump(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick", "nested"}));
    service->Pump(0.2);
    EXPECT_EQ(heard.size(), 2u) << "0.4 s of the 0.5 s delay have passed";
    // The pumps now add up to 0.1 + 0.1 + 0.2 + 0.1 = 0.5 s, and an answer is due once its full
    // delay has passed.
    service->Pump(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick", "nested", "slow"}));

    service->Inject(Step::SilentSignIn, {.delay = Fault::kNever});
    service->SignIn(SignInMode::Silent, [&](Status) { heard.push_back("never"); });
    // Ten seconds of frames, pumped by hand because the Settle helper would go on for its whole
    // minute.
    for (int frame = 0; frame < 600; ++frame) service->Pump(1.0 / 60);
    EXPECT_EQ(heard.size(), 3u);
    // A request held for good still counts as pending, so a loop that waits for zero needs a
    // limit.
    EXPECT_EQ(service->Pending(), 1u);
}

TEST_F(GamesServiceTest, SilentSignInSucceedsOnlyWhereASignInWasKept) {
    auto first = Device("device1", "sari");
    // Constructing the service touches no file; the first request does, even one that ends in
    // SignInRequired.
    EXPECT_FALSE(fs::exists(file)) << "made on first use";
    EXPECT_EQ(SignIn(*first, SignInMode::Silent), Status::SignInRequired);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(first->IsSignedIn());
    EXPECT_EQ(first->SavedGames(), nullptr);

    // Uses the same device folder as `first`, so a refusal that was wrongly stored would show up
    // in the silent sign-in below.
    auto declined = Device("device1", "sari", false);
    EXPECT_EQ(SignIn(*declined, SignInMode::Manual), Status::Canceled);
    EXPECT_EQ(SignIn(*declined, SignInMode::Silent), Status::SignInRequired) << "a no is not remembered";

    std::string asked;
    // Replaces the answer set by Device to record which account name the question mentions.
    first->SetConfirmation([&](const std::string& account, std::function<void(bool)> answer) {
        asked = account;
        answer(true);
    });
    EXPECT_EQ(SignIn(*first, SignInMode::Manual), Status::Success);
    EXPECT_EQ(asked, "sari");
    EXPECT_EQ(first->AccountName(), "sari");
    EXPECT_NE(first->SavedGames(), nullptr);
    // The temporary service lives until the end of this statement, long enough for the helper to
    // pump it. It has the same folder and account as `first`, so only the missing KeepSignedIn
    // call makes the silent sign-in fail.
    EXPECT_EQ(SignIn(*Device("device1"), SignInMode::Silent), Status::SignInRequired)
        << "signed in for this run only until the sign-in is kept";
    EXPECT_TRUE(first->KeepSignedIn());

    // The same device folder started again signs in silently to the account it kept, whatever account
    // a manual sign-in would now use; another device folder on the same file does not.
    auto again = Device("device1", "budi");
    EXPECT_EQ(SignIn(*again, SignInMode::Silent), Status::Success);
    EXPECT_EQ(again->AccountName(), "sari");
    auto other = Device("device2", "sari");
    EXPECT_EQ(SignIn(*other, SignInMode::Silent), Status::SignInRequired);

    // Built without Device, so no confirmation is set. A manual sign-in then ends as Canceled
    // instead of staying pending with nobody to answer it.
    auto nobodyToAsk = std::make_unique<SqliteGamesService>(file, "sari", root / "device2");
    EXPECT_EQ(SignIn(*nobodyToAsk, SignInMode::Manual), Status::Canceled);
    EXPECT_FALSE(nobodyToAsk->KeepSignedIn()) << "no one is signed in";
}

TEST_F(GamesServiceTest, AQuestionAnsweredLaterIsHeardOnTheNextPump) {
    // Device would answer the question at once; here the answer function is stored in `pending`
    // and called by the test when it chooses.
    auto service = std::make_unique<SqliteGamesService>(file, "sari", root / "device1");
    std::function<void(bool)> pending;
    service->SetConfirmation([&](const std::string&, std::function<void(bool)> answer) { pending = answer; });
    std::optional<Status> result;
    service->SignIn(SignInMode::Manual, [&](Status status) { result = status; });
    ASSERT_TRUE(pending) << "the question is put at once";
    // Half a second of frames passes without an answer, so waiting on the player does not run out
    // in that time.
    for (int frame = 0; frame < 30; ++frame) service->Pump(1.0 / 60);
    EXPECT_FALSE(result) << "the service waits for the player";
    // Answering settles the outcome but does not run the sign-in callback; that waits for the next
    // Pump. Were the second call to override the first, the result at the end would be Canceled
    // instead of Success.
    pending(true);
    pending(false);  // a second answer is ignored
    EXPECT_FALSE(result);
    service->Pump(1.0 / 60);
    EXPECT_EQ(result, Status::Success);
}

TEST_F(GamesServiceTest, SavedGamesBelongToTheAccountAndAreSharedByItsDevices) {
    auto sari = Device("device1", "sari");
    ASSERT_EQ(SignIn(*sari, SignInMode::Manual), Status::Success);
    auto [opened, game] = Open(*sari);
    ASSERT_EQ(opened, Status::Success);
    EXPECT_EQ(game.name, "PlayerData");
    EXPECT_EQ(game.size, 0u);
    EXPECT_EQ(Read(*sari, game), std::make_pair(Status::Success, std::string())) << "first open: empty";

    auto [committed, now] =
        Commit(*sari, game, "{\"tr\":1500}", {.description = "first", .playedTimeMs = 60000});
    ASSERT_EQ(committed, Status::Success);
    EXPECT_EQ(now.description, "first");
    EXPECT_EQ(now.playedTimeMs, 60000);
    // The size counts bytes of the stored data: {"tr":1500} has 11 characters.
    EXPECT_EQ(now.size, 11u);
    EXPECT_GT(now.lastModifiedMs, 0);
    // An update without a description keeps it; the data is replaced whole.
    EXPECT_EQ(Commit(*sari, game, "{\"tr\":9}").second.description, "first");

    // The same account from another device folder sees the last commit, so saved games are keyed
    // by account and not by device.
    auto sariElsewhere = Device("device2", "sari");
    ASSERT_EQ(SignIn(*sariElsewhere, SignInMode::Manual), Status::Success);
    EXPECT_EQ(Read(*sariElsewhere, Open(*sariElsewhere).second).second, "{\"tr\":9}");

    // This service reuses the folder that sari has just signed in from. The account given to the
    // service decides whose data is opened, so the same name "PlayerData" leads to an empty game
    // here.
    auto budi = Device("device2", "budi");
    ASSERT_EQ(SignIn(*budi, SignInMode::Manual), Status::Success);
    EXPECT_EQ(Read(*budi, Open(*budi).second).second, "") << "another account's saved game is its own";

    std::optional<Status> deleted;
    sari->SavedGames()->Delete(game, [&](Status status) { deleted = status; });
    Settle(*sari);
    EXPECT_EQ(deleted, Status::Success);
    // The handle from before the delete can still be read and yields empty data, just as opening
    // the name again does.
    EXPECT_EQ(Read(*sari, game).second, "");
    EXPECT_EQ(Read(*sari, Open(*sari).second).second, "");
}

TEST_F(GamesServiceTest, ASaveOnItsWayWhenTheGameClosesStillLands) {
    auto sari = Device("device1", "sari");
    ASSERT_EQ(SignIn(*sari, SignInMode::Manual), Status::Success);
    // Two seconds is longer than any frame, so the commit can land only if closing does not wait
    // for ordinary pumping.
    sari->Inject(Step::Commit, {.delay = 2});
    // Opened, then committed from the answer: the closing game never pumps a frame for either.
    sari->SavedGames()->Open("PlayerData", [&](Status, const SavedGame& game) {
        sari->SavedGames()->Commit(game, ToBytes("{\"tr\":7}"), {}, [](Status, const SavedGame&) {});
    });
    // This is the service's own Settle, not the helper of the fixture, and no Pump is called
    // around it. It has to finish the Open and then also the Commit that the answer to Open adds
    // while it runs; handling only the requests queued at the start would leave one pending.
    sari->Settle();
    EXPECT_EQ(sari->Pending(), 0u);
    sari->ClearFaults();
    EXPECT_EQ(Read(*sari, Open(*sari).second).second, "{\"tr\":7}");
}

TEST_F(GamesServiceTest, NamesAndDataAreStoredAsGiven) {
    // The account holds a quote and a complete statement. It has to be stored as plain text;
    // spliced into SQL it would break the sign-in or change the tables.
    auto service = Device("device1", "o'brien\"; DROP TABLE accounts; --");
    ASSERT_EQ(SignIn(*service, SignInMode::Manual), Status::Success);
    std::string strange = "Player'); DELETE FROM savedGames; --";
    // The explicit length is needed because the data begins with a zero byte, at which the plain
    // constructor would stop. It counts ten written characters plus the zero that ends the
    // literal, so the data has a zero at both ends.
    std::string data("\0binary\xff'\"", 11);
    SavedGame game = Open(*service, strange).second;
    ASSERT_EQ(Commit(*service, game, data).first, Status::Success);
    EXPECT_EQ(Read(*service, Open(*service, strange).second).second, data);
    // An empty name and a SavedGame that no Open returned are both refused through the callback
    // with BadInput, so callers have a single path for errors.
    EXPECT_EQ(Open(*service, "").first, Status::BadInput);
    EXPECT_EQ(Read(*service, SavedGame{}).first, Status::BadInput);
}

TEST_F(GamesServiceTest, InjectedFaultsAnswerTheirStatusAndChangeNothingUnlessCarriedOut) {
    // One row injects one fault into one step and states both what the caller hears and what is
    // stored afterwards, since the two can differ.
    struct Case {
        const char* what;
        Step step;
        Fault fault;
        Status heard;
        const char* stored;  ///< What the saved game holds afterwards.
    };
    // `carriedOut` separates the answer from the effect: a commit that reports Timeout with it
    // leaves "new", while a failing commit without it leaves "old". A fault with only a delay
    // still reports Success, and an empty fault changes nothing.
    const Case cases[] = {
        {"open fails", Step::Open, {.status = Status::InternalError}, Status::InternalError, "old"},
        {"read fails", Step::Read, {.status = Status::Timeout}, Status::Timeout, "old"},
        {"commit fails", Step::Commit, {.status = Status::InternalError}, Status::InternalError, "old"},
        {"commit lands, answer lost",
         Step::Commit,
         {.status = Status::Timeout, .carriedOut = true},
         Status::Timeout,
         "new"},
        {"slow commit", Step::Commit, {.delay = 2}, Status::Success, "new"},
        {"delete fails", Step::Delete, {.status = Status::InternalError}, Status::InternalError, "old"},
        {"delete", Step::Delete, {}, Status::Success, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The service is new for each row but the file is not, so the saved game still holds what
        // the previous row left. The commit of "old" below resets it.
        auto service = Device("device1");
        ASSERT_EQ(SignIn(*service, SignInMode::Manual), Status::Success);
        SavedGame game = Open(*service).second;
        ASSERT_EQ(Commit(*service, game, "old").first, Status::Success);

        // Injected only after the sign-in, open and first commit, so that the fault meets the
        // request under test and not the setup.
        service->Inject(c.step, c.fault);
        std::optional<Status> heard;
        auto record = [&](Status status) { heard = status; };
        switch (c.step) {
            case Step::Open:
                service->SavedGames()->Open("PlayerData", [&](Status s, const SavedGame&) { record(s); });
                break;
            case Step::Read:
                service->SavedGames()->Read(game, [&](Status s, const Bytes&) { record(s); });
                break;
            case Step::Commit:
                service->SavedGames()->Commit(game, ToBytes("new"), {},
                                              [&](Status s, const SavedGame&) { record(s); });
                break;
            case Step::Delete:
                service->SavedGames()->Delete(game, record);
                break;
            default:
                // Ends the test if a row names a step without a request here; otherwise nothing
                // would be asked and `heard` would stay empty.
                FAIL();
        }
        Settle(*service);
        EXPECT_EQ(heard, c.heard);
        // Without this, a fault on Open or Read could still be active and hit the check below
        // instead of the request it was meant for.
        service->ClearFaults();
        EXPECT_EQ(Read(*service, Open(*service).second).second, c.stored);
    }
}

TEST_F(GamesServiceTest, AFaultCountedInCallsWearsOffAndTheClientCanBeTakenAway) {
    auto service = Device("device1");
    // The first two manual sign-ins use up the fault and the third goes through untouched.
    service->Inject(Step::ManualSignIn, {.status = Status::InternalError, .times = 2});
    EXPECT_EQ(SignIn(*service, SignInMode::Manual), Status::InternalError);
    EXPECT_EQ(SignIn(*service, SignInMode::Manual), Status::InternalError);
    EXPECT_FALSE(service->IsSignedIn());
    EXPECT_EQ(SignIn(*service, SignInMode::Manual), Status::Success);
    // Takes away SavedGames() while the player stays signed in, so being signed in does not
    // guarantee a usable pointer and callers have to check it.
    service->SetClientAvailable(false);
    EXPECT_TRUE(service->IsSignedIn());
    EXPECT_EQ(service->SavedGames(), nullptr);
    // Also undoes SetClientAvailable, not just the injected faults.
    service->ClearFaults();
    EXPECT_NE(service->SavedGames(), nullptr);
}

TEST_F(GamesServiceTest, ADamagedFileFailsEveryRequestWithoutCrashing) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the service opens the file.
    std::ofstream(file) << "this is not a database, only some text that is long enough to look like a header";
    auto service = Device("device1");
    // A broken file must not look like a device without a kept sign-in, which would be
    // SignInRequired.
    EXPECT_EQ(SignIn(*service, SignInMode::Silent), Status::InternalError);
    EXPECT_EQ(SignIn(*service, SignInMode::Manual), Status::InternalError);
}

TEST_F(GamesServiceTest, AKeptSignInThatNamesNoAccountIsNotASignIn) {
    {
        // The inner scope destroys this service before the file is edited through a separate
        // connection.
        auto kept = Device("device1");
        ASSERT_EQ(SignIn(*kept, SignInMode::Manual), Status::Success);
        ASSERT_TRUE(kept->KeepSignedIn());
    }
    // Blanks the account behind the service's back, leaving a kept sign-in that names nobody. The
    // connection is a temporary and is closed before the next service starts.
    SQLite::Database(file, SQLite::OPEN_READWRITE).exec("UPDATE places SET account = ''");
    auto service = Device("device1");
    EXPECT_EQ(SignIn(*service, SignInMode::Silent), Status::InternalError);
    EXPECT_FALSE(service->IsSignedIn());
    // The bad entry fails only the silent path; a manual sign-in does not depend on it.
    EXPECT_EQ(SignIn(*service, SignInMode::Manual), Status::Success) << "the player can still sign in";
    EXPECT_EQ(service->AccountName(), "sari");
}

TEST_F(GamesServiceTest, GamesCommittingToOneFileAtOnceEachLandWhole) {
    constexpr int kGames = 4;
    constexpr int kCommits = 40;
    {
        // Creates the file before the games race for it and keeps a sign-in for device1, which
        // `reader` needs for its silent sign-in. The scope ends the service before fork, as an
        // SQLite connection must not be carried into a child process.
        auto setup = Device("device1");
        ASSERT_EQ(SignIn(*setup, SignInMode::Manual), Status::Success);
        ASSERT_TRUE(setup->KeepSignedIn());
    }
    std::vector<pid_t> children;
    for (int g = 0; g < kGames; ++g) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each game signs in from its own device folder and commits its own document again and again.
            SqliteGamesService service(file, "sari", root / ("device" + std::to_string(g + 10)));
            service.SetConfirmation(
                [](const std::string&, std::function<void(bool)> answer) { answer(true); });
            bool ok = SignIn(service, SignInMode::Manual) == Status::Success;
            SavedGame game = Open(service).second;
            // Each game writes 4000 copies of its own letter, so a mixture of two documents can be
            // told from the text alone.
            std::string document = std::string(4000, static_cast<char>('a' + g));
            for (int c = 0; c < kCommits && ok; ++c)
                ok = Commit(service, game, document).first == Status::Success;
            // Leaves without running destructors; a normal return would have each child delete the
            // folder the others are still using. Expectations that fail in a child do not reach
            // the parent, so the exit code is the only report.
            _exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        // The first check also catches a child that was killed by a signal, for which the exit
        // code means nothing.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a commit failed under contention";
    }
    auto reader = Device("device1");
    ASSERT_EQ(SignIn(*reader, SignInMode::Silent), Status::Success);
    std::string held = Read(*reader, Open(*reader).second).second;
    // Has to be an ASSERT: the next line reads held[0], which needs a text that is not empty.
    // Which letter wins depends on timing, so only uniformity is checked.
    ASSERT_EQ(held.size(), 4000u);
    EXPECT_EQ(held, std::string(4000, held[0])) << "one game's document, never a mix";
}

}  // namespace
}  // namespace engine::online
