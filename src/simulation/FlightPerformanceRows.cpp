/*
 * Copies figures from a flight, or from the flight an aircraft carries, into a performance row. A
 * cancelled flight gets a new row from its ids alone; the other functions each fill one group of
 * values in a row the caller already has.
 */
#include "simulation/FlightPerformanceRows.h"

#include "simulation/PAXFlight.h"
#include "simulation/aircraft/IEngineAircraft.h"

namespace airport::FlightPerformanceRows {

FlightPerformanceRow ForCancelledFlight(const PAXFlight& cancelledFlight) {
    return FlightPerformanceRow(cancelledFlight.FlightId(), cancelledFlight.GetContractId(), cancelledFlight.GetFlightNumberInContract());
}

void SetFlightTimesAndDelays(FlightPerformanceRow& row, const PAXFlight& flight) {
    // Four stages each give a theoretical and a real time. The delays follow from these pairs, so
    // both halves must name the same stage.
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
    // The row keeps the wear values it had.
    if (!flight) return;
    row.SetWearValues(flight->TaxiwayWear(), flight->RampWear(), flight->RunwayWear());
}

void SetEarnings(FlightPerformanceRow& row, const PAXFlight& flight, const ContractInfo& contract, int32_t cateringPrice,
                 int32_t fuelPricePerDrop) {
    // The count is read at this moment, so passengers who board later are not in these earnings.
    row.SetEarnings(flight.BoardedPassengersCount().Value(), contract, cateringPrice, fuelPricePerDrop);
}

}  // namespace airport::FlightPerformanceRows
