/*
 * Cancels a passenger flight together with its passengers, landing-queue entry and scheduled
 * actions, and works out the fuel and meals a flight needs. Cancelling runs from the flight
 * outwards: flag, optional penalty and relationship, passengers, landing queue, then the actions.
 * The needs are chosen by the flight's runtime type, and for passenger flights they come from a
 * service's requirement for the aircraft model at a given airline relationship.
 */
#include "game/simulation/core/FlightExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Service.h"
#include "game/data/tinkerholt/LogUtils.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {
namespace {

// An action belongs to a flight when its ActionTypeId equals the flight's id; null entries are
// skipped.
bool HasActionOf(GameEngineActionsManager& actions, const std::string& flightId) {
    return std::any_of(actions.Actions().begin(), actions.Actions().end(),
                       [&flightId](const auto& action) { return action && action->ActionTypeId == flightId; });
}

// The requirement of the service for the flight's model; 0 (reported in the log) when the flight
// has no model or the pack no such service.
int32_t Requirement(const PAXFlight& flight, const char* serviceId, int32_t relationship) {
    const AircraftModel* model = flight.AircraftModel();
    const Service* service = Service::GetServiceById(serviceId);
    // Both lookups may return null, and the warning names the missing one; when both are missing
    // it names the model.
    if (!model || !service) {
        engine::Debug::LogWarning("[Flight] No " + std::string(serviceId) + " requirement for flight " + flight.FlightId() +
                                  (model ? ": no such service" : ": no aircraft model"));
        return 0;
    }
    return service->GetServiceRequirement(*model, relationship);
}

}  // namespace

void FlightExtensions::CancelAndRemoveAssociatedPassengers(PAXFlight& flight, bool updateRelationship) {
    Tinkerholt::LogUtils::LogColor("Flight " + flight.FlightId() + " cancelled", Tinkerholt::LogUtils::kRed);
    // Set before the penalty and relationship steps, so that both receive a flight already marked
    // as cancelled.
    flight.SetIsCancelled(true);
    if (updateRelationship) {
        FlightPenaltyComputer::ProcessPenaltyForCancelledFlight(flight);
        PlayerAirlinesData::UpdateRelationshipIfNeeded(flight);
    }

    // Gathered into a separate list first, so that destroying passengers cannot disturb the walk
    // over the simulation's own list.
    std::vector<EnginePassenger*> passengers;
    for (EnginePassenger* passenger : SimulationEngine::Passengers())
        if (passenger && passenger->Flight() == &flight) passengers.push_back(passenger);
    // Each one leaves the desks' lists, then leaving the world frees the service position it holds.
    const int64_t now = GameEngine::GetTime();
    for (EnginePassenger* passenger : passengers) {
        passenger->ClearCurrentlyUsedEquipments(now);
        passenger->DestroyPassenger(true);
    }

    auto& waiting = SimulationEngine::AircraftWaitingForLanding();
    // Drops each entry with this flight's id and keeps the order of the others; nothing changes if
    // the flight was not waiting.
    waiting.erase(std::remove(waiting.begin(), waiting.end(), flight.FlightId()), waiting.end());
    GameEngine::RemovePaxDensity(flight);
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    // Without an actions manager there is nothing scheduled to remove, and the passengers and
    // queue entry are already gone.
    if (!actions) return;
    bool hadLanding = false;
    if (GameEngineAction* landing = actions->FindLandingAction(flight.FlightId())) hadLanding = actions->RemoveAction(landing);
    // What is left of the flight is its arrival; the manager logs its removal, or that it found
    // nothing when the flight had neither action.
    if (!hadLanding || HasActionOf(*actions, flight.FlightId())) actions->RemoveStartPassengersArrivalAction(flight);
}

// The casts select the overload for the concrete type, so this does not call itself again. A kind
// that is neither passenger nor general aviation throws.
int32_t FlightExtensions::FuelNeeded(const IFlight& flight) {
    if (const auto* pax = dynamic_cast<const PAXFlight*>(&flight)) return FuelNeeded(*pax);
    if (const auto* ga = dynamic_cast<const GeneralAviationFlight*>(&flight)) return FuelNeeded(*ga);
    throw std::logic_error(kUnmanagedFuelFlight);
}

int32_t FlightExtensions::FuelNeeded(const PAXFlight& flight) {
    return Requirement(flight, "fuel", PlayerAirlinesData::GetAirlineRelationship(flight.GetAirline()));
}

int32_t FlightExtensions::FuelNeeded(const GeneralAviationFlight&) { return 0; }

int32_t FlightExtensions::CateringNeeded(const IFlight& flight) {
    if (dynamic_cast<const GeneralAviationFlight*>(&flight)) return 0;
    const auto* pax = dynamic_cast<const PAXFlight*>(&flight);
    if (!pax) throw std::logic_error(kUnmanagedCateringFlight);
    // The contract's record takes precedence: if it holds a previous relationship of 40 while the
    // airline now stands at 55, the meals are worked out with 40. Fuel, by contrast, uses the
    // current value.
    const PlayerContractRow* record = PlayerContractData::GetContractSaveById(pax->GetContractId());
    const int32_t relationship =
        record ? record->PreviousRelationship() : PlayerAirlinesData::GetAirlineRelationship(pax->GetAirline());
    return Requirement(*pax, "catering", relationship);
}

}  // namespace airport
