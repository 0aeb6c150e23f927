#pragma once
// The configuration of a fuel depot: its area-of-effect, supply-limit and capacity upgrades and
// the tax on each kilolitre it receives.
//
// Content-pack form (besides EquipmentInfo's): "aoEInfo" (AoEInfo id), "capacityInfo" (CapacityInfo
// id), both required; "supplyLimitInfo" (SupplyLimitInfo id) and "fuelTaxPerKl" (>= 0), optional.
#include <cstdint>

#include "game/data/config/EquipmentInfo.h"

namespace airport {

class AoEInfo;
class CapacityInfo;
class SupplyLimitInfo;

class EngineFuelDepotInfo : public EquipmentInfo {
public:
    AoEInfo* GetAoEInfo() const { return _aoEInfo; }
    SupplyLimitInfo* GetSupplyLimitInfo() const { return _supplyLimitInfo; }
    CapacityInfo* GetCapacityInfo() const { return _capacityInfo; }
    int32_t FuelTaxPerKl() const { return _fuelTaxPerKl; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetUpgrades(AoEInfo* aoEInfo, CapacityInfo* capacityInfo) {
        _aoEInfo = aoEInfo;
        _capacityInfo = capacityInfo;
    }

private:
    AoEInfo* _aoEInfo = nullptr;
    SupplyLimitInfo* _supplyLimitInfo = nullptr;
    CapacityInfo* _capacityInfo = nullptr;
    int32_t _fuelTaxPerKl = 0;
};

}  // namespace airport
