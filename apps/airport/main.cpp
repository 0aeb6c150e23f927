// The game executable: boots the engine headless and runs the frame loop in real time at 60
// frames a second until SIGINT/SIGTERM, --run-for SECONDS or the application quits; with
// --fast-for GAME_SECONDS it runs frames of the same length back to back at the top game speed
// and quits after that much game time.
// With --window it shows the game in a desktop window (loaded only then; see engine/render/Window.h)
// and --screenshot writes a PNG of it.
// Exit codes: 0 after a stop (signal, --run-for, --fast-for, quit; a signal during start-up
// included), 1 when start-up fails (a window without a display too) or the event log or the screenshot
// could not be written, 2 for a bad command line.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <cctype>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "base/GuidSeed.h"
#include "base/RuntimeRegistry.h"
#include "builder/GridManager.h"
#include "builder/GridTextMap.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Window.h"
#include "foundation/Utils.h"
#include "foundation/config/BuilderConfigInfo.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/GridInfo.h"
#include "engine/NavMesh.h"
#include "save/DatabaseUserSave.h"
#include "save/UserSaveManager.h"
#include "services/FirstLoadingMethods.h"
#include "foundation/GameInitializationStatus.h"
#include "simulation/CronManager.h"
#include "simulation/GameEngine.h"
#include "simulation/GameFocusManager.h"
#include "scene/GameEngineBuildableManager.h"
#include "simulation/scoring/GamePaxSatisfaction.h"
#include "simulation/equipment/QueueEstimateSettings.h"
#include "simulation/vehicles/GlobalUpgradesManager.h"
#include "scene/StartingVehicles.h"
#include "foundation/config/ContractGeneration.h"
#include "simulation/DefaultContract.h"
#include "engine/Random.h"
#include "foundation/config/GameEngineSpeedValues.h"
#include "foundation/config/CurrencyInfo.h"
#include "progression/CurrencyManager.h"
#include "foundation/config/CurrencySettings.h"
#include "simulation/GameEventLog.h"
#include "simulation/SimulationEngine.h"
#include "views/Aircraft.h"
#include "views/PassengerGenerator.h"
#include "ui/hud/StatusHud.h"

namespace fs = std::filesystem;
using namespace airport;

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitStartFailed = 1;

void OnStopSignal(int) { engine::HeadlessRunner::RequestStop(); }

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
int TopGameSpeed() {
    int top = GameEngine::Speed();
    if (const auto* speeds = ContentPack::Current()->Get<GameEngineSpeedValues>())
        for (const int32_t value : speeds->SpeedValues()) top = std::max(top, static_cast<int>(value));
    return top;
}

// The live money path of payments and earnings booked through the simulation registry: the
// dollar balance, the ledger row and the event log.
void BookLive(FinancialOperationRow& operation) {
    if (Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar)) CurrencyManager::AddAmount(dollar, operation._value);
    if (DatabaseUserSave* userSave = UserSaveManager::UserSave(); userSave && !userSave->IsDisposed()) userSave->AddFinancialOperation(operation);
    GameEventLog::MoneyBooked(operation);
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

}  // namespace

int main(int argc, char** argv) {
    // Scene objects outlive main as statics; their teardown reaches registries that are statics
    // too. Resetting the process state on the way out (as every test does) tears the scene down
    // while everything it reaches still exists, whichever way main returns.
    struct ResetProcessStateOnExit {
        ~ResetProcessStateOnExit() { RuntimeRegistry::ResetAll(); }
    } resetOnExit;
    InstallStopSignals();

    CLI::App app{"Airport: the airport-management game, run headless (or shown in a window with --window).\n"
                 "Exit codes: 0 stopped (signal, --run-for, --fast-for or quit), 1 start-up failed (no display for --window included), the event log or the screenshot "
                 "could not be written, 2 bad command line."};
    std::string dataDir = DefaultDataDir();
    std::string contentDir = DefaultContentDir();
    std::optional<double> runFor;
    std::optional<double> fastFor;
    std::optional<int32_t> seed;
    std::string eventLog;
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
    app.add_option("--seed", seed, "Seed of the shared random generator, for runs that repeat exactly");
    app.add_option("--event-log", eventLog,
                   "Write the game's events (landings, take-offs, money booked, passengers boarded and arrived) with "
                   "their game times to this file, replacing it");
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "airport: " << e.what() << "\n\n" << app.help();
        return kExitUsage;
    }
    engine::Debug::SetMinimumLevel(verbose ? engine::LogType::Verbose : logLevel);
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
    }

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

    engine::Application::SetPersistentDataPath(dataPath.string());
    if (window) window->SetScreenshotFolder(dataPath.string());
    engine::Application::SetContentPath(contentPath.string());
    const std::string logFile = (fs::path(engine::Application::PersistentDataPath()) / "airport.log").string();
    if (!engine::Debug::OpenLogFile(logFile)) std::cerr << "airport: cannot open the log file " << logFile << "\n";
    engine::PlayerPrefs::Load();

    const auto content = LoadContentPack();
    if (!content.ok) {
        engine::Debug::LogError("[Airport] Cannot load the content pack: " + content.error);
        std::cerr << "airport: cannot load the content pack: " << content.error << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    // The game-data chain: configuration into GameData, remote content, the initial templates.
    if (const auto gameData = FirstLoadingMethods::RunGameDataInitialization(); !gameData.ok) {
        engine::Debug::LogError("[Airport] Cannot load the game data: " + gameData.error);
        std::cerr << "airport: cannot load the game data: " << gameData.error << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }

    // Until the passenger generator exists, the queue estimates take their passenger speeds
    // straight from the loaded pack.
    QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());

    // The player's money starts from the pack's currencies (the save loader restores balances).
    static CurrencySettings currencySettings;
    currencySettings.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
    CurrencyManager::Initialize(&currencySettings);
    SimulationEngine::SetMoneyHandlers(BookLive, BookLive);
    GameEventLog::StartListening();

    // The engine comes before the save: a new save starts with the values the game holds from the
    // loaded content (the engine's start date first).
    GameEngine* gameEngine = GameEngine::CreateInScene();
    // Passengers and aircraft get their scene objects as they enter the world.
    PassengerGenerator::CreateInScene();
    Aircraft::InstallLandingHandler();
    // The passengers' satisfaction settings and the terminal's hygiene.
    GamePaxSatisfaction::CreateInScene();

    // Until the save loader exists, start-up only makes sure a complete save is there.
    const auto save = UserSaveManager::OpenOrCreateAtStartup(NewSaveValues::FromGame());
    if (!save.ok) {
        engine::Debug::LogError("[Airport] Cannot open the save: " + save.error);
        std::cerr << "airport: cannot open the save: " << save.error << "\n";
        engine::Debug::CloseLogFile();
        return kExitStartFailed;
    }
    engine::Debug::Log(std::string("[Airport] Save ") + (save.created ? "created" : "opened") + ": " +
                       UserSaveManager::GetSavePath(UserSaveManager::UserSaveFileName));

    // Until the save loader restores the date, a run starts at the configured start date.
    GameEngine::InitGameDate(Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()));
    gameEngine->LogStatusEveryGameHour();

    // The airport-wide truck levels: a new save starts every kind at level 1, an existing one
    // takes its purchases from its rows (the save loader takes this over).
    engine::GameObject::Create("GlobalUpgradesManager")->AddComponent<GlobalUpgradesManager>()->SetLevelInfosFrom(*ContentPack::Current());
    if (save.created)
        GlobalUpgradesManager::Initialize();
    else if (DatabaseUserSave* userSave = UserSaveManager::UserSave())
        GlobalUpgradesManager::Restore(*userSave);

    // A new game places its default buildables, a saved one restores its placed buildables (their
    // twins join the simulation with them); either way the terminal floor is then built from them.
    // The built-in pushback truck lives as long as the run. A pack whose terminal gives no
    // walkable floor stops start-up.
    std::unique_ptr<StartingVehicles> startingVehicles;
    if (const BuilderConfigInfo* builder = ContentPack::Current()->Get<BuilderConfigInfo>(); builder && builder->DefaultBuildables()) {
        GameEngineBuildableManager* buildables = gameEngine->BuildableManager();
        DatabaseUserSave* userSave = UserSaveManager::UserSave();
        if (save.created || !userSave)
            buildables->AddDefaultBuildablesToGame();
        else
            buildables->LoadBuildablesFromSave(*userSave);
        engine::Debug::Log(std::string("[Airport] ") + (save.created ? "Placed the default buildables: " : "Restored the placed buildables: ") +
                           buildables->Describe());
        if (terminalMap && GridManager::TerminalGrid()) std::cout << GridTextMap::Render(*GridManager::TerminalGrid()) << std::flush;
        startingVehicles = StartingVehicles::Build(*builder->DefaultBuildables());
        if (!engine::NavMesh::Surface()) {
            engine::Debug::LogError("[Airport] Cannot build the terminal: no walkable floor");
            std::cerr << "airport: cannot build the terminal: no walkable floor\n";
            startingVehicles.reset();
            UserSaveManager::SetUserSave(nullptr);
            engine::Debug::CloseLogFile();
            return kExitStartFailed;
        }
    }

    // Start-up is complete: the focus and quit handler and the periodic jobs join, and the game is
    // ready (the start-up sequence takes this over). A stop signal only asks the runner to stop, so
    // the quit path runs once, on the main thread, with Application::Quit after the run; a stop
    // asked for during start-up ends the run as before, without the quit path's save.
    engine::GameObject* gameServices = engine::GameObject::Create("GameServices");
    gameServices->AddComponent<GameFocusManager>();
    gameServices->AddComponent<CronManager>();
    if (!engine::HeadlessRunner::StopRequested()) GameInitializationStatus::TagGameAsReady();
    // The contract generation's settings (meal and fuel prices and needs) are published as it
    // starts; its offer timer is not run yet. A game with no flight still to fly plays the default
    // contract (the save loader's planning and the signing screens take this over).
    ContractGeneration::SetConfig(ContentPack::Current()->Get<ContractGenerationConfig>());
    DefaultContract::PlanIfNoFlightsLeft(*ContentPack::Current());
    // The balance, the game time and the counts in a bar over the scene (the HUD replaces it).
    StatusHud::CreateInScene();

    engine::Debug::Log("[Airport] Started (data folder " + engine::Application::PersistentDataPath() +
                       ", content " + engine::Application::ContentPath() + ")");
    engine::HeadlessRunner runner(60.0);
    if (window) runner.SetAfterFrame([&window] { window->AfterFrame(); });
    int64_t frames = 0;
    if (fastFor) {
        GameEngine::UpdateGameSpeed(TopGameSpeed());
        const int64_t end = GameEngine::GetTime() + static_cast<int64_t>(*fastFor);
        frames = runner.RunUnthrottled([end] { return GameEngine::GetTime() >= end; }, runFor);
    } else {
        frames = runner.Run(runFor);
    }
    engine::Application::Quit();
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
    gameEngine->ResetAircraftList();
    gameEngine->ResetPassengers();
    GameEventLog::StopListening();
    const bool eventsWritten = GameEventLog::CloseFile();
    if (!eventsWritten) {
        engine::Debug::LogError("[Airport] Cannot write the events to " + eventLog);
        std::cerr << "airport: cannot write the events to " << eventLog << "\n";
    }
    engine::NavMesh::RemoveAllNavMeshData();
    startingVehicles.reset();
    UserSaveManager::SetUserSave(nullptr);
    engine::Debug::CloseLogFile();
    return eventsWritten && screenshotWritten ? 0 : kExitStartFailed;
}
