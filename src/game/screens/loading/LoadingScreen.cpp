#include "game/screens/loading/LoadingScreen.h"

#include <exception>

#include "base/ExceptionText.h"
#include "game/data/core/GameInitializationStatus.h"
#include "rx/Observable.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/FirstLoadingManager.h"
#include "game/screens/loading/LoadingSlider.h"

namespace airport {
namespace {

}  // namespace

LoadingScreen::LoadingScreen() {
    if (const FirstLoadingManager* driver = FirstLoadingManager::Instance())
        subscriptions_.Add(rx::Observable<float>(driver->LoadingProgress()).Subscribe([this](const float& value) {
            progress_ = value;
            Refresh();
        }));
    const rx::ReactiveCollection<std::string>& texts = FirstLoading::LoadingTexts();
    subscriptions_.Add(texts.ObserveAdd().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveRemove().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(texts.ObserveReset().Subscribe([this](const auto&) { Refresh(); }));
    subscriptions_.Add(rx::Observable<std::exception_ptr>(GameInitializationStatus::Error()).Subscribe([this](const std::exception_ptr&) {
        Refresh();
    }));
}

LoadingScreen::~LoadingScreen() { subscriptions_.Dispose(); }

void LoadingScreen::Refresh() {
    state_.SetValue({progress_ * LoadingSlider::SceneLoadingMaximumPercentage, FirstLoading::DisplayText(),
                     (GameInitializationStatus::Error().Value() ? ExceptionText(GameInitializationStatus::Error().Value()) : std::string())});
}

}  // namespace airport
