#pragma once
// One passenger of the flow model: when it spawns and leaves, how early it came, and, for the
// queuing model, the waiting areas and queuing systems it went through.
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "game/simulation/core/PellumbraFlight.h"

namespace airport::Pellumbra {

enum class PassengerArrivingStatus { Early = 0, Normal = 1, Late = 2 };
enum class WaitingAreaType { None = 0, CheckIn = 1, Security = 2, PoliceControl = 3, BoardingGate = 4 };

class Passenger {
public:
    static constexpr const char* kNotInWaitingAreaError = "This passenger is not inside a waiting area";
    static constexpr const char* kNotInWaitingSystemError = "This passenger is not inside a waiting system";

    Passenger(const Flight& flight, int64_t spawnTime, bool isDeparture, int passengerIndex,
              PassengerArrivingStatus arrivingStatus);

    std::string Id;
    std::string FlightId;
    int64_t SpawnTime = 0;
    int64_t ExitTime = -1;
    PassengerArrivingStatus ArrivingStatus = PassengerArrivingStatus::Normal;
    bool TookPlane = false;
    int64_t FlightEmbarkLimitTime = std::numeric_limits<int64_t>::max();
    bool IsDeparture = false;

    bool MissedPlane() const { return ExitTime >= 1 && !TookPlane; }
    void EmbarkInPlane(int64_t currentTime) { ExitTime = currentTime; TookPlane = true; }
    void MissPlane(int64_t currentTime) { ExitTime = currentTime; TookPlane = false; }
    void LeaveAirport(int64_t currentTime) { ExitTime = currentTime; }

    // "{flight id}_{index}_{True|False}".
    static std::string GetPassengerId(const std::string& flightId, bool isDeparture, int passengerIndex);

    void EnterWaitingArea(WaitingAreaType area, int64_t currentTime);
    // Throws std::logic_error when the passenger is in no area.
    void LeaveWaitingArea(int64_t currentTime);
    void EnterQueuingSystem(int64_t currentTime) { _currentSystemEnteredTime = currentTime; }
    // Records the queuing time of the current area; throws std::logic_error when in no area or
    // when that area already has a record.
    void LeaveQueuingSystem(int64_t currentTime);
    int64_t GetQueuingTime(WaitingAreaType area) const;
    int32_t GetWaitingSystemId(WaitingAreaType area) const;
    WaitingAreaType CurrentWaitingArea() const { return _currentWaitingArea; }

private:
    WaitingAreaType _currentWaitingArea = WaitingAreaType::None;
    int64_t _currentSystemEnteredTime = 0;
    int64_t _currentWaitingAreaEnteredTime = 0;
    std::map<WaitingAreaType, int64_t> _queuingTimeRecord;
    std::map<WaitingAreaType, int32_t> _waitingSystemIds;
};

}  // namespace airport::Pellumbra
