/*
 * Supplies what ServiceEquipment leaves to the inspection building: the list of its kind, empty
 * without a registry, and the view of each car.
 */
#include "buildables/services/InspectionBuilding.h"

#include "buildables/PlacedKinds.h"
#include "views/InspectionCar.h"

namespace airport {

std::vector<IEquipment*> InspectionBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->InspectionBuildings()) : std::vector<IEquipment*>{};
}

void InspectionBuilding::AddVehicleView(engine::GameObject& object, EngineInspectionCar& vehicle) {
    // The view only points at the car, which the building owns; ReleaseVehicles destroys the scene
    // object before the car.
    object.AddComponent<InspectionCar>()->SetEngineVehicle(&vehicle);
}

template class BuildableWithEngineEquivalent<EngineInspectionBuilding>;
template class Equipment<EngineInspectionBuilding>;
template class ServiceEquipment<EngineInspectionBuilding, EngineInspectionCar>;

}  // namespace airport
