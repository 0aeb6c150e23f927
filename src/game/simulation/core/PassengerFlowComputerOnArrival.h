#pragma once
// When the arriving passengers of a flight leave the aircraft: one after another, each a random
// interval after the previous one. The draws are reseeded from the flight id and the passenger
// index, so the same flight always gives the same intervals, live and offline.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/simulation/core/PassengerFlow.h"
#include "game/simulation/core/PellumbraFlight.h"
#include "game/simulation/core/SeedHashPrefix.h"

namespace airport::Pellumbra {

class PassengerFlowComputerOnArrival {
public:
    static constexpr const char* DisembarkationSpeedKey = "Disembarkation";

    struct Parameters {
        float MinDisembarkationDuration = 3.0f;
        float MaxDisembarkationDuration = 5.0f;
    };

    // With precomputeFlow the spawn times from the landing are stored for the flow queries.
    PassengerFlowComputerOnArrival(const Parameters& parameters, const Pellumbra::Flight& flight, bool precomputeFlow);

    // One time per passenger: the previous time (the start for the first) plus the drawn
    // interval cut to whole seconds; non-decreasing.
    std::vector<int64_t> GetArrivalSpawnTimes(int64_t disembarkationStartTime) const;
    void UpdateRandomSeed(int disembarkationPaxIndex) const;
    // Indices i with t1 <= spawn time i < t2, ascending; empty without precomputed times.
    std::vector<int> GetFlowIndexesBetween(int64_t t1, int64_t t2) const;
    // Those passengers, arriving, status Normal; empty (and reported) without precomputed times.
    PassengerFlow GetPassengerDisembarkationFlow(int64_t t1, int64_t t2) const;

    const Parameters& GetParameters() const { return _parameters; }
    // The precomputed disembarkation times, in passenger order (non-decreasing); none without.
    const std::optional<std::vector<int64_t>>& FlowTimes() const { return _flowTimes; }
    const std::string& RandomSeedBaseString() const { return _randomSeedBaseString; }

private:
    Parameters _parameters;
    std::string _randomSeedBaseString;
    SeedHashPrefix _randomSeedHashPrefix;
    std::optional<std::vector<int64_t>> _flowTimes;

public:
    Pellumbra::Flight Flight;
};

}  // namespace airport::Pellumbra
