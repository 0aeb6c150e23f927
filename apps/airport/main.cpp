// The game executable: boots the engine headless and runs the frame loop in real time at 60
// frames a second until SIGINT/SIGTERM, --run-for SECONDS or the application quits; with
// --fast-for GAME_SECONDS it runs frames of the same length back to back at the top game speed
// and quits after that much game time. --skip-time GAME_SECONDS first replays that span offline
// as the time skip does (then quits, or plays on with --fast-for); --state-dump FILE writes the
// flights', trucks' and money's state at the stop.
// With --window it shows the game in a desktop window (loaded only then; see engine/render/Window.h)
// and --screenshot writes a PNG of it.
// Exit codes: 0 after a stop (signal, --run-for, --fast-for, quit; a signal during start-up
// included), 1 when start-up fails (a window without a display, or a data folder that another run
// uses, too), the save could not be written (the game stops then) or the event log, the screenshot
// or the state dump could not be written, 2 for a bad command line.
#include <CLI/CLI.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <chrono>
#include <memory>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

#include "base/AllocatorPolicy.h"
#include "base/ExceptionText.h"
#include "base/GuidSeed.h"
#include "base/RuntimeRegistry.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/builder/GridManager.h"
#include "game/scene/builder/GridTextMap.h"
#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/EngineLoop.h"
#include "engine/HeadlessRunner.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/DeveloperView.h"
#include "engine/render/Window.h"
#include "game/data/config/IconTable.h"
#include "game/data/core/Utils.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/NotificationChannels.h"
#include "game/data/config/AssetUtils.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/ImageStorageInitializer.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/data/config/GridInfo.h"
#include "game/data/tinkerholt/Times.h"
#include "engine/NavMesh.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/usersave/SaveUploadCron.h"
#include "game/save/loading/LoadSave.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/screens/tutorial/FTUEController.h"
#include "game/scene/host/TutorialPlay.h"
#include "game/save/migrations/UpgradeScripts.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "rx/Clock.h"
#include "rx/FrameStreams.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/FirebaseInitializer.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/services/startup/AdjustInitializer.h"
#include "game/services/startup/AdsInitializer.h"
#include "game/data/config/QuenbyAdsConfig.h"
#include "game/services/startup/PushNotificationsInitializer.h"
#include "game/services/startup/GoogleAuthInitializer.h"
#include "game/services/shop/AdjustEventLogs.h"
#include "game/services/shop/IAPInitializer.h"
#include "game/scene/placement/FuelNetworkLineDisplay.h"
#include "game/scene/views/LineDisplayer.h"
#include "game/scene/views/SnowManager.h"
#include "game/data/config/SnowInfo.h"
#include "engine/ParticleSystem.h"
#include "game/data/config/PushNotificationInfo.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/core/LanguageMethods.h"
#include "game/data/core/PermanentMessengers.h"
#include "game/data/core/TweenInitializer.h"
#include "game/save/finances/AnalyticsLedger.h"
#include "game/services/startup/AppRuntimeInitializer.h"
#include "game/services/startup/FacebookInitializer.h"
#include "game/services/startup/FirstLoadingManager.h"
#include "game/services/startup/FirstLoadingMethods.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/services/startup/OneSignalTagsSetter.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/PlayFabStore.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/scene/host/ObjectiveKinds.h"
#include "game/simulation/core/StateDump.h"
#include "game/simulation/forecast/ForecastDump.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/screens/loading/LoadingSceneTexts.h"
#include "game/screens/loading/LoadingScreen.h"
#include "game/screens/hud/HudDisplays.h"
#include "game/services/content/PreloadingManager.h"
#include "game/services/content/RemoteContentSystem.h"
#include "game/data/config/PreloadingConfig.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/simulation/core/ContentAirlinesSaveStep.h"
#include "game/data/core/CustomExceptions.h"
#include "game/screens/loading/LoadingSlider.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/simulation/core/CronManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameFocusManager.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/simulation/scoring/ScoreComputers.h"
#include "game/simulation/passengers/TerminalFloor.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/scene/host/AnalyticsInitializer.h"
#include "game/screens/profile/PlayerProfile.h"
#include "game/screens/settings/SupportMail.h"
#include "game/scene/host/StartingVehicles.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/Player.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/screens/contracts/UIContractShop.h"
#include "game/screens/shop/ShopWindow.h"
#include "game/screens/aircraft/AircraftPopup.h"
#include "game/screens/airlines/UIAirlineList.h"
#include "game/screens/airlines/UIAirlineProfile.h"
#include "game/screens/contracts/UITrackRecord.h"
#include "game/screens/airlines/UIAirlineUnlockList.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContractGeneration.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/scene/host/ContractPlay.h"
#include "game/scene/host/MissionPlay.h"
#include "game/scene/host/BusinessPlay.h"
#include "game/screens/contracts/UIContractPopup.h"
#include "game/screens/planning/UIPlanningManager.h"
#include "game/data/config/LevelUpPopupConfiguration.h"
#include "game/data/config/PlayerExperienceAnimationConfig.h"
#include "game/screens/finances/FinanceScreens.h"
#include "game/screens/maintenance/MaintenanceScreensUi.h"
#include "game/screens/missions/MissionBadges.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/missions/ProgressionHud.h"
#include "game/screens/progression/LevelUpPopup.h"
#include "engine/Random.h"
#include "game/data/config/GameEngineSpeedValues.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/config/CurrencySettings.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/queuing/QueuingAssets.h"
#include "game/simulation/queuing/QueuingRun.h"
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/scene/views/ambience/SceneAmbience.h"
#include "game/scene/views/ambience/AmbientTrucks.h"
#include "game/scene/views/audio/AudioScene.h"
#include "game/scene/views/ambience/DayNightController.h"
#include "game/data/config/SunConfig.h"
#include "platform/audio/AudioSystem.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/news/NewsConnection.h"
#include "game/screens/tutorial/FTUEOverlayUi.h"
#include "game/screens/tutorial/TutorialHooks.h"
#include "game/screens/time/UISkipTime.h"
#include "game/screens/time/ReconnectionPopup.h"
#include "game/screens/dailyrewards/DailyRewardsPopup.h"
#include "game/screens/rewards/RewardPopups.h"
#include "base/CultureInfo.h"
#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "game/screens/hud/GameHud.h"
#include "game/screens/hud/WindowHeaderUi.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/scene/hud/HygieneHeatMapActivator.h"
#include "game/scene/hud/WorldElements.h"
#include "game/data/config/HygieneHeatMapInfo.h"
#include "game/screens/hangar/PlaneHangarUi.h"
#include "game/screens/forecast/UITimeSpread.h"
#include "game/data/config/PlaneHangarCameraInfo.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "engine/render/SceneDrawCollector.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/ApplicationUtils.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/scene/ui/UIManager.h"
#include "platform/localization/Localization.h"
#include "TestInput.h"
#include "InputScript.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/placement/BuilderContentManager.h"
#include "game/screens/builder/UIBuilder.h"
#include "game/scene/host/GameEngineScene.h"
#include "game/scene/host/LiveOpsConnection.h"
#if AIRPORT_DEV_TOOLS
#include "game/screens/debug/UIDebugPanel.h"
#include "game/scene/selfcheck/UnitTests.h"
#endif
#include "game/screens/news/NewsPreview.h"

namespace fs = std::filesystem;
using namespace airport;

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitStartFailed = 1;
// The remote configuration the local stand-in serves, in the data folder.
constexpr const char* kRemoteConfigFileName = "RemoteConfig.json";

void OnStopSignal(int) { engine::HeadlessRunner::RequestStop(); }

// The real time a run's end gives the offline replay under way to finish.
constexpr double kReplayFinishSeconds = 60.0;

// A run ending in the middle of an offline replay (a time skip's, an absence's) lets it finish:
// its batch save holds what it earned, and the quit's save waits for it (GameFocusManager). Frames
// of one interval back to back, also after a window close (the quit already delivered), until the
// replay ends, a new stop request (a second signal) or kReplayFinishSeconds. Gives the frames run.
int64_t FinishReplayUnderWay(double targetFrameRate) {
    if (!LightSimulation::SimulationIsRunning().Value()) return 0;
    engine::Debug::Log("[Airport] The run ends during the offline replay: finishing it first");
    const bool wasPlaying = engine::Application::IsPlaying();
    engine::Application::SetIsPlaying(true);
    const auto start = std::chrono::steady_clock::now();
    int64_t frames = 0;
    while (LightSimulation::SimulationIsRunning().Value() && !engine::HeadlessRunner::StopRequested() &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kReplayFinishSeconds) {
        engine::EngineLoop::RunFrame(1.0 / targetFrameRate);
        ++frames;
    }
    engine::Application::SetIsPlaying(wasPlaying);
    if (LightSimulation::SimulationIsRunning().Value())
        engine::Debug::LogWarning("[Airport] The offline replay did not end before the process: nothing of it is saved");
    return frames;
}

// --device-time: "yyyy-MM-ddTHH:mm:ss", read as UTC.
std::optional<DateTime> TryParseDeviceTime(const std::string& text) {
    std::optional<DateTime> time = DateTime::TryParseExact(text, "yyyy-MM-ddTHH:mm:ss", CultureInfo::InvariantCulture());
    if (!time) return std::nullopt;
    return DateTime(time->Ticks(), DateTimeKind::Utc);
}

// Before anything else, so that a stop during start-up is a request like any other: start-up
// runs to its end (no half-written save) and the run stops after its first frame.
void InstallStopSignals() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

// strtod reads "nan", "inf" and "-1" too; only a finite duration above zero ends.
std::string CheckRunFor(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(seconds) || !(seconds > 0.0))
        return "a finite number of seconds above 0 is needed, not " + text;
    return {};
}

// Ten years of game time: beyond that a run is a mistake (and the game date would overflow long
// before an unchecked value ran out).
constexpr double kMaxFastForSeconds = 10.0 * 365 * 86400;

std::string CheckFastFor(const std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(seconds) || !(seconds >= 1.0) || seconds > kMaxFastForSeconds)
        return "a number of game seconds from 1 to " + std::to_string(static_cast<int64_t>(kMaxFastForSeconds)) + " is needed, not " + text;
    return {};
}

// The top configured game speed (GameEngineSpeedValues), so that a game day runs in seconds.
// The interval between normal save uploads when the content pack carries none.
constexpr float kSaveUploadIntervalSeconds = 300.0f;

int TopGameSpeed() {
    int top = GameEngine::Speed();
    if (const auto* speeds = ContentPack::Current()->Get<GameEngineSpeedValues>())
        for (const int32_t value : speeds->SpeedValues()) top = std::max(top, static_cast<int>(value));
    return top;
}

// --log-level names, lowest level last. Verbose adds detail such as every SQL statement.
const std::map<std::string, engine::LogType> kLogLevels{
    {"error", engine::LogType::Error},
    {"warning", engine::LogType::Warning},
    {"info", engine::LogType::Log},
    {"verbose", engine::LogType::Verbose},
};

// Turns a level name (any case) into its LogType number for the option to store.
std::string ToLogLevel(std::string& text) {
    std::string name = text;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto found = kLogLevels.find(name);
    if (found == kLogLevels.end()) return "one of error, warning, info or verbose is needed, not " + text;
    text = std::to_string(static_cast<int>(found->second));
    return {};
}

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "airport").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "airport").string();
    return (fs::current_path() / "airport-data").string();
}

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

// The content pack next to the executable (an installed layout), else the source tree's.
std::string DefaultContentDir() {
    const fs::path beside = ExecutableDir() / "data";
    std::error_code ec;
    if (fs::is_directory(beside / "config", ec)) return beside.string();
    return AIRPORT_SOURCE_CONTENT_DIR;
}

// The start-up's progress on the terminal: one line, redrawn in place at most four times a
// second while start-up runs, removed when it ends. Nothing when standard error is not a terminal.
class ProgressLine {
public:
    ProgressLine() : enabled_(::isatty(::fileno(stderr)) == 1) {}
    void Set(const LoadingScreenState& state) {
        text_ = std::to_string(static_cast<int>(state.bar * 100.0f + 0.5f)) + "% " + state.text;
        if (state.downloading)
            text_ += " (downloading " + state.downloadKey + ": " + std::to_string(static_cast<int>(state.download * 100.0f + 0.5f)) + "%)";
        if (LightSimulation::SimulationIsRunning().Value())
            text_ += " (" + std::to_string(LightSimulation::AircraftSimulatedCount().Value()) + "/" +
                     std::to_string(LightSimulation::AircraftToSimulateCount()) + " aircraft)";
    }
    void Draw() {
        if (!enabled_ || text_.empty()) return;
        const TimeSpan now = rx::Clock::Now();
        if (drawn_ && now - lastDraw_ < TimeSpan::FromSeconds(0.25)) return;
        lastDraw_ = now;
        drawn_ = true;
        std::cerr << "\r\033[K" << engine::Debug::PlainText(text_) << std::flush;
    }
    void Clear() {
        if (enabled_ && drawn_) std::cerr << "\r\033[K" << std::flush;
        drawn_ = false;
    }

private:
    bool enabled_;
    bool drawn_ = false;
    TimeSpan lastDraw_;
    std::string text_;
};

// The start-up through the loading scene's driver (FirstLoadingManager). The loading scene holds
// the driver, the game-data initializer, the backend client and the social SDK's initializer; the
// main scene holds the game. The save step is what the executable does until the save loader
// (LoadSave.Initialize) takes it over: open or create the save, start the game date, restore the
// truck levels and the placed buildables, build the terminal floor.
class StartUp {
public:
    // With printTerminalMap, the terminal's grid is printed as a text map once its buildables are placed.
    explicit StartUp(bool printTerminalMap) : printTerminalMap_(printTerminalMap) {}
    // Runs frames until the game is ready, start-up fails or a stop is asked for. Gives "" unless
    // start-up failed, else the reason.
    std::string Run();
    // What start-up made that outlives the frames: the starting vehicles and the open save.
    void TearDown();

private:
    void BuildLoadingScene(engine::Scene scene);
    void LoadMainSceneContent();
    void LoadSave();
    std::string ErrorText() const;

    std::unique_ptr<StartingVehicles> startingVehicles_;
    std::string failure_;
    bool floorToCheck_ = false;  // the terminal's floor was still being built when the buildables were placed
    bool printTerminalMap_ = false;
};

// The loading screen's message of a content error, with the content system's reason.
std::string ContentErrorText(std::exception_ptr error, std::exception_ptr inner) {
    return "cannot bring in the downloadable content: " + HudDisplayTexts::InitializationError(error) + " (" + ExceptionText(inner) + ")";
}

std::string StartUp::ErrorText() const {
    const std::exception_ptr error = GameInitializationStatus::Error().Value();
    try {
        std::rethrow_exception(error);
    } catch (const RemoteConfigFetchException& e) {
        return std::string("cannot fetch the remote configuration: ") + e.what();
    } catch (const GameDataInitializationError& e) {
        return std::string("cannot load the game data: ") + e.what();
    } catch (const SaveLoadException& e) {
        return e.what();
    } catch (const CDNCatalogFetchFailedException& e) {
        return ContentErrorText(error, e.InnerException());
    } catch (const CDNCatalogUpdateFailedException& e) {
        return ContentErrorText(error, e.InnerException());
    } catch (const CDNDownloadSizeFetchFailedException& e) {
        return ContentErrorText(error, e.InnerException());
    } catch (const CDNContentDownloadFailedException& e) {
        return ContentErrorText(error, e.InnerException());
    } catch (...) {
    }
    return "start-up failed: " + ExceptionText(error);
}

void StartUp::BuildLoadingScene(engine::Scene) {
    // The stored language first, so that every text below is read in it.
    engine::GameObject::Create("LocalizationHelper")->AddComponent<LocalizationHelper>();
    engine::GameObject::Create("PermanentMessengers")->AddComponent<PermanentMessengers>();
    engine::GameObject::Create("TweenInitializer")->AddComponent<TweenInitializer>();
    auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
    initializer->Configure(*ContentPack::Current());
    engine::GameObject::Create("FacebookInitializer")->AddComponent<FacebookInitializer>();
    engine::GameObject::Create("FirebaseInitializer")->AddComponent<FirebaseInitializer>();
    engine::GameObject::Create("FirstLoadingManager")->AddComponent<FirstLoadingManager>();
    // The loading scene's bank and cue.
    AudioScene::CreateInLoadingScene();
    engine::GameObject* bar = engine::GameObject::Create("LoadingSlider");
    bar->AddComponent<engine::ui::Slider>();
    bar->AddComponent<LoadingSlider>();
    // The support mail's button, shown once the backend player id is known, and its confirmation.
    LoadingSupportMailUi::CreateInScene();
    // The running steps' texts, the start-up error's message and the offline simulation's progress.
    LoadingSceneTexts::CreateInScene();
}

void StartUp::LoadMainSceneContent() {
    // Until the passenger generator exists, the queue estimates take their passenger speeds
    // straight from the loaded pack.
    QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());

    // The player object hands its settings to their services before the save loads: the
    // relationship rules, the level thresholds (a pack without them keeps every player at level 1),
    // the missions, the pack's currencies (the save loader restores balances) and the contracts.
    Player::Settings playerSettings = Player::SettingsFrom(*ContentPack::Current());
    playerSettings.segments = &PlayerSegments::Asset();
    Player* player = Player::CreateInScene(playerSettings);
    if (!PlayerLevelManager::Settings()) engine::Debug::LogWarning("[Levels] The content pack has no PlayerLevelSettings: the level stays 1");
    GameEventLog::StartListening();
    // What each kind of objective measures, before any contract is signed or airline record made.
    InstallObjectiveKinds();
    // The player's segments once logged in, and the store's first refresh from the backend.
    engine::GameObject* backendComponents = engine::GameObject::Create("BackendComponents");
    backendComponents->AddComponent<PlayerSegmentsLoader>();
    backendComponents->AddComponent<PlayFabStoreLoader>();
    // The configured pictures warmed into the file cache once the game is ready.
    backendComponents->AddComponent<PreloadingManager>(ContentPack::Current()->Get<PreloadingConfig>());
    {
        // Whether every analytics event also goes to the backend: the pack's analytics settings.
        const AnalyticsInfo* analyticsInfo = ContentPack::Current()->Get<AnalyticsInfo>();
        engine::GameObject::Create("AnalyticsInitializer")
            ->AddComponent<AnalyticsInitializer>()
            ->Configure(analyticsInfo && analyticsInfo->LogEverythingToPlayFab());
    }
    // Push notifications register with the backend once the analytics and the login are ready.
    const PushNotificationInfo* push = ContentPack::Current()->Get<PushNotificationInfo>();
    engine::GameObject::Create("PushNotificationsInitializer")
        ->AddComponent<PushNotificationsInitializer>()
        ->Configure(push ? push->PushApplicationId() : std::string());
    // The games service's sign-in settings, and the store's purchase package once the store is in.
    engine::GameObject::Create("GoogleAuthInitializer")->AddComponent<GoogleAuthInitializer>();
    engine::GameObject::Create("IAPInitializer")->AddComponent<IAPInitializer>();
    // The crash reports carry the level from the loaded save on.
    rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded())
        .Where([](bool loaded) { return loaded; })
        .Take(1)
        .Subscribe([](const bool&) { CrashlyticsCustomKeys::SetPlayerLevelKey(PlayerLevelManager::CurrentLevel().Value()); });
    // The administrative building's contract business, before the save loads.
    ContractPlay::Connect(*ContentPack::Current());
    // The mission kinds, before the save starts or restores the missions.
    MissionPlay::Connect(*ContentPack::Current());
    // The live events, daily rewards and pass rows, connected to the save and the game.
    LiveOpsConnection::Connect(*ContentPack::Current());

    // The engine comes before the save: a new save starts with the values the game holds from the
    // loaded content (the engine's start date first).
    GameEngineScene::Create();
    // Passengers and aircraft get their scene objects as they enter the world.
    PassengerGenerator::CreateInScene();
    AircraftGeneratorProxy::CreateInScene();
    // The passengers' satisfaction settings and the terminal's hygiene.
    GamePaxSatisfaction::CreateInScene();
    // The contract and flight score computers over the pack's score configuration.
    ScoreComputers::CreateInScene();
    // The camera rig: the holder with the main camera, the airfield and terminal boxes.
    PlayerCamera::CreateInScene(*ContentPack::Current());
    // The builder's edit mode and the catalogue's content, which follow the save and GameReady.
    BuildablePlacer* placer = BuildablePlacer::CreateInScene();
    // The fuel network's lines while a fuel depot or station is placed or moved.
    LineDisplayer::CreateInScene()->gameObject()->AddComponent<FuelNetworkLines>();
    // The snow season: the ground's snow from today's date, and the snowfall in the exterior view.
    {
        const SnowInfo* snow = ContentPack::Current()->Get<SnowInfo>();
        engine::GameObject* weather = engine::GameObject::Create("SnowManager");
        weather->AddComponent<SnowManager>()->Configure(snow);
        engine::GameObject* snowfall = engine::GameObject::Create("RandomSnowfalls");
        engine::ParticleSystem::AddTo(*snowfall);
        snowfall->AddComponent<RandomSnowfalls>()->Configure(snow);
    }
    player->SetSceneObjects(PlayerCamera::Instance(), placer);
    BuilderContentManager::CreateInScene();
    // The terminal's walls and roof, its landside door and the cars on the road to it.
    SceneAmbience::CreateInScene(*ContentPack::Current());
    // The decorative catering and fuel trucks the pack places.
    AmbientTrucks::CreateInScene(engine::Application::ContentPath());
    // The sound: the banks, the music and ambience at game ready, the volumes, the parameters.
    AudioScene::CreateInMainScene();
    // The level-up popup follows the level once the save is in (the replay of the time away
    // included): it pays every level's rewards, headless too, and shows them to a player.
    LevelUpPopupUi::CreateInScene(nullptr, ContentPack::Current()->Get<LevelUpPopupConfiguration>());
    // The sun and the ambient light follow the game clock; windows light up at night.
    DayNightController::CreateInScene(ContentPack::Current()->Get<SunConfig>());
    // The thought bubbles, picked from the game-ready frame on.
    engine::GameObject::Create("PassengerThoughtScheduler")->AddComponent<PassengerThoughtSchedulerProxy>();
    // The focus and quit handler and the periodic jobs, which start their work at GameReady.
    engine::GameObject* gameServices = engine::GameObject::Create("GameServices");
    gameServices->AddComponent<GameFocusManager>();
    // The local notifications: the manager and the pack's channels, initialized (and restored from
    // the last loss of focus) as the object is made; it outlives scene changes.
    {
        engine::GameObject* notifications = engine::GameObject::Create("MobileNotifications");
        notifications->AddComponent<MobileNotificationsManager>();
        // The pack's channels (checked at start: every channel the game sends on is there).
        const NotificationChannelsInfo* channelsInfo = ContentPack::Current()->Get<NotificationChannelsInfo>();
        std::vector<NotificationChannelData> channels = channelsInfo ? channelsInfo->NotificationChannels() : std::vector<NotificationChannelData>{};
        // Added after the channels are set: its creation initializes the manager.
        engine::GameObject* initializerObject = notifications;
        initializerObject->SetActive(false);
        initializerObject->AddComponent<MobileNotificationsInitializer>()->SetChannels(std::move(channels));
        initializerObject->SetActive(true);
    }
    gameServices->AddComponent<CronManager>();
    // The push-notification tags (id, level, satisfaction, segments) from the game-ready frame on.
    gameServices->AddComponent<OneSignalTagsSetter>();
    // The save's upload requests: a backup after each offline run, a normal one at the interval.
    // The designers' interval from the pack; a pack without it uploads every five minutes.
    static PlayFabSaveUploadCronConfig fallbackUploadConfig;
    fallbackUploadConfig.SetUploadIntervalInSeconds(kSaveUploadIntervalSeconds);
    const PlayFabSaveUploadCronConfig* uploadConfig = ContentPack::Current() ? ContentPack::Current()->Get<PlayFabSaveUploadCronConfig>() : nullptr;
    gameServices->AddComponent<SaveUploadCron>()->Configure(uploadConfig ? *uploadConfig : fallbackUploadConfig,
                                                            rx::Observable<bool>(LightSimulation::SimulationIsRunning()));
    // The tutorial's funnels (the pack's list and mandatory list), armed once the save is in.
    TutorialPlay::CreateInScene(*ContentPack::Current());
    // The offline-progress popup's decision, heard from the load's offline simulation on.
    gameServices->AddComponent<ReconnectionPopupManager>();
}

void StartUp::LoadSave() {
    GameEngine* gameEngine = GameEngine::Instance();
    if (!gameEngine) {
        failure_ = "cannot open the save: the main scene is not loaded";
        return;
    }
    // A new save starts at the configured start date; a saved one restores its own.
    GameEngine::InitGameDate(Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()));
    gameEngine->LogStatusEveryGameHour();
    engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*ContentPack::Current());

    // What the loader restores of the tiers above the save. Either road then builds the terminal
    // floor from the placed buildables; the built-in pushback truck lives as long as the run. A
    // pack whose terminal gives no walkable floor stops start-up.
    const BuilderConfigInfo* builder = ContentPack::Current()->Get<BuilderConfigInfo>();
    auto placed = [this, builder](bool created) {
        GameEngineBuildableManager* buildables = GameEngine::Instance()->BuildableManager();
        engine::Debug::Log(std::string("[Airport] ") + (created ? "Placed the default buildables: " : "Restored the placed buildables: ") +
                           buildables->Describe());
        if (printTerminalMap_ && GridManager::TerminalGrid()) std::cout << GridTextMap::Render(*GridManager::TerminalGrid()) << std::flush;
        startingVehicles_ = StartingVehicles::Build(*builder->DefaultBuildables());
        // A floor still being built aside (while the save is written) is checked before the first
        // frame, below: waiting for it here would wait with the disk idle.
        floorToCheck_ = engine::NavMesh::HasPendingSurface();
        if (!floorToCheck_ && !engine::NavMesh::Surface()) {
            startingVehicles_.reset();
            throw std::runtime_error("cannot build the terminal: no walkable floor");
        }
    };
    LoadSave::Steps steps;
    steps.saveOpened = [](DatabaseUserSave& userSave, bool created) {
        // A new save is set up under its working name and moved to the save's path once whole.
        engine::Debug::Log(std::string("[Airport] Save ") + (created ? "created" : "opened") + ": " +
                           (created ? UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName) : userSave.Path()));
        // The final status counts the money of the ledger rows this run writes.
        GameEventLog::MarkLedgerStart();
    };
    steps.restoreDate = [](DatabaseUserSave& userSave) { GameEngine::RestoreDateFromSave(userSave); };
    steps.restoreGlobalUpgrades = [](DatabaseUserSave& userSave) { GlobalUpgradesManager::Restore(userSave); };
    steps.restoreContractGeneration = [](DatabaseUserSave& userSave) {
        ContractGeneration::RestoreNextContractsGenDate(userSave.NextContractRefreshDate());
    };
    steps.loadBuildablesFromSave = [builder, placed](DatabaseUserSave& userSave) {
        if (!builder || !builder->DefaultBuildables()) return;
        GameEngine::Instance()->BuildableManager()->LoadBuildablesFromSave(userSave);
        placed(false);
        // Each ramp restored its planning with its row; the flights of it still to fly.
        int32_t toFly = 0;
        for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) {
            if (!ramp) continue;
            for (const PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && !flight->IsFlown() && !flight->IsCancelled()) ++toFly;
        }
        engine::Debug::Log("[Airport] Restored " + std::to_string(toFly) + " planned flights");
    };
    // The builder's workers are written as they change and come back with the save.
    BuilderEngine::InstallSaveWriters();
    steps.restoreBuilder = [](DatabaseUserSave& userSave) { BuilderEngine::RestoreFromSave(userSave); };
    steps.setGameSpeedToZero = [] { GameEngine::UpdateGameSpeed(0); };
    steps.recordHistoryItemDebug = [](const std::string& description) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::BuildableDelivered, description);
    };
    // A save made by this run has been away for no time: the real seconds that its creation and
    // the start-up frames took are no absence (counted, they moved a new game's clock by a whole
    // catch-up step whenever a second boundary fell between them, so one seed gave two games).
    steps.catchUpGameDate = [](DatabaseUserSave& userSave) {
        GameEngine::CatchUpGameDate(userSave.GameSavedDate(), Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(), false);
    };
    steps.addDefaultBuildables = [builder, placed] {
        if (!builder || !builder->DefaultBuildables()) return;
        GameEngine::Instance()->BuildableManager()->AddDefaultBuildablesToGame();
        placed(true);
    };
    steps.initializeGlobalUpgrades = [] { GlobalUpgradesManager::Initialize(); };
    // A save of a newer build: the popup whose button leads to the store (the back key stays on).
    steps.openDowngradedPopup = [](const std::vector<std::string>& /*unknownNames*/) {
        UIManager::OpenGenericWarningPopup(platform::Localization::Translate("Popup/Downgraded/Title"),
                                           platform::Localization::Translate("Popup/Downgraded/Description"),
                                           platform::Localization::Translate("BaseTranslation/Ok"), [] { ApplicationUtils::NavigateToStorePage(); }, false);
    };
    LoadSave::SetSteps(std::move(steps));
    // What the migrations of an old save need of the game. The truck levels' first rows are given,
    // not written: Initialize writes to the open save, and the migrations run on a working copy.
    // The inventories are not read again mid-batch (the load's restore reads them from the migrated
    // save).
    UpgradeScripts::Hooks& migrationHooks = UpgradeScripts::GameHooks();
    migrationHooks.initialGlobalUpgrades = [] { return GlobalUpgradesManager::InitialUpgradeRows(); };
    migrationHooks.recordDebugHistory = [](const std::string& description) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::BuildableDelivered, description);
    };

    LoadSave::Initialize();
}

std::string StartUp::Run() {
    FirstLoadingManager::GameSteps steps;
    steps.loadMainScene = [this] {
        return rx::NextFrame().Select([this](const rx::Unit&) {
            engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(FirstLoadingManager::kMainSceneName));
            LoadMainSceneContent();
            return 1.0f;
        });
    };
    // The headless engine unloads a scene at once (its objects are destroyed then), so the game is
    // ready in the frame its save was loaded in, and the first frame of play is the next one.
    steps.unloadLoadingScene = [] {
        return rx::Defer([] {
            engine::SceneManager::UnloadScene(FirstLoadingManager::kLoadingSceneName);
            return rx::Return(rx::Unit{});
        });
    };
    steps.saveCreatedWhenOpened = [] {
        const DatabaseUserSave* userSave = UserSaveManager::UserSave();
        return !userSave || userSave->CreatedWhenOpened();
    };
    steps.simulationIsRunning = [] { return rx::Observable<bool>(LightSimulation::SimulationIsRunning()); };
    steps.simulationState = [] { return rx::Observable<std::string>(LightSimulation::SimulationState()); };
    // A restored save (its mandatory funnels done) catches its date up by the real time away, then
    // replays the flights of that time offline, starting from the aircraft's saved service progress.
    steps.catchUpGameDate = [] {
        if (DatabaseUserSave* userSave = UserSaveManager::UserSave()) GameEngine::CatchUpGameDate(*userSave);
    };
    steps.runSimulation = [](std::function<void()> onSimulationCompleted) {
        DatabaseUserSave* userSave = UserSaveManager::UserSave();
        GameEngine* gameEngine = GameEngine::Instance();
        if (!userSave || !gameEngine) {
            if (onSimulationCompleted) onSimulationCompleted();
            return;
        }
        LightSimulation::CurrentFlightRows() = userSave->FetchCurrentFlightsFromSave();
        gameEngine->RunSimulation(*userSave, std::move(onSimulationCompleted));
    };
    steps.clearAlreadyDoneGameEngineActions = [] {
        if (GameEngine* gameEngine = GameEngine::Instance()) gameEngine->ActionsManager().ClearAlreadyDoneGameEngineActions();
    };
    steps.saveAfterLoadingRecords = [] { PlayerHistoryData::SaveAfterLoadingRecords(); };
    steps.holdHistoryWrites = [] { PlayerHistoryData::HoldSaveWrites(); };
    steps.writeHeldHistory = [] { PlayerHistoryData::WriteHeldRecords(); };
    steps.recordHistoryItem = [](const std::string& description) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, description);
    };
    // The unused assets are not released: the headless engine cannot tell which loaded assets the
    // game still refers to (Resources::UnloadUnusedAssets would drop the content pack's too).
    FirstLoadingManager::SetGameSteps(std::move(steps));
    FirstLoadingMethods::SetSaveLoader([this] { LoadSave(); });
    AnalyticsLedger::Install();
    AnalyticsInitializer::InstallDailySources();
    // The remote configuration's stand-in serves the data folder's file (none: no remote keys).
    RemoteConfigManager::SetService(std::make_shared<LocalRemoteConfigService>(
        (fs::path(engine::Application::PersistentDataPath()) / kRemoteConfigFileName).string()));

    engine::SceneManager::RegisterSceneBuilder(FirstLoadingManager::kLoadingSceneName, [this](engine::Scene scene) { BuildLoadingScene(scene); });
    engine::SceneManager::LoadScene(FirstLoadingManager::kLoadingSceneName);
    // The backend client lives as long as the run.
    engine::GameObject* backend = engine::GameObject::Create("PlayFabManager");
    backend->AddComponent<PlayFabManager>();
    engine::Object::DontDestroyOnLoad(backend);

    // What the loading screen would draw: each change in the verbose log, and on a terminal one
    // line kept up to date while start-up runs (a long catch-up shows its aircraft count).
    ProgressLine line;
    LoadingScreen screen;
    rx::Disposable logged = screen.State().Subscribe([&line](const LoadingScreenState& state) {
        engine::Debug::LogVerbose("[Loading] " + std::to_string(static_cast<int>(state.bar * 100.0f + 0.5f)) + "% " + state.text +
                                  (state.downloading ? " (downloading " + state.downloadKey + ": " +
                                                           std::to_string(static_cast<int>(state.download * 100.0f + 0.5f)) + "%)"
                                                     : std::string()));
        line.Set(state);
    });
    // Frame time stands still while the loading screen is up: the game's clock starts when the game
    // is ready, wherever the frames between the save's load and GameReady fall in real time (the
    // start-up steps wait on frames and real time only).
    const float timeScale = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0.0f);
    FirstLoadingMethods::RunFramesUntil(
        [this] {
            return GameInitializationStatus::GameReady().Value() || GameInitializationStatus::Error().Value() || !failure_.empty() ||
                   engine::HeadlessRunner::StopRequested();
        },
        60.0, [&line] { line.Draw(); });
    engine::Time::SetTimeScale(timeScale);
    logged.Dispose();
    line.Clear();
    if (!failure_.empty()) return failure_;
    if (GameInitializationStatus::Error().Value()) return ErrorText();
    if (floorToCheck_ && !engine::NavMesh::Surface()) {
        startingVehicles_.reset();
        return "cannot build the terminal: no walkable floor";
    }
    return {};
}

void StartUp::TearDown() {
    engine::NavMesh::RemoveAllNavMeshData();
    startingVehicles_.reset();
    UserSaveManager::SetUserSave(nullptr);
}

// The end of a run that played. By now the save, the event log and the log file are written and
// closed; the two small stores still open (the image index and the badge store) are closed here and
// the standard streams flushed. What is left only holds memory, which the process's end gives back
// at once: destroying the scene's few thousand objects one by one took about a tenth of a start's
// wall time. (The folder lock goes with the process, after every file above.) A game torn down
// inside a process that goes on, as in the tests, still takes the ordered reset.
[[noreturn]] void EndProcess(int code) {
    Glimmerby::ImageStorage::Instance().Dispose();
    // The badges seen since the store's last timed flush: a quit is the run's last loss of focus.
    Pipwhistle::DatabaseManager::Instance().WritingPendingChanges();
    Pipwhistle::DatabaseManager::Instance().Close();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The leak check the sanitizer runs at exit, which _Exit skips. What the scene still holds is
    // reachable, so only memory that was lost shows.
    __lsan_do_leak_check();
#endif
    std::_Exit(code);
}

}  // namespace

int main(int argc, char** argv) {
    ApplyAllocatorPolicy();
    // Scene objects outlive main as statics; their teardown reaches registries that are statics
    // too. Resetting the process state on the way out (as every test does) tears the scene down
    // while everything it reaches still exists, whichever way main returns (a run that played ends
    // through EndProcess instead, with nothing left to write).
    struct ResetProcessStateOnExit {
        ~ResetProcessStateOnExit() { RuntimeRegistry::ResetAll(); }
    } resetOnExit;
    InstallStopSignals();

    CLI::App app{"Airport: the airport-management game, run headless (or shown in a window with --window).\n"
                 "Exit codes: 0 stopped (signal, --run-for, --fast-for or quit), 1 start-up failed (no display for --window, or a data folder "
                 "in use by another run, included), the save could not be written, or the event log, the screenshot "
                 "or the state dump could not be written, 2 bad command line."};
    std::string dataDir = DefaultDataDir();
    std::string contentDir = DefaultContentDir();
    std::optional<double> runFor;
    std::optional<double> fastFor;
    std::optional<int32_t> seed;
    std::string eventLog;
    std::optional<double> skipTime;
    std::string stateDump;
    std::string forecastDump;
    bool terminalMap = false;
    engine::LogType logLevel = engine::LogType::Log;
    bool verbose = false;
    app.add_option("--data-dir", dataDir, "Data folder for preferences, the save and the log")->capture_default_str();
    app.add_option("--content", contentDir, "Content pack folder")->capture_default_str();
    app.add_option("--run-for", runFor, "Quit after this many seconds of real time")
        ->check(CLI::Validator(CheckRunFor, "SECONDS", "finite and above 0"));
    auto* levelOption = app.add_option("--log-level", logLevel, "Lowest level logged: error, warning, info or verbose")
                            ->transform(CLI::Validator(ToLogLevel, "LEVEL", "log level"))
                            ->default_str("info");
    app.add_option("--fast-for", fastFor,
                   "Run unthrottled for this many seconds of game time, then quit: frames of the normal frame time run "
                   "back to back at the top configured game speed (GameEngineSpeedValues, 1200 in the default pack: a game day takes "
                   "seconds); --run-for still caps the real time")
        ->check(CLI::Validator(CheckFastFor, "GAME_SECONDS", "1 to ten years"));
    app.add_option("--skip-time", skipTime,
                   "Right after start-up, skip this many seconds of game time as the time skip does (the offline "
                   "replay of that span), then quit, or play on with --fast-for")
        ->check(CLI::Validator(CheckFastFor, "GAME_SECONDS", "1 to ten years"));
    app.add_option("--state-dump", stateDump,
                   "At the stop, write the game time, each flight's status, step times, ramp, taxiway step, position and boarded count, "
                   "the trucks' statuses, the shops' uncollected takings and the money by operation to this file, replacing it");
    app.add_option("--forecast-dump", forecastDump,
                   "At the stop, write the aircraft-flow forecast of the current game day (the time-spread window's step and "
                   "record interval) as JSON to this file, replacing it");
    app.add_option("--seed", seed, "Seed of the shared random generator, for runs that repeat exactly");
    app.add_option("--event-log", eventLog,
                   "Write the game's events (landings, take-offs, money booked, passengers boarded and arrived) with "
                   "their game times to this file, replacing it");
#if AIRPORT_DEV_TOOLS
    bool selfCheck = false;
    app.add_flag("--self-check", selfCheck,
                 "Run the simulation's self-check every 5 s of play with its assertions on: the scene against its twins, "
                 "every mismatch an error line, each run a summary");
#endif
    app.add_flag("--terminal-map", terminalMap, "Print the terminal's grid with its placed buildables as a text map once they are placed");
    app.add_flag("--verbose", verbose, "Same as --log-level verbose (adds every SQL statement of the save)")
        ->excludes(levelOption);
    bool showWindow = false;
    std::string screenshotPath;
    int64_t screenshotFrame = 1;
    auto* windowFlag = app.add_flag("--window", showWindow,
                                    "Show the game in a desktop window (needs a display; closing it quits): the mouse wheel "
                                    "zooms, the right button drags, F1 hides the names");
    app.add_option("--screenshot", screenshotPath, "With --window: write a PNG of the window to this file, then stop")
        ->needs(windowFlag);
    app.add_option("--screenshot-frame", screenshotFrame, "The frame after which --screenshot is taken (default 1)")
        ->check(CLI::Range(static_cast<int64_t>(1), static_cast<int64_t>(100000000)));
    bool confirmDailyRewards = false;
    app.add_flag("--confirm-daily-rewards", confirmDailyRewards,
                 "Test use only: the game confirms the daily rewards' popup for the player, as it does headless");
    std::string deviceTimeText;
    app.add_option("--device-time", deviceTimeText,
                   "Test use only: the device clock starts at this UTC date and time (yyyy-MM-ddTHH:mm:ss, e.g. 2026-12-10T10:00:00) and "
                   "moves a frame time each frame; the daily rewards and other device-date rules read it")
        ->check([](const std::string& text) {
            return TryParseDeviceTime(text) ? std::string() : std::string("not a yyyy-MM-ddTHH:mm:ss date and time: ") + text;
        });
    std::vector<std::string> testInputTexts;
    app.add_option("--test-input", testInputTexts,
                   "Test use only: UI input queued after a frame, FRAME:click:X,Y (window pixels from the top left; "
                   "released a frame later), FRAME:key:escape or FRAME:open-popup:ID:TAB (a placed buildable's information popup); repeatable")
        ->check([](const std::string& text) {
            std::string error;
            return app::ParseTestInput(text, error) ? std::string() : error;
        });

    bool autoPlay = false;
    app.add_flag("--auto-play", autoPlay,
                 "With --window: the business stand-in signs and plans contracts as it does headless (without it the player does)")
        ->needs(windowFlag);

    bool debugOverlay = false;
    app.add_flag("--debug-overlay", debugOverlay,
                 "With --window: start with the debug overlay on (the shapes' outlines and names, the HUD's status bar), as F1 turns it")
        ->needs(windowFlag);

    std::string openScreen;
    // The screens --open-screen knows: the game's, and in a development build the debug screens.
    static const std::vector<std::string> openableScreens = [] {
        std::vector<std::string> names = ProgressionHud::ScreenNames();
#if AIRPORT_DEV_TOOLS
        names.insert(names.end(), UIDebugPanel::ScreenNames().begin(), UIDebugPanel::ScreenNames().end());
#endif
        return names;
    }();
    app.add_option("--open-screen", openScreen,
                   "With --window: open this screen once the game is ready, as its key does: " + [] {
                       std::string names;
                       for (const std::string& name : openableScreens) names += (names.empty() ? "" : ", ") + name;
                       return names;
                   }())
        ->needs(windowFlag)
        ->check([](const std::string& name) {
            for (const std::string& known : openableScreens)
                if (known == name) return std::string();
            std::string names;
            for (const std::string& known : openableScreens) names += (names.empty() ? "" : ", ") + known;
            return "unknown screen " + name + " (the screens: " + names + ")";
        });

    std::string newsPreviewPath;
    app.add_option("--news-preview", newsPreviewPath,
                   "Read FILE as a title-news body (a JSON-to-UI page document or an older news page), log its family, items "
                   "and picture addresses, and exit: 0 when a family reads it, 1 otherwise; with --window, show the document's "
                   "built screen until it is closed (the game does not start)");

    std::string assetFieldsType;
    CLI::Option* assetFieldsOption = app.add_option("--asset-fields", assetFieldsType,
                   "Print the fields of the configuration class TYPE as the content pack's readers read them (its bases' "
                   "up to ServerUpdatableConfig, then its fields' types'), and exit (a design tool: the game does not start)");
    std::string assetFieldName;
    app.add_option("--asset-field", assetFieldName, "With --asset-fields: also look the field NAME up on the class (GetField, LookForField)")
        ->needs(assetFieldsOption);

    std::string inputScriptPath;
    app.add_option("--input-script", inputScriptPath,
                   "Feed input as the window does, headless or with --window: lines FRAME ACTION [POINTS] (frames from GameReady, "
                   "# comments): key NAME, press P, move P, release [P], click P, drag P Q N; points X,Y (pixels from the top left), "
                   "world:X,Z, world:X,Y,Z, ui:NAME, held[:DX,DZ]"
#if AIRPORT_DEV_TOOLS
                   "; debug NAME [TEXT] runs a debug panel's item with TEXT typed in its field"
#endif
                   );

    std::string backendUrl;
    app.add_option("--backend", backendUrl,
                   "The game backend's address, http://HOST:PORT or https://HOST:PORT (a local one: airport_backend); "
                   "without it the game runs on an in-process backend that keeps nothing")
        ->check(CLI::Validator(
            [](const std::string& text) { return platform::HttpTransport::IsValidUrl(text) ? std::string() : "an http:// or https:// address is needed, not " + text; },
            "URL", "http or https address"));

    std::string contentUrl;
    app.add_option("--content-url", contentUrl,
                   "Where the downloadable content's catalogues are: http(s)://HOST:PORT/PATH (the local backend serves "
                   "its --content-dir under /content) or a folder; BUCKET/BADGE/catalog.json below it. Without it the game "
                   "has only its content pack");

    std::string queuingOut;
    std::string queuingAssets;
    auto* queuingOption = app.add_option("--queuing-simulator", queuingOut,
                                         "Run the passenger queuing simulator on its four assets (the content pack's "
                                         "config/queuing_simulator, or --queuing-assets), write the results as JSON to this file "
                                         "and exit: 0 written, 1 with the error")
                              ->excludes(windowFlag);
    app.add_option("--queuing-assets", queuingAssets, "With --queuing-simulator: the folder of the four assets to run")->needs(queuingOption);

    try {
        app.parse(argc, argv);
        if (!deviceTimeText.empty()) engine::Clock::SetManual(*TryParseDeviceTime(deviceTimeText));
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "airport: " << e.what() << "\n\n" << app.help();
        return kExitUsage;
    }
    // The input script is read and checked before anything starts: a bad line is a bad command line.
    std::optional<app::InputScript> inputScript;
    if (!inputScriptPath.empty()) {
        std::ifstream file(inputScriptPath);
        std::stringstream text;
        if (file) text << file.rdbuf();
        if (!file) {
            std::cerr << "airport: --input-script: cannot read " << inputScriptPath << "\n";
            return kExitUsage;
        }
        std::string error;
        auto events = app::ParseInputScript(text.str(), error);
        if (!events) {
            std::cerr << "airport: --input-script: " << inputScriptPath << ": " << error << "\n";
            return kExitUsage;
        }
        inputScript.emplace(std::move(*events));
    }
    engine::Debug::SetMinimumLevel(verbose ? engine::LogType::Verbose : logLevel);
    // The queuing simulator runs alone: no data folder, save or scene.
    if (!queuingOut.empty()) {
        const std::string folder = queuingAssets.empty() ? Pellumbra::QueuingAssets::PackFolder(contentDir) : queuingAssets;
        if (const std::string error = Pellumbra::QueuingRun::RunToFile(folder, contentDir, queuingOut); !error.empty()) {
            std::cerr << "airport: --queuing-simulator: " << error << "\n";
            return kExitStartFailed;
        }
        std::cout << "airport: queuing simulator results written to " << queuingOut << "\n";
        return 0;
    }
    if (!backendUrl.empty()) platform::BackendClient::SetTransport(std::make_shared<platform::HttpTransport>(backendUrl));
    if (!eventLog.empty()) {
        if (const std::string reason = GameEventLog::OpenFile(eventLog); !reason.empty()) {
            std::cerr << "airport: --event-log: cannot write the events to " << eventLog << ": " << reason << "\n";
            return kExitUsage;
        }
    }
    if (seed) {
        engine::Random::InitState(*seed);
        // The ids of a new game's objects too: flights take their seeds from their ramp's id.
        SeedNewGuids(static_cast<uint64_t>(static_cast<uint32_t>(*seed)));
        ContractGeneration::SetRandomSeed(static_cast<uint32_t>(*seed));
    }

    engine::DeveloperView::Set(debugOverlay);
    // The window opens first, so that a missing display is refused before any start-up work.
    std::unique_ptr<engine::Window> window;
    std::string screenshotError;
    bool screenshotTaken = false;
    if (showWindow) {
        std::string error;
        window = engine::Window::Load((ExecutableDir() / engine::kWindowLibraryName).string(), engine::WindowSettings{}, error);
        if (!window) {
            std::cerr << "airport: --window: " << error << "\n";
            return kExitStartFailed;
        }
        if (!screenshotPath.empty())
            window->RequestScreenshot(screenshotPath, screenshotFrame, [&](const std::string& error) {
                screenshotTaken = true;
                screenshotError = error;
                engine::HeadlessRunner::RequestStop();
            });
    }

    // Every check takes an error code: a link loop or an unreadable path is a refusal, not an abort.
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec)) {
        std::cerr << "airport: cannot create the data folder " << dataDir << ": "
                  << (ec ? ec.message() : std::string("it is not a folder")) << "\n";
        return kExitStartFailed;
    }
    if (!fs::is_directory(contentDir, ec)) {
        std::cerr << "airport: the content folder " << contentDir << " cannot be used: "
                  << (ec ? ec.message() : std::string("it is not a folder")) << "\n";
        return kExitStartFailed;
    }
    const fs::path dataPath = fs::absolute(dataDir, ec);
    const fs::path contentPath = ec ? fs::path() : fs::absolute(contentDir, ec);
    if (ec) {
        std::cerr << "airport: cannot resolve the data or content folder: " << ec.message() << "\n";
        return kExitStartFailed;
    }

    // Before anything in the folder is touched (the log's rotation, the preferences, the save).
    std::string lockError;
    const std::unique_ptr<engine::DataFolderLock> folderLock = engine::DataFolderLock::Take(dataPath.string(), lockError);
    if (!folderLock) {
        std::cerr << "airport: " << lockError << "\n";
        return kExitStartFailed;
    }
    engine::Application::SetPersistentDataPath(dataPath.string());
    TerminalFloor::SetMeshCacheFile((dataPath / "terminal-navmesh.cache").string());
    if (window) window->SetScreenshotFolder(dataPath.string());
    engine::Application::SetContentPath(contentPath.string());
    // Without --backend the in-process backend serves the pack's title (catalogue, coupons, ...).
    if (backendUrl.empty()) {
        const fs::path titlePath = contentPath / "backend" / "title.json";
        std::string title;
        if (fs::exists(titlePath, ec)) {
            std::ifstream file(titlePath, std::ios::binary);
            std::stringstream text;
            text << file.rdbuf();
            title = text.str();
        }
        try {
            platform::BackendClient::SetTransport(
                std::make_shared<platform::InProcessTransport>(std::make_shared<platform::BackendServer>(":memory:", title)));
        } catch (const std::exception& e) {
            std::cerr << "airport: the content pack's backend title " << titlePath.string() << " cannot be served: " << e.what() << "\n";
            return kExitStartFailed;
        }
    }
    // Downloaded bundles stay in the data folder's content cache, checked again at their first use.
    if (!contentUrl.empty())
        ContentRuntimeConfig::SetContentSystem(
            RemoteContentSystem::ForAddress(contentUrl, (fs::path(engine::Application::PersistentDataPath()) / "ContentCache").string()));
    ContentAirlinesSaveStep::Install();
    const std::string logFile = (fs::path(engine::Application::PersistentDataPath()) / "airport.log").string();
    if (!engine::Debug::OpenLogFile(logFile)) std::cerr << "airport: cannot open the log file " << logFile << "\n";
    engine::PlayerPrefs::Load();
    // With a window the sound plays on its audio device; without one (or with no device) the
    // audio layer only keeps its instances' time.
    if (window)
        audio::AudioSystem::Get().AttachOutput(
            [&window](engine::AudioRing* ring, engine::AudioFormat& format) { return window->OpenAudio(ring, format); },
            [&window] { window->CloseAudio(); });

    AppRuntimeInitializer::OnBeforeSceneLoadRuntimeMethod();
    const auto content = LoadContentPack();
    if (!content.ok) {
        engine::Debug::LogError("[Airport] Cannot load the content pack: " + content.error);
        std::cerr << "airport: cannot load the content pack: " << content.error << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    // The tutorial's step kinds are played from here on: a pack naming a kind nobody plays is refused.
    TutorialKindsPlay::Install();
    FTUEController::RegisterKinds();
    if (const std::string unplayed = TutorialKindsPlay::FirstUnplayedStep(*ContentPack::Current()); !unplayed.empty()) {
        engine::Debug::LogError("[Airport] Cannot load the content pack: " + unplayed);
        std::cerr << "airport: cannot load the content pack: " << unplayed << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    // The notification channels the device lists: one list, in the pack.
    if (const std::vector<NotificationChannelsInfo*> lists = ContentPack::Current()->All<NotificationChannelsInfo>(); lists.size() != 1) {
        const std::string refusal = lists.empty() ? "no notification channels: the pack needs one NotificationChannelsInfo (liveops/notification_channels.json)"
                                                  : "two notification channel lists ('" + lists[0]->Id() + "', '" + lists[1]->Id() + "'): the pack holds one";
        engine::Debug::LogError("[Airport] Cannot load the content pack: " + refusal);
        std::cerr << "airport: cannot load the content pack: " << refusal << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    // The icons' looks from the pack's icon table and airlines; the pack's sprites without one are logged.
    IconTable::InstallAndReport(*ContentPack::Current(), engine::Application::ContentPath());
    // The designers' field lookup over the configuration classes; the game does not start.
    if (!assetFieldsType.empty()) {
        const int code = AssetUtils::RunFieldLookup(engine::Application::ContentPath(), assetFieldsType, assetFieldName, std::cout, std::cerr);
        engine::Debug::CloseLogFile();
        EndProcess(code);
    }
    // The designers' news preview: the body is read and, in a window, its page shown; the game does not start.
    if (!newsPreviewPath.empty()) {
        std::ifstream file(newsPreviewPath, std::ios::binary);
        std::string body;
        if (file) {
            // A little over the readers' own cap, so that they refuse a longer body by its size.
            body.resize(2u * 1024u * 1024u);
            file.read(body.data(), static_cast<std::streamsize>(body.size()));
            body.resize(static_cast<size_t>(file.gcount()));
        }
        if (!file && !file.eof()) {
            std::cerr << "airport: --news-preview: cannot read " << newsPreviewPath << "\n";
            engine::Debug::CloseLogFile();
            EndProcess(kExitStartFailed);
        }
        const NewsPreviewResult preview = NewsPreview::Read(body);
        int code = NewsPreview::Report(preview);
        if (code == 0 && window) {
            if (preview.document) {
                NewsPreviewScreen::CreateInScene(*preview.document, [] { engine::HeadlessRunner::RequestStop(); });
            } else {
                engine::Debug::LogWarning("[Airport] --news-preview: an older news page shows in the news popup; the preview builds JSON-to-UI documents only");
            }
            std::vector<app::TestInputEvent> previewEvents;
            for (const std::string& text : testInputTexts) {
                std::string unused;
                if (auto event = app::ParseTestInput(text, unused)) previewEvents.push_back(*event);
            }
            app::TestInput previewInput(std::move(previewEvents));
            engine::HeadlessRunner previewRunner(60.0);
            previewRunner.SetAfterFrame([&window, &previewInput] {
                window->AfterFrame();
                previewInput.AfterFrame();
            });
            const int64_t previewFrames = previewRunner.Run(runFor);
            engine::Application::Quit();
            window.reset();
            if (!screenshotPath.empty()) {
                if (!screenshotTaken) screenshotError = "the run stopped after " + std::to_string(previewFrames) + " frames, before frame " + std::to_string(screenshotFrame);
                if (screenshotError.empty()) {
                    engine::Debug::Log("[Airport] Screenshot written: " + screenshotPath);
                } else {
                    std::cerr << "airport: --screenshot: " << screenshotError << "\n";
                    code = kExitStartFailed;
                }
            }
        }
        engine::Debug::CloseLogFile();
        EndProcess(code);
    }
    // With no save yet this is a new game, whose terminal floor is the default buildables' own:
    // its mesh is built while the main scene loads and the save is set up, and taken when the
    // buildables stand there (only if they give exactly this floor).
    if (!UserSaveManager::SaveExists()) {
        const BuilderConfigInfo* builder = ContentPack::Current()->Get<BuilderConfigInfo>();
        const GridInfo* grid = ContentPack::Current()->Get<GridInfo>();
        if (builder && builder->DefaultBuildables() && grid)
            TerminalFloor::StartAhead(TerminalFloor::Sources(builder->DefaultBuildables()->Items(), *grid, {}), TerminalFloor::MeshCacheFile());
    }
    // The start-up sequence: the loading scene's driver runs the main scene, the backend login,
    // the game services and remote configuration and the game data side by side, then the save,
    // the catch-up and GameReady (StartUp below).
    StartUp startUp(terminalMap);
    std::string startFailure = startUp.Run();
    // A save write that failed during start-up stopped it.
    if (startFailure.empty()) startFailure = UserSaveManager::WriteFailure();
    if (!startFailure.empty()) {
        std::string logged = startFailure;
        logged[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(logged[0])));
        engine::Debug::LogError("[Airport] " + logged);
        std::cerr << "airport: " << startFailure << "\n";
        startUp.TearDown();
        GameEventLog::StopListening();
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    GameEngine* gameEngine = GameEngine::Instance();
    // From the first frame of play on, what a frame writes lands in one transaction of the save.
    UserSaveManager::SetGroupWritesByFrame(true);
    // The contract generation starts once the save is in: a new game draws its first offers, a
    // restored one keeps its own and its refresh date; the refresh timer runs in real time. A game
    // with no flight still to fly signs the first offer it can serve, or else plays the default
    // contract, through the signing path (the contract screens take this over).
    // Headless (or with --auto-play) nobody taps the contract screens: the business stand-in signs
    // and plans as a player would, from the first frame on; with the window the player does, after
    // the first signing that stands in for the tutorial's.
    const bool businessStandIn = !window || autoPlay;
    if (GameInitializationStatus::GameReady().Value()) {
        // The automatic first signing stands in for the tutorial's: the level it reaches is paid
        // without the popup, as during a funnel.
        const LevelUpPopup::QuietScope quiet;
        ContractPlay::StartGeneration();
        if (businessStandIn)
            BusinessPlay::PlayForPlayer();
        else
            DefaultContract::PlanIfNoFlightsLeft(*ContentPack::Current());
    }
    if (businessStandIn) BusinessPlay::CreateInScene();
    // The daily missions' period and the collection the mission screens will take over.
    // With a window the player collects through the mission screens; headless the game collects.
    MissionPlay::CreateInScene(!window);
    // The world-anchored elements (delay tags, timers, pins, bubbles), made now the game is ready,
    // placed through the main camera (the player camera's, headless too).
    {
        const PaxSatisfactionConfig* satisfaction = ContentPack::Current()->Get<PaxSatisfactionConfig>();
        WorldElementTemplates::CreateInScene(satisfaction ? satisfaction->GetThoughtMaxDisplayRange().second : 0.0f,
                                             ContentPack::Current()->Get<MicroUIConfig>());
    }
    // The hygiene heat map over the terminal floor, while the hygiene view is open or a cleaning
    // buildable is selected or moved.
    HygieneHeatMapActivator::CreateInScene(ContentPack::Current()->Get<HygieneHeatMapInfo>());
    // The HUD: the balance, the level, the game time, passengers and satisfaction along the top,
    // the money rows under the balance and the micro message.
    GameHud::CreateInScene(ContentPack::Current()->Get<MicroUIConfig>());
    // The homepage's bottom bar, the overlays and the generic popups.
    RunningGameUi::CreateInScene();
    // The news pages: the title news read once logged in, their popups queued over the homepage.
    NewsConnection::CreateInScene(nullptr);
    // The image store beside the save ("Images.db", "ILImages"), purged of pictures unused for 15 days;
    // opened once the save is in (a refused save leaves nothing new beside it).
    engine::GameObject::Create("ImageStorageInitializer")->AddComponent<ImageStorageInitializer>();
    // The builder's window, its HUD button and keys, and the edit-mode bar.
    UIBuilder::CreateInScene();
    // The attribution client, started once the ads are initialised, and its events from the game's state.
    engine::GameObject::Create("AdjustInitializer")->AddComponent<AdjustInitializer>();
    engine::GameObject::Create("AdjustEventLogs")->AddComponent<AdjustEventLogs>();
    // The contract shop with its refresh panel, its HUD button and key C; the rewarded ads it offers.
    // The ads: the library's SDK started from its settings, then the game's ad settings (the fuel
    // delivery's and the construction speed-up's ads and periods) once it answers.
    engine::GameObject::Create("AdsInitializer")->AddComponent<AdsInitializer>(ContentPack::Current()->Get<QuenbyAdsConfig>(), ContentPack::Current()->Get<AdConfig>());
    UIContractShop::CreateInScene(nullptr);
    // The shop: its window and sections, the highlighted offer, the badges and the HUD's shop button.
    ShopWindow::CreateInScene(nullptr);
    // The contract popup with its sign button, and the planning window with its HUD button and key T.
    UIContractPopup::CreateInScene(nullptr);
    PlanningScreensUi::CreateInScene(nullptr, ContentPack::Current()->Get<UIPlanningInfo>());
    // The time-spread forecast window, its HUD button and key K.
    TimeSpreadScreensUi::CreateInScene(nullptr, ContentPack::Current()->Get<AircraftTimeSpreadConfig>());
    // The homepage's skip-time panel (its fold button, free, paid and ad skips).
    UISkipTime::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The offline-progress popup, queued after an offline simulation that used enough of the limit.
    ReconnectionPopup::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The airline-unlock screen, its showcase, its HUD button and key A; the airline badges.
    UIAirlineUnlockList::CreateInScene(nullptr);
    // The partner airlines with their switches, their key O, and the airline profile they open.
    UIAirlineList::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    UIAirlineProfile::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The track record: the contracts by airline and a contract's flights (the management list's button).
    UITrackRecord::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The popup a tap on an aircraft opens.
    AircraftPopup::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The mission windows, their badges, and the HUD's experience bar, currency bar and buttons.
    MissionScreensUi::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    FinanceScreensUi::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The maintenance lists, repair all, their header buttons, the homepage's button and key N.
    MaintenanceScreensUi::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // The player profile with its coupon field, and its key U.
    PlayerProfileUi::CreateInScene(RunningGameUi::Instance() ? RunningGameUi::Instance()->transform() : nullptr);
    // Every window made: each gets its header (icon, and the buttons of the windows it leads to).
    if (auto* windows = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer()); windows && windows->Header())
        WindowHeaderUi::LinkWindows(*windows->Header());
    engine::GameObject::Create("MissionNotificationBadgeManager")
        ->AddComponent<MissionNotificationBadgeManager>(&MissionNotificationBadgeManager::MissionTree());
    ProgressionHud::CreateInScene(ContentPack::Current()->Get<PlayerExperienceAnimationConfig>());
    // The daily-rewards popup (opened by the grant or the homepage's button) and the December
    // gift popup; where nobody taps it (headless without a script, or --auto-play) the popup is
    // confirmed for the player.
    DailyRewardsScreensUi::CreateInScene(nullptr, ((!window || autoPlay) && !inputScript) || confirmDailyRewards);
    // The shop's purchase-done popup; where nobody taps it (headless without a script, or
    // --auto-play) each opening closes itself on the next frame.
    UIStorePurchaseDonePopup::CreateInScene(nullptr, (!window || autoPlay) && !inputScript);
    // The airline-unlock reward popup, at each airline unlock (closed alike where nobody taps).
    UIAirlineUnlockRewardPopup::CreateInScene(nullptr, (!window || autoPlay) && !inputScript);
    // The airline-pass reward popup, opened by a rank's collection (closed alike where nobody taps).
    UIAirlinePassRewardPopup::CreateInScene(nullptr, (!window || autoPlay) && !inputScript);
    // The plane hangar's scene and screen, its HUD button and key H.
    PlaneHangarUi::CreateInScene(ContentPack::Current()->Get<PlaneHangarCameraInfo>());
    // The tutorial's overlay (dialogs, highlights, arrows) and its hooks on the screens made above.
    FTUEOverlayUi::CreateInScene();
    TutorialHooks::InstallInScene();
#if AIRPORT_DEV_TOOLS
    // The debug panel and the inventory debug screen (their items headless too, for the input
    // script); in the window the open one is drawn over the game.
    if (UIDebugPanel* debugPanel = UIDebugPanel::CreateInScene(); debugPanel && window)
        engine::Window::SetDebugOverlaySource(debugPanel->OverlaySource());
    const bool debugScreenOpened = UIDebugPanel::OpenScreen(openScreen);
    if (selfCheck) {
        UnitTests::SetAssertionsEnabled(true);
        engine::GameObject::Create("UnitTestsRunner")->AddComponent<UnitTestsRunner>();
    }
#else
    const bool debugScreenOpened = false;
#endif
    if (!openScreen.empty() && !debugScreenOpened && !ProgressionHud::OpenScreen(openScreen))
        engine::Debug::LogWarning("[Airport] --open-screen: the " + openScreen + " screen cannot open now");

    engine::Debug::Log("[Airport] Started (data folder " + engine::Application::PersistentDataPath() +
                       ", content " + engine::Application::ContentPath() + ")");
    engine::HeadlessRunner runner(60.0);
    // A fast run stays at its top speed when the tutorial's unpause (or a pause's end) brings play back.
    if (fastFor) GameEngine::HoldPlaySpeed(TopGameSpeed());
    std::vector<app::TestInputEvent> testEvents;
    for (const std::string& text : testInputTexts) {
        std::string unused;
        if (auto event = app::ParseTestInput(text, unused)) testEvents.push_back(*event);
    }
    app::TestInput testInput(std::move(testEvents));
    std::string scriptFailure;
    if (inputScript) inputScript->SetHeadless(!window);
    const bool deviceTimeSet = !deviceTimeText.empty();
    runner.SetAfterFrame([&window, &testInput, &inputScript, &scriptFailure, deviceTimeSet] {
        if (deviceTimeSet) engine::Clock::Advance(TimeSpan::FromSeconds(1.0 / 60.0));
        if (window) window->AfterFrame();
        testInput.AfterFrame();
        if (inputScript && scriptFailure.empty() && !inputScript->AfterFrame(scriptFailure)) {
            engine::Debug::LogError("[Airport] --input-script: " + scriptFailure);
            engine::HeadlessRunner::RequestStop();
        }
    });
    int64_t frames = 0;
    if (skipTime && gameEngine && GameInitializationStatus::GameReady().Value()) {
        // The skip replays its span over frames; play goes on from its hand-over.
        gameEngine->SkipTime(static_cast<int64_t>(*skipTime));
        frames += runner.RunUnthrottled(
            [] { return !LightSimulation::SimulationIsRunning().Value() && !GameEngine::SkippingTime(); }, runFor);
    }
    if (fastFor) {
        GameEngine::UpdateGameSpeed(TopGameSpeed());
        const int64_t end = GameEngine::GetTime() + static_cast<int64_t>(*fastFor);
        frames += runner.RunUnthrottled([end] { return GameEngine::GetTime() >= end; }, runFor);
    } else if (!skipTime) {
        frames = runner.Run(runFor);
    }
    frames += FinishReplayUnderWay(runner.TargetFrameRate());
    // A dump asked for and not written fails the run, as the event log and the screenshot do.
    bool dumpWritten = true;
    if (!stateDump.empty()) {
        if (const std::string reason = StateDump::Write(stateDump); !reason.empty()) {
            dumpWritten = false;
            engine::Debug::LogError("[Airport] Cannot write the state dump to " + stateDump + ": " + reason);
            std::cerr << "airport: --state-dump: " << reason << "\n";
        }
    }
    if (!forecastDump.empty()) {
        if (const std::string reason = AircraftFlowSimulator::ForecastDump::Write(forecastDump); !reason.empty()) {
            dumpWritten = false;
            engine::Debug::LogError("[Airport] Cannot write the forecast dump to " + forecastDump + ": " + reason);
            std::cerr << "airport: --forecast-dump: " << reason << "\n";
        }
    }
    engine::Application::Quit();
    // The device's thread drains the mixer's ring: it stops before the window goes.
    audio::AudioSystem::Get().DetachOutput();
    engine::Window::SetDebugOverlaySource({});
    window.reset();
    bool screenshotWritten = true;
    if (!screenshotPath.empty()) {
        if (!screenshotTaken) screenshotError = "the run stopped after " + std::to_string(frames) + " frames, before frame " + std::to_string(screenshotFrame);
        screenshotWritten = screenshotError.empty();
        if (screenshotWritten)
            engine::Debug::Log("[Airport] Screenshot written: " + screenshotPath);
        else
            std::cerr << "airport: --screenshot: " << screenshotError << "\n";
    }
    engine::Debug::Log("[Airport] " + GameEngine::StatusLine());
    engine::Debug::Log("[Airport] Stopped after " + std::to_string(frames) + " frames");
    // The aircraft and passengers go while everything they point at still exists.
    if (gameEngine) {
        gameEngine->ResetAircraftList();
        gameEngine->ResetPassengers();
    }
    GameEventLog::StopListening();
    const bool eventsWritten = GameEventLog::CloseFile();
    if (!eventsWritten) {
        engine::Debug::LogError("[Airport] Cannot write the events to " + eventLog);
        std::cerr << "airport: cannot write the events to " << eventLog << "\n";
    }
    // The game stopped because its save could not be written: what was played since is lost.
    const std::string saveFailure = UserSaveManager::WriteFailure();
    if (!saveFailure.empty()) std::cerr << "airport: " << saveFailure << "\n";
    startUp.TearDown();
    engine::Debug::CloseLogFile();
    if (!scriptFailure.empty()) std::cerr << "airport: --input-script: " << scriptFailure << "\n";
    EndProcess(eventsWritten && screenshotWritten && dumpWritten && saveFailure.empty() && scriptFailure.empty() ? 0 : kExitStartFailed);
}
