#pragma once
// The configuration of the taxiway: an equipment with its asphalt, wear-reduction and road-markings
// upgrades and the speed factor its wear gives.
//
// Content-pack form (besides EquipmentInfo's): "asphaltInfo" (AsphaltInfo id), "wearReductionInfo"
// (WearReductionInfo id), "roadMarkingsInfo" (RoadMarkingsInfo id), "speedByWear" (SpeedByWear id),
// all required.
#include "game/data/config/EquipmentInfo.h"

namespace airport {

class AsphaltInfo;
class RoadMarkingsInfo;
class SpeedByWear;
class WearReductionInfo;

class TaxiwayInfo : public EquipmentInfo {
public:
    AsphaltInfo* GetAsphaltInfo() const { return _asphaltInfo; }
    WearReductionInfo* GetWearReductionInfo() const { return _wearReductionInfo; }
    RoadMarkingsInfo* GetRoadMarkingsInfo() const { return _roadMarkingsInfo; }
    const SpeedByWear* GetSpeedByWear() const { return _speedByWear; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetUpgrades(AsphaltInfo* asphaltInfo, WearReductionInfo* wearReductionInfo, RoadMarkingsInfo* roadMarkingsInfo) {
        _asphaltInfo = asphaltInfo;
        _wearReductionInfo = wearReductionInfo;
        _roadMarkingsInfo = roadMarkingsInfo;
    }
    void SetSpeedByWear(SpeedByWear* speedByWear) { _speedByWear = speedByWear; }

private:
    AsphaltInfo* _asphaltInfo = nullptr;
    WearReductionInfo* _wearReductionInfo = nullptr;
    RoadMarkingsInfo* _roadMarkingsInfo = nullptr;
    SpeedByWear* _speedByWear = nullptr;
};

}  // namespace airport
