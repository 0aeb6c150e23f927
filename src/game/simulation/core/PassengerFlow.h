#pragma once
// The flows of the flow model: departing or arriving model passengers, and simulation
// passengers (owned by the world registry; the flow only points at them).
#include "game/simulation/core/PellumbraPassenger.h"
#include "game/simulation/core/TemporalFlow.h"

namespace airport {
class EnginePassenger;
}

namespace airport::Pellumbra {

class PassengerFlow : public TemporalFlow<Passenger> {
public:
    void AddPassenger(int64_t time, Passenger passenger) { Add(time, std::move(passenger)); }
};

class EnginePassengerFlow : public TemporalFlow<EnginePassenger*> {
public:
    void AddPassenger(int64_t time, EnginePassenger* passenger) { Add(time, passenger); }
};

}  // namespace airport::Pellumbra
