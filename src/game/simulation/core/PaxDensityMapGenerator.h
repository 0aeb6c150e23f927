#pragma once
// The passenger-density forecast of one day: from the saved passenger flights planned that day
// (cancelled ones included), how many passengers arrive in or are present at the airport per
// time slot and haul type, and the terminal's current capacity. Built for one request of the
// density screen.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/data/core/PaxDensityData.h"
#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"
#include "game/simulation/core/PaxDensityMapConfiguration.h"

namespace airport {

class DatabaseUserSave;
class PAXFlight;

class PaxDensityMapGenerator {
public:
    // Reads the open save; without one (reported) the day has no flights.
    explicit PaxDensityMapGenerator(const DateTime& day);
    PaxDensityMapGenerator(const DateTime& day, DatabaseUserSave& userSave);
    ~PaxDensityMapGenerator();
    PaxDensityMapGenerator(const PaxDensityMapGenerator&) = delete;
    PaxDensityMapGenerator& operator=(const PaxDensityMapGenerator&) = delete;

    // One map per configuration, stored under its granularity (a later one of the same
    // granularity replaces the earlier); paxPerHaulType sums the first configuration's slots. A
    // configuration of no positive granularity has no slots: it is reported and skipped.
    PaxDensityData GetPaxDensityData(const std::vector<PaxDensityMapConfiguration>& configurations) const;
    // Passengers per hour the terminal handles now: the smaller of the summed check-in and
    // security speeds (passengers per minute × 60), floored; 0 without either.
    static int32_t GetPaxSaturation();

    int64_t StartTimestamp() const { return _startTimestamp; }
    int64_t EndTimestamp() const { return _endTimestamp; }
    const std::vector<std::unique_ptr<PAXFlight>>& Flights() const { return _flights; }

private:
    void ReadFlights(DatabaseUserSave* userSave);

    int64_t _startTimestamp = 0;
    int64_t _endTimestamp = 0;
    std::vector<std::unique_ptr<PAXFlight>> _flights;
    std::map<std::string, Pellumbra::PassengerFlowComputerOnDeparture> _flowByFlight;
};

}  // namespace airport
