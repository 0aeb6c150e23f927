#include "game/simulation/core/PassengerFlowComputerOnArrival.h"

#include "base/Rounding.h"
#include "engine/Random.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/core/SimulationUtils.h"

namespace airport::Pellumbra {

PassengerFlowComputerOnArrival::PassengerFlowComputerOnArrival(const Parameters& parameters, const Pellumbra::Flight& flight,
                                                               bool precomputeFlow)
    : _parameters(parameters), _randomSeedBaseString(flight.Id()), Flight(flight) {
    if (precomputeFlow) _flowTimes = GetArrivalSpawnTimes(Flight.LandingTime);
}

void PassengerFlowComputerOnArrival::UpdateRandomSeed(int disembarkationPaxIndex) const {
    SimulationUtils::UpdateRandomSeed(_randomSeedBaseString,
                                      std::string(DisembarkationSpeedKey) + "_" + std::to_string(disembarkationPaxIndex));
}

std::vector<int64_t> PassengerFlowComputerOnArrival::GetArrivalSpawnTimes(int64_t disembarkationStartTime) const {
    const int pax = Flight.Pax();
    std::vector<int64_t> times;
    if (pax <= 0) return times;
    times.reserve(static_cast<size_t>(pax));
    int64_t t = disembarkationStartTime;
    for (int i = 0; i < pax; ++i) {
        UpdateRandomSeed(i);
        const float d = engine::Random::Range(_parameters.MinDisembarkationDuration, _parameters.MaxDisembarkationDuration);
        // The content pack keeps both durations finite and non-negative; a bad value adds nothing.
        const int64_t step = Rounding::CastToInt64(d);
        if (step > 0) t += step;
        times.push_back(t);
    }
    return times;
}

std::vector<int> PassengerFlowComputerOnArrival::GetFlowIndexesBetween(int64_t t1, int64_t t2) const {
    std::vector<int> indexes;
    if (!_flowTimes) {
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("Disembarkation flow of flight " + Flight.Id() + " asked without precomputed times"),
            nullptr, ""));
        return indexes;
    }
    for (size_t i = 0; i < _flowTimes->size(); ++i) {
        const int64_t time = (*_flowTimes)[i];
        if (t1 <= time && time < t2) indexes.push_back(static_cast<int>(i));
    }
    return indexes;
}

PassengerFlow PassengerFlowComputerOnArrival::GetPassengerDisembarkationFlow(int64_t t1, int64_t t2) const {
    PassengerFlow flow;
    for (const int i : GetFlowIndexesBetween(t1, t2)) {
        const int64_t time = (*_flowTimes)[static_cast<size_t>(i)];
        flow.AddPassenger(time, Passenger(Flight, time, false, i, PassengerArrivingStatus::Normal));
    }
    return flow;
}

}  // namespace airport::Pellumbra
