/*
 * Gives the flight-performance rows a function that turns a ramp's UID into its displayed name.
 */
#include "game/scene/host/FlightPerformanceRampNames.h"

#include <string>
#include <utility>

#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/FlightPerformanceRows.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

void InstallFlightPerformanceRampNames() {
    FlightPerformanceRows::SetRampNameSource([](const std::string& rampUid) -> std::string {
        // The engine is looked up on each call, so no pointer is kept from installation. No
        // engine, no manager or no matching ramp gives an empty name.
        GameEngine* engine = GameEngine::Instance();
        GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
        if (!registry) return {};
        for (Ramp* ramp : std::as_const(registry->Ramps()))
            if (ramp && ramp->UID() == rampUid) return ramp->RampName().Value();
        return {};
    });
}

}  // namespace airport
