/*
 * Records dated entries and exits as +1 and -1 events, then turns the number of aircraft present
 * at a given time into a delay. The Register functions append to one of four lists held in a
 * shared State; the count functions sum a list up to the asked time, and GetTaxiwayDelay applies
 * the saturation formula to that count. An aircraft sees only the events registered before its own
 * query, so the order in which aircraft are simulated affects their delays. Reset empties the
 * lists between runs.
 */
#include "game/simulation/airside/TaxiwayTrafficComputer.h"

#include <cmath>
#include <limits>
#include <memory>

#include "base/Rounding.h"
#include "base/RuntimeRegistry.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace {

// The settings pointer is borrowed from the offline simulation; the event lists are owned here and
// grow until Reset.
struct State {
    const SimulationEngineInfo* config = nullptr;
    TaxiwayTrafficComputer::TrafficEvents taxiwayIn;
    TaxiwayTrafficComputer::TrafficEvents taxiwayOut;
    TaxiwayTrafficComputer::TrafficEvents taxilaneIn;
    TaxiwayTrafficComputer::TrafficEvents taxilaneOut;
};

// The state sits behind a pointer so that the runtime reset can swap in a new one whole.
// References to the old lists do not survive that swap.
std::unique_ptr<State>& Get() {
    static std::unique_ptr<State> state = std::make_unique<State>();
    return state;
}

const RuntimeReset kReset("simulation.TaxiwayTrafficComputer", [] { Get() = std::make_unique<State>(); });

State& S() { return *Get(); }

}  // namespace

const SimulationEngineInfo* TaxiwayTrafficComputer::SimulationConfig() {
    // Read once the offline simulation has its settings; until then asked again at each use.
    State& s = S();
    if (!s.config) s.config = LightSimulation::Config();
    return s.config;
}

// Each entry needs its matching exit in the same direction. An aircraft that enters at 100 and
// leaves at 160 adds (100, +1) and (160, -1), so it counts as present from 100 to 159 and is gone
// at 160.
void TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayIn(int64_t date) { S().taxiwayIn.emplace_back(date, 1); }
void TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayIn(int64_t date) { S().taxiwayIn.emplace_back(date, -1); }
void TaxiwayTrafficComputer::RegisterAircraftEnteredTaxiwayOut(int64_t date) { S().taxiwayOut.emplace_back(date, 1); }
void TaxiwayTrafficComputer::RegisterAircraftLeftTaxiwayOut(int64_t date) { S().taxiwayOut.emplace_back(date, -1); }
void TaxiwayTrafficComputer::RegisterAircraftEnteredTaxilaneIn(int64_t date) { S().taxilaneIn.emplace_back(date, 1); }
void TaxiwayTrafficComputer::RegisterAircraftLeftTaxilaneIn(int64_t date) { S().taxilaneIn.emplace_back(date, -1); }
void TaxiwayTrafficComputer::RegisterAircraftEnteredTaxilaneOut(int64_t date) { S().taxilaneOut.emplace_back(date, 1); }
void TaxiwayTrafficComputer::RegisterAircraftLeftTaxilaneOut(int64_t date) { S().taxilaneOut.emplace_back(date, -1); }

int32_t TaxiwayTrafficComputer::GetTaxiwayAircraftCount(int64_t currentTime, const TrafficEvents& taxiwayData) {
    // Unsorted on purpose: the events come in simulation order, and one pass is as cheap as a sort.
    int32_t count = 0;
    // The date test replaces any need for order. With (100, +1), (160, -1), (120, +1), time 130
    // skips the middle event and gives 2, while time 160 takes all three and gives 1.
    for (const auto& [date, change] : taxiwayData)
        if (date <= currentTime) count += change;
    return count;
}

int32_t TaxiwayTrafficComputer::GetTaxiwayInAircraftCount(int64_t currentTime) {
    return GetTaxiwayAircraftCount(currentTime, S().taxiwayIn);
}

int32_t TaxiwayTrafficComputer::GetTaxiwayOutAircraftCount(int64_t currentTime) {
    return GetTaxiwayAircraftCount(currentTime, S().taxiwayOut);
}

// Taxilane events have no part in this total; it adds the two taxiway directions only.
int32_t TaxiwayTrafficComputer::GetTaxiwayTotalAircraftCount(int64_t currentTime) {
    return GetTaxiwayInAircraftCount(currentTime) + GetTaxiwayOutAircraftCount(currentTime);
}

int64_t TaxiwayTrafficComputer::GetTaxiwayDelay(int32_t taxiwayAircraftCount) {
    const SimulationEngineInfo* config = SimulationConfig();
    if (!config) {
        DebugUtils::ReportIssue(TaxiwayTrafficCustomException(
            DebugUtils::CreateDebugMessage("No simulation settings for the taxiway delay; no delay applied")));
        return NoSaturation;
    }
    // The test is strict, so a count equal to the threshold is already delayed.
    if (taxiwayAircraftCount < config->ConsideredTaxiwaySaturationThreshold()) return NoSaturation;
    // Squared as a double because an int32 square would overflow from 46341 aircraft on.
    const double n = taxiwayAircraftCount;
    // With example coefficients of 30 for the second and 0.5 for the first, 10 aircraft give 30 +
    // 100 × 0.5 = 80 seconds.
    double delay = static_cast<double>(config->SaturationCoefficient2()) + n * n * static_cast<double>(config->SaturationCoefficient1());
    // The multiplier scales the whole sum, the constant part included. It applies once, however
    // many towers are placed.
    if (SimulationEngine::EngineATCCount() > 0) delay *= static_cast<double>(config->AtcSaturationImpactMultiplier());
    // The settings are checked at load; a server override could still be off the scale.
    if (!std::isfinite(delay) || delay < 0.0 || delay >= 9.2e18) {
        DebugUtils::ReportIssue(TaxiwayTrafficCustomException(DebugUtils::CreateDebugMessage(
            "Taxiway delay out of range for " + std::to_string(taxiwayAircraftCount) + " aircraft; no delay applied")));
        return NoSaturation;
    }
    // The range test above keeps the value under the int64 maximum of about 9.22e18, so the
    // rounded result fits.
    return Rounding::RoundToInt64(delay);
}

// Each direction is delayed by its own traffic: aircraft taxiing out add nothing to the delay of
// those taxiing in.
int64_t TaxiwayTrafficComputer::GetTaxiwayInDelay(int64_t time) { return GetTaxiwayDelay(GetTaxiwayInAircraftCount(time)); }
int64_t TaxiwayTrafficComputer::GetTaxiwayOutDelay(int64_t time) { return GetTaxiwayDelay(GetTaxiwayOutAircraftCount(time)); }

int32_t TaxiwayTrafficComputer::TaxiwayTotallySaturatedThreshold() {
    const SimulationEngineInfo* config = SimulationConfig();
    // The largest int32 stands for no limit, as no real aircraft count comes near it.
    return config ? config->TaxiwayTotallySaturatedThreshold() : std::numeric_limits<int32_t>::max();
}

// These four give the live lists, not copies. A later Register call shows through the reference
// and may reallocate the list, which invalidates iterators into it.
const TaxiwayTrafficComputer::TrafficEvents& TaxiwayTrafficComputer::TaxiwayInAircraftCount() { return S().taxiwayIn; }
const TaxiwayTrafficComputer::TrafficEvents& TaxiwayTrafficComputer::TaxiwayOutAircraftCount() { return S().taxiwayOut; }
const TaxiwayTrafficComputer::TrafficEvents& TaxiwayTrafficComputer::TaxilaneInAircraftCount() { return S().taxilaneIn; }
const TaxiwayTrafficComputer::TrafficEvents& TaxiwayTrafficComputer::TaxilaneOutAircraftCount() { return S().taxilaneOut; }

// The settings pointer is kept, so the next run uses the same settings; the runtime reset is what
// drops it.
void TaxiwayTrafficComputer::Reset() {
    State& s = S();
    s.taxiwayIn.clear();
    s.taxiwayOut.clear();
    s.taxilaneIn.clear();
    s.taxilaneOut.clear();
}

}  // namespace airport
