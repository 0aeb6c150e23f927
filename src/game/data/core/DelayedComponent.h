#pragma once
// The base of scene components whose start waits for a condition: at Start it switches itself off
// (no Update), checks WaitCondition once a frame (the base's holds at once), then runs
// DelayedStart and switches itself on again.
#include "engine/MonoBehaviour.h"

namespace airport {

class DelayedComponent : public engine::MonoBehaviour {
protected:
    void Start() override;
    virtual bool WaitCondition() { return true; }
    virtual void DelayedStart() {}
};

}  // namespace airport
