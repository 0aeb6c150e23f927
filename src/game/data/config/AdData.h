#pragma once
// A rewarded ad's allowance: how many may be watched, and after how long the count is whole
// again. Content-pack form: {"$type": "AdData", "id", "maxAdCount" (at least 0),
// "refreshCooldownInMinutes" (above 0)}.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AdData : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;

    int32_t MaxAdCount() const { return _maxAdCount; }
    // Seconds after the first watch of a round until the count is restored.
    int64_t RefreshCooldownSeconds() const { return static_cast<int64_t>(_refreshCooldownInMinutes * 60.0); }

    void Set(int32_t maxAdCount, double refreshCooldownInMinutes) {
        _maxAdCount = maxAdCount;
        _refreshCooldownInMinutes = refreshCooldownInMinutes;
    }

private:
    int32_t _maxAdCount = 0;
    double _refreshCooldownInMinutes = 0.0;
};

}  // namespace airport
