/*
 * Links the station to the fuel depots that list its UID, then serves every draw and stock query
 * from that cached list. InitFuelDepots has to run first, and again once the depots' station lists
 * change, because nothing here refreshes the cache.
 */
#include "game/simulation/vehicles/EngineFuelStation.h"

#include <algorithm>

#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"

namespace airport {

void EngineFuelStation::InitFuelDepots() {
    _fuelDepots.clear();
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots()) {
        const auto& stations = depot->SuppliedFuelStations();
        if (std::find(stations.begin(), stations.end(), UID()) != stations.end()) _fuelDepots.push_back(depot);
    }
}

float EngineFuelStation::RemoveFromCapacity(float quantity) {
    // Sorting a copy keeps _fuelDepots in registry order. For depots holding 10, 50 and 100, a
    // draw of 90 asks for 30, 40 and 40, and gets 10, 40 and 40. Without depots the loop never
    // divides, and the result is 0.
    std::vector<EngineFuelDepot*> depots = _fuelDepots;
    std::stable_sort(depots.begin(), depots.end(),
                     [](const EngineFuelDepot* a, const EngineFuelDepot* b) { return a->CurrentFuel().Value() < b->CurrentFuel().Value(); });
    // An even share from each; what an emptier depot cannot give falls to the fuller ones after it.
    float remaining = quantity;
    size_t left = depots.size();
    for (EngineFuelDepot* depot : depots) {
        remaining -= depot->SupplyFuel(remaining / static_cast<float>(left));
        --left;
    }
    return quantity - remaining;
}

float EngineFuelStation::SupplyBuildingsValue() const {
    float sum = 0.0f;
    for (const EngineFuelDepot* depot : _fuelDepots) sum += depot->CurrentFuel().Value();
    return sum;
}

template class EngineServiceEquipment<ServiceInfo, EngineFuelTruck>;

}  // namespace airport
