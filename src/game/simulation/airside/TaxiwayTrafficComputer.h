#pragma once
// Stands in for taxiway traffic during the offline catch-up, where aircraft are computed one after
// the other and never meet: each aircraft registers when it enters and leaves the taxiway (and the
// taxilane) in each direction, and the count of aircraft at a time turns into a taxiing delay.
// Not used in play. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

namespace airport {

class SimulationEngineInfo;

class TaxiwayTrafficComputer {
public:
    // A dated change of the count: +1 an aircraft entered, -1 it left. Events are kept in the
    // order the aircraft were simulated, not by date.
    using TrafficEvents = std::vector<std::pair<int64_t, int32_t>>;

    static constexpr int64_t NoSaturation = 0;

    static void RegisterAircraftEnteredTaxiwayIn(int64_t date);
    static void RegisterAircraftLeftTaxiwayIn(int64_t date);
    static void RegisterAircraftEnteredTaxiwayOut(int64_t date);
    static void RegisterAircraftLeftTaxiwayOut(int64_t date);
    static void RegisterAircraftEnteredTaxilaneIn(int64_t date);
    static void RegisterAircraftLeftTaxilaneIn(int64_t date);
    static void RegisterAircraftEnteredTaxilaneOut(int64_t date);
    static void RegisterAircraftLeftTaxilaneOut(int64_t date);

    // The sum of the changes dated at or before currentTime.
    static int32_t GetTaxiwayAircraftCount(int64_t currentTime, const TrafficEvents& taxiwayData);
    static int32_t GetTaxiwayInAircraftCount(int64_t currentTime);
    static int32_t GetTaxiwayOutAircraftCount(int64_t currentTime);
    static int32_t GetTaxiwayTotalAircraftCount(int64_t currentTime);

    // Seconds of delay for that many aircraft on the taxiway: none below the considered threshold,
    // else coefficient2 + n² × coefficient1 (times the control-tower multiplier while a tower is
    // placed), rounded halves to even.
    static int64_t GetTaxiwayDelay(int32_t taxiwayAircraftCount);
    static int64_t GetTaxiwayInDelay(int64_t time);
    static int64_t GetTaxiwayOutDelay(int64_t time);

    // Without simulation settings the taxiway is never totally saturated.
    static int32_t TaxiwayTotallySaturatedThreshold();

    static const TrafficEvents& TaxiwayInAircraftCount();
    static const TrafficEvents& TaxiwayOutAircraftCount();
    static const TrafficEvents& TaxilaneInAircraftCount();
    static const TrafficEvents& TaxilaneOutAircraftCount();

    // The settings, taken from the offline simulation's at first use (null until it has them).
    static const SimulationEngineInfo* SimulationConfig();

    // Empties the four event lists (before each offline run).
    static void Reset();
};

}  // namespace airport
