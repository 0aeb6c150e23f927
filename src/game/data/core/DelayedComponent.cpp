#include "game/data/core/DelayedComponent.h"

namespace airport {

namespace {

// A member routine would need the coroutine to name this class's protected members; the wait
// goes through two callbacks instead.
engine::Routine WaitThenStart(std::function<bool()> condition, std::function<void()> start) {
    co_yield engine::WaitUntil{std::move(condition)};
    start();
}

}  // namespace

void DelayedComponent::Start() {
    SetEnabled(false);
    StartCoroutine(WaitThenStart([this] { return WaitCondition(); },
                                 [this] {
                                     DelayedStart();
                                     SetEnabled(true);
                                 }));
}

}  // namespace airport
