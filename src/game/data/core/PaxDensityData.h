#pragma once
// What the passenger-density forecast gives the density screen: one map per slot length, the
// day's passengers and flights per haul type, and the terminal's capacity in passengers per hour.
#include <cstdint>
#include <map>

#include "game/data/core/HaulType.h"
#include "game/data/core/PaxDensityMap.h"

namespace airport {

struct PaxDensityData {
    std::map<int32_t, PaxDensityMap> maps;
    std::map<HaulType, int32_t> paxPerHaulType;
    std::map<HaulType, int32_t> flightsPerHaulType;
    int32_t paxCapacity = 0;
};

}  // namespace airport
