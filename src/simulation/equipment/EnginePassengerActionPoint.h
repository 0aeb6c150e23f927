#pragma once
// A service position of a queued desk, taken by one passenger at a time. The queued equipment
// brings its scene point and the clip a served passenger plays.
#include "simulation/passengers/EnginePoint.h"

namespace airport {

class EnginePassengerActionPoint : public EnginePoint {
public:
    bool IsOccupied() const { return _isOccupied; }
    void SetIsOccupied(bool occupied) { _isOccupied = occupied; }

private:
    bool _isOccupied = false;
};

}  // namespace airport
