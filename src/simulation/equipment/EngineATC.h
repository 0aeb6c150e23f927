#pragma once
// A control tower: while one is placed, passenger landings go before general-aviation ones due at
// the same second.
#include <string>
#include <vector>

#include "foundation/config/EquipmentInfo.h"
#include "simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineATC : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::ATC; }
    std::string TypeName() const override { return "EngineATC"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
};

}  // namespace airport
