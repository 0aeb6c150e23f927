#pragma once
// Marks, at creation, the event-bus messages whose listeners (missions, objectives, contract
// generation) must outlive every scene change, so that the bus's clean-up never removes them.
#include "engine/MonoBehaviour.h"

namespace airport {

class PermanentMessengers : public engine::MonoBehaviour {
protected:
    void Awake() override;
};

}  // namespace airport
