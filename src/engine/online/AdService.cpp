/*
 * Carries an advertisement from load to close. Load stores an entry in ads_ under a fresh id, Show
 * checks it and hands over to Open, which calls the presenter, and the Report methods then act on
 * the entry while its phase is Showing. Steps and most callbacks go through queue_, so entries are
 * looked up again by id wherever one may have gone in the meantime.
 */
#include "engine/online/AdService.h"

#include "engine/core/Log.h"

namespace engine::online {

namespace {
AdService* g_current = nullptr;
}  // namespace

std::string_view AdFormatName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

AdPresenterInstallation::~AdPresenterInstallation() {
    Reset();
}

AdPresenterInstallation::AdPresenterInstallation(AdPresenterInstallation&& other) noexcept
    : service_(other.service_), token_(other.token_) {
    // The moved-from object must lose its service, or its destructor would uninstall the presenter
    // that now belongs to this one.
    other.service_ = nullptr;
}

AdPresenterInstallation& AdPresenterInstallation::operator=(AdPresenterInstallation&& other) noexcept {
    if (this != &other) {
        // Ends the installation held so far before taking the other. When the other is a newer
        // one, its token is already current, so this call leaves the new presenter in place.
        Reset();
        service_ = other.service_;
        token_ = other.token_;
        other.service_ = nullptr;
    }
    return *this;
}

void AdPresenterInstallation::Reset() {
    if (service_) service_->Uninstall(token_);
    service_ = nullptr;
}

AdService::AdService() = default;

AdService::~AdService() {
    // A service that has since been replaced as current must not clear its successor.
    if (g_current == this) g_current = nullptr;
}

AdService* AdService::Current() {
    return g_current;
}

void AdService::SetCurrent(AdService* service) {
    g_current = service;
}

void AdService::Initialize(InitializeDone done) {
    queue_.Schedule(
        static_cast<int>(AdStep::Initialize),
        [this, done]() -> std::function<void()> {
            Status status = DoInitialize();
            return [done, status] {
                if (done) done(status);
            };
        },
        [done](Status status) {
            if (done) done(status);
        });
}

void AdService::Load(AdFormat format, std::string unitId, LoadDone done) {
    queue_.Schedule(
        static_cast<int>(AdStep::Load),
        [this, format, unitId = std::move(unitId), done]() -> std::function<void()> {
            LoadOutcome outcome = DoLoad(format, unitId);
            AdLoadResult result;
            result.status = outcome.status;
            result.error = outcome.error;
            result.response = outcome.response;
            if (outcome.status == Status::Success) {
                // Ids are used up by successful loads only and start at 1, so a failed load keeps
                // ad at 0.
                result.ad = nextAd_++;
                Ad& ad = ads_[result.ad];
                ad.format = format;
                ad.unitId = unitId;
                ad.response = outcome.response;
                ad.countdownSeconds = outcome.countdownSeconds;
                ad.reward = outcome.reward;
            } else if (result.error.empty()) {
                result.error = std::string(StatusName(outcome.status));
            }
            return [done, result] {
                if (done) done(result);
            };
        },
        [done](Status status) {
            AdLoadResult result;
            result.status = status;
            result.error = std::string(StatusName(status));
            if (done) done(result);
        });
}

AdService::Ad* AdService::Find(AdId ad) {
    auto found = ads_.find(ad);
    return found == ads_.end() ? nullptr : &found->second;
}

const AdService::Ad* AdService::Find(AdId ad) const {
    auto found = ads_.find(ad);
    return found == ads_.end() ? nullptr : &found->second;
}

AdService::Ad* AdService::OnScreen(AdId ad) {
    Ad* found = Find(ad);
    return found && found->phase == Phase::Showing ? found : nullptr;
}

bool AdService::CanShow(AdId ad) const {
    const Ad* found = Find(ad);
    return found && found->phase == Phase::Loaded && !found->destroyed;
}

void AdService::Show(AdId ad, AdEvents events, RewardEarned rewardEarned) {
    // Copies events here, before the lambda below moves them away.
    auto fail = [this, events](Status status) { FailToOpen(events, std::string(StatusName(status))); };
    queue_.Schedule(
        static_cast<int>(AdStep::Show),
        [this, ad, events = std::move(events),
         rewardEarned = std::move(rewardEarned)]() mutable -> std::function<void()> {
            // Checked when the queued step runs, not when Show is called, because the
            // advertisement may be shown or destroyed in between.
            if (!CanShow(ad)) {
                FailToOpen(events, "the advertisement is not loaded, or was shown already");
                // FailToOpen has posted the answer itself, so there is nothing left to deliver.
                return [] {};
            }
            Ad& shown = *Find(ad);
            shown.events = std::move(events);
            shown.rewardEarned = std::move(rewardEarned);
            // Captures the id, not the entry: Destroy may erase the entry before Open runs, and
            // Open then returns without a callback.
            return [this, ad] { Open(ad); };
        },
        fail);
}

void AdService::Open(AdId id) {
    Ad* ad = Find(id);
    if (!ad) return;
    AdShowing showing{id, ad->format, ad->unitId, ad->countdownSeconds};
    if (!presenter_) {
        FailToOpen(ad->events, "nothing can present an advertisement");
        return;
    }
    // The presenter may report at once; the showing is on screen before it is asked.
    ad->phase = Phase::Showing;
    // A copy, because the presenter may close a destroyed advertisement during the call, which
    // erases the entry and leaves ad dangling. From here on only events and showing are used.
    AdEvents events = ad->events;
    if (!presenter_(showing)) {
        // Back to Loaded, so a refused showing can be tried again with another Show.
        if (Ad* still = Find(id)) still->phase = Phase::Loaded;
        FailToOpen(events, "the advertisement could not be put on screen");
        return;
    }
    Record(showing.format, showing.unitId, Happening::Impression);
    if (events.opened) events.opened();
    if (events.impression) events.impression();
    int64_t value = 0;
    std::string currency;
    if (events.paid && DoValue(showing.format, value, currency)) events.paid(value, currency);
}

void AdService::FailToOpen(const AdEvents& events, std::string error) {
    if (!events.failedToOpen) return;
    // Posted rather than called, with its own copy of the callback, so it does not depend on the
    // advertisement still existing.
    queue_.Post([failed = events.failedToOpen, error = std::move(error)] { failed(error); });
}

void AdService::Destroy(AdId ad) {
    Ad* found = Find(ad);
    if (!found) return;
    // A showing entry stays so that later reports still find it; ReportClosed erases it.
    if (found->phase == Phase::Showing)
        found->destroyed = true;
    else
        ads_.erase(ad);
}

std::string AdService::ResponseInfo(AdId ad) const {
    const Ad* found = Find(ad);
    return found ? found->response : std::string();
}

AdPresenterInstallation AdService::InstallPresenter(Presenter presenter) {
    presenter_ = std::move(presenter);
    // Each installation gets a higher token, the first being 1.
    return AdPresenterInstallation(this, ++presenterToken_);
}

void AdService::Uninstall(uint64_t token) {
    // Only the newest installation may remove the presenter. With tokens 1 and 2 handed out,
    // ending installation 1 compares 1 with 2 and leaves the second presenter alone.
    if (token == presenterToken_) presenter_ = nullptr;
}

void AdService::ReportClicked(AdId id) {
    Ad* ad = OnScreen(id);
    if (!ad) return;
    Record(ad->format, ad->unitId, Happening::Click);
    if (ad->events.clicked) queue_.Post(ad->events.clicked);
}

void AdService::ReportWatched(AdId id) {
    Ad* ad = OnScreen(id);
    // Requires the Showing phase, so a presenter must report watched before closed; after the
    // close the reward is no longer earned.
    if (!ad || ad->format != AdFormat::Rewarded) return;
    Record(ad->format, ad->unitId, Happening::Reward);
    if (ad->rewardEarned) queue_.Post([earned = ad->rewardEarned, reward = ad->reward] { earned(reward); });
}

void AdService::ReportClosed(AdId id) {
    Ad* ad = OnScreen(id);
    if (!ad) return;
    // Leaving Showing makes any further report for this id a no-op, a second close included.
    ad->phase = Phase::Done;
    Record(ad->format, ad->unitId, Happening::Close);
    if (ad->events.closed) queue_.Post(ad->events.closed);
    // Last, since erasing invalidates ad; the posted callback is a copy and outlives the entry.
    if (ad->destroyed) ads_.erase(id);
}

int AdService::ShowingCount() const {
    int count = 0;
    for (const auto& [id, ad] : ads_)
        if (ad.phase == Phase::Showing) ++count;
    return count;
}

// By default no value is known, so Open skips the paid event.
bool AdService::DoValue(AdFormat, int64_t&, std::string&) const {
    return false;
}

void AdService::Record(AdFormat, const std::string&, Happening) {}

}  // namespace engine::online
