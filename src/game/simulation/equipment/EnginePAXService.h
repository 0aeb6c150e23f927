#pragma once
// The simulation twin of a passenger service of the gate area (toilets, restaurants and the like):
// no daily-cost ledger id of its own; its upgrade daily cost is that of the speed levels bought.
#include <string>
#include <vector>

#include "game/data/config/PAXServiceInfo.h"
#include "game/simulation/equipment/PAXServiceEngineEquipment.h"

namespace airport {

// Instantiated once, in EngineEquipmentTemplates.cpp.
extern template class EngineBuildable<PAXServiceInfo>;
extern template class EngineEquipment<PAXServiceInfo>;
extern template class EngineEquipmentWithQueue<PAXServiceInfo>;
extern template class PAXServiceEngineEquipment<PAXServiceInfo>;

class EnginePAXService : public PAXServiceEngineEquipment<PAXServiceInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::PAXService; }
    std::string TypeName() const override { return "EnginePAXService"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override {
        const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
        return speed ? speed->GetAdditionalDailyCosts() : 0;
    }
};

}  // namespace airport
