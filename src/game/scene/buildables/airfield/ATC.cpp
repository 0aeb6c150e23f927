/*
 * Gives a tower's twin the building info from its configured template before the base
 * initialization, and lists the registered towers as equipment.
 */
#include "game/scene/buildables/airfield/ATC.h"

#include "game/scene/buildables/PlacedKinds.h"
#include "game/data/config/BuildableTemplate.h"

namespace airport {

void ATC::InitializeFromSave(BuilderStatus status) {
    const BuildingPoints* points = Configuration() ? Configuration()->Template().Building() : nullptr;
    // Without a configuration or building points in its template, the twin keeps the info it
    // already has.
    if (points) Twin().SetInfo(points->Info);
    Equipment::InitializeFromSave(status);
}

std::vector<IEquipment*> ATC::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->ATCList()) : std::vector<IEquipment*>{};
}

template class BuildableWithEngineEquivalent<EngineATC>;
template class Equipment<EngineATC>;

}  // namespace airport
