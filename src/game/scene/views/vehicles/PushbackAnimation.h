#pragma once
// Where the pushback truck is while it pushes an aircraft back: half the aircraft's length less two
// units behind the point of the stand's pushback curve, facing back along it, the curve run at
// frame time × game speed × 0.0046743816 a frame (about 214 s at speed 1). It runs during a replay
// too. The truck's twin takes every new placement (PushbackTruck).
#include <cstdint>

#include "engine/BezierCurve.h"
#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class PushbackAnimation : public engine::MonoBehaviour {
public:
    static constexpr int64_t PushbackDuration = 270;
    static constexpr float kProgressPerSecond = 0.0046743816f;

    engine::BezierCurve PushbackPath;

    void StartPushBack(float aircraftLength);
    void ResetAnimation();
    const rx::ReactiveProperty<engine::Vector3>& Position() const { return _position; }
    const rx::ReactiveProperty<engine::Quaternion>& Rotation() const { return _rotation; }
    bool InProgress() const { return _pushbackInProgress; }
    float Progress() const { return _pushbackProgress; }
    // One frame of the run (what Update does with the frame's time).
    void Advance(float deltaTime);

protected:
    void Update() override;

private:
    void PlaceAt(float t);

    bool _pushbackInProgress = false;
    float _pushbackProgress = 0.0f;
    float _aircraftLength = 0.0f;
    engine::Vector3 _pushbackDirection;
    rx::ReactiveProperty<engine::Vector3> _position;
    rx::ReactiveProperty<engine::Quaternion> _rotation;
};

}  // namespace airport
