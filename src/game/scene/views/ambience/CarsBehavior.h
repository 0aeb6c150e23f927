#pragma once
// Decorative cars on authored waypoint paths: a car picks one of its paths at random and drives it
// at a random 0.8 to 0.9 of its speed, times the game speed; at the end it waits 0 to 14 s and
// starts again. The first trip of a fresh scene starts at a random waypoint, so the cars spread.
#include <cstdint>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Random.h"
#include "engine/Vector3.h"

namespace airport {

class WaypointsPath : public engine::MonoBehaviour {
public:
    std::vector<engine::Transform*> _waypoints;

    int WaypointsLength() const { return static_cast<int>(_waypoints.size()); }
    engine::Vector3 WaypointPosition(int index) const;
    static engine::Vector3 GetWaypointDirection(engine::Vector3 current, engine::Vector3 next) { return next - current; }
};

class CarsBehavior : public engine::MonoBehaviour {
public:
    std::vector<WaypointsPath*> _paths;
    float _speedModifier = 1.0f;

    void StartTheCar();
    void StartAtWaypoint();
    void GetNextWaypoint();
    void ResetCar();
    void UpdateSpeed(float gameSpeed) { _gameSpeed = gameSpeed; }

    bool IsMoving() const { return _isMoving; }
    float Speed() const { return _speed; }
    int WaypointIndex() const { return _waypointIndex; }
    WaypointsPath* SelectedPath() const { return _selectedPath; }
    // Seconds left before the next trip starts (0 while none is scheduled).
    float RestartIn() const { return _restartIn; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ScheduleRestart();

    WaypointsPath* _selectedPath = nullptr;
    float _speed = 0, _rotationSpeed = 0, _gameSpeed = 1;
    engine::Transform* _carTransform = nullptr;
    engine::Vector3 _carPosition;
    engine::Quaternion _carRotation, _lookRotation;
    engine::Vector3 _nextWaypointPosition, _nextWaypointDirection;
    int _waypointIndex = 0;
    int _lastWaypointIndex = 0;
    bool _isMoving = false;
    bool _started = false;
    bool _waitingForReady = true;
    float _restartIn = 0;
    int64_t _speedListener = 0;
    // Its own generator: decorative draws never move the shared one that play is seeded by.
    engine::RandomGenerator _random;
};

}  // namespace airport
