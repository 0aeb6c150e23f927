#pragma once
// One place of a service building where one vehicle at a time loads or unloads, with the row of
// waiting places behind it. In play the vehicles holding a place are listed in arrival order (the
// first at the action point, the next at the first waiting place, ...); in the offline replay
// they book the places by time through OccupiedUntil.
#include <vector>

#include "engine/Vector3.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

class IEngineVehicle;

class EngineVehicleActionPoint : public EnginePoint {
public:
    EngineVehicleActionPoint() = default;
    explicit EngineVehicleActionPoint(engine::Vector3 position) : EnginePoint(position) {}

    std::vector<EnginePoint>& WaitingPoints() { return _waitingPoints; }
    const std::vector<EnginePoint>& WaitingPoints() const { return _waitingPoints; }
    rx::ReactiveCollection<IEngineVehicle*>& Vehicles() { return _vehicles; }
    const rx::ReactiveCollection<IEngineVehicle*>& Vehicles() const { return _vehicles; }
    // Every place taken: the action point and each waiting place.
    bool IsFull() const { return static_cast<size_t>(_vehicles.Count()) >= _waitingPoints.size() + 1; }

    // One new waiting place at each position, in order.
    void AddWaitingPoints(const std::vector<engine::Vector3>& positions) {
        for (const engine::Vector3& position : positions) _waitingPoints.emplace_back(position);
    }
    // Every place free at any time and no vehicle holding one.
    void Reset() {
        SetOccupiedUntil(0);
        for (EnginePoint& point : _waitingPoints) point.SetOccupiedUntil(0);
        _vehicles.Clear();
    }

private:
    std::vector<EnginePoint> _waitingPoints;
    rx::ReactiveCollection<IEngineVehicle*> _vehicles;
};

}  // namespace airport
