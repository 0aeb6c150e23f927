#pragma once
// One wear value a flight of a contract caused to an airfield equipment, table "wear_value". The
// equipment type is stored by its number.
#include <optional>
#include <string>

#include "game/services/airlines/FlightWearEquipmentType.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class WearValueRow {
public:
    WearValueRow() = default;
    WearValueRow(std::string contractId, std::string flightId, FlightWearEquipmentType equipmentType, float wearValue)
        : _contractId(std::move(contractId)), _flightId(std::move(flightId)), _equipmentType(equipmentType), _wearValue(wearValue) {}

    std::string _contractId;
    std::string _flightId;
    FlightWearEquipmentType _equipmentType = FlightWearEquipmentType::Runway;
    float _wearValue = 0.0f;

    const std::string& ContractId() const { return _contractId; }
    const std::string& FlightId() const { return _flightId; }
    FlightWearEquipmentType EquipmentType() const { return _equipmentType; }
    float WearValue() const { return _wearValue; }
    // A stored number that is no member of the enumeration.
    std::optional<std::string> UnreadableReason() const {
        const int number = static_cast<int>(_equipmentType);
        if (number >= 0 && number <= 2) return std::nullopt;
        return "column \"equipment_type\" holds " + std::to_string(number) + ", which names no member";
    }

    static void DescribeColumns(Ledgerwick::RowMap<WearValueRow>& map) {
        map.Field("_contractId", &WearValueRow::_contractId).Rename("contract_id");
        map.Field("_flightId", &WearValueRow::_flightId).Rename("flight_id");
        map.Field("_equipmentType", &WearValueRow::_equipmentType).Rename("equipment_type");
        map.Field("_wearValue", &WearValueRow::_wearValue).Rename("wear_value");
    }
};

}  // namespace airport
