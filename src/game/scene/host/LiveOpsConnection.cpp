/*
 * Connects live events and daily rewards to the services they need by filling their ports with
 * small forwarding functions, then creates the object that runs the live events. The ports are
 * filled before the manager component is added, so it can use them from its creation on. The
 * forwarders look up the engine and the current services when called, so connecting does not
 * require a running engine.
 */
#include "game/scene/host/LiveOpsConnection.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ContentPack.h"
#include "game/scene/ui/AirlinePassRewardUIManager.h"
#include "game/data/config/LiveEventAction.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/MissionType.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/ui/PostInformationStateFactory.h"
#include "game/services/content/CacheManager.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/liveops/LiveEventPorts.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/LightSimulation.h"
#include "rx/FrameStreams.h"

namespace airport {
namespace {

void ConnectLiveEvents() {
    LiveEventPorts& ports = LiveEventPorts::Get();
    ports.remoteConfig = [] {
        // The property can hold null until a configuration arrives. The filter must come before
        // Select, whose lookup dereferences the pointer unchecked.
        return rx::Observable<std::shared_ptr<const RuntimeConfig>>(RemoteConfigManager::RuntimeConfigProperty())
            .Where([](const std::shared_ptr<const RuntimeConfig>& config) { return config != nullptr; })
            .Select([](const std::shared_ptr<const RuntimeConfig>& config) -> LiveEventPorts::RemoteConfig {
                // The lookup holds its own shared pointer, so it keeps answering from the same
                // configuration even after the property moves on to a newer one.
                return [config](const std::string& key) -> std::optional<std::string> {
                    // The key is tested first because GetJson would answer an absent key with its
                    // "{}" default, and the caller could not tell that from an empty object.
                    if (!config->HasKey(key)) return std::nullopt;
                    return config->GetJson(key, "{}");
                };
            });
    };
    ports.gameReady = [] { return rx::Observable<bool>(GameInitializationStatus::GameReady()); };
    ports.simulationIsRunning = [] { return rx::Observable<bool>(LightSimulation::SimulationIsRunning()); };
    ports.appVersion = [] { return std::string(ApplicationInfo::Version); };
    ports.configuredEventMissions = [] { return GameData::GetMissionsOfType(MissionType::Event); };
    // The mission type is fixed in this and the neighbouring hooks, so through them live events
    // reach only the Event missions.
    ports.addEventMissions = [](const std::vector<MissionData*>& missions) { MissionManager::AddMissions(MissionType::Event, missions); };
    ports.startNextEventMissions = [] { MissionManager::StartNext(MissionType::Event); };
    ports.completeEventMissions = [] { MissionManager::CompleteCurrentMissions(MissionType::Event); };
    ports.deleteCachedFiles = [](const std::vector<std::string>& names) { CacheManager::DeleteFiles(names); };
    ports.eventLog = [](const std::string& line) { GameEventLog::MissionEvent(line); };

    LiveEventActionHooks& actions = LiveEventActionHooks::Hooks();
    actions.setCurrencyAmount = [](CurrencyType type, int64_t amount) { CurrencyManager::SetAmount(type, amount); };
    actions.convertCurrency = [](CurrencyType type) { CurrencyManager::Convert(type); };
    actions.placedBuildables = [] {
        std::vector<LiveEventPlacedBuildable> placed;
        GameEngine* engine = GameEngine::Instance();
        GameEngineBuildableManager* manager = engine ? engine->BuildableManager() : nullptr;
        // Without an engine or its manager the list is empty, which reads the same as an airport
        // with nothing placed.
        if (!manager) return placed;
        for (Buildable* buildable : manager->Buildables()) {
            if (!buildable) continue;
            // The skin setter may be called long after this list was made, when the buildable
            // could be gone. It therefore keeps a Ref instead of the raw pointer, and does nothing
            // once the Ref yields null.
            const engine::Ref<Buildable> held(buildable);
            placed.push_back({buildable->BuildableId(), buildable->ViewInfo(), buildable->Skin(), [held](BuildableSkin* skin) {
                                  if (Buildable* target = held.Get()) target->SetSkinAndApply(skin);
                              }});
        }
        return placed;
    };
}

void ConnectDailyRewards() {
    DailyRewardsPorts& ports = DailyRewardsPorts::Get();
    // Daily rewards write to the same mission log as the live events above.
    ports.eventLog = [](const std::string& line) { GameEventLog::MissionEvent(line); };
    ports.readyWhenHomepageOnTop = [](PostInformationState& state) { PostInformationStateFactory::ReadyWhenHomepageOnTop(state); };
    // The popup (screens/dailyrewards) follows Started and calls StopRunning when it closes.
}

}  // namespace

// The ports must be connected before the manager is created at the end. The event definitions can
// follow the creation, because the manager does not use them until the game is ready.
void LiveOpsConnection::Connect(const ContentPack& pack) {
    ConnectLiveEvents();
    ConnectDailyRewards();
    AirlinePassRewardUIManager::Connect(pack);
    engine::GameObject* object = engine::GameObject::Create("LiveEventManager");
    // The fetch waits for GameReady: the definitions given just after the creation are in place.
    LiveEventManager* manager = object->AddComponent<LiveEventManager>();
    if (manager) {
        // A pack without an event list still sets an empty one, so the manager gets a definite
        // answer in both cases.
        std::vector<LiveEventData*> events;
        if (const LiveEventDataList* list = pack.Get<LiveEventDataList>()) events = list->Items();
        manager->SetAllEvents(std::move(events));
    }
}

}  // namespace airport
