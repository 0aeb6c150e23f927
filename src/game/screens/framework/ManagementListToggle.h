#pragma once
// The HUD's management list toggle and the back button. Unfolding closes every open popup, widens
// the mask over the row of management buttons and pops the buttons in one after another; folding
// narrows the mask and hides the row once the mask is closed. Whether the list is unfolded is
// published (IsOpened) and the UI manager opens and closes it through this toggle. The back button
// pops the top screen of the navigation stack.
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/data/orvelle/BaseButton.h"
#include "rx/ReactiveProperty.h"

namespace airport {
namespace engine::ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace Orvelle {
class ScreenStack;
}
namespace platform {
class Sequence;
class Tween;
}  // namespace platform

class ShowManagementListToggle : public Orvelle::BaseToggle {
public:
    static constexpr float MaskAnimationDuration = 0.22499999403953552f;
    static constexpr float ButtonScaleDuration = 0.08f;
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    struct Parts {
        engine::ui::Image* toggleImage = nullptr;
        std::string normalToggle, pressedToggle;  // sprite names: folded, unfolded
        engine::ui::Image* starImage = nullptr;
        engine::ui::Canvas* managementListCanvas = nullptr;
        engine::ui::RectTransform* maskRect = nullptr;
        std::vector<engine::ui::RectTransform*> managementListButtonsRects;  // in the order they pop in
        engine::ui::Image* managementListRaycastBlocker = nullptr;
        engine::Vector2 hiddenMaskSizeDelta{0, 185};
        engine::Vector2 visibleMaskSizeDelta{687, 185};
        engine::Vector3 buttonInitialScale{1.05f, 1.05f, 1.05f};
    };

    ShowManagementListToggle() = default;
    explicit ShowManagementListToggle(Parts parts) : parts_(std::move(parts)) {}

    // Whether the list is unfolded; false until the toggle first changes.
    static rx::ReactiveProperty<bool>& IsOpened();
    // The unfolding: the mask opens, then each button settles from its initial scale.
    void ManagementListAnimation();
    const Parts& GetParts() const { return parts_; }
    // The mask's animation now playing (unfolding or folding); null when none.
    const std::shared_ptr<platform::Tween>& Animation() const { return animation_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnValueChanged(bool toggleValue) override;

private:
    std::shared_ptr<platform::Tween> MaskTween(engine::Vector2 to);
    void StopAnimation();
    Parts parts_;
    std::shared_ptr<platform::Tween> animation_;
};

class BackButton : public Orvelle::BaseButton {
public:
    explicit BackButton(Orvelle::ScreenStack* screenStack) : _screenStack(screenStack) {}

protected:
    void OnClick() override;

private:
    Orvelle::ScreenStack* _screenStack;
};

}  // namespace airport
