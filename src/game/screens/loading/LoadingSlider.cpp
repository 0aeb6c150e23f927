/*
 * Passes the start-up driver's progress, scaled, to the slider on the same object from Awake until
 * OnDestroy.
 */
#include "game/screens/loading/LoadingSlider.h"

#include "rx/Observable.h"
#include "game/services/startup/FirstLoadingManager.h"
#include "engine/ui/Selectable.h"

namespace airport {

void LoadingSlider::Awake() {
    _slider = GetComponent<engine::ui::Slider>();
    const FirstLoadingManager* driver = FirstLoadingManager::Instance();
    if (!driver) return;
    subscription_ = rx::Observable<float>(driver->LoadingProgress()).Subscribe([this](const float& value) { Report(value); });
}

void LoadingSlider::Report(float value) {
    // A progress of 1.25 puts the bar at 0.625; without a slider the value is dropped.
    if (_slider) _slider->SetValue(value * SceneLoadingMaximumPercentage);
}

}  // namespace airport
