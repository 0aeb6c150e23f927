#include "game/screens/framework/AndroidBackManager.h"

#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/Inputs.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {
AndroidBackManager*& Current() {
    static AndroidBackManager* instance = nullptr;
    return instance;
}
}  // namespace

AndroidBackManager::AndroidBackManager(Orvelle::ScreenStack* stack, Orvelle::ScreenElement* homepage)
    : stack_(stack ? stack : &UIManager::ScreenStack()), homepage_(homepage ? homepage : &UIManager::HomePageElement()) {
    Current() = this;
}

AndroidBackManager::~AndroidBackManager() {
    if (Current() == this) Current() = nullptr;
}

AndroidBackManager* AndroidBackManager::Instance() { return Current(); }

namespace {
// A playing tutorial funnel turns the back key off and on again through this.
const bool kFunnelBackKey = [] {
    FunnelManager::BackKeySwitch() = [](bool enabled) {
        if (AndroidBackManager* manager = AndroidBackManager::Instance()) manager->Enabled = enabled;
    };
    return true;
}();
}  // namespace

rx::Subject<rx::Unit>& AndroidBackManager::OnCloseLast() {
    // Created once for the whole run and never completed.
    static rx::Subject<rx::Unit> subject;
    return subject;
}

void AndroidBackManager::Update() {
    if (Enabled && Inputs::EscapePressed()) Back();
}

void AndroidBackManager::Back() {
    const auto& entries = stack_->Elements();
    if (entries.size() == 1 && entries.front().Screen == homepage_) {
        OnCloseLast().OnNext();
        return;
    }
    // An empty stack or a refusing pop handler leaves things as they are.
    stack_->PopLast();
}

}  // namespace airport
