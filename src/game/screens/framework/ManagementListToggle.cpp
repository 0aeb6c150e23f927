/*
 * Turns each change of the toggle into a mask and button animation. OnValueChanged is the centre:
 * it updates the images, stops the running tween, starts the unfolding or the folding, and then
 * publishes the new state. That state is static and so not tied to one toggle's lifetime, while
 * the UI manager's hook captures the toggle and is cleared with it.
 */
#include "game/screens/framework/ManagementListToggle.h"

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/Colors.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

// Holds the published state, made on first use. The reset below destroys the property, so a
// reference from IsOpened must not be kept across a reset.
std::unique_ptr<rx::ReactiveProperty<bool>>& Opened() {
    static std::unique_ptr<rx::ReactiveProperty<bool>> opened;
    return opened;
}
const RuntimeReset kReset("screens.ShowManagementListToggle", [] { Opened().reset(); });

}  // namespace

rx::ReactiveProperty<bool>& ShowManagementListToggle::IsOpened() {
    if (!Opened()) Opened() = std::make_unique<rx::ReactiveProperty<bool>>(false);
    return *Opened();
}

void ShowManagementListToggle::Awake() {
    BaseToggle::Awake();
    // The UI manager opens and closes the list through the toggle while it lives.
    UIManager::ManagementListToggleHook() = [this](bool unfold) {
        // A request for the state the toggle already has does nothing, so asking twice to unfold
        // does not fold the list.
        if (Toggle() && Toggle()->isOn() != unfold) Trigger();
    };
}

void ShowManagementListToggle::Start() {
    // The row starts hidden behind a closed mask.
    if (parts_.maskRect) parts_.maskRect->sizeDelta.x = 0;
}

void ShowManagementListToggle::OnDestroy() {
    StopAnimation();
    // The hook captures this object, so leaving it set would let the UI manager call into a
    // destroyed toggle.
    UIManager::ManagementListToggleHook() = nullptr;
    BaseToggle::OnDestroy();
}

void ShowManagementListToggle::StopAnimation() {
    if (animation_) animation_->Kill();
    animation_.reset();
}

std::shared_ptr<platform::Tween> ShowManagementListToggle::MaskTween(engine::Vector2 to) {
    return platform::Tweening::SizeDelta(parts_.maskRect, to, MaskAnimationDuration, true);
}

void ShowManagementListToggle::OnValueChanged(bool on) {
    if (parts_.toggleImage) parts_.toggleImage->sprite = on ? parts_.pressedToggle : parts_.normalToggle;
    if (parts_.starImage) parts_.starImage->color = on ? Colors::HighlightYellow : kWhite;
    if (parts_.managementListRaycastBlocker) parts_.managementListRaycastBlocker->SetEnabled(on);
    // A change stops the animation still playing: a folding left to finish would hide the row
    // just unfolded again.
    StopAnimation();
    if (on) {
        UIManager::CloseAllUiPopups(false);
        if (parts_.managementListCanvas) parts_.managementListCanvas->SetEnabled(true);
        ManagementListAnimation();
    } else if (parts_.maskRect) {
        engine::ui::Canvas* canvas = parts_.managementListCanvas;
        // The canvas stays on until the mask has closed. The callback holds a Ref, so a canvas
        // destroyed in the meantime is skipped.
        engine::Ref<engine::ui::Canvas> row(canvas);
        animation_ = MaskTween(parts_.hiddenMaskSizeDelta);
        animation_->OnComplete([row] {
            if (row) row->SetEnabled(false);
        });
    } else if (parts_.managementListCanvas) {
        // Without a mask there is nothing to animate, and the row goes at once.
        parts_.managementListCanvas->SetEnabled(false);
    }
    // Published when the animation starts, not when it ends.
    IsOpened().SetValue(on);
}

void ShowManagementListToggle::ManagementListAnimation() {
    std::shared_ptr<platform::Sequence> sequence = platform::Tweening::CreateSequence();
    if (parts_.maskRect) sequence->Append(MaskTween(parts_.visibleMaskSizeDelta));
    for (size_t i = 0; i < parts_.managementListButtonsRects.size(); ++i) {
        engine::ui::RectTransform* button = parts_.managementListButtonsRects[i];
        if (!button) continue;
        // Applied immediately, so each button already has its initial scale while it waits for its
        // turn.
        button->transform()->SetLocalScale(parts_.buttonInitialScale);
        // Start times are 0.08 seconds apart, the length of one scaling: 0.0088, 0.0888, 0.1688
        // and so on, so each button starts as the one before it settles. A null entry is skipped
        // but still uses up its slot.
        sequence->Insert((static_cast<float>(i) + 0.11f) * ButtonScaleDuration,
                         platform::Tweening::Scale(button->transform(), engine::Vector3{1, 1, 1}, ButtonScaleDuration));
    }
    // Kept so that the next change or the destruction can kill it midway.
    animation_ = sequence;
}

void BackButton::OnClick() {
    if (_screenStack) _screenStack->PopLast();
}

}  // namespace airport
