/*
 * Lists the shops of the same kind from the registry, or none without one.
 */
#include "buildables/terminal/Shop.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> Shop::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Shops()) : std::vector<IEquipment*>{};
}

// These definitions satisfy the header's extern templates, which stop other units from
// instantiating them.
template class BuildableWithEngineEquivalent<EngineShop>;
template class Equipment<EngineShop>;
template class QueuedTerminalEquipment<EngineShop>;

}  // namespace airport
