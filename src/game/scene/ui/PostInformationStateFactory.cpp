/*
 * Builds the closures that tell, at each asking, whether a post-information entry may run, and
 * adds them to its state. The Get... functions make a bare closure, the forms taking a state add
 * it there, and the forms without one start from an empty state and go through those. Only the due
 * time is worked out ahead; the screen conditions read the live stack and elements, so their
 * answer can go back and forth.
 */
#include "game/scene/ui/PostInformationStateFactory.h"

#include "engine/Clock.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Compares addresses, and only with the last entry: with the homepage below a shop screen, the
// homepage is not on top.
bool OnTop(const Orvelle::ScreenStack& stack, const Orvelle::ScreenElement* element) {
    const auto& elements = stack.Elements();
    return !elements.empty() && elements.back().Screen == element;
}

// Has no Expired result, so a stack condition can hold an entry back but never drop it.
PostInformationStatus ReadyIf(bool ready) { return ready ? PostInformationStatus::Ready : PostInformationStatus::NotReady; }

}  // namespace

PostInformationStateFactory::StatusGetter PostInformationStateFactory::GetExpiredTimeSpan(TimeSpan span) {
    // Fixed now, when the entry is made, not when it is first looked at.
    const int64_t due = engine::Clock::Now().Ticks() + span.Ticks();
    // The due moment itself still counts as Ready: with a span of five minutes from 10:00:00,
    // 10:05:00 exactly is Ready and one tick later is Expired.
    return [due] { return engine::Clock::Now().Ticks() > due ? PostInformationStatus::Expired : PostInformationStatus::Ready; };
}

PostInformationState PostInformationStateFactory::ExpiredFromTimeSpan(TimeSpan span) {
    PostInformationState state;
    // The inner call gives back a reference to the local state; returning by value copies it out
    // before the local ends. The other forms without a state rely on the same.
    return ExpiredFromTimeSpan(state, span);
}

PostInformationState& PostInformationStateFactory::ExpiredFromTimeSpan(PostInformationState& state, TimeSpan span) {
    return state.Add(GetExpiredTimeSpan(span));
}

PostInformationStateFactory::StatusGetter PostInformationStateFactory::GetScreenElementsAreVisible(
    std::vector<const Orvelle::ScreenElement*> elements) {
    return [elements = std::move(elements)] {
        // Null entries are skipped and the first visible one settles it: null, hidden, visible
        // gives Ready at the third.
        for (const Orvelle::ScreenElement* element : elements)
            if (element && element->IsVisible().Value()) return PostInformationStatus::Ready;
        return PostInformationStatus::NotReady;
    };
}

PostInformationState PostInformationStateFactory::ReadyWhenScreenElementsAreVisible(std::vector<const Orvelle::ScreenElement*> elements) {
    PostInformationState state;
    return ReadyWhenScreenElementsAreVisible(state, std::move(elements));
}

PostInformationState& PostInformationStateFactory::ReadyWhenScreenElementsAreVisible(PostInformationState& state,
                                                                                     std::vector<const Orvelle::ScreenElement*> elements) {
    return state.Add(GetScreenElementsAreVisible(std::move(elements)));
}

PostInformationStateFactory::StatusGetter PostInformationStateFactory::GetScreenElementOnTop(const Orvelle::ScreenStack& stack,
                                                                                             const Orvelle::ScreenElement& element) {
    const Orvelle::ScreenStack* s = &stack;
    const Orvelle::ScreenElement* e = &element;
    // Captures the two addresses by value, since the reference parameters end with this call while
    // the closure is asked later.
    return [s, e] { return ReadyIf(OnTop(*s, e)); };
}

PostInformationState PostInformationStateFactory::ReadyWhenScreenElementOnTop(const Orvelle::ScreenStack& stack,
                                                                              const Orvelle::ScreenElement& element) {
    PostInformationState state;
    return ReadyWhenScreenElementOnTop(state, stack, element);
}

PostInformationState& PostInformationStateFactory::ReadyWhenScreenElementOnTop(PostInformationState& state, const Orvelle::ScreenStack& stack,
                                                                               const Orvelle::ScreenElement& element) {
    return state.Add(GetScreenElementOnTop(stack, element));
}

PostInformationState PostInformationStateFactory::ReadyWhenHomepageOnTop() {
    PostInformationState state;
    return ReadyWhenHomepageOnTop(state);
}

// Does not go through GetScreenElementOnTop, which would fix the addresses at the time of adding.
PostInformationState& PostInformationStateFactory::ReadyWhenHomepageOnTop(PostInformationState& state) {
    // Looked up at each asking: the UI's stack and homepage are remade with a new scene while an
    // entry may still wait.
    return state.Add([] { return ReadyIf(OnTop(UIManager::ScreenStack(), &UIManager::HomePageElement())); });
}

}  // namespace airport
