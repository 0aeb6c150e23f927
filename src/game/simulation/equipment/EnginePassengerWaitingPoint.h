#pragma once
// A seat of a seat package: where a passenger sits in the gate area, for how long, how attractive
// it is, and whether it is taken (OccupiedUntil books it in the offline simulation).
#include <cstdint>
#include <string>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

class AnimationTextureClipInfo;
class EngineSeatPackage;

class EnginePassengerWaitingPoint : public EnginePoint {
public:
    // From the seat's scene point (position, rotation and the clip played while seated; the clip
    // is absent until the scene views bring it). The seat stands on the floor: height 0.
    EnginePassengerWaitingPoint(const EngineSeatPackage& seatPackage, engine::Vector3 position, engine::Quaternion rotation,
                                const AnimationTextureClipInfo* animation = nullptr);

    const std::string& SeatPackageId() const { return _seatPackageId; }
    int32_t Attractiveness() const { return _attractiveness; }
    int32_t SecondsToWait() const { return _secondsToWait; }
    rx::ReactiveProperty<bool> Occupied{false};
    const AnimationTextureClipInfo* Animation() const { return _animation; }

private:
    std::string _seatPackageId;
    int32_t _attractiveness = 0;
    int32_t _secondsToWait = 0;
    const AnimationTextureClipInfo* _animation = nullptr;
};

}  // namespace airport
