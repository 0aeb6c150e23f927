/*
 * Plays a toast from a single clock. Open measures the panel, fixes the hold time and resets the
 * clock, then Update advances it and Apply derives opacity and position from the elapsed time
 * alone. SetContent has to come before Open, because the length of the hold depends on whether the
 * button is active at that moment. From Awake until OnDestroy the popup is the one registered with
 * the UI manager's popup container.
 */
#include "game/screens/framework/GenericFeedbackPopup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/Sprite.h"
#include "game/screens/framework/UIPopupContainer.h"

namespace airport {

// Destruction withdraws the registration even when OnDestroy has not run; if it has, the check
// there finds the popup gone and changes nothing.
GenericFeedbackPopup::~GenericFeedbackPopup() { OnDestroy(); }

void GenericFeedbackPopup::Awake() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    if (auto* container = dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer())) container->SetFeedbackPopup(this);
}

void GenericFeedbackPopup::OnDestroy() {
    // The identity check keeps an old popup from clearing the registration of one that has since
    // replaced it.
    if (auto* container = dynamic_cast<UIPopupContainer*>(UIManager::UIPopupContainer());
        container && container->FeedbackPopup() == this)
        container->SetFeedbackPopup(nullptr);
}

void GenericFeedbackPopup::SetContent(const std::string& text, Sprite* icon, std::function<void()> buttonAction) {
    if (parts_.feedbackText) parts_.feedbackText->SetText(text);
    if (parts_.feedbackIconObject) parts_.feedbackIconObject->SetActive(icon != nullptr);
    if (icon && parts_.feedbackIcon) parts_.feedbackIcon->sprite = icon->Name();
    SetButton(std::move(buttonAction));
}

void GenericFeedbackPopup::SetButton(std::function<void()> buttonAction) {
    const bool shown = static_cast<bool>(buttonAction);
    if (parts_.button) parts_.button->gameObject()->SetActive(shown);
    if (parts_.buttonHolder) parts_.buttonHolder->SetActive(shown);
    // Without an action the previous subscription stays, on a hidden button.
    if (!shown || !parts_.button) return;
    // Without this removal one click would also run the actions of earlier toasts.
    if (clickListener_) parts_.button->onClick.RemoveListener(clickListener_);
    clickListener_ = parts_.button->onClick.AddListener([this, action = std::move(buttonAction)] { OnClick(action); });
}

float GenericFeedbackPopup::GetIntervalDuration() const {
    // The holder decides when there is one, and an inactive ancestor counts as no button.
    const bool withButton = parts_.buttonHolder ? parts_.buttonHolder->ActiveInHierarchy()
                                                : parts_.button && parts_.button->gameObject()->ActiveInHierarchy();
    return withButton ? intervalDurationWithButton : intervalDurationWithoutButton;
}

void GenericFeedbackPopup::Open() {
    KillSequenceIfPlaying();
    if (parts_.rectTransform) {
        parts_.rectTransform->anchoredPosition = {0, 0};
        panelHeight_ = parts_.rectTransform->ScreenRect().height;
    }
    // Fixed for the whole toast: with the defaults it lasts 0.5 + 1.5 + 0.5 = 2.5 seconds, or 3.5
    // with a button.
    hold_ = GetIntervalDuration();
    elapsed_ = 0;
    playing_ = true;
    Show();
    // Sets the opacity to 0 now; otherwise a toast cut short could leave its own opacity until the
    // next Update.
    Apply();
}

void GenericFeedbackPopup::Show() {
    if (parts_.canvas) parts_.canvas->SetEnabled(true);
}

void GenericFeedbackPopup::Hide() {
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    playing_ = false;
}

void GenericFeedbackPopup::KillSequenceIfPlaying() { playing_ = false; }

void GenericFeedbackPopup::OnClick(const std::function<void()>& action) {
    // Closing comes before the action, so a toast that the action opens is not hidden again.
    if (parts_.canvas) parts_.canvas->SetEnabled(false);
    KillSequenceIfPlaying();
    if (action) action();
}

void GenericFeedbackPopup::Update() {
    if (!playing_) return;
    elapsed_ += engine::Time::UnscaledDeltaTime();
    Apply();
    if (elapsed_ >= TotalDuration()) Hide();
}

// The state at the current point of the toast.
void GenericFeedbackPopup::Apply() {
    // The floor avoids dividing by zero when the fade duration is 0.
    const float fade = std::max(fadeDuration, 1e-6f);
    float alpha = 1.0f, slide = 0.0f;
    if (elapsed_ < fadeDuration) {
        alpha = elapsed_ / fade;
    } else if (elapsed_ >= fadeDuration + hold_) {
        // With the defaults and no button, at 2.25 seconds p is (2.25 - 0.5 - 1.5) / 0.5 = 0.5:
        // half opaque, moved by half the panel's height.
        const float p = std::clamp((elapsed_ - fadeDuration - hold_) / fade, 0.0f, 1.0f);
        alpha = 1.0f - p;
        slide = p;
    }
    if (parts_.feedbackCanvasGroup) parts_.feedbackCanvasGroup->alpha = alpha;
    if (parts_.rectTransform) parts_.rectTransform->anchoredPosition = {0, slide * panelHeight_};
}

}  // namespace airport
