#pragma once
// A service position of queued equipment (a desk's counter, a shop's till): where a served
// passenger stands, the clip it plays there, and whether a passenger holds it.
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

class AnimationTextureClipInfo;

class EnginePassengerActionPoint : public EnginePoint {
public:
    EnginePassengerActionPoint() = default;
    // animation: the clip authored on the scene point; absent until the scene views bring it.
    EnginePassengerActionPoint(engine::Vector3 position, engine::Quaternion rotation, const AnimationTextureClipInfo* animation = nullptr)
        : EnginePoint(position), _animation(animation) {
        SetRotation(rotation);
    }

    const AnimationTextureClipInfo* Animation() const { return _animation; }
    // Set by a passenger taking the position and cleared when it leaves (and by Reset).
    bool IsOccupied() const { return _isOccupied; }
    void SetIsOccupied(bool occupied) { _isOccupied = occupied; }

private:
    const AnimationTextureClipInfo* _animation = nullptr;
    bool _isOccupied = false;
};

}  // namespace airport
