#pragma once
// A catering building's simulation twin, as far as the offline replay refills its meal stock for
// the game time it covered. The catering simulation fills in the stock.
#include <cstdint>

#include "simulation/IEngineEquipment.h"

namespace airport {

class EngineCateringBuilding : public IEngineEquipment {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::CateringBuilding; }
    std::string TypeName() const override { return "EngineCateringBuilding"; }
    // Produces the meals of `elapsedSeconds` game seconds.
    virtual void Refill(int64_t elapsedSeconds) { _refilledSeconds += elapsedSeconds; }
    int64_t RefilledSeconds() const { return _refilledSeconds; }

private:
    int64_t _refilledSeconds = 0;
};

}  // namespace airport
