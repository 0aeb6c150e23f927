#pragma once
// Fitting the UI to the screen: the canvas scalers' width/height match by aspect ratio, the safe
// area (with the designers' simulated devices) and a panel's right offset kept inside it.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {
namespace engine::ui {
class RectTransform;
}

// A canvas scaler's setting as this system keeps it: 0 matches the width, 1 the height. The
// engine scales no canvas yet; the weight is what a scaler would read.
struct CanvasScalerMatch {
    float matchWidthOrHeight = 0;
};

class CanvasScalerAdapterManager : public engine::MonoBehaviour {
public:
    static constexpr float AspectNormal = 1.5f;
    static constexpr float AspectWideScreen = 2.0f;
    explicit CanvasScalerAdapterManager(std::vector<CanvasScalerMatch*> canvasScalers) : canvasScalers_(std::move(canvasScalers)) {}
    // 0 up to 1.5 included, 0.5 between, 1 from 2.0.
    static float MatchWeight(float aspect);

protected:
    void Awake() override;

private:
    std::vector<CanvasScalerMatch*> canvasScalers_;
};

class SafeAreaSimulation : public Tinkerholt::Singleton<SafeAreaSimulation> {
public:
    enum class SimDevice { None = 0, IphoneX = 1, IphoneXsMax = 2, OnePlus6T = 3 };
    static constexpr const char* DeviceChanged = "Simulation device changed in editor";

    // The safe area in screen pixels. The desktop has no cut-outs: the whole screen, unless a
    // simulated device is chosen (the designers' check of the layouts).
    engine::ui::Rect GetSafeArea() const;
    // A device's normalized rectangle; std::out_of_range for a value outside the list.
    static engine::ui::Rect DeviceRect(SimDevice device);
    // Chooses the simulated device and broadcasts DeviceChanged on the bus.
    void SetDevice(SimDevice device);
    SimDevice CurrentDevice() const { return currentDevice_; }

private:
    SimDevice currentDevice_ = SimDevice::None;
};

// At start, keeps its panel's right edge inside the safe area.
class OverrideSafeArea : public engine::MonoBehaviour {
protected:
    void Start() override;
};

}  // namespace airport
