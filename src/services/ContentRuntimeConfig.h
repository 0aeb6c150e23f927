#pragma once
// The downloadable-content system's readiness: its initialised flag rises once the remote
// configuration has been applied (the four id lists of the game-data initializer among it) and the
// content system is connected to its store. The game-data initializer waits for it.
//
// There is no remote configuration service and no content store yet: the content pack is the only
// content. MarkReadyWithLocalContent raises the flag without fetching anything, so the designed id
// lists stay as they are. A real service replaces that call with its fetch and apply.
#include "foundation/ReadinessFlag.h"
#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

class ContentRuntimeConfig {
public:
    // False at first; true once and for good.
    static const rx::IReadOnlyReactiveProperty<bool>& Initialized();
    static void MarkReadyWithLocalContent();
};

}  // namespace airport
