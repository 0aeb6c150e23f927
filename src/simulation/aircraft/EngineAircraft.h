#pragma once
// The simulation twins of aircraft, as far as the offline replay's frame drives them: the
// passenger aircraft (EngineAircraft) and the general-aviation one. Their step-by-step replay
// belongs to the aircraft simulation; here an aircraft jumps from its planned landing to its
// planned take-off end, which is what the replay's bookkeeping needs.
#include <cstdint>

#include "simulation/IEngineAircraft.h"

namespace airport {

class GeneralAviationFlight;
class PAXFlight;

template <class TFlight>
class GenericEngineAircraft : public IEngineAircraft {
public:
    explicit GenericEngineAircraft(TFlight* flight) : _flight(flight) {}
    IFlight* GetFlight() const override;
    TFlight* Flight() const { return _flight; }
    rx::ReactiveProperty<AircraftStatus>& Status() override { return _status; }
    bool IsApproaching() const override { return _status.Value() == AircraftStatus::Approaching; }
    bool RunLightSimulation(int64_t saveTime, int64_t now) override;

protected:
    TFlight* _flight;
    rx::ReactiveProperty<AircraftStatus> _status{AircraftStatus::None};
};

class EngineAircraft : public GenericEngineAircraft<PAXFlight> {
public:
    using GenericEngineAircraft::GenericEngineAircraft;
    int64_t EndOfBoarding = 0;
    int64_t EndOfTakeOff = 0;
};

class GeneralAviationEngineAircraft : public GenericEngineAircraft<GeneralAviationFlight> {
public:
    using GenericEngineAircraft::GenericEngineAircraft;
};

extern template class GenericEngineAircraft<PAXFlight>;
extern template class GenericEngineAircraft<GeneralAviationFlight>;

}  // namespace airport
