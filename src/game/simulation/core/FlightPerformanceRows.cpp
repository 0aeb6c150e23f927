/*
 * Fills a flight performance row from a passenger flight, its aircraft and its boarding
 * passengers. CreateFlightPerformanceSave drives the work: it makes the row, names the ramp
 * through a replaceable lookup, then runs one profiled step for each group of values. Each setter
 * writes its own group into the row it is given, so a step with no source data leaves its group
 * alone or sets it to zero. A cancelled flight gets a row with its identifiers only and runs none
 * of these steps.
 */
#include "game/simulation/core/FlightPerformanceRows.h"

#include <memory>
#include <utility>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/FuelService.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport::FlightPerformanceRows {

FlightPerformanceRow ForCancelledFlight(const PAXFlight& cancelledFlight) {
    return FlightPerformanceRow(cancelledFlight.FlightId(), cancelledFlight.GetContractId(), cancelledFlight.GetFlightNumberInContract());
}

// The four planned and four real times are handed over in one struct, so the row receives both
// sides of each delay together.
void SetFlightTimesAndDelays(FlightPerformanceRow& row, const PAXFlight& flight) {
    FlightTimes times;
    times.theoreticalLandingStart = flight.TheoreticalLandingStartTime();
    times.theoreticalDisembarkationStart = flight.TheoreticalDisembarkationStartTime();
    times.theoreticalInspectionStart = flight.TheoreticalInspectionStartTime();
    times.theoreticalTakeOffEnd = flight.TheoreticalTakeOffEndTime();
    times.realLandingStart = flight.RealLandingStartTime();
    times.realDisembarkationStart = flight.RealDisembarkationStartTime();
    times.realInspectionStart = flight.RealInspectionStartTime();
    times.realTakeOffEnd = flight.RealTakeOffEndTime();
    row.SetFlightTimesAndDelays(times);
}

void SetWearValues(FlightPerformanceRow& row, const IEngineAircraft& engineAircraft) {
    const IFlight* flight = engineAircraft.GetFlight();
    // Without a flight the row keeps the wear values it already had.
    if (!flight) return;
    row.SetWearValues(flight->TaxiwayWear(), flight->RampWear(), flight->RunwayWear());
}

void SetEarnings(FlightPerformanceRow& row, const PAXFlight& flight, const ContractInfo& contract, int32_t cateringPrice,
                 int32_t fuelPricePerDrop) {
    row.SetEarnings(flight.BoardedPassengersCount().Value(), contract, cateringPrice, fuelPricePerDrop);
}

void SetPaxCounts(FlightPerformanceRow& row, const EngineAircraft& engineAircraft, const PAXFlight& flight) {
    // Both counts are the seats, whatever happened to the arriving passengers.
    row._debarkedPAX = engineAircraft.Pax();
    row._policeControlledPAX = engineAircraft.Pax();
    // This count comes from the flight's own counter, while the three below are counted passenger
    // by passenger, so the figures are obtained independently.
    row._embarkedPAX = flight.BoardedPassengersCount().Value();
    // The three checks are separate: a passenger who passed check-in and security but not the
    // boarding desk adds one to each of the first two counts and nothing to the third.
    int32_t checkIn = 0, security = 0, boardingDesk = 0;
    for (const EnginePassenger* passenger : flight.BoardingPassengers()) {
        if (!passenger) continue;
        if (passenger->PassedCheckInDesk()) ++checkIn;
        if (passenger->PassedSecurityGate()) ++security;
        if (passenger->HasPassedBoardingDesk()) ++boardingDesk;
    }
    row._checkInDeskedPAX = checkIn;
    row._securityGatedPAX = security;
    row._boardingDeskedPAX = boardingDesk;
}

void SetPaxSatisfaction(FlightPerformanceRow& row, const PAXFlight& flight) {
    // Gathered once, leaving out expectations without a service. Without an airline or its
    // expectations the list stays empty, and no value by service is written.
    std::vector<const PaxServiceConfig*> services;
    if (const Airline* airline = flight.GetAirline())
        if (const AirlinePaxSatisfaction* expectations = airline->PaxSatisfaction())
            for (const auto& expectation : expectations->Expectations())
                if (expectation.PaxService()) services.push_back(expectation.PaxService());
    const std::vector<EnginePassenger*>& passengers = flight.BoardingPassengers();
    // Zeroed first, so that the early return below leaves valid means instead of dividing by zero.
    row._averagePaxSatisfactionPathfinding = row._averagePaxSatisfactionSpeed = row._averagePaxSatisfactionDensity = 0.0f;
    row._averagePaxSatisfactionTotal = 0.0f;
    if (passengers.empty()) {
        // Each expected service still gets its entry, so a reader finds the same keys as for a
        // flight with passengers.
        for (const PaxServiceConfig* service : services) row.AverageSatisfactionByTag[service->Id()] = 0.0f;
        return;
    }
    // Summed in single precision in passenger order, then divided by the number of passengers.
    float pathfinding = 0.0f, speed = 0.0f, density = 0.0f, total = 0.0f;
    // Slot i sums the satisfaction for services[i]; the two lists must keep the same order and
    // length.
    std::vector<float> byService(services.size(), 0.0f);
    for (EnginePassenger* passenger : passengers) {
        PAXSatisfaction* satisfaction = passenger ? passenger->Satisfaction() : nullptr;
        // A passenger skipped here adds nothing to the sums but still counts in the divisor below.
        // With four boarding passengers, of whom three passed the desk with a total of 0.8 each,
        // the mean is 2.4 / 4 = 0.6, not 0.8.
        if (!satisfaction || !passenger->HasPassedBoardingDesk()) continue;
        pathfinding += satisfaction->GetPathfindingSatisfaction();
        speed += satisfaction->GetSpeedSatisfaction();
        density += satisfaction->GetDensitySatisfaction();
        total += satisfaction->GetTotalSatisfaction(false);
        for (size_t i = 0; i < services.size(); ++i) byService[i] += satisfaction->GetSatisfactionForEvent(*services[i]);
    }
    // The size of the whole list, including null entries and passengers who missed boarding; it is
    // above zero because the empty list returned earlier.
    const auto count = static_cast<float>(passengers.size());
    row._averagePaxSatisfactionPathfinding = pathfinding / count;
    row._averagePaxSatisfactionSpeed = speed / count;
    row._averagePaxSatisfactionDensity = density / count;
    row._averagePaxSatisfactionTotal = total / count;
    // Keyed by service id, so if two expectations name the same id, the later one's mean stays.
    for (size_t i = 0; i < services.size(); ++i) row.AverageSatisfactionByTag[services[i]->Id()] = byService[i] / count;
}

void SetServiceValues(FlightPerformanceRow& row, EngineAircraft& engineAircraft, const PAXFlight& flight) {
    const PAXAircraftType* type = engineAircraft.AircraftType();
    // Served shares and fuel come from the aircraft, but the meals come from the flight, because
    // they depend on its contract. An aircraft without a type records 0 inspection data.
    row.SetServiceValues(engineAircraft.RefuelPercentage().Value(), engineAircraft.CateringPercentage().Value(),
                         engineAircraft.InspectionPercentage().Value(), engineAircraft.FuelNeeded(),
                         FlightExtensions::CateringNeeded(flight), type ? type->InspectionDataAmount() : 0);
}

namespace {
// Being local to the function, the source is built on first use, so it can be set or read even
// during static initialisation. The setter and RampName share this one object.
RampNameSource& NameSource() {
    static RampNameSource source;
    return source;
}
}  // namespace

// Replaces the earlier source; passing an empty function unsets it.
void SetRampNameSource(RampNameSource source) { NameSource() = std::move(source); }

// Calling an empty std::function throws, so an unset source is tested for and gives an empty name.
std::string RampName(const std::string& rampUid) { return NameSource() ? NameSource()(rampUid) : std::string(); }

}  // namespace airport::FlightPerformanceRows

namespace airport {

std::shared_ptr<FlightPerformanceRow> PlayerContractData::CreateFlightPerformanceSave(EngineAircraft& engineAircraft) {
    PAXFlight* flight = engineAircraft.Flight();
    // An aircraft without a flight has nothing to record, so callers must expect a null result.
    if (!flight) return nullptr;
    auto row = std::make_shared<FlightPerformanceRow>(flight->FlightId(), flight->GetContractId(), flight->GetFlightNumberInContract());
    row->_completionStatus = "Incomplete";
    // An aircraft without a ramp leaves the name as the new row had it.
    if (const IEngineRamp* ramp = engineAircraft.EngineRamp()) row->_rampName = FlightPerformanceRows::RampName(ramp->UID());
    using namespace FlightPerformanceRows;
    // Runs the body at once between the start and stop of a measure. The name is built once so
    // that both calls use the same key, and because the body is not kept, the steps can capture
    // locals by reference.
    const auto step = [](const char* name, auto&& body) {
        const std::string measure = std::string("FlightPerformanceRow - ") + name;
        EmbeddedProfiler::StartMeasure(measure);
        body();
        EmbeddedProfiler::StopMeasure(measure);
    };
    step("SetFlightTimesAndDelays", [&] { SetFlightTimesAndDelays(*row, *flight); });
    step("SetWearValues", [&] { SetWearValues(*row, engineAircraft); });
    step("SetPAXCounts", [&] { SetPaxCounts(*row, engineAircraft, *flight); });
    step("SetPAXSatisfaction", [&] { SetPaxSatisfaction(*row, *flight); });
    step("SetServiceValues", [&] { SetServiceValues(*row, engineAircraft, *flight); });
    step("SetEarnings", [&] {
        // A flight whose contract is not found keeps the earnings the row was created with.
        if (const ContractInfo* contract = flight->GetContractInfo())
            SetEarnings(*row, *flight, *contract, engineAircraft.GetCateringPrice(), FuelService::FuelPricePerDrop());
    });
    return row;
}

std::shared_ptr<FlightPerformanceRow> PlayerContractData::CreateCancelledFlightPerformanceSave(const PAXFlight& cancelledFlight) {
    return std::make_shared<FlightPerformanceRow>(FlightPerformanceRows::ForCancelledFlight(cancelledFlight));
}

}  // namespace airport
