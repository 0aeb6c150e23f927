/*
 * Reads the settings of service buildings, engine fuel depots and vehicle depots, each after the
 * shared equipment fields. For a service building the catering settings are an optional group, and
 * their accessors first check that the service really is a catering one. That check looks at the
 * referenced service, not at whether the group was read, so it depends on the service reference
 * being assigned.
 */
#include "game/data/config/ServiceInfo.h"

#include <typeinfo>

#include "game/data/config/AoEInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/CateringService.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/Service.h"
#include "game/data/config/SupplyLimitInfo.h"

namespace airport {

bool ServiceInfo::DisplayServiceRelation() {
    // The qualified call bypasses this class's override, so the base's service is passed on rather
    // than _service.
    SetRelatedService(true, EquipmentInfo::Service());
    return false;
}

void ServiceInfo::CheckCateringService() const {
    // A dynamic_cast of a null pointer gives null, so a building with no service throws as well.
    if (!dynamic_cast<const CateringService*>(_service)) throw std::bad_cast();
}

int32_t ServiceInfo::StartingMeals() const {
    CheckCateringService();
    return _startingMeals;
}

float ServiceInfo::StorageCostMultiplier() const {
    CheckCateringService();
    return _storageCostMultiplier;
}

CapacityInfo* ServiceInfo::Capacity() const {
    CheckCateringService();
    return _capacity;
}

ItemProductionInfo* ServiceInfo::ProductionInfo() const {
    CheckCateringService();
    return _productionInfo;
}

void ServiceInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("service", _service);
    reader.Reference("flow", _flow);
    _maxVehicles = reader.Int("maxVehicles", Bound::NonNegative);
    _vehicleMaintenanceCost = reader.Int("vehicleMaintenanceCost", Bound::NonNegative);
    _vehiclesNeedToGoThroughWaitingPoint = reader.Bool("vehiclesNeedToGoThroughWaitingPoint", false);
    // One field of the group is enough to ask for all four: a building that names only "capacity"
    // goes on to read "startingMeals" too.
    const bool catering = reader.Has("startingMeals") || reader.Has("storageCostMultiplier") || reader.Has("capacity") ||
                          reader.Has("productionInfo");
    // Leaves the catering fields as they were, which on a new object means zeros and null
    // pointers.
    if (!catering) return;
    // A meal stock needs all four: a capacity to stop at, a production, a start and its upkeep.
    _startingMeals = reader.Int("startingMeals", Bound::NonNegative);
    _storageCostMultiplier = reader.Float("storageCostMultiplier", Bound::NonNegative);
    reader.Reference("capacity", _capacity);
    reader.Reference("productionInfo", _productionInfo);
}

void EngineFuelDepotInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("aoEInfo", _aoEInfo);
    reader.Reference("capacityInfo", _capacityInfo);
    // The supply limit is optional, so the pointer is left untouched when the field is absent.
    if (reader.Has("supplyLimitInfo")) reader.Reference("supplyLimitInfo", _supplyLimitInfo);
    _fuelTaxPerKl = reader.Int("fuelTaxPerKl", 0, Bound::NonNegative);
}

}  // namespace airport

#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/VehicleDepotInfo.h"

namespace airport {

void VehicleDepotInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    _initialParkingSlots = reader.Int("initialParkingSlots", Bound::NonNegative);
    _maximumParkingSlots = reader.Int("maximumParkingSlots", Bound::NonNegative);
    // Equal counts pass and mean no slot can be added beyond the initial ones: 4 and 4 is
    // accepted, 4 and 3 fails.
    if (_maximumParkingSlots < _initialParkingSlots) reader.Fail("maximumParkingSlots", "needs initialParkingSlots <= maximumParkingSlots");
    _additionalParkingSlotPrice = reader.Long("additionalParkingSlotPrice", Bound::NonNegative);
    _dailyCostForNeededAgent = reader.Int("dailyCostForNeededAgent", Bound::NonNegative);
    _costPerAgent = reader.Int("costPerAgent", Bound::Positive);
    _optimalAdditionalAgentPercentage = reader.Float("optimalAdditionalAgentPercentage", Bound::Positive);
    // Together with the Positive bound this keeps the value above 0 and up to 1, so it is a
    // fraction: a quarter is written 0.25, and 25 fails.
    if (_optimalAdditionalAgentPercentage > 1.0f) reader.Fail("optimalAdditionalAgentPercentage", "must be at most 1");
    // Both references are optional and are cleared first; otherwise reading again from data
    // without them would keep the earlier assets.
    maintenanceAgentLevelInfo = nullptr;
    _maintenanceAgentCountInfo = nullptr;
    if (reader.Has("maintenanceAgentLevelInfo")) reader.Reference("maintenanceAgentLevelInfo", maintenanceAgentLevelInfo);
    if (reader.Has("maintenanceAgentCountInfo")) reader.Reference("maintenanceAgentCountInfo", _maintenanceAgentCountInfo);
}

}  // namespace airport
