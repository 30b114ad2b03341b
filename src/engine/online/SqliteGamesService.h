#pragma once
// The games service that ships: accounts and saved games in one local SQLite file. Several running
// games may share the file: each request is one transaction, and a lock held by another game is
// waited for up to kBusyTimeoutMs. The file is created on the first request, not before. Accounts
// have no password; a data folder whose sign-in was kept is remembered with its account, so that its
// silent sign-ins succeed from then on.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/online/GamesService.h"

namespace SQLite {
class Database;
}  // namespace SQLite

namespace engine::online {

class SqliteGamesService : public GamesService {
public:
    static constexpr int kBusyTimeoutMs = 5000;

    /// `file` holds the accounts; `account` is the one a manual sign-in signs in to (empty: the login
    /// name); `dataFolder` is the place whose sign-ins are remembered.
    SqliteGamesService(std::filesystem::path file, std::string account, std::filesystem::path dataFolder);
    ~SqliteGamesService() override;

    /// services.sqlite in `dataFolder`.
    static std::filesystem::path DefaultFile(const std::filesystem::path& dataFolder);

    const std::filesystem::path& File() const { return file_; }

protected:
    SignInResult DoSilentSignIn() override;
    std::string ManualAccount() const override { return account_; }
    SignInResult DoManualSignIn(const std::string& account) override;
    bool DoKeepSignedIn(const std::string& account) override;
    OpenResult DoOpen(const std::string& account, const std::string& name) override;
    ReadResult DoRead(const SavedGame& game) override;
    OpenResult DoCommit(const SavedGame& game, const Bytes& data, const SavedGameUpdate& update) override;
    Status DoDelete(const SavedGame& game) override;

private:
    /// The open database, created with its tables on first use; throws when it cannot be.
    SQLite::Database& Db();

    std::filesystem::path file_;
    std::string account_;
    std::string place_;
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace engine::online
