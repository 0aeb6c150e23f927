/*
 * Starts a flight's visible landing through a replaceable handler, and separately creates the
 * engine aircraft that fits the flight's concrete type. The handler is one shared slot, emptied by
 * a runtime reset.
 */
#include "simulation/AircraftGenerator.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "simulation/EngineAircraft.h"
#include "simulation/GeneralAviationFlight.h"
#include "simulation/PAXFlight.h"

namespace airport {
namespace {

AircraftGenerator::LandingHandler& Handler() {
    static AircraftGenerator::LandingHandler handler;
    return handler;
}
const RuntimeReset kReset("simulation.AircraftGenerator", [] { Handler() = nullptr; });

}  // namespace

void AircraftGenerator::SetLandingHandler(LandingHandler handler) { Handler() = std::move(handler); }

// With no handler set, the landing is only logged.
void AircraftGenerator::CreateAircraftAndStartLanding(IFlight& flight) {
    if (Handler()) {
        Handler()(flight);
        return;
    }
    engine::Debug::Log("[AircraftGenerator] Landing of flight " + flight.FlightId() + " (no aircraft scene to show it)");
}

// The caller owns the result and must check it, since a flight of neither type gives null. The
// aircraft receives the flight as a plain pointer.
std::unique_ptr<IEngineAircraft> AircraftGenerator::CreateEngineAircraft(IFlight& flight) {
    if (auto* pax = dynamic_cast<PAXFlight*>(&flight)) return std::make_unique<EngineAircraft>(pax);
    if (auto* ga = dynamic_cast<GeneralAviationFlight*>(&flight)) return std::make_unique<GeneralAviationEngineAircraft>(ga);
    return nullptr;
}

}  // namespace airport
