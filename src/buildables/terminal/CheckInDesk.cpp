#include "buildables/terminal/CheckInDesk.h"

#include "buildables/PlacedKinds.h"

namespace airport {

std::vector<IEquipment*> CheckInDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CheckInDesks()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineCheckInDesk>;
template class Equipment<EngineCheckInDesk>;
template class QueuedTerminalEquipment<EngineCheckInDesk>;

}  // namespace airport
