#pragma once
// Writes every new current aircraft of a vehicle into its EngineAircraft, as a passenger aircraft
// (none for any other aircraft).
#include "rx/Disposable.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"

namespace airport::view_detail {

template <class TEngine>
class EngineAircraftFollower {
public:
    ~EngineAircraftFollower() { Stop(); }
    void Follow(TEngine* vehicle) {
        Stop();
        if (!vehicle) return;
        subscription_ = vehicle->CurrentAircraft().Subscribe(
            [vehicle](IEngineAircraft* const& aircraft) { vehicle->SetEngineAircraft(dynamic_cast<EngineAircraft*>(aircraft)); });
    }
    void Stop() { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace airport::view_detail
