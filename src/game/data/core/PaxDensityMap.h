#pragma once
// One passenger-density map: per time slot, the passengers of each haul type and in total, keyed
// both by the slot's start in Unix seconds and by that start as a UTC date-time.
#include <cstdint>
#include <map>

#include "base/DateTime.h"
#include "game/data/core/HaulType.h"

namespace airport {

struct PaxDensityMap {
    std::map<int64_t, std::map<HaulType, int32_t>> PassengersByStartTimestampAndHaulType;
    std::map<DateTime, std::map<HaulType, int32_t>> PassengersByDateTimeAndHaulType;
    std::map<int64_t, int32_t> TotalPassengersByStartTimestamp;
    std::map<DateTime, int32_t> TotalPassengersByDateTime;
};

}  // namespace airport
