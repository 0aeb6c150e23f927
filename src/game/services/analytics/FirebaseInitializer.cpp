#include "game/services/analytics/FirebaseInitializer.h"

#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/analytics/AnalyticsService.h"

namespace airport {

void FirebaseInitializer::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    // The answer comes on a later frame: the object may be gone by then, the flag is the run's.
    engine::Ref<FirebaseInitializer> self(this);
    platform::AnalyticsService::CheckAndFixDependencies([self](platform::DependencyStatus status) {
        const bool available = status == platform::DependencyStatus::Available;
        if (self) self->ready_ = available;
        if (!available) {
            engine::Debug::LogError(std::string(kUnresolved) + platform::DependencyStatusName(status));
            return;
        }
        engine::Debug::LogVerbose(kInitialized);  // a start-up detail: the log stays quiet as services come
        GameInitializationStatus::FirebaseInitialized().Raise();
    });
}

}  // namespace airport
