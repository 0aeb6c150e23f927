#pragma once
// The airport worth settings: what the airport is worth before any buildable or airline, and the
// shape of each unlocked airline's worth curve. The satisfaction variances are kept with the
// asset; the worth's satisfaction factors are always 1.
//
// Content-pack fields: "baseCost" (dollars, >= 0), "airlineWorthVariance",
// "airlineSatisfactionVariance", "paxSatisfactionVariance" (each optional, default 1).
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AirportWorthInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    int64_t BaseCost() const { return _baseCost; }
    float AirlineWorthVariance() const { return _airlineWorthVariance; }
    float AirlineSatisfactionVariance() const { return _airlineSatisfactionVariance; }
    float PaxSatisfactionVariance() const { return _paxSatisfactionVariance; }
    void SetBaseCost(int64_t cost) { _baseCost = cost; }

private:
    int64_t _baseCost = 0;
    float _airlineWorthVariance = 1.0f;
    float _airlineSatisfactionVariance = 1.0f;
    float _paxSatisfactionVariance = 1.0f;
};

}  // namespace airport
