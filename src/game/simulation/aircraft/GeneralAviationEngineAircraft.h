#pragma once
// The simulation twin of a general-aviation aircraft: it lands, parks on its ramp for the flight's
// parking time (held as its inspection step), then waits on the device clock for the player's tap
// that collects the parking fee, and leaves on the tap or when the wait has run out, pushing
// back without a truck (not while a passenger aircraft taxis close by where a control tower
// stands). Leaving the ramp it pays its parking fee (unless tapped) and asks the ramp for the next
// flight. Offline it leaves as soon as its parking time is over, and a next flight that lands
// within the replayed period is replayed in the same run.
#include <cstdint>

#include "base/DateTime.h"
#include "rx/ReactiveProperty.h"

#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/aircraft/GenericEngineAircraft.h"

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
    // The take-off payment (PaymentPerTakeOff), a general-aviation operation dated at the take-off
    // end (the game time in play; the offline take-off end in the replay).
    void EarnTakeOffMoney(int64_t time, bool notify) override;
    // The base operations, then the general-aviation flights total.
    void InGameTakeOffEndOperations(int64_t time, bool notify) override;
    // The parking fee (GetGeneralAviationParkingPayment), a GeneralAviationParking operation.
    void ProcessParkingIncome(int64_t date, bool notify);

    // ---- the wait for the player's tap (device clock) ----
    // Called each frame once the parking time is over: starts the wait the first time; true while
    // it runs and the fee is unpaid.
    bool AwaitingForPlayerTap();
    bool CooldownTimerIsRunning() const;
    // The player's tap: while the wait runs and the fee is unpaid, pays it with notification and
    // makes the ramp's next flight instant; the aircraft leaves at the next frame.
    void ForceGoToRunway();
    rx::ReactiveProperty<bool> ReadyToCollect{false};
    rx::ReactiveProperty<bool> ParkingPaymentProcessed{false};

    // No control tower, or no passenger aircraft taxiing within the awareness range; the parked
    // time over (strictly); the AircraftFlux expansion or no aircraft moving in on the taxilane.
    bool ShouldStartPushback(int64_t currentDate) const;
    bool IsBotheringAPaxAircraft() const;
    // The ramp's next flight (none when it is closed: it then has no flights).
    GeneralAviationFlight* ScheduleNextGeneralAviationFlightIfNeeded(int64_t currentTime);

    // ---- offline ----
    int64_t PushbackStartSimulatedTime() const { return _inspectionEndTime; }
    using GenericEngineAircraft::LightSimulateInspection;
    bool LightSimulateInspection(int64_t saveTime, int64_t now);
    bool LightSimulatePushback(int64_t saveTime, int64_t now) override;
    // The next flight, when the save holds none after this one and it lands before `now`, joins
    // the replay of this run.
    void TaxiwayOutSimulationStartAction(int64_t now) override;
    void StartGoToRunway(int64_t currentDate) override;
    bool ShouldWaitAtHoldingOutPosition(int64_t currentDate) const override;

protected:
    // The parked stay as the inspection step.
    void StartStepAfterParking(int64_t currentDate) override { StartInspection(currentDate); }

private:
    bool _irlTimerIsRunning = false;
    DateTime _inspectionIsOverDate = DateTime::MinValue;
};

}  // namespace airport
