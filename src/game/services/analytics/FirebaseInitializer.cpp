#include "game/services/analytics/FirebaseInitializer.h"

#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "rx/FrameStreams.h"

namespace airport {

void FirebaseInitializer::Awake() {
    // Not tied to the object: the flag is the run's, and the loading scene may go first.
    rx::NextFrame().Subscribe([](const rx::Unit&) {
        engine::Debug::Log(kInitialized);
        GameInitializationStatus::FirebaseInitialized().Raise();
    });
}

}  // namespace airport
