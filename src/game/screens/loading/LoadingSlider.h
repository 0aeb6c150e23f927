#pragma once
// The loading bar: follows the start-up driver's progress and shows half of it, so the scene load
// fills the bar to one half and the start-up steps move it to 0.625, 0.75 and 0.875.
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

namespace engine::ui {
class Slider;
}

class LoadingSlider : public engine::MonoBehaviour {
public:
    static constexpr float SceneLoadingMaximumPercentage = 0.5f;
    void Report(float value);

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    engine::ui::Slider* _slider = nullptr;
    rx::Disposable subscription_;
};

}  // namespace airport
