#include "game/services/liveops/LiveEventManager.h"

#include "base/TimeSpan.h"
#include "game/data/config/MainLiveEventSource.h"
#include "game/services/liveops/LiveEvent.h"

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

const LiveEventData* LiveEventManager::MainEventData() {
    const LiveEventManager* manager = Instance();
    if (!manager || !manager->_mainEvent.Value()) return nullptr;
    return manager->_mainEvent.Value()->Data();
}

void LiveEventManager::AddSecondaryEvent(std::shared_ptr<LiveEvent> event) { _secondaryEvents.Add(std::move(event)); }

std::vector<std::shared_ptr<LiveEvent>> LiveEventManager::GetEvents() {
    const LiveEventManager* manager = Instance();
    if (!manager) return {};
    std::vector<std::shared_ptr<LiveEvent>> events;
    events.reserve(static_cast<size_t>(manager->_secondaryEvents.Count()) + 1);
    if (manager->_mainEvent.Value()) events.push_back(manager->_mainEvent.Value());
    for (const std::shared_ptr<LiveEvent>& event : manager->_secondaryEvents) events.push_back(event);
    return events;
}

}  // namespace airport
