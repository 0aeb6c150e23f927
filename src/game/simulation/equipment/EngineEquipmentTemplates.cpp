// The one instantiation of the equipment twins' class templates for the kinds that have no source
// of their own; their headers declare them extern.
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineEquipmentWithQueue.h"
#include "game/simulation/equipment/EnginePAXService.h"
#include "game/simulation/equipment/EngineWorksite.h"

namespace airport {

template class EngineBuildable<EquipmentInfo>;
template class EngineEquipment<EquipmentInfo>;
template class EngineEquipmentWithQueue<EquipmentInfo>;
template class EngineBuildable<PAXServiceInfo>;
template class EngineEquipment<PAXServiceInfo>;
template class EngineEquipmentWithQueue<PAXServiceInfo>;
template class PAXServiceEngineEquipment<PAXServiceInfo>;
template class EngineBuildable<EngineWorksiteInfo>;
template class EngineEquipment<EngineWorksiteInfo>;

}  // namespace airport
