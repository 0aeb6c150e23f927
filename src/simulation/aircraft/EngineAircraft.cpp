#include "simulation/EngineAircraft.h"

#include <algorithm>

#include "simulation/GeneralAviationFlight.h"
#include "simulation/PAXFlight.h"

namespace airport {

template <class TFlight>
IFlight* GenericEngineAircraft<TFlight>::GetFlight() const {
    return _flight;
}

template <class TFlight>
bool GenericEngineAircraft<TFlight>::RunLightSimulation(int64_t, int64_t now) {
    if (!_flight || _flight->IsCancelled()) return false;
    const int64_t landing = std::max(_flight->TheoreticalLandingStartTime(), _flight->RealLandingStartTime());
    if (now < landing) {
        _status.SetValue(AircraftStatus::Approaching);
        return false;
    }
    if (_flight->RealLandingStartTime() == 0) _flight->SetRealLandingStartTime(landing);
    const int64_t takeOffEnd = landing + (_flight->TheoreticalTakeOffEndTime() - _flight->TheoreticalLandingStartTime());
    if (now < takeOffEnd) {
        _status.SetValue(AircraftStatus::TaxiwayIn);
        return true;
    }
    _flight->SetRealTakeOffEndTime(takeOffEnd);
    _status.SetValue(AircraftStatus::Gone);
    return false;
}

template class GenericEngineAircraft<PAXFlight>;
template class GenericEngineAircraft<GeneralAviationFlight>;

}  // namespace airport
