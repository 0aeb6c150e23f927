/*
 * Turns a flight into an aircraft twin and, for a live landing, starts the landing before making
 * the twin known to the simulation. CreateEngineAircraft picks the twin's class from the flight's
 * type, and CreateAircraftAndStartLanding builds on it, passing ownership on once the landing has
 * begun. A landing handler, when set, takes over that whole path. The handler and the two scene
 * positions share one state, which the runtime reset clears.
 */
#include "game/simulation/core/AircraftGenerator.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineAction.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"

namespace airport {
namespace {

struct State {
    AircraftGenerator::LandingHandler handler;
    engine::Vector3 startPosition;
    engine::Vector3 endPosition;
};
State& Get() {
    static State state;
    return state;
}

// The flight's landing action waits for a later time (a landing that could not start).
bool LandingMovedToLater(const IFlight& flight) {
    // Without an action manager, or with no landing action for the flight, the landing counts as
    // not moved. An action due exactly now does not count as moved either.
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    const GameEngineAction* landing = actions ? actions->FindLandingAction(flight.FlightId()) : nullptr;
    return landing && landing->TimeToExecute > GameEngine::GetTime();
}
const RuntimeReset kReset("simulation.AircraftGenerator", [] { Get() = State{}; });

}  // namespace

void AircraftGenerator::SetLandingHandler(LandingHandler handler) { Get().handler = std::move(handler); }

IEngineAircraft* AircraftGenerator::CreateAircraftAndStartLanding(IFlight& flight) {
    // Works on a copy of the handler, so a handler that calls SetLandingHandler while it runs does
    // not destroy itself.
    if (const LandingHandler handler = Get().handler) {
        handler(flight);
        return nullptr;
    }
    std::unique_ptr<IEngineAircraft> twin = CreateEngineAircraft(flight);
    if (!twin) {
        DebugUtils::ReportIssue(
            CustomException(DebugUtils::CreateDebugMessage("No aircraft for flight " + flight.FlightId() + " of an unknown kind"), nullptr, ""));
        return nullptr;
    }
    // Has to run before the twin is listed, because its outcome decides whether the twin is kept.
    twin->StartLanding(GameEngine::GetTime());
    // Both signs are needed: the twin is still approaching and its landing action lies in the
    // future. Returning here destroys the twin, which is still owned by the local pointer.
    if (twin->IsApproaching() && LandingMovedToLater(flight)) return nullptr;
    // Ownership moves here and twin is empty afterwards, so the listing below uses the pointer
    // that Adopt returns.
    IEngineAircraft* listed = LiveAircraftTwins::Adopt(std::move(twin));
    SimulationEngine::AddAircraft(listed);
    return listed;
}

std::unique_ptr<IEngineAircraft> AircraftGenerator::CreateEngineAircraft(IFlight& flight) {
    const AircraftSpeedInfo* speeds = AircraftConfigData::GetAircraftSpeedInfo();
    // The flight's dynamic type selects the twin, so a new kind of flight needs its own branch
    // here or it ends at the null below. The start position passed is the one set at this moment.
    if (auto* pax = dynamic_cast<PAXFlight*>(&flight)) return std::make_unique<EngineAircraft>(*pax, speeds, AircraftStartPosition());
    if (auto* ga = dynamic_cast<GeneralAviationFlight*>(&flight))
        return std::make_unique<GeneralAviationEngineAircraft>(*ga, speeds, AircraftStartPosition());
    return nullptr;
}

engine::Vector3 AircraftGenerator::AircraftStartPosition() { return Get().startPosition; }
void AircraftGenerator::SetAircraftStartPosition(engine::Vector3 position) { Get().startPosition = position; }
engine::Vector3 AircraftGenerator::AircraftEndPosition() { return Get().endPosition; }
void AircraftGenerator::SetAircraftEndPosition(engine::Vector3 position) { Get().endPosition = position; }

}  // namespace airport
