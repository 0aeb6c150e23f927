/*
 * Follows one composite element built from the windows' elements and turns its visibility into the
 * opened flag, the current element and the return to the homepage. Awake registers the container
 * with UIManager and then subscribes; teardown undoes both. The header and background state is
 * kept here as well, set through the Enable methods.
 */
#include "game/screens/framework/UIWindowContainer.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/screens/framework/UIWindow.h"
#include "game/screens/framework/UIWindowHeader.h"

namespace airport {

UIWindowContainer::UIWindowContainer(std::vector<Orvelle::ScreenElement*> windowElements, engine::GameObject* background)
    : windows_(std::make_unique<Orvelle::CompositeScreenElement>(&UIManager::ScreenStack(), std::move(windowElements), "Windows")),
      background_(background) {}

UIWindowContainer::~UIWindowContainer() {
    visibility_.Dispose();
    // Unregisters only while the manager still points here, so a container registered later keeps
    // its place.
    if (UIManager::UIWindowContainer() == this) UIManager::SetWindowContainer(nullptr);
}

void UIWindowContainer::Awake() {
    UIManager::SetWindowContainer(this);
    // Only published values: the one held at creation is not a transition.
    visibility_ = windows_->IsVisible().Skip(1).Subscribe([this](const bool& visible) { OnVisibilityChanged(visible); });
}

void UIWindowContainer::OnDestroy() {
    visibility_.Dispose();
    if (UIManager::UIWindowContainer() == this) UIManager::SetWindowContainer(nullptr);
}

void UIWindowContainer::OnVisibilityChanged(bool visible) {
    if (visible) {
        const auto open = windows_->GetOpenScreenElements();
        // With no open member the current element is null and isScreenOpened_ keeps its value.
        currentElement_ = open && !open->empty() ? open->front() : nullptr;
        if (currentElement_) isScreenOpened_.SetValue(true);
        return;
    }
    engine::Debug::Log(kQuitToHomepage);
    currentElement_ = nullptr;
    if (isScreenOpened_.Value()) {
        EnableHeader(false, nullptr);
        // Lowered before navigating, so anything NavigateToHomepage triggers already reads the
        // screen as closed.
        isScreenOpened_.SetValue(false);
        UIManager::NavigateToHomepage();
    }
    UIManager::QuitToHomepage() = true;
    currentWindow_.SetValue(nullptr);
}

void UIWindowContainer::RemoveWindow(const Orvelle::ScreenElement* element) {
    windows_->RemoveMember(element);
    // Forgets the raw pointer, so HideCurrentUiWindow cannot call Close on an element that has
    // left.
    if (currentElement_ == element) currentElement_ = nullptr;
}

void UIWindowContainer::EnableHeader(bool display, UIWindow* window) {
    headerEnabled_ = display;
    headerWindow_ = window;
    // The state is recorded first, so HeaderEnabled and HeaderWindow answer even with no header
    // set.
    if (!header_) return;
    header_->Enable(display);
    if (display && window) header_->UpdateHeaderForWindow(*window);
}

void UIWindowContainer::EnableBackground(bool enable) {
    backgroundEnabled_ = enable;
    if (background_) background_->SetActive(enable);
}

void UIWindowContainer::Close() {
    windows_->Close();
    EnableHeader(false, nullptr);
    currentWindow_.SetValue(nullptr);
}

void UIWindowContainer::HideCurrentUiWindow() {
    if (currentElement_) currentElement_->Close();
}

}  // namespace airport
