#pragma once
// Game-wide aircraft speeds on the runway, taxiways and ramps, with the speed curves over the
// covered fraction of the runway.
#include "engine/AnimationCurve.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftSpeedInfo : public ServerUpdatableConfig {
public:
    float LandingSpeed() const { return _landingSpeed; }
    float BaseTaxiwaySpeed() const { return _taxiwaySpeed; }
    float ParkingSpeed() const { return _parkingSpeed; }
    float TakeOffSpeed() const { return _takeOffSpeed; }
    float RotationDistance() const { return _rotationDistance; }
    const engine::AnimationCurve& LandingSpeedCurve() const { return _landingSpeedCurve; }
    const engine::AnimationCurve& TakeOffSpeedCurve() const { return _takeOffSpeedCurve; }

    // Curves are lists of keys {time, value, inTangent?, outTangent?}.
    void Read(ConfigReader& reader) override;

private:
    float _landingSpeed = 0.0f;
    float _taxiwaySpeed = 0.0f;
    float _parkingSpeed = 0.0f;
    float _takeOffSpeed = 0.0f;
    float _rotationDistance = 0.0f;
    engine::AnimationCurve _landingSpeedCurve;
    engine::AnimationCurve _takeOffSpeedCurve;
};

}  // namespace airport
