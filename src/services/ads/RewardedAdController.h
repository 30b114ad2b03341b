#pragma once

#include <string>

#include "engine/online/AdService.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

class RewardedAd_RewardSO;

/// Loads, shows and reloads one rewarded advertisement. A showing grants its reward once, a frame and
/// 0.1 s after the service reports it, however often the service reports it; one closed before the end
/// grants nothing.
class RewardedAdController : public engine::Component {
public:
    static constexpr float kGrantDelaySeconds = 0.1f;

    static void Describe(engine::Schema<RewardedAdController>& schema);
    void OnDestroy() override;

    /// Gives up the advertisement held (raising OnAdReady(false)), then asks for a new one.
    void LoadAd();
    /// Shows the advertisement held for `rewardData`; either way the advertisement is used up and
    /// OnAdReady(false) is raised.
    void ShowAd(engine::AssetRef<RewardedAd_RewardSO> rewardData);
    void DestroyAd();
    void LogResponseInfo() const;
    void SetUnitID(const std::string& unitId) { _adUnitId = unitId; }
    bool IsLoaded() const { return ad_ != 0; }

    std::string _adUnitId;
    /// True when an advertisement has loaded; false when it is shown, cannot be shown or is destroyed.
    engine::EventSlot<bool> OnAdReady;
    /// The reward of the current showing has been granted.
    bool _grantedThisShow = false;

private:
    engine::online::AdService* Service() const { return engine::online::AdService::Current(); }
    void Loaded(const engine::online::AdLoadResult& result, int load);
    void RewardReported(engine::AssetRef<RewardedAd_RewardSO> rewardData);
    engine::Routine GrantLater(engine::AssetRef<RewardedAd_RewardSO> rewardData);

    engine::online::AdId ad_ = 0;
    int loads_ = 0;
};

}  // namespace TamrokCode
