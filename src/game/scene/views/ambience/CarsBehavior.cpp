/*
 * Drives a car as a small state machine in Update: wait for the game to be ready, drive, or count
 * down to the next trip. StartTheCar picks a path and speed, StartAtWaypoint puts the car on it,
 * and GetNextWaypoint sets each target until the path ends and a restart is scheduled.
 */
#include "game/scene/views/ambience/CarsBehavior.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

engine::Vector3 WaypointsPath::WaypointPosition(int index) const {
    // A bad index or an empty slot gives the path's own position, so callers need no check.
    if (index < 0 || index >= WaypointsLength() || !_waypoints[static_cast<size_t>(index)]) return transform()->Position();
    return _waypoints[static_cast<size_t>(index)]->Position();
}

void CarsBehavior::Start() {
    // Ended with the car (a destroyed car must not be called on a speed change).
    engine::Ref<CarsBehavior> self(this);
    _speedListener = GameEngine::SubscribeOnGameEngineSpeedChanged([self](float speed) {
        if (self) self->UpdateSpeed(speed);
    });
    // The listener hears only of changes, so the speed in force now is read once.
    _gameSpeed = static_cast<float>(GameEngine::Speed());
    _carTransform = transform();
}

void CarsBehavior::OnDestroy() {
    if (_speedListener) GameEngine::UnsubscribeOnGameEngineSpeedChanged(_speedListener);
    _speedListener = 0;
}

void CarsBehavior::StartTheCar() {
    _restartIn = 0;
    std::vector<WaypointsPath*> paths;
    // Null and empty paths are left out before the draw, so the chosen path has at least one
    // waypoint.
    for (WaypointsPath* path : _paths)
        if (path && path->WaypointsLength() > 0) paths.push_back(path);
    if (paths.empty()) return;  // designer data without a path: the car stays parked
    _selectedPath = paths[static_cast<size_t>(_random.Range(0, static_cast<int>(paths.size())))];
    // One past the last waypoint: with 4 waypoints the trip ends when the index reaches 4.
    _lastWaypointIndex = _selectedPath->WaypointsLength();
    const float r = _random.Range(0.8f, 0.9f);
    _speed = r * _speedModifier;
    _rotationSpeed = _speed * 0.5f;
    StartAtWaypoint();
}

void CarsBehavior::StartAtWaypoint() {
    _waypointIndex = _started ? 0 : _random.Range(0, _selectedPath->WaypointsLength());
    transform()->SetPosition(_selectedPath->WaypointPosition(_waypointIndex));
    _isMoving = true;
    // The first target is the waypoint the car already stands on, so the next Update counts it as
    // reached and moves on to the one after it.
    GetNextWaypoint();
    _started = true;
}

// The integer upper bound is exclusive, so this gives 0 to 14 whole seconds; with 0 the trip
// starts on the next Update.
void CarsBehavior::ScheduleRestart() { _restartIn = static_cast<float>(_random.Range(0, 15)); }

void CarsBehavior::GetNextWaypoint() {
    if (_waypointIndex == _lastWaypointIndex) {
        _waypointIndex = 0;
        _isMoving = false;
        ScheduleRestart();
        return;
    }
    _nextWaypointPosition = _selectedPath->WaypointPosition(_waypointIndex);
    _nextWaypointDirection = _nextWaypointPosition - transform()->Position();
}

void CarsBehavior::ResetCar() {
    _isMoving = false;
    ScheduleRestart();
}

void CarsBehavior::Update() {
    const float dt = engine::Time::DeltaTime();
    if (_waitingForReady) {
        if (!GameInitializationStatus::GameReady().Value()) return;
        _waitingForReady = false;
        StartTheCar();
        return;
    }
    if (!_isMoving) {
        // The restart waits on scaled time, as a scheduled call would.
        if (_restartIn > 0 || _selectedPath) {
            _restartIn -= dt;
            if (_restartIn <= 0) StartTheCar();
        }
        return;
    }
    engine::Transform* car = _carTransform ? _carTransform : transform();
    _carPosition = car->Position();
    _carRotation = car->Rotation();
    // Without a direction there is no heading to compute, so the last one is kept.
    if ((_nextWaypointDirection - engine::Vector3{}).SqrMagnitude() >= 1e-10f)
        _lookRotation = engine::Quaternion::LookRotation(_nextWaypointDirection, engine::Vector3::up());
    // With speed 8.5, game speed 2 and a frame of 0.02 s the step is 0.34 units; MoveTowards stops
    // at the target and does not overshoot.
    const float step = _speed * _gameSpeed * dt;
    _carPosition = engine::Vector3::MoveTowards(_carPosition, _nextWaypointPosition, step);
    car->SetPosition(_carPosition);
    car->SetRotation(engine::Quaternion::Slerp(_carRotation, _lookRotation, std::clamp(_rotationSpeed * _gameSpeed * dt, 0.0f, 1.0f)));
    // Arrival is judged in the ground plane only, within 0.1 units (0.01 squared), so a difference
    // in height does not hold the car.
    const float dx = car->Position().x - _nextWaypointPosition.x, dz = car->Position().z - _nextWaypointPosition.z;
    if (dx * dx + dz * dz <= 0.01f) {
        ++_waypointIndex;
        GetNextWaypoint();
    }
}

}  // namespace airport
