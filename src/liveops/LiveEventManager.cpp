/*
 * Gives static access to the main live event and publishes its data to the content types. A hook
 * installed during static initialisation asks the manager anew on each call, so it needs no
 * manager at start-up and yields null once the event's time has run out.
 */
#include "liveops/LiveEventManager.h"

#include "base/TimeSpan.h"
#include "foundation/config/MainLiveEventSource.h"
#include "liveops/LiveEvent.h"

namespace airport {
namespace {

// The content types see the main event's data through this while it is in progress.
const bool kMainEventSource = [] {
    MainLiveEventSource::Source() = []() -> const LiveEventData* {
        return LiveEventManager::MainEventInProgress() ? LiveEventManager::MainEventData() : nullptr;
    };
    return true;
}();

}  // namespace

bool LiveEventManager::MainEventInProgress() {
    const LiveEventManager* manager = Instance();
    if (!manager) return false;
    const std::shared_ptr<LiveEvent>& event = manager->_mainEvent.Value();
    return event && event->RemainingTime() > TimeSpan::Zero;
}

// Unlike the hook above, this ignores the remaining time: an event that has run out still gives
// its data while it is set.
const LiveEventData* LiveEventManager::MainEventData() {
    const LiveEventManager* manager = Instance();
    if (!manager || !manager->_mainEvent.Value()) return nullptr;
    return manager->_mainEvent.Value()->Data();
}

std::vector<std::shared_ptr<LiveEvent>> LiveEventManager::Events() {
    const LiveEventManager* manager = Instance();
    if (!manager || !manager->_mainEvent.Value()) return {};
    return {manager->_mainEvent.Value()};
}

}  // namespace airport
