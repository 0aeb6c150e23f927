/*
 * Passes a screen's opening, replacing and closing on to its stack, which calls back
 * RefreshFromStack to renew the in-stack and animation values. The pop handler stays in the
 * element and is asked when the stack pops its top entry. A composite has no entry of its own: it
 * derives its values from its members, so it has to be refreshed after them.
 */
#include "game/data/orvelle/ScreenElement.h"

#include <algorithm>

namespace airport::Orvelle {

ScreenElement::ScreenElement(ScreenStack* stack, std::string name) : stack_(stack), name_(std::move(name)) {
    if (stack_) {
        stack_->Register(this);
        RefreshFromStack();
        latestVisible_ = false;
        visibleDirty_ = isInStack_.Value();
    }
}

ScreenElement::~ScreenElement() {
    if (stack_) stack_->Unregister(this);
}

void ScreenElement::RefreshFromStack() {
    if (!stack_) return;
    AnimationType type = AnimationType::Idle;
    for (const auto& pair : stack_->PendingAnimations())
        if (pair.Entry.Screen == this) type = pair.Type;
    // Set before the in-stack value, so a subscriber to IsInStack reads the matching animation: an
    // animated close already shows Closing when it reports false.
    animation_.SetValue(type);
    isInStack_.SetValue(stack_->FindIndexInStack(this) >= 0);
}

bool ScreenElement::ComputeVisible() const { return stack_ && stack_->ComputeVisible(this); }

void ScreenElement::OnAnimationEnd() {
    if (stack_) stack_->OnAnimationEnded(this);
}

void ScreenElement::Close() {
    // Unstack closes the top entry before it looks for the element, so for an element not stacked
    // it would take another one away.
    if (!stack_ || stack_->FindIndexInStack(this) < 0) return;
    stack_->Unstack(this);
}

void ScreenElement::Open(ScreenLayer layer, PopFunction onTryPop, bool animated) {
    OpenInternal(layer, std::move(onTryPop), false, animated);
}

void ScreenElement::OpenInNewFlow(ScreenLayer layer, PopFunction onTryPop, bool animated) {
    OpenInternal(layer, std::move(onTryPop), true, animated);
}

void ScreenElement::OpenInternal(ScreenLayer layer, PopFunction onTryPop, bool isNewFlow, bool animated) {
    // Set before the push, whose subscribers run at once and may already ask for a pop.
    SetPopFunction(std::move(onTryPop));
    if (stack_) stack_->Push(this, layer, isNewFlow, animated);
}

void ScreenElement::ReplaceInFlow(ScreenLayer layer, PopFunction onTryPop, bool animated) {
    SetPopFunction(std::move(onTryPop));
    if (stack_) stack_->Override(this, layer, animated);
}

bool ScreenElement::TryPop() {
    // An element stacked without a handler (or whose handler a removal cleared) pops as with the
    // default one, so the back key is never stuck on it.
    return pop_ ? pop_() : PopAllowed();
}

void ScreenElement::SetPopFunction(PopFunction f) { pop_ = f ? std::move(f) : PopFunction(&ScreenElement::PopAllowed); }

CompositeScreenElement::CompositeScreenElement(ScreenStack* stack, std::vector<ScreenElement*> members, std::string name)
    : ScreenElement(stack, std::move(name)), members_(std::move(members)) {
    // The base constructor could only run its own refresh, as virtual calls there do not reach
    // this class; the members count from here on.
    RefreshFromStack();
}

void CompositeScreenElement::AddMember(ScreenElement* member) {
    if (!member || member == this || std::find(members_.begin(), members_.end(), member) != members_.end()) return;
    members_.push_back(member);
    RefreshFromStack();
}

void CompositeScreenElement::RemoveMember(const ScreenElement* member) {
    if (std::erase(members_, member) == 0) return;
    RefreshFromStack();
}

void CompositeScreenElement::RefreshFromStack() {
    bool inStack = false;
    AnimationType type = AnimationType::Idle;
    for (const ScreenElement* member : members_) {
        inStack = inStack || member->IsInStack().Value();
        // The last animating member wins: Opening, Idle, Closing gives Closing.
        if (member->Animation().Value() != AnimationType::Idle) type = member->Animation().Value();
    }
    animation_.SetValue(type);
    isInStack_.SetValue(inStack);
}

bool CompositeScreenElement::ComputeVisible() const {
    if (animation_.Value() != AnimationType::Idle) return true;
    // Reads the values just computed for the members, since the published ones are set only after
    // the composites are computed.
    return std::any_of(members_.begin(), members_.end(), [](const ScreenElement* m) { return m->latestVisible_; });
}

std::optional<std::vector<ScreenElement*>> CompositeScreenElement::GetOpenScreenElements() const {
    if (!isInStack_.Value()) return std::nullopt;
    std::vector<ScreenElement*> open;
    for (ScreenElement* member : members_)
        if (member->IsInStack().Value()) open.push_back(member);
    return open;
}

void CompositeScreenElement::Close() {
    // Goes over a copy, as closing runs subscribers that may change the members. A member already
    // unstacked along with an earlier one does nothing in its own Close.
    for (ScreenElement* member : std::vector<ScreenElement*>(members_)) member->Close();
}

void CompositeScreenElement::OnAnimationEnd() {
    for (ScreenElement* member : members_) member->OnAnimationEnd();
}

}  // namespace airport::Orvelle
