/*
 * Passes open and close requests to the navigation element and runs the hooks only when that
 * element publishes a change, so OpenElement itself calls no hook. Awake makes the subscription
 * that drives this, and OnDestroy or the destructor ends it. RunShownSteps and RunHiddenSteps are
 * there for a subclass's hooks to call, and share the initialized_ flag.
 */
#include "game/screens/framework/UIScreen.h"

#include "game/data/orvelle/ScreenElement.h"
#include "platform/tweening/Tween.h"

namespace airport {

UIScreen::UIScreen(Orvelle::ScreenElement* element, ScreenLayer layer, ShowMethod showMethod)
    : element_(element), layer_(layer), showMethod_(showMethod) {}

// The subscription's callback captures this, so it must end before the object does, even when
// OnDestroy never ran.
UIScreen::~UIScreen() { visibility_.Dispose(); }

void UIScreen::Awake() {
    if (!element_) return;
    // Skips the value the property holds now: a visibility published before this screen existed
    // runs no hook; every later value (the first one computed after creation included) does.
    visibility_ = element_->IsVisible().Skip(1).Subscribe([this](const bool& visible) {
        if (visible)
            CustomOnEnable();
        else
            CustomOnDisable();
    });
}

void UIScreen::OnDestroy() { visibility_.Dispose(); }

bool UIScreen::IsVisible() const { return element_ && element_->IsVisible().Value(); }
bool UIScreen::IsInStack() const { return element_ && element_->IsInStack().Value(); }

void UIScreen::OpenElement() {
    if (!element_) return;
    switch (showMethod_) {
        case ShowMethod::Replace: element_->ReplaceInFlow(layer_, nullptr, false); break;
        case ShowMethod::Open: element_->Open(layer_, nullptr, false); break;
    }
}

void UIScreen::OpenInNewFlow() {
    if (element_) element_->OpenInNewFlow(layer_, nullptr, false);
}

void UIScreen::CloseElement() {
    if (element_) element_->Close();
}

void UIScreen::RunShownSteps() {
    if (!initialized_) {
        InitializeActions();
        initialized_ = true;
    }
    OpenActions();
    OpenAnimation();
}

void UIScreen::RunHiddenSteps() {
    // A hidden value can arrive before any shown one, when InitializeActions has not yet run.
    if (!initialized_) return;
    CloseActions();
    CloseAnimation();
}

}  // namespace airport
