#include "game/scene/host/AnalyticsInitializer.h"

#include "engine/Object.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/analytics/RateMyAppAnswers.h"

namespace airport {

void AnalyticsInitializer::Start() {
    Analytics::Initialize(_logEverythingToPlayFab);
    const engine::Ref<AnalyticsInitializer> self(this);
    _tied.Add(GameInitializationStatus::ObserveGameReady().Subscribe([self](const rx::Unit&) {
        if (AnalyticsInitializer* initializer = self.Get()) initializer->RegisterListeners();
    }));
}

void AnalyticsInitializer::RegisterListeners() {
    _tied.Add(RateMyAppAnswers::Stream().Skip(1).Take(1).Subscribe([](const RateMyAppResult& result) { Analytics::LogEvent(RateMyAppEvent(result)); }));
}

}  // namespace airport
