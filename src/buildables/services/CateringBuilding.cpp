/*
 * Runs the meal stock of a catering building, which lives in the twin: initialization sets the
 * starting amount, a restored row can replace it, and each frame adds production. Truck views are
 * attached here for the vehicles that ServiceEquipment creates.
 */
#include "buildables/services/CateringBuilding.h"

#include "buildables/PlacedKinds.h"
#include "engine/Time.h"
#include "views/CateringTruck.h"

namespace airport {

std::vector<IEquipment*> CateringBuilding::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->CateringBuildings()) : std::vector<IEquipment*>{};
}

void CateringBuilding::Initialize() {
    ServiceEquipment::Initialize();
    // Without service info the twin's stock is left as it was.
    if (const ServiceInfo* info = Twin().GetServiceInfo()) Twin().SetCurrentMeals(static_cast<float>(info->StartingMeals()));
}

void CateringBuilding::RestoreInfoFromSave(const BuildableRow& row) {
    ServiceEquipment::RestoreInfoFromSave(row);
    const auto* catering = dynamic_cast<const CateringBuildingRow*>(&row);
    // A row of another type or a building in any other status keeps its present stock.
    if (catering && (row.BuilderStatus() == BuilderStatus::Active || row.BuilderStatus() == BuilderStatus::Inactive))
        Twin().SetCurrentMeals(catering->CurrentMeals());
}

void CateringBuilding::Update() {
    if (!IsActive() || Twin().Closed().Value()) return;
    // A frame of 0.02 s at production speed 5 and game speed 2 adds 0.02 × 5 × 2 = 0.2 meals.
    Twin().IncreaseMeals(engine::Time::DeltaTime() * Twin().ProductionSpeed(GameEngine::GetTime()) * static_cast<float>(GameEngine::Speed()));
}

void CateringBuilding::AddVehicleView(engine::GameObject& object, EngineCateringTruck& vehicle) {
    object.AddComponent<CateringTruck>()->SetEngineVehicle(&vehicle);
}

template class BuildableWithEngineEquivalent<EngineCateringBuilding>;
template class Equipment<EngineCateringBuilding>;
template class ServiceEquipment<EngineCateringBuilding, EngineCateringTruck>;

}  // namespace airport
