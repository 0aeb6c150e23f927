#pragma once
// The scene service of live events, as far as the content of an event needs it: the running main
// event. The remote-configuration fetch that starts, continues and ends events, the secondary
// events and the saved list of started events come with live operations; that fetch sets the main
// event through SetMainEvent.
#include <memory>
#include <vector>

#include "foundation/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class LiveEvent;
class LiveEventData;

class LiveEventManager : public Tinkerholt::Singleton<LiveEventManager> {
public:
    // The running main event, none when there is none; every set notifies, also an unchanged one.
    const rx::IReadOnlyReactiveProperty<std::shared_ptr<LiveEvent>>& MainEvent() const { return _mainEvent; }
    void SetMainEvent(std::shared_ptr<LiveEvent> mainEvent) { _mainEvent.SetValueAndForceNotify(std::move(mainEvent)); }

    // True when a manager exists, a main event is set and its remaining time is above zero.
    static bool MainEventInProgress();
    // The definition of the running main event (in progress or not), or null.
    static const LiveEventData* MainEventData();
    // The events the manager holds, in its order: the main event when one is set (the secondary
    // events join the list when live operations build them); empty without a manager.
    static std::vector<std::shared_ptr<LiveEvent>> Events();

private:
    rx::ReactiveProperty<std::shared_ptr<LiveEvent>> _mainEvent{std::shared_ptr<LiveEvent>()};
};

}  // namespace airport
