/*
 * Building blocks for popup reveals: a Place method sets the start state at once, and its SlideIn
 * or Play counterpart then tweens to the resting state. Null parts are skipped throughout, so a
 * pair or button may be only half filled.
 */
#include "game/scene/views/ambience/PopupReveal.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::popup_reveal {

// Without a main camera a width of 1280 stands in, so the parts still start off to the side.
float ScreenWidth() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? static_cast<float>(camera->PixelWidth()) : 1280.0f;
}

// The resting y is set already, so the slide is purely horizontal: at width 1280 the left part
// starts at x -1280 and the right one at 1280.
void SidePair::PlaceOutside(float width) const {
    if (fromLeft) fromLeft->anchoredPosition = {-width, leftTo.y};
    if (fromRight) fromRight->anchoredPosition = {width, rightTo.y};
}

void SidePair::SlideIn(float duration, platform::Ease ease) const {
    if (fromLeft) platform::Tweening::AnchorPos(fromLeft, leftTo, duration)->SetEase(ease);
    if (fromRight) platform::Tweening::AnchorPos(fromRight, rightTo, duration)->SetEase(ease);
}

void ButtonFlash::PlaceStart() const {
    if (button) button->SetLocalScale(startScale);
    if (flash) flash->color = {1, 1, 1, 1};
}

void ButtonFlash::Play(float growDuration, float growDelay, float flashDuration, float flashDelay) const {
    if (button) platform::Tweening::Scale(button, {1, 1, 1}, growDuration)->SetDelay(growDelay);
    if (flash) platform::Tweening::Fade(flash, 0, flashDuration)->SetDelay(flashDelay);
}

// A null image gives a null tween, which callers must check before chaining onto it. The start
// colour is read at the call, not after the delay, so it has to be set beforehand.
std::shared_ptr<platform::Tween> TintTo(engine::ui::Graphic* image, engine::Color to, float duration, float delay) {
    if (!image) return nullptr;
    // One parameter from 0 to 1 carries all four channels from the colour the image has now (the
    // reveal's start state).
    auto from = std::make_shared<engine::Color>(image->color);
    // Shared, because the getter and the setter are separate lambdas that must see the same value.
    auto progress = std::make_shared<float>(0.0f);
    auto tween = platform::Tweening::To(
        image, [progress] { return *progress; },
        [image, from, to, progress](float t) {
            *progress = t;
            // Going from alpha 0.2 to 1, a t of 0.5 gives 0.2 + 0.8 * 0.5 = 0.6.
            image->color = {from->r + (to.r - from->r) * t, from->g + (to.g - from->g) * t, from->b + (to.b - from->b) * t,
                            from->a + (to.a - from->a) * t};
        },
        1.0f, duration);
    if (delay > 0) tween->SetDelay(delay);
    return tween;
}

}  // namespace airport::popup_reveal
