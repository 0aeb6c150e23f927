/*
 * Describes the fuel service through fixed answers: its type, its icon key 3 and no warning,
 * whatever the state.
 */
#pragma once
// The fuel service.
#include "foundation/config/Service.h"

namespace airport {

class FuelService : public Service {
public:
    ServiceType Type() const override { return ServiceType::Fuel; }
    int32_t IconAtlasKey() const override { return 3; }
    bool HasWarning() const override { return false; }
};

}  // namespace airport
