#pragma once
// The marker of a terminal entrance: it gives the simulation its entrance object, an EngineEntry
// at the entrance's place, made when the component is created. The buildable registry collects
// the scene's entries and lists their twins with the simulation.
#include <memory>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/simulation/equipment/EngineEntry.h"

namespace airport {

class DefaultBuildable;
class EnginePoint;

class Entry : public engine::MonoBehaviour {
public:
    EngineEntry& GetEngineEntry() { return engineEntry_; }
    const EngineEntry& GetEngineEntry() const { return engineEntry_; }
    // The entrance's settings and entry point from its template at `placed` (the scene's
    // entrances are designer data; without a scene file they come from the default set).
    void SetUpFromTemplate(const DefaultBuildable& placed);

protected:
    void Awake() override;

private:
    EngineEntry engineEntry_;
    std::vector<std::unique_ptr<EnginePoint>> points_;
};

}  // namespace airport
