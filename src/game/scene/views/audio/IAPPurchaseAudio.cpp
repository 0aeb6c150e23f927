/*
 * Maps a bundle type to an event reference and passes it to the emitter helper, which ignores the
 * empty reference, so other bundles stay silent.
 */
#include "game/scene/views/audio/IAPPurchaseAudio.h"

#include "engine/GameObject.h"

namespace airport {

void IAPPurchaseAudio::Trigger(BundleType bundleType) {
    // The search repeats on later calls until an emitter is found; Play ignores a null one.
    if (!emitter_) emitter_ = GetComponent<StudioEventEmitter>();
    StudioEventEmitterExtensions::Play(emitter_, GetEventFromBundleType(bundleType));
}

EventReference IAPPurchaseAudio::GetEventFromBundleType(BundleType type) const {
    switch (type) {
        case BundleType::HardCurrency: return _basePackEvent;
        case BundleType::SpecialPack: return _specialPackEvent;
        default: return {};
    }
}

}  // namespace airport
