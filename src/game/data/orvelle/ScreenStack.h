#pragma once
// The one navigation stack of windows, popups and overlays. An ordered list of entries (element,
// layer, flow, animated), bottom first; its top entries decide what is visible. A flow is the run
// of entries at the top that share one flow number: a window opened "in a new flow" starts one,
// and replacing works within the current one. Pending animations keep an animated element
// visible while it opens or closes. Visibility of each element is published at the end of the
// frame (ScreenElement). Main thread only.
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "rx/Subject.h"
#include "game/data/core/ScreenLayer.h"

namespace airport::Orvelle {

class ScreenElement;
class CompositeScreenElement;

enum class PopLastResult { NotAllowed = 0, Successful = 1, Empty = 2 };
enum class AnimationType { Opening = 0, Closing = 1, Overriding = 2, Idle = 3 };
enum class AnimationEvent { None = 0, Start = 1, Running = 2, End = 3 };

struct ElementInformation {
    ScreenElement* Screen = nullptr;
    ScreenLayer Layer = ScreenLayer::None;
    int FlowIndex = 0;
    bool Animated = false;
    bool operator==(const ElementInformation&) const = default;
};

struct PendingAnimation {
    ElementInformation Entry;
    AnimationType Type = AnimationType::Idle;
};

class ScreenStack {
public:
    ScreenStack() = default;
    ~ScreenStack();
    ScreenStack(const ScreenStack&) = delete;
    ScreenStack& operator=(const ScreenStack&) = delete;

    const std::vector<ElementInformation>& Elements() const { return elements_; }
    const std::vector<PendingAnimation>& PendingAnimations() const { return pending_; }
    int Count() const { return static_cast<int>(elements_.size()); }
    // Every change of the number of entries (not the current one).
    rx::Observable<int> ObserveCountChanged() const { return countChanged_; }
    // Every change of the entries, also one that keeps their number (an override of the top),
    // with the number of entries; not the current list.
    rx::Observable<int> ObserveElementsChanged() const { return elementsChanged_; }

    void Push(ScreenElement* element, ScreenLayer layer, bool newFlow, bool animated);
    void Push(ScreenElement* element, ScreenLayer layer, int flowIndex, bool animated);
    void Override(ScreenElement* element, ScreenLayer layer, bool animated);
    void Open(const ElementInformation& entry);
    void Close(int index, bool replacing = false);
    void RemoveAt(int index);
    void Unstack(int index);
    void Unstack(ScreenElement* element);
    bool Pop(ScreenElement* element);
    PopLastResult PopLast();

    // The first element of that name made for this stack (stacked or not); null when none.
    ScreenElement* FindRegistered(std::string_view name) const;
    int FindIndexInStack(const ScreenElement* element) const;
    int GetFlowIndex(bool isNewFlow = false) const;
    int GetFirstElementIndexInCurrentFlow() const;
    int FindFirstElementIndexInCurrentFlowAtLayer(ScreenLayer layer) const;

    void AddToPendingAnimations(const ElementInformation& entry, AnimationType type);
    void OnAnimationEnded(const ScreenElement* element);

    // The visibility the rule gives now (what the end of the frame will publish).
    bool ComputeVisible(const ScreenElement* element) const;

private:
    friend class ScreenElement;
    void Register(ScreenElement* element);
    void Unregister(ScreenElement* element);
    // After a change: in-stack and animation values at once, visibility at the end of the frame.
    void Changed(bool countChanged, bool pendingChanged);
    void PublishVisibility();

    std::vector<ElementInformation> elements_;
    std::vector<PendingAnimation> pending_;
    std::vector<ScreenElement*> registered_;
    rx::Subject<int> countChanged_;
    rx::Subject<int> elementsChanged_;
    bool publishScheduled_ = false;
    rx::Disposable publish_;
};

// The number of entries on one of the layers: at once on subscription and on every change of the
// stack's size.
rx::Observable<int> OpenedScreenCount(ScreenStack& stack, std::vector<ScreenLayer> layers);

}  // namespace airport::Orvelle
