/*
 * Decides once per run what becomes of the live events, by comparing the fetched records with the
 * ids saved as started. The start-up stream leads to OnFetchCompleted, which ends passed main
 * events, then starts, continues, refuses or ends the current one, then publishes the secondary
 * event. The saved ids separate a first start from a continuation, so start actions are not
 * repeated on the next launch. After that, end timers drive the ended signal and clear the main
 * event. Callbacks hold a Ref to the manager and check it, since they may fire after it is gone.
 */
#include "game/services/liveops/LiveEventManager.h"

#include <algorithm>
#include <tuple>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/LiveEventJsonData.h"
#include "game/data/config/MainLiveEventSource.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/liveops/LiveEvent.h"

namespace airport {
namespace {

// The content types see the main event's data through this while it is in progress.
const bool kMainEventSource = [] {
    // Installed during static initialization, before a manager exists. The inner function asks the
    // manager anew on each call, so the answer turns null as soon as the end time passes.
    MainLiveEventSource::Source() = []() -> const LiveEventData* {
        return LiveEventManager::MainEventInProgress() ? LiveEventManager::MainEventData() : nullptr;
    };
    return true;
}();

void EventLog(const std::string& line) {
    if (const auto& log = LiveEventPorts::Get().eventLog) log(line);
}

std::string AppVersion() {
    const auto& version = LiveEventPorts::Get().appVersion;
    return version ? version() : std::string(ApplicationInfo::Version);
}

}  // namespace

LiveEventPorts& LiveEventPorts::Get() {
    static LiveEventPorts ports;
    return ports;
}

const std::vector<std::string>& LiveEventManager::CachedEventImages() {
    static const std::vector<std::string> images = {"SP_Homepage_Banner_Event.png", "T_Reward_Currency_Token_Event.png", "T_AirlinePassBG_Token_Event.png"};
    return images;
}

void LiveEventManager::Awake() {
    Tinkerholt::Singleton<LiveEventManager>::Awake();
    // A second instance stops here; otherwise it would subscribe too and the fetch would run
    // twice.
    if (Instance() != this) return;
    Initialize();
}

void LiveEventManager::Initialize() {
    const LiveEventPorts& ports = LiveEventPorts::Get();
    // Without both ports no fetch is set up, so LiveEventFetched is not raised from here.
    if (!ports.remoteConfig || !ports.gameReady) return;
    // The pair forms once: GameReady rises once a run, and the configuration taken is the latest.
    const engine::Ref<LiveEventManager> self(this);
    rx::Observable<bool> ready = ports.gameReady().Where([](bool value) { return value; }).Take(1);
    _subscriptions.Add(rx::CombineLatest(ports.remoteConfig(), ready)
                           .Take(1)
                           .Subscribe([self](const std::tuple<LiveEventPorts::RemoteConfig, bool>& pair) {
                               LiveEventManager* manager = self.Get();
                               if (!manager) return;
                               LiveEventPorts::RemoteConfig config = std::get<0>(pair);
                               const auto& running = LiveEventPorts::Get().simulationIsRunning;
                               if (!running) {
                                   manager->OnFetchCompleted(config);
                                   return;
                               }
                               // The configuration is captured by value because this callback can
                               // run long after the pair was delivered. The first false lets the
                               // fetch run, and Take(1) keeps later simulation runs from repeating
                               // it.
                               manager->_subscriptions.Add(running().Where([](bool value) { return !value; }).Take(1).Subscribe([self, config](const bool&) {
                                   if (LiveEventManager* again = self.Get()) again->OnFetchCompleted(config);
                               }));
                           }));
}

LiveEventData* LiveEventManager::GetLiveEventDefinitionById(const std::string& id) const {
    // A record without an id arrives here as an empty text and must not match a definition.
    if (id.empty()) return nullptr;
    for (LiveEventData* data : _allEvents)
        if (data && data->Id() == id) return data;
    return nullptr;
}

std::vector<std::string> LiveEventManager::GetActiveLiveEventIds() const {
    const auto& fetch = LiveEventPorts::Get().fetchActiveLiveEventIds;
    return fetch ? fetch() : std::vector<std::string>();
}

LiveEvent LiveEventManager::ReadRuntimeConfig(const std::string& key, const LiveEventPorts::RemoteConfig& config, std::string* recordId,
                                             bool* refused) const {
    std::optional<std::string> text = config ? config(key) : std::nullopt;
    std::string error;
    // A missing record is read as an empty object, not refused, so a removed main event counts as
    // switched off and its saved id gets ended.
    std::optional<LiveEventJsonData> record = LiveEventJsonData::FromJson(text.value_or("{}"), &error);
    if (refused) *refused = !record;
    if (!record) {
        // A record that cannot be read switches nothing on.
        engine::Debug::LogError("[LiveOps] the \"" + key + "\" record is refused: " + error);
        record = LiveEventJsonData();
    }
    // Passed out separately because the event keeps just the definition pointer, which is null for
    // an unknown id.
    if (recordId) *recordId = record->id;
    return LiveEvent::FromRemoteConfig(*record, GetLiveEventDefinitionById(record->id));
}

void LiveEventManager::OnFetchCompleted(const LiveEventPorts::RemoteConfig& config) {
    FetchMainEvent(config);
    FetchSecondaryEvents(config);
    // Raised last, so that listeners find the main and secondary events already set.
    GameInitializationStatus::LiveEventFetched().Raise();
}

void LiveEventManager::FetchSecondaryEvents(const LiveEventPorts::RemoteConfig& config) {
    auto event = std::make_shared<LiveEvent>(ReadRuntimeConfig(SecondaryEventRemoteConfigKey, config));
    // A secondary event is only published: it gets no save row, missions or actions here.
    if (event->Active()) AddSecondaryEvent(std::move(event));
}

void LiveEventManager::FetchMainEvent(const LiveEventPorts::RemoteConfig& config) {
    std::string recordId;
    bool refused = false;
    auto event = std::make_shared<LiveEvent>(ReadRuntimeConfig(MainEventRemoteConfigKey, config, &recordId, &refused));
    // A record that is there but cannot be read says nothing about the events started here: they
    // are neither ended (their end actions convert the tokens) nor continued this run.
    if (refused) return;
    const std::vector<std::string> savedIds = GetActiveLiveEventIds();
    // The record's own id: a record naming no definition keeps its saved row (it is skipped below).
    const std::string currentId = event->Active() ? recordId : std::string();
    std::vector<std::string> passed;
    // Each id is kept once, so its end actions run once. With saved ids A, B, A and current id B,
    // the list is just A; with the record off it is A, B.
    for (const std::string& id : savedIds)
        if (id != currentId && std::find(passed.begin(), passed.end(), id) == passed.end()) passed.push_back(id);
    // Old events end before the new one starts. Completing the event missions takes no event id,
    // so in the other order it would also reach the missions the new event had just added.
    EndPassedMainEvents(passed);
    if (!event->Active()) return;
    if (!event->Data()) {
        engine::Debug::LogError(std::string(kUnknownEvent) + currentId);
        return;
    }
    ProcessActiveMainEventConfig(event, savedIds);
}

void LiveEventManager::EndPassedMainEvents(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        LiveEventData* data = GetLiveEventDefinitionById(id);
        if (!data) {
            engine::Debug::LogError(std::string(kUnknownEvent) + id);
            continue;
        }
        // This event carries no record fields, so its end actions see an initial token amount of
        // 0.
        LiveEvent event = LiveEvent::FromConfig(data);
        EndMainEvent(event);
    }
}

void LiveEventManager::ProcessActiveMainEventConfig(const std::shared_ptr<LiveEvent>& event, const std::vector<std::string>& savedIds) {
    // The end date comes before the version check, so an expired event is ended even by an app too
    // old to run it.
    if (LiveEventExtensions::HasReachedEndDate(*event)) {
        EndMainEvent(*event);
        return;
    }
    // A refused event is neither published nor ended; a saved row for it stays for a later run.
    if (!LiveEventExtensions::IsValidAppVersion(*event, AppVersion())) {
        engine::Debug::LogError(kVersionTooOld);
        return;
    }
    // Published before the start, so that start actions asking MainEventInProgress() or
    // MainEventData() already see this event.
    SetMainEvent(event);
    const std::string& id = event->Data()->Id();
    // An id already saved was started in an earlier run, and this run just continues it.
    if (std::find(savedIds.begin(), savedIds.end(), id) == savedIds.end()) StartMainEvent(*event);
}

void LiveEventManager::SetMainEvent(std::shared_ptr<LiveEvent> mainEvent) {
    _mainEvent.SetValueAndForceNotify(mainEvent);
    if (!mainEvent) return;
    const engine::Ref<LiveEventManager> self(this);
    // Capturing the shared pointer keeps the event alive for the timer, whose stream holds a bare
    // pointer to it.
    _subscriptions.Add(mainEvent->ObserveTimerEndReached().Subscribe([self, mainEvent](LiveEvent*) {
        LiveEventManager* manager = self.Get();
        if (!manager) return;
        // The signal goes out before the value is cleared, so its subscribers can still read the
        // ending event from MainEvent().
        manager->_onEventEnded.OnNext(mainEvent);
        manager->_mainEvent.SetValueAndForceNotify(nullptr);
    }));
}

// Needs an event with a definition, as its id is read at once; the caller has checked this.
void LiveEventManager::StartMainEvent(LiveEvent& event) {
    const LiveEventPorts& ports = LiveEventPorts::Get();
    const std::string& id = event.Data()->Id();
    if (ports.addActiveEvent) ports.addActiveEvent(id, true);
    // The missions must be in the event before OnEventStart, which hands that list to the pool.
    if (ports.configuredEventMissions)
        for (MissionData* mission : ports.configuredEventMissions()) event.Missions().push_back(mission);
    event.OnEventStart();
    ClearCacheFiles();
    engine::Debug::Log("[LiveOps] live event started " + id);
    EventLog("live event started " + id);
}

// Also works for an event that was never set as the main one, and leaves the published main event
// untouched. Like the start, it needs a definition.
void LiveEventManager::EndMainEvent(LiveEvent& event) {
    const LiveEventPorts& ports = LiveEventPorts::Get();
    const std::string& id = event.Data()->Id();
    if (ports.removeActiveEvent) ports.removeActiveEvent(id);
    if (ports.completeEventMissions) ports.completeEventMissions();
    event.OnEventEnd();
    ClearCacheFiles();
    engine::Debug::Log("[LiveOps] live event ended " + id);
    EventLog("live event ended " + id);
}

void LiveEventManager::ClearCacheFiles() {
    // The file names are the same for every main event, so files left in the cache would carry
    // over from one event to the next.
    if (const auto& remove = LiveEventPorts::Get().deleteCachedFiles) remove(CachedEventImages());
}

void LiveEventManager::AddSecondaryEvent(std::shared_ptr<LiveEvent> event) {
    _secondaryEvents.Add(event);
    if (!event) return;
    const engine::Ref<LiveEventManager> self(this);
    // As with the main event, the captured shared pointer keeps the event alive until its timer
    // fires.
    _subscriptions.Add(event->ObserveTimerEndReached().Subscribe([self, event](LiveEvent*) {
        if (LiveEventManager* manager = self.Get()) manager->_onEventEnded.OnNext(event);
    }));
}

bool LiveEventManager::MainEventInProgress() {
    const LiveEventManager* manager = Instance();
    if (!manager) return false;
    const std::shared_ptr<LiveEvent>& event = manager->_mainEvent.Value();
    // The time is checked as well because the event stays set until its timer callback has run.
    return event && event->RemainingTime() > TimeSpan::Zero;
}

const LiveEventData* LiveEventManager::MainEventData() {
    const LiveEventManager* manager = Instance();
    if (!manager || !manager->_mainEvent.Value()) return nullptr;
    // No time check here; a caller that needs a running event asks MainEventInProgress() first.
    return manager->_mainEvent.Value()->Data();
}

std::vector<std::shared_ptr<LiveEvent>> LiveEventManager::GetEvents() {
    const LiveEventManager* manager = Instance();
    if (!manager) return {};
    std::vector<std::shared_ptr<LiveEvent>> events;
    // The extra place is for the main event.
    events.reserve(static_cast<size_t>(manager->_secondaryEvents.Count()) + 1);
    if (manager->_mainEvent.Value()) events.push_back(manager->_mainEvent.Value());
    for (const std::shared_ptr<LiveEvent>& event : manager->_secondaryEvents) events.push_back(event);
    return events;
}

}  // namespace airport
