#pragma once
// The scene service of live events. Once per run, when the remote configuration and GameReady have
// both arrived and the offline simulation is idle, it reads the "main_event" and "secondary_event"
// records (OnFetchCompleted): the main event starts (save row, Event missions, start actions),
// continues (already saved), is refused (app version too old) or ends (record off, removed,
// replaced, or its end date passed: row deleted, Event missions completed, end actions); the
// secondary event is announced; then LiveEventFetched is raised. It publishes the running main
// event, the secondary events and an event-ended signal. What it reaches above its tier goes
// through LiveEventPorts. Main thread.
//
// A record or saved id naming no local definition is logged ("[LiveOps] unknown live event id
// ID") and skipped: nothing starts or ends for it and its save row stays. A main record that is
// there but cannot be read (not a JSON object, a value of the wrong kind) is logged and changes
// nothing: no event is set, started or ended.
#include <memory>
#include <string>
#include <vector>

#include "game/data/tinkerholt/Singleton.h"
#include "game/services/liveops/LiveEventPorts.h"
#include "rx/CompositeDisposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

class LiveEvent;
class LiveEventData;

class LiveEventManager : public Tinkerholt::Singleton<LiveEventManager> {
public:
    static constexpr const char* MainEventRemoteConfigKey = "main_event";
    static constexpr const char* SecondaryEventRemoteConfigKey = "secondary_event";
    static constexpr const char* kVersionTooOld = "[LiveOps] Current app version is older than live event's minimum version!";
    static constexpr const char* kUnknownEvent = "[LiveOps] unknown live event id ";
    // The cached event images dropped when a main event starts or ends, in this order.
    static const std::vector<std::string>& CachedEventImages();

    ~LiveEventManager() override { _subscriptions.Dispose(); }

    // The local definitions the build knows (the content pack's LiveEventDataList).
    void SetAllEvents(std::vector<LiveEventData*> events) { _allEvents = std::move(events); }

    // The running main event, none when there is none; every set notifies, also an unchanged one.
    const rx::IReadOnlyReactiveProperty<std::shared_ptr<LiveEvent>>& MainEvent() const { return _mainEvent; }
    // Sets the main event and follows its end timer: when it fires, OnEventEnded emits the event and
    // the main event becomes none (the save row stays until the next run's fetch ends it).
    void SetMainEvent(std::shared_ptr<LiveEvent> mainEvent);

    // True when a manager exists, a main event is set and its remaining time is above zero.
    static bool MainEventInProgress();
    // The definition of the running main event (in progress or not), or null.
    static const LiveEventData* MainEventData();
    // The secondary events of this run, in the order added; they stay for the rest of the run.
    const rx::ReactiveCollection<std::shared_ptr<LiveEvent>>& SecondaryEvents() const { return _secondaryEvents; }
    // Added, and its end timer followed (OnEventEnded emits it).
    void AddSecondaryEvent(std::shared_ptr<LiveEvent> event);
    // The events the manager holds, in its order: the main event first when one is set, then the
    // secondary events in the order added, read anew on each call; empty without a manager.
    static std::vector<std::shared_ptr<LiveEvent>> GetEvents();
    // Emits an event, main or secondary, when its end time is reached while the game runs.
    rx::Subject<std::shared_ptr<LiveEvent>>& OnEventEnded() { return _onEventEnded; }

    // None for an empty id or one no definition has.
    LiveEventData* GetLiveEventDefinitionById(const std::string& id) const;
    // The saved active ids ("live_event", a blocking read).
    std::vector<std::string> GetActiveLiveEventIds() const;

    // The fetch: main event, secondary event, LiveEventFetched.
    void OnFetchCompleted(const LiveEventPorts::RemoteConfig& config);
    void FetchSecondaryEvents(const LiveEventPorts::RemoteConfig& config);

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void Initialize();
    LiveEvent ReadRuntimeConfig(const std::string& key, const LiveEventPorts::RemoteConfig& config, std::string* recordId = nullptr,
                                bool* refused = nullptr) const;
    void FetchMainEvent(const LiveEventPorts::RemoteConfig& config);
    void ProcessActiveMainEventConfig(const std::shared_ptr<LiveEvent>& event, const std::vector<std::string>& savedIds);
    void StartMainEvent(LiveEvent& event);
    void EndMainEvent(LiveEvent& event);
    void EndPassedMainEvents(const std::vector<std::string>& ids);
    void ClearCacheFiles();

    std::vector<LiveEventData*> _allEvents;
    rx::ReactiveProperty<std::shared_ptr<LiveEvent>> _mainEvent{std::shared_ptr<LiveEvent>()};
    rx::ReactiveCollection<std::shared_ptr<LiveEvent>> _secondaryEvents;
    rx::Subject<std::shared_ptr<LiveEvent>> _onEventEnded;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
