#include "game/screens/framework/UIWindow.h"

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {

UIWindowContainer* UIWindow::Container() { return dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer()); }

void UIWindow::Display(bool inNewFlow) {
    UIManager::CloseAllUiPopups(false);
    if (inNewFlow)
        OpenInNewFlow();
    else
        OpenElement();
}

void UIWindow::CustomOnEnable() {
    UIWindowContainer* container = Container();
    if (container) container->CurrentWindow().SetValue(this);
    UIManager::CloseAllUiPopups(false);
    if (container) {
        container->EnableHeader(ShowHeader, this);
        container->EnableBackground(ShowBackground);
    }
    RunShownSteps();
}

void UIWindow::CustomOnDisable() { RunHiddenSteps(); }

UIWindow::~UIWindow() {
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
}

void UIWindow::RegisterAs(UIWindowId id) {
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
    registeredAs_ = id;
    UIManager::RegisterWindow(id, this);
}

void UIWindow::OnDestroy() {
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
    registeredAs_.reset();
    UIScreen::OnDestroy();
}

}  // namespace airport
