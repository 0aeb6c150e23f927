/*
 * Gathers the outcome of one flight into a row: times and delays, wear, services, earnings,
 * objectives and the completion status. Separate setters fill it, and their order matters in one
 * place: the earnings are computed from the delivered fuel and catering, so the service values
 * must be set first. Sums and conversions are held at the limits of their types instead of
 * wrapping. The status is kept as its member name and parsed again whenever it is asked for.
 */
#include "game/save/rows/FlightPerformanceRow.h"

#include <cmath>
#include <limits>
#include <utility>

#include "base/SaturatingMath.h"
#include "game/services/airlines/ContractInfo.h"
#include "base/Rounding.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/RowValues.h"

namespace airport {
namespace {

using Names = Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>;

// max(0, real - planned) without overflow for any two game times.
int64_t DelayOf(int64_t real, int64_t planned) {
    int64_t delay = 0;
    // The subtraction overflows only when the times have opposite signs: a later real time then
    // means a huge delay, an earlier one means none.
    if (__builtin_sub_overflow(real, planned, &delay)) return real > planned ? std::numeric_limits<int64_t>::max() : 0;
    return delay < 0 ? 0 : delay;
}

// The share of a capacity, the product in single precision rounded (in double) halves to even.
double Delivered(float percentage, int32_t capacity) {
    // The percentage is a fraction, not a number out of 100: 0.75 of 200 gives 150. Halves go to
    // the even neighbour, so 0.5 of 5 gives 2 and 0.5 of 7 gives 4.
    const float product = percentage * static_cast<float>(capacity);
    return Rounding::Round(static_cast<double>(product));
}

// The whole part (toward zero) of a double, clamped to the 64-bit range; NaN gives 0.
int64_t SaturateToInt64(double value) {
    if (std::isnan(value)) return 0;
    // As a double this literal is 2 to the power 63, one above the largest 64-bit integer, so the
    // comparison must include equality. Casting a value outside the range would be undefined
    // behaviour.
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

}  // namespace

// A new row counts as cancelled until another status is set.
FlightPerformanceRow::FlightPerformanceRow(std::string flightId, std::string contractId, int32_t flightNumberInContract)
    : _flightId(std::move(flightId)), _contractId(std::move(contractId)), _flightNumber(flightNumberInContract),
      _completionStatus(Names::Name(FlightCompletionStatus::Cancelled)) {}

// The planned times are stored first because the delays below are measured against those members.
// The real take-off and landing times are used for the delays but not kept themselves.
void FlightPerformanceRow::SetFlightTimesAndDelays(const FlightTimes& times) {
    _theoreticalTakeOffEndTime = times.theoreticalTakeOffEnd;
    _theoreticalLandingStartTime = times.theoreticalLandingStart;
    _theoreticalDisembarkingStartTime = times.theoreticalDisembarkationStart;
    // Disembarking ends where the inspection starts, for the planned and the real time alike.
    _theoreticalDisembarkingEndTime = times.theoreticalInspectionStart;
    _disembarkingStartTime = times.realDisembarkationStart;
    _disembarkingEndTime = times.realInspectionStart;
    // Planned 940 and real 1000 give a delay of 60; a real time of 900 gives 0, so being early
    // earns no credit.
    _departureDelay = DelayOf(times.realTakeOffEnd, _theoreticalTakeOffEndTime);
    _groundDelay = DelayOf(times.realDisembarkationStart, _theoreticalDisembarkingStartTime);
    _arrivalDelay = DelayOf(times.realLandingStart, _theoreticalLandingStartTime);
}

// The three values share a type, so swapped arguments would compile unnoticed: the order is
// taxiway, ramp, runway.
void FlightPerformanceRow::SetWearValues(float taxiwayWear, float rampWear, float runwayWear) {
    _taxiwayWear = taxiwayWear;
    _rampWear = rampWear;
    _runwayWear = runwayWear;
}

// Stores both the fractions and the amounts they yield. The fuel and catering capacities are kept
// as well, while the inspection amount is only used for the calculation.
void FlightPerformanceRow::SetServiceValues(float fuelPercentage, float cateringPercentage, float inspectionPercentage,
                                            int32_t fuelCapacity, int32_t cateringCapacity, int32_t inspectionDataAmount) {
    _aircraftFuelCapacity = fuelCapacity;
    _aircraftCateringCapacity = cateringCapacity;
    _deliveredCatering = RowValues::SaturateToInt32(Delivered(cateringPercentage, cateringCapacity));
    // Fuel stays a float, though already rounded to a whole amount; catering and inspection become
    // 32-bit integers.
    _deliveredFuel = static_cast<float>(Delivered(fuelPercentage, fuelCapacity));
    _deliveredInspection = RowValues::SaturateToInt32(Delivered(inspectionPercentage, inspectionDataAmount));
    _cateringPercentage = cateringPercentage;
    _fuelPercentage = fuelPercentage;
    _inspectionPercentage = inspectionPercentage;
}

// Adds passenger, fuel, catering and take-off payments. With 3 passengers at 12.5, 150 fuel at 2,
// 40 meals at 3 and 500 per take-off, the total is 37 + 300 + 120 + 500 = 957.
void FlightPerformanceRow::SetEarnings(int64_t boardedPassengers, const ContractInfo& contract, int32_t cateringPrice,
                                       int32_t fuelPricePerDrop) {
    const double paxPayment = contract.PaymentPerPax() * static_cast<double>(boardedPassengers);
    // The product passes through single precision before it is floored, which changes large
    // results: 16777217 becomes 16777216. Removing the inner cast would alter the amounts paid.
    const int64_t paxPart = SaturateToInt64(std::floor(static_cast<double>(static_cast<float>(paxPayment))));
    const int64_t fuelPart = SaturateToInt64(std::floor(static_cast<double>(_deliveredFuel * static_cast<float>(fuelPricePerDrop))));
    const int64_t cateringPart = SaturatingMath::Multiply(_deliveredCatering, cateringPrice);
    int64_t total = SaturatingMath::Add(paxPart, fuelPart);
    total = SaturatingMath::Add(total, cateringPart);
    _totalEarnings = SaturatingMath::Add(total, contract.PaymentPerTakeOff());
}

// Only records the penalty; the total earnings are not reduced by it.
void FlightPerformanceRow::SetContractBreakInfo(int64_t penalty, int32_t cancelledFlights) {
    _contractBreakPenalty = penalty;
    _contractBreakCancelledFlights = cancelledFlights;
}

// Keeps the clamped completion for the objective beside the raw value, which is stored unclamped:
// a completion of 1.3 is saved as 1.
void FlightPerformanceRow::UpdateObjectiveCompletion(const std::string& objectiveId, float completion, float rawCompletion) {
    // NaN is no completion at all: it counts as 0.
    const float clamped = !(completion > 0.0f) ? 0.0f : completion > 1.0f ? 1.0f : completion;
    FlightPerformanceObjectiveCompletionRow row(_flightId, objectiveId, clamped, rawCompletion);
    // A later result for the same objective replaces the earlier one in place, so updating does
    // not add a second entry.
    for (auto& entry : ObjectiveCompletions) {
        if (entry.ObjectiveId() == objectiveId) {
            entry = std::move(row);
            return;
        }
    }
    ObjectiveCompletions.push_back(std::move(row));
}

void FlightPerformanceRow::SetObjectiveCompletions(const std::vector<FlightPerformanceObjectiveCompletionRow>& objectives) {
    // Each entry is rebuilt with this row's flight id and clamped again. Objectives already
    // present but absent from the list stay, and of duplicates in the list the last one wins.
    for (const auto& objective : objectives) UpdateObjectiveCompletion(objective.ObjectiveId(), objective.Completion(), objective.RawCompletionValue());
}

// The row's own text is updated in every case; the direct write to the save happens only while the
// simulation is not running and a save is loaded.
void FlightPerformanceRow::SetCompletionStatus(FlightCompletionStatus status) {
    _completionStatus = Names::Name(status);
    if (SaveGameHooks::SimulationRunning()) return;  // the batch save writes the queued row
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SetFlightCompletionStatus(_flightId, _completionStatus);
}

// Delays set from flight times are never negative, so an early arrival does not offset a late
// departure: 0, 30 and 60 make 90.
int64_t FlightPerformanceRow::GetTotalDelay() const { return SaturatingMath::Add(SaturatingMath::Add(_arrivalDelay, _groundDelay), _departureDelay); }

FlightCompletionStatus FlightPerformanceRow::CompletionStatus() const { return RowValues::ParseStored<FlightCompletionStatus>(_completionStatus); }

// CancelledAndBreak satisfies both this test and the break test, so the two do not exclude each
// other.
bool FlightPerformanceRow::IsCancelled() const {
    const auto status = CompletionStatus();
    return status == FlightCompletionStatus::Cancelled || status == FlightCompletionStatus::CancelledAndBreak;
}

bool FlightPerformanceRow::IsBreak() const {
    const auto status = CompletionStatus();
    return status == FlightCompletionStatus::Break || status == FlightCompletionStatus::CancelledAndBreak;
}

// Checks the same stored text that the status getter parses; the column name given here has to
// match the one in the mapping below.
std::optional<std::string> FlightPerformanceRow::UnreadableReason() const {
    return RowValues::CheckStored<FlightCompletionStatus>("flight_completion_status", _completionStatus, false);
}

// Links each member to its column in the save, so changing a renamed text changes which column is
// read and written. The objective completions are not mapped here, as they are rows of their own.
void FlightPerformanceRow::DescribeColumns(Ledgerwick::RowMap<FlightPerformanceRow>& map) {
    using R = FlightPerformanceRow;
    map.Field("_flightId", &R::_flightId).Rename("flight_id");
    map.Field("_contractId", &R::_contractId).Rename("contract_id");
    map.Field("_flightNumber", &R::_flightNumber).Rename("flight_number");
    map.Field("_rampName", &R::_rampName).Rename("ramp_name");
    map.Field("_arrivalDelay", &R::_arrivalDelay).Rename("arrival_delay");
    map.Field("_groundDelay", &R::_groundDelay).Rename("ground_delay");
    map.Field("_departureDelay", &R::_departureDelay).Rename("departure_delay");
    map.Field("_deliveredFuel", &R::_deliveredFuel).Rename("delivered_fuel");
    map.Field("_deliveredCatering", &R::_deliveredCatering).Rename("delivered_catering");
    map.Field("_deliveredInspection", &R::_deliveredInspection).Rename("delivered_inspection");
    map.Field("_fuelPercentage", &R::_fuelPercentage).Rename("fuel_percentage");
    map.Field("_cateringPercentage", &R::_cateringPercentage).Rename("catering_percentage");
    map.Field("_inspectionPercentage", &R::_inspectionPercentage).Rename("inspection_percentage");
    map.Field("_taxiwayWear", &R::_taxiwayWear).Rename("taxiway_wear");
    map.Field("_runwayWear", &R::_runwayWear).Rename("runway_wear");
    map.Field("_rampWear", &R::_rampWear).Rename("ramp_wear");
    map.Field("_debarkedPAX", &R::_debarkedPAX).Rename("debarked_pax");
    map.Field("_policeControlledPAX", &R::_policeControlledPAX).Rename("police_controlled_pax");
    map.Field("_embarkedPAX", &R::_embarkedPAX).Rename("embarked_pax");
    map.Field("_securityGatedPAX", &R::_securityGatedPAX).Rename("security_gated_pax");
    map.Field("_boardingDeskedPAX", &R::_boardingDeskedPAX).Rename("boarding_desked_pax");
    map.Field("_checkInDeskedPAX", &R::_checkInDeskedPAX).Rename("check_in_desked_pax");
    map.Field("_aircraftFuelCapacity", &R::_aircraftFuelCapacity).Rename("aircraft_fuel_capacity");
    map.Field("_aircraftCateringCapacity", &R::_aircraftCateringCapacity).Rename("aircraft_catering_capacity");
    map.Field("_completionStatus", &R::_completionStatus).Rename("flight_completion_status");
    map.Field("_contractBreakCancelledFlights", &R::_contractBreakCancelledFlights).Rename("contract_break_cancelled_flights");
    map.Field("_contractBreakPenalty", &R::_contractBreakPenalty).Rename("contract_break_penalty");
    map.Field("_totalEarnings", &R::_totalEarnings).Rename("total_earnings");
    map.Field("_theoreticalLandingStartTime", &R::_theoreticalLandingStartTime).Rename("theoretical_landing_start_time");
    map.Field("_theoreticalTakeOffEndTime", &R::_theoreticalTakeOffEndTime).Rename("theoretical_takeoff_end_time");
    map.Field("_theoreticalDisembarkingStartTime", &R::_theoreticalDisembarkingStartTime).Rename("theoretical_disembarking_start_time");
    map.Field("_theoreticalDisembarkingEndTime", &R::_theoreticalDisembarkingEndTime).Rename("theoretical_disembarking_end_time");
    map.Field("_disembarkingStartTime", &R::_disembarkingStartTime).Rename("disembarking_start_time");
    map.Field("_disembarkingEndTime", &R::_disembarkingEndTime).Rename("disembarking_end_time");
    map.Field("_averagePaxSatisfactionPathfinding", &R::_averagePaxSatisfactionPathfinding).Rename("pax_satisfaction_pathfinding");
    map.Field("_averagePaxSatisfactionSpeed", &R::_averagePaxSatisfactionSpeed).Rename("pax_satisfaction_speed");
    map.Field("_averagePaxSatisfactionDensity", &R::_averagePaxSatisfactionDensity).Rename("pax_satisfaction_density");
    map.Field("_averagePaxSatisfactionTotal", &R::_averagePaxSatisfactionTotal).Rename("pax_satisfaction_total");
}

}  // namespace airport
