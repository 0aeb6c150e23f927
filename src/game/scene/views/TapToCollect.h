#pragma once
// The tap-to-collect pin's scene part: the sound its collection plays, through the emitter of its
// object (made on first use). The pin's drawing is the HUD's.
#include "engine/MonoBehaviour.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {

class TapToCollect : public engine::MonoBehaviour {
public:
    // The collect sound of the starting content's pins (looked up in the loaded banks while
    // _collectEvent is unset).
    static constexpr const char* kDefaultCollectEvent = "event:/UI/TapToCollect";
    EventReference _collectEvent;

    void Collect();
    StudioEventEmitter* Emitter() const { return emitter_; }

private:
    StudioEventEmitter* emitter_ = nullptr;
};

}  // namespace airport
