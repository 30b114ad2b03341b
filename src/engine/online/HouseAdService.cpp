/*
 * Answers ad loads from constants and writes what happens to a showing into an SQLite table.
 * Loading never touches the database, and Record drops its entry when the log cannot be opened or
 * written. Both initialization and recording go through Db, which opens the file on demand and
 * keeps it open.
 */
#include "engine/online/HouseAdService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/online/SqliteFile.h"

namespace engine::online {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS adLog (
    place TEXT NOT NULL,
    unit TEXT NOT NULL,
    format TEXT NOT NULL,
    happening TEXT NOT NULL,
    atMs INTEGER NOT NULL
);
)sql";

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The names are indexed by the value of Happening, so their order must follow that enumeration and
// the argument must lie between 0 and 3.
const char* HappeningName(int happening) {
    static constexpr const char* kNames[] = {"impression", "click", "reward", "close"};
    return kNames[happening];
}

}  // namespace

HouseAdService::HouseAdService(std::filesystem::path file, std::filesystem::path dataFolder)
    : file_(std::move(file)) {
    std::error_code error;
    std::filesystem::path place =
        std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), error);
    // The resolved path makes different spellings of one folder log as the same place; if
    // resolving reports an error, the folder is used as given.
    place_ = (error ? dataFolder : place).generic_string();
}

HouseAdService::~HouseAdService() = default;

SQLite::Database* HouseAdService::Db() {
    if (db_) return db_.get();
    try {
        auto db = OpenSqliteFile(file_, kBusyTimeoutMs);
        db->exec(kSchema);
        // Stored only once the schema has run, so after a failure db_ stays null and the next call
        // tries again, without a second warning.
        db_ = std::move(db);
    } catch (const std::exception& e) {
        if (!warned_) log::Warn("house advertisements: no log in {}: {}", file_.string(), e.what());
        warned_ = true;
    }
    return db_.get();
}

Status HouseAdService::DoInitialize() {
    Db();
    // Success whether or not the log opened, since showings do not depend on it.
    return Status::Success;
}

AdService::LoadOutcome HouseAdService::DoLoad(AdFormat format, const std::string& unitId) {
    LoadOutcome outcome;
    outcome.status = Status::Success;
    outcome.countdownSeconds = format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    outcome.response = fmt::format("house {} advertisement for unit \"{}\"", AdFormatName(format),
                                   unitId.empty() ? kHouseUnit : unitId);
    outcome.reward = {"reward", 1};
    return outcome;
}

void HouseAdService::Record(AdFormat format, const std::string& unitId, Happening happening) {
    SQLite::Database* db = Db();
    if (!db) return;
    try {
        SQLite::Statement insert(
            *db, "INSERT INTO adLog (place, unit, format, happening, atMs) VALUES (?, ?, ?, ?, ?)");
        insert.bind(1, place_);
        // The same substitution as in DoLoad, so entries with an empty unit id are logged under
        // the unit named in the response.
        insert.bind(2, unitId.empty() ? std::string(kHouseUnit) : unitId);
        insert.bind(3, std::string(AdFormatName(format)));
        insert.bind(4, HappeningName(static_cast<int>(happening)));
        insert.bind(5, NowMs());
        insert.exec();
    } catch (const std::exception& e) {
        log::Warn("house advertisements: a log entry was dropped: {}", e.what());
    }
}

}  // namespace engine::online
