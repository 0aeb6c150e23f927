/*
 * Works out when each arriving passenger leaves the aircraft and answers which of them do so
 * within a time range. The intervals are random draws, reseeded per passenger from the flight id,
 * then added up into a list of times. The range queries work on the list stored at construction,
 * which starts at the flight's landing time, so they need precomputeFlow.
 */
#include "game/simulation/core/PassengerFlowComputerOnArrival.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "base/Rounding.h"
#include "engine/Random.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/core/SimulationUtils.h"

namespace airport::Pellumbra {

// The hash prefix is built from _randomSeedBaseString, so that member has to stay declared before
// it.
PassengerFlowComputerOnArrival::PassengerFlowComputerOnArrival(const Parameters& parameters, const Pellumbra::Flight& flight,
                                                               bool precomputeFlow)
    : _parameters(parameters),
      _randomSeedBaseString(flight.Id()),
      _randomSeedHashPrefix(SimulationUtils::SeedPrefix(_randomSeedBaseString)),
      Flight(flight) {
    if (precomputeFlow) _flowTimes = GetArrivalSpawnTimes(Flight.LandingTime);
}

void PassengerFlowComputerOnArrival::UpdateRandomSeed(int disembarkationPaxIndex) const {
    // The key "<DisembarkationSpeedKey>_<index>" joined on the stack, hashed on from the base's
    // hash: a flight reseeds once for each of its passengers.
    constexpr size_t kKeyLength = std::char_traits<char>::length(DisembarkationSpeedKey);
    // One character for the underscore and 12 for the number; the longest int, -2147483648, takes
    // 11. Index 7 gives "Disembarkation_7".
    char key[kKeyLength + 1 + 12];
    std::memcpy(key, DisembarkationSpeedKey, kKeyLength);
    key[kKeyLength] = '_';
    const std::to_chars_result digits = std::to_chars(key + kKeyLength + 1, key + sizeof key, disembarkationPaxIndex);
    SimulationUtils::UpdateRandomSeed(_randomSeedHashPrefix, _randomSeedBaseString,
                                      std::string_view(key, static_cast<size_t>(digits.ptr - key)));
}

std::vector<int64_t> PassengerFlowComputerOnArrival::GetArrivalSpawnTimes(int64_t disembarkationStartTime) const {
    const int pax = Flight.Pax();
    std::vector<int64_t> times;
    if (pax <= 0) return times;
    times.reserve(static_cast<size_t>(pax));
    int64_t t = disembarkationStartTime;
    for (int i = 0; i < pax; ++i) {
        // Reseeding before every draw makes a passenger's interval depend on the flight and index
        // alone, not on how many draws came before.
        UpdateRandomSeed(i);
        const float d = engine::Random::Range(_parameters.MinDisembarkationDuration, _parameters.MaxDisembarkationDuration);
        // The content pack keeps both durations finite and non-negative; a bad value adds nothing.
        const int64_t step = Rounding::CastToInt64(d);
        if (step > 0) t += step;
        times.push_back(t);
    }
    return times;
}

// The range is half-open, so back-to-back ranges neither repeat nor skip a passenger: with times
// 103, 107 and 111, asking from 103 to 111 gives indexes 0 and 1.
std::vector<int> PassengerFlowComputerOnArrival::GetFlowIndexesBetween(int64_t t1, int64_t t2) const {
    std::vector<int> indexes;
    if (!_flowTimes) {
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("Disembarkation flow of flight " + Flight.Id() + " asked without precomputed times"),
            nullptr, ""));
        return indexes;
    }
    // The times never decrease (each adds a non-negative interval): the range is found by
    // bisection, as the queuing simulator asks every step of a day.
    const std::vector<int64_t>& times = *_flowTimes;
    if (t2 <= t1) return indexes;
    const auto first = std::lower_bound(times.begin(), times.end(), t1);
    const auto last = std::lower_bound(first, times.end(), t2);
    for (auto it = first; it != last; ++it) indexes.push_back(static_cast<int>(it - times.begin()));
    return indexes;
}

PassengerFlow PassengerFlowComputerOnArrival::GetPassengerDisembarkationFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    for (const int i : GetFlowIndexesBetween(t1, t2)) {
        // Without stored times the index list is empty and this line is not reached, so the
        // optional holds a value here.
        const int64_t time = (*_flowTimes)[static_cast<size_t>(i)];
        flow.AddPassenger(time, Passenger(Flight, time, false, i, PassengerArrivingStatus::Normal));
    }
    return flow;
}

}  // namespace airport::Pellumbra
