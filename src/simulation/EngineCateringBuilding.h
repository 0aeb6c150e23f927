#pragma once
// A catering building's simulation twin, as far as the offline replay refills its meal stock for
// the game time it covered. The catering simulation fills in the stock, its upgrades and their
// daily costs; until then it costs its base daily cost.
#include <cstdint>

#include "foundation/config/EquipmentInfo.h"
#include "simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineCateringBuilding : public EngineEquipment<EquipmentInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::CateringBuilding; }
    std::string TypeName() const override { return "EngineCateringBuilding"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
    // Produces the meals of `elapsedSeconds` game seconds.
    virtual void Refill(int64_t elapsedSeconds) { _refilledSeconds += elapsedSeconds; }
    int64_t RefilledSeconds() const { return _refilledSeconds; }

private:
    int64_t _refilledSeconds = 0;
};

}  // namespace airport
