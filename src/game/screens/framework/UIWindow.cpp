#include "game/screens/framework/UIWindow.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIWindowContainer.h"

namespace airport {

engine::ui::Canvas* UIWindow::WindowCanvas() const { return windowCanvas ? windowCanvas : GetComponent<engine::ui::Canvas>(); }

UIWindowContainer* UIWindow::Container() { return dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer()); }

void UIWindow::Display(bool inNewFlow) {
    UIManager::CloseAllUiPopups(false);
    if (inNewFlow)
        OpenInNewFlow();
    else
        OpenElement();
}

void UIWindow::Awake() {
    UIScreen::Awake();
    if (!JoinsWindowContainer || !Element()) return;
    if (UIWindowContainer* container = Container()) {
        container->AddWindow(Element());
        joined_ = container;
    }
}

void UIWindow::LeaveWindowContainer() {
    // Only the container still set: one destroyed before the window took its members with it.
    if (joined_ && Container() == joined_ && Element()) joined_->RemoveWindow(Element());
    joined_ = nullptr;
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

void UIWindow::CustomOnDisable() {
    // The header goes with the window it shows (a window in the container's composite also has
    // it turned off there when the last window closes).
    if (UIWindowContainer* container = Container(); container && container->HeaderWindow() == this) container->EnableHeader(false, nullptr);
    RunHiddenSteps();
}

UIWindow::~UIWindow() {
    LeaveWindowContainer();
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
}

void UIWindow::RegisterAs(UIWindowId id) {
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
    registeredAs_ = id;
    UIManager::RegisterWindow(id, this);
}

void UIWindow::OnDestroy() {
    LeaveWindowContainer();
    if (registeredAs_) UIManager::UnregisterWindow(*registeredAs_, this);
    registeredAs_.reset();
    UIScreen::OnDestroy();
}

}  // namespace airport
