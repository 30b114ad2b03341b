#pragma once
// The advertising service: interstitial and rewarded advertisements loaded for an ad unit and shown
// full screen. Every answer arrives on a later frame through Pump (the engine pumps before each world
// frame), and callbacks run even when the one who asked has gone since: capture weak handles.
//
// The service decides what is shown and for how long; the game draws it. A presenter the game
// installs puts a showing on screen and reports back what the player did with it: clicked it, watched
// it to the end of its countdown, closed it. A rewarded advertisement earns its reward only when
// watched to the end; closed before that it earns nothing.
//
// Tests inject delay and failure per step (Inject); the injection sits in this base and serves every
// implementation.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/online/AnswerQueue.h"
#include "engine/online/GamesService.h"

namespace engine::online {

enum class AdFormat { Interstitial, Rewarded };
std::string_view AdFormatName(AdFormat format);

/// The steps a test can slow down or make fail.
enum class AdStep { Initialize, Load, Show };

/// A loaded advertisement, as the service numbers it; 0 is none.
using AdId = uint64_t;

/// What a rewarded advertisement pays out, as the network names it; the game decides what it grants.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// The outcome of a load: an advertisement, or the error that kept it from loading.
struct AdLoadResult {
    Status status = Status::InternalError;
    AdId ad = 0;
    /// Why the load failed; empty on success.
    std::string error;
    /// What the network says of the advertisement it sent, for the log.
    std::string response;
};

/// What happens to a shown advertisement, each optional. Every one arrives on a later frame.
struct AdEvents {
    std::function<void()> opened;
    std::function<void()> impression;
    /// The value the showing earned, in millionths of the currency, and the currency's code.
    std::function<void(int64_t valueMicros, const std::string& currency)> paid;
    std::function<void()> clicked;
    std::function<void()> closed;
    std::function<void(const std::string& error)> failedToOpen;
};

/// One showing as the game puts it on screen.
struct AdShowing {
    AdId ad = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    /// Seconds the player watches before the advertisement is watched to the end.
    float countdownSeconds = 5;
};

class AdService;

/// Ends the presenter's installation when destroyed.
class AdPresenterInstallation {
public:
    AdPresenterInstallation() = default;
    ~AdPresenterInstallation();
    AdPresenterInstallation(AdPresenterInstallation&& other) noexcept;
    AdPresenterInstallation& operator=(AdPresenterInstallation&& other) noexcept;
    AdPresenterInstallation(const AdPresenterInstallation&) = delete;
    AdPresenterInstallation& operator=(const AdPresenterInstallation&) = delete;

private:
    friend class AdService;
    AdPresenterInstallation(AdService* service, uint64_t token) : service_(service), token_(token) {}
    void Reset();

    AdService* service_ = nullptr;
    uint64_t token_ = 0;
};

/// The service's interface. An implementation decides whether and what loads (DoInitialize, DoLoad)
/// and may keep a record of what was shown (Record); this base queues the answers, applies injected
/// faults, holds the loaded advertisements and runs their showings.
class AdService {
public:
    using InitializeDone = std::function<void(Status)>;
    using LoadDone = std::function<void(const AdLoadResult&)>;
    using RewardEarned = std::function<void(const AdReward&)>;
    /// Puts a showing on screen; false when it cannot now.
    using Presenter = std::function<bool(const AdShowing&)>;

    AdService();
    virtual ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    /// The service the game talks to: the one installed last, or null.
    static AdService* Current();
    /// Makes `service` current (null uninstalls); a service uninstalls itself when destroyed.
    static void SetCurrent(AdService* service);

    /// Prepares the service; loads before it has answered still go ahead.
    void Initialize(InitializeDone done);
    /// Loads an advertisement of `format` for `unitId`.
    void Load(AdFormat format, std::string unitId, LoadDone done);
    /// Loaded, not shown yet and not destroyed.
    bool CanShow(AdId ad) const;
    /// Shows a loaded advertisement: `events` hear how it goes, `rewardEarned` (rewarded ones) hears
    /// each report that it was watched to the end. An advertisement is shown once; showing it again,
    /// or one not loaded, fails to open.
    void Show(AdId ad, AdEvents events, RewardEarned rewardEarned = {});
    /// Forgets the advertisement; a showing under way goes on to its close.
    void Destroy(AdId ad);
    /// What the network said of the advertisement when it loaded; "" for none.
    std::string ResponseInfo(AdId ad) const;

    /// The game's presenter while the installation lives; the newest installation wins.
    [[nodiscard]] AdPresenterInstallation InstallPresenter(Presenter presenter);
    bool HasPresenter() const { return static_cast<bool>(presenter_); }

    /// The presenter's reports for a showing on screen; nothing for one that is not.
    void ReportClicked(AdId ad);
    /// Watched to the end of its countdown: a rewarded advertisement reports its reward, once per call.
    void ReportWatched(AdId ad);
    void ReportClosed(AdId ad);
    /// Advertisements on screen now.
    int ShowingCount() const;

    /// Delivers every answer that is due after `dt` more seconds.
    void Pump(double dt) { queue_.Pump(dt); }
    void Settle(int rounds = 8) { queue_.Settle(rounds); }
    size_t Pending() const { return queue_.Pending(); }
    /// Delay or failure for the next calls of `step`; replaces the fault set for it before.
    void Inject(AdStep step, Fault fault) { queue_.Inject(static_cast<int>(step), fault); }
    void ClearFaults() { queue_.ClearFaults(); }

protected:
    struct LoadOutcome {
        Status status = Status::InternalError;
        std::string error;
        std::string response;
        float countdownSeconds = 5;
        AdReward reward;
    };
    /// What happened to a showing, for an implementation's records.
    enum class Happening { Impression, Click, Reward, Close };

    virtual Status DoInitialize() = 0;
    virtual LoadOutcome DoLoad(AdFormat format, const std::string& unitId) = 0;
    /// Value a showing earns, in millionths of `currency`; nothing is paid when it returns false.
    virtual bool DoValue(AdFormat format, int64_t& valueMicros, std::string& currency) const;
    virtual void Record(AdFormat format, const std::string& unitId, Happening happening);

private:
    friend class AdPresenterInstallation;

    enum class Phase { Loaded, Showing, Done };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        std::string response;
        float countdownSeconds = 5;
        AdReward reward;
        Phase phase = Phase::Loaded;
        /// Destroyed while on screen: forgotten once it closes.
        bool destroyed = false;
        AdEvents events;
        RewardEarned rewardEarned;
    };

    Ad* Find(AdId ad);
    const Ad* Find(AdId ad) const;
    /// The showing `ad` when it is on screen.
    Ad* OnScreen(AdId ad);
    void Open(AdId id);
    void FailToOpen(const AdEvents& events, std::string error);
    void Uninstall(uint64_t token);

    AnswerQueue queue_;
    std::map<AdId, Ad> ads_;
    AdId nextAd_ = 1;
    Presenter presenter_;
    uint64_t presenterToken_ = 0;
};

}  // namespace engine::online
