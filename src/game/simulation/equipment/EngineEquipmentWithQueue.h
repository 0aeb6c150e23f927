#pragma once
// Terminal equipment that serves passengers one at a time at service positions (desks, passenger
// services, shops; T is its EquipmentInfo): its points, its queue and the passengers assigned to
// it, and what the offline simulation uses instead of walking each passenger: the average walking
// and service times, the neighbour desks' weights, and estimates of the queue and the crowding a
// passenger meets at a time.
//
// The points, the warp flag and the queue settings are authored with the placed object, which
// hands them over (SetPoints, SetQueueInfo) before passengers use the equipment: passengers hold
// the service positions by address, so SetPoints is not called again while any is assigned.
// Without queue settings the queue has no limit and nobody stops short of it. Equipment without
// a service position has no mean to take: its averages count no walk to or from a position and
// one whole service time.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/equipment/QueuedEquipmentMath.h"

namespace airport {

template <class T>
class EngineEquipmentWithQueue : public EngineEquipment<T>, public IEngineEquipmentWithQueue, public IPAXEngineEquipment {
public:
    // Queue length counted per desk in the density estimate, at most.
    static constexpr int32_t MaxPaxPerEquipmentForDensityCalculations = 25;
    static constexpr int32_t kPassengerSpriteKey = 11;
    static constexpr const char* kNoPassengerSpeedError =
        "[EngineEquipmentWithQueue] No passenger speed yet: the walks of the queue averages count no time";

    // Authored data.
    void SetPoints(EnginePoint waitingPoint, std::vector<EnginePassengerActionPoint> actionPoints, std::optional<EnginePoint> exitPoint,
                   bool warpToActionPoint) {
        _waitingPoint = waitingPoint;
        _actionPoints = std::move(actionPoints);
        _exitPoint = exitPoint;
        _warpToActionPoint = warpToActionPoint;
    }
    const QueueInfo* GetQueueInfo() const { return _queueInfo; }
    void SetQueueInfo(const QueueInfo* queueInfo) { _queueInfo = queueInfo; }

    std::vector<EnginePassengerActionPoint>& ActionPoints() override { return _actionPoints; }
    const std::vector<EnginePassengerActionPoint>& ActionPoints() const override { return _actionPoints; }
    const EnginePoint& WaitingPoint() const override { return _waitingPoint; }
    const EnginePoint* ExitPoint() const override { return _exitPoint ? &*_exitPoint : nullptr; }
    bool WarpToActionPoint() const override { return _warpToActionPoint; }
    const AssignedPassengers& CurrentPassengers() const override { return _currentPassengers; }
    const PassengerList& WaitingPassengers() const override { return _waitingPassengers; }
    float AverageDistanceFromWaitingPointToActionPoint() const override { return _averageDistanceFromWaitingPointToActionPoint; }
    float AverageDistanceFromActionPointToExitPoint() const override { return _averageDistanceFromActionPointToExitPoint; }
    int32_t AverageProcessWithoutEntryPointTime() const override { return _averageProcessWithoutEntryPointTime; }
    int32_t AverageFullProcessTime() const override { return _averageFullProcessTime; }
    const DensityCoefficients* OtherEquipmentsDensityCoefficient() const override {
        return _otherEquipmentsDensityCoefficient ? &*_otherEquipmentsDensityCoefficient : nullptr;
    }

    // Passengers assigned: from the choice of this equipment until they leave it.
    void AddCurrentPassenger(EnginePassenger* passenger) override { _currentPassengers.push_back(passenger); }
    void RemoveCurrentPassenger(EnginePassenger* passenger) override { _currentPassengers.erase(passenger); }
    // The queue, in order of arrival.
    void AddWaitingPassenger(EnginePassenger* passenger) override { _waitingPassengers.push_back(passenger); }
    void RemoveWaitingPassenger(EnginePassenger* passenger) override { RemoveFirst(_waitingPassengers, passenger); }
    // The passenger's place in the queue; -1 when it is not in it.
    int32_t GetPassengerIndexInWaitingPassengers(const EnginePassenger* passenger) const override {
        auto found = std::find(_waitingPassengers.begin(), _waitingPassengers.end(), passenger);
        return found == _waitingPassengers.end() ? -1 : static_cast<int32_t>(found - _waitingPassengers.begin());
    }
    bool QueueIsAlreadyFull() const override {
        return _queueInfo && static_cast<int64_t>(_waitingPassengers.size()) >= _queueInfo->QueueCapacity();
    }
    // Whether a passenger walking to the queue, `remainingDistance` from its destination, halts
    // short of the full queue.
    bool WaitingPassengerShouldStop(const EnginePassenger* passenger, float remainingDistance) const override {
        return GetPassengerIndexInWaitingPassengers(passenger) == -1 && QueueIsAlreadyFull() && _queueInfo &&
               remainingDistance < _queueInfo->DistanceMaxToWaitingPointForPassengerToStop();
    }

    // Speed.
    float PAXSpeed(int64_t time) const override { return EngineEquipment<T>::PAXSpeed(time); }
    EngineEquipmentSpeed* EngineEquipmentPAXSpeed() const override { return EngineEquipment<T>::EngineEquipmentPAXSpeed(); }
    // Seconds a passenger spends at a service position at that game time.
    int32_t TimeAtActionPoint(int64_t time) const override { return queued_equipment::ServiceSeconds(PAXSpeed(time)); }
    // "<passengers per hour> <passenger icon>/h".
    std::string GetFormattedSpeed() const override {
        return NumberFormat::Format(PAXSpeed(GameEngine::GetTime()) * 60.0f, {}, CultureInfo::CurrentCulture()) + " " +
               SpriteAtlasExtensions::ToSpriteTag(kPassengerSpriteKey, true) + "/h";
    }

    // The averages, at the passengers' mean speed.
    void SetAverageValues() override { SetAverageValues(QueueEstimateSettings::AveragePassengerSpeed()); }
    void SetAverageValues(float passengerSpeed) {
        if (!(passengerSpeed > 0.0f)) engine::Debug::LogError(kNoPassengerSpeedError);
        const float speed = passengerSpeed > 0.0f ? passengerSpeed : 0.0f;
        float toActionPoints = 0.0f;
        float toExit = 0.0f;
        for (const EnginePassengerActionPoint& point : _actionPoints) {
            toActionPoints += queued_equipment::FlatDistance(_waitingPoint.Position(), point.Position());
            if (_exitPoint) toExit += queued_equipment::FlatDistance(point.Position(), _exitPoint->Position());
        }
        const float positions = static_cast<float>(std::max<size_t>(_actionPoints.size(), 1));
        _averageDistanceFromWaitingPointToActionPoint = _actionPoints.empty() ? 0.0f : toActionPoints / positions;
        _averageDistanceFromActionPointToExitPoint = _actionPoints.empty() || !_exitPoint ? 0.0f : toExit / positions;
        const float service = static_cast<float>(TimeAtActionPoint(GameEngine::GetTime())) / positions;
        // Summed in this order: to the position, served, to the exit.
        const float toPosition = speed > 0.0f ? _averageDistanceFromWaitingPointToActionPoint / speed : 0.0f;
        const float toExitPoint = speed > 0.0f ? _averageDistanceFromActionPointToExitPoint / speed : 0.0f;
        _averageProcessWithoutEntryPointTime = queued_equipment::RoundToInt32(toPosition + service + toExitPoint);
        _averageFullProcessTime = _averageProcessWithoutEntryPointTime;
        if (const EnginePoint* entry = this->EntryPoint()) {
            const int64_t full = static_cast<int64_t>(_averageFullProcessTime) +
                                 queued_equipment::TimeToGoTo(entry->Position(), _waitingPoint.Position(), speed);
            _averageFullProcessTime = static_cast<int32_t>(std::min<int64_t>(full, INT32_MAX));
        }
    }

    // The averages, then the weights of the desks near this equipment (whatever its own kind).
    // The weights hold the desks registered now; they are made again at the start of each
    // offline simulation, during which no desk is placed or removed.
    void SetupForSimulation() override {
        SetAverageValues();
        if (!_otherEquipmentsDensityCoefficient) _otherEquipmentsDensityCoefficient.emplace();
        _otherEquipmentsDensityCoefficient->clear();
        for (IEngineBuildable* buildable : SimulationEngine::EngineBuildables()) {
            auto* desk = dynamic_cast<EngineEquipmentWithQueue<airport::EquipmentInfo>*>(buildable);
            if (!desk || desk->UID() == this->UID()) continue;
            const float weight = queued_equipment::NeighbourWeight(queued_equipment::SquaredDistance(this->Position(), desk->Position()));
            if (weight > 0.0f) _otherEquipmentsDensityCoefficient->emplace_back(desk, weight);
        }
    }

    // Offline estimates for a passenger reaching the entry point at `timeAtEntryPoint`.
    int32_t GetQueueFromWaitingTime(int64_t timeAtEntryPoint) const override {
        return queued_equipment::QueueFromWaitingTime(this->GetLastFreedTime(), timeAtEntryPoint, _averageProcessWithoutEntryPointTime);
    }
    int32_t GetDensityFromWaitingTime(int64_t timeAtEntryPoint) const override {
        return GetDensityFromWaitingTime(timeAtEntryPoint, QueueEstimateSettings::DensitySimulationDelta());
    }
    int32_t GetDensityFromWaitingTime(int64_t timeAtEntryPoint, float densitySimulationDelta) const {
        if (!_otherEquipmentsDensityCoefficient) return 1;
        float density = static_cast<float>(1 + std::min(MaxPaxPerEquipmentForDensityCalculations, GetQueueFromWaitingTime(timeAtEntryPoint)));
        for (const auto& [desk, weight] : *_otherEquipmentsDensityCoefficient)
            if (desk)
                density += weight * static_cast<float>(std::min(MaxPaxPerEquipmentForDensityCalculations, desk->GetQueueFromWaitingTime(timeAtEntryPoint)));
        return queued_equipment::RoundToInt32(density * densitySimulationDelta);
    }

    // Not in use, never freed, nobody queuing or assigned, every service position free.
    void Reset() override {
        EngineEquipment<T>::Reset();
        _waitingPassengers.clear();
        _currentPassengers.clear();
        for (EnginePassengerActionPoint& point : _actionPoints) point.SetIsOccupied(false);
    }

protected:
    EngineEquipmentWithQueue() = default;

private:
    static void RemoveFirst(PassengerList& list, EnginePassenger* passenger) {
        auto found = std::find(list.begin(), list.end(), passenger);
        if (found != list.end()) list.erase(found);
    }

    EnginePoint _waitingPoint;
    std::vector<EnginePassengerActionPoint> _actionPoints;
    std::optional<EnginePoint> _exitPoint;
    bool _warpToActionPoint = false;
    const QueueInfo* _queueInfo = nullptr;
    float _averageDistanceFromWaitingPointToActionPoint = 0.0f;
    float _averageDistanceFromActionPointToExitPoint = 0.0f;
    int32_t _averageProcessWithoutEntryPointTime = 0;
    int32_t _averageFullProcessTime = 0;
    std::optional<DensityCoefficients> _otherEquipmentsDensityCoefficient;
    AssignedPassengers _currentPassengers;
    PassengerList _waitingPassengers;
};

// Instantiated once, in EngineEquipmentTemplates.cpp.
extern template class EngineEquipmentWithQueue<EquipmentInfo>;

}  // namespace airport
