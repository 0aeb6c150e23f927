#pragma once
// The smallest simulation object: a place (a vehicle action point, a waiting place, a passenger's
// action or waiting point) that the offline simulation books until a game time. It is free at a
// time t when OccupiedUntil() < t; a new point is free at every positive time.
#include <cstdint>

#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {

class EnginePoint : public EngineObjectWithRotation {
public:
    EnginePoint() = default;
    explicit EnginePoint(engine::Vector3 position) : EngineObjectWithRotation(position) {}

    int64_t OccupiedUntil() const { return _occupiedUntil; }
    void SetOccupiedUntil(int64_t time) { _occupiedUntil = time; }

private:
    int64_t _occupiedUntil = 0;
};

}  // namespace airport
