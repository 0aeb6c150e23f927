/*
 * Lists the placed police controls as equipment of one kind, or none without a registry, and holds
 * their template code.
 */
#include "game/scene/buildables/terminal/PoliceControl.h"

#include "game/scene/buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> PoliceControl::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PoliceControls()) : std::vector<IEquipment*>{};
}

// Matches the header's extern declarations; without these, linking fails.
template class BuildableWithEngineEquivalent<EnginePoliceControl>;
template class Equipment<EnginePoliceControl>;
template class QueuedTerminalEquipment<EnginePoliceControl>;

}  // namespace airport
