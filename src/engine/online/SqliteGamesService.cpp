/*
 * Keeps accounts, remembered sign-ins and saved games in three SQLite tables. Each request runs
 * its body inside Guarded, which turns exceptions into a status, and gets the connection from Db,
 * which opens the file and prepares the tables on first use. Requests that write rows other than
 * by deleting take the write lock at the start and make sure the account row exists before rows
 * that refer to it. Opening and committing read the saved game back before their transaction ends,
 * so the caller gets the state that this request left.
 */
#include "engine/online/SqliteGamesService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/online/SqliteFile.h"

namespace engine::online {

namespace {

// Db stamps this number into the file and refuses a file that carries a higher one.
constexpr int kSchemaVersion = 1;

// Runs at each first use of a file, where IF NOT EXISTS leaves present tables as they are; a
// column changed here would therefore not reach an existing file. The defaults of savedGames let
// DoOpen insert a row from the account and name alone, and the double key lets two accounts use
// the same save name.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    name TEXT PRIMARY KEY,
    createdMs INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS places (
    place TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(name),
    signedInMs INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS savedGames (
    account TEXT NOT NULL REFERENCES accounts(name),
    name TEXT NOT NULL,
    data BLOB NOT NULL DEFAULT x'',
    description TEXT NOT NULL DEFAULT '',
    playedTimeMs INTEGER NOT NULL DEFAULT 0,
    modifiedMs INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, name)
);
)sql";

// Wall-clock time in milliseconds since the Unix epoch. It follows changes of the system clock, so
// a later call can return a smaller number.
int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The saved game `name` of `account` as stored; not open when there is no row.
SavedGame Select(SQLite::Database& db, const std::string& account, const std::string& name) {
    // length(data) gives the size in bytes without handing the blob itself over.
    SQLite::Statement query(db,
                            "SELECT description, playedTimeMs, modifiedMs, length(data) FROM savedGames "
                            "WHERE account = ? AND name = ?");
    query.bind(1, account);
    query.bind(2, name);
    SavedGame game;
    if (!query.executeStep()) return game;
    game.account = account;
    game.name = name;
    game.description = query.getColumn(0).getString();
    game.playedTimeMs = query.getColumn(1).getInt64();
    game.lastModifiedMs = query.getColumn(2).getInt64();
    game.size = static_cast<size_t>(query.getColumn(3).getInt64());
    return game;
}

// Adds the account unless it is there; OR IGNORE keeps the first createdMs. The rows of places and
// savedGames refer to it, so with foreign keys on they could not be inserted without it.
void EnsureAccount(SQLite::Database& db, const std::string& account) {
    SQLite::Statement insert(db, "INSERT OR IGNORE INTO accounts (name, createdMs) VALUES (?, ?)");
    insert.bind(1, account);
    insert.bind(2, NowMs());
    insert.exec();
}

/// Runs `body` and turns any failure of the storage into InternalError with a log line.
template <typename Result, typename Body>
Result Guarded(const char* what, Body&& body) {
    // Result is either Status itself or a struct with a status member. When the body throws, its
    // open transaction is destroyed on the way out and rolls back, so a failed request leaves no
    // half-made change.
    try {
        return body();
    } catch (const std::exception& e) {
        log::Error("games service: {} failed: {}", what, e.what());
        Result failed{};
        if constexpr (std::is_same_v<Result, Status>)
            failed = Status::InternalError;
        else
            failed.status = Status::InternalError;
        return failed;
    }
}

}  // namespace

SqliteGamesService::SqliteGamesService(std::filesystem::path file, std::string account,
                                       std::filesystem::path dataFolder)
    : file_(std::move(file)), account_(account.empty() ? LoginName() : std::move(account)) {
    // The folder's path is the key of its remembered sign-in, so different spellings have to give
    // one string: "data" and "saves/../data" come out the same. If the path cannot be resolved,
    // the folder is used as it was given.
    std::error_code error;
    std::filesystem::path place =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), error);
    place_ = (error ? dataFolder : place).generic_string();
}

SqliteGamesService::~SqliteGamesService() = default;

std::filesystem::path SqliteGamesService::DefaultFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "services.sqlite";
}

// db_ is set only after every step has succeeded, so a failure leaves it null and the next request
// starts over from opening the file.
SQLite::Database& SqliteGamesService::Db() {
    if (db_) return *db_;
    auto db = OpenSqliteFile(file_, kBusyTimeoutMs);
    // SQLite keeps this setting per connection and ignores it inside a transaction, so it comes
    // before the transaction begins.
    db->exec("PRAGMA foreign_keys = ON");
    // Taking the write lock now keeps two games that start together from mixing their version
    // checks and table creation.
    SQLite::Transaction transaction(*db, SQLite::TransactionBehavior::IMMEDIATE);
    // A new file reports 0, passes the check and is stamped 1 below; a file stamped 2 throws
    // before anything in it is changed.
    int version = db->execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion)
        throw std::runtime_error("the services file was written by a newer game (version " +
                                 std::to_string(version) + ")");
    db->exec(kSchema);
    db->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.commit();
    db_ = std::move(db);
    log::Info("games service: accounts in {}", file_.string());
    return *db_;
}

// A folder with no remembered account is a normal outcome, answered with SignInRequired and not
// logged as a failure.
GamesService::SignInResult SqliteGamesService::DoSilentSignIn() {
    return Guarded<SignInResult>("silent sign-in", [&] {
        SQLite::Statement query(Db(), "SELECT account FROM places WHERE place = ?");
        query.bind(1, place_);
        if (!query.executeStep()) return SignInResult{Status::SignInRequired, {}};
        return SignInResult{Status::Success, query.getColumn(0).getString()};
    });
}

// Signing in to an unknown name creates the account. Nothing is remembered for the folder here;
// that takes DoKeepSignedIn.
GamesService::SignInResult SqliteGamesService::DoManualSignIn(const std::string& account) {
    return Guarded<SignInResult>("sign-in", [&] {
        SQLite::Database& db = Db();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        EnsureAccount(db, account);
        transaction.commit();
        return SignInResult{Status::Success, account};
    });
}

bool SqliteGamesService::DoKeepSignedIn(const std::string& account) {
    return Guarded<Status>("keeping the sign-in", [&] {
               SQLite::Database& db = Db();
               SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
               EnsureAccount(db, account);
               // The place is the primary key, so a folder remembers one account: keeping a
               // sign-in for a second account overwrites the first.
               SQLite::Statement remember(db,
                                          "INSERT INTO places (place, account, signedInMs) VALUES (?, ?, ?) "
                                          "ON CONFLICT (place) DO UPDATE SET account = excluded.account, "
                                          "signedInMs = excluded.signedInMs");
               remember.bind(1, place_);
               remember.bind(2, account);
               remember.bind(3, NowMs());
               remember.exec();
               transaction.commit();
               return Status::Success;
           }) == Status::Success;
}

GamesService::OpenResult SqliteGamesService::DoOpen(const std::string& account, const std::string& name) {
    return Guarded<OpenResult>("open", [&] {
        SQLite::Database& db = Db();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        EnsureAccount(db, account);
        // An existing saved game is left untouched. A new one takes the column defaults, so Select
        // reports size 0, no description and both times 0.
        SQLite::Statement create(db, "INSERT OR IGNORE INTO savedGames (account, name) VALUES (?, ?)");
        create.bind(1, account);
        create.bind(2, name);
        create.exec();
        SavedGame game = Select(db, account, name);
        transaction.commit();
        return OpenResult{Status::Success, game};
    });
}

GamesService::ReadResult SqliteGamesService::DoRead(const SavedGame& game) {
    return Guarded<ReadResult>("read", [&] {
        SQLite::Statement query(Db(), "SELECT data FROM savedGames WHERE account = ? AND name = ?");
        query.bind(1, game.account);
        query.bind(2, game.name);
        ReadResult result{Status::Success, {}};
        // A saved game deleted since it was opened reads as empty, as a fresh one would.
        if (query.executeStep()) {
            const SQLite::Column column = query.getColumn(0);
            const auto* bytes = static_cast<const std::uint8_t*>(column.getBlob());
            // The blob's memory belongs to the statement, so the bytes are copied out before the
            // query is destroyed.
            result.data.assign(bytes, bytes + column.getBytes());
        }
        return result;
    });
}

GamesService::OpenResult SqliteGamesService::DoCommit(const SavedGame& game, const Bytes& data,
                                                      const SavedGameUpdate& update) {
    return Guarded<OpenResult>("commit", [&] {
        SQLite::Database& db = Db();
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        EnsureAccount(db, game.account);
        // ?4 and ?5 are NULL when the update leaves them out, and coalesce then picks the
        // fallback: '' and 0 for a new row, the stored value for an existing one. With "Level 3"
        // stored, a commit without a description keeps "Level 3", while a commit with an empty one
        // clears it. A saved game deleted since it was opened is inserted again.
        SQLite::Statement upsert(
            db,
            "INSERT INTO savedGames (account, name, data, description, playedTimeMs, modifiedMs) "
            "VALUES (?1, ?2, ?3, coalesce(?4, ''), coalesce(?5, 0), ?6) "
            "ON CONFLICT (account, name) DO UPDATE SET data = excluded.data, "
            "description = coalesce(?4, description), playedTimeMs = coalesce(?5, playedTimeMs), "
            "modifiedMs = excluded.modifiedMs");
        upsert.bind(1, game.account);
        upsert.bind(2, game.name);
        // A null pointer would bind NULL; an empty saved game holds an empty blob.
        upsert.bind(3, data.empty() ? static_cast<const void*>("") : data.data(),
                    static_cast<int>(data.size()));
        if (update.description)
            upsert.bind(4, *update.description);
        else
            upsert.bind(4);
        if (update.playedTimeMs)
            upsert.bind(5, *update.playedTimeMs);
        else
            upsert.bind(5);
        upsert.bind(6, NowMs());
        upsert.exec();
        // Reading before the commit sees this request's own row, and no other game can have
        // changed it in between.
        SavedGame committed = Select(db, game.account, game.name);
        transaction.commit();
        return OpenResult{Status::Success, committed};
    });
}

// One statement is a transaction by itself, so none is opened. Deleting a saved game that is
// already gone also succeeds, since the number of removed rows is not looked at.
Status SqliteGamesService::DoDelete(const SavedGame& game) {
    return Guarded<Status>("delete", [&] {
        SQLite::Statement remove(Db(), "DELETE FROM savedGames WHERE account = ? AND name = ?");
        remove.bind(1, game.account);
        remove.bind(2, game.name);
        remove.exec();
        return Status::Success;
    });
}

}  // namespace engine::online
