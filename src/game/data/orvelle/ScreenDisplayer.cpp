/*
 * Mirrors a screen element's visibility onto whichever of group, canvas or whole object is there
 * to carry it.
 */
#include "game/data/orvelle/ScreenDisplayer.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/data/orvelle/ScreenElement.h"

namespace airport::Orvelle {

void ScreenDisplayer::Awake() {
    // Without an element nothing is subscribed, and the display changes only through Show and
    // Hide.
    if (!element_) return;
    subscription_ = element_->IsVisible().Subscribe([this](const bool& visible) {
        if (visible)
            Show();
        else
            Hide();
    });
}

void ScreenDisplayer::Show() { Set(true); }
void ScreenDisplayer::Hide() { Set(false); }

void ScreenDisplayer::Set(bool visible) {
    if (group_) {
        group_->alpha = visible ? 1.0f : 0.0f;
        group_->interactable = visible;
        group_->blocksRaycasts = visible;
    }
    if (canvas_) canvas_->SetEnabled(visible);
    // The object itself is switched only when neither is set; with a group or canvas it stays
    // active while hidden.
    if (!group_ && !canvas_) gameObject()->SetActive(visible);
}

}  // namespace airport::Orvelle
