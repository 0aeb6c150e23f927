#pragma once
// The simulation twin of the aircraft of a passenger flight. It has its record, its status texts,
// its popup lines and its delay (AircraftFlowDelay) now; its own steps after parking
// (disembarking, inspection, waiting, boarding, the pushback-truck request) come with the
// passenger aircraft's simulation. Its replay runs the offline landing, then, until its later
// offline steps exist, moves it from its landing straight to its planned take-off end
// (detail/PlannedStayReplay.h).
#include <cstdint>

#include "foundation/config/AircraftModel.h"
#include "foundation/config/PAXAircraftType.h"
#include "simulation/PAXFlight.h"
#include "simulation/aircraft/GenericEngineAircraft.h"

namespace airport {

extern template class GenericEngineAircraft<PAXFlight, airport::AircraftModel>;

class EngineAircraft : public GenericEngineAircraft<PAXFlight, airport::AircraftModel> {
public:
    EngineAircraft(PAXFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position);

    // The flight's model's type; null for a flight without a model.
    PAXAircraftType* AircraftType() const override;
    HaulType GetHaulType() const override { return _flight->GetHaulType(); }
    // The type's inspection duration (0 without a type).
    int64_t InspectionDuration() const override;
    int64_t GetCurrentDelay() const override;
    // (now - DisembarkationStartTime) / (flight TheoreticalBoardingTime - DisembarkationStartTime),
    // clamped to 0..1.
    float ParkingServicePercentage() const override;
    // (now - PushbackStartTime) / PushbackDuration, clamped to 0..1.
    float PushbackPercentage() const override;
    // The flight's TheoreticalTaxiwayOutStartTime.
    int64_t ServicesEndTime() const override { return _flight->TheoreticalTaxiwayOutStartTime(); }

    // A passenger flight may be cancelled by a late landing; it waits at most the type's
    // MaxDelayBeforeLandingCancellation; it is refuelled when its contract asks for "fuel".
    bool FlightCanBeCancelled() const override { return true; }
    int64_t LightSimulationLandingDelay() const override { return _flight->MaxDelayBeforeFlightCancellation(); }
    bool CanRefuel() const override;

    void InGameSimulation(int64_t currentDate) override;
    bool RunLightSimulation(int64_t saveTime, int64_t now) override;
    // The take-off payment (the contract's payment per take-off, an aircraft-charges operation in
    // the haul type's category) is booked here once the passenger aircraft earns its money
    // through the currency manager; until then the offline replay books it for the flights it
    // flies (LightSimulation) and a take-off in play books nothing.
    void EarnTakeOffMoney(int64_t, bool) override {}

    int64_t DisembarkationStartTime() const { return _disembarkationStartTime; }
    void SetDisembarkationStartTime(int64_t time) { _disembarkationStartTime = time; }
    int64_t WaitingStartTime() const { return _waitingStartTime; }
    void SetWaitingStartTime(int64_t time) { _waitingStartTime = time; }
    int64_t BoardingStartTime() const { return _boardingStartTime; }
    void SetBoardingStartTime(int64_t time) { _boardingStartTime = time; }
    int64_t EndOfBoarding() const { return _endOfBoarding; }
    void SetEndOfBoarding(int64_t time) { _endOfBoarding = time; }

private:
    int64_t _boardingStartTime = 0;
    int64_t _endOfBoarding = 0;
    int64_t _disembarkationStartTime = 0;
    int64_t _waitingStartTime = 0;
};

}  // namespace airport
