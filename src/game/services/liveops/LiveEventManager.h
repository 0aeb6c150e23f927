#pragma once
// The scene service of live events, as far as the content of an event needs it: the running main
// event and the secondary events announced this run. The remote-configuration fetch that starts,
// continues and ends events, their end timers and the saved list of started events come with live
// operations; that fetch sets the main event through SetMainEvent and adds the secondary ones
// through AddSecondaryEvent.
#include <memory>
#include <vector>

#include "game/data/tinkerholt/Singleton.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveCollection.h"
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
    // The secondary events of this run, in the order added; they stay for the rest of the run.
    const rx::ReactiveCollection<std::shared_ptr<LiveEvent>>& SecondaryEvents() const { return _secondaryEvents; }
    void AddSecondaryEvent(std::shared_ptr<LiveEvent> event);
    // The events the manager holds, in its order: the main event first when one is set, then the
    // secondary events in the order added, read anew on each call; empty without a manager.
    static std::vector<std::shared_ptr<LiveEvent>> GetEvents();

private:
    rx::ReactiveProperty<std::shared_ptr<LiveEvent>> _mainEvent{std::shared_ptr<LiveEvent>()};
    rx::ReactiveCollection<std::shared_ptr<LiveEvent>> _secondaryEvents;
};

}  // namespace airport
