/*
 * Keeps its object across scene loads and starts the attribution client on the ads package's first
 * true ready value: Where drops the false ones, and First ends the subscription, so later changes
 * start nothing again.
 */
#include "game/services/startup/AdjustInitializer.h"

#include "engine/GameObject.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/shop/AdsManager.h"

namespace airport {

void AdjustInitializer::StartAdjust() {
    platform::AttributionConfig config(AppToken, Environment);
    config.SetLogLevel(LogLevel);
    platform::Attribution::Start(config);
}

void AdjustInitializer::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    Tinkerholt::AddTo(rx::Observable<bool>(Pelkin::AdsManager::Initialized()).Where([](const bool& ready) { return ready; }).First().Subscribe([](const bool&) {
                          StartAdjust();
                      }),
                      this);
}

}  // namespace airport
