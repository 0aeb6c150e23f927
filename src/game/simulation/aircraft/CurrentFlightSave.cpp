#include "game/simulation/aircraft/CurrentFlightSave.h"

#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"

namespace airport {
namespace {

// Adds, one by one, the loads of the trucks of every fuel station (catering building) now serving
// the aircraft.
void AddFuelInTrucks(const IEngineAircraft& aircraft, float& load) {
    for (EngineFuelStation* station : SimulationEngine::EngineFuelStations()) {
        if (!station) continue;
        for (EngineFuelTruck* truck : station->AssignedVehicles())
            if (truck && truck->CurrentAircraftValue() == &aircraft) load += truck->CurrentLoad();
    }
}

void AddMealsInTrucks(const IEngineAircraft& aircraft, float& load) {
    for (EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings()) {
        if (!building) continue;
        for (EngineCateringTruck* truck : building->AssignedVehicles())
            if (truck && truck->CurrentAircraftValue() == &aircraft) load += truck->CurrentLoad();
    }
}

}  // namespace

CurrentFlightStateRow CurrentFlightStateOf(IEngineAircraft& aircraft) {
    CurrentFlightStateRow row;
    if (const IFlight* flight = aircraft.GetFlight()) row._flightId = flight->FlightId();
    row._fuelWithdrawn = aircraft.RefuelPercentage().Value() * static_cast<float>(aircraft.FuelNeeded());
    row._fuelProcessStartTime = aircraft.RefuelProcessStartTime();
    AddFuelInTrucks(aircraft, row._fuelWithdrawn);
    if (auto* passengerAircraft = dynamic_cast<EngineAircraft*>(&aircraft)) {
        row._mealsWithdrawn = passengerAircraft->CateringPercentage().Value() * static_cast<float>(aircraft.CateringNeeded());
        row._cateringProcessStartTime = passengerAircraft->CateringProcessStartTime();
        AddMealsInTrucks(aircraft, row._mealsWithdrawn);
    }
    return row;
}

}  // namespace airport
