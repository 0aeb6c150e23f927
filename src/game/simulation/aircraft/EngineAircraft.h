#pragma once
// The simulation twin of the aircraft of a passenger flight. On top of the shared steps of
// GenericEngineAircraft it calls its stair truck twice (disembarking, boarding), lets its arriving
// passengers out one per frame, starts the inspection with its broadcasts, waits for the boarding
// time, calls the departing passengers to the gate in waves, pushes back once its truck stands at
// it and the planned end of boarding has passed, earns the flight's money and settles the
// finished flight (penalty, relationship, passenger totals, analytics) before the flight's reset.
//
// Offline (EngineAircraftOffline.cpp) its replay chains landing, taxiing in, parking,
// disembarking, inspection, the wait for the boarding time, boarding, pushback, taxiing out and
// take-off, each step timed from the one before; the first step still under way at `now` places
// the aircraft (and its trucks) as they stand then. It books the stair and pushback trucks by
// their reservations, and its take-off money at the offline take-off end; the replay books the
// passenger charges of a boarding that ended in its period (LightSimulation).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "rx/Disposable.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PassengerFlow.h"
#include "game/simulation/aircraft/GenericEngineAircraft.h"

namespace airport {

// Instantiated once, in GenericEngineAircraft.cpp.
extern template class GenericEngineAircraft<PAXFlight, airport::AircraftModel>;

class EnginePassenger;
class EngineStairTruck;

class EngineAircraft : public GenericEngineAircraft<PAXFlight, airport::AircraftModel> {
public:
    static constexpr const char* PaxSatisfactionEvent = "pax_satisfaction";
    static constexpr const char* PaxScoreParam = "pax_score";
    static constexpr const char* PaxWelcomedParam = "pax_welcomed";
    static constexpr const char* PaxBoardedParam = "pax_boarded";

    // The texts of the passenger and service lines of the popup.
    static constexpr const char* kStepsPendingKey = "Menus/PopupInfos/Aircraft/Status/Pending";
    static constexpr const char* kStepsPerformingKey = "Menus/PopupInfos/Aircraft/Status/PerformingSteps";
    static constexpr const char* kStepsCompletedKey = "Menus/PopupInfos/Aircraft/Status/CompletedSteps";
    static constexpr const char* kPaxMissingKey = "Menus/PopupInfos/Aircraft/Status/PaxMissing";
    static constexpr const char* kBlockedKey = "Menus/PopupInfos/Aircraft/Status/Blocked";
    static constexpr const char* kTooFewCateringTrucksKey = "Logs/History/TooFewCateringTrucks";
    static constexpr const char* kTooFewInspectionCarsText = "TODO Localization not enough trucks";

    // The flight's ramp by its UID (none when no such ramp is registered), the two stair-truck
    // request times and the catering and stair hook points of the model.
    EngineAircraft(PAXFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position);
    ~EngineAircraft() override;

    // The flight's model's type; null for a flight without a model.
    PAXAircraftType* AircraftType() const override;
    HaulType GetHaulType() const override { return _flight->GetHaulType(); }
    // The type's inspection duration (0 without a type).
    int64_t InspectionDuration() const override;
    int64_t GetCurrentDelay() const override;
    // (now - DisembarkationStartTime) / (flight TheoreticalBoardingTime - DisembarkationStartTime),
    // clamped to 0..1; 0 before disembarking started, and a window that is not positive counts
    // as over once disembarking started.
    float ParkingServicePercentage() const override;
    // 0 while waiting for the link behind the ramp; then (now - PushbackStartTime) /
    // PushbackDuration, clamped to 0..1.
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
    bool RunLightSimulationChain(int64_t saveTime, int64_t now);

    // ---- offline steps (EngineAircraftOffline.cpp) ----
    // Each gives true when the aircraft stops inside it at `now` (placed as it stands then).
    bool LightSimulateFromLandingToParking(int64_t saveTime, int64_t now) override;
    bool LightSimulateLanding(int64_t saveTime, int64_t now) override;
    bool LightSimulateParking(int64_t now) override;
    void PlaceAircraftOnTaxiwayIn(int64_t now, int64_t taxiwayInDuration) override;
    bool LightSimulateDisembarkation(int64_t saveTime, int64_t now);
    using GenericEngineAircraft::LightSimulateInspection;
    bool LightSimulateInspection(int64_t saveTime, int64_t now);
    bool LightSimulateWaiting(int64_t now);
    bool LightSimulateBoardingProcess(int64_t saveTime, int64_t now);
    // Books the usable stair truck free first (then nearest) from requestTime: called when free by
    // `now`, queued otherwise; a truck not at the aircraft by `now` starts the step on its arrival
    // in play. Nothing with a truck assigned, a model without stairs, or before requestTime.
    void LightSimulationCallStairTruckIfNeeded(int64_t now, int64_t requestTime, bool forDisembark);
    // Hand-over in Boarding: the next wave is the first wave time at or after `now`.
    void SetAircraftAsCurrentlyBoarding(int64_t now);
    // The live passengers of this flight that have not begun boarding.
    void InitPassengersToBoardListDuringSimulation();
    void SimulateSpawnOnArrivalPassengers(int64_t now);
    void SimulateDisembarkPassenger(EnginePassenger& passenger);
    int64_t PushbackStartSimulatedTime() const { return _taxiwayOutStartTime - 270; }

    // The base landing start, then the planned boarding start and pushback request, the history
    // line and "Landing Delay Updated".
    void StartLanding(int64_t currentTime) override;
    void UpdateBoardingStartTime();
    // The base cancellation, then the cancelled flight's penalty and the relationship update.
    void CancelFlight() override;
    // The base reset; catering progress 0, no stair truck (its wait disposed), no arriving flow.
    void Reset() override;
    // The base lines, then the passenger lines and the service lines the contract includes.
    void InitPopupStatuses() override;

    // ---- stair truck ----
    // The stair truck is asked for before parking (at the latest when parking starts) and again in
    // Waiting. With no usable stair truck nothing is assigned and the aircraft asks again later.
    void StartParking(int64_t currentDate) override;
    void RequestStairTruck(int64_t currentDate);
    // Index in `trucks` of the one RequestStairTruck takes: the nearest free one to the ramp
    // (first in list order on a tie), else the one available first; whether it is free; -1 for none.
    static int ChooseStairTruck(const std::vector<EngineStairTruck*>& trucks, engine::Vector3 rampPosition, bool& isFree);
    // Reacts once, to the assigned truck Waiting while it serves this aircraft (at once when it
    // already does); nothing without a truck.
    void SubscribeToStairTruckArrivalAtRamp(const std::function<void(int64_t)>& onArrival);
    EngineStairTruck* StairTruck() const { return _stairTruck; }
    int64_t StairTruckForDisembarkationRequestTime() const { return _stairTruckForDisembarkationRequestTime; }
    int64_t StairTruckForBoardingRequestTime() const { return _stairTruckForBoardingRequestTime; }

    // ---- disembarking and inspection ----
    void StartDisembarkation(int64_t currentDate);
    // One arriving passenger at most per frame, once its spawn time is reached; the last one
    // starts the inspection.
    void DisembarkPassengersIfNeeded(int64_t currentDate);
    void DisembarkPassenger(EnginePassenger& passenger);
    // The base start, "Disembarkation Duration Updated", "PAX Changed Stage" and the inspection
    // service request.
    void StartInspection(int64_t currentDate) override;
    // Fuel (the base), then catering.
    void AskForServices(int64_t currentDate) override;
    void AskForCatering(int64_t currentDate);

    // ---- boarding ----
    void StartBoardingIfNeeded(int64_t currentDate);
    void StartBoarding(int64_t currentDate);
    void InitPassengersToBoardList(const std::function<bool(const EnginePassenger&)>& predicate);
    bool PassengerOnDepartureForThisFlight(const EnginePassenger& passenger) const;
    // One wave: ⌈Pax / BoardingWavesCount⌉ passengers called (at least one); a type without waves
    // calls every waiting passenger at once.
    void BoardPassengers(int64_t currentDate);
    // A passenger leaving the world is not called by a later wave.
    void ForgetPassenger(const EnginePassenger* passenger) override;
    void ForgetPassengers(const std::vector<const EnginePassenger*>& sortedPassengers) override;
    void ManageInGameBoarding(int64_t currentDate);
    // Pushback truck waiting at this aircraft, planned end of boarding passed (strictly), and the
    // AircraftFlux expansion unlocked or no aircraft moving inwards on the taxilane.
    bool ShouldStartPushback(int64_t currentDate) const;
    void RemovedMissedFlightsPassengers(int64_t currentDate);

    // ---- money and settlement ----
    // The passenger charges (PaxCharges, Default) and the take-off payment (AircraftCharges, the
    // haul type's category), in dollars through the currency manager.
    void EarnFlightPaxMoney(int64_t date, bool notify);
    // The passenger charges, booked once whichever way the boarding ends (play's pushback, the
    // replay): a flight whose charges are booked (PaxCharged) is never charged again. In play the
    // charges and the flight row's mark land in one transaction of the save; offline the flight's
    // queued row carries the mark into the batch save.
    void BookPaxCharges(int64_t date, bool notify);
    // Whether the replay books the charges of a boarding that ended by `now`: not when booked; when
    // not booked; for a flight a save from before the mark left in progress, when they fell due
    // after the save (as the replay decided then), else they were booked before and it is marked so.
    bool PaxChargesDueOffline(int64_t userSaveTime, int64_t chargesTime);
    void EarnTakeOffMoney(int64_t time, bool notify) override;
    // The base operations, the commercial flights total, the history line, the flight's
    // performance, the analytics, and last the flight's reset (the steps before read its boarded
    // count).
    void InGameTakeOffEndOperations(int64_t time, bool notify) override;
    // Penalty, relationship, passenger totals, "Take-off Delay Updated" and (in play) "Contract
    // Wear Changed"; an error in these is recorded and reported, and the take-off end goes on.
    void ProcessFlightPerformance();
    void IncreasePaxStats();
    void SendTakeOffAnalytics();
    // boarded / theoretical to 2 decimals, ties to even; 0 when nothing was expected yet.
    static double PaxScore(int64_t boardedPaxCount, int64_t theoreticalBoardedPaxCount);

    // ---- record ----
    bool WaitingForDisembarkation() const { return Is(AircraftStatus::WaitingForDisembarkation); }
    bool DisembarkingIsInProgress() const { return Is(AircraftStatus::Disembarking); }
    bool IsWaiting() const { return Is(AircraftStatus::Waiting); }
    bool WaitingForBoarding() const { return Is(AircraftStatus::WaitingForBoarding); }
    bool Boarding() const { return Is(AircraftStatus::Boarding); }
    int32_t Pax() const { return _aircraftModel ? _aircraftModel->Pax() : 0; }
    bool NeedsStairTruck() const { return _aircraftModel && _aircraftModel->NeedsStairTruck(); }

    int64_t DisembarkationStartTime() const { return _disembarkationStartTime; }
    void SetDisembarkationStartTime(int64_t time) { _disembarkationStartTime = time; }
    int64_t DisembarkationEndTime() const { return _disembarkationEndTime; }
    void SetDisembarkationEndTime(int64_t time) { _disembarkationEndTime = time; }
    int64_t WaitingStartTime() const { return _waitingStartTime; }
    void SetWaitingStartTime(int64_t time) { _waitingStartTime = time; }
    int64_t BoardingStartTime() const { return _boardingStartTime; }
    void SetBoardingStartTime(int64_t time) { _boardingStartTime = time; }
    int64_t NextBoardingTriggeredTime() const { return _nextBoardingTriggeredTime; }
    int64_t EndOfBoarding() const { return _endOfBoarding; }
    void SetEndOfBoarding(int64_t time) { _endOfBoarding = time; }
    int64_t DebugAccessBoardingStartTime() const { return _boardingStartTime; }
    const std::vector<EnginePassenger*>& DebugAccessPassengersToBoard() const { return _passengersToBoard; }
    // The arriving passengers still aboard (none before disembarking and after the settlement).
    const std::optional<Pellumbra::EnginePassengerFlow>& DisembarkingPassengerFlow() const { return _disembarkingPassengerFlow; }
    // Arriving passengers who left the aircraft during the offline simulation.
    std::vector<EnginePassenger*> DisembarkingPassengersToSimulate;

    // Passengers aboard: the model's capacity when disembarking starts, less each one who leaves;
    // 0 when boarding starts, plus each one who boards.
    int32_t CurrentPaxInAircraft() const { return _currentPaxInAircraft; }
    void SetCurrentPaxInAircraft(int32_t count) { _currentPaxInAircraft = count; }
    // Where arriving passengers appear; the aircraft's scene object writes it from its door.
    engine::Vector3 DoorPosition() const { return _doorPosition; }
    void SetDoorPosition(engine::Vector3 position) { _doorPosition = position; }

    // The catering and inspection services, written by their vehicles.
    int64_t CateringProcessStartTime() const { return _cateringProcessStartTime; }
    void SetCateringProcessStartTime(int64_t time) { _cateringProcessStartTime = time; }
    int64_t CateringStartTime() const { return _cateringStartTime; }
    void SetCateringStartTime(int64_t time) { _cateringStartTime = time; }
    int64_t CateringEndTime() const { return _cateringEndTime; }
    void SetCateringEndTime(int64_t time) { _cateringEndTime = time; }
    rx::ReactiveProperty<float>& CateringPercentage() { return _cateringPercentage; }
    const rx::ReactiveProperty<float>& CateringPercentage() const { return _cateringPercentage; }
    bool Catered() const { return _cateringPercentage.Value() >= 1.0f; }
    int64_t InspectionServiceStartTime() const { return _inspectionServiceStartTime; }
    void SetInspectionServiceStartTime(int64_t time) { _inspectionServiceStartTime = time; }
    int64_t InspectionServiceEndTime() const { return _inspectionServiceEndTime; }
    void SetInspectionServiceEndTime(int64_t time) { _inspectionServiceEndTime = time; }
    rx::ReactiveProperty<float>& InspectionPercentage() { return _inspectionPercentage; }
    const rx::ReactiveProperty<float>& InspectionPercentage() const { return _inspectionPercentage; }
    bool Inspected() const { return _inspectionPercentage.Value() >= 1.0f; }
    // The contract-generation configuration's meal sell price (dollars a meal; 0 before it is published).
    int32_t GetCateringPrice() const;
    // Whether the flight's contract lists the service among its necessary ones.
    bool ServiceContains(const std::string& serviceId) const;
    bool CanGetCatering() const { return ServiceContains("catering"); }
    bool CanGetInspection() const { return ServiceContains("inspection"); }

protected:
    // Asks for the stair truck of disembarking once its request time has passed, then taxis.
    void ManageInGameTaxiwayIn(int64_t currentDate) override;
    // Waits for the stair truck when one is assigned; otherwise disembarks at once.
    void StartStepAfterParking(int64_t currentDate) override;

private:
    void ReleaseStairTruck();

    std::vector<EnginePassenger*> _passengersToBoard;
    int64_t _boardingStartTime = 0;
    int64_t _nextBoardingTriggeredTime = 0;
    int64_t _endOfBoarding = 0;
    int32_t _currentPaxInAircraft = 0;
    engine::Vector3 _doorPosition{};
    int64_t _cateringProcessStartTime = 0;
    int64_t _cateringStartTime = 0;
    int64_t _cateringEndTime = 0;
    rx::ReactiveProperty<float> _cateringPercentage{0.0f};
    int64_t _inspectionServiceStartTime = 0;
    int64_t _inspectionServiceEndTime = 0;
    rx::ReactiveProperty<float> _inspectionPercentage{0.0f};
    std::optional<Pellumbra::EnginePassengerFlow> _disembarkingPassengerFlow;
    int64_t _disembarkationStartTime = 0;
    int64_t _disembarkationEndTime = 0;
    EngineStairTruck* _stairTruck = nullptr;
    int64_t _stairTruckForDisembarkationRequestTime = 0;
    int64_t _stairTruckForBoardingRequestTime = 0;
    rx::Disposable _waitingForStairTruckDisposable;
    int64_t _waitingStartTime = 0;
};

}  // namespace airport
