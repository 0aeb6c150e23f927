// The offline steps of the passenger aircraft: the chain from landing to take-off, each step timed
// from the one before, stopping at the first one still under way at `now`, which places the
// aircraft and its trucks as they stand then. The stair and pushback trucks are booked against
// their reservations so that the aircraft replayed one after the other never share a truck.
#include "game/simulation/aircraft/EngineAircraft.h"

#include <algorithm>
#include <optional>

#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/aircraft/InspectionRequestComputer.h"
#include "game/simulation/aircraft/MealsRequestComputer.h"
#include "game/simulation/aircraft/detail/TruckChoice.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {

// The chain runs first because the ramp leave time is worked out from what it leaves behind: the
// status, _endOfBoarding and the pushback times. A false result alone does not prove that the
// aircraft has left, since the chain also gives false for a cancelled or held flight; the end of
// boarding must be set too.
bool EngineAircraft::RunLightSimulation(int64_t saveTime, int64_t now) {
    const bool result = RunLightSimulationChain(saveTime, now);
    // The replayed passengers' deadline: play takes passengers until the pushback starts, whenever
    // that is, not until the planned taxi-out.
    const bool left = static_cast<int>(_status.Value()) >= static_cast<int>(AircraftStatus::WaitingForPushback) ||
                      (!result && _endOfBoarding != 0);
    // Kept when the aircraft has not left, so the replayed passengers get no deadline yet.
    int64_t leave = PAXFlight::StillAtRamp;
    if (left) {
        // The latest of the known times wins: with boarding ending at 1000, a pushback start of
        // 1040 and a truck time of 1030, the flight leaves at 1040.
        leave = std::max(_endOfBoarding, _pushbackStartTime);
        if (const EnginePushbackTruck* truck = PushbackTruck()) leave = std::max(leave, truck->PushbackStartTime());
    }
    _flight->SetReplayRampLeaveTime(_flight->IsCancelled() ? 0 : leave);
    return result;
}

// A step gives true to stop the replay and false to let the next one run. The order matters
// because each step reads times written by the one before: the disembarkation end starts the
// inspection, whose end starts the waiting, which can push back the boarding start, from which the
// end of boarding follows.
bool EngineAircraft::RunLightSimulationChain(int64_t saveTime, int64_t now) {
    if (_flight->IsCancelled() || IsHeldApproaching()) return false;
    if (LightSimulateFromLandingToParking(saveTime, now)) return true;
    // False from the landing part can also mean that the flight was cancelled or has not landed,
    // so both are checked before any ramp step is timed.
    if (_flight->IsCancelled() || IsApproaching()) return false;
    if (LightSimulateDisembarkation(saveTime, now)) return true;
    if (LightSimulateInspection(saveTime, now)) return true;
    if (LightSimulateWaiting(now)) return true;
    if (LightSimulateBoardingProcess(saveTime, now)) return true;
    return LightSimulateFromPushbackToTakeOff(saveTime, now);
}

bool EngineAircraft::LightSimulateFromLandingToParking(int64_t saveTime, int64_t now) {
    // Done before the replay starts, because LightSimulateWaiting and LightSimulateBoardingProcess
    // build on the planned boarding start.
    UpdateBoardingStartTime();
    return GenericEngineAircraft::LightSimulateFromLandingToParking(saveTime, now);
}

bool EngineAircraft::LightSimulateLanding(int64_t saveTime, int64_t now) {
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, _flight->FlightId() + " Landed in simulation");
    // A model that needs stairs cannot be served without a usable stair truck, so the flight is
    // cancelled. The false returned here does not mean landed; RunLightSimulationChain tells the
    // two apart by IsCancelled.
    if (NeedsStairTruck() && SimulationEngine::GetAllUsableStairTrucks().empty() && FlightCanBeCancelled()) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightCancelled,
                                                  _flight->FlightId() + " cancelled from lack of stairtruck in simulation");
        CancelFlight();
        return false;
    }
    // A flight whose ramp is not registered has no desks to check; it is replayed as play flies it.
    const auto* ramp = dynamic_cast<const airport::EngineRamp*>(_engineRamp);
    if (ramp && ramp->BoardingDesks.empty()) {
        DebugUtils::ReportIssue(
            RampWithNoDeskCustomException(DebugUtils::CreateDebugMessage(RampWithNoDeskCustomException::Reason(_flight->FlightId()))));
        CancelFlight();
        return false;
    }
    if (GenericEngineAircraft::LightSimulateLanding(saveTime, now)) return true;
    // The base step also gives false for a flight that was cancelled or is still approaching.
    // Catering is timed from _landingEndTime, so it is replayed only after a real landing.
    if (!_flight->IsCancelled() && !IsApproaching() && CanGetCatering())
        MealsRequestComputer::LightSimulateCateringService(saveTime, now, this, _landingEndTime);
    return false;
}

bool EngineAircraft::LightSimulateParking(int64_t now) {
    const bool parking = GenericEngineAircraft::LightSimulateParking(now);
    // Brings a request time still ahead of now into the past, so that the booking below is not
    // refused as too early. At now = 450, a request time of 500 becomes 449, while 400 stays 400.
    _stairTruckForDisembarkationRequestTime = std::min(_stairTruckForDisembarkationRequestTime, now - 1);
    // When parking is already over, the booking is left to LightSimulateDisembarkation, which asks
    // from the end of parking.
    if (!parking) return false;
    LightSimulationCallStairTruckIfNeeded(now, _stairTruckForDisembarkationRequestTime, true);
    return true;
}

void EngineAircraft::PlaceAircraftOnTaxiwayIn(int64_t now, int64_t taxiwayInDuration) {
    GenericEngineAircraft::PlaceAircraftOnTaxiwayIn(now, taxiwayInDuration);
    // The request time is not brought forward here: an aircraft still taxiing before that time
    // books nothing, and ManageInGameTaxiwayIn asks for the truck later in play.
    LightSimulationCallStairTruckIfNeeded(now, _stairTruckForDisembarkationRequestTime, true);
}

void EngineAircraft::LightSimulationCallStairTruckIfNeeded(int64_t now, int64_t requestTime, bool forDisembark) {
    if (_stairTruck || !NeedsStairTruck() || now < requestTime) return;
    const std::vector<EngineStairTruck*> trucks = SimulationEngine::GetAllUsableStairTrucks();
    engine::Vector3 rampPosition = Position();
    RampPosition(rampPosition);
    // Starts as the request time and is handed to the choice, which reports through it when the
    // chosen truck is free.
    int64_t available = requestTime;
    const int chosen = detail::ChooseTruckOffline(trucks, rampPosition, requestTime, static_cast<IEngineAircraft*>(this), available);
    if (chosen < 0) return;
    _stairTruck = trucks[static_cast<size_t>(chosen)];
    const int64_t start = std::max(available, requestTime);
    // With a request at 100 and a truck free at 160, the start is 160: at now = 150 the aircraft
    // is queued, at now = 200 the truck is called as of 160.
    if (now < available) {
        _stairTruck->SimulationEnqueueAircraft(start, this, std::nullopt);
        _stairTruck->SetIsQueued(true);
    } else {
        _stairTruck->LightSimulateCall(now, start, this);
        _stairTruck->SetIsQueued(false);
    }
    // The truck is not at the ramp yet, so its arrival in play has to start the step. If a later
    // replay finds it arrived, that step disposes of this wait itself.
    if (_stairTruck->IsQueued() || _stairTruck->ArrivalAtRampTime() > now) {
        if (forDisembark)
            SubscribeToStairTruckArrivalAtRamp([this](int64_t date) { StartDisembarkation(date); });
        else
            SubscribeToStairTruckArrivalAtRamp([this](int64_t date) { StartBoarding(date); });
    }
}

bool EngineAircraft::LightSimulateDisembarkation(int64_t saveTime, int64_t now) {
    const int64_t endOfParking = _endOfParking.Value();
    // Does nothing when taxiing in or parking already booked a truck.
    LightSimulationCallStairTruckIfNeeded(now, endOfParking, true);
    if (NeedsStairTruck() && _stairTruck) {
        if (_stairTruck->IsQueued() || _stairTruck->ArrivalAtRampTime() > now) {
            WarpToRampParkingAndUpdateStatus(AircraftStatus::WaitingForDisembarkation);
            return true;
        }
        // Both the stairs and the end of parking are needed: parking over at 300 and a truck
        // arriving at 320 give 320, while a truck there at 280 gives 300.
        _disembarkationStartTime = std::max(_stairTruck->ArrivalAtRampTime(), endOfParking);
        // The step has been started here, so the arrival reaction must not start it again in play.
        _waitingForStairTruckDisposable.Dispose();
    } else {
        _disembarkationStartTime = endOfParking;
    }
    _flight->SetRealDisembarkationStartTime(_disembarkationStartTime);
    _disembarkingPassengerFlow = SimulationUtils::GetPassengerFlowOnArrival(*_flight, *this);
    // The last passenger's time ends the step; an empty flow ends it at once. This must be read
    // before SimulateSpawnOnArrivalPassengers, which removes passengers from the flow.
    _disembarkationEndTime =
        _disembarkingPassengerFlow->N() > 0 ? _disembarkingPassengerFlow->Values().back()->Time : _disembarkationStartTime;
    if (_stairTruck)
        _stairTruck->UpdateReservation(_flight->FlightId(), ReservationReason::StairTruckDisembark,
                                       _disembarkationEndTime - _stairTruck->CallTime());
    SimulateSpawnOnArrivalPassengers(now);
    if (now < _disembarkationEndTime) {
        WarpToRampParkingAndUpdateStatus(AircraftStatus::Disembarking);
        if (_stairTruck) _stairTruck->SetPositionInSimulation(now, _stairTruck->Position());
        return true;
    }
    if (_stairTruck) {
        _stairTruck->LightSimulateLeave(now, _disembarkationEndTime);
        // Cleared so that boarding can book a truck again; LightSimulationCallStairTruckIfNeeded
        // returns at once while one is assigned.
        _stairTruck = nullptr;
    }
    // Once: an aircraft replayed again by a later chunk disembarked in an earlier one.
    if (saveTime < _disembarkationEndTime)
        platform::Messenger::Broadcast<PaxStage, int32_t>(BroadcastEvents::PAXChangedStage, PaxStage::Disembarking, Pax());
    return false;
}

// Relies on the flow being in time order, as it stops at the first passenger not yet due. With 180
// aboard and times 10, 20 and 30, now = 25 lets two out and leaves 178; the third stays in the
// flow for play. A null entry is dropped without lowering the count.
void EngineAircraft::SimulateSpawnOnArrivalPassengers(int64_t now) {
    _currentPaxInAircraft = Pax();
    if (!_disembarkingPassengerFlow) return;
    auto& values = _disembarkingPassengerFlow->Values();
    while (!values.empty() && values.front()->Time < now) {
        EnginePassenger* passenger = values.front()->Value;
        values.erase(values.begin());
        if (passenger) SimulateDisembarkPassenger(*passenger);
    }
}

void EngineAircraft::SimulateDisembarkPassenger(EnginePassenger& passenger) {
    passenger.SetEngineAircraft(this);
    DisembarkingPassengersToSimulate.push_back(&passenger);
    --_currentPaxInAircraft;
}

// The two callbacks tie the shared inspection step to its neighbours: it starts when disembarking
// ends, and its end becomes the start of the waiting. The inspection service is replayed whether
// or not the step is still under way.
bool EngineAircraft::LightSimulateInspection(int64_t saveTime, int64_t now) {
    const bool inspected = GenericEngineAircraft::LightSimulateInspection(
        now,
        [this] {
            _inspectionStartTime = _disembarkationEndTime;
            _flight->SetRealInspectionStartTime(_inspectionStartTime);
        },
        [this] { _waitingStartTime = _inspectionEndTime; });
    if (CanGetInspection()) InspectionRequestComputer::LightSimulateInspectionService(saveTime, now, this, _disembarkationEndTime);
    return inspected;
}

bool EngineAircraft::LightSimulateWaiting(int64_t now) {
    // An inspection that ran past the planned boarding time delays the boarding, as in play, where
    // the boarding starts only from Waiting.
    _boardingStartTime = std::max(_boardingStartTime, _waitingStartTime);
    // Asked for ahead of the boarding, so the truck can already be booked while the aircraft is
    // still waiting.
    LightSimulationCallStairTruckIfNeeded(now, _stairTruckForBoardingRequestTime, false);
    if (now >= _boardingStartTime) return false;
    WarpToRampParkingAndUpdateStatus(AircraftStatus::Waiting);
    return true;
}

bool EngineAircraft::LightSimulateBoardingProcess(int64_t saveTime, int64_t now) {
    LightSimulationCallStairTruckIfNeeded(now, _boardingStartTime, false);
    if (NeedsStairTruck() && _stairTruck) {
        if (_stairTruck->IsQueued() || _stairTruck->ArrivalAtRampTime() > now) {
            WarpToRampParkingAndUpdateStatus(AircraftStatus::WaitingForBoarding);
            return true;
        }
        // A late truck delays the start of boarding; an early one does not bring it forward.
        _boardingStartTime = std::max(_stairTruck->ArrivalAtRampTime(), _boardingStartTime);
        _waitingForStairTruckDisposable.Dispose();
    }
    _flight->SetRealBoardingTime(_boardingStartTime);
    const PAXAircraftType* type = AircraftType();
    // A late start shortens the boarding before it moves the end. With a planned start of 1000 and
    // a duration of 600, starting at 1200 still ends at 1600, while starting at 1700 ends at 1700,
    // so the end never precedes the start.
    _endOfBoarding = std::max(_flight->TheoreticalBoardingTime() + (type ? int64_t{type->BoardingDuration()} : 0), _boardingStartTime);
    if (_stairTruck)
        _stairTruck->UpdateReservation(_flight->FlightId(), ReservationReason::StairTruckBoarding, _endOfBoarding - _boardingStartTime);

    // The pushback truck is called ahead of the end of boarding, so it can be booked while
    // passengers still board: an end at 1600 and a lead of 120 give a call at 1480. Without the
    // flow configuration the call falls at the end itself.
    const int64_t call = _endOfBoarding - (aircraftFlowInfo ? aircraftFlowInfo->PushbackRequestBeforeTaxiwayOut() : 0);
    if (call < now && !_pushbackTruck) {
        const std::vector<EnginePushbackTruck*> trucks = SimulationEngine::GetAllUsablePushbackTrucks();
        engine::Vector3 rampPosition = Position();
        RampPosition(rampPosition);
        int64_t available = call;
        const int chosen = detail::ChooseTruckOffline(trucks, rampPosition, call, static_cast<IEngineAircraft*>(this), available);
        if (chosen >= 0) {
            EnginePushbackTruck* truck = trucks[static_cast<size_t>(chosen)];
            SetPushbackTruck(truck);
            // Set before the truck is called or queued, because it may arrive while boarding is
            // still going on.
            truck->SetMinimumPushbackTime(_endOfBoarding);
            const int64_t start = std::max(available, call);
            // A truck that comes free exactly at now is queued here, whereas the stair truck
            // booking calls it.
            if (available < now) {
                truck->LightSimulateCall(saveTime, now, start, this);
                truck->SetIsQueued(false);
            } else {
                truck->SimulationEnqueueAircraft(start, this, std::nullopt);
                truck->SetIsQueued(true);
            }
        }
    }

    if (now >= _endOfBoarding) {
        if (_stairTruck) {
            _stairTruck->LightSimulateLeave(now, _endOfBoarding);
            _stairTruck = nullptr;
        }
        return false;
    }
    SetAircraftAsCurrentlyBoarding(now);
    if (_stairTruck) _stairTruck->SetPositionInSimulation(now, _stairTruck->Position());
    return true;
}

void EngineAircraft::SetAircraftAsCurrentlyBoarding(int64_t now) {
    WarpToRampParkingAndUpdateStatus(AircraftStatus::Boarding);
    const PAXAircraftType* type = AircraftType();
    const int32_t waves = type ? type->BoardingWavesCount() : 0;
    const int64_t waveDuration = type ? int64_t{type->BoardingWaveDuration()} : 0;
    if (waves > 0 && waveDuration > 0)
        engine::Debug::Log("[Simulation] Boarding progress is " +
                           std::to_string(static_cast<float>(now - _boardingStartTime) /
                                          static_cast<float>(static_cast<int64_t>(waves) * waveDuration) * 100.0f) +
                           "%");
    _nextBoardingTriggeredTime = _boardingStartTime;
    // With a start of 1000, waves every 60 and now = 1130, the time steps through 1060 and 1120 to
    // 1180. The wave count caps the loop, so five waves never go beyond 1300 and a zero duration
    // still ends; without a type it stays at the boarding start.
    for (int32_t wave = 0; wave < waves && _nextBoardingTriggeredTime < now; ++wave) _nextBoardingTriggeredTime += waveDuration;
}

void EngineAircraft::InitPassengersToBoardListDuringSimulation() {
    // Passengers whose desk process has begun are left out, or a later wave could call them a
    // second time.
    InitPassengersToBoardList([this](const EnginePassenger& passenger) {
        return PassengerOnDepartureForThisFlight(passenger) && passenger.BoardingDeskProcessStatus() == EquipmentProcessStatus::None;
    });
}

}  // namespace airport
