/*
 * Works out the game time at which the player's current fuel order arrives, and uses it when
 * refuelling an aircraft in the light simulation. Init sets that shared time from the save, and
 * LightSimulateFuelService reads it to deliver the order before it looks for a vehicle. A request
 * ends in a started service, a restored partial refuel or a tagged failure.
 */
#include "game/simulation/aircraft/FuelRequestComputer.h"

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerOrderData.h"
#include "base/RuntimeRegistry.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/aircraft/detail/ServiceVehicleChoice.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"
#include "game/simulation/core/FuelOrderDelivery.h"

namespace airport {
namespace {

int64_t& OrderCompleted() {
    static int64_t time = 0;
    return time;
}
const RuntimeReset kReset("simulation.FuelRequestComputer", [] { OrderCompleted() = 0; });

}  // namespace

void FuelRequestComputer::Init(int64_t userSaveTime) {
    if (FuelOrderDelivery::FuelIsNullEmpty()) return;
    const std::shared_ptr<FuelOrderRow>& order = PlayerOrderData::CurrentFuelOrder().Value();
    if (!order) return;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    const int64_t savedAt = save && !save->IsDisposed() ? save->IrlSavedDate() : 0;
    // The wait left at the save is multiplied by the game speed and added to the game time of the
    // save: with userSaveTime 10000, 60 left and speed 3, the order completes at 10180.
    OrderCompleted() = userSaveTime + (order->DeliveryTime() - savedAt) * static_cast<int64_t>(GameEngine::Speed());
}

void FuelRequestComputer::Reset() { OrderCompleted() = 0; }

int64_t FuelRequestComputer::OrderCompletedTime() { return OrderCompleted(); }

void FuelRequestComputer::LightSimulateFuelService(int64_t saveTime, int64_t now, IEngineAircraft* aircraft, int64_t requestTime) {
    if (!aircraft) return;
    const std::vector<EngineFuelStation*> stations = SimulationEngine::EngineFuelStations();
    if (stations.empty()) {
        aircraft->TagVehicleFailure(EngineVehicleFailure(kFuelServiceId, kNoEquipmentReason));
        return;
    }
    // Delivery comes before the vehicle search and is stamped with the order's own completion
    // time, not the request's. An order due at 10180 is delivered for a request at 10180 but not
    // for one at 10179.
    if (!FuelOrderDelivery::FuelIsNullEmpty() && requestTime >= OrderCompleted()) FuelOrderDelivery::DeliverOrder(OrderCompleted(), true);
    const int64_t maximumTime = aircraft->ServicesEndTime();
    detail::ServiceVehicleCandidate best;
    for (const EngineFuelStation* station : stations) {
        if (!station) continue;
        // Candidates of all stations compete on the lowest first value. The comparison is strict,
        // so a tie keeps the earlier one found: with 300, 250 and 250 the second wins.
        for (const detail::ServiceVehicleCandidate& candidate : detail::ServiceVehicleCandidates(*station, aircraft, requestTime, maximumTime))
            if (!best.vehicle || candidate.first < best.first) best = candidate;
    }
    if (best.vehicle) {
        detail::StartOfflineService(best, saveTime, now, aircraft, requestTime, static_cast<float>(aircraft->FuelNeeded()));
        return;
    }
    // A flight whose refuel was under way at the save keeps what it already had.
    const IFlight* flight = aircraft->GetFlight();
    if (flight) {
        for (const CurrentFlightStateRow& row : LightSimulation::CurrentFlightRows()) {
            if (row.FlightId() != flight->FlightId() || !(row.FuelWithdrawn() > 0.0f)) continue;
            const int32_t needed = aircraft->FuelNeeded();
            // The saved amount becomes a fraction of the need: 300 withdrawn of 1200 gives 0.25. A
            // need of zero counts as fully refuelled, which avoids dividing by zero. Returning
            // afterwards keeps the failure below from being tagged.
            aircraft->RefuelPercentage().SetValue(needed > 0 ? row.FuelWithdrawn() / static_cast<float>(needed) : 1.0f);
            return;
        }
    }
    aircraft->TagVehicleFailure(EngineVehicleFailure(kFuelServiceId, kNoTruckReason));
}

}  // namespace airport
