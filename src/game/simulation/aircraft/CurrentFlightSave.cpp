// The save row of an aircraft's service progress, made from the aircraft and the trucks serving it
// (the row is the save's; only the simulation knows the aircraft and its trucks).
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"

namespace airport {

CurrentFlightStateRow::CurrentFlightStateRow(IEngineAircraft& aircraft) {
    if (const IFlight* flight = aircraft.GetFlight()) _flightId = flight->FlightId();
    _fuelWithdrawn = aircraft.RefuelPercentage().Value() * static_cast<float>(aircraft.FuelNeeded());
    _fuelProcessStartTime = aircraft.RefuelProcessStartTime();
    AddRemainingFuelInTrucks(aircraft);
    if (auto* passengerAircraft = dynamic_cast<EngineAircraft*>(&aircraft)) {
        _mealsWithdrawn = passengerAircraft->CateringPercentage().Value() * static_cast<float>(aircraft.CateringNeeded());
        _cateringProcessStartTime = passengerAircraft->CateringProcessStartTime();
        AddRemainingMealsInTrucks(aircraft);
    }
}

void CurrentFlightStateRow::AddRemainingFuelInTrucks(const IEngineAircraft& aircraft) {
    for (EngineFuelStation* station : SimulationEngine::EngineFuelStations()) {
        if (!station) continue;
        for (EngineFuelTruck* truck : station->AssignedVehicles())
            if (truck && truck->CurrentAircraftValue() == &aircraft) _fuelWithdrawn += truck->CurrentLoad();
    }
}

void CurrentFlightStateRow::AddRemainingMealsInTrucks(const IEngineAircraft& aircraft) {
    for (EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings()) {
        if (!building) continue;
        for (EngineCateringTruck* truck : building->AssignedVehicles())
            if (truck && truck->CurrentAircraftValue() == &aircraft) _mealsWithdrawn += truck->CurrentLoad();
    }
}

}  // namespace airport
