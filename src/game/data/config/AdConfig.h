#pragma once
// The game's rewarded-ad settings: the load time-out and retries of a rewarded ad, and for the
// fuel delivery and the construction speed-up the seconds each successive ad of a period removes
// (the list's length is the number of such ads a period) and the period's length. Content-pack
// form: {"$type": "AdConfig", "id", "rewardedTimeoutInSeconds", "rewardedMaxRetries" (at least 0),
// "speedupFuelDeliveryValues", "speedupBuildableValues" (lists of positive seconds),
// "speedupFuelDeliveryRefreshTimer", "speedupBuildableRefreshTimer" (positive seconds),
// "rewardedAdUnits" (optional: [{"origin": an AdOrigin, "adUnit": the id of a RewardedAdUnit}],
// at most one entry per origin)}: the unit each origin's rewarded ads play.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/AdOrigin.h"

namespace airport {

class RewardedAdUnit;

class AdConfig : public ServerUpdatableConfig {
public:
    struct OriginAdUnit {
        AdOrigin origin = AdOrigin::ShopPurchase;
        RewardedAdUnit* adUnit = nullptr;
    };

    void Read(ConfigReader& reader) override;

    int32_t RewardedTimeoutInSeconds() const { return _rewardedTimeoutInSeconds; }
    int32_t RewardedMaxRetries() const { return _rewardedMaxRetries; }
    const std::vector<int32_t>& SpeedupFuelDeliveryValues() const { return _speedupFuelDeliveryValues; }
    int64_t SpeedupFuelDeliveryRefreshTimer() const { return _speedupFuelDeliveryRefreshTimer; }
    const std::vector<int32_t>& SpeedupBuildableValues() const { return _speedupBuildableValues; }
    int64_t SpeedupBuildableRefreshTimer() const { return _speedupBuildableRefreshTimer; }
    const std::vector<OriginAdUnit>& RewardedAdUnits() const { return _rewardedAdUnits; }

    // For tests and tools.
    void Set(std::vector<int32_t> fuelValues, int64_t fuelRefresh, std::vector<int32_t> buildableValues, int64_t buildableRefresh) {
        _speedupFuelDeliveryValues = std::move(fuelValues);
        _speedupFuelDeliveryRefreshTimer = fuelRefresh;
        _speedupBuildableValues = std::move(buildableValues);
        _speedupBuildableRefreshTimer = buildableRefresh;
    }
    void SetRewardedTimeout(int32_t seconds) { _rewardedTimeoutInSeconds = seconds; }

private:
    int32_t _rewardedTimeoutInSeconds = 0;
    int32_t _rewardedMaxRetries = 0;
    std::vector<int32_t> _speedupFuelDeliveryValues;
    int64_t _speedupFuelDeliveryRefreshTimer = 0;
    std::vector<int32_t> _speedupBuildableValues;
    int64_t _speedupBuildableRefreshTimer = 0;
    std::vector<OriginAdUnit> _rewardedAdUnits;
};

}  // namespace airport
