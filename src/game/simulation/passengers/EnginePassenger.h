#pragma once
// The simulation twin of one passenger: its flight, where it stands, the desks it was given, when
// it reached and left each desk, how fast it walks and what it is doing. In play its scene object
// calls InGameSimulation once per frame; the offline journey places it directly.
//
// Reproducible choices: every random draw of a passenger is preceded by a reseed of the shared
// generator from "<flight id>_<passenger index>_<key>", so the same passenger of the same flight
// draws the same values whenever it is created again (after an offline catch-up, in a second run).
//
// The desk steps (with PassengerProcessInEquipmentWithQueue) and the satisfaction measured at the
// desks are here; boarding and arrival, the gate area and the scene side of the navigation are
// brought by their own work, and the record calls them where they belong in the journey (see the
// hooks in EnginePassenger.cpp).
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/Area.h"
#include "game/data/core/PaxStage.h"
#include "rx/Disposable.h"
#include "rx/ReactiveDictionary.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/core/SeedHashPrefix.h"
#include "game/simulation/passengers/DestinationQuery.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport {

namespace engine {
class Transform;
}

class EngineAircraft;
class EngineBoardingDesk;
class EngineCheckInDesk;
class EngineEntry;
class EngineGridCell;
class EnginePassengerActionPoint;
class EnginePassengerWaitingPoint;
class EngineSeatPackage;
class EngineShop;
class IEngineEquipment;
class IPAXServiceEngineEquipment;
class EnginePoliceControl;
class EngineRamp;
class EngineSecurityGate;
class IEngineEquipmentWithQueue;
class AirlinePaxSatisfactionTerminalExpectation;
class EquipmentInfo;
template <class T>
class EngineEquipmentWithQueue;
class PassengerInfo;
class PAXFlight;

// What the passenger is doing; the scene side animates by it and stops the navigation agent
// whenever it is not Walking.
enum class PassengerState { Idle = 0, Walking = 1, Action = 2, Sit = 3 };

// The step a passenger is in at one queued desk. In progress: neither None nor Done.
enum class EquipmentProcessStatus {
    None = 0,
    GoingToEntryPoint = 1,
    GoingToWaitingPoint = 2,
    GoingToActionPoint = 3,
    InProgress = 4,
    GoingToExitPoint = 5,
    Done = 6,
};

class EnginePassenger : public EngineObjectWithRotation {
public:
    static constexpr const char* BoardingDeskSeedKey = "BoardingDesk";
    static constexpr float GoToBoardingDeskEntryDelta = 1.05f;
    static constexpr const char* CheckinDeskSeedKey = "CheckinDesk";
    static constexpr float GoToCheckinDeskEntryDelta = 1.05f;
    static constexpr int32_t SecondsBeforeBoardingToGiveUpSearch = 300;
    static constexpr const char* PoliceControlSeedKey = "PoliceControl";
    static constexpr float GoToPoliceControlEntryDelta = 1.05f;
    static constexpr const char* SecurityGateSeedKey = "SecurityGate";
    static constexpr float GoToSecurityGateEntryDelta = 1.06f;
    static constexpr const char* SpeedSeedKey = "Speed";
    static constexpr const char* EntrySeedKey = "Entry";
    static constexpr const char* RandomWalkSeedKey = "RandomWalk";
    // Horizontal distance under which an arriving passenger has reached its exit.
    static constexpr float ExitReachedDistance = 1.0f;
    // At a ramp warp point: under this on x and on z (height ignored).
    static constexpr float RampWarpPointDelta = 0.5f;
    // 3D distance under which a boarding passenger has reached the aircraft door.
    static constexpr float AircraftDoorReachedDistance = 2.0f;

    // A departing passenger joins its flight's boarding list, gets its boarding wave and is set up
    // for check-in; with no open check-in desk it is destroyed at once (NeedsDestroy), and its
    // creator leaves it out of the world. The flight must be given (std::invalid_argument otherwise).
    EnginePassenger(const PassengerInfo& passengerInfo, PAXFlight* flight, int64_t spawnTime, bool onDeparture,
                    engine::Vector3 position, int32_t passengerIndex, int32_t uniqueId);
    ~EnginePassenger() override;
    EnginePassenger(const EnginePassenger&) = delete;
    EnginePassenger& operator=(const EnginePassenger&) = delete;

    // The per-frame entry point: the position the navigation agent has taken the passenger to.
    void InGameSimulation(engine::Vector3 newPosition);

    void SetSpeed(const PassengerInfo& passengerInfo);
    void InitRandomSeedBaseString();
    void UpdateRandomSeed(std::string_view seedAdditionalKey) const;
    // "<flight id>_<index>", the text the reseeds hash with their key.
    std::string RandomSeedBaseString() const;
    // Where the world's passenger list holds this twin: kept by SimulationEngine, which checks it
    // against the list before trusting it (npos: not listed by it).
    size_t WorldListSlot() const { return _worldListSlot; }
    void SetWorldListSlot(size_t slot) { _worldListSlot = slot; }

    void SetPassengerState(PassengerState state) { _state = state; }
    void Walk() { SetPassengerState(PassengerState::Walking); }
    bool IsWalking() const { return _state == PassengerState::Walking; }
    bool IsStopped() const { return _state != PassengerState::Walking; }

    // Writes LastExactDestination (an empty value clears it); the path trace that the design
    // tools would show discards the line, so nothing is sent.
    void SetLastExactDestination(std::optional<engine::Vector3> destination);

    // Whole seconds to walk a distance, or between two points (horizontally), at Speed × factor:
    // distance / Speed × factor rounded to the nearest, halves to even. A time that cannot be
    // taken (no positive speed, a result beyond 64 bits) is reported and gives 0.
    int64_t TimeToGoTo(float distance, float factor) const;
    int64_t TimeToGoTo(engine::Vector3 startPoint, engine::Vector3 endPoint, float factor) const;
    int64_t TimeToGoTo(const engine::Transform& startPoint, const engine::Transform& endPoint, float factor) const;

    // Leaves the world: marks the passenger finished, takes it out of the engine world (and its
    // desk's passengers), stops its pending measurements and frees its action point.
    void DestroyPassenger(bool flightMissed);
    void RemoveFromCurrentEquipment();

    // Desk queries: a process is in progress when its status is neither None nor Done.
    static bool ProcessIsInProgress(EquipmentProcessStatus status);
    bool CheckInIsInprogress() const { return ProcessIsInProgress(_checkInProcessStatus); }
    bool SecurityGateProcessIsInProgress() const { return ProcessIsInProgress(_securityGateProcessStatus); }
    bool PoliceControlIsInProgress() const { return ProcessIsInProgress(_policeControlProcessStatus); }
    bool BoardingProcessIsInProgress() const { return ProcessIsInProgress(_boardingDeskProcessStatus); }
    bool PoliceControlProcessIsNotDone() const { return _policeControlProcessStatus != EquipmentProcessStatus::Done; }
    bool BoardingDeskProcessIsDone() const { return _boardingDeskProcessStatus == EquipmentProcessStatus::Done; }

    // The only way the journey sets a destination: a precise point from a known exact point takes
    // its path from the shared store. State becomes Walking.
    void ChangeDestination(engine::Vector3 destination, bool destinationIsPrecisePoint);

    // Desk choice: among allEquipments, the open desks activated strictly before dateToCompare
    // (and passing additionalCondition when given), those with room in their queue first, the
    // one with the fewest current passengers (the first listed on a tie); with none usable, the
    // first open desk whatever its activation date. Reseeds with randomSeed, draws nothing. The
    // passenger joins the chosen desk's current passengers. Null when no desk is open.
    template <class T>
    T* AffectEquipmentWithQueue(const std::vector<T*>& allEquipments, int64_t dateToCompare, const std::string& randomSeed,
                                const std::function<bool(const T&)>& additionalCondition = {});
    // The engine world's desks of the kind that accept the flight's haul type, in list order.
    std::vector<airport::EngineCheckInDesk*> AuthorizedCheckInDesks() const;
    std::vector<airport::EnginePoliceControl*> AuthorizedPoliceControls() const;

    // Set-up of the desks. A departing passenger is given ramp, entry and check-in desk at
    // construction. When no desk of the kind is open the passenger cannot go on: it is reported
    // and destroyed (not missed).
    void InitCheckInProcess();
    void InitSecurityGateProcess();
    void InitEnginePoliceControlProcess();
    // Walks to the desk's entry point, or straight to its waiting point when it has none.
    void GoToEquipment(EngineEquipmentWithQueue<airport::EquipmentInfo>* engineEquipment, EquipmentProcessStatus& equipmentProcessStatus,
                       bool useCache);
    void GoToCheckInDesk();
    // Choose, then walk.
    void GoToSecurityGate();
    void GoToPoliceControl();

    // Per-frame desk steps.
    void CheckInProcess();
    void SecurityGateProcess();
    void PoliceControlProcess();
    // After check-in: the security gate, the walk to it, "PAX Checked In".
    void OnCheckInCompleted();

    // Boarding, arrival and exit (EnginePassengerBoarding.cpp). A departing passenger is called by
    // its aircraft's boarding wave, is given a boarding desk of its ramp, counts as boarded when it
    // leaves the desk, walks to the ramp's inside warp point, is warped to the outside one and
    // leaves the world at the aircraft door. An arriving passenger steps out at the door, walks to
    // the outside warp point, is warped inside, passes a police control and leaves the world at a
    // drawn terminal entry. A passenger whose flight has no ramp, or who counts as boarded with no
    // aircraft of its flight in the world, is reported and leaves the world (not missed).
    void CallForBoarding(airport::EngineAircraft* aircraft, int64_t currentDate);
    void InitBoardingDeskProcess(int64_t boardingStartTime);
    void GoToBoardingDesk(bool fromSecurityGate);
    void GoToBoardingDesk(airport::EngineAircraft* engineAircraft);
    void DirectlyGoToBoardingDesk(int64_t now, bool fromSecurityGate);
    void BoardingProcess();
    void CountPassengerAsBoarded();
    void CountPassengerAsBoardedInGame() { CountPassengerAsBoarded(); }
    void ManageBoardingAfterBoardingDesk();
    bool IsAtRampInsideWarpPoint() const;
    void GoToRampInsideWarpPoint();
    void RampWarp(engine::Vector3 warpToPosition, const std::function<void()>& goToAfterWarp);
    void CheckIfIsAtAircraft();
    void GoToRampFromAircraft();
    void WarpInsideAirportIfNeeded();
    void GoToExit();
    void SetIsGoingToTerminalExit();
    void CheckIfIsAtEntry();
    bool AircraftAlreadyLeftRamp(int64_t time) const;
    // Offline: the replayed aircraft's ramp-leave time, the planned taxi-out before it is known.
    int64_t OfflineDeadline() const;
    bool DestroyPassengerIfAircraftLeft(int64_t time);
    void ClearCurrentlyUsedEquipments(int64_t currentDate);

    // The gate area (EnginePassengerGate.cpp): between security and the call for boarding the
    // passenger works through its pending service rolls one at a time (a shop, a passenger
    // service or a seat), roaming to random free gate cells in between. Every step holds only
    // equipment still registered in the engine world: one that went away ends the service as if
    // it had closed.
    static constexpr float SeatArrivalTolerance = 0.25f;
    static constexpr int64_t SecondsToRetryEmptySearch = 60;
    static constexpr int64_t SecondsToRetryFullEquipment = 30;
    static constexpr int64_t SecondsToRoamAfterFailure = 60;
    static constexpr int64_t AdmissionSlackSeconds = 300;
    static constexpr int32_t GatePositionTries = 10;
    static constexpr float GatePositionSearchDistance = 5.0f;
    static constexpr const char* kChoiceFailedError = "Failed to find a buildable to use, algo fail!";
    static constexpr const char* kNoneServiceStatusError = "Passenger should not be in EquipmentProcessStatus if its Equipment Status is None";

    void ManageInGameGate();
    // Into the gate area: Shopping, no equipment excluded, the next roll.
    void BeginGateProcess();
    // Stops any gate-area activity: the seat and any service held are released, Shopping ends,
    // one time-out roll is noted.
    void NotShoppingAnymore();
    // Go to boarding, start the next roll, or stop shopping.
    void TryMakeNextServiceRoll();
    void MakeNextServiceRoll(int64_t now);
    // The search for the current roll; true when a shop, service or seat was chosen.
    bool LookForSuitableBuildable(int64_t now);
    // Weighted by attractiveness (one draw of the shared generator when two or more remain),
    // shops of a type no roll has used first. Null for an empty list.
    EngineShop* ChooseBuildableToUse(const std::vector<EngineShop*>& shops);
    void BeginServiceProcess(IPAXServiceEngineEquipment* equipment);
    void GoToShop(IPAXServiceEngineEquipment* equipment);
    // One frame of using the current shop or service.
    void ServiceProcess(IPAXServiceEngineEquipment* equipment, EquipmentProcessStatus status, float remainingDistance);
    void ServiceEquipmentIsFull(IPAXServiceEngineEquipment* equipment, int64_t now);
    void MakePurchaseAndLeaveService(int64_t now);
    void LeaveServiceWithoutPurchase();
    void OnCurrentServiceEquipmentClosed(bool closed);
    void SucceedCurrentServiceRoll(const std::string& buildableId);
    void FailCurrentServiceRoll();
    void AfterServiceRoll(bool success, int64_t now);
    void ReinitServiceValues();
    void OnShopSpending(const EngineShop& shop);
    void RoamUntilNextServiceRoll(int64_t seconds, int64_t now);
    void WalkAround();
    void Sit();
    // The seat is dropped (its seat package is going or its seats move); the caller frees it.
    void RemoveWaitingPoint();
    void DefineNewWalkDestination();
    engine::Vector3 RandomGateAreaPosition();
    engine::Vector3 RandomUnoccupiedGateAreaPosition();
    void GoToNextStep(EquipmentProcessStatus status, engine::Vector3 position);
    void InitGoToWaitingPointProcess(IEngineEquipmentWithQueue& equipment);
    // Walks to the equipment's entry point (GoingToEntryPoint) or, without one, its waiting point.
    void GoToEquipment(const IEngineEquipment& equipment, const IEngineEquipmentWithQueue& queue,
                       EquipmentProcessStatus& equipmentProcessStatus, bool useCache);
    // Out of the current service (its queue, its service position, its count) and off the seat,
    // recording nothing; also when the passenger is destroyed.
    void ReleaseGateAreaHolds();
    // BoardingTheoreticalStartTime less the aircraft type's SecondsBeforeBoardingToStopShopping.
    int64_t StopShoppingTime() const;

    // The gate-area record.
    const PAXSatisfaction::RollPtr& CurrentRoll() const { return _currentRoll; }
    EquipmentProcessStatus CurrentServiceStatus() const { return _currentServiceStatus; }
    int64_t TimeToNextSearchCheck() const { return _timeToNextSearchCheck; }
    int64_t TimeToGiveUpSearch() const { return _timeToGiveUpSearch; }
    int64_t TimeToNextServiceRoll() const { return _timeToNextServiceRoll; }
    IPAXServiceEngineEquipment* CurrentServiceEquipment() const { return _currentServiceEquipment; }
    // The UID of the equipment that last turned the passenger away; empty when none.
    const std::string& LastServiceEquipmentTried() const { return _lastServiceEquipmentTried; }
    int64_t CurrentShopActionStartTime() const { return _currentShopActionStartTime; }
    const EngineGridCell* CurrentCell() const { return _currentCell; }
    int32_t WalkingRandomPositionIndex() const { return _walkingRandomPositionIndex; }
    EnginePassengerWaitingPoint* EngineWaitingPoint() const { return _engineWaitingPoint; }
    // The game times at which the hand-overs above were asked for (0: not yet); the gate area,
    // boarding and the exit walk replace what they record.
    int64_t BeginGateProcessTime() const { return _beginGateProcessTime; }
    int64_t DirectlyGoToBoardingDeskTime() const { return _directlyGoToBoardingDeskTime; }
    int64_t GoToExitTime() const { return _goToExitTime; }

    // The current desk: the first of check-in, security, police control, boarding desk whose
    // status is neither None nor Done. Without one, the setters below do nothing.
    void SetCurrentEquipmentProcessStatus(EquipmentProcessStatus status);
    // Stamps of the current desk, at the current game time. The entry also subscribes the delay
    // warning of the desk's area (none at police control); the exit first disposes it.
    void SetCurrentEquipmentEntryTime();
    void SetCurrentEquipmentGoToActionPointStartTime();
    void SetCurrentEquipmentActionStartTime();
    // The current desk's action start; with no desk in progress, "Unknown equipment process!!" is
    // reported and 0 given.
    int64_t GetCurrentEquipmentActionStartTime() const;
    void SetCurrentEquipmentLeavingActionPointTime();
    void SetCurrentEquipmentProcessExitTime();

    // A one-shot DelayWarning event after best + threshold × (worst − best) game minutes of the
    // area's speed expectation. An empty handle when the airline has no such expectation
    // (reported once per airline and area) or there is no game clock or settings.
    rx::Disposable SubscribeDelayWarning(Area area);
    // Records a waiting time (game seconds) with the desk, in minutes (seconds / 60), for the
    // flight airline's subsidiary. A wait of 0 is recorded; a negative one is refused by the desk.
    template <class T>
    void UpdateEquipmentWaitingTime(T* engineEquipment, int64_t waitingTime);

    // Satisfaction measured at the desks. Live: the density check scheduled when the passenger
    // joins a queue, the speed at a desk's exit; offline: the same from computed times.
    void PrepareDensitySatisfaction();
    void SetDensitySatisfaction();
    void UpdateSatisfaction();
    void SetHygieneSatisfaction();
    void SimulationSetSpeedSatisfaction(Area area);
    void SimulationSetDensitySatisfaction(Area area);
    // Once the offline run has finished the flight: the record is released.
    void SimulationFlightProcessed();

    // The passenger's satisfaction record; null when its flight's airline has no satisfaction
    // settings (reported at creation) or once the offline run has released it.
    PAXSatisfaction* Satisfaction() const { return _satisfaction ? const_cast<PAXSatisfaction*>(&*_satisfaction) : nullptr; }

    // ---- The offline journey (EnginePassengerOffline.cpp) and shopping (EnginePassengerOfflineShopping.cpp).
    // Each step replays one stage from the end of the one before, walking straight lines at Speed
    // and served one at a time at desks (through each desk's LastFreedTime, the service time split
    // over its action points). True: the passenger is inside the stage at `now` and has been placed
    // for play (position, destination, status, NeedsWarp). False: it left the stage by `now` (its
    // times are written) or it would reach a time at or after its flight's taxi-out start and
    // misses the flight (NeedsDestroy). The offline replay calls them for all passengers of a
    // stage in the order in which they reached it.
    bool SimulateGoToCheckInDesk(int64_t now);
    bool SimulateCheckInDeskProcessWithQueue(int64_t now);
    bool SimulateGoToSecurityGate(int64_t now);
    bool SimulateSecurityGateProcessWithQueue(int64_t now);
    // In the gate area until its wave is called (placed at a random gate position), then to the
    // boarding desk.
    bool SimulateOnDepartureAfterSecurityGate(int64_t now);
    bool SimulateGoToBoardingDesk(int64_t now);
    bool SimulateBoardingDeskProcessWithQueue(int64_t now);
    // The boarding desk, then the walk to the aircraft; false once aboard. The passenger counts as
    // boarded when it leaves the desk; "PAX Boarded" is told only for a desk left after
    // `countedAfter` (a boarding of an earlier chunk was told there).
    bool SimulateBoardingProcess(int64_t now, int64_t countedAfter = INT64_MIN);
    bool SimulateGoFromAircraftToPoliceControl(int64_t now);
    bool SimulateGoToPoliceControl(int64_t now);
    bool SimulatePoliceControlProcessWithQueue(int64_t now);
    bool SimulatePassengerGoingToTerminalExit(int64_t now);
    // The open shops, PAX services and seat packages per service id, for the offline shopping.
    static void SetupShopsForSimulation();
    // One wanted service at a shop, PAX service or seat without walking (the one free earliest),
    // from `now`: the time the passenger is free again for its next one, or none when nothing more
    // fits before timeLimit. A shop visit after userSaveTime books its purchase.
    std::optional<int64_t> LightSimulateNextShopping(int64_t now, int64_t timeLimit, int64_t userSaveTime);
    void LightSimulateWalkAround(int64_t now);
    void SetTimeToNextServiceRoll(int64_t value) { _timeToNextServiceRoll = value; }

    // The 0..1 satisfaction of a value against a best and a worst value: linear in between,
    // higher being better when worst < best, lower being better otherwise (also when equal).
    static float GetExpectationSatisfaction(int32_t best, int32_t worst, float value);

    // Read-only record.
    PAXFlight* Flight() const { return _flight; }
    int64_t SpawnTime() const { return _spawnTime; }
    // The two properties are made when first asked for (a scene object or a mission follows
    // them): most twins, the replay's all, are never followed, and each property is a block of its
    // own. The plain readers give the same values without making them.
    const rx::ReactiveProperty<bool>& OnDeparture() const;
    bool IsOnDeparture() const { return _departing; }
    const rx::ReactiveProperty<bool>& PassedBoardingDesk() const;
    rx::ReactiveProperty<bool>& PassedBoardingDesk();
    bool HasPassedBoardingDesk() const { return _passedBoardingDesk ? _passedBoardingDesk->Value() : _passedBoardingDeskValue; }
    int32_t PassengerIndex() const { return _passengerIndex; }
    int32_t UniqueId() const { return _uniqueId; }
    int64_t BoardingWaveDelay() const { return _boardingWaveDelay; }
    EquipmentProcessStatus CheckInProcessStatus() const { return _checkInProcessStatus; }
    EquipmentProcessStatus SecurityGateProcessStatus() const { return _securityGateProcessStatus; }
    EquipmentProcessStatus PoliceControlProcessStatus() const { return _policeControlProcessStatus; }
    EquipmentProcessStatus BoardingDeskProcessStatus() const { return _boardingDeskProcessStatus; }
    int64_t CheckinDeskEntryTime() const { return _checkInDeskEntryTime; }
    int64_t CheckInDeskGoToActionPointStartTime() const { return _checkInDeskGoToActionPointStartTime; }
    int64_t CheckInActionProcessStartTime() const { return _checkInActionProcessStartTime; }
    int64_t CheckInDeskLeaveActionPointTime() const { return _checkInDeskLeaveActionPointTime; }
    int64_t CheckinDeskExitTime() const { return _checkinDeskExitTime; }
    int64_t SecurityGateEntryTime() const { return _securityGateEntryTime; }
    int64_t SecurityGateGoToActionPointStartTime() const { return _securityGateGoToActionPointStartTime; }
    int64_t SecurityGateActionProcessStartTime() const { return _securityGateActionProcessStartTime; }
    int64_t SecurityGateLeaveActionPointTime() const { return _securityGateLeaveActionPointTime; }
    int64_t SecurityGateExitTime() const { return _securityGateExitTime; }
    // Left security at or after its wave's planned boarding: it goes straight to the boarding
    // desk, without the gate area.
    bool LeftSecurityForBoarding() const {
        return _boardingTheoreticalStartTime != 0 && _securityGateExitTime != 0 && _securityGateExitTime >= _boardingTheoreticalStartTime;
    }
    int64_t PoliceControlEntryTime() const { return _policeControlEntryTime; }
    int64_t PoliceControlGoToActionPointStartTime() const { return _policeControlGoToActionPointStartTime; }
    int64_t PoliceControlActionProcessStartTime() const { return _policeControlActionProcessStartTime; }
    int64_t PoliceControlLeaveActionPointTime() const { return _policeControlLeaveActionPointTime; }
    int64_t PoliceControlExitTime() const { return _policeControlExitTime; }
    // When a replayed arrival left the terminal; 0 until then.
    int64_t TerminalExitTime() const { return _terminalExitTime; }
    int64_t BoardingDeskEntryTime() const { return _boardingDeskEntryTime; }
    int64_t BoardingDeskActionProcessStartTime() const { return _boardingDeskActionProcessStartTime; }
    int64_t BoardingDeskExitTime() const { return _boardingDeskExitTime; }
    const airport::DestinationQuery& DestinationQuery() const { return _destinationQuery; }
    airport::DestinationQuery& DestinationQuery() { return _destinationQuery; }
    // Made when first asked for; the const form gives null while nothing made it (nothing spent).
    rx::ReactiveDictionary<std::string, int32_t>& SpendingsByServiceTag();
    const rx::ReactiveDictionary<std::string, int32_t>* SpendingsByServiceTagIfAny() const {
        return _spendingsByServiceTag ? &*_spendingsByServiceTag : nullptr;
    }

    bool PassedCheckInDesk() const { return _checkInProcessStatus == EquipmentProcessStatus::Done; }
    bool PassedSecurityGate() const { return _securityGateProcessStatus == EquipmentProcessStatus::Done; }
    bool PassedPoliceControl() const { return _policeControlProcessStatus == EquipmentProcessStatus::Done; }
    // Horizontal distance from Position to the current navigation destination.
    float RemainingDistance() const;

    // The desk the passenger was last given; set by the desk choice, which also puts the
    // passenger in that desk's current passengers.
    IEngineEquipmentWithQueue* CurrentEquipmentUsed() const { return _currentEquipmentUsed; }
    void SetCurrentEquipmentUsed(IEngineEquipmentWithQueue* equipment) {
        _currentEquipmentUsed = equipment;
        _mayBeInCurrentEquipment = equipment != nullptr;
    }

    // Read-write record.
    airport::EngineCheckInDesk* EngineCheckInDesk() const { return _engineCheckInDesk; }
    void SetEngineCheckInDesk(airport::EngineCheckInDesk* value) { _engineCheckInDesk = value; }
    airport::EngineSecurityGate* EngineSecurityGate() const { return _engineSecurityGate; }
    void SetEngineSecurityGate(airport::EngineSecurityGate* value) { _engineSecurityGate = value; }
    airport::EnginePoliceControl* EnginePoliceControl() const { return _enginePoliceControl; }
    void SetEnginePoliceControl(airport::EnginePoliceControl* value) { _enginePoliceControl = value; }
    airport::EngineBoardingDesk* EngineBoardingDesk() const { return _engineBoardingDesk; }
    void SetEngineBoardingDesk(airport::EngineBoardingDesk* value) { _engineBoardingDesk = value; }
    airport::EngineAircraft* EngineAircraft() const { return _engineAircraft; }
    void SetEngineAircraft(airport::EngineAircraft* value) { _engineAircraft = value; }
    airport::EngineRamp* EngineRamp() const { return _engineRamp; }
    void SetEngineRamp(airport::EngineRamp* value) { _engineRamp = value; }
    airport::EngineEntry* EngineEntry() const { return _engineEntry; }
    void SetEngineEntry(airport::EngineEntry* value) { _engineEntry = value; }
    int64_t RampExitTime() const { return _rampExitTime; }
    void SetRampExitTime(int64_t value) { _rampExitTime = value; }
    bool CountAsBoarded() const { return _countAsBoarded; }
    void SetCountAsBoarded(bool value) { _countAsBoarded = value; }
    int64_t BoardingTheoreticalStartTime() const { return _boardingTheoreticalStartTime; }
    void SetBoardingTheoreticalStartTime(int64_t value) { _boardingTheoreticalStartTime = value; }
    int64_t BoardingRealStartTime() const { return _boardingRealStartTime; }
    void SetBoardingRealStartTime(int64_t value) { _boardingRealStartTime = value; }
    bool FlightMissed() const { return _flightMissed; }
    void SetFlightMissed(bool value) { _flightMissed = value; }
    bool NeedsDestroy() const { return _needsDestroy; }
    void SetNeedsDestroy(bool value) { _needsDestroy = value; }
    PassengerState State() const { return _state; }
    void SetState(PassengerState value) { _state = value; }
    EnginePassengerActionPoint* CurrentActionPoint() const { return _currentActionPoint; }
    void SetCurrentActionPoint(EnginePassengerActionPoint* value) { _currentActionPoint = value; }
    const std::optional<engine::Vector3>& LastExactDestination() const { return _lastExactDestination; }
    bool NeedsWarp() const { return _needsWarp; }
    void SetNeedsWarp(bool value) { _needsWarp = value; }
    float Speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float value) { _angularSpeed = value; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float value) { _acceleration = value; }
    bool Shopping() const { return _shopping; }
    void SetShopping(bool value) { _shopping = value; }
    bool NeedsRotationUpdate() const { return _needsRotationUpdate; }
    void SetNeedsRotationUpdate(bool value) { _needsRotationUpdate = value; }

private:
    // Tests set desk statuses that only the desk steps would reach.
    friend struct EnginePassengerTestAccess;

    // The offline journey's shared steps (EnginePassengerOffline.cpp).
    using OfflineDesk = EngineEquipmentWithQueue<airport::EquipmentInfo>;
    bool MissFlight(OfflineDesk* desk);
    // Out of the desk's current passengers (offline: the desk is done with it).
    void LeaveCurrentPassengers(OfflineDesk& desk);
    bool SimulateGoToEquipment(int64_t now, int64_t beginning, int64_t& timeAtEntryPoint, const std::function<void()>& walkAction,
                               engine::Vector3 startPosition, OfflineDesk& equipment, float factor);
    bool SimulateEquipmentWithQueue(int64_t now, int64_t beginning, OfflineDesk& desk, EquipmentProcessStatus& status,
                                    int64_t& goToActionPointStartTime, int64_t& actionStartTime, int64_t& leaveActionPointTime,
                                    int64_t& exitTime);
    void SimulateGoingToEquipmentStep(int64_t now, EquipmentProcessStatus& status, int64_t legStart, int64_t duration, engine::Vector3 from,
                                      engine::Vector3 to, EquipmentProcessStatus nextStatus);
    void LineUpBehindQueue(OfflineDesk& desk, EquipmentProcessStatus& status);
    void PlaceOnLeg(int64_t now, int64_t legStart, float duration, engine::Vector3 from, engine::Vector3 to);

    // Step 5 of the construction of a departing passenger: the wave of its position in the
    // flight's boarding list.
    void ComputeBoardingWave();
    // The boarding desk is behind the passenger: told through the property when it was made.
    void MarkPassedBoardingDesk();

    // The fields of the current desk; all null when no desk is in progress.
    struct CurrentDesk {
        EquipmentProcessStatus* status = nullptr;
        int64_t* entryTime = nullptr;
        int64_t* goToActionPointStartTime = nullptr;
        int64_t* actionStartTime = nullptr;
        int64_t* leaveActionPointTime = nullptr;
        int64_t* exitTime = nullptr;
        Area area = Area::CheckIn;
        bool warns = false;
    };
    CurrentDesk GetCurrentDesk();
    CurrentDesk GetCurrentDesk() const { return const_cast<EnginePassenger*>(this)->GetCurrentDesk(); }
    // The airline's first expectation of the area in its speed or density list; null (reported
    // once per airline, list and area) when there is none or no satisfaction settings.
    const AirlinePaxSatisfactionTerminalExpectation* SpeedExpectation(Area area) const;
    const AirlinePaxSatisfactionTerminalExpectation* DensityExpectation(Area area) const;
    // No desk of a kind is open: the journey cannot go on.
    void DestroyForMissingDesk(const std::string& deskKind);

    // Read by every frame's step: kept together at the front, so that a frame touches few cache
    // lines of each passenger. _departing mirrors _onDeparture (set once, at construction) without
    // the property's separate allocation.
    bool _departing = false;
    bool _needsDestroy = false;
    PassengerState _state = PassengerState::Idle;
    float _speed = 0.0f;
    bool _shopping = false;
    EquipmentProcessStatus _boardingDeskProcessStatus = EquipmentProcessStatus::None;
    EquipmentProcessStatus _checkInProcessStatus = EquipmentProcessStatus::None;
    EquipmentProcessStatus _policeControlProcessStatus = EquipmentProcessStatus::None;
    EquipmentProcessStatus _securityGateProcessStatus = EquipmentProcessStatus::None;
    airport::DestinationQuery _destinationQuery;
    airport::EngineCheckInDesk* _engineCheckInDesk = nullptr;
    airport::EngineSecurityGate* _engineSecurityGate = nullptr;
    // Held in place: every twin but one of an airline without settings has one.
    std::optional<PAXSatisfaction> _satisfaction;
    // Made on first use (see PassedBoardingDesk()); until then the plain value holds the state.
    mutable std::optional<rx::ReactiveProperty<bool>> _passedBoardingDesk;
    bool _passedBoardingDeskValue = false;
    int64_t _boardingDeskActionProcessStartTime = 0;
    int64_t _boardingDeskEntryTime = 0;
    int64_t _boardingDeskExitTime = 0;
    int64_t _boardingDeskGoToActionPointStartTime = 0;
    int64_t _boardingDeskLeaveActionPointTime = 0;
    int64_t _boardingWaveDelay = 0;
    int64_t _checkInDeskEntryTime = 0;
    int64_t _checkInDeskGoToActionPointStartTime = 0;
    int64_t _checkInActionProcessStartTime = 0;
    int64_t _checkInDeskLeaveActionPointTime = 0;
    int64_t _checkinDeskExitTime = 0;
    PAXFlight* _flight = nullptr;
    int64_t _spawnTime = 0;
    mutable std::optional<rx::ReactiveProperty<bool>> _onDeparture;
    int32_t _passengerIndex = 0;
    int32_t _uniqueId = 0;
    IEngineEquipmentWithQueue* _currentEquipmentUsed = nullptr;
    // False once the passenger took itself out of that desk's current passengers: leaving the
    // world then skips the search of a list that holds a replayed chunk's passengers.
    bool _mayBeInCurrentEquipment = false;
    // The gate area's state. The equipment tried last is kept by UID, so that nothing is held of
    // an instance that may go; the seat's package is kept to know its seat is still there.
    EquipmentProcessStatus _currentServiceStatus = EquipmentProcessStatus::None;
    PAXSatisfaction::RollPtr _currentRoll;
    int64_t _timeToNextSearchCheck = 0;
    int64_t _timeToGiveUpSearch = 0;
    int64_t _timeToNextServiceRoll = 0;
    IPAXServiceEngineEquipment* _currentServiceEquipment = nullptr;
    std::string _lastServiceEquipmentTried;
    // The current equipment counts the passenger among those inside (admitted at its entry).
    bool _countedInCurrentService = false;
    int64_t _currentShopActionStartTime = 0;
    const EngineGridCell* _currentCell = nullptr;
    int32_t _walkingRandomPositionIndex = 0;
    EnginePassengerWaitingPoint* _engineWaitingPoint = nullptr;
    const EngineSeatPackage* _engineWaitingPointSeatPackage = nullptr;
    rx::Disposable _timeToDelayWarning;
    int64_t _policeControlEntryTime = 0;
    int64_t _policeControlGoToActionPointStartTime = 0;
    int64_t _policeControlActionProcessStartTime = 0;
    int64_t _policeControlLeaveActionPointTime = 0;
    int64_t _policeControlExitTime = 0;
    int64_t _terminalExitTime = 0;
    std::string _randomSeedBaseString;  // only when _randomSeedHashPrefix is unusable
    SeedHashPrefix _randomSeedHashPrefix;
    size_t _worldListSlot = static_cast<size_t>(-1);
    rx::Disposable _densityCheckDisposable;
    int64_t _securityGateActionProcessStartTime = 0;
    int64_t _securityGateEntryTime = 0;
    int64_t _securityGateExitTime = 0;
    int64_t _securityGateGoToActionPointStartTime = 0;
    int64_t _securityGateLeaveActionPointTime = 0;
    rx::Disposable _currentServiceDisposable;
    std::optional<rx::ReactiveDictionary<std::string, int32_t>> _spendingsByServiceTag;
    // The read-write record.
    airport::EnginePoliceControl* _enginePoliceControl = nullptr;
    airport::EngineBoardingDesk* _engineBoardingDesk = nullptr;
    airport::EngineAircraft* _engineAircraft = nullptr;
    airport::EngineRamp* _engineRamp = nullptr;
    airport::EngineEntry* _engineEntry = nullptr;
    int64_t _rampExitTime = 0;
    bool _countAsBoarded = false;
    int64_t _boardingTheoreticalStartTime = 0;
    int64_t _boardingRealStartTime = 0;
    bool _flightMissed = false;
    EnginePassengerActionPoint* _currentActionPoint = nullptr;
    std::optional<engine::Vector3> _lastExactDestination;
    bool _needsWarp = false;
    float _angularSpeed = 0.0f;
    float _acceleration = 0.0f;
    bool _needsRotationUpdate = false;
    int64_t _beginGateProcessTime = 0;
    int64_t _directlyGoToBoardingDeskTime = 0;
    int64_t _goToExitTime = 0;
};

}  // namespace airport
