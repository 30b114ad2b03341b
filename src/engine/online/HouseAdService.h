#pragma once
// The advertising service that ships: the game's own house advertisements, drawn by the game's
// presenter, for any ad unit (an empty unit id is the house's own). Every load succeeds unless a test
// injects otherwise. What was shown, clicked and rewarded is kept in a log table of the services file,
// so several running games share one log; a log that cannot be written costs a warning, never a
// showing. House advertisements earn nothing, so they report no payment.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/online/AdService.h"

namespace SQLite {
class Database;
}  // namespace SQLite

namespace engine::online {

class HouseAdService : public AdService {
public:
    /// Seconds a showing runs before it counts as watched.
    static constexpr float kInterstitialSeconds = 5;
    static constexpr float kRewardedSeconds = 8;
    /// A lock another game holds on the log is waited for this long, then the entry is dropped.
    static constexpr int kBusyTimeoutMs = 250;
    /// The unit a load with an empty unit id is served under.
    static constexpr const char* kHouseUnit = "house";

    /// `file` holds the log; `dataFolder` names the place the entries come from.
    HouseAdService(std::filesystem::path file, std::filesystem::path dataFolder);
    ~HouseAdService() override;

    const std::filesystem::path& File() const { return file_; }

protected:
    Status DoInitialize() override;
    LoadOutcome DoLoad(AdFormat format, const std::string& unitId) override;
    void Record(AdFormat format, const std::string& unitId, Happening happening) override;

private:
    /// The open log, created on first use; null (after one warning) when it cannot be.
    SQLite::Database* Db();

    std::filesystem::path file_;
    std::string place_;
    std::unique_ptr<SQLite::Database> db_;
    bool warned_ = false;
};

}  // namespace engine::online
