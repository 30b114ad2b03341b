#pragma once

#include <string>

#include "engine/online/AdService.h"
#include "engine/scene/Component.h"

namespace TamrokCode {

/// Loads, shows and reloads one interstitial advertisement: after each close, and after a showing that
/// failed to open, the next is loaded.
class InterstitialAdController : public engine::Component {
public:
    static void Describe(engine::Schema<InterstitialAdController>& schema);
    void OnDestroy() override;

    /// Gives up the advertisement held, then asks for a new one for `_adUnitId`.
    void LoadAd();
    /// Shows the advertisement held when the service can; otherwise logs that it is not ready.
    void ShowAd();
    void DestroyAd();
    void LogResponseInfo() const;
    void SetUnitID(const std::string& unitId) { _adUnitId = unitId; }
    bool IsLoaded() const { return ad_ != 0; }

    std::string _adUnitId;

private:
    engine::online::AdService* Service() const { return engine::online::AdService::Current(); }
    void Loaded(const engine::online::AdLoadResult& result, int load);

    engine::online::AdId ad_ = 0;
    /// Counts the loads asked for; the answer of an older one is given up.
    int loads_ = 0;
};

}  // namespace TamrokCode
