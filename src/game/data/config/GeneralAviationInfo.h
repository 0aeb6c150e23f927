#pragma once
// Game-wide general-aviation rules: the weighted models, the payments and the gap between two
// flights of a ramp.
#include <cstdint>
#include <vector>

#include "game/data/config/AircraftModelProbability.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class GeneralAviationInfo : public ServerUpdatableConfig {
public:
    const std::vector<GeneralAviationAircraftModelProbability>& GeneralAviationAircraftModels() const {
        return _generalAviationAircraftModels;
    }
    int32_t PaymentPerTakeOff() const { return _paymentPerTakeOff; }
    int32_t ParkingFee() const { return _parkingFee; }  // per game hour
    int32_t MinDelta() const { return _minDelta; }
    int32_t MaxDelta() const { return _maxDelta; }
    double WaitingTimeBeforeParkingOutInMinutes() const { return waitingTimeBeforeParkingOut; }

    void Read(ConfigReader& reader) override;

private:
    std::vector<GeneralAviationAircraftModelProbability> _generalAviationAircraftModels;
    int32_t _paymentPerTakeOff = 0;
    int32_t _parkingFee = 0;
    int32_t _minDelta = 0;
    int32_t _maxDelta = 0;
    double waitingTimeBeforeParkingOut = 0;
};

}  // namespace airport
