// The take-off steps of GenericEngineAircraft: the wait for air traffic clearance and the roll
// (TakingOffOnRunway), the climb to the departure end point (TakingOff) and the end of the stay
// (Gone), frame by frame in play and in closed form offline.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/core/Pathfinding.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationAircraftModel.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/AircraftFlowDelay.h"
#include "game/simulation/aircraft/GenericEngineAircraft.h"

#include <algorithm>
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"

namespace airport {
namespace {

constexpr int64_t kTakeOffHistoryExpiration = 1000;
constexpr float kDepartureEndReachedDistance = 1.0f;
constexpr engine::Color kLateRed{1.0f, 0.0f, 0.0f, 1.0f};

bool SamePosition(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }

// Faces `target` turning about the vertical axis only; a target straight above or below (or at the
// position) leaves the rotation as it is.
void FaceAsPureYaw(EngineObjectWithRotation& object, engine::Vector3 target) {
    const engine::Vector3 direction = target - object.Position();
    if (engine::Vector3(direction.x, 0.0f, direction.z).SqrMagnitude() < 1e-10f) return;
    const float yaw = engine::Quaternion::LookRotation(direction, engine::Vector3::up()).EulerAngles().y;
    object.SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
}


}  // namespace

// ---- play ----

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartTakeOffOnRunway(int64_t currentDate) {
    _takeOffStartTime = currentDate;
    _status.SetValue(AircraftStatus::TakingOffOnRunway);
    _waitingForAtcClearance = true;
    _atcClearanceTime = currentDate + (aircraftFlowInfo ? aircraftFlowInfo->WaitForAtcClearanceDuration() : 0);
    FaceAsPureYaw(*this, _runwayEndPosition);
    ComputeRunwayDistance();
    OnTaxiwayPassed(true, true);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameTakeOffOnRunway(int64_t currentDate) {
    if (_waitingForAtcClearance) {
        CheckAtcClearance(currentDate);
        return;
    }
    if (ShouldTakeOff())
        StartTakeOff();
    else
        TakeOffOnRunway();
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::ManageInGameTakeOff() {
    TakeOff();
    if (TakeOffIsOver()) TakeOffEnd();
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::CheckAtcClearance(int64_t currentDate) {
    if (currentDate >= _atcClearanceTime) _waitingForAtcClearance = false;
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::ShouldTakeOff() const {
    return RemainingTakeOffDistance() < _aircraftSpeedInfo->RotationDistance() || SamePosition(Position(), _runwayEndPosition);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffOnRunway() {
    // A runway of no length counts as rolled to its end.
    const float covered = _runwayDistance > 0.0f ? 1.0f - RemainingTakeOffDistance() / _runwayDistance : 1.0f;
    const float speed = _aircraftSpeedInfo->TakeOffSpeed() * _aircraftSpeedInfo->TakeOffSpeedCurve().Evaluate(covered);
    MoveTo(_runwayEndPosition, speed, false);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::StartTakeOff() {
    _status.SetValue(AircraftStatus::TakingOff);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TakeOff() {
    MoveTo(AircraftGenerator::AircraftEndPosition(), _aircraftSpeedInfo->TakeOffSpeed(), false);
}

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffIsOver() const {
    return engine::Vector3::Distance(Position(), AircraftGenerator::AircraftEndPosition()) < kDepartureEndReachedDistance;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffEnd() {
    _endOfTakeOff = GameEngine::GetTime();
    _flight->SetRealTakeOffEndTime(_endOfTakeOff);
    if (_engineRunway) _engineRunway->SetIsCurrentlyUsed(false);
    platform::Messenger::Broadcast<IFlight*>(BroadcastEvents::FlightTookOff, static_cast<IFlight*>(_flight));
    // The take-off's charge, the flight's mark and real end time and what the kind books after
    // them (a passenger flight's performance record, its contract's and airline's counts) land
    // in one transaction: a stop between them would leave a record that the replay, finding the
    // flight unflown, books a second time (or a flown flight that nothing charged).
    DatabaseUserSave* save = LightSimulation::SimulationIsRunning().Value() ? nullptr : UserSaveManager::UserSaveIfOpen();
    const auto operations = [this, save] {
        InGameTakeOffEndOperations(_endOfTakeOff, true);
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, _flight->FlightId() + " UpdateRealEndTime");
        if (save) save->UpdateRealEndTime(*_flight);
    };
    if (!save)
        operations();
    else if (!save->WriteTogether(operations))
        _flight->SetTakeOffCharged(false);  // rolled back: neither the charge nor the mark is in the save
    _status.SetValue(AircraftStatus::Gone);
    RecordHistory();
    DestroyAircraft();
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::InGameTakeOffEndOperations(int64_t time, bool notify) {
    BookTakeOffCharge(time, notify);
    OnRunwayPassed(true, true);
    // An unknown haul type throws here, before the event is sent.
    std::vector<AnalyticsParameter> parameters{{FlightTypeParam, HaulTypeExtensions::GetTypeForAnalytics(GetHaulType())}};
    Analytics::LogEvent(TakeOffEvent, false, true, std::move(parameters));
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::BookTakeOffCharge(int64_t time, bool notify) {
    if (_flight->TakeOffCharged()) return;
    DatabaseUserSave* save = LightSimulation::SimulationIsRunning().Value() ? nullptr : UserSaveManager::UserSaveIfOpen();
    auto book = [this, time, notify, save] {
        EarnTakeOffMoney(time, notify);
        _flight->SetTakeOffCharged(true);
        if (save) save->UpdateRealEndTime(*_flight);
    };
    if (!save) {
        book();
        return;
    }
    // Rolled back, the charge is not in the save (nor, read back, in the balance): nor is the mark.
    if (!save->WriteTogether(book)) _flight->SetTakeOffCharged(false);
}

template <class TFlight, class TAircraftModel>
std::string GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffHistoryDescription() const {
    std::string time = Utils::ToDateTime(_flight->RealTakeOffEndTime(), DateTimeKind::Utc).ToString("HH:mm");
    if (AircraftFlowDelay::DelayIsNotable(*this)) time = StringExtensions::ToColored(time, kLateRed);
    const std::string model = _aircraftModel ? _aircraftModel->Name() : std::string();
    return "The flight " + _flight->FlightId() + " (" + model + ") took off at " + time;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::RecordHistory() {
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FlightTookOff, TakeOffHistoryDescription(), kTakeOffHistoryExpiration, true);
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::DestroyAircraft() {
    _closestAircraftInFrontDisposable.Dispose();
    _currentStatusForDistancingDisposable.Dispose();
    _currentLinkForDistancingDisposable.Dispose();
    _pushbackWaitDisposable.Dispose();
    _askForFuelDisposable.Dispose();
    SimulationEngine::RemoveAircraft(this);
}

// ---- durations and distances ----

// The take-off roll is timed as the landing roll is: the same piecewise formula over its own curve.
template <class TFlight, class TAircraftModel>
int64_t GenericEngineAircraft<TFlight, TAircraftModel>::TakeOffDurationInSeconds(const engine::AnimationCurve& curve, float maxSpeed,
                                                                                 float totalDistance, int stepsCount) {
    return LandingOnTaxiwayDurationInSeconds(curve, maxSpeed, totalDistance, stepsCount);
}

template <class TFlight, class TAircraftModel>
float GenericEngineAircraft<TFlight, TAircraftModel>::RemainingTakeOffDistance() const {
    return engine::Vector3::Distance(Position(), _runwayEndPosition);
}

// ---- offline ----

template <class TFlight, class TAircraftModel>
bool GenericEngineAircraft<TFlight, TAircraftModel>::LightSimulateTakeOffProcess(int64_t /*saveTime*/, int64_t now) {
    // The clearance wait begins on the runway, once the way from the holding position (and any wait
    // there for a free runway slot) is behind the aircraft, as in play; counted from the
    // authorization alone the take-off would end before the aircraft reached the runway.
    _atcClearanceTime = std::max(_takeOffAuthorizedTime, _taxiwayOutEndTime) +
                        (aircraftFlowInfo ? aircraftFlowInfo->WaitForAtcClearanceDuration() : 0);
    if (now < _atcClearanceTime) {
        _status.SetValue(AircraftStatus::TakingOffOnRunway);
        _waitingForAtcClearance = true;
        SetPosition(_runwayStartPosition);
        LookAt(_runwayEndPosition);
        ComputeRunwayDistance();
        return true;
    }
    const int64_t duration = TakeOffDuration();
    _takeOffStartTime = _atcClearanceTime;
    _endOfTakeOff = _takeOffStartTime + duration;
    if (_endOfTakeOff >= now) {
        // Still under way: the flight is not flown yet (its end time is set with its charge, in play
        // or by a later replay), so that a stop before play ends it leaves it for the next start to
        // take up again rather than a flown flight that nothing charged.
        SetAircraftAsCurrentlyTakingOff(now, duration);
        return true;
    }
    _flight->SetRealTakeOffEndTime(_endOfTakeOff);
    _status.SetValue(AircraftStatus::Gone);
    // Ended before the save by the replay's reckoning or not, a take-off play did not end (its
    // charge unbooked) ends here; one whose charge is booked is over.
    if (_flight->TakeOffCharged()) {
        // Taken up again (a later chunk), a take-off this replay booked stays its own.
        if (_offlineTakeOffBooking != OfflineTakeOffBooking::BookedByReplay) _offlineTakeOffBooking = OfflineTakeOffBooking::BookedBefore;
    } else {
        SimulationTakeOffEndOperations(_endOfTakeOff);
        _offlineTakeOffBooking = OfflineTakeOffBooking::BookedByReplay;
    }
    return false;
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SetAircraftAsCurrentlyTakingOff(int64_t now, int64_t takeOffDuration) {
    const engine::Vector3 departureEnd = AircraftGenerator::AircraftEndPosition();
    const auto [segment, position] =
        Pathfinding::GetObjectPositionInPath(now, _atcClearanceTime, takeOffDuration, {_runwayStartPosition, _runwayEndPosition, departureEnd});
    SetPosition(position);
    if (segment == 1) {
        engine::Debug::Log("[Simulation] Aircraft is taking off (in the air!)");
        _status.SetValue(AircraftStatus::TakingOff);
        LookAt(departureEnd);
    } else {
        engine::Debug::Log("[Simulation] Aircraft is taking off on runway");
        _status.SetValue(AircraftStatus::TakingOffOnRunway);
        ComputeRunwayDistance();
        LookAt(_runwayEndPosition);
    }
}

template <class TFlight, class TAircraftModel>
void GenericEngineAircraft<TFlight, TAircraftModel>::SimulationTakeOffEndOperations(int64_t time) {
    BookTakeOffCharge(time, false);
    OnRunwayPassed(true, false);
}

// The members defined here, for the two kinds (the class itself is instantiated in
// GenericEngineAircraft.cpp; a second whole-class instantiation would define its members twice).
#define AIRPORT_TAKE_OFF_MEMBERS(F, M)                                                                                      \
    template void GenericEngineAircraft<F, M>::StartTakeOffOnRunway(int64_t);                                              \
    template void GenericEngineAircraft<F, M>::ManageInGameTakeOffOnRunway(int64_t);                                       \
    template void GenericEngineAircraft<F, M>::ManageInGameTakeOff();                                                      \
    template void GenericEngineAircraft<F, M>::CheckAtcClearance(int64_t);                                                 \
    template bool GenericEngineAircraft<F, M>::ShouldTakeOff() const;                                                      \
    template void GenericEngineAircraft<F, M>::TakeOffOnRunway();                                                          \
    template void GenericEngineAircraft<F, M>::StartTakeOff();                                                             \
    template void GenericEngineAircraft<F, M>::TakeOff();                                                                  \
    template bool GenericEngineAircraft<F, M>::TakeOffIsOver() const;                                                      \
    template void GenericEngineAircraft<F, M>::TakeOffEnd();                                                               \
    template void GenericEngineAircraft<F, M>::InGameTakeOffEndOperations(int64_t, bool);                                  \
    template void GenericEngineAircraft<F, M>::BookTakeOffCharge(int64_t, bool);                                           \
    template std::string GenericEngineAircraft<F, M>::TakeOffHistoryDescription() const;                                   \
    template void GenericEngineAircraft<F, M>::RecordHistory();                                                            \
    template void GenericEngineAircraft<F, M>::DestroyAircraft();                                                          \
    template int64_t GenericEngineAircraft<F, M>::TakeOffDurationInSeconds(const engine::AnimationCurve&, float, float, int); \
    template float GenericEngineAircraft<F, M>::RemainingTakeOffDistance() const;                                          \
    template bool GenericEngineAircraft<F, M>::LightSimulateTakeOffProcess(int64_t, int64_t);                              \
    template void GenericEngineAircraft<F, M>::SetAircraftAsCurrentlyTakingOff(int64_t, int64_t);                          \
    template void GenericEngineAircraft<F, M>::SimulationTakeOffEndOperations(int64_t);


AIRPORT_TAKE_OFF_MEMBERS(PAXFlight, AircraftModel)
AIRPORT_TAKE_OFF_MEMBERS(GeneralAviationFlight, GeneralAviationAircraftModel)
#undef AIRPORT_TAKE_OFF_MEMBERS

}  // namespace airport
