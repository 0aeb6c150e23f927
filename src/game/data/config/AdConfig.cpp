#include "game/data/config/AdConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AdConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _rewardedTimeoutInSeconds = reader.Int("rewardedTimeoutInSeconds", Bound::NonNegative);
    _rewardedMaxRetries = reader.Int("rewardedMaxRetries", Bound::NonNegative);
    _speedupFuelDeliveryValues = reader.IntList("speedupFuelDeliveryValues", Bound::Positive);
    _speedupFuelDeliveryRefreshTimer = reader.Long("speedupFuelDeliveryRefreshTimer", Bound::Positive);
    _speedupBuildableValues = reader.IntList("speedupBuildableValues", Bound::Positive);
    _speedupBuildableRefreshTimer = reader.Long("speedupBuildableRefreshTimer", Bound::Positive);
}

}  // namespace airport
