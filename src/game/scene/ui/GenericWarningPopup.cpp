// The generic warning popup's state, which the popup screens draw and the player's button runs.
#include <optional>

#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

std::optional<GenericWarningPopup>& Warning() {
    static std::optional<GenericWarningPopup> warning;
    return warning;
}
const RuntimeReset kWarningReset("ui.UIManager.GenericWarningPopup", [] { Warning().reset(); });

}  // namespace

void UIManager::OpenGenericWarningPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                        std::function<void()> callback, bool disableBackButton) {
    CloseAllUiPopups(false);
    Warning() = GenericWarningPopup{title, text, buttonText, std::move(callback), disableBackButton};
}

bool UIManager::GenericWarningPopupIsVisible() { return Warning().has_value(); }

const GenericWarningPopup& UIManager::CurrentGenericWarningPopup() {
    static const GenericWarningPopup kNone;
    return Warning() ? *Warning() : kNone;
}

void UIManager::PressGenericWarningPopupButton() {
    if (!Warning() || !Warning()->onButton) return;
    // A copy: the button may open another popup in place of this one.
    const std::function<void()> onButton = Warning()->onButton;
    onButton();
}

void UIManager::CloseGenericWarningPopup() { Warning().reset(); }

}  // namespace airport
