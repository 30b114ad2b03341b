#pragma once
// The services file that accounts, the realtime database and the advertisements' log share.

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}  // namespace SQLite

namespace engine::online {

/// Opens `file` for reading and writing, making it and its folder when missing, in write-ahead mode so
/// that one game reads while another commits; a lock held by another game is waited for up to
/// `busyTimeoutMs`. Throws when the file cannot be opened.
std::unique_ptr<SQLite::Database> OpenSqliteFile(const std::filesystem::path& file, int busyTimeoutMs);

}  // namespace engine::online
