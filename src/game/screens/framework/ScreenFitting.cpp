/*
 * Derives layout values from the screen's size in pixels. The scaler weights are set once in Awake
 * and the panel's edge once in Start, so neither follows a later change of screen or simulated
 * device by itself. A device has to be chosen before a panel starts for that panel to use it.
 */
#include "game/screens/framework/ScreenFitting.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "platform/messenger/Messenger.h"

namespace airport {

// For example, 1024 by 768 (1.33) gives 0, 1920 by 1080 (1.78) gives 0.5 and 2400 by 1080 (2.22)
// gives 1.
float CanvasScalerAdapterManager::MatchWeight(float aspect) {
    if (aspect <= AspectNormal) return 0.0f;
    if (aspect < AspectWideScreen) return 0.5f;
    return 1.0f;
}

void CanvasScalerAdapterManager::Awake() {
    if (canvasScalers_.empty()) return;
    const int height = engine::ui::Screen::height();
    // Avoids dividing by zero; the scalers then keep the weight they had.
    if (height <= 0) return;
    const float weight = MatchWeight(static_cast<float>(engine::ui::Screen::width()) / static_cast<float>(height));
    for (CanvasScalerMatch* scaler : canvasScalers_)
        if (scaler) scaler->matchWidthOrHeight = weight;
}

engine::ui::Rect SafeAreaSimulation::DeviceRect(SimDevice device) {
    switch (device) {
        case SimDevice::OnePlus6T: return {0.033760685f, 0, 0.96623933f, 1};
        case SimDevice::IphoneX: return {0.054187194f, 0.056f, 0.89162564f, 0.944f};
        case SimDevice::IphoneXsMax: return {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f};
        // None has no rectangle and ends in the throw as well, so callers handle it first.
        case SimDevice::None: break;
    }
    throw std::out_of_range("SafeAreaSimulation: no simulated device " + std::to_string(static_cast<int>(device)));
}

engine::ui::Rect SafeAreaSimulation::GetSafeArea() const {
    const auto width = static_cast<float>(engine::ui::Screen::width());
    const auto height = static_cast<float>(engine::ui::Screen::height());
    if (currentDevice_ == SimDevice::None) return {0, 0, width, height};
    const engine::ui::Rect r = DeviceRect(currentDevice_);
    // Scales fractions to pixels: IphoneX on a 2436 by 1125 screen gives about x 132, y 63, width
    // 2172 and height 1062.
    return {r.x * width, r.y * height, r.width * width, r.height * height};
}

void SafeAreaSimulation::SetDevice(SimDevice device) {
    if (device != SimDevice::None) (void)DeviceRect(device);  // refused before it is kept
    currentDevice_ = device;
    // Sent after the device is stored, so a listener that calls GetSafeArea gets the new area. It
    // is also sent when the device is unchanged.
    platform::Messenger::Broadcast(DeviceChanged);
}

void OverrideSafeArea::Start() {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const engine::ui::Rect safe = SafeAreaSimulation::Instance() ? SafeAreaSimulation::Instance()->GetSafeArea()
                                                                   : engine::ui::Rect{0, 0, static_cast<float>(engine::ui::Screen::width()),
                                                                                      static_cast<float>(engine::ui::Screen::height())};
    // The upper-right offset's x, the lower-left offset kept: the width and position follow.
    const float right = (static_cast<float>(engine::ui::Screen::width()) - safe.width) * 0.5f;
    // The left edge is the position less the pivot's share of the width. With position 10, width
    // 100 and pivot 0.5 it is -40; a right offset of 0 then gives width 40 and position -20, which
    // leaves the left edge at -40.
    const float left = rect->anchoredPosition.x - rect->sizeDelta.x * rect->pivot.x;
    rect->sizeDelta.x = right - left;
    rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x;
}

}  // namespace airport
