/*
 * Starts and stops the radar's animator with the tower's state, after the base has switched
 * objects and glow; an unset animator is skipped.
 */
#include "game/scene/buildables/core/EquipmentStateAtc.h"

namespace airport {

void EquipmentStateAtc::Open() {
    EquipmentStateDefaultExterior::Open();
    if (engine::Animator* radar = _radarAnimator.Get()) radar->SetEnabled(true);
}

void EquipmentStateAtc::Close() {
    EquipmentStateDefaultExterior::Close();
    if (engine::Animator* radar = _radarAnimator.Get()) radar->SetEnabled(false);
}

}  // namespace airport
