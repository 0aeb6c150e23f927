/*
 * Switches the skip-time button between offering an ad and showing a countdown.
 */
#include "game/screens/kit/SkipTimeWithAdButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {

void SkipTimeWithAdButton::SetEnabled(bool enabled, int32_t count, const std::string& text) {
    // Kept apart from the button's interactable, which the base class also changes while an ad
    // plays, so Enabled() still gives the last state set here or by Disable.
    _enabled = enabled;
    if (engine::ui::Button* button = Button() ? Button()->Button() : nullptr) {
        button->SetEnabled(enabled);
        button->interactable = enabled;
    }
    if (_skipButtonAdIcon) _skipButtonAdIcon->SetActive(enabled);
    if (_skipButtonAdResetText) {
        _skipButtonAdResetText->gameObject()->SetActive(!enabled);
        if (!enabled) {
            _skipButtonAdResetText->SetText(text);
            _skipButtonAdResetText->SetAlpha(0.3f);
        }
    }
    if (_skipButtonAdRemaining) _skipButtonAdRemaining->SetActive(enabled);
    // The count is used only when enabled and the text only when not, so the other argument is
    // ignored.
    if (enabled && _skipButtonAdRemainingText) _skipButtonAdRemainingText->SetText(std::to_string(count));
}

// Stops clicks but leaves the icon, badge and texts as SetEnabled last put them.
void SkipTimeWithAdButton::Disable() {
    _enabled = false;
    if (engine::ui::Button* button = Button() ? Button()->Button() : nullptr) {
        button->SetEnabled(false);
        button->interactable = false;
    }
}

}  // namespace airport
