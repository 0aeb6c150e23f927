#pragma once
// The readiness states of the post-information entries: the conditions under which an entry may
// run (a screen on top of the stack, screens visible) or must be dropped (a span has passed since
// the entry was made, on the device's local clock). Each ReadyWhen.../ExpiredFromTimeSpan comes
// twice: alone it makes a new state of the one condition; given a state it adds the condition to
// it and gives the same state back, so conditions chain (asked in the order added). The Get...
// forms give the bare condition.
//
// A condition holds the stack and elements it was given by address: they must outlive the entry.
// The homepage's condition looks up the UI's stack and homepage at each asking instead.
#include <functional>
#include <vector>

#include "base/TimeSpan.h"
#include "game/services/tutorial/PostInformationScheduler.h"

namespace airport {
namespace Orvelle {
class ScreenElement;
class ScreenStack;
}  // namespace Orvelle

struct PostInformationExpirationTimeSpan {
    static TimeSpan WordOfTheDay() { return TimeSpan::FromMinutes(5); }
    static TimeSpan ReconnectionPopup() { return TimeSpan::FromMinutes(5); }
};

class PostInformationStateFactory {
public:
    using StatusGetter = std::function<PostInformationStatus()>;

    // Due = the local time now plus the span; Expired once the local time is past it, else Ready.
    static StatusGetter GetExpiredTimeSpan(TimeSpan span);
    static PostInformationState ExpiredFromTimeSpan(TimeSpan span);
    static PostInformationState& ExpiredFromTimeSpan(PostInformationState& state, TimeSpan span);

    // Ready while at least one of the elements is visible, else NotReady (none given: NotReady).
    static StatusGetter GetScreenElementsAreVisible(std::vector<const Orvelle::ScreenElement*> elements);
    static PostInformationState ReadyWhenScreenElementsAreVisible(std::vector<const Orvelle::ScreenElement*> elements);
    static PostInformationState& ReadyWhenScreenElementsAreVisible(PostInformationState& state,
                                                                   std::vector<const Orvelle::ScreenElement*> elements);

    // Ready while the element is the stack's top entry; NotReady otherwise and on an empty stack.
    static StatusGetter GetScreenElementOnTop(const Orvelle::ScreenStack& stack, const Orvelle::ScreenElement& element);
    static PostInformationState ReadyWhenScreenElementOnTop(const Orvelle::ScreenStack& stack, const Orvelle::ScreenElement& element);
    static PostInformationState& ReadyWhenScreenElementOnTop(PostInformationState& state, const Orvelle::ScreenStack& stack,
                                                             const Orvelle::ScreenElement& element);

    // The element-on-top condition with the UI's stack and homepage.
    static PostInformationState ReadyWhenHomepageOnTop();
    static PostInformationState& ReadyWhenHomepageOnTop(PostInformationState& state);
};

}  // namespace airport
