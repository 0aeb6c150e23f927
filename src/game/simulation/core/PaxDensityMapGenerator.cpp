/*
 * Forecasts passenger numbers for one day from the saved flights, and reads the terminal's present
 * capacity. Construction fixes the day's bounds and turns the saved rows into flights, each with a
 * departure flow computer filed under its flight id. GetPaxDensityData then walks the day slot by
 * slot for each configuration and adds up what the computers of the flights around that slot
 * answer. The capacity is independent of the chosen day: it comes from the live desks and gates at
 * the current game time.
 */
#include "game/simulation/core/PaxDensityMapGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/Utils.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Select.h"
#include "game/save/rows/FlightRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/EngineSecurityGate.h"

namespace airport {
namespace {

constexpr HaulType kHauls[] = {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul};

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, ""));
}

// Null entries are skipped, and an empty list gives 0, which later makes the whole capacity 0.
template <class Desk>
double PassengersPerHour(const std::vector<Desk*>& desks, int64_t time) {
    double sum = 0;
    for (const Desk* desk : desks)
        if (desk) sum += static_cast<double>(desk->PAXSpeed(time)) * 60.0;
    return sum;
}

}  // namespace

// With no open save the bounds are still set, so GetPaxDensityData returns its slots filled with
// zeros.
PaxDensityMapGenerator::PaxDensityMapGenerator(const DateTime& day)
    : _startTimestamp(Utils::DateTimeToTimestamp(day)), _endTimestamp(Utils::DateTimeToTimestamp(day.AddDays(1))) {
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    if (!userSave) Report("Passenger density forecast without an open save: the day shows no flights");
    ReadFlights(userSave);
}

PaxDensityMapGenerator::PaxDensityMapGenerator(const DateTime& day, DatabaseUserSave& userSave)
    : _startTimestamp(Utils::DateTimeToTimestamp(day)), _endTimestamp(Utils::DateTimeToTimestamp(day.AddDays(1))) {
    ReadFlights(&userSave);
}

// Defined here because the header only forward-declares PAXFlight, and destroying the unique_ptr
// elements needs the complete type.
PaxDensityMapGenerator::~PaxDensityMapGenerator() = default;

void PaxDensityMapGenerator::ReadFlights(DatabaseUserSave* userSave) {
    if (!userSave) return;
    using namespace Ledgerwick;
    // Passenger flights (not "general..."), planned start in the day, both ends included;
    // cancelled flights too.
    Where where = Where::Compare("start_datetime", ">=", _startTimestamp, TypeAffinity::Integer);
    where.AndCompare("start_datetime", "<=", _endTimestamp, TypeAffinity::Integer).And(Expression(Sql("flight_id NOT LIKE 'general%'")));
    const std::vector<FlightRow> rows =
        userSave->ReadRows<FlightRow>(Select::Of<FlightRow>().From(DatabaseUserSave::FlightTable).Where(std::move(where)));
    for (const FlightRow& row : rows) {
        _flights.push_back(std::make_unique<PAXFlight>(row));
        const PAXFlight& flight = *_flights.back();
        // Keyed by id while _flights keeps each row: if two rows shared an id, the later row's
        // computer would serve both.
        _flowByFlight.insert_or_assign(flight.FlightId(), SimulationUtils::GetPassengerFlowComputerOnDeparture(flight));
    }
}

PaxDensityData PaxDensityMapGenerator::GetPaxDensityData(const std::vector<PaxDensityMapConfiguration>& configurations) const {
    PaxDensityData data;
    // Counts the flights read for the day, whatever the configurations; a haul type without
    // flights still gets its zero.
    for (const HaulType haul : kHauls) {
        data.flightsPerHaulType[haul] = static_cast<int32_t>(
            std::count_if(_flights.begin(), _flights.end(), [haul](const auto& flight) { return flight->GetHaulType() == haul; }));
        data.paxPerHaulType[haul] = 0;
    }
    for (size_t c = 0; c < configurations.size(); ++c) {
        const PaxDensityMapConfiguration& configuration = configurations[c];
        const int64_t granularity = configuration.Granularity;
        // A step of zero or less would keep the slot loop below from advancing to the end of the
        // day.
        if (granularity <= 0) {
            Report("Passenger density map of granularity " + std::to_string(granularity) + " has no slots: skipped");
            continue;
        }
        PaxDensityMap map;
        // Slots start at midnight and the end is exclusive: 86400 seconds at 3600 give 24 slots. A
        // granularity that does not divide the day leaves a last slot reaching past its end.
        for (int64_t ts = _startTimestamp; ts < _endTimestamp; ts += granularity) {
            const DateTime date = Utils::ToDateTime(ts, DateTimeKind::Utc);
            std::map<HaulType, int32_t>& byHaul = map.PassengersByStartTimestampAndHaulType[ts];
            std::map<HaulType, int32_t>& byHaulDate = map.PassengersByDateTimeAndHaulType[date];
            int32_t& total = map.TotalPassengersByStartTimestamp[ts];
            int32_t& totalDate = map.TotalPassengersByDateTime[date];
            total = 0;
            totalDate = 0;
            for (const HaulType haul : kHauls) {
                byHaul[haul] = 0;
                byHaulDate[haul] = 0;
            }
            for (const auto& flight : _flights) {
                // Landing at the slot's very end counts, taking off at its very start does not:
                // for ts 36000 and granularity 3600, a landing at 39600 passes and a take-off at
                // 36000 is left out.
                if (!(flight->TheoreticalLandingStartTime() <= ts + granularity && ts < flight->TheoreticalTakeOffStartTime())) continue;
                const auto computer = _flowByFlight.find(flight->FlightId());
                if (computer == _flowByFlight.end()) continue;
                int32_t n = 0;
                // Volume is a snapshot at ts. Flow is a difference of cumulative counts looking
                // back from ts: at 36000 with granularity 3600 it gives those who arrived after
                // 32400 and up to 36000.
                if (configuration.Type == MapType::Volume)
                    n = computer->second.GetPassengersInAirportOrPlane(ts);
                else if (configuration.Type == MapType::Flow)
                    n = computer->second.GetPassengersArrived(ts) - computer->second.GetPassengersArrived(ts - granularity);
                const HaulType haul = flight->GetHaulType();
                byHaul[haul] += n;
                byHaulDate[haul] += n;
                total += n;
                totalDate += n;
                // Adds up sensibly for a Flow map, whose slots cover separate stretches of time;
                // in a Volume map a passenger is counted again in each slot he is present. If the
                // first configuration is skipped, these sums stay 0.
                if (c == 0) data.paxPerHaulType[haul] += n;
            }
            // The last slot may start at most one granularity before the end; stop before ts overflows.
            if (ts > std::numeric_limits<int64_t>::max() - granularity) break;
        }
        data.maps.insert_or_assign(static_cast<int32_t>(granularity), std::move(map));
    }
    data.paxCapacity = GetPaxSaturation();
    return data;
}

int32_t PaxDensityMapGenerator::GetPaxSaturation() {
    const int64_t now = GameEngine::GetTime();
    const double checkIn = PassengersPerHour(SimulationEngine::EngineCheckInDesks(), now);
    const double security = PassengersPerHour(SimulationEngine::EngineSecurityGates(), now);
    // The slower stage limits the terminal: check-in at 360 and security at 300 passengers per
    // hour give 300.
    const double capacity = std::floor(std::min(checkIn, security));
    // Written as a negation so that a NaN also ends up as 0.
    if (!(capacity > 0)) return 0;
    // Clamped before the cast, since converting a double beyond the int32_t range is undefined.
    return capacity >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                                : static_cast<int32_t>(capacity);
}

}  // namespace airport
