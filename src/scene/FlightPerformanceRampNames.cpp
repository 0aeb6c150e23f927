/*
 * Gives the flight performance rows a way to turn a ramp's UID into its display name by searching
 * the ramps of the running engine.
 */
#include "scene/FlightPerformanceRampNames.h"

#include <string>
#include <utility>

#include "buildables/airfield/Ramp.h"
#include "scene/GameEngineBuildableManager.h"
#include "simulation/FlightPerformanceRows.h"
#include "simulation/GameEngine.h"

namespace airport {

void InstallFlightPerformanceRampNames() {
    FlightPerformanceRows::SetRampNameSource([](const std::string& rampUid) -> std::string {
        GameEngine* engine = GameEngine::Instance();
        GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
        // The engine is looked up on each call, so installing before it exists works; until then
        // names are empty.
        if (!registry) return {};
        for (Ramp* ramp : std::as_const(registry->Ramps()))
            if (ramp && ramp->UID() == rampUid) return ramp->RampName().Value();
        return {};
    });
}

}  // namespace airport
