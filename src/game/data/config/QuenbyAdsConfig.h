#pragma once
// The ads library's settings: the SDK key (designer-set; the pack ships none, and it is never
// logged), the age-restricted-user flag, the units preloaded once the SDK is up, and the
// initialisation's time-out. Content-pack form: {"$type": "QuenbyAdsConfig", "id",
// "appLovinSDKKey" (optional, ""), "isAgeRestrictedUser" (optional, false), "adUnitsToPreload"
// (ids of ad units), "initializationTimeoutSec" (optional, above 0, 20)}.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AdUnit;

class QuenbyAdsConfig : public ServerUpdatableConfig {
public:
    static constexpr int64_t kDefaultInitializationTimeoutSec = 20;

    void Read(ConfigReader& reader) override;

    const std::string& ApplovinSDKKey() const { return _appLovinSDKKey; }
    bool IsAgeRestrictedUser() const { return _isAgeRestrictedUser; }
    const std::vector<AdUnit*>& AdUnitsToPreload() const { return _adUnitsToPreload; }
    int64_t InitializationTimeoutSec() const { return _initializationTimeoutSec; }

    // For tests and tools.
    void Set(std::string key, bool ageRestricted, std::vector<AdUnit*> preload, int64_t timeoutSec = kDefaultInitializationTimeoutSec) {
        _appLovinSDKKey = std::move(key);
        _isAgeRestrictedUser = ageRestricted;
        _adUnitsToPreload = std::move(preload);
        _initializationTimeoutSec = timeoutSec;
    }

private:
    std::string _appLovinSDKKey;
    bool _isAgeRestrictedUser = false;
    std::vector<AdUnit*> _adUnitsToPreload;
    int64_t _initializationTimeoutSec = kDefaultInitializationTimeoutSec;
};

}  // namespace airport
