#include "game/simulation/core/AircraftGenerator.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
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
AircraftGenerator::LandingHandler& Handler() { return Get().handler; }
const RuntimeReset kReset("simulation.AircraftGenerator", [] { Get() = State{}; });

}  // namespace

void AircraftGenerator::SetLandingHandler(LandingHandler handler) { Handler() = std::move(handler); }

void AircraftGenerator::CreateAircraftAndStartLanding(IFlight& flight) {
    if (Handler()) {
        Handler()(flight);
        return;
    }
    engine::Debug::Log("[AircraftGenerator] Landing of flight " + flight.FlightId() + " (no aircraft scene to show it)");
}

std::unique_ptr<IEngineAircraft> AircraftGenerator::CreateEngineAircraft(IFlight& flight) {
    const AircraftSpeedInfo* speeds = AircraftConfigData::GetAircraftSpeedInfo();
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
