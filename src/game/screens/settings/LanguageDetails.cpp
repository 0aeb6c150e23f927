/*
 * Opens and closes a panel by running one tween sequence over its arrow, height, scale and
 * opacity. Play kills whatever sequence is running, starts a new one from the present values and
 * flips the open state at once, so a click halfway turns the movement round. The setters record
 * their value even when the part they drive is missing, which keeps the getters and the next
 * animation right.
 */
#include "game/screens/settings/LanguageDetails.h"

#include <algorithm>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/Colors.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using platform::Tweening;

constexpr engine::Color kArrowWhite{1, 1, 1, 1};

engine::Color LerpColour(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

SettingLanguageDetails::~SettingLanguageDetails() {
    // The tweens' callbacks capture this, so a sequence left running would call into a destroyed
    // object.
    if (_openSequence) _openSequence->Kill();
    if (_closeSequence) _closeSequence->Kill();
}

void SettingLanguageDetails::Awake() {
    SetHeight(ClosedSize);
    SetArrowAngle(-90.0f);
    SetDetailsScale(0.0f);
    if (parts_.arrowImage) parts_.arrowImage->color = kArrowWhite;
    if (engine::ui::CanvasGroup* group = parts_.languageCanvasGroup) {
        group->alpha = 0.0f;
        // Alpha alone would leave the invisible buttons catching taps meant for the rows beneath.
        group->interactable = group->blocksRaycasts = false;
    }
}

float SettingLanguageDetails::Height() const { return size_; }

// The width is kept and the height is clamped at zero. With 0.5 pixels per unit and a header of
// 60, size 120 gives 60 - 60 = 0 pixels and size 355 gives 177.5 - 60 = 117.5.
void SettingLanguageDetails::SetHeight(float size) {
    size_ = size;
    if (engine::ui::RectTransform* rect = parts_.languageRectTransform)
        rect->sizeDelta = {rect->sizeDelta.x, std::max(0.0f, size * parts_.pixelsPerUnit - parts_.headerPixels)};
}

void SettingLanguageDetails::SetArrowAngle(float degrees) {
    arrowAngle_ = degrees;
    if (parts_.arrowRectTransform) parts_.arrowRectTransform->transform()->SetLocalEulerAngles({0, 0, degrees});
}

void SettingLanguageDetails::SetDetailsScale(float y) {
    detailsScale_ = y;
    if (parts_.detailsRectTransform) parts_.detailsRectTransform->transform()->SetLocalScale({1, y, 1});
    RefreshLayout();
}

void SettingLanguageDetails::RefreshLayout() {
    if (engine::ui::VerticalLayoutGroup* layout = parts_.verticalLayoutGroup) {
        // The layout is measured first, since placing the children uses the measured sizes.
        layout->CalculateLayoutInputVertical();
        layout->SetLayoutVertical();
    }
}

void SettingLanguageDetails::OpenClose() { Play(!_opened); }

void SettingLanguageDetails::Play(bool open) {
    if (_openSequence) _openSequence->Kill();
    if (_closeSequence) _closeSequence->Kill();
    // A reversal takes the full duration of its direction: closing from an arrow angle of 30 still
    // runs 0.15 s back to -90.
    const float duration = open ? kOpenDuration : kCloseDuration;
    auto sequence = Tweening::CreateSequence();
    // Every part from where it stands now, so a reversal midway turns back smoothly.
    sequence->Insert(0, Tweening::To(this, [this] { return arrowAngle_; }, [this](float a) { SetArrowAngle(a); }, open ? 90.0f : -90.0f, duration));
    if (engine::ui::Image* arrow = parts_.arrowImage) {
        const engine::Color from = arrow->color;
        const engine::Color to = open ? Colors::YellowColor : kArrowWhite;
        // The colour is tweened through a 0 to 1 progress between two fixed ends. The getter and
        // the setter share the counter and outlive this call, so it lives on the heap.
        auto progress = std::make_shared<float>(0.0f);
        sequence->Insert(0, Tweening::To(
                                this, [progress] { return *progress; },
                                [arrow, from, to, progress](float t) {
                                    *progress = t;
                                    // The last step writes the target itself, free of rounding.
                                    arrow->color = t >= 1.0f ? to : LerpColour(from, to, t);
                                },
                                1.0f, kArrowColourDuration));
    }
    sequence->Insert(0, Tweening::To(this, [this] { return size_; }, [this](float s) { SetHeight(s); }, open ? OpenedSize : ClosedSize, duration));
    sequence->Insert(0, Tweening::To(this, [this] { return detailsScale_; }, [this](float y) { SetDetailsScale(y); }, open ? 1.0f : 0.0f, duration));
    if (engine::ui::CanvasGroup* group = parts_.languageCanvasGroup) {
        // Set at once and not when the fade ends: a closing panel stops taking taps immediately,
        // an opening one takes them from the start.
        group->interactable = group->blocksRaycasts = open;
        auto fade = Tweening::To(this, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, open ? 1.0f : 0.0f,
                                 open ? kOpenDuration : kFadeOutDuration);
        // The fade in waits 0.1 s and runs 0.25 s, so it ends at 0.35 s, after the panel has
        // reached its full height.
        if (open) fade->SetDelay(kFadeInDelay);
        sequence->Insert(0, fade);
    }
    (open ? _openSequence : _closeSequence) = sequence;
    _opened = open;
}

}  // namespace airport
