/*
 * Creates the parent folder, opens the connection with its busy timeout, then switches the journal
 * to write-ahead logging, a mode the file itself remembers.
 */
#include "engine/online/SqliteFile.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace engine::online {

std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, int busyTimeoutMs) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    auto db =
        std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, busyTimeoutMs);
    db->exec("PRAGMA journal_mode = WAL");
    return db;
}

}  // namespace engine::online
