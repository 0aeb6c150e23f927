#pragma once
// A seat of a seat package: the scene object of one of its twin's waiting points, where a
// passenger sits.
#include "engine/MonoBehaviour.h"

namespace airport {

class EnginePassengerWaitingPoint;

class WaitingPoint : public engine::MonoBehaviour {
public:
    EnginePassengerWaitingPoint* GetEngineWaitingPoint() const { return engineWaitingPoint_; }
    void SetEngineWaitingPoint(EnginePassengerWaitingPoint* point) { engineWaitingPoint_ = point; }

private:
    EnginePassengerWaitingPoint* engineWaitingPoint_ = nullptr;
};

}  // namespace airport
