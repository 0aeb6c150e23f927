/*
 * Both estimates walk the engine's flight list without changing it, skip null entries and place a
 * flight's whole fuel need at its theoretical landing start.
 */
#include "game/simulation/core/GameEstimation.h"

#include <algorithm>
#include <vector>

#include "base/Rounding.h"
#include "game/data/core/Utils.h"
#include "game/simulation/core/FlightExtensions.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {

int32_t GameEstimation::GetRequiredFuel(int64_t fromDateLong, int64_t toDateLong) {
    int64_t sum = 0;
    for (const IFlight* flight : SimulationEngine::Flights()) {
        if (!flight) continue;
        const int64_t landing = flight->TheoreticalLandingStartTime();
        // The end is exclusive, so back-to-back windows count no flight twice. The 64-bit sum
        // cannot wrap before it is saturated.
        if (landing >= fromDateLong && landing < toDateLong) sum += FlightExtensions::FuelNeeded(*flight);
    }
    return Rounding::SaturateToInt32(sum);
}

std::optional<DateTime> GameEstimation::GetDateForFuelConsumption(float fuelConsumption) {
    const int64_t now = GameEngine::GetTime();
    std::vector<const IFlight*> upcoming;
    for (const IFlight* flight : SimulationEngine::Flights())
        if (flight && flight->TheoreticalLandingStartTime() >= now) upcoming.push_back(flight);
    // Null flights were left out above, so the comparison can dereference both sides.
    std::stable_sort(upcoming.begin(), upcoming.end(), [](const IFlight* a, const IFlight* b) {
        return a->TheoreticalLandingStartTime() < b->TheoreticalLandingStartTime();
    });
    float sum = 0.0f;
    for (const IFlight* flight : upcoming) {
        sum += static_cast<float>(FlightExtensions::FuelNeeded(*flight));
        // Using the stock up exactly is not enough: with 100 in stock and needs of 40, 60 and 10,
        // the sums are 40, 100 and 110, and the third flight's date is returned.
        if (sum > fuelConsumption) return Utils::ToDateTime(flight->TheoreticalLandingStartTime(), DateTimeKind::Utc);
    }
    return std::nullopt;
}

}  // namespace airport
