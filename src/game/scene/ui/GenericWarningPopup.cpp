// The generic warning, information and choice popups as the manager opens them: the popup screens
// under the popup container show them; the warning's content is kept here as well, for the code
// that runs without those screens.
#include <optional>

#include "base/RuntimeRegistry.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Empty means no warning is kept. Opening fills it, and CloseGenericWarningPopup and the runtime
// reset empty it; pressing the button leaves it as it is.
std::optional<GenericWarningPopupContent>& Warning() {
    static std::optional<GenericWarningPopupContent> warning;
    return warning;
}
const RuntimeReset kWarningReset("ui.UIManager.GenericWarningPopup", [] { Warning().reset(); });

// Looked up again at each call. Null stands both for a missing container and for a container
// without a warning popup, and callers then fall back on the kept content.
IGenericInformationPopup* WarningScreen() {
    IUIPopupContainer* container = UIManager::UIPopupContainer();
    return container ? container->WarningPopup() : nullptr;
}

}  // namespace

void UIManager::OpenGenericWarningPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                        std::function<void()> callback, bool disableBackButton) {
    // Comes before the new content is stored, so nothing this closing does can wipe the warning
    // being opened.
    CloseAllUiPopups(false);
    // Copies the callback, because the original is moved into the screen below; filling this after
    // that move would keep an emptied function.
    Warning() = GenericWarningPopupContent{title, text, buttonText, callback, disableBackButton};
    if (IGenericInformationPopup* popup = WarningScreen()) {
        popup->SetContent(title, text, buttonText, std::move(callback), disableBackButton);
        popup->OpenThroughContainer();
    }
}

// With a screen, its own open state decides and the kept content is ignored. Without one, a
// warning counts as visible from its opening until the close or the reset.
bool UIManager::GenericWarningPopupIsVisible() {
    if (IGenericInformationPopup* popup = WarningScreen()) return popup->IsOpen();
    return Warning().has_value();
}

// Gives a reference into the kept warning, or to a fixed empty content when there is none. The
// next opening overwrites what it refers to, and a close ends it, so copy what must last.
const GenericWarningPopupContent& UIManager::CurrentGenericWarningPopup() {
    static const GenericWarningPopupContent kNone;
    return Warning() ? *Warning() : kNone;
}

void UIManager::PressGenericWarningPopupButton() {
    if (IGenericInformationPopup* popup = WarningScreen()) {
        // A closed screen swallows the press: the kept callback is not used as a substitute while
        // a screen exists.
        if (popup->IsOpen()) popup->PressButton();
        return;
    }
    if (!Warning() || !Warning()->onButton) return;
    // A copy: the button may open another popup in place of this one.
    const std::function<void()> onButton = Warning()->onButton;
    onButton();
}

void UIManager::CloseGenericWarningPopup() {
    // Emptied before the screen closes, so code run by that closing already finds no kept warning.
    Warning().reset();
    if (IGenericInformationPopup* popup = WarningScreen(); popup && popup->IsOpen()) popup->Close();
}

// Unlike the warning, this closes no other popup and keeps no copy: without a container or its
// popup the request is dropped and the callback never runs.
void UIManager::OpenGenericInformationPopup(const std::string& title, const std::string& text, const std::string& buttonText,
                                            std::function<void()> callback, bool disableBackButton) {
    IUIPopupContainer* container = UIPopupContainer();
    if (IGenericInformationPopup* popup = container ? container->InformationPopup() : nullptr) {
        popup->SetContent(title, text, buttonText, std::move(callback), disableBackButton);
        popup->OpenThroughContainer();
    }
}

void UIManager::OpenGenericChoicePopup(const std::string& title, const std::string& text, const std::string& textChoice1,
                                       const std::string& textChoice2, std::function<void()> callbackChoice1,
                                       std::function<void()> callbackChoice2, std::function<void()> callbackQuit,
                                       bool disableBackButton) {
    IUIPopupContainer* container = UIPopupContainer();
    if (IGenericChoicePopup* popup = container ? container->ChoicePopup() : nullptr) {
        popup->SetContent(title, text, textChoice1, textChoice2, std::move(callbackChoice1), std::move(callbackChoice2),
                          std::move(callbackQuit), disableBackButton);
        popup->OpenThroughContainer();
    }
}

void UIManager::CloseChoicePopup() {
    IUIPopupContainer* container = UIPopupContainer();
    if (IGenericChoicePopup* popup = container ? container->ChoicePopup() : nullptr) popup->CloseThroughContainer();
}

}  // namespace airport
