/*
 * Keeps the ordered entries and the pending animations, and tells the registered elements of
 * changes to either. The operations edit one of the two lists and then call Changed, which
 * refreshes the elements, notifies subscribers and schedules one publication of visibility for the
 * end of the frame. Subscribers run inside these calls and may change the stack again, so indexes
 * are looked up anew after outside code has run where the entry may have moved.
 */
#include "game/data/orvelle/ScreenStack.h"

#include <algorithm>

#include "rx/Scheduler.h"
#include "game/data/orvelle/ScreenElement.h"

namespace airport::Orvelle {

ScreenStack::~ScreenStack() {
    // The scheduled publication holds a pointer to this stack, so it is cancelled first. Elements
    // that outlive the stack lose their pointer and skip unregistering.
    publish_.Dispose();
    for (ScreenElement* element : registered_) element->stack_ = nullptr;
}

void ScreenStack::Register(ScreenElement* element) { registered_.push_back(element); }

ScreenElement* ScreenStack::FindRegistered(std::string_view name) const {
    for (ScreenElement* element : registered_)
        if (element && element->Name() == name) return element;
    return nullptr;
}
void ScreenStack::Unregister(ScreenElement* element) {
    // Taken out before the loop, so IsComposite is never called on the element being destroyed.
    std::erase(registered_, element);
    // An element destroyed leaves every composite it stood in, which never reads it again.
    for (ScreenElement* other : registered_)
        if (other->IsComposite()) static_cast<CompositeScreenElement*>(other)->RemoveMember(element);
}

void ScreenStack::Push(ScreenElement* element, ScreenLayer layer, bool newFlow, bool animated) {
    Push(element, layer, GetFlowIndex(newFlow), animated);
}

void ScreenStack::Push(ScreenElement* element, ScreenLayer layer, int flowIndex, bool animated) {
    // For an element already stacked, the layer, flow and animation passed in are ignored. With A,
    // B, C stacked, pushing A closes C and then B; pushing C closes nothing, as index 3 is out of
    // range.
    const int i = FindIndexInStack(element);
    if (i >= 0) {
        // Already stacked: what lies above it goes; its own entry stays as first opened.
        Unstack(i + 1);
        return;
    }
    Open(ElementInformation{element, layer, flowIndex, animated});
}

void ScreenStack::Override(ScreenElement* element, ScreenLayer layer, bool animated) {
    // Only the current flow is searched. With A in flow 0 and B, C in flow 1, overriding at B's
    // layer with D puts D in B's place and closes C, leaving A, D. With no entry at that layer, D
    // goes on top in the same flow.
    const int i = FindFirstElementIndexInCurrentFlowAtLayer(layer);
    const int flow = elements_.empty() ? 0 : elements_.back().FlowIndex;
    const ElementInformation entry{element, layer, flow, animated};
    if (i < 0) {
        Open(entry);
        return;
    }
    AddToPendingAnimations(entry, AnimationType::Overriding);
    elements_[i] = entry;
    // The number of entries is the same, so only the subscribers to the elements are told, not
    // those to the count.
    Changed(false, false);
    Unstack(i + 1);
}

void ScreenStack::Open(const ElementInformation& entry) {
    // Queued before the entry is added, so an animated element already shows Opening when it
    // reports being in the stack.
    AddToPendingAnimations(entry, AnimationType::Opening);
    elements_.push_back(entry);
    Changed(true, false);
}

void ScreenStack::Close(int index, bool replacing) {
    if (index < 0 || index >= Count()) return;
    // The pending animation keeps its own copy of the entry, which keeps the element visible after
    // the erase until OnAnimationEnded.
    if (!replacing) AddToPendingAnimations(elements_[index], AnimationType::Closing);
    elements_.erase(elements_.begin() + index);
    Changed(true, false);
}

void ScreenStack::RemoveAt(int index) {
    if (index < 0 || index >= Count()) return;
    elements_[index].Screen->ClearPop();
    Close(index, false);
}

void ScreenStack::Unstack(int index) {
    if (index >= 0 && index < Count()) Unstack(elements_[index].Screen);
}

void ScreenStack::Unstack(ScreenElement* element) {
    // Closes from the top down to and including the element, each entry with its own animation and
    // notification. The first close comes before the lookup, so callers make sure the element is
    // stacked.
    while (!elements_.empty()) {
        Close(Count() - 1, false);
        if (FindIndexInStack(element) < 0) break;
    }
}

bool ScreenStack::Pop(ScreenElement* element) {
    // Unlike PopLast, this does not ask the element's pop handler, and it also takes what lies
    // above the element.
    if (FindIndexInStack(element) < 0) return false;
    Unstack(element);
    return true;
}

PopLastResult ScreenStack::PopLast() {
    if (elements_.empty()) return PopLastResult::Empty;
    ScreenElement* top = elements_.back().Screen;
    if (!top->TryPop()) return PopLastResult::NotAllowed;
    // The handler may have removed it already.
    const int index = FindIndexInStack(top);
    if (index >= 0) RemoveAt(index);
    return PopLastResult::Successful;
}

int ScreenStack::FindIndexInStack(const ScreenElement* element) const {
    for (int i = 0; i < Count(); ++i)
        if (elements_[i].Screen == element) return i;
    return -1;
}

int ScreenStack::GetFlowIndex(bool isNewFlow) const {
    if (elements_.empty()) return 0;
    return elements_.back().FlowIndex + (isNewFlow ? 1 : 0);
}

int ScreenStack::GetFirstElementIndexInCurrentFlow() const {
    if (elements_.empty()) return -1;
    const int flow = elements_.back().FlowIndex;
    // Walks down while the entry below has the same flow: flows 0, 1, 1 give index 1. When the
    // whole stack is one flow, the result is 0.
    for (int i = Count() - 1; i >= 1; --i)
        if (elements_[i - 1].FlowIndex != flow) return i;
    return 0;
}

int ScreenStack::FindFirstElementIndexInCurrentFlowAtLayer(ScreenLayer layer) const {
    const int first = GetFirstElementIndexInCurrentFlow();
    if (first < 0) return -1;
    for (int i = first; i < Count(); ++i)
        if (elements_[i].Layer == layer) return i;
    return -1;
}

void ScreenStack::AddToPendingAnimations(const ElementInformation& entry, AnimationType type) {
    if (!entry.Animated) return;
    for (const auto& pair : pending_)
        if (pair.Entry.Screen == entry.Screen && pair.Type == type) return;
    // An element has at most one pending animation: the newer replaces the older.
    auto older = std::find_if(pending_.begin(), pending_.end(), [&](const PendingAnimation& p) { return p.Entry.Screen == entry.Screen; });
    // A screen closed while still opening thus goes from Opening to Closing, and one
    // OnAnimationEnded settles it.
    if (older != pending_.end()) pending_.erase(older);
    pending_.push_back(PendingAnimation{entry, type});
    Changed(false, true);
}

void ScreenStack::OnAnimationEnded(const ScreenElement* element) {
    auto found = std::find_if(pending_.begin(), pending_.end(), [&](const PendingAnimation& p) { return p.Entry.Screen == element; });
    if (found == pending_.end()) return;
    pending_.erase(found);
    Changed(false, true);
}

bool ScreenStack::ComputeVisible(const ScreenElement* element) const {
    if (element->IsCurrentlyInAnimation()) return true;
    const int k = FindIndexInStack(element);
    if (k < 0) return false;
    const ScreenLayer layer = elements_[k].Layer;
    // A covering screen hides this one only once its own animation is over, so the screen below
    // stays visible while another opens above it.
    for (int j = k + 1; j < Count(); ++j)
        if (Covers(elements_[j].Layer, layer) && !elements_[j].Screen->IsCurrentlyInAnimation()) return false;
    return true;
}

void ScreenStack::Changed(bool countChanged, bool pendingChanged) {
    // By index: a subscriber may open or close screens (a nested change refreshes everything
    // again) or make elements. Members first: a composite reads its members' fresh values, also
    // those of members made after it.
    for (const bool composites : {false, true})
        for (size_t i = 0; i < registered_.size(); ++i) {
            ScreenElement* element = registered_[i];
            if (element->IsComposite() != composites) continue;
            const bool wasInStack = element->isInStack_.Value();
            element->RefreshFromStack();
            // The refresh runs subscribers, which may destroy the element or shift the list; it is
            // touched again only if it still stands at this index.
            if (i < registered_.size() && registered_[i] == element &&
                (countChanged || pendingChanged || wasInStack != element->isInStack_.Value()))
                element->visibleDirty_ = true;
        }
    if (countChanged) countChanged_.OnNext(Count());
    if (!pendingChanged) elementsChanged_.OnNext(Count());
    if (!publishScheduled_) {
        publishScheduled_ = true;
        publish_ = rx::Scheduler::MainThreadEndOfFrame().Schedule([this] { PublishVisibility(); });
    }
}

void ScreenStack::PublishVisibility() {
    // Reset before any subscriber runs; otherwise a change made by one would find a publication
    // marked as scheduled and get none.
    publishScheduled_ = false;
    // Members first: a composite reads its members' values. A hook below that changes the stack
    // marks elements again for the next publication.
    for (ScreenElement* element : registered_)
        if (!element->IsComposite() && element->visibleDirty_) {
            element->latestVisible_ = element->ComputeVisible();
            element->visibleDirty_ = false;
        }
    for (ScreenElement* element : registered_)
        if (element->IsComposite()) {
            // Composites are computed even when not marked, as adding or removing a member marks
            // nothing.
            element->latestVisible_ = element->ComputeVisible();
            element->visibleDirty_ = false;
        }
    // Published only after all values are computed, and by index because subscribers may register
    // new elements.
    for (size_t i = 0; i < registered_.size(); ++i) registered_[i]->isVisible_.SetValue(registered_[i]->latestVisible_);
}

rx::Observable<int> OpenedScreenCount(ScreenStack& stack, std::vector<ScreenLayer> layers) {
    ScreenStack* s = &stack;
    auto counted = [s, layers](int) {
        int n = 0;
        for (const auto& entry : s->Elements())
            if (std::find(layers.begin(), layers.end(), entry.Layer) != layers.end()) ++n;
        return n;
    };
    // Deferred so that the starting count is read at subscription. Overrides that keep the stack's
    // size need no signal, since they put an entry of the same layer in place. The stack must
    // outlive the subscriptions, which hold a plain pointer to it.
    return rx::Defer([s, counted] { return s->ObserveCountChanged().StartWith(s->Count()).Select(counted); });
}

}  // namespace airport::Orvelle
