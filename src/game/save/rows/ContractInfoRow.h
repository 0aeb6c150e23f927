#pragma once
// The terms of one generated contract offer, table "contract", with the rows of its prerequisites
// ("contract_prerequisite"), required services ("contract_service") and objective goals
// ("contract_objective"). The contract type sits in the column "aircraft_model" and the aircraft
// model's name in "contract_type": saves hold them so, and both the writer and the reader go
// through this mapping.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/ContractType.h"
#include "game/data/core/SlotTime.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class AircraftModel;
class Airline;
class ContractInfo;

class ContractPrerequisiteRow {
public:
    ContractPrerequisiteRow() = default;
    ContractPrerequisiteRow(std::string contractId, std::string prerequisiteId, int32_t value)
        : _contractId(std::move(contractId)), _prerequisiteId(std::move(prerequisiteId)), _prerequisiteValue(value) {}

    std::string _contractId;
    std::string _prerequisiteId;
    int32_t _prerequisiteValue = 0;

    const std::string& ContractId() const { return _contractId; }
    const std::string& PrerequisiteId() const { return _prerequisiteId; }
    int32_t PrerequisiteValue() const { return _prerequisiteValue; }

    static void DescribeColumns(Ledgerwick::RowMap<ContractPrerequisiteRow>& map) {
        map.Field("_contractId", &ContractPrerequisiteRow::_contractId).Rename("contract_id");
        map.Field("_prerequisiteId", &ContractPrerequisiteRow::_prerequisiteId).Rename("prerequisite_id");
        map.Field("_prerequisiteValue", &ContractPrerequisiteRow::_prerequisiteValue).Rename("prerequisite_value");
    }
};

class ContractServiceRow {
public:
    ContractServiceRow() = default;
    ContractServiceRow(std::string contractId, std::string serviceId) : _contractId(std::move(contractId)), _serviceId(std::move(serviceId)) {}

    std::string _contractId;
    std::string _serviceId;

    const std::string& ContractId() const { return _contractId; }
    const std::string& ServiceId() const { return _serviceId; }

    static void DescribeColumns(Ledgerwick::RowMap<ContractServiceRow>& map) {
        map.Field("_contractId", &ContractServiceRow::_contractId).Rename("contract_id");
        map.Field("_serviceId", &ContractServiceRow::_serviceId).Rename("service_id");
    }
};

// One objective of an offer with its goal, table "contract_objective".
class ContractObjectiveDataRow {
public:
    ContractObjectiveDataRow() = default;
    ContractObjectiveDataRow(std::string objectiveId, std::string contractId, double goal)
        : _objectiveId(std::move(objectiveId)), _contractId(std::move(contractId)), _goal(goal) {}

    std::string _objectiveId;
    std::string _contractId;
    double _goal = 0.0;

    const std::string& ObjectiveId() const { return _objectiveId; }
    const std::string& ContractId() const { return _contractId; }
    double Goal() const { return _goal; }

    static void DescribeColumns(Ledgerwick::RowMap<ContractObjectiveDataRow>& map) {
        map.Field("_objectiveId", &ContractObjectiveDataRow::_objectiveId).Rename("objective_id");
        map.Field("_contractId", &ContractObjectiveDataRow::_contractId).Rename("contract_id");
        map.Field("_goal", &ContractObjectiveDataRow::_goal).Rename("goal");
    }
};

class ContractInfoRow {
public:
    ContractInfoRow() = default;
    // The offer's terms and one objective row per objective (its id and goal). Money is kept in
    // 64 bits, as its INTEGER columns store it. The prerequisite and service rows are the
    // offer's too (PrerequisiteRowsOf, ServiceRowsOf).
    explicit ContractInfoRow(const ContractInfo& contract);
    // The offer's prerequisite rows (id and current Variable) and service rows, in list order.
    static std::vector<ContractPrerequisiteRow> PrerequisiteRowsOf(const ContractInfo& contract);
    static std::vector<ContractServiceRow> ServiceRowsOf(const ContractInfo& contract);

    const std::string& ContractId() const { return _contractId; }
    const std::string& GameId() const { return _gameId; }
    int32_t Difficulty() const { return _difficulty; }
    int64_t PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    double PaymentPerPax() const { return _paymentPerPax; }
    int64_t PaymentAtContractSigning() const { return _paymentAtContractSigning; }
    int32_t FlightCount() const { return _flightCount; }
    int32_t RegularContractDurationInDays() const { return _duration; }
    // Older name of the duration, kept for callers not yet renamed; it counts days.
    int32_t RegularContractDurationInWeeks() const { return _duration; }
    bool IsNewModel() const { return _isNewModel; }
    bool ShowToolTip() const { return _showToolTip; }
    // The game data's airline of the stored id / model of the stored name; null when unknown.
    Airline* GetAirline() const;
    AircraftModel* GetAircraftModel() const;
    // The stored texts parsed without regard to case; std::invalid_argument for no member.
    airport::ContractType ContractType() const;
    airport::SlotTime SlotTime() const;
    std::optional<std::string> UnreadableReason() const;

    std::string _contractId;
    std::string _gameId;
    std::string _airlineId;
    std::string _contractType;       // ContractType member name, in column "aircraft_model"
    std::string _aircraftModelName;  // in column "contract_type"
    std::string _slotTime;           // SlotTime member name
    int32_t _flightCount = 0;
    int32_t _duration = 0;
    int64_t _paymentPerTakeOff = 0;
    double _paymentPerPax = 0.0;
    int64_t _paymentAtContractSigning = 0;
    int32_t _difficulty = 0;
    bool _isNewModel = false;
    bool _showToolTip = false;

    std::vector<ContractServiceRow> NecessaryServices;
    std::vector<ContractPrerequisiteRow> ContractPrerequisites;
    std::vector<ContractObjectiveDataRow> Objectives;

    static void DescribeColumns(Ledgerwick::RowMap<ContractInfoRow>& map);
};

}  // namespace airport
