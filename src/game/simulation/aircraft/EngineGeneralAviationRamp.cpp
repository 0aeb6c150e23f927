/*
 * Supplies a ramp with its general-aviation flights, either rebuilt from saved rows at load or
 * made one at a time from a seeded draw. Both routes end in Append, which takes ownership and then
 * publishes the flight in Flights. A newly made flight is also recorded, in the simulation result
 * while the light simulation runs and otherwise in the user save.
 */
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"

#include "engine/Random.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/FlightTable.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"

namespace airport {

// Defined here, not in the header, because the header only forward-declares GeneralAviationFlight
// and destroying the owned unique_ptrs needs the complete type.
EngineGeneralAviationRamp::EngineGeneralAviationRamp() = default;
EngineGeneralAviationRamp::~EngineGeneralAviationRamp() = default;

std::vector<IEngineBuildable*> EngineGeneralAviationRamp::GetListOfSameEngineEquipments() const { return SameKindInRegistry(); }

IEngineAircraft* EngineGeneralAviationRamp::CurrentGeneralAviationFlightOnCooldownAfterInspection() const {
    for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList()) {
        if (!aircraft || aircraft->EngineRamp() != static_cast<const IEngineRamp*>(this)) continue;
        // The cast also yields null for an aircraft without a flight, so that one is skipped too.
        if (!dynamic_cast<GeneralAviationFlight*>(aircraft->GetFlight())) continue;
        if (aircraft->Status().Value() == AircraftStatus::BeingInspected) return aircraft;
    }
    return nullptr;
}

void EngineGeneralAviationRamp::RestoreFromSave() {
    int64_t index = 0;
    for (const FlightRow& row : FlightSaves) {
        // Flown and paid; a take-off the replay left under way (ended later, unpaid) comes back.
        if (row._realEndTime != 0 && row._takeOffCharged) continue;
        GeneralAviationAircraftModel* model = AircraftConfigData::GetRandomGeneralAviationAircraftModel();
        Append(std::make_unique<GeneralAviationFlight>(UID(), index, model, row));
        ++index;
    }
    FlightSaves.clear();
    // Counted from Flights, not from the rows: three rows of which two are flown and charged leave
    // one flight, so the flag is true.
    HasFlights = Flights.Count() > 0;
}

GeneralAviationFlight* EngineGeneralAviationRamp::CreateGeneralAviationFlight(int64_t currentTime) {
    for (GeneralAviationFlight* flight : Flights) {
        // A landing exactly at currentTime still counts as to come: at 1000, a flight landing at
        // 1000 is returned and one at 999 does not block. Returning here leaves the random seed
        // untouched.
        if (flight && flight->TheoreticalLandingStartTime() >= currentTime) {
            DebugUtils::ReportIssue(DuplicateFlightException(DebugUtils::CreateDebugMessage(std::string(kDuplicateFlightMessage) + UID())));
            return flight;
        }
    }
    HasFlights = true;
    // Every flight the ramp ever saved counts, so the n-th flight always draws the same values.
    const int64_t index = FlightTable::CountRampFlights(UID());
    // Seeding must come before both draws below, and their order, delay then model, is part of the
    // result; swapping them would change the flight that a given index produces.
    SimulationUtils::UpdateRandomSeed(UID(), std::to_string(index));
    const GeneralAviationInfo* info = AircraftConfigData::GetGeneralAviationInfo();
    int64_t delay = info ? engine::Random::Range(info->MinDelta(), info->MaxDelta()) : 0;
    // The delay is drawn even when it is dropped here, so the model draw starts from the same
    // generator state either way. The flag serves one flight only.
    if (_instantGeneration) {
        _instantGeneration = false;
        delay = 0;
    }
    GeneralAviationAircraftModel* model = AircraftConfigData::GetRandomGeneralAviationAircraftModel();
    GeneralAviationFlight* flight =
        Append(std::make_unique<GeneralAviationFlight>(std::string(), UID(), index, model, currentTime + delay, 0, 0));
    if (LightSimulation::SimulationIsRunning().Value()) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) result->FlightsToAdd.push_back(flight);
    } else if (DatabaseUserSave* save = UserSaveManager::UserSave(); save && !save->IsDisposed()) {
        save->AddFlights({flight});
    }
    return flight;
}

GeneralAviationFlight* EngineGeneralAviationRamp::Append(std::unique_ptr<GeneralAviationFlight> flight) {
    GeneralAviationFlight* added = flight.get();
    // Ownership is stored before Flights.Add, so whoever reacts to the addition sees a flight the
    // ramp already owns. The raw pointer stays valid when the vector grows, since only the
    // unique_ptrs move.
    _ownedFlights.push_back(std::move(flight));
    Flights.Add(added);
    return added;
}

template class EngineBuildable<GeneralAviationRampInfo>;
template class EngineEquipment<GeneralAviationRampInfo>;
template class EngineGenericRamp<GeneralAviationRampInfo>;

}  // namespace airport
