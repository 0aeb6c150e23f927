#pragma once
// A seat marker of a seat package: a child object of the package where a passenger sits, turned
// into a seat of the simulation when the package is first registered.
#include "engine/MonoBehaviour.h"

namespace airport {

class AnimationTextureClipInfo;
class EnginePassengerWaitingPoint;

class WaitingPoint : public engine::MonoBehaviour {
public:
    EnginePassengerWaitingPoint* GetEngineWaitingPoint() const { return engineWaitingPoint_; }
    void SetEngineWaitingPoint(EnginePassengerWaitingPoint* point) { engineWaitingPoint_ = point; }
    // The clip a seated passenger plays; none until the scene views bring the clips.
    const AnimationTextureClipInfo* Animation() const { return animation_; }
    // Frees its seat (not occupied, booked until no time).
    void Reset();

private:
    EnginePassengerWaitingPoint* engineWaitingPoint_ = nullptr;
    const AnimationTextureClipInfo* animation_ = nullptr;
};

}  // namespace airport
