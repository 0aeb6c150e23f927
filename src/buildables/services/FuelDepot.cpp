/*
 * Keeps a fuel depot's twin set up, filled and connected to the fuel stations. The fuel itself is
 * held by the twin, refilled on initialization or set from a saved row. Linking works on the whole
 * registry, so depots and stations can be placed in either order.
 */
#include "buildables/services/FuelDepot.h"

#include "buildables/PlacedKinds.h"
#include "buildables/services/FuelStation.h"
#include "simulation/GameEngine.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/vehicles/EngineFuelStation.h"

namespace airport {

std::vector<IEquipment*> FuelDepot::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->FuelDepots()) : std::vector<IEquipment*>{};
}

void FuelDepot::InitializeFromSave(BuilderStatus status) {
    // The flag limits the template set-up to the first call, before the base class handles the
    // status.
    if (!twinSetUp_) {
        StartingAirside::SetUpFuelDepot(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void FuelDepot::Initialize() {
    Equipment::Initialize();
    RefillNow();
}

// The row written when the depot is added to the save carries the fuel.
void FuelDepot::RefillNow() { Twin().Refill(GameEngine::GetTime()); }

void FuelDepot::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    // A row that is not a FuelDepotRow leaves the fuel unchanged.
    if (const auto* depot = dynamic_cast<const FuelDepotRow*>(&row)) Twin().SetCurrentFuel(depot->CurrentFuel());
}

void FuelDepot::AddToGameEngine() {
    // Registration comes first, because linking reads only the registry and would otherwise miss
    // this depot.
    Equipment::AddToGameEngine();
    LinkFuelSupply();
}

void FuelDepot::LinkFuelSupply() {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return;
    std::vector<EngineFuelDepot*> depots;
    std::vector<EngineFuelStation*> stations;
    for (FuelDepot* depot : registry->FuelDepots()) depots.push_back(&depot->Twin());
    for (FuelStation* station : registry->FuelStations()) stations.push_back(&station->Twin());
    // Gets the twins of all depots and stations, not just the newest one; both lists are temporary
    // and own nothing.
    StartingAirside::LinkFuelSupply(depots, stations);
}

template class BuildableWithEngineEquivalent<EngineFuelDepot>;
template class Equipment<EngineFuelDepot>;

}  // namespace airport
