/*
 * Lists the placed passenger services as equipment of one kind, and holds the template code for
 * their twin type.
 */
#include "game/scene/buildables/terminal/PAXService.h"

#include "game/scene/buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> PAXService::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->PAXServices()) : std::vector<IEquipment*>{};
}

// Matches the header's extern declarations; without these, linking fails.
template class BuildableWithEngineEquivalent<EnginePAXService>;
template class Equipment<EnginePAXService>;
template class QueuedTerminalEquipment<EnginePAXService>;

}  // namespace airport
