// What the aircraft reads of its ramp, and the wear it meets there.
#include "simulation/aircraft/GenericEngineAircraft.h"

#include "foundation/config/AircraftModel.h"
#include "foundation/config/GeneralAviationAircraftModel.h"
#include "simulation/GeneralAviationFlight.h"
#include "simulation/PAXFlight.h"

namespace airport {

// The ramp twin (IEngineRamp) is declared with the ramps; until it is, an aircraft has no ramp to
// read: no entry point, no position, no entry link, never in use, not on the taxilane.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampEntryPosition(engine::Vector3&) const {
    return false;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampPosition(engine::Vector3&) const {
    return false;
}

template <class TFlight, class TAircraftModel>
TaxiwayLink* GenericEngineAircraft<TFlight, TAircraftModel>::RampEntryTaxiwayLink() const {
    return nullptr;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampIsCurrentlyUsed() const {
    return false;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::RampIsOnTaxilane() const {
    return false;
}

template <class TFlight, class TAircraftModel>
std::string GenericEngineAircraft<TFlight, TAircraftModel>::RampUID() const {
    return {};
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::OnRampPassed(bool) {}

template class GenericEngineAircraft<PAXFlight, AircraftModel>;
template class GenericEngineAircraft<GeneralAviationFlight, GeneralAviationAircraftModel>;

}  // namespace airport
