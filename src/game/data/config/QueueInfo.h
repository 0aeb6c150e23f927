#pragma once
// The queue settings of a queued piece of equipment: how many passengers its queue holds and how
// close to its waiting point a passenger walking to a full queue stops.
//
// Content-pack form: "queueCapacity" (passengers, >= 0), "distanceMaxToWaitingPointForPassengerToStop"
// (world units, >= 0), both required.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class QueueInfo : public ServerUpdatableConfig {
public:
    int32_t QueueCapacity() const { return _queueCapacity; }
    float DistanceMaxToWaitingPointForPassengerToStop() const { return _distanceMaxToWaitingPointForPassengerToStop; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetQueue(int32_t queueCapacity, float distanceMaxToWaitingPointForPassengerToStop) {
        _queueCapacity = queueCapacity;
        _distanceMaxToWaitingPointForPassengerToStop = distanceMaxToWaitingPointForPassengerToStop;
    }

private:
    int32_t _queueCapacity = 0;
    float _distanceMaxToWaitingPointForPassengerToStop = 0.0f;
};

}  // namespace airport
