/*
 * Backs a placed depot with its simulation twin and hands out its parking spots.
 * InitializeFromSave sets the twin up from the placed template before the base restore runs, and
 * TakeParkingSpot turns the template's points into scene objects one at a time.
 */
#include "buildables/services/VehicleDepot.h"

#include "buildables/PlacedKinds.h"
#include "engine/GameObject.h"
#include "foundation/config/BuildableTemplate.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> VehicleDepot::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->VehicleDepots()) : std::vector<IEquipment*>{};
}

void VehicleDepot::InitializeFromSave(BuilderStatus status) {
    // The flag keeps a repeated call from setting the twin up again.
    if (!twinSetUp_) {
        StartingAirside::SetUpVehicleDepot(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

engine::Transform* VehicleDepot::TakeParkingSpot() {
    const VehicleDepotPoints* points = Configuration() ? Configuration()->Template().VehicleDepot() : nullptr;
    // The counter is also the index of the next spot: with 3 spots, calls one to three use indexes
    // 0 to 2 and the fourth returns null.
    if (!points || parkingSpotsTaken_ >= points->parkingSpots.size()) return nullptr;
    const WorldTransform at = placed_kinds::PlacedTemplate(*this).LocalToWorld(points->parkingSpots[parkingSpotsTaken_]);
    ++parkingSpotsTaken_;
    engine::GameObject* spot = engine::GameObject::Create(gameObject()->Name() + "_ParkingSpot", transform());
    spot->transform()->SetPositionAndRotation(at.Position, at.Rotation);
    return spot->transform();
}

template class BuildableWithEngineEquivalent<EngineVehicleDepot>;
template class Equipment<EngineVehicleDepot>;

}  // namespace airport
