#pragma once
// The simulation twin of a boarding desk of a ramp: queued equipment with no state of its own, whose
// upgrade daily cost is that of the passenger-speed levels bought.
#include <string>
#include <vector>

#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/equipment/EngineEquipmentWithQueue.h"

namespace airport {

class EngineBoardingDesk : public EngineEquipmentWithQueue<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::BoardingDesk; }
    std::string TypeName() const override { return "EngineBoardingDesk"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override {
        const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
        return speed ? speed->GetAdditionalDailyCosts() : 0;
    }
};

}  // namespace airport
