#pragma once
// The state display of the control tower: the exterior glow, and its radar turns while open.
#include <string>

#include "game/scene/buildables/core/EquipmentStateDefaultExterior.h"
#include "engine/Animator.h"
#include "engine/Object.h"

namespace airport {

class EquipmentStateAtc : public EquipmentStateDefaultExterior {
public:
    EquipmentStateAtc() = default;
    void Open() override;
    void Close() override;

    // Designer data.
    void SetRadarAnimator(engine::Animator* animator) { _radarAnimator = animator; }

    std::string TypeName() const override { return "EquipmentStateAtc"; }

private:
    engine::Ref<engine::Animator> _radarAnimator;
};

}  // namespace airport
