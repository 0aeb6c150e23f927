#pragma once
// A count of every layer change of any game object, which the physics queries' per-layer lists
// follow (main thread, as every object's state).
#include <cstdint>

namespace airport::engine::detail {

void NoteLayerChange();
uint64_t LayerChangeCount();

}  // namespace airport::engine::detail
