#pragma once
// The configuration of the runway: an equipment with its haul-type compatibility, asphalt and
// wear-reduction upgrades.
//
// Content-pack form (besides EquipmentInfo's): "haulTypeCompatibility" (HaulTypeCompatibilityInfo
// id), "asphaltInfo" (AsphaltInfo id), "wearReductionInfo" (WearReductionInfo id), all required.
#include "game/data/config/EquipmentInfo.h"

namespace airport {

class AsphaltInfo;
class HaulTypeCompatibilityInfo;
class WearReductionInfo;

class EngineRunwayInfo : public EquipmentInfo {
public:
    HaulTypeCompatibilityInfo* GetHaulTypeCompatibility() const { return _haulTypeCompatibility; }
    AsphaltInfo* GetAsphaltInfo() const { return _asphaltInfo; }
    WearReductionInfo* GetWearReductionInfo() const { return _wearReductionInfo; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetUpgrades(HaulTypeCompatibilityInfo* haulTypeCompatibility, AsphaltInfo* asphaltInfo, WearReductionInfo* wearReductionInfo) {
        _haulTypeCompatibility = haulTypeCompatibility;
        _asphaltInfo = asphaltInfo;
        _wearReductionInfo = wearReductionInfo;
    }

private:
    HaulTypeCompatibilityInfo* _haulTypeCompatibility = nullptr;
    AsphaltInfo* _asphaltInfo = nullptr;
    WearReductionInfo* _wearReductionInfo = nullptr;
};

}  // namespace airport
