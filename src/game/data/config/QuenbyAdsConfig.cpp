/*
 * Reads the ads settings, with a fallback for the key, the age flag and the time-out; the ad units
 * are listed by id and held as plain pointers that this class does not own.
 */
#include "game/data/config/QuenbyAdsConfig.h"

#include "game/data/config/AdUnit.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

void QuenbyAdsConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _appLovinSDKKey = reader.String("appLovinSDKKey", "");
    _isAgeRestrictedUser = reader.Bool("isAgeRestrictedUser", false);
    reader.ReferenceList("adUnitsToPreload", _adUnitsToPreload);
    _initializationTimeoutSec = reader.Long("initializationTimeoutSec", kDefaultInitializationTimeoutSec, Bound::Positive);
}

}  // namespace airport
