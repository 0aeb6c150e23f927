#pragma once
// The configuration of a ramp, passenger or general aviation: an equipment with its asphalt and
// wear-reduction upgrades.
//
// Content-pack form (besides EquipmentInfo's): "asphaltInfo" (AsphaltInfo id), "wearReductionInfo"
// (WearReductionInfo id), both required.
#include "game/data/config/EquipmentInfo.h"

namespace airport {

class AsphaltInfo;
class WearReductionInfo;

class GenericRampInfo : public EquipmentInfo {
public:
    AsphaltInfo* GetAsphaltInfo() const { return _asphaltInfo; }
    WearReductionInfo* GetWearReductionInfo() const { return _wearReductionInfo; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetUpgrades(AsphaltInfo* asphaltInfo, WearReductionInfo* wearReductionInfo) {
        _asphaltInfo = asphaltInfo;
        _wearReductionInfo = wearReductionInfo;
    }

private:
    AsphaltInfo* _asphaltInfo = nullptr;
    WearReductionInfo* _wearReductionInfo = nullptr;
};

}  // namespace airport
