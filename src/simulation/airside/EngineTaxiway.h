#pragma once
// The taxiway network's simulation twin, as far as the aircraft hold it today: registered under
// its kind, so that every aircraft takes the first one. Its graph of links, routes, traffic and
// wear come with the taxiway graph.
#include <string>

#include "simulation/IEngineEquipment.h"

namespace airport {

class EngineTaxiway : public IEngineEquipment {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Taxiway; }
    std::string TypeName() const override { return "EngineTaxiway"; }
};

}  // namespace airport
