#pragma once
// The start-up driver: lives in the loading scene and, when it starts, launches its chains side by
// side (main scene, backend login, game services and remote configuration, game data), then gates
// the save load on the player data and ContentLoaded, the catch-up on SaveFileLoaded, and ends by
// unloading the loading scene and raising GameReady. Nothing waits on call order: every step waits
// on a flag or a stream.
//
// The progress runs 0..1 while the main scene loads, then takes 1.25 (login done or given up),
// 1.5 (the save starts loading) and 1.75 (the save is loaded, the simulation starts). Once a step
// value is set, a late report of the scene load is ignored, so the bar never goes back.
//
// What the driver needs of the tiers above it (the save, the simulation, the scenes) it reaches
// through GameSteps, set before the driver starts; a missing step counts as a new game with
// nothing to simulate, and the scenes go through engine::SceneManager.
#include <functional>
#include <memory>
#include <string>

#include "game/data/tinkerholt/Singleton.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {

namespace engine {
class GameObject;
}

// The progress receiver of the start-up: one reactive value, created at 0.
class FirstLoadingProgress {
public:
    void Report(float value) { _progress.SetValue(value); }
    const rx::IReadOnlyReactiveProperty<float>& Progress() const { return _progress; }

private:
    rx::ReactiveProperty<float> _progress{0.0f};
};

class FirstLoadingManager : public Tinkerholt::Singleton<FirstLoadingManager> {
public:
    static constexpr double LoginTimeout = 10.0;  // seconds of real time from the driver's start
    static constexpr float kLoginDoneProgress = 1.25f;
    static constexpr float kSaveLoadingProgress = 1.5f;
    static constexpr float kSimulationProgress = 1.75f;

    static constexpr const char* kMainSceneName = "Main";
    static constexpr const char* kLoadingSceneName = "LoadingScene";
    static constexpr const char* kLoadingStartTimeKey = "loading_start_time";
    static constexpr const char* kTag = "[FirstLoadingManager] ";
    static constexpr const char* kLoginErrorPrefix = "OnLoginError: ";
    static constexpr const char* kGameServicesErrorPrefix = "Game services sign-in failed: ";
    static constexpr const char* kGameServicesErrorSuffix = " | We don't care and continue forward";
    static constexpr const char* kGameServicesReady = "Game services and remote config initialized";
    static constexpr const char* kGameLoadedHistory = "Game loaded";
    static constexpr const char* kRunSimulationHistory = "Run simulation after loading";

    static constexpr const char* kMainSceneSpan = "LoadingManager.LoadMainScene";
    static constexpr const char* kLoginSpan = "LoadingManager.PlayFabLogin";
    static constexpr const char* kGameServicesSpan = "GameServicesInitialization";
    static constexpr const char* kUserDataSpan = "LoadingManager.PlayFabGetUserData";
    static constexpr const char* kLoadSaveSpan = "GameDataInitializer.LoadSave";
    static constexpr const char* kRunningSimulationSpan = "GameDataInitializer.RunningSimulation";
    static constexpr const char* kUnloadSpan = "LoadingManager.UnloadLoadingScene";


    struct GameSteps {
        // The main scene's load: progress values 0..1, completing once it is loaded. Default: the
        // scene "Main" loaded beside the loading scene on the next frame, and made the active one.
        std::function<rx::Observable<float>()> loadMainScene;
        // The loading scene's unload, one value once done. Default: "LoadingScene" on the next frame.
        std::function<rx::Observable<rx::Unit>()> unloadLoadingScene;
        // Whether the open save was created by this opening (a new game).
        std::function<bool()> saveCreatedWhenOpened;
        // The offline simulation's running flag and state text (current value first).
        std::function<rx::Observable<bool>()> simulationIsRunning;
        std::function<rx::Observable<std::string>()> simulationState;
        // The game date caught up from the save, the airport closed where the absence asks for it.
        std::function<void()> catchUpGameDate;
        // The offline simulation from the save's date; calls back once done.
        std::function<void(std::function<void()> onSimulationCompleted)> runSimulation;
        std::function<void()> clearAlreadyDoneGameEngineActions;
        // The history records kept before the save existed are written to it.
        std::function<void()> saveAfterLoadingRecords;
        // From hold to write, the history records bound for the save wait and land in one commit
        // (written before the offline simulation starts, and on every way out of the step).
        std::function<void()> holdHistoryWrites;
        std::function<void()> writeHeldHistory;
        // A "financial report available" history item with this description.
        std::function<void(const std::string& description)> recordHistoryItem;
        // The engine releases what nothing references any more.
        std::function<void()> releaseUnusedAssets;
    };
    static void SetGameSteps(GameSteps steps);
    static const GameSteps& Steps();

    const rx::IReadOnlyReactiveProperty<float>& LoadingProgress() const { return _loadingProgress.Progress(); }

    // Runs the action once, at the first true SaveFileLoaded.
    static rx::Disposable SubscribeOnceToSaveLoadingCompleted(std::function<void()> action);
    // A new game, or mandatory tutorial funnels not all done: no catch-up, no offline simulation.
    static bool ShouldNotRunSimulation();
    static void RunSimulationAfterLoading(std::function<void()> onSimulationCompleted);
    // Daily reports, finished engine actions dropped, GameReady, unused assets released, then the
    // object destroyed (nothing when it is gone already).
    static void TagGameAsReady(engine::GameObject* objectToDestroy);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLoadingStart();
    rx::Observable<rx::Unit> PlayFabLogin();
    void OnPlayFabLoginCompleted();
    void OnLoginError(std::exception_ptr exception);
    void GetPlayFabUserData();
    rx::Observable<rx::Unit> InitializeGameServicesAndRemoteConfig();
    void UpdateProgressionAndLoadSave();
    void OnSaveLoaded();
    void OnSimulationCompleted();
    // A scene-load value; ignored once a step value is set.
    void ReportSceneProgress(float value);
    void ReportStep(float value);

    FirstLoadingProgress _loadingProgress;
    bool _stepValueSet = false;
    bool _simulationCompleted = false;
    rx::CompositeDisposable _tied;  // the chains that end with the driver's object
};

}  // namespace airport
