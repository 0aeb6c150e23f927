#include "game/screens/kit/SkipTimeWithAdButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {

void SkipTimeWithAdButton::SetEnabled(bool enabled, int32_t count, const std::string& text) {
    _enabled = enabled;
    if (engine::ui::Button* button = Button() ? Button()->Button() : nullptr) button->interactable = enabled;
    if (_countText) {
        _countText->SetText(enabled ? std::to_string(count) : std::string());
        _countText->gameObject()->SetActive(enabled);
    }
    if (_text) {
        _text->SetText(enabled ? std::string("AD") : text);
        _text->SetAlpha(enabled ? 1.0f : 0.3f);
    }
}

void SkipTimeWithAdButton::Disable() {
    _enabled = false;
    if (engine::ui::Button* button = Button() ? Button()->Button() : nullptr) button->interactable = false;
}

}  // namespace airport
