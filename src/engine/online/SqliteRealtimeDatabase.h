#pragma once
// The realtime database that ships: the tree kept in one local SQLite file, the same file the games
// service keeps its accounts in, shareable between running games. Each leaf value is one row under its
// full path; every request is one SQLite transaction, a transaction's update runs while the file's write
// lock is held, and a lock another game holds is waited for up to kBusyTimeoutMs. Every path and value
// goes in as a bound parameter. The file and its table are made on the first request.

#include <filesystem>
#include <memory>

#include "engine/online/RealtimeDatabase.h"

namespace SQLite {
class Database;
}  // namespace SQLite

namespace engine::online {

class SqliteRealtimeDatabase : public RealtimeDatabase {
public:
    static constexpr int kBusyTimeoutMs = 5000;

    explicit SqliteRealtimeDatabase(std::filesystem::path file);
    ~SqliteRealtimeDatabase() override;

    const std::filesystem::path& File() const { return file_; }

protected:
    Status DoRead(const std::string& path, Json& value) override;
    Status DoQuery(const std::string& path, const std::string& key, const Json& equals,
                   Json& matches) override;
    Status DoWrite(const std::string& path, const Json& value) override;
    Status DoTransaction(const std::string& path, const Update& update, bool& committed,
                         Json& value) override;

private:
    /// The open database, created with its table on first use; throws when it cannot be.
    SQLite::Database& Db();

    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace engine::online
