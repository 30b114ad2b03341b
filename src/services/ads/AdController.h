#pragma once

#include <string>

#include "engine/online/AdService.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// One advertisement of a format held for an ad unit: loaded on request (the answer of an older request
/// is given up), shown with the service's reports logged, and replaced by a new load after each close
/// and after a showing that failed to open.
class AdController : public engine::Component {
public:
    static void Describe(engine::Schema<AdController>& schema);
    /// Gone with the scene: the service forgets the advertisement, and nobody is told.
    void OnDestroy() override;

    /// Gives up the advertisement held, then asks for a new one for `_adUnitId`.
    void LoadAd();
    void DestroyAd();
    void LogResponseInfo() const;
    void SetUnitID(const std::string& unitId) { _adUnitId = unitId; }
    bool IsLoaded() const { return ad_ != 0; }

    std::string _adUnitId;

protected:
    /// `kind` names the format in the log, capitalised ("Interstitial").
    AdController(engine::online::AdFormat format, std::string kind);

    /// Shows the advertisement held when the service can, passing each reward report to
    /// `rewardEarned`; false, with a log line, when it is not ready.
    bool Show(engine::online::AdService::RewardEarned rewardEarned = {});
    /// An advertisement has loaded (true), or the one held was given up (false).
    virtual void ReadyChanged(bool) {}

private:
    engine::online::AdService* Service() const { return engine::online::AdService::Current(); }
    void Loaded(const engine::online::AdLoadResult& result, int load);

    engine::online::AdFormat format_;
    std::string kind_;
    /// `kind_` in the middle of a sentence.
    std::string kindLower_;
    engine::online::AdId ad_ = 0;
    /// Counts the loads asked for; the answer of an older one is given up.
    int loads_ = 0;
};

}  // namespace TamrokCode
