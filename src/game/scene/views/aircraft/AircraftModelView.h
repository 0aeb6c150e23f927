#pragma once
// The root of an aircraft model: its drawn part, its passenger door, the points where the catering
// and stair trucks dock, and its animator manager (which a model may lack).
#include "engine/MonoBehaviour.h"

namespace airport {

class AircraftAnimatorManager;
class AircraftVisual;

class AircraftModelView : public engine::MonoBehaviour {
public:
    AircraftVisual* _aircraftVisual = nullptr;
    engine::Transform* _door = nullptr;
    engine::Transform* _cateringTruckPosition = nullptr;
    engine::Transform* _stairTruckTransform = nullptr;
    AircraftAnimatorManager* _animatorManager = nullptr;

    AircraftVisual* GetAircraftVisual() const { return _aircraftVisual; }
    engine::Transform* Door() const { return _door; }
    engine::Transform* CateringTruckPosition() const { return _cateringTruckPosition; }
    engine::Transform* StairTruckTransform() const { return _stairTruckTransform; }
    AircraftAnimatorManager* AnimatorManager() const { return _animatorManager; }
};

}  // namespace airport
