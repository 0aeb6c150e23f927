#pragma once
// The record of one finished or cancelled passenger flight of a contract, table
// "flight_performance", with its five kinds of child rows, each keyed by the flight id: times and
// delays, wear, passenger counts, satisfaction averages, services delivered, earnings, objective
// completions and the completion status. The contract model builds it when a flight ends, the
// scoring fills in completions, status and break information, the track record and the contract
// scores read it back.
//
// The passenger counts, satisfaction averages and ramp name come from the passenger aircraft's
// passengers and scene ramp, filled when those exist; until then those columns keep 0 / none.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class ContractInfo;

// The planned and real stage times of a flight, as its performance row records them.
struct FlightTimes {
    int64_t theoreticalLandingStart = 0;
    int64_t theoreticalDisembarkationStart = 0;
    int64_t theoreticalInspectionStart = 0;
    int64_t theoreticalTakeOffEnd = 0;
    int64_t realLandingStart = 0;
    int64_t realDisembarkationStart = 0;
    int64_t realInspectionStart = 0;
    int64_t realTakeOffEnd = 0;
};

class FlightPerformanceObjectiveCompletionRow {
public:
    FlightPerformanceObjectiveCompletionRow() = default;
    FlightPerformanceObjectiveCompletionRow(std::string flightId, std::string objectiveId, float completion, float rawCompletionValue)
        : _flightId(std::move(flightId)), _objectiveId(std::move(objectiveId)), _completion(completion),
          _rawCompletionValue(rawCompletionValue) {}

    std::string _flightId;
    std::string _objectiveId;
    float _completion = 0.0f;          // 0..1
    float _rawCompletionValue = 0.0f;  // the objective's raw measured value, in a column named for JSON

    const std::string& FlightId() const { return _flightId; }
    const std::string& ObjectiveId() const { return _objectiveId; }
    float Completion() const { return _completion; }
    float RawCompletionValue() const { return _rawCompletionValue; }
    void SetFlightId(std::string flightId) { _flightId = std::move(flightId); }

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformanceObjectiveCompletionRow>& map) {
        using R = FlightPerformanceObjectiveCompletionRow;
        map.Field("_flightId", &R::_flightId).Rename("flight_id");
        map.Field("_objectiveId", &R::_objectiveId).Rename("objective_id");
        map.Field("_completion", &R::_completion).Rename("objective_completion");
        map.Field("_rawCompletionValue", &R::_rawCompletionValue).Rename("objective_progression_json");
    }
};

class FlightPerformanceServiceSatisfactionRow {
public:
    FlightPerformanceServiceSatisfactionRow() = default;
    FlightPerformanceServiceSatisfactionRow(std::string flightId, std::string paxServiceId, float averageSatisfaction)
        : _flightId(std::move(flightId)), _paxServiceId(std::move(paxServiceId)), _averageSatisfaction(averageSatisfaction) {}

    std::string _flightId;
    std::string _paxServiceId;
    float _averageSatisfaction = 0.0f;

    const std::string& FlightId() const { return _flightId; }
    const std::string& ServiceTag() const { return _paxServiceId; }
    float AverageSatisfaction() const { return _averageSatisfaction; }
    void SetFlightId(std::string flightId) { _flightId = std::move(flightId); }

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformanceServiceSatisfactionRow>& map) {
        using R = FlightPerformanceServiceSatisfactionRow;
        map.Field("_flightId", &R::_flightId).Rename("flight_id");
        map.Field("_paxServiceId", &R::_paxServiceId).Rename("service_tag");
        map.Field("_averageSatisfaction", &R::_averageSatisfaction).Rename("average_pax_satisfaction");
    }
};

class FlightPerformancePaxThoughtRow {
public:
    FlightPerformancePaxThoughtRow() = default;
    FlightPerformancePaxThoughtRow(std::string flightId, std::string thoughtTarget, std::string thoughtArea, int32_t thoughtSatisfaction,
                                   int32_t thoughtCount)
        : _flightId(std::move(flightId)), _thoughtTarget(std::move(thoughtTarget)), _thoughtArea(std::move(thoughtArea)),
          _thoughtSatisfaction(thoughtSatisfaction), _thoughtCount(thoughtCount) {}

    std::string _flightId;
    std::string _thoughtTarget;
    std::string _thoughtArea;
    int32_t _thoughtSatisfaction = 0;
    int32_t _thoughtCount = 0;

    const std::string& FlightId() const { return _flightId; }
    const std::string& ThoughtTarget() const { return _thoughtTarget; }
    const std::string& ThoughtArea() const { return _thoughtArea; }
    int32_t ThoughtSatisfaction() const { return _thoughtSatisfaction; }
    int32_t ThoughtCount() const { return _thoughtCount; }

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformancePaxThoughtRow>& map) {
        using R = FlightPerformancePaxThoughtRow;
        map.Field("_flightId", &R::_flightId).Rename("flight_id");
        map.Field("_thoughtTarget", &R::_thoughtTarget).Rename("thought_target");
        map.Field("_thoughtArea", &R::_thoughtArea).Rename("thought_area");
        map.Field("_thoughtSatisfaction", &R::_thoughtSatisfaction).Rename("thought_satisfaction");
        map.Field("_thoughtCount", &R::_thoughtCount).Rename("thought_count");
    }
};

class FlightPerformancePaxSpendingRow {
public:
    FlightPerformancePaxSpendingRow() = default;
    FlightPerformancePaxSpendingRow(std::string flightId, std::string serviceTag, int64_t amount)
        : _flightId(std::move(flightId)), _serviceTag(std::move(serviceTag)), _amount(amount) {}

    std::string _flightId;
    std::string _serviceTag;
    int64_t _amount = 0;

    const std::string& FlightId() const { return _flightId; }
    const std::string& ServiceTag() const { return _serviceTag; }
    int64_t Amount() const { return _amount; }

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformancePaxSpendingRow>& map) {
        using R = FlightPerformancePaxSpendingRow;
        map.Field("_flightId", &R::_flightId).Rename("flight_id");
        map.Field("_serviceTag", &R::_serviceTag).Rename("service_tag");
        map.Field("_amount", &R::_amount).Rename("service_amount");
    }
};

class FlightPerformancePaxNeedsRow {
public:
    FlightPerformancePaxNeedsRow() = default;
    FlightPerformancePaxNeedsRow(std::string flightId, std::string serviceTag, float serviceScore)
        : _flightId(std::move(flightId)), _serviceTag(std::move(serviceTag)), _serviceScore(serviceScore) {}

    std::string _flightId;
    std::string _serviceTag;
    float _serviceScore = 0.0f;

    const std::string& FlightId() const { return _flightId; }
    const std::string& ServiceTag() const { return _serviceTag; }
    float ServiceScore() const { return _serviceScore; }

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformancePaxNeedsRow>& map) {
        using R = FlightPerformancePaxNeedsRow;
        map.Field("_flightId", &R::_flightId).Rename("flight_id");
        map.Field("_serviceTag", &R::_serviceTag).Rename("service_tag");
        map.Field("_serviceScore", &R::_serviceScore).Rename("service_score");
    }
};

class FlightPerformanceRow {
public:
    FlightPerformanceRow() = default;
    // A cancelled flight: ids, its number in the contract, status Cancelled; every measure 0.
    // (simulation/FlightPerformanceRows.h builds these values from the flight and its aircraft.)
    FlightPerformanceRow(std::string flightId, std::string contractId, int32_t flightNumberInContract);

    // Planned and real times of the flight; each delay is real minus planned, never below 0.
    void SetFlightTimesAndDelays(const FlightTimes& times);
    // Taxiway, ramp and runway wear of the aircraft's flight.
    void SetWearValues(float taxiwayWear, float rampWear, float runwayWear);
    // Capacities and served shares as the aircraft reports them. Each delivered quantity is the
    // share × the capacity taken in single precision, then rounded to a whole number with halves
    // to even (2.5 meals are 2, 3.5 are 4).
    void SetServiceValues(float fuelPercentage, float cateringPercentage, float inspectionPercentage, int32_t fuelCapacity,
                          int32_t cateringCapacity, int32_t inspectionDataAmount);
    // floor(payment per passenger × boarded, narrowed to single precision) + floor(delivered fuel ×
    // fuel price) + delivered meals × meal price + payment per take-off. Money is kept in 64 bits
    // (the INTEGER column's range); every part and the sum saturate there instead of wrapping.
    void SetEarnings(int64_t boardedPassengers, const ContractInfo& contract, int32_t cateringPrice, int32_t fuelPricePerDrop);
    // The penalty is kept in 64 bits.
    void SetContractBreakInfo(int64_t penalty, int32_t cancelledFlights);

    // Completion clamped to 0..1, raw value kept; replaces the entry of the same objective.
    void UpdateObjectiveCompletion(const std::string& objectiveId, float completion, float rawCompletion);
    void SetObjectiveCompletions(const std::vector<FlightPerformanceObjectiveCompletionRow>& objectives);
    // Stores the status; outside the offline replay it is also written to the saved row at once.
    void SetCompletionStatus(FlightCompletionStatus status);

    void SetPaxThoughts(std::vector<FlightPerformancePaxThoughtRow> paxThoughts) { PaxThoughts = std::move(paxThoughts); }
    void SetPaxSpendings(std::vector<FlightPerformancePaxSpendingRow> paxSpendings) { PaxSpendings = std::move(paxSpendings); }
    void SetPaxNeeds(std::vector<FlightPerformancePaxNeedsRow> paxNeeds) { PaxNeeds = std::move(paxNeeds); }

    int64_t GetTotalDelay() const;
    // The stored status parsed without regard to case; std::invalid_argument for a text that
    // names no member.
    FlightCompletionStatus CompletionStatus() const;
    bool IsCancelled() const;
    bool IsBreak() const;
    float DisembarkationDuration() const { return static_cast<float>(_disembarkingEndTime - _disembarkingStartTime); }
    // Why the game cannot use this row as read from the save, none when it can.
    std::optional<std::string> UnreadableReason() const;

    const std::string& FlightId() const { return _flightId; }
    const std::string& ContractId() const { return _contractId; }
    int32_t FlightNumber() const { return _flightNumber; }
    const std::string& RampName() const { return _rampName; }
    int64_t ArrivalDelay() const { return _arrivalDelay; }
    int64_t GroundDelay() const { return _groundDelay; }
    int64_t DepartureDelay() const { return _departureDelay; }
    float DeliveredFuel() const { return _deliveredFuel; }
    int32_t DeliveredCatering() const { return _deliveredCatering; }
    int32_t DeliveredInspection() const { return _deliveredInspection; }
    float FuelPercentage() const { return _fuelPercentage; }
    float CateringPercentage() const { return _cateringPercentage; }
    float InspectionPercentage() const { return _inspectionPercentage; }
    float TaxiwayWear() const { return _taxiwayWear; }
    float RunwayWear() const { return _runwayWear; }
    float RampWear() const { return _rampWear; }
    int32_t DebarkedPAX() const { return _debarkedPAX; }
    int32_t PoliceControlledPax() const { return _policeControlledPAX; }
    int32_t EmbarkedPAX() const { return _embarkedPAX; }
    int32_t SecurityGatedPAX() const { return _securityGatedPAX; }
    int32_t BoardingDeskedPAX() const { return _boardingDeskedPAX; }
    int32_t CheckInDeskedPAX() const { return _checkInDeskedPAX; }
    int32_t ContractBreakCancelledFlights() const { return _contractBreakCancelledFlights; }
    int64_t ContractBreakPenalty() const { return _contractBreakPenalty; }
    int64_t TotalEarnings() const { return _totalEarnings; }
    int64_t TheoreticalLandingStartTime() const { return _theoreticalLandingStartTime; }
    int64_t TheoreticalTakeOffEndTime() const { return _theoreticalTakeOffEndTime; }
    int64_t TheoreticalDisembarkingStartTime() const { return _theoreticalDisembarkingStartTime; }
    int64_t TheoreticalDisembarkingEndTime() const { return _theoreticalDisembarkingEndTime; }
    int64_t DisembarkingStartTime() const { return _disembarkingStartTime; }
    int64_t DisembarkingEndTime() const { return _disembarkingEndTime; }
    float AveragePaxSatisfactionPathfinding() const { return _averagePaxSatisfactionPathfinding; }
    float AveragePaxSatisfactionSpeed() const { return _averagePaxSatisfactionSpeed; }
    float AveragePaxSatisfactionDensity() const { return _averagePaxSatisfactionDensity; }
    float AveragePaxSatisfactionTotal() const { return _averagePaxSatisfactionTotal; }

    std::string _flightId;
    std::string _contractId;
    int32_t _flightNumber = 0;
    std::string _rampName;
    int64_t _arrivalDelay = 0;
    int64_t _groundDelay = 0;
    int64_t _departureDelay = 0;
    float _deliveredFuel = 0.0f;  // a whole number
    int32_t _deliveredCatering = 0;
    int32_t _deliveredInspection = 0;
    float _fuelPercentage = 0.0f;
    float _cateringPercentage = 0.0f;
    float _inspectionPercentage = 0.0f;
    float _taxiwayWear = 0.0f;
    float _runwayWear = 0.0f;
    float _rampWear = 0.0f;
    int32_t _debarkedPAX = 0;
    int32_t _policeControlledPAX = 0;
    int32_t _embarkedPAX = 0;
    int32_t _securityGatedPAX = 0;
    int32_t _boardingDeskedPAX = 0;
    int32_t _checkInDeskedPAX = 0;
    int32_t _aircraftFuelCapacity = 0;
    int32_t _aircraftCateringCapacity = 0;
    std::string _completionStatus;  // FlightCompletionStatus member name
    int32_t _contractBreakCancelledFlights = 0;
    int64_t _contractBreakPenalty = 0;
    int64_t _totalEarnings = 0;
    int64_t _theoreticalLandingStartTime = 0;
    int64_t _theoreticalTakeOffEndTime = 0;
    int64_t _theoreticalDisembarkingStartTime = 0;
    int64_t _theoreticalDisembarkingEndTime = 0;  // the planned inspection start
    int64_t _disembarkingStartTime = 0;
    int64_t _disembarkingEndTime = 0;  // the real inspection start
    float _averagePaxSatisfactionPathfinding = 0.0f;
    float _averagePaxSatisfactionSpeed = 0.0f;
    float _averagePaxSatisfactionDensity = 0.0f;
    float _averagePaxSatisfactionTotal = 0.0f;

    std::vector<FlightPerformanceObjectiveCompletionRow> ObjectiveCompletions;
    std::map<std::string, float> AverageSatisfactionByTag;  // by passenger-service id
    std::vector<FlightPerformancePaxThoughtRow> PaxThoughts;
    std::vector<FlightPerformancePaxSpendingRow> PaxSpendings;
    std::vector<FlightPerformancePaxNeedsRow> PaxNeeds;

    static void DescribeColumns(Ledgerwick::RowMap<FlightPerformanceRow>& map);
};

}  // namespace airport
