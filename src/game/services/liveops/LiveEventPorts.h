#pragma once
// What the live events reach in the tiers and services above them: the remote configuration, the
// readiness of the game and of the offline simulation, the "live_event" rows of the save, the Event
// mission table, the downloaded-file cache and the event log. The save's ports are filled in by
// the save (save/usersave/UserSaveManager.cpp), the others by the scene's live-operations
// connection (scene/host/LiveOpsConnection.cpp) before the main scene starts; tests fill them with
// fakes. An unset port does nothing (a read gives nothing).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rx/Observable.h"

namespace airport {

class MissionData;

struct LiveEventPorts {
    // One fetched remote configuration: the JSON text under a key, none when the key is absent.
    using RemoteConfig = std::function<std::optional<std::string>(const std::string& key)>;

    // The non-empty remote configurations, latest first when subscribed (a reactive property).
    std::function<rx::Observable<RemoteConfig>()> remoteConfig;
    // GameReady: true once (the first true value counts).
    std::function<rx::Observable<bool>()> gameReady;
    // The offline simulation's running flag, current value first.
    std::function<rx::Observable<bool>()> simulationIsRunning;
    // The application's version text.
    std::function<std::string()> appVersion;

    // "live_event": the active ids (a blocking read), a row written (insert or replace), a row deleted.
    std::function<std::vector<std::string>()> fetchActiveLiveEventIds;
    std::function<void(const std::string& id, bool active)> addActiveEvent;
    std::function<void(const std::string& id)> removeActiveEvent;

    // The configured missions of type Event (GameData.GetMissionsOfType(Event)).
    std::function<std::vector<MissionData*>()> configuredEventMissions;
    // MissionManager.AddMissions(Event, ...), StartNext(Event), CompleteCurrentMissions(Event).
    std::function<void(const std::vector<MissionData*>&)> addEventMissions;
    std::function<void()> startNextEventMissions;
    std::function<void()> completeEventMissions;

    // CacheManager.DeleteFiles: the cached files of these names dropped.
    std::function<void(const std::vector<std::string>& fileNames)> deleteCachedFiles;
    // A line of the game's event log ("live event started evt_test").
    std::function<void(const std::string& line)> eventLog;

    static LiveEventPorts& Get();
};

}  // namespace airport
