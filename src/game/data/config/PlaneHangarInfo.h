#pragma once
// The configuration of the plane hangar: its haul-type upgrade.
//
// Content-pack form (besides EquipmentInfo's): "haulTypeUpgrade" (PlaneHangarHaulTypeUpgradeInfo
// id), required.
#include "game/data/config/EquipmentInfo.h"

namespace airport {

class PlaneHangarHaulTypeUpgradeInfo;

class PlaneHangarInfo : public EquipmentInfo {
public:
    PlaneHangarHaulTypeUpgradeInfo* HaulTypeUpgrade() const { return _haulTypeUpgrade; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetHaulTypeUpgrade(PlaneHangarHaulTypeUpgradeInfo* haulTypeUpgrade) { _haulTypeUpgrade = haulTypeUpgrade; }

private:
    PlaneHangarHaulTypeUpgradeInfo* _haulTypeUpgrade = nullptr;
};

}  // namespace airport
