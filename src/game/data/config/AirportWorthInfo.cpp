/*
 * Reads the base cost and the three variances after the base class's fields; a missing key takes
 * the default given in its call.
 */
#include "game/data/config/AirportWorthInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void AirportWorthInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _baseCost = reader.Long("baseCost", 0, Bound::NonNegative);
    _airlineWorthVariance = reader.Float("airlineWorthVariance", 1.0f);
    _airlineSatisfactionVariance = reader.Float("airlineSatisfactionVariance", 1.0f);
    _paxSatisfactionVariance = reader.Float("paxSatisfactionVariance", 1.0f);
}

}  // namespace airport
