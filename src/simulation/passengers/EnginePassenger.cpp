#include "simulation/passengers/EnginePassenger.h"

#include <cmath>
#include <stdexcept>

#include "base/Rounding.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "foundation/DebugUtils.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/Airline.h"
#include "foundation/config/AirlinePaxSatisfaction.h"
#include "foundation/config/PAXAircraftType.h"
#include "foundation/config/PassengerInfo.h"
#include "simulation/GameEngine.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"
#include "simulation/SimulationUtils.h"
#include "simulation/equipment/EnginePassengerActionPoint.h"
#include "simulation/equipment/IEngineEquipmentWithQueue.h"
#include "simulation/equipment/QueuedEquipmentMath.h"
#include "simulation/passengers/PassengerCustomException.h"

namespace airport {
namespace {

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

}  // namespace

EnginePassenger::EnginePassenger(const PassengerInfo& passengerInfo, PAXFlight* flight, int64_t spawnTime, bool onDeparture,
                                 engine::Vector3 position, int32_t passengerIndex, int32_t uniqueId) {
    if (!flight) throw std::invalid_argument("EnginePassenger: a passenger needs its flight");
    _flight = flight;
    _spawnTime = spawnTime;
    _onDeparture.SetValue(onDeparture);
    SetPosition(position);
    if (position.SqrMagnitude() >= 1e-10f) _lastExactDestination = position;
    _passengerIndex = passengerIndex;
    _uniqueId = uniqueId;
    SetSpeed(passengerInfo);
    if (onDeparture) {
        _flight->AddBoardingPassenger(this);
        ComputeBoardingWave();
        InitCheckInProcess();
    }
    // The satisfaction record's draws follow the check-in desk's reseed (the desk choice draws
    // nothing); an arriving passenger's simplified record draws nothing from the shared sequence.
    const Airline* airline = _flight->GetAirline();
    const AirlinePaxSatisfaction* expectations = airline ? airline->PaxSatisfaction() : nullptr;
    if (expectations) {
        _satisfaction = std::make_unique<PAXSatisfaction>(*expectations, uniqueId, spawnTime, GameEngine::GetTime(), onDeparture);
    } else {
        Report("Passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               " has no satisfaction record: its airline has no passenger satisfaction settings");
    }
}

float EnginePassenger::GetExpectationSatisfaction(int32_t best, int32_t worst, float value) {
    if (std::isnan(value)) return 0.0f;
    const auto b = static_cast<float>(best);
    const auto w = static_cast<float>(worst);
    if (w < b) {
        if (value >= b) return 1.0f;
        if (value <= w) return 0.0f;
        return (value - w) / (b - w);
    }
    if (value <= b) return 1.0f;
    if (value >= w) return 0.0f;
    return (w - value) / (w - b);
}

EnginePassenger::~EnginePassenger() {
    _timeToDelayWarning.Dispose();
    _densityCheckDisposable.Dispose();
    _currentServiceDisposable.Dispose();
}

void EnginePassenger::ComputeBoardingWave() {
    const AircraftModel* model = _flight->AircraftModel();
    const PAXAircraftType* type = _flight->AircraftType();
    const int32_t seats = model ? model->Pax() : 0;
    const int32_t waves = type ? type->BoardingWavesCount() : 0;
    int64_t wave = 0;
    if (seats <= 0 || waves <= 0) {
        Report("Boarding wave of passenger " + std::to_string(_passengerIndex) + " of flight " + _flight->FlightId() +
               ": the aircraft has no seats or no boarding waves; the first wave is taken");
    } else {
        const auto& boarding = _flight->BoardingPassengers();
        size_t index = 0;
        while (index < boarding.size() && boarding[index] != this) ++index;
        const float position = static_cast<float>(index) / static_cast<float>(seats);
        const float step = 1.0f / static_cast<float>(waves);
        // The running sum is accumulated in floats, as the waves are counted; the count is bounded
        // by the waves the position can reach and ends should the sum stop growing.
        const int64_t bound = static_cast<int64_t>(waves) * (static_cast<int64_t>(index) / seats + 1);
        float sum = step;
        while (sum <= position && wave < bound) {
            ++wave;
            const float next = sum + step;
            if (next == sum) break;
            sum = next;
        }
    }
    const int64_t waveDuration = type ? type->BoardingWaveDuration() : 0;
    _boardingWaveDelay = wave * waveDuration;
    _boardingTheoreticalStartTime = _flight->TheoreticalBoardingTime() + _boardingWaveDelay;
}

void EnginePassenger::InGameSimulation(engine::Vector3 newPosition) {
    SetPosition(newPosition);
    if (_shopping) {
        ManageInGameGate();
        return;
    }
    if (_onDeparture.Value()) {
        if (CheckInIsInprogress())
            CheckInProcess();
        else if (SecurityGateProcessIsInProgress())
            SecurityGateProcess();
        else if (BoardingProcessIsInProgress())
            BoardingProcess();
        else if (BoardingDeskProcessIsDone())
            ManageBoardingAfterBoardingDesk();
        return;
    }
    if (PoliceControlIsInProgress())
        PoliceControlProcess();
    else if (PoliceControlProcessIsNotDone())
        WarpInsideAirportIfNeeded();
    else if (RemainingDistance() < ExitReachedDistance)
        DestroyPassenger(false);
}

void EnginePassenger::SetSpeed(const PassengerInfo& passengerInfo) {
    InitRandomSeedBaseString();
    UpdateRandomSeed(SpeedSeedKey);
    _speed = engine::Random::Range(passengerInfo.MinimumSpeed(), passengerInfo.MaximumSpeed());
    _angularSpeed = passengerInfo.AngularSpeed();
    _acceleration = passengerInfo.Acceleration();
}

void EnginePassenger::InitRandomSeedBaseString() {
    _randomSeedBaseString = _flight->FlightId() + "_" + std::to_string(_passengerIndex);
}

void EnginePassenger::UpdateRandomSeed(const std::string& seedAdditionalKey) const {
    SimulationUtils::UpdateRandomSeed(_randomSeedBaseString, seedAdditionalKey);
}

void EnginePassenger::SetLastExactDestination(std::optional<engine::Vector3> destination) {
    _lastExactDestination = destination;
}

int64_t EnginePassenger::TimeToGoTo(float distance, float factor) const {
    if (!(_speed > 0.0f)) {
        Report("Passenger " + std::to_string(_uniqueId) + " has no walking speed; its walk is not timed");
        return 0;
    }
    const float seconds = distance / _speed * factor;
    try {
        return Rounding::RoundToInt64(seconds);
    } catch (const std::overflow_error&) {
        Report("Passenger " + std::to_string(_uniqueId) + " walk time out of range; its walk is not timed");
        return 0;
    }
}

int64_t EnginePassenger::TimeToGoTo(engine::Vector3 startPoint, engine::Vector3 endPoint, float factor) const {
    return TimeToGoTo(queued_equipment::FlatDistance(startPoint, endPoint), factor);
}

int64_t EnginePassenger::TimeToGoTo(const engine::Transform& startPoint, const engine::Transform& endPoint, float factor) const {
    return TimeToGoTo(startPoint.Position(), endPoint.Position(), factor);
}

void EnginePassenger::DestroyPassenger(bool flightMissed) {
    _needsDestroy = true;
    _flightMissed = flightMissed;
    SimulationEngine::RemovePassenger(this);
    _densityCheckDisposable.Dispose();
    _timeToDelayWarning.Dispose();
    if (_currentActionPoint) _currentActionPoint->SetIsOccupied(false);
}

void EnginePassenger::RemoveFromCurrentEquipment() {
    if (!_currentEquipmentUsed) return;
    for (EnginePassenger* passenger : _currentEquipmentUsed->CurrentPassengers()) {
        if (passenger == this) {
            _currentEquipmentUsed->RemoveCurrentPassenger(this);
            return;
        }
    }
}

bool EnginePassenger::ProcessIsInProgress(EquipmentProcessStatus status) {
    return status != EquipmentProcessStatus::None && status != EquipmentProcessStatus::Done;
}

float EnginePassenger::RemainingDistance() const { return queued_equipment::FlatDistance(Position(), _destinationQuery.Destination()); }

void EnginePassenger::InitCheckInProcess() {
    // EngineRamp: the first engine ramp whose UID is the flight's RampUID, set once the world
    // registry lists ramps.
    UpdateRandomSeed(EntrySeedKey);
    // EngineEntry: the entry at Random::Range(0, entry count), drawn here once the world registry
    // lists the terminal entries.
    // EngineCheckInDesk: the desk choice among AuthorizedCheckInDesks() at SpawnTime; desk
    // processing makes it. The choice reseeds with its key and draws nothing, so the draws that
    // follow it (the satisfaction's) start from this reseed.
    UpdateRandomSeed(CheckinDeskSeedKey);
}

// The desk steps below are the step machine of the queued desks, filled by desk processing.
void EnginePassenger::CheckInProcess() {}
void EnginePassenger::SecurityGateProcess() {}
void EnginePassenger::PoliceControlProcess() {}
// Boarding at the desk, after it and the ramp warp of arriving passengers are filled by the
// boarding and arrival steps.
void EnginePassenger::BoardingProcess() {}
void EnginePassenger::ManageBoardingAfterBoardingDesk() {}
void EnginePassenger::WarpInsideAirportIfNeeded() {}
// The per-frame step while shopping, filled by the gate-area behaviour.
void EnginePassenger::ManageInGameGate() {}

}  // namespace airport
