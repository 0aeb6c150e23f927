// The steps of GenericEngineAircraft between taxiing in and taxiing out that both kinds share:
// rolling into the ramp along its parking curve (Parking, ParkingDuration game seconds whatever
// the curve's length), the inspection, the requests for ground services and the pushback with
// the choice of its truck, frame by frame in play and in closed form offline.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerOrderData.h"
#include "game/save/rows/FuelOrderRow.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/localization/Localization.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"
#include "game/simulation/aircraft/detail/TruckChoice.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/FuelRequestComputer.h"
#include "game/simulation/aircraft/GenericEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport {
namespace {

// A curve whose points coincide has no direction: the rotation is left as it is.
void FaceAlong(EngineObjectWithRotation& object, engine::Vector3 direction) {
    // The test is on the squared length, so 1e-10 means a direction shorter than 0.00001. Such a
    // vector would give LookRotation nothing to aim at.
    if (direction.SqrMagnitude() < 1e-10f) return;
    object.SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

}  // namespace

// ---- parking ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartParking(int64_t currentDate) {
    // Park adds to this progress every frame, so a new parking has to begin again from zero.
    _parkingProgress = 0.0f;
    // The end of the taxiing in and the start of the parking are one moment. LightSimulateParking
    // relies on this when it rebuilds the start from _taxiwayInEndTime.
    _taxiwayInEndTime = _parkingStartTime = currentDate;
    // The ramp stays marked as used through the stay; ManageInGamePushback clears the mark in play
    // and LightSimulatePushback does so offline.
    if (_engineRamp) _engineRamp->SetIsCurrentlyUsed(true);
    _status.SetValue(AircraftStatus::Parking);
    if (_engineRamp) _parkingPath = _engineRamp->AircraftPathCurve();
    if (_engineTaxiway && RampIsOnTaxilane()) {
        // The list is taken by reference, so the taxiway's own list changes. The erase-remove pair
        // drops this aircraft wherever it stands, keeps the others in order and does nothing if it
        // is absent.
        std::vector<IEngineAircraft*>& inbound = _engineTaxiway->MovingOnTaxilaneInAircraftList();
        inbound.erase(std::remove(inbound.begin(), inbound.end(), static_cast<IEngineAircraft*>(this)), inbound.end());
    }
    OnTaxiwayPassed(false, true);
}

// The end is tested before moving, so on the frame where the time is up the aircraft keeps the
// pose of the last Park and goes straight to the next step.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameParking(int64_t currentDate) {
    if (ShouldStartStepAfterParking(currentDate)) {
        StartStepAfterParking(currentDate);
        return;
    }
    Park();
}

// The clock ends the parking, not _parkingProgress. With a start at 1000 and a duration of 60, for
// instance, 1059 is still parking and 1060 is not. LightSimulateParking uses the same inclusive
// bound, so play and offline agree on the end.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldStartStepAfterParking(int64_t currentDate) const {
    return IsParking() && currentDate >= _parkingStartTime + ParkingDuration;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::Park() {
    // Without a ramp there is no curve to follow (the taxiing never brings such an aircraft here).
    if (!_engineRamp) return;
    // This value is a factor on the progress, not a distance per second. The fallback of 1 carries
    // the aircraft along the whole curve in exactly ParkingDuration; a factor of 2 brings it to
    // the end in half that time, where it waits for the clock.
    const float parkingSpeed = _aircraftSpeedInfo ? _aircraftSpeedInfo->ParkingSpeed() : 1.0f;
    // The progress is not clamped: the curve holds a progress beyond 1 at its end.
    _parkingProgress += engine::Time::DeltaTime() *
                        (parkingSpeed / static_cast<float>(ParkingDuration) * static_cast<float>(GameEngine::Speed()));
    // Position and heading are read at the same progress, so the nose follows the curve's tangent
    // at the point where the aircraft stands. For example, a frame of 0.02 s at game speed 5, with
    // factor 1 and a duration of 100, adds 0.02 * (1 / 100 * 5) = 0.001.
    SetPosition(_parkingPath.GetPoint(_parkingProgress));
    FaceAlong(*this, _parkingPath.GetDirection(_parkingProgress));
}

// Returns false when the parking was over by now, with its end time stored, and true when now
// falls inside it and the aircraft has been placed accordingly.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateParking(int64_t now) {
    // The curve is fetched even though nothing moves here: if play resumes during the parking,
    // Park reads _parkingPath on the following frames.
    if (_engineRamp) _parkingPath = _engineRamp->AircraftPathCurve();
    _parkingStartTime = _taxiwayInEndTime;
    if (now >= _parkingStartTime + ParkingDuration) {
        // The end is counted from the start, not from now, so the time left over still belongs to
        // the later steps. With a start at 1000, a duration of 60 and now at 5000, the parking
        // ends at 1060.
        _endOfParking.SetValue(_parkingStartTime + ParkingDuration);
        return false;
    }
    // Caught mid-parking: shown already parked.
    _parkingProgress = 1.0f;
    // The start time is kept, so in play the step still lasts until ParkingDuration has run out.
    // Park meanwhile pushes the progress past 1, which leaves the aircraft at the end of the
    // curve.
    WarpToRampParkingAndUpdateStatus(AircraftStatus::Parking);
    return true;
}

// Used by the offline steps that find the aircraft standing on its ramp. Without a ramp the pose
// is left alone and the status still changes.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::WarpToRampParkingAndUpdateStatus(AircraftStatus newStatus) {
    if (_engineRamp) {
        SetPosition(_engineRamp->Position());
        // The parked aircraft faces opposite to the ramp's own rotation: a ramp yaw of 270 gives
        // 90, and 90 gives -90, which is the same heading as 270. Pitch and roll are dropped so
        // that it stands level.
        const float yaw = _engineRamp->Rotation().EulerAngles().y - 180.0f;
        SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
    _status.SetValue(newStatus);
    // The offline path does not go through StartParking, so the ramp has to be marked as used here
    // as well.
    if (_engineRamp) _engineRamp->SetIsCurrentlyUsed(true);
}

// ---- inspection ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartInspection(int64_t currentDate) {
    // The start is stored before the status changes, and the flight receives the same value, so
    // aircraft and flight agree on when the inspection began.
    _inspectionStartTime = currentDate;
    _status.SetValue(AircraftStatus::BeingInspected);
    _flight->SetRealInspectionStartTime(_inspectionStartTime);
}

// Same convention as LightSimulateParking: false once the step is over by now, true when the
// aircraft is caught in it.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateInspection(int64_t now, const std::function<void()>& setInspectionStartTime,
                                                                             const std::function<void()>& setInspectionEndDataAction) {
    // This callback has to run first, because the next line reads _inspectionStartTime. If it is
    // empty, the value already in the member is used.
    if (setInspectionStartTime) setInspectionStartTime();
    _inspectionEndTime = _inspectionStartTime + InspectionDuration();
    if (now >= _inspectionEndTime) {
        // Runs when the inspection is over, after _inspectionEndTime has been set, so the action
        // can rely on that time.
        if (setInspectionEndDataAction) setInspectionEndDataAction();
        return false;
    }
    WarpToRampParkingAndUpdateStatus(AircraftStatus::BeingInspected);
    return true;
}

// ---- service requests ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::AskForServices(int64_t currentDate) {
    TryToAskForFuel(currentDate);
}

// Asks at once if the depots hold fuel. Otherwise it leaves two waits behind, one on the depots'
// contents and one on the player's fuel order.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TryToAskForFuel(int64_t currentDate) {
    const std::vector<EngineFuelDepot*> depots = SimulationEngine::EngineFuelDepots();
    float fuel = 0.0f;
    for (const EngineFuelDepot* depot : depots)
        if (depot) fuel += depot->CurrentFuel().Value();
    // The check is for some fuel, not for enough: depots holding 0, 0.5 and 0 add up to 0.5 and
    // the request goes out. With no depots the sum stays 0 and the aircraft waits.
    if (fuel != 0.0f) {
        AskForFuel(currentDate);
        return;
    }
    engine::Debug::Log("No fuel available");
    // Whichever wait fires first asks, once, and ends both: the other must neither ask a second
    // time nor call into an aircraft that may be gone by then. Both go with the one handle that
    // Reset, DestroyAircraft and the destructor dispose.
    _askForFuelDisposable.Dispose();
    // The request takes the game time at which the wait fires, not currentDate, which may be long
    // past by then. AskForFuel records that time as the start of the refuelling process.
    auto askOnce = [this] {
        _askForFuelDisposable.Dispose();
        AskForFuel(GameEngine::GetTime());
    };
    // The depot side fires on the first amount above zero, so the empty amounts present at
    // subscription do not trigger it. The order side fires when a pending order ends: a quantity
    // going from 500 to 0, or from 500 to no row, passes, while no row to 500 or 500 to 300 does
    // not.
    rx::Disposable depotWait;
    std::vector<rx::Observable<float>> depotFuels;
    for (const EngineFuelDepot* depot : depots)
        if (depot) depotFuels.push_back(depot->CurrentFuel());
    // With no depot at all there is nothing to wait for on that side.
    if (!depotFuels.empty())
        depotWait = rx::Merge(std::move(depotFuels)).Where([](float value) { return value > 0.0f; }).First().Subscribe([askOnce](float) {
            askOnce();
        });
    // The value at subscription time is not a change: the first pair is that value and the next.
    const rx::Disposable orderWait = PlayerOrderData::CurrentFuelOrder()
                                         .Pairwise()
                                         .Where([](const rx::Pair<std::shared_ptr<FuelOrderRow>>& change) {
                                             // A delivered order leaves a row of zeros.
                                             return change.Previous != nullptr && change.Previous->FuelQuantity() > 0 &&
                                                    (change.Current == nullptr || change.Current->FuelQuantity() == 0);
                                         })
                                         .First()
                                         .Subscribe([askOnce](const rx::Pair<std::shared_ptr<FuelOrderRow>>&) { askOnce(); });
    // Both subscriptions are folded into a single handle, so one Dispose ends the two waits
    // together. Storing only one of them would leave the other holding a pointer to this aircraft.
    _askForFuelDisposable = rx::Disposable::Create([depotWait, orderWait] {
        depotWait.Dispose();
        orderWait.Dispose();
    });
}

// The process start is recorded before the outcome is known, so it is set even when CanRefuel
// refuses or no truck is found.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::AskForFuel(int64_t currentDate) {
    _refuelProcessStartTime = currentDate;
    // A vector of stations does not convert to a vector of their base type, so the pointers are
    // copied one by one. Null stations are dropped, which lets AskForService take an empty list to
    // mean that there is no station.
    std::vector<IEngineServiceEquipment*> stations;
    for (EngineFuelStation* station : SimulationEngine::EngineFuelStations())
        if (station) stations.push_back(station);
    // The lambda is called inside AskForService and not kept there, so capturing this creates no
    // lifetime to manage.
    AskForService(currentDate, [this] { return CanRefuel(); }, stations, kFuelServiceId, HistoryRecordId::TooFewFuelTrucks,
                  platform::Localization::Translate(kTooFewFuelTrucksKey));
}

// Tries in turn a free vehicle, then the busy one expected to be available first, and tags a
// failure when there is neither. Vehicles without their required agents are not considered.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::AskForService(int64_t currentDate, const std::function<bool()>& canUseService,
                                                                   const std::vector<IEngineServiceEquipment*>& equipments,
                                                                   const std::string& serviceId, HistoryRecordId idNotEnoughTrucks,
                                                                   const std::string& descriptionNotEnoughTrucks) {
    // A missing predicate counts as a refusal. A refusal is silent: no failure is tagged and no
    // history item is recorded.
    if (!canUseService || !canUseService()) return;
    // Having no equipment gets its own failure key, distinct from the one at the end for equipment
    // that offers no usable vehicle. This exit also skips the history item.
    if (equipments.empty()) {
        TagVehicleFailure(EngineVehicleFailure(serviceId, kNoEquipmentKey));
        return;
    }
    // Free and busy vehicles are collected together, in the order of the equipment, because the
    // busy ones are needed if the search for a free one fails.
    std::vector<IEngineVehicle*> candidates;
    for (const IEngineServiceEquipment* equipment : equipments) {
        if (!equipment) continue;
        for (IEngineVehicle* vehicle : equipment->GetEngineVehicles())
            if (vehicle && vehicle->HasRequiredAgents()) candidates.push_back(vehicle);
    }
    for (IEngineVehicle* vehicle : candidates) {
        // The first vehicle not serving an aircraft wins, in list order; distance plays no part.
        if (vehicle->ServingAircraft().Value()) continue;
        // StartProcess takes no aircraft, so this one has to be in the vehicle's queue before the
        // process starts.
        vehicle->EnqueueAircraft(currentDate, this);
        // Every refilling vehicle is a service vehicle; a plain vehicle has no service to start.
        if (auto* serviceVehicle = dynamic_cast<IEngineServiceVehicle*>(vehicle)) serviceVehicle->StartProcess();
        return;
    }
    // Reached when no candidate is free, whether the aircraft then joins a queue or gets no
    // vehicle at all, so the player is told of the shortage in both cases.
    PlayerHistoryData::RecordHistoryItem(idNotEnoughTrucks, descriptionNotEnoughTrucks, kNotEnoughTrucksHistoryExpiration, true);
    // The sort is stable, so vehicles available at the same time keep their list order: with times
    // 300, 120 and 120, the first of the two at 120 is taken. It reorders the local list, not the
    // equipment's.
    if (!candidates.empty()) {
        // It serves this aircraft when its queue reaches it.
        std::stable_sort(candidates.begin(), candidates.end(), [](const IEngineVehicle* a, const IEngineVehicle* b) {
            return a->TheoreticalNextTimeItIsAvailable() < b->TheoreticalNextTimeItIsAvailable();
        });
        candidates.front()->EnqueueAircraft(currentDate, this);
        return;
    }
    // Equipment exists, but none of its vehicles has the agents it requires.
    TagVehicleFailure(EngineVehicleFailure(serviceId, kNoTruckKey));
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateFuelService(int64_t saveTime, int64_t now) {
    FuelRequestComputer::LightSimulateFuelService(saveTime, now, this, _landingEndTime);
}

// ---- pushback ----

template <class TFlight, class TAircraftModel>
int GenericEngineAircraft<TFlight, TAircraftModel>::ChoosePushbackTruck(const std::vector<EnginePushbackTruck*>& trucks,
                                                                        engine::Vector3 rampPosition, bool& isFree) {
    // The result is an index into trucks, and RequestPushbackTruck treats a negative one as no
    // truck. isFree tells it whether to start the chosen truck or to queue behind its current
    // work.
    return detail::ChooseTruck(trucks, rampPosition, isFree);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::RequestPushbackTruck(int64_t currentDate) {
    const std::vector<EnginePushbackTruck*> trucks = SimulationEngine::GetAllUsablePushbackTrucks();
    // The aircraft's own position is the starting value, and it stands if RampPosition writes
    // nothing.
    engine::Vector3 rampPosition = Position();
    RampPosition(rampPosition);
    bool isFree = false;
    const int chosen = ChoosePushbackTruck(trucks, rampPosition, isFree);
    // The default truck is always usable once the start-up has built it; before that the aircraft
    // has no truck and pushes back by itself.
    if (chosen < 0) return;
    // The truck is remembered even when it is busy, because StartPushback, ManageInGamePushback
    // and LightSimulatePushback reach it through this member.
    _pushbackTruck = trucks[static_cast<size_t>(chosen)];
    if (isFree)
        _pushbackTruck->StartProcess(currentDate, this);
    else
        _pushbackTruck->EnqueueAircraft(currentDate, this);
}

// Starts the pushback at once if the taxiway link behind the ramp is empty, and otherwise waits
// for it to clear.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TryStartPushback(int64_t currentDate) {
    // The links have to be set up first, since the front one is read just below as the stretch the
    // aircraft will back onto.
    InitTaxiwayOutLinks(currentDate);
    TaxiwayLink* behindRamp = _taxiwayLinks.empty() ? nullptr : _taxiwayLinks.front();
    // Without any link there is nothing to be blocked by, so the pushback starts straight away.
    if (!behindRamp || behindRamp->AircraftCount().Value() < 1) {
        StartPushback(currentDate);
        return;
    }
    _status.SetValue(AircraftStatus::WaitingForPushback);
    // Ends a wait left from an earlier call; two live waits would start the pushback twice.
    _pushbackWaitDisposable.Dispose();
    // First makes the wait fire once, and the end-of-frame scheduler keeps StartPushback from
    // running inside the notification of the count. The lambda holds a raw this, so the handle
    // must be disposed before the aircraft goes away. The start date is read when it fires, as
    // currentDate is stale by then.
    _pushbackWaitDisposable = behindRamp->AircraftCount()
                                  .Where([](int32_t count) { return count == 0; })
                                  .First()
                                  .ObserveOn(rx::Scheduler::MainThreadEndOfFrame())
                                  .Subscribe([this](int32_t) { StartPushback(GameEngine::GetTime()); });
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartPushback(int64_t currentDate) {
    // Pushback adds to this progress each frame, as Park does with its own, so it restarts from
    // zero.
    _pushbackProgress = 0.0f;
    _pushbackStartTime = currentDate;
    _status.SetValue(AircraftStatus::Pushback);
    // An aircraft for which no truck was chosen has a null pointer here and moves back alone.
    if (_pushbackTruck) _pushbackTruck->StartPushback();
    if (_engineRamp) _pushbackPath = _engineRamp->PushbackCurve();
    if (_engineTaxiway && RampIsOnTaxilane()) {
        std::vector<IEngineAircraft*>& outbound = _engineTaxiway->MovingOnTaxilaneOutAircraftList();
        // The search keeps the aircraft from being listed twice if the pushback is started again.
        // This is the outbound counterpart of the removal from the inbound list in StartParking.
        if (std::find(outbound.begin(), outbound.end(), static_cast<IEngineAircraft*>(this)) == outbound.end()) outbound.push_back(this);
        _onTaxilane = true;
    }
    SetTaxiwayStep(0);
}

// The last frame closes the step in order: the end time is stored, the truck is released and the
// ramp is freed before the taxiing out begins.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGamePushback(int64_t currentDate) {
    if (ShouldStartTaxiwayOut(currentDate)) {
        _pushbackEndTime = currentDate;
        if (_pushbackTruck) _pushbackTruck->EndPushback();
        if (_engineRamp) _engineRamp->SetIsCurrentlyUsed(false);
        StartGoToRunway(currentDate);
        return;
    }
    Pushback();
}

// Works like Park, with PushbackDuration and the pushback curve, and with the same ParkingSpeed
// factor. For example, a frame of 0.05 s at game speed 2, with factor 1 and a duration of 40, adds
// 0.05 * (1 / 40 * 2) = 0.0025.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::Pushback() {
    if (!_engineRamp) return;
    const float parkingSpeed = _aircraftSpeedInfo ? _aircraftSpeedInfo->ParkingSpeed() : 1.0f;
    _pushbackProgress += engine::Time::DeltaTime() *
                         (parkingSpeed / static_cast<float>(PushbackDuration) * static_cast<float>(GameEngine::Speed()));
    SetPosition(_pushbackPath.GetPoint(_pushbackProgress));
    // Moving backwards: the nose points against the motion.
    FaceAlong(*this, -_pushbackPath.GetDirection(_pushbackProgress));
}

// The caller has to fetch _pushbackPath beforehand, since it is read here without looking at the
// ramp. The nose points against the motion, as in Pushback, so resuming play causes no turn on the
// spot. The time argument is unused.
template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::WarpToStartOfPushbackAndUpdateStatus(AircraftStatus newStatus, int64_t) {
    SetPosition(_pushbackPath.GetPoint(0.0f));
    FaceAlong(*this, -_pushbackPath.GetDirection(0.0f));
    _status.SetValue(newStatus);
}

// The truck decides the outcome, since its own schedule fixes when the pushback starts and ends.
// Returns true when the aircraft is still at the ramp or in its pushback at now, and false when
// the pushback is over.
template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulatePushback(int64_t saveTime, int64_t now) {
    // Needed before the switch, because the warp to the start of the pushback reads this curve.
    if (_engineRamp) _pushbackPath = _engineRamp->PushbackCurve();
    EnginePushbackTruck* truck = _pushbackTruck;
    // No truck called yet, or it still serves the aircraft queued before: parked, boarding.
    if (!truck || truck->IsQueued()) {
        WarpToRampParkingAndUpdateStatus(AircraftStatus::Boarding);
        return true;
    }
    switch (truck->LightSimulate(saveTime, now, this, PushbackDuration)) {
        case EnginePushbackTruck::kPushbackInProgress:
            // The truck's start time is passed, not now, so the recorded start is the moment at
            // which the pushback really began.
            TryStartPushback(truck->PushbackStartTime());
            // A pushback caught midway is shown from the beginning of its curve, not at the point
            // it would have reached.
            WarpToStartOfPushbackAndUpdateStatus(AircraftStatus::Pushback, now);
            InitTaxiwayOutLinks(truck->PushbackStartTime());
            return true;
        case EnginePushbackTruck::kPushbackDone:
            // The times come from the truck, so the later steps start from when the pushback ended
            // and not from now. For a pushback from 2000 to 2090 with now at 9000, the taxiing out
            // and the last link time both begin at 2090.
            _pushbackStartTime = truck->PushbackStartTime();
            _pushbackEndTime = truck->PushbackEndTime();
            _lastLinkEndTime = _pushbackEndTime;
            if (_engineRamp) {
                _engineRamp->SetIsCurrentlyUsed(false);
                // The ramp is recorded as freed at the past end of the pushback, which may lie
                // well before now.
                _engineRamp->SetLastFreedTime(_pushbackEndTime);
            }
            _taxiwayOutStartTime = _pushbackEndTime;
            // The links are set up with the start of the pushback, not its end, which is also the
            // date TryStartPushback hands over in play.
            InitTaxiwayOutLinks(_pushbackStartTime);
            OnRampPassed(false);
            return false;
        default:  // not started at now: the truck comes later
            WarpToRampParkingAndUpdateStatus(AircraftStatus::Boarding);
            return true;
    }
}

// The members defined here, for the two kinds (the class itself is instantiated in
// GenericEngineAircraft.cpp).
#define AIRPORT_PARKING_MEMBERS(F, M)                                                                                      \
    template void GenericEngineAircraft<F, M>::StartParking(int64_t);                                                     \
    template void GenericEngineAircraft<F, M>::ManageInGameParking(int64_t);                                              \
    template bool GenericEngineAircraft<F, M>::ShouldStartStepAfterParking(int64_t) const;                                \
    template void GenericEngineAircraft<F, M>::Park();                                                                    \
    template bool GenericEngineAircraft<F, M>::LightSimulateParking(int64_t);                                             \
    template void GenericEngineAircraft<F, M>::WarpToRampParkingAndUpdateStatus(AircraftStatus);                          \
    template void GenericEngineAircraft<F, M>::StartInspection(int64_t);                                                  \
    template bool GenericEngineAircraft<F, M>::LightSimulateInspection(int64_t, const std::function<void()>&,             \
                                                                       const std::function<void()>&);                     \
    template void GenericEngineAircraft<F, M>::AskForServices(int64_t);                                                   \
    template void GenericEngineAircraft<F, M>::TryToAskForFuel(int64_t);                                                  \
    template void GenericEngineAircraft<F, M>::AskForFuel(int64_t);                                                       \
    template void GenericEngineAircraft<F, M>::AskForService(int64_t, const std::function<bool()>&,                       \
                                                             const std::vector<IEngineServiceEquipment*>&, const std::string&, \
                                                             HistoryRecordId, const std::string&);                        \
    template void GenericEngineAircraft<F, M>::LightSimulateFuelService(int64_t, int64_t);                                \
    template int GenericEngineAircraft<F, M>::ChoosePushbackTruck(const std::vector<EnginePushbackTruck*>&, engine::Vector3, \
                                                                  bool&);                                                 \
    template void GenericEngineAircraft<F, M>::RequestPushbackTruck(int64_t);                                             \
    template void GenericEngineAircraft<F, M>::TryStartPushback(int64_t);                                                 \
    template void GenericEngineAircraft<F, M>::StartPushback(int64_t);                                                    \
    template void GenericEngineAircraft<F, M>::ManageInGamePushback(int64_t);                                             \
    template void GenericEngineAircraft<F, M>::Pushback();                                                                \
    template void GenericEngineAircraft<F, M>::WarpToStartOfPushbackAndUpdateStatus(AircraftStatus, int64_t);             \
    template bool GenericEngineAircraft<F, M>::LightSimulatePushback(int64_t, int64_t);
// The template bodies are visible in this file alone, so other files link against these explicit
// instantiations. A member added here needs a matching line in the macro, with the same signature,
// or its callers elsewhere fail to link.
AIRPORT_PARKING_MEMBERS(PAXFlight, AircraftModel)
AIRPORT_PARKING_MEMBERS(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_PARKING_MEMBERS

}  // namespace airport
