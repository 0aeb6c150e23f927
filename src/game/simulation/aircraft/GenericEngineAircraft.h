#pragma once
// The simulation twin of one aircraft of one planned flight, from its approach to its departure:
// its record (flight, model, speeds, runway, taxiway and ramp), its status and the game times at
// which each step started and ended. Passenger aircraft (EngineAircraft) and general-aviation
// aircraft (GeneralAviationEngineAircraft) derive from it; TFlight is GenericFlight<TAircraftModel>.
//
// Two drivers, every step in both forms. In play the aircraft's scene object calls
// InGameSimulation(GameEngine::GetTime()) each frame and the subclass dispatches on the status
// (ManageInGameStepsUntilParking and ManageInGameStepsFromPushback are the steps both kinds
// share, around the kind's own steps after parking). In the offline catch-up RunLightSimulation
// chains the offline steps (LightSimulateFromLandingToParking, the kind's own steps,
// LightSimulateFromPushbackToTakeOff) and stops at the first one still under way at `now`.
//
// The landing (play and offline) and the taxiing in play are here (GenericEngineAircraftLanding.cpp,
// GenericEngineAircraftTaxiway.cpp), the parking, service requests and pushback
// (GenericEngineAircraftParking.cpp) and the take-off (GenericEngineAircraftTakeOff.cpp). The offline
// taxiing is filled by its own code; until then it throws std::logic_error rather than answer for
// a step nobody computed.
//
// An aircraft made while the simulation has no runway or no taxiway network cannot fly: it is
// reported (DebugUtils::ReportIssue) and stays Approaching (its landing never starts, in play or
// offline). The route planning holds it the same way when the route it plans has no start link.
//
// Instantiated for <PAXFlight, AircraftModel> and <GeneralAviationFlight,
// GeneralAviationAircraftModel> in GenericEngineAircraft.cpp (declared in the two kinds' headers,
// where the model types are complete).
#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "engine/AnimationCurve.h"
#include "engine/BezierCurve.h"
#include "game/data/history/HistoryRecordId.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"
#include "game/simulation/vehicles/EngineVehicleFailure.h"
#include "game/simulation/aircraft/AircraftPopupStatus.h"

namespace airport {
namespace engine {
class AnimationCurve;
}

class AircraftFlowInfo;
class AircraftSpeedInfo;
class EnginePushbackTruck;
class IEngineServiceEquipment;
class GenericAircraftType;

template <class TFlight, class TAircraftModel>
class GenericEngineAircraft : public EngineObjectWithRotation, public IEngineAircraft {
public:
    static constexpr int LandingStepsCount = 18;
    static constexpr float LandingDurationDelta = 1.05f;
    static constexpr int64_t ParkingDuration = 270;
    static constexpr int64_t PushbackDuration = 270;
    static constexpr const char* TakeOffEvent = "flight_takeOff";
    static constexpr const char* FlightTypeParam = "type";
    static constexpr int TakeOffStepsCount = 18;

    // The texts of the popup's timer lines.
    static constexpr const char* kPendingKey = "Menus/PopupInfos/Aircraft/Status/Pending";
    static constexpr const char* kPerformingKey = "Menus/PopupInfos/Aircraft/Status/Performing";
    static constexpr const char* kCompletedKey = "Menus/PopupInfos/Aircraft/Status/Completed";

    // Takes the first runway and the first taxiway network of the simulation, and the flow
    // settings in use; the status is None (Approaching when the aircraft cannot fly, see above).
    GenericEngineAircraft(TFlight& flight, const AircraftSpeedInfo* aircraftSpeedInfo, engine::Vector3 position);
    ~GenericEngineAircraft() override;
    GenericEngineAircraft(const GenericEngineAircraft&) = delete;
    GenericEngineAircraft& operator=(const GenericEngineAircraft&) = delete;

    // ---- IEngineAircraft ----
    IFlight* GetFlight() const override;
    TAircraftModel* AircraftModel() const override { return _aircraftModel; }
    rx::ReactiveProperty<AircraftStatus>& Status() override { return _status; }
    const rx::ReactiveProperty<AircraftStatus>& Status() const override { return _status; }
    airport::EngineRunway* EngineRunway() const override { return _engineRunway; }
    airport::EngineTaxiway* EngineTaxiway() const override { return _engineTaxiway; }
    IEngineRamp* EngineRamp() const override { return _engineRamp; }
    // The landing in play: times, status Landing, runway positions, the runway tagged as used for
    // LandingDuration(), the aircraft facing the touch-down point, "Flight Landed", the history line
    // and the flight's real start written. A held aircraft stays Approaching. A failing runway query
    // is reported and passed on after the times and the status are set.
    void StartLanding(int64_t currentTime) override;
    bool IsOnTaxiway() const override { return OnTaxiwayIn() || OnTaxiwayOut(); }
    std::vector<TaxiwayLink*>& TaxiwayLinks() override { return _taxiwayLinks; }
    // While parking the link before the last; otherwise the step link (index clamped); null
    // without links.
    TaxiwayLink* CurrentTaxiwayLink() const override;
    int64_t TaxiwayInStartTime() const override { return _taxiwayInStartTime; }
    // Sum of the whole-second segment times from the step link to the last link (the partial way
    // to the step link is not counted); t selects the taxi speed.
    int64_t RemainingTimeOnTaxiway(int64_t t) const override;
    int64_t RemainingTimeOnTaxilaneIn(int64_t t) const override { return RemainingTimeOnTaxiway(t); }
    int64_t RemainingTimeOnTaxilaneOut(int64_t t) const override;
    bool IsParking() const override { return Is(AircraftStatus::Parking); }
    bool IsPushback() const override { return Is(AircraftStatus::Pushback); }
    const rx::IReadOnlyReactiveProperty<int64_t>& EndOfParking() const override { return _endOfParking; }
    int32_t FuelNeeded() const override;
    int32_t CateringNeeded() const override;
    int64_t RefuelProcessStartTime() const override { return _refuelProcessStartTime; }
    void SetRefuelProcessStartTime(int64_t time) override { _refuelProcessStartTime = time; }
    void SetRefuelStartTime(int64_t time) override { _refuelStartTime = time; }
    void SetRefuelEndTime(int64_t time) override { _refuelEndTime = time; }
    bool Refueled() const override { return _refuelPercentage.Value() >= 1.0f; }
    rx::ReactiveProperty<float>& RefuelPercentage() override { return _refuelPercentage; }
    bool IsApproaching() const override { return Is(AircraftStatus::Approaching); }
    bool IsGone() const override { return Is(AircraftStatus::Gone); }
    void Reset() override;
    void InitPopupStatuses() override;
    AircraftPopupStatus* GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType type) override;
    void TagVehicleFailure(EngineVehicleFailure failure) override { _engineTruckFailures.push_back(std::move(failure)); }
    engine::Vector3 CateringHookPosition() const override { return _cateringHookPosition; }
    void SetCateringHookPosition(engine::Vector3 position) override { _cateringHookPosition = position; }
    engine::Quaternion CateringHookRotation() const override { return _cateringHookRotation; }
    void SetCateringHookRotation(engine::Quaternion rotation) override { _cateringHookRotation = rotation; }
    IEngineAircraft* ClosestAircraftInFront() const override { return _closestAircraftInFront; }

    // ---- the kind's own answers ----
    virtual GenericAircraftType* AircraftType() const = 0;
    virtual HaulType GetHaulType() const = 0;
    // Progress 0..1 of the parking-service line (statuses 7 to 10) and of the pushback line
    // (statuses 13 to 15) of the popup.
    virtual float ParkingServicePercentage() const = 0;
    virtual float PushbackPercentage() const = 0;
    // Sets the flight's IsCancelled; the passenger aircraft adds its own work.
    virtual void CancelFlight();
    // Whether the offline landing may cancel the flight, and the delay it waits for (seconds).
    virtual bool FlightCanBeCancelled() const = 0;
    virtual int64_t LightSimulationLandingDelay() const = 0;
    virtual bool CanRefuel() const = 0;

    // Wear met on leaving a surface (instantSave in play): the flight's wear of that surface
    // becomes the surface's (after landing / taxiing in), or the mean of both (after take-off /
    // taxiing out), written at once with instantSave; then the surface wears by the model's type.
    virtual void OnRunwayPassed(bool leaving, bool instantSave);
    virtual void OnTaxiwayPassed(bool leaving, bool instantSave);
    // The ramp's wear becomes the flight's; the ramp wears by the model's type.
    virtual void OnRampPassed(bool instantSave);

    // ---- landing ----
    // Approach (straight from the aircraft start point to the touch-down point at LandingSpeed) +
    // roll (LandingOnTaxiwayDurationInSeconds over RunwayDistance(), LandingStepsCount pieces).
    int64_t LandingDuration() const;
    // The roll split in stepsCount equal pieces, each at the mean of the curve at its two ends ×
    // maxSpeed; the float sum rounded to whole seconds, halves to even. stepsCount < 1 gives 0; a
    // speed or a piece whose mean speed is not positive cannot be timed: reported, 0.
    static int64_t LandingOnTaxiwayDurationInSeconds(const engine::AnimationCurve& curve, float maxSpeed, float totalDistance,
                                                     int stepsCount);
    float RunwayDistance() const;
    void ComputeRunwayDistance() { _runwayDistance = RunwayDistance(); }
    float RemainingLandingOnTaxiwayDistance() const;
    void UpdateRunwayStartAndEndPositionsInGame(int64_t currentDate);
    void UpdateRunwayStartAndEndPositionsSimulation(int64_t currentDate);
    void UpdateRunwayStartPosition(engine::Vector3 position) { _runwayStartPosition = position; }
    void UpdateRunwayEndPosition(engine::Vector3 position) { _runwayEndPosition = position; }
    engine::Vector3 RunwayStartPosition() const { return _runwayStartPosition; }
    engine::Vector3 RunwayEndPosition() const { return _runwayEndPosition; }
    float StoredRunwayDistance() const { return _runwayDistance; }
    // Within 1.0 (3D) of the touch-down point.
    bool ShouldLandOnRunway() const;
    // Within 0.5 of the runway exit on x and on z (height ignored).
    bool ShouldGoToRampViaTaxiway() const;
    void Land();
    void LandOnRunway();
    void StartLandingOnRunway();
    void SetRunwayAsUnavailableForLanding(int64_t runwayAvailability);
    bool TaxiwayIsTotallySaturatedAtLanding() const;
    void SetAircraftAsCurrentlyLanding(int64_t now, int64_t landingDuration);

    // ---- taxiing ----
    // Step change: the old step link loses this aircraft (not for step 0, which starts a route),
    // the new one gains it, and the aircraft in front is looked for again.
    void SetTaxiwayStep(int step);
    int TaxiwayStepIndex() const { return _taxiwayStepIndex; }
    engine::Vector3 NextTaxiwayStepPosition() const { return _nextTaxiwayStepPosition; }
    bool HasTaxilaneHoldingPoint() const;
    // Index of the first taxilane holding position; -1 (reported) when the route has none.
    int GetIndexOfTaxilaneHoldingPoint() const;
    std::string PrintTaxiwayLinks() const;
    void InitTaxiwayInLinks(int64_t currentTime);
    void InitTaxiwayOutLinks(int64_t currentTime);
    void StartTaxiwayIn(int64_t currentDate);
    virtual void StartGoToRunway(int64_t currentDate);
    bool WaitingAtHoldingPosition() const { return _waitingAtHoldingPosition; }
    bool WaitingForNextLinkToBeFreed() const { return _waitingForNextLinkToBeFreed; }
    void SetWaitingForNextLinkToBeFreed(bool waiting) { _waitingForNextLinkToBeFreed = waiting; }
    int64_t TakeOffAuthorizedTime() const { return _takeOffAuthorizedTime; }
    void SetTakeOffAuthorizedTime(int64_t time) { _takeOffAuthorizedTime = time; }
    bool OnTaxilane() const { return _onTaxilane; }
    void SetOnTaxilane(bool onTaxilane) { _onTaxilane = onTaxilane; }
    // Within TaxiwayMinDistanceBetweenAircraft + half the model's length (3D) of the aircraft in front.
    bool AircraftInFrontIsTooClose() const;
    // The nearest aircraft ahead on this route among those taxiing, parking or in pushback, and
    // the three subscriptions that keep it current.
    void SetClosestAircraft();
    bool AircraftIsInFrontAndInTheSamePath(IEngineAircraft& other);
    bool ShouldWaitAtHoldingPositionForTaxilane() const;
    virtual bool ShouldWaitAtHoldingOutPosition(int64_t currentDate) const;
    void CheckIfAuthorizationIsNowGranted(int64_t currentDate);
    void TagRunwayAsUsedForTakeOff(int64_t currentDate);
    // The take-off's runway time: the roll (TakeOffSpeedCurve at TakeOffSpeed over RunwayDistance(),
    // TakeOffStepsCount pieces) + the climb to the departure end point timed at LandingSpeed.
    int64_t TakeOffDuration() const;

    // Taxi times (whole game seconds; t selects the taxi speed).
    float CurrentSpeedOnTaxiway(int64_t date) const;
    int64_t TimeToGoToNextLink(engine::Vector3 from, engine::Vector3 to, int64_t time) const;
    int64_t TimeToGoToNextLink(int64_t time) const;
    int64_t RemainingTimeToTaxilane(int64_t t) const;
    // Up to and including the segment that leaves the first link of exactly that kind.
    template <class TKind>
    int64_t TimeToAGivenType(int64_t t) const;
    // From the first link of exactly that kind (indices step .. count - 2) to the last link.
    template <class TKind>
    int64_t TimeFromAGivenTypeToTheEnd(int64_t t) const;
    int64_t TimeToHoldingPointForTaxilane(int64_t t) const;
    int64_t TimeToHoldingPointForRunway(int64_t t) const;
    int64_t TimeFromHoldingPointForRunwayToTheEnd(int64_t t) const;

    // ---- offline taxiing and placement (GenericEngineAircraftTaxiway.cpp) ----
    // An aircraft handed to play mid-taxi is put where the fraction of its priced phase puts it on
    // its route, stepped back from occupied links (offline no distances are kept between aircraft).
    // The passenger aircraft books its stair truck on top of the inbound placement.
    virtual void PlaceAircraftOnTaxiwayIn(int64_t now, int64_t taxiwayInDuration);
    void PlaceAircraftOnTaxiwayOutBeforeHoldingPoint(int64_t now, int64_t duration);
    void PlaceAircraftAtHoldingPositionForRunway();
    void PlaceAircraftOnTaxiwayOutAfterHoldingPoint(int64_t now, int64_t goToRunwayEndStartTime, int64_t duration);
    // The step lands within the route; a phase of no duration counts as done (the route's end).
    void PlaceAircraftOnTaxiway(int64_t now, int64_t startTime, int64_t taxiwayDuration, bool isTaxiwayIn,
                                std::vector<IEngineAircraft*>* taxilaneAircraftList, const std::vector<engine::Vector3>& wantedTaxiwayLinks,
                                int previouslyDoneLinksCount);
    // On the step link (stepped back while occupied, which clears the take-off authorization);
    // true when it did not step back.
    bool PlaceAircraftOnTaxiwayLink(bool isTaxiwayIn);
    // Called when the offline taxiing out starts: the general-aviation aircraft schedules its next flight.
    virtual void TaxiwayOutSimulationStartAction(int64_t) {}
    int64_t TaxiwayOutEndTime() const { return _taxiwayOutEndTime; }

    // ---- record ----
    TFlight* Flight() const { return _flight; }
    const AircraftFlowInfo* FlowInfo() const { return aircraftFlowInfo; }
    const AircraftSpeedInfo* SpeedInfo() const { return _aircraftSpeedInfo; }
    // True once the aircraft was found unable to use the airside (see above).
    bool IsHeldApproaching() const { return _heldApproaching; }
    bool Is(AircraftStatus status) const { return _status.Value() == status; }
    bool Landing() const { return Is(AircraftStatus::Landing); }
    bool LandingOnRunway() const { return Is(AircraftStatus::LandingOnRunway); }
    bool OnTaxiwayIn() const { return Is(AircraftStatus::TaxiwayIn); }
    bool IsBeingInspected() const { return Is(AircraftStatus::BeingInspected); }
    bool IsWaitingForPushback() const { return Is(AircraftStatus::WaitingForPushback); }
    bool OnTaxiwayOut() const { return Is(AircraftStatus::TaxiwayOut); }
    bool TakingOffOnRunway() const { return Is(AircraftStatus::TakingOffOnRunway); }
    bool TakingOff() const { return Is(AircraftStatus::TakingOff); }
    // The inspection step is over at t: status BeingInspected and InspectionStartTime +
    // InspectionDuration() < t.
    bool InspectionIsOver(int64_t currentDate) const;

    void SetEngineRamp(IEngineRamp* ramp) { _engineRamp = ramp; }
    EnginePushbackTruck* PushbackTruck() const { return _pushbackTruck; }
    void SetPushbackTruck(EnginePushbackTruck* truck) { _pushbackTruck = truck; }
    const std::vector<EngineVehicleFailure>& EngineTruckFailures() const { return _engineTruckFailures; }
    const std::vector<AircraftPopupStatus>& PopupStatuses() const { return popupStatuses; }
    engine::Vector3 StairTruckHookPosition() const { return _stairTruckHookPosition; }
    void SetStairTruckHookPosition(engine::Vector3 position) { _stairTruckHookPosition = position; }
    engine::Quaternion StairTruckHookRotation() const { return _stairTruckHookRotation; }
    void SetStairTruckHookRotation(engine::Quaternion rotation) { _stairTruckHookRotation = rotation; }
    void SetClosestAircraftInFront(IEngineAircraft* aircraft) { _closestAircraftInFront = aircraft; }

    // Step times (game seconds; 0 until the step happens).
    int64_t LandingStartTime() const { return _landingStartTime; }
    void SetLandingStartTime(int64_t time) { _landingStartTime = time; }
    int64_t LandingEndTime() const { return _landingEndTime; }
    void SetLandingEndTime(int64_t time) { _landingEndTime = time; }
    void SetTaxiwayInStartTime(int64_t time) { _taxiwayInStartTime = time; }
    int64_t InspectionStartTime() const { return _inspectionStartTime; }
    void SetInspectionStartTime(int64_t time) { _inspectionStartTime = time; }
    int64_t InspectionEndTime() const { return _inspectionEndTime; }
    void SetInspectionEndTime(int64_t time) { _inspectionEndTime = time; }
    int64_t PushbackStartTime() const { return _pushbackStartTime; }
    void SetPushbackStartTime(int64_t time) { _pushbackStartTime = time; }
    int64_t PushbackEndTime() const { return _pushbackEndTime; }
    void SetPushbackEndTime(int64_t time) { _pushbackEndTime = time; }
    int64_t PushbackRequestTime() const { return _pushbackRequestTime; }
    void SetPushbackRequestTime(int64_t time) { _pushbackRequestTime = time; }
    int64_t RefuelStartTime() const { return _refuelStartTime; }
    int64_t RefuelEndTime() const { return _refuelEndTime; }
    int64_t TaxiwayOutStartTime() const { return _taxiwayOutStartTime; }
    void SetTaxiwayOutStartTime(int64_t time) { _taxiwayOutStartTime = time; }
    int64_t TakeOffStartTime() const { return _takeOffStartTime; }
    void SetTakeOffStartTime(int64_t time) { _takeOffStartTime = time; }
    int64_t EndOfTakeOff() const { return _endOfTakeOff; }
    void SetEndOfTakeOff(int64_t time) { _endOfTakeOff = time; }
    // Who booked the take-off of an aircraft that the replay found gone: this replay, or play (or
    // an earlier replay) before it, whose transaction holds the flight's records with its charge.
    enum class OfflineTakeOffBooking { NotEnded, BookedByReplay, BookedBefore };
    OfflineTakeOffBooking OfflineTakeOffBooked() const { return _offlineTakeOffBooking; }
    int64_t LastLinkEndTime() const { return _lastLinkEndTime; }
    void SetLastLinkEndTime(int64_t time) { _lastLinkEndTime = time; }

protected:
    // Reports why the aircraft cannot use the airside and keeps it Approaching from then on.
    void HoldApproaching(const std::string& reason);

    // Play: the shared steps of the per-frame dispatch. Each gives true when the status was one
    // of its own (and its step ran), false when the subclass's steps are to look at it.
    //   Until parking: Landing, LandingOnRunway, TaxiwayIn, Parking.
    //   From pushback: WaitingForPushback (nothing: its wait acts), Pushback, TaxiwayOut,
    //   TakingOffOnRunway, TakingOff.
    bool ManageInGameStepsUntilParking(int64_t currentDate);
    bool ManageInGameStepsFromPushback(int64_t currentDate);

    // Offline: the shared ends of the chain; each gives true when the aircraft stopped inside one
    // of its steps at now. A held aircraft stops at once, approaching (false).
    //   LightSimulateLanding true → true; cancelled or approaching → false; LightSimulateTaxiwayIn
    //   true → true; else LightSimulateParking.
    virtual bool LightSimulateFromLandingToParking(int64_t saveTime, int64_t now);
    //   LightSimulatePushback true → true; LightSimulateTaxiwayOut true → true; else
    //   LightSimulateTakeOffProcess.
    bool LightSimulateFromPushbackToTakeOff(int64_t saveTime, int64_t now);

    // The per-frame steps. Filled by the landing (ManageInGameLanding, ManageInGameLandingOnRunway),
    // the taxiway movement (ManageInGameTaxiwayIn, ManageInGameTaxiwayOut), the parking and
    // pushback (ManageInGameParking, ManageInGamePushback) and the take-off
    // (ManageInGameTakeOffOnRunway, ManageInGameTakeOff); a step not built yet leaves the aircraft
    // where it is.
    virtual void ManageInGameLanding();
    virtual void ManageInGameLandingOnRunway(int64_t currentDate);
    virtual void ManageInGameTaxiwayIn(int64_t currentDate);
    virtual void ManageInGameParking(int64_t currentDate);
    virtual void ManageInGamePushback(int64_t currentDate);
    virtual void ManageInGameTaxiwayOut(int64_t currentDate);
    virtual void ManageInGameTakeOffOnRunway(int64_t currentDate);
    virtual void ManageInGameTakeOff();

    // The offline steps, each true when `now` falls inside its step (the aircraft is then placed
    // as it stands at now). Each taxi phase is priced once, at its start: route times at the speed
    // of that date, the traffic delay, the wait for a taxilane ramp, the take-off request and the
    // first free runway slot.
    virtual bool LightSimulateLanding(int64_t saveTime, int64_t now);
    virtual bool LightSimulateTaxiwayIn(int64_t saveTime, int64_t now);
    virtual bool LightSimulateParking(int64_t now);
    virtual bool LightSimulatePushback(int64_t saveTime, int64_t now);
    virtual bool LightSimulateTaxiwayOut(int64_t saveTime, int64_t now);
    virtual bool LightSimulateTakeOffProcess(int64_t saveTime, int64_t now);

    // ---- take-off and departure end (GenericEngineAircraftTakeOff.cpp) ----
public:
    // The taxiway movement calls it when the aircraft enters the runway: status TakingOffOnRunway,
    // held for WaitForAtcClearanceDuration (no control-tower test here: the tower's rule acts at
    // the runway holding position, before the runway), facing the runway end as a pure yaw; the
    // taxiway wear is taken.
    virtual void StartTakeOffOnRunway(int64_t currentDate);
    // The roll timed as LandingOnTaxiwayDurationInSeconds times the landing roll (the content pack
    // refuses take-off curves that are not above 0).
    static int64_t TakeOffDurationInSeconds(const engine::AnimationCurve& curve, float maxSpeed, float totalDistance,
                                            int stepsCount);
    // Euclidean distance from Position to the runway end.
    float RemainingTakeOffDistance() const;
    int64_t AtcClearanceTime() const { return _atcClearanceTime; }
    bool WaitingForAtcClearance() const { return _waitingForAtcClearance; }

protected:
    void CheckAtcClearance(int64_t currentDate);
    // Within RotationDistance of the runway end, or on it (so that a rotation distance of 0 still
    // lifts off rather than standing at the end for ever).
    bool ShouldTakeOff() const;
    void TakeOffOnRunway();
    void StartTakeOff();
    void TakeOff();
    // Within 1.0 of the departure end point.
    bool TakeOffIsOver() const;
    // The end of the stay in play: times, runway freed, "Flight Took Off", the end operations
    // with the flight row's real end time (one transaction of the save: all of them or none),
    // Gone, history and removal from the world.
    void TakeOffEnd();
    // Take-off money, runway wear (averaged into the flight and saved), "flight_takeOff". The
    // kinds add their own after these.
    virtual void InGameTakeOffEndOperations(int64_t time, bool notify);
    virtual void EarnTakeOffMoney(int64_t time, bool notify) = 0;
    // The take-off's charge (EarnTakeOffMoney), booked once whichever way the take-off ends: a
    // flight whose charge is booked (TakeOffCharged) is never charged again. In play the charge
    // and the flight row's mark and real end time land in one transaction of the save; offline
    // the flight's queued row carries the mark into the batch save.
    void BookTakeOffCharge(int64_t time, bool notify);
    void RecordHistory();
    // "The flight {id} ({model}) took off at {HH:mm UTC}", the time red while the delay is notable.
    std::string TakeOffHistoryDescription() const;
    // Disposes the subscriptions and removes the aircraft from the world (it is not released).
    void DestroyAircraft();
    void SetAircraftAsCurrentlyTakingOff(int64_t now, int64_t takeOffDuration);
    void SimulationTakeOffEndOperations(int64_t time);
    // Taxiing steps of one frame.
    bool Waiting();
    bool RampIsUsedAndTooClose() const;
    void GoToRampViaTaxiway(int64_t currentDate);
    void TryToGoToNextLinkIn(int64_t currentDate);
    void IncrementTaxilaneInOccupation();
    void CheckIfCanGoToRamp();
    void CheckIfNextLinkIsNowFreed();
    void GoToRunwayViaTaxiway(int64_t currentDate);
    void TryToGoToNextLinkOut(int64_t currentDate);
    void InitRequestTakeOffAuthorizationIfNeeded(int64_t currentDate);
    void TaxiwayMovement(int64_t currentDate, const std::function<void()>& goToNextLinkAction);
    void TryToGoToNextLink(const std::function<void()>& afterTaxiwayAction, engine::Vector3 afterTaxiwayPosition,
                           const std::function<bool()>& shouldWaitAtHoldingPositionAction,
                           const std::function<void()>& holdingPointTriggerAdditionalAction);
    void UpdatePositionAndRotationDuringTaxiwayProcess(int64_t currentDate);
    // What the taxiing reads of the ramp: its entry point's position (false without a ramp or an
    // entry point), its position, its entry link, its "in use" flag, whether it lies on the
    // taxilane, its UID. Without a ramp: no point, no link, not used, not on the taxilane, "".
    bool RampEntryPosition(engine::Vector3& position) const;
    bool RampPosition(engine::Vector3& position) const;
    TaxiwayLink* RampEntryTaxiwayLink() const;
    bool RampIsCurrentlyUsed() const;
    bool RampIsOnTaxilane() const;
    std::string RampUID() const;

    // ---- parking, service requests and pushback (GenericEngineAircraftParking.cpp) ----
public:
    static constexpr const char* kFuelServiceId = "fuel";
    static constexpr const char* kNoEquipmentKey = "Menus/PopupInfos/Aircraft/Status/NoEquipment";
    static constexpr const char* kNoTruckKey = "Menus/PopupInfos/Aircraft/Status/NoTruck";
    static constexpr const char* kTooFewFuelTrucksKey = "Logs/History/TooFewFuelTrucks";
    static constexpr int64_t kNotEnoughTrucksHistoryExpiration = 600;

    // The taxiway movement calls it at the ramp entry: status Parking for ParkingDuration, the
    // ramp in use, its parking curve taken, the inbound taxilane list left, the taxiway's wear.
    virtual void StartParking(int64_t currentDate);
    // Status Parking and currentDate >= parking start + ParkingDuration.
    bool ShouldStartStepAfterParking(int64_t currentDate) const;
    // At the ramp's position facing (ramp yaw - 180) as a pure yaw, with that status; the ramp in use.
    void WarpToRampParkingAndUpdateStatus(AircraftStatus newStatus);
    virtual void StartInspection(int64_t currentDate);
    // Offline: the two actions are the kind's (its inspection start, its data at the end). True
    // while inspected at now (then shown parked, BeingInspected).
    bool LightSimulateInspection(int64_t now, const std::function<void()>& setInspectionStartTime,
                                 const std::function<void()>& setInspectionEndDataAction);

    // Service requests. AskForServices runs when taxiing in starts; the base asks for fuel.
    virtual void AskForServices(int64_t currentDate);
    // Asks at once when some depot holds fuel; otherwise waits for the first depot to receive
    // fuel or for the pending fuel order to be delivered, whichever comes first.
    void TryToAskForFuel(int64_t currentDate);
    void AskForFuel(int64_t currentDate);
    // The request of one service to the vehicles of its buildings: the first free vehicle with its
    // agents is enqueued and started; else (a history line) the one available first is enqueued;
    // no building or no vehicle with its agents tags the failure. Nothing when canUseService is false.
    void AskForService(int64_t currentDate, const std::function<bool()>& canUseService,
                       const std::vector<IEngineServiceEquipment*>& equipments, const std::string& serviceId,
                       HistoryRecordId idNotEnoughTrucks, const std::string& descriptionNotEnoughTrucks);

    // Pushback. The truck: the nearest free usable one, else the usable one available first.
    void RequestPushbackTruck(int64_t currentDate);
    // Index in `trucks` of the one RequestPushbackTruck takes, and whether it is free; -1 for none.
    static int ChoosePushbackTruck(const std::vector<EnginePushbackTruck*>& trucks, engine::Vector3 rampPosition, bool& isFree);
    // Plans the way out; pushes back at once when the link behind the ramp is free, otherwise
    // WaitingForPushback until it is (the start then runs at the end of that frame).
    void TryStartPushback(int64_t currentDate);
    void StartPushback(int64_t currentDate);
    // At the start of the pushback curve, nose against its direction, with that status.
    void WarpToStartOfPushbackAndUpdateStatus(AircraftStatus newStatus, int64_t currentDate);

    int64_t ParkingStartTime() const { return _parkingStartTime; }
    float ParkingProgress() const { return _parkingProgress; }
    float PushbackProgress() const { return _pushbackProgress; }
    int64_t TaxiwayInEndTime() const { return _taxiwayInEndTime; }
    void SetTaxiwayInEndTime(int64_t time) { _taxiwayInEndTime = time; }

protected:
    // The kind's steps around these (disembarking or inspection after parking; the end of the
    // pushback). StartStepAfterParking is filled by the passenger and general-aviation aircraft's
    // own steps; until then the parked aircraft stays Parking at the end of its curve.
    virtual void StartStepAfterParking(int64_t) {}
    // Both kinds end the pushback PushbackDuration after its start (strictly later).
    virtual bool ShouldStartTaxiwayOut(int64_t currentDate) const { return _pushbackStartTime + PushbackDuration < currentDate; }
    void Park();
    void Pushback();
    // Offline fuel service; see its definition.
    virtual void LightSimulateFuelService(int64_t saveTime, int64_t now);

    engine::BezierCurve _parkingPath;
    engine::BezierCurve _pushbackPath;

    // Fields, in the record's order.
    const AircraftFlowInfo* aircraftFlowInfo = nullptr;
    const AircraftSpeedInfo* _aircraftSpeedInfo = nullptr;
    TFlight* _flight = nullptr;
    TAircraftModel* _aircraftModel = nullptr;
    rx::ReactiveProperty<AircraftStatus> _status{AircraftStatus::None};
    airport::EngineRunway* _engineRunway = nullptr;
    IEngineRamp* _engineRamp = nullptr;
    engine::Vector3 _runwayStartPosition;
    engine::Vector3 _runwayEndPosition;
    engine::Vector3 _cateringHookPosition;
    engine::Quaternion _cateringHookRotation;
    engine::Vector3 _stairTruckHookPosition;
    engine::Quaternion _stairTruckHookRotation;
    int64_t _inspectionStartTime = 0;
    int64_t _inspectionEndTime = 0;
    float _runwayDistance = 0.0f;
    int64_t _landingStartTime = 0;
    int64_t _landingEndTime = 0;
    int64_t _parkingStartTime = 0;
    float _parkingProgress = 0.0f;
    rx::ReactiveProperty<int64_t> _endOfParking{0};
    std::vector<AircraftPopupStatus> popupStatuses;
    int64_t _pushbackStartTime = 0;
    int64_t _pushbackEndTime = 0;
    int64_t _pushbackRequestTime = 0;
    EnginePushbackTruck* _pushbackTruck = nullptr;
    float _pushbackProgress = 0.0f;
    rx::Disposable _pushbackWaitDisposable;
    int64_t _refuelProcessStartTime = 0;
    int64_t _refuelStartTime = 0;
    int64_t _refuelEndTime = 0;
    rx::ReactiveProperty<float> _refuelPercentage{0.0f};
    rx::Disposable _askForFuelDisposable;
    std::vector<EngineVehicleFailure> _engineTruckFailures;
    int64_t _atcClearanceTime = 0;
    bool _waitingForAtcClearance = false;
    int64_t _takeOffStartTime = 0;
    int64_t _endOfTakeOff = 0;
    OfflineTakeOffBooking _offlineTakeOffBooking = OfflineTakeOffBooking::NotEnded;
    int64_t _arrivedAtHoldingInPosition = 0;
    int64_t _taxiwayInStartTime = 0;
    int64_t _taxiwayInEndTime = 0;
    int64_t _arrivedAtHoldingOutPosition = 0;
    int64_t _takeOffAuthorizedTime = 0;
    int64_t _taxiwayOutEndTime = 0;
    int64_t _taxiwayOutStartTime = 0;
    airport::EngineTaxiway* _engineTaxiway = nullptr;
    std::vector<TaxiwayLink*> _taxiwayLinks;
    int _taxiwayStepIndex = 0;
    engine::Vector3 _nextTaxiwayStepPosition;
    int64_t _lastLinkEndTime = 0;
    bool _waitingForNextLinkToBeFreed = false;
    bool _waitingAtHoldingPosition = false;
    bool _onTaxilane = false;
    IEngineAircraft* _closestAircraftInFront = nullptr;
    rx::Disposable _closestAircraftInFrontDisposable;
    rx::Disposable _currentStatusForDistancingDisposable;
    rx::Disposable _currentLinkForDistancingDisposable;

private:
    TaxiwayLink* StepLink() const;
    bool _reportedNoRampEntry = false;
    // The segment sum from the step link, stopping after the segment for which `stopAfter(start
    // link, end link)` answers true.
    int64_t SegmentTimesFromStep(int64_t t, const std::function<bool(const TaxiwayLink&, const TaxiwayLink&)>& stopAfter) const;

    bool _heldApproaching = false;
};

}  // namespace airport
