#pragma once
// The state display of equipment inside the terminal: the base's objects, nothing more.
#include <string>

#include "game/scene/buildables/core/EquipmentStateManager.h"

namespace airport {

class EquipmentStateDefaultInterior : public EquipmentStateManager {
public:
    EquipmentStateDefaultInterior() = default;
    std::string TypeName() const override { return "EquipmentStateDefaultInterior"; }
};

}  // namespace airport
