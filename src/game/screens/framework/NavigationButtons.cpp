/*
 * Turns clicks into calls on the UI manager, a window, a canvas or the system, after checking that
 * the action applies. HeaderButton also keeps state: Awake finds its components,
 * InitializeButtonStyles copies the styles, and SetSelected paints one of them. Awake therefore
 * has to run before a width, an override or a selection has any effect on the components.
 */
#include "game/screens/framework/NavigationButtons.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/screens/framework/UICanvasesHandler.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/kit/NotificationBadgeViews.h"

namespace airport {

void OpenWindowButton::OnClick() { UIManager::OpenWindow(window_, flow); }

void OpenHygieneModeButton::OnClick() {
    if (UIManager::IsScreenOpened() || UIManager::IsExteriorView().Value()) return;
    UIManager::HygieneModeElement().ReplaceInFlow(ScreenLayer::Background);
}

void OpenHygieneModeButton::Update() {
    // Goes through OnClick, so the key obeys the same conditions as the button. The stack check
    // keeps a repeated press from replacing the element while it is already there.
    if (engine::Input::GetKeyDown(engine::KeyCode::Y) && !UIManager::HygieneModeElement().IsInStack().Value()) OnClick();
}

void OpenBuilderAndMoveToRampButton::SetRamp(Ramp* ramp) { ramp_ = ramp; }

void OpenBuilderAndMoveToRampButton::OnClick() {
    if (UIManager::IsExteriorView().Value()) return;
    if (UIManager::IsBuilderScreenOpened()) UIManager::CloseBuilderScreen();
    if (IUIWindowContainer* windows = UIManager::UIWindowContainer()) windows->Close();
    // The builder and the windows are closed even when the ramp is gone; only the camera move is
    // skipped.
    if (Ramp* ramp = ramp_.Get()) ramp->MoveCameraToRampBuildableZone();
}

void CloseUiWindow::OnClick() {
    if (window_) window_->Hide();
}

void CloseCanvasButton::OnClick() { UICanvasesHandler::HideCanvas(canvas_); }

void ExternalLinkButton::OnClick() {
    if (!link_.empty()) engine::Application::OpenURL(link_);
}

namespace {
// Searches depth first, without looking at the starting object itself: a label nested under the
// first child is found before one directly on the second child.
engine::ui::Text* FirstLabel(engine::Transform* t) {
    for (int i = 0; i < t->ChildCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (auto* text = child->GetComponent<engine::ui::Text>()) return text;
        if (auto* below = FirstLabel(child->transform())) return below;
    }
    return nullptr;
}
}  // namespace

void HeaderButton::Awake() {
    rect_ = gameObject()->GetComponent<engine::ui::RectTransform>();
    button_ = gameObject()->GetComponent<engine::ui::Button>();
    text_ = FirstLabel(gameObject()->transform());
    // A click only selects this button; nothing here deselects its neighbours.
    if (button_) button_->onClick.AddListener([this] { SetSelected(true); });
    if (ownSelector_) InitializeButtonStyles(nullptr);
}

void HeaderButton::InitializeButtonStyles(const UIButtonSelector* selector) {
    // The button's own selector wins even over one passed in, and with neither the styles stay as
    // they were. They are copied without repainting, so the new look appears at the next
    // SetSelected.
    const UIButtonSelector* chosen = ownSelector_ ? ownSelector_ : selector;
    if (!chosen) return;
    selectedStyle_ = chosen->selected;
    defaultStyle_ = chosen->normal;
    lockedStyle_ = chosen->locked;
}

// Reads 0 before Awake or when the object has no rectangle.
float HeaderButton::GetButtonWidth() const { return rect_ ? rect_->sizeDelta.x : 0.0f; }

void HeaderButton::SetEnabled(bool enable) {
    gameObject()->SetActive(enable);
    if (badge_) badge_->Refresh();
}

void HeaderButton::SetSelected(bool selected) {
    selected_ = selected;
    Apply(selected ? selectedStyle_ : defaultStyle_);
}

void HeaderButton::Apply(const UIButtonStyle& style) {
    if (button_)
        if (auto* image = gameObject()->GetComponent<engine::ui::Image>()) {
            image->color = style.buttonColor;
            // A style without a sprite name changes only the colour and keeps the current sprite.
            if (!style.sprite.empty()) image->sprite = style.sprite;
        }
    if (text_) text_->color = style.textColor;
}

void HeaderButton::OverrideButtonAction(std::function<void()> action) {
    if (!button_) return;
    // This also removes the listener added in Awake, so a click no longer selects the button
    // unless the action does so. An empty action leaves a button that does nothing.
    button_->onClick.RemoveAllListeners();
    if (action) button_->onClick.AddListener(std::move(action));
}

}  // namespace airport
