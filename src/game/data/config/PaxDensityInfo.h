#pragma once
// When and how departing passengers of a passenger aircraft type arrive at the terminal.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PaxDensityInfo : public ServerUpdatableConfig {
public:
    int32_t StartToArriveBeforeLandingInSec() const { return _startToArriveBeforeLandingInSec; }
    float SpawnDurationRelativeToFlightParkingTime() const { return _spawnDurationRelativeToFlightParkingTime; }
    float EarlyPassengersPrc() const { return _earlyPassengersPrc; }
    float LatePassengersPrc() const { return _latePassengersPrc; }
    float EarlyPeriodPrc() const { return _earlyPeriodPrc; }
    float LatePeriodPrc() const { return _latePeriodPrc; }

    // Every field is optional: an absent one keeps its default.
    void Read(ConfigReader& reader) override;

private:
    int32_t _startToArriveBeforeLandingInSec = 300;
    float _spawnDurationRelativeToFlightParkingTime = 0.5f;
    float _earlyPassengersPrc = 0.2f;
    float _latePassengersPrc = 0.1f;
    float _earlyPeriodPrc = 0.2f;
    float _latePeriodPrc = 0.2f;
};

}  // namespace airport
