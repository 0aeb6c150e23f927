#pragma once
// The fuel service.
#include <cstdint>

#include "game/data/config/Service.h"

namespace airport {

class FuelService : public Service {
public:
    ServiceType Type() const override { return ServiceType::Fuel; }
    int32_t IconAtlasKey() const override { return 3; }
    bool HasWarning() const override { return false; }

    // The price of one unit of fuel: the fuel settings' RefuelPricePerFuelUnit of the pack in use
    // (0 before a pack is loaded or when it has no fuel settings).
    static int32_t FuelPricePerDrop();
};

}  // namespace airport
