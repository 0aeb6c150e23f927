#pragma once
// How passengers move: the range their walking speed is drawn from, and the turning speed and
// acceleration handed to their navigation agent.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PassengerInfo : public ServerUpdatableConfig {
public:
    float MinimumSpeed() const { return _minimumSpeed; }
    float MaximumSpeed() const { return _maximumSpeed; }
    float AngularSpeed() const { return _angularSpeed; }
    float Acceleration() const { return _acceleration; }

    // Both speeds must be above 0 (walk times divide by the speed drawn) and the minimum must not
    // exceed the maximum.
    void Read(ConfigReader& reader) override;

private:
    float _minimumSpeed = 0.0f;
    float _maximumSpeed = 0.0f;
    float _angularSpeed = 0.0f;
    float _acceleration = 0.0f;
};

}  // namespace airport
