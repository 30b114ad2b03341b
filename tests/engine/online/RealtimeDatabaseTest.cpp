/*
 * Checks SqliteRealtimeDatabase as a JSON tree addressed by slash-separated paths: reading and
 * writing subtrees, matching children by a value, transactions, injected faults and a race between
 * processes. Most tests go through the fixture's `db`, whose helpers ask, pump frames until
 * nothing is pending and return the captured answer. Settle and TakeOne take the database as a
 * parameter instead, so that forked games can use them on connections of their own.
 */
#include "engine/online/RealtimeDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/SqliteRealtimeDatabase.h"

namespace engine::online {
namespace {
namespace fs = std::filesystem;

// `db` is held by pointer so that a test can close it before forking and open the same file again
// afterwards.
class RealtimeDatabaseTest : public testing::Test {
protected:
    RealtimeDatabaseTest() {
        root = fs::temp_directory_path() /
               ("database-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
        // Only removes the folder and does not make it again, so the database has to create it for
        // its file.
        fs::remove_all(root);
        file = root / "services.sqlite";
        db = std::make_unique<SqliteRealtimeDatabase>(file);
    }
    ~RealtimeDatabaseTest() override { fs::remove_all(root); }

    static void Settle(RealtimeDatabase& database) {
        for (int frame = 0; frame < 3600 && database.Pending() > 0; ++frame) database.Pump(1.0 / 60);
    }

    std::pair<Status, Json> Read(const std::string& path) {
        // Stays empty until the callback runs, so an unanswered read fails the expectation below
        // instead of passing for a null node.
        std::optional<std::pair<Status, Json>> result;
        db->Read(path, [&](Status status, const Json& value) { result.emplace(status, value); });
        Settle(*db);
        EXPECT_TRUE(result.has_value());
        return result.value_or(std::pair{Status::InternalError, Json()});
    }
    Status Write(const std::string& path, const Json& value) {
        std::optional<Status> result;
        db->Write(path, value, [&](Status status) { result = status; });
        Settle(*db);
        // An unanswered write counts as a failure, so the ASSERT_EQ around the calls stops the
        // test.
        return result.value_or(Status::InternalError);
    }
    Json Query(const std::string& path, const std::string& key, const Json& equals) {
        std::optional<Json> result;
        db->QueryChildren(path, key, equals, [&](Status status, const Json& matches) {
            EXPECT_EQ(status, Status::Success);
            result = matches;
        });
        Settle(*db);
        return result.value_or(Json());
    }
    /// Lowers the number at `path` by one while it is at least 1; whether that committed.
    static std::optional<bool> TakeOne(RealtimeDatabase& database, const std::string& path) {
        // Three outcomes: true when the lowered number was committed, false when the update gave
        // up, and empty when the request failed or was never answered. The race test turns them
        // into exit codes.
        std::optional<bool> result;
        database.RunTransaction(
            path,
            [](const Json& current) -> std::optional<Json> {
                // The type is tested first because get<int>() throws on a value that is not a
                // number, such as the null of a missing node. Returning nullopt abandons the
                // transaction without writing.
                if (!current.is_number_integer() || current.get<int>() < 1) return std::nullopt;
                return Json(current.get<int>() - 1);
            },
            [&](Status status, bool committed, const Json&) {
                // On a failed request `committed` is ignored, as with a lost answer it could not
                // tell whether the number changed.
                if (status == Status::Success) result = committed;
            });
        Settle(database);
        return result;
    }

    fs::path root;
    fs::path file;
    std::unique_ptr<SqliteRealtimeDatabase> db;
};

TEST_F(RealtimeDatabaseTest, ATreeReadsBackAsWrittenWithListsInOrderAndNullRemoving) {
    Json codes = Json::array();
    // Twelve entries are enough to reach the two-digit keys 10 and 11, where text order and number
    // order part ways.
    for (int i = 0; i < 12; ++i) codes.push_back({{"codeId", "C" + std::to_string(i)}, {"left", i}});
    const Json tree = {{"ids", codes}, {"name", "codes"}, {"open", true}, {"rate", 0.5}};
    ASSERT_EQ(Write("redeem", tree), Status::Success);
    EXPECT_EQ(Read("redeem").second, tree)
        << "twelve entries in the order of their numbers, not 0, 1, 10, 11, 2";
    // List entries are reached by their index as a path part, at any depth.
    EXPECT_EQ(Read("redeem/ids/11/codeId").second, "C11");
    EXPECT_EQ(Read("redeem/ids/3").second, codes[3]);

    ASSERT_EQ(Write("redeem/name/first", "a"), Status::Success);
    EXPECT_EQ(Read("redeem/name").second, Json({{"first", "a"}})) << "a value higher up gives way to keys";
    // Writing null removes the node and all below it, so the parent no longer has the key at all.
    ASSERT_EQ(Write("redeem/ids", nullptr), Status::Success);
    EXPECT_FALSE(Read("redeem").second.contains("ids"));
    EXPECT_TRUE(Read("missing/node").second.is_null());
    EXPECT_TRUE(Read("redeemX").second.is_null()) << "a sibling whose name begins the same is another node";

    // Refused are a slash at the start, a slash at the end, an empty part between two slashes and
    // a control character.
    for (const char* path : {"/redeem", "redeem/", "a//b", "a/\nb"})
        EXPECT_EQ(Read(path).first, Status::BadInput) << path;
    EXPECT_EQ(Write("", 5), Status::BadInput);
    // A key with a slash inside the value is refused as well, since as a path it would read as two
    // levels.
    EXPECT_EQ(Write("a", {{"b/c", 1}}), Status::BadInput);
}

TEST_F(RealtimeDatabaseTest, AQueryMatchesExactlyAndTypedTextNeverChangesTheStatement) {
    // The list is stored under the keys 0 to 4. Only 0 and 2 match: 1 differs in case, 3 holds the
    // text "1" and 4 has the code one level too deep.
    ASSERT_EQ(Write("codes", {{"ids",
                               {{{"codeId", "KAMBOJA"}, {"n", 1}},
                                {{"codeId", "kamboja"}, {"n", 2}},
                                {{"codeId", "KAMBOJA"}, {"n", 3}},
                                {{"codeId", "1"}, {"n", 4}},
                                {{"other", {{"codeId", "KAMBOJA"}}}}}}}),
              Status::Success);
    const Json matches = Query("codes/ids", "codeId", "KAMBOJA");
    ASSERT_EQ(matches.size(), 2u) << matches.dump() << " (a grandchild's codeId is no match)";
    // Matches keep the keys they have in the tree, here 0 and 2, and are not renumbered; a caller
    // can build the path of a match from them.
    EXPECT_EQ(matches.begin().key(), "0");
    EXPECT_EQ(matches["2"]["n"], 3);
    EXPECT_EQ(Query("codes/ids", "codeId", 1).size(), 0u) << "a number is not the text \"1\"";

    // Besides quotes and whole statements, the list holds the LIKE wildcards % and _, a trailing
    // space and a very long text. Each would match something only if the comparison were looser
    // than equality.
    const std::vector<std::string> hostile = {
        "KAMBOJA ", "' OR '1'='1", "\" OR 1=1 --",   "x'); DELETE FROM databaseNodes; --",
        "%",        "_AMBOJA",     "<b>KAMBOJA</b>", std::string(5000, 'K')};
    for (const std::string& text : hostile) EXPECT_TRUE(Query("codes/ids", "codeId", text).empty()) << text;
    EXPECT_EQ(Read("codes/ids").second.size(), 5u) << "the stored codes are intact";
}

TEST_F(RealtimeDatabaseTest, ATransactionCommitsOrAbandonsAndInjectedFaultsReachTheCaller) {
    ASSERT_EQ(Write("q", 1), Status::Success);
    // The first call lowers 1 to 0 and commits; the second finds 0, which is below 1, and gives
    // up.
    EXPECT_EQ(TakeOne(*db, "q"), true);
    EXPECT_EQ(TakeOne(*db, "q"), false) << "abandoned at 0";
    EXPECT_EQ(Read("q").second, 0);

    ASSERT_EQ(Write("q", 2), Status::Success);
    // The fields are delay, status, whether the step is carried out, and the number of calls
    // affected.
    db->Inject(DatabaseStep::Transaction, {0, Status::InternalError, false, 1});
    EXPECT_EQ(TakeOne(*db, "q"), std::nullopt);
    EXPECT_EQ(Read("q").second, 2) << "a failed transaction changes nothing";
    // The same empty result as above, yet the number went from 2 to 1. A caller that hears Timeout
    // cannot assume that nothing happened.
    db->Inject(DatabaseStep::Transaction, {0, Status::Timeout, true, 1});
    EXPECT_EQ(TakeOne(*db, "q"), std::nullopt);
    EXPECT_EQ(Read("q").second, 1) << "carried out, its answer lost";

    bool answered = false;
    db->Inject(DatabaseStep::Read, {1.0, Status::Success, false, 1});
    db->Read("q", [&](Status, const Json&) { answered = true; });
    // Passes no time at all; the answer has a delay of 1 s, which 0.5 s does not reach and 0.5 +
    // 0.6 = 1.1 s does.
    db->Pump(0);
    EXPECT_FALSE(answered) << "never in the pump it was asked in";
    db->Pump(0.5);
    EXPECT_FALSE(answered);
    db->Pump(0.6);
    EXPECT_TRUE(answered);
    db->Inject(DatabaseStep::Query, {Fault::kNever, Status::Success, false, Fault::kEveryCall});
    db->QueryChildren("", "x", 1, [](Status, const Json&) { ADD_FAILURE() << "held for good"; });
    // The database's own Settle returns even though one request can never be answered, and leaves
    // that request pending.
    db->Settle();
    EXPECT_EQ(db->Pending(), 1u);
}

TEST_F(RealtimeDatabaseTest, GamesRacingForTheLastRedemptionGetOneCommitAndTheQuotaEndsAtZero) {
    constexpr int kGames = 6;
    ASSERT_EQ(Write("codes/ids/0/maxAmountToRedeem", 1), Status::Success);
    db.reset();  // no connection is carried into the games
    // The pipe works as a starting gate: nothing is ever written to it, and a read on it returns
    // only when the last write end is closed.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int g = 0; g < kGames; ++g) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each child inherits a write end. Left open, it would keep the gate shut for every
            // game, this one included.
            close(gate[1]);
            SqliteRealtimeDatabase game(file);
            std::optional<bool> opened;
            // Reading first opens the connection ahead of the gate, so the games race on the
            // transaction and not on opening the file.
            game.Read("codes", [&](Status status, const Json&) { opened = status == Status::Success; });
            Settle(game);
            char byte;
            // Every game waits at the gate until the test opens it for all at once.
            [[maybe_unused]] ssize_t ignored = read(gate[0], &byte, 1);
            std::optional<bool> won =
                opened.value_or(false) ? TakeOne(game, "codes/ids/0/maxAmountToRedeem") : std::nullopt;
            // Exit code 0 means this game got the redemption, 1 that it saw the quota used up, and
            // 2 that something failed.
            _exit(!won ? 2 : *won ? 0 : 1);
        }
        children.push_back(child);
    }
    close(gate[0]);
    // Gives the games time to reach the gate. One that comes late finds it open and goes straight
    // on, so the counts hold either way and only the contention is weaker.
    usleep(200 * 1000);
    close(gate[1]);
    int winners = 0;
    int losers = 0;
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        winners += WEXITSTATUS(status) == 0;
        // An exit code of 2 adds to neither count, so a failed game shows up as a missing loser.
        losers += WEXITSTATUS(status) == 1;
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(losers, kGames - 1) << "every other game saw the quota run out; none failed";
    // The Read helper works on `db`, which was closed before the fork.
    db = std::make_unique<SqliteRealtimeDatabase>(file);
    EXPECT_EQ(Read("codes/ids/0/maxAmountToRedeem").second, 0);
}

}  // namespace
}  // namespace engine::online
