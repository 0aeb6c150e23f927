#pragma once
// The steps the popups' reveals share (the level-up popup, the purchase-done and airline-pass
// reward popups): two lines and two titles that slide in from either side of the screen, a
// button that grows from a sliver while a white flash over it fades, an image that tints to a
// colour. Each reveal chooses its own durations, delays and easings.
#include "engine/Color.h"
#include <memory>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace engine {
class Transform;
namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace popup_reveal {

// The main camera's width in pixels (the window's; 1280 without a camera).
float ScreenWidth();

// A pair of parts laid out of sight: the first at x = -width, the second at x = +width, each at
// the height of its place; then their slide back to their places.
struct SidePair {
    engine::ui::RectTransform* fromLeft = nullptr;
    engine::ui::RectTransform* fromRight = nullptr;
    engine::Vector2 leftTo{0, 0};
    engine::Vector2 rightTo{0, 0};
    void PlaceOutside(float width) const;
    void SlideIn(float duration, platform::Ease ease = platform::Ease::OutQuad) const;
};

// A button that starts as a sliver of `startScale` under an opaque white flash, then grows back
// to its size while the flash fades.
struct ButtonFlash {
    engine::Transform* button = nullptr;
    engine::ui::Graphic* flash = nullptr;
    engine::Vector3 startScale{0.1f, 1, 1};
    void PlaceStart() const;
    // The growth (after growDelay), the flash's fade (after flashDelay).
    void Play(float growDuration, float growDelay, float flashDuration, float flashDelay) const;
};

// The graphic's colour to `to` (all four channels) over the duration, after the delay.
std::shared_ptr<platform::Tween> TintTo(engine::ui::Graphic* graphic, engine::Color to, float duration, float delay = 0);

}  // namespace popup_reveal
}  // namespace airport
