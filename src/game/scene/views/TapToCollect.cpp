/*
 * Plays the collect sound through the object's own emitter, adding one only if none exists; an
 * event already set overrides the default.
 */
#include "game/scene/views/TapToCollect.h"

#include "engine/GameObject.h"

namespace airport {

void TapToCollect::Collect() {
    if (!emitter_) emitter_ = GetComponent<StudioEventEmitter>();
    if (!emitter_) emitter_ = gameObject()->AddComponent<StudioEventEmitter>();
    if (_collectEvent.IsNull()) _collectEvent = EventReference::Find(kDefaultCollectEvent);
    StudioEventEmitterExtensions::Play(emitter_, _collectEvent);
}

}  // namespace airport
