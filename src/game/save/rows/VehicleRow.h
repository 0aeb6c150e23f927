#pragma once
// One ground vehicle, table "vehicle".
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/core/VehicleType.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class VehicleRow {
public:
    VehicleRow() = default;
    // From a vehicle: its id, kind, creation time, the uid of its depot and its twin's assigned
    // agents; assignedServiceEquipment only for a service vehicle assigned to a building.
    VehicleRow(std::string vehicleId, airport::VehicleType vehicleType, int64_t creationTime, std::string associatedVehicleDepot,
               int32_t assignedAgents, std::optional<std::string> assignedServiceEquipment = std::nullopt)
        : _vehicleId(std::move(vehicleId)),
          _vehicleType(Tinkerholt::Extensions::EnumNames<airport::VehicleType>::Name(vehicleType)),
          _creationTime(creationTime),
          _associatedVehicleDepot(std::move(associatedVehicleDepot)),
          _assignedServiceEquipment(std::move(assignedServiceEquipment)),
          _assignedAgents(assignedAgents) {}

    const std::string& VehicleId() const { return _vehicleId; }
    // None when no kind is stored; else the stored text parsed without regard to case
    // (std::invalid_argument for a text that names no member).
    airport::VehicleType VehicleType() const {
        if (_vehicleType.empty()) return airport::VehicleType::None;
        return Tinkerholt::Extensions::Strings::ToEnum<airport::VehicleType>(_vehicleType, true);
    }
    void SetVehicleType(airport::VehicleType type) { _vehicleType = Tinkerholt::Extensions::EnumNames<airport::VehicleType>::Name(type); }
    int64_t CreationTime() const { return _creationTime; }
    const std::string& AssociatedVehicleDepot() const { return _associatedVehicleDepot; }
    const std::optional<std::string>& AssignedServiceEquipment() const { return _assignedServiceEquipment; }
    int32_t AssignedAgents() const { return _assignedAgents; }
    void CheckStoredValues() const { (void)VehicleType(); }

    static void DescribeColumns(Ledgerwick::RowMap<VehicleRow>& map) {
        map.Field("_vehicleId", &VehicleRow::_vehicleId).Rename("vehicle_id");
        map.Field("_vehicleType", &VehicleRow::_vehicleType).Rename("vehicle_type");
        map.Field("_creationTime", &VehicleRow::_creationTime).Rename("creation_time");
        map.Field("_associatedVehicleDepot", &VehicleRow::_associatedVehicleDepot).Rename("associated_vehicle_depot");
        map.Field("_assignedServiceEquipment", &VehicleRow::_assignedServiceEquipment).Rename("assigned_service_equipment");
        map.Field("_assignedAgents", &VehicleRow::_assignedAgents).Rename("assigned_agents");
    }

private:
    std::string _vehicleId;
    std::string _vehicleType;
    int64_t _creationTime = 0;
    std::string _associatedVehicleDepot;
    std::optional<std::string> _assignedServiceEquipment;
    int32_t _assignedAgents = 0;
};

}  // namespace airport
