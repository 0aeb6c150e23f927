#pragma once
// What the passenger-density map generator hands the density screen: the density maps by key,
// the passengers and flights per haul type, and the passenger capacity (the screen's saturation
// line).
#include <cstdint>
#include <map>
#include <memory>

#include "foundation/HaulType.h"

namespace airport {

// One map for one configuration (the density forecast builds it).
class PaxDensityMap;

class PaxDensityData {
public:
    std::map<int32_t, std::shared_ptr<PaxDensityMap>> maps;  // by granularity
    std::map<HaulType, int32_t> paxPerHaulType;
    std::map<HaulType, int32_t> flightsPerHaulType;
    int32_t paxCapacity = 0;
};

}  // namespace airport
