#pragma once
// The simulation twin of a general-aviation aircraft. It has its record, its status texts and its
// popup lines now; its own steps after parking (the parked stay as its inspection, the wait for
// the player's tap, the pushback) come with the general-aviation simulation. Its replay runs the
// offline landing, then, until its later offline steps exist, moves it from its landing straight
// to its planned take-off end (detail/PlannedStayReplay.h).
#include <cstdint>

#include "foundation/config/GeneralAviationAircraftModel.h"
#include "foundation/config/GenericAircraftType.h"
#include "simulation/GeneralAviationFlight.h"
#include "simulation/aircraft/GenericEngineAircraft.h"

namespace airport {

// Instantiated once, in GenericEngineAircraft.cpp.
extern template class GenericEngineAircraft<GeneralAviationFlight, GeneralAviationAircraftModel>;

class GeneralAviationEngineAircraft : public GenericEngineAircraft<GeneralAviationFlight, GeneralAviationAircraftModel> {
public:
    GeneralAviationEngineAircraft(GeneralAviationFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo,
                                  engine::Vector3 position);

    // The model's type; null for a flight without a model.
    GenericAircraftType* AircraftType() const override;
    HaulType GetHaulType() const override { return HaulType::GeneralAviation; }
    // The parked stay counts as the inspection step.
    int64_t InspectionDuration() const override { return _flight->ParkingDuration(); }
    // A general-aviation flight keeps no schedule to be late on.
    int64_t GetCurrentDelay() const override { return 0; }
    // (now - flight RealInspectionStartTime) / flight ParkingDuration, not clamped: above 1 while
    // the aircraft waits for the player's tap.
    float ParkingServicePercentage() const override;
    // (now - PushbackStartTime) / PushbackDuration, not clamped.
    float PushbackPercentage() const override;
    int64_t ServicesEndTime() const override { return _taxiwayOutStartTime; }

    // A general-aviation flight is never cancelled by a late landing: it waits by the simulation's
    // default delay; it asks for no fuel.
    bool FlightCanBeCancelled() const override { return false; }
    int64_t LightSimulationLandingDelay() const override;
    bool CanRefuel() const override { return false; }

    void InGameSimulation(int64_t currentDate) override;
    bool RunLightSimulation(int64_t saveTime, int64_t now) override;
    // The take-off payment (GeneralAviationInfo's PaymentPerTakeOff, a general-aviation
    // operation at the current game time) is booked here once the general-aviation aircraft earns
    // its money through the currency manager; until then the offline replay books it for the
    // flights it flies (LightSimulation) and a take-off in play books nothing.
    void EarnTakeOffMoney(int64_t, bool) override {}
};

}  // namespace airport
