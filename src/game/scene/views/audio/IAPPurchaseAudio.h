#pragma once
// The sound of a shop purchase: the base-pack event for a hard-currency bundle, the special-pack
// event for a special pack, nothing for the other bundles; played through the object's emitter,
// found on first use.
#include "game/data/core/BundleType.h"
#include "game/scene/views/audio/StudioEventEmitter.h"

namespace airport {

class IAPPurchaseAudio : public engine::MonoBehaviour {
public:
    EventReference _basePackEvent;
    EventReference _specialPackEvent;

    void Trigger(BundleType bundleType);
    // The event of the bundle type, or the empty event.
    EventReference GetEventFromBundleType(BundleType type) const;

private:
    StudioEventEmitter* emitter_ = nullptr;
};

}  // namespace airport
