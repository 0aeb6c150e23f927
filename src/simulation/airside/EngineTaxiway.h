#pragma once
// The taxiway network's simulation twin, as far as the aircraft hold it today: registered under
// its kind, so that every aircraft takes the first one. Its graph of links, routes, traffic and
// its upgrades come with the taxiway graph; until then it costs its base daily cost.
#include <string>

#include "foundation/config/EquipmentInfo.h"
#include "simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineTaxiway : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Taxiway; }
    std::string TypeName() const override { return "EngineTaxiway"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
};

}  // namespace airport
