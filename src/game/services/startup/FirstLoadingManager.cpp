/*
 * Drives start-up from the loading scene to a playable game. Start sets going, side by side, the
 * main scene, the backend login, the game services with the remote configuration, and the game
 * data, then installs two gates: loaded content starts the save, and a loaded save leads to the
 * simulation or past it, then to unloading the loading scene and tagging the game as ready. Login
 * and game-services failures are logged and start-up goes on; a remote-configuration failure is
 * published in GameInitializationStatus::Error. Handlers that call back into the driver hold a Ref
 * to it and do nothing once it is gone.
 */
#include "game/services/startup/FirstLoadingManager.h"

#include <exception>
#include <utility>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/data/tinkerholt/PlayerPrefsUtils.h"
#include "game/services/progression/CurrencyManager.h"
#include "rx/FrameStreams.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/startup/FacebookManager.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/FirstLoadingMethods.h"
#include "game/services/startup/GameServicesInitialization.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/RemoteConfigManager.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

// Optional hooks: each use below tests its hook first, and an unset one is skipped or replaced by
// a default. SetGameSteps overwrites the same object, and loadMainScene is read as soon as Start
// runs, so that hook must be installed before then.
std::unique_ptr<FirstLoadingManager::GameSteps>& StepsRef() {
    static auto steps = std::make_unique<FirstLoadingManager::GameSteps>();
    return steps;
}
const RuntimeReset kReset("services.FirstLoadingManager.Steps", [] { StepsRef() = std::make_unique<FirstLoadingManager::GameSteps>(); });

// The scenes as the engine loads them: on the next frame, so the loading scene is drawn first.
rx::Observable<float> DefaultLoadMainScene() {
    return rx::NextFrame().Select([](const rx::Unit&) {
        const engine::Scene scene = engine::SceneManager::LoadScene(FirstLoadingManager::kMainSceneName, engine::LoadSceneMode::Additive);
        engine::SceneManager::SetActiveScene(scene);
        return 1.0f;
    });
}
rx::Observable<rx::Unit> DefaultUnloadLoadingScene() {
    return rx::NextFrame().Select([](const rx::Unit&) {
        engine::SceneManager::UnloadScene(FirstLoadingManager::kLoadingSceneName);
        return rx::Unit{};
    });
}

}  // namespace

void FirstLoadingManager::SetGameSteps(GameSteps steps) { *StepsRef() = std::move(steps); }
const FirstLoadingManager::GameSteps& FirstLoadingManager::Steps() { return *StepsRef(); }

void FirstLoadingManager::ReportSceneProgress(float value) {
    // Once a step has reported its own value, scene progress is dropped. If the login ends while
    // the scene is at 0.4, a later 0.5 from the scene cannot overwrite the step's value.
    if (_stepValueSet) return;
    _loadingProgress.Report(value);
}

// Also shuts out scene progress from now on. Values are passed on as they come, with no check that
// they rise.
void FirstLoadingManager::ReportStep(float value) {
    _stepValueSet = true;
    _loadingProgress.Report(value);
}

void FirstLoadingManager::Start() {
    const engine::Ref<FirstLoadingManager> self(this);
    const GameSteps& steps = Steps();

    // a. The main scene, its progress reported on every frame and once more at its end.
    rx::Observable<float> mainScene = steps.loadMainScene ? steps.loadMainScene() : DefaultLoadMainScene();
    // Called before the subscription below, so the measured span and the stored start time come
    // ahead of the first progress value.
    OnLoadingStart();
    auto lastProgress = std::make_shared<float>(0.0f);
    _tied.Add(mainScene.Subscribe(
        [self, lastProgress](const float& value) {
            *lastProgress = value;
            if (FirstLoadingManager* manager = self.Get()) manager->ReportSceneProgress(value);
        },
        [](std::exception_ptr error) { engine::Debug::LogError(std::string(kTag) + "The main scene did not load: " + ExceptionText(error)); },
        [self, lastProgress] {
            if (FirstLoadingManager* manager = self.Get()) manager->ReportSceneProgress(*lastProgress);
            // Not tied to the driver and free of any reference to it, so the loading text goes
            // even if the driver is destroyed within that frame.
            rx::NextFrame().Subscribe([](const rx::Unit&) {
                EmbeddedProfiler::StopMeasure(kMainSceneSpan);
                FirstLoading::EndLoadingAirport();
            });
        }));

    // b. The backend login once the social SDK is initialised; the time-out covers both and
    // counts from here.
    _tied.Add(rx::Observable<bool>(QuenbyFacebook::FacebookManager::Instance().Initialized())
                  .Where([](bool initialized) { return initialized; })
                  .Take(1)
                  .SelectMany([self](const bool&) {
                      FirstLoadingManager* manager = self.Get();
                      return manager ? manager->PlayFabLogin() : rx::Empty<rx::Unit>();
                  })
                  .Take(1)
                  .Timeout(TimeSpan::FromSeconds(LoginTimeout), rx::Scheduler::MainThreadRealTime())
                  .Finally([] { EmbeddedProfiler::StopMeasure(kLoginSpan); })
                  .Subscribe(
                      [self](const rx::Unit&) {
                          if (FirstLoadingManager* manager = self.Get()) manager->OnPlayFabLoginCompleted();
                      },
                      [self](std::exception_ptr error) {
                          if (FirstLoadingManager* manager = self.Get()) manager->OnLoginError(error);
                      }));

    // c. Game services, then the remote configuration. A failed fetch stops start-up with its error.
    _tied.Add(InitializeGameServicesAndRemoteConfig().Subscribe(
        [](const rx::Unit&) {
            engine::Debug::LogVerbose(std::string(kTag) + kGameServicesReady);
            FirstLoading::EndConnectionToGameServices();
        },
        [](std::exception_ptr error) {
            // Listeners to GameInitializationStatus::Error get one exception type from this path:
            // a RemoteConfigFetchException passes unchanged, and another exception is wrapped in
            // one with its text kept.
            std::exception_ptr stored = error;
            try {
                std::rethrow_exception(error);
            } catch (const RemoteConfigFetchException&) {
            } catch (...) {
                stored = std::make_exception_ptr(RemoteConfigFetchException(ExceptionText(error)));
            }
            engine::Debug::LogError(std::string(kTag) + "Remote configuration failed: " + ExceptionText(stored));
            GameInitializationStatus::Error().SetValue(stored);
        }));

    // d. The game data: the configuration at once, the content once the content system is ready.
    FirstLoadingMethods::InitializeGameData();

    // e, f. The gates live until they fire, whatever becomes of the driver.
    FirstLoadingMethods::SubscribeOnceToContentLoaded([self] {
        if (FirstLoadingManager* manager = self.Get()) manager->UpdateProgressionAndLoadSave();
    });
    SubscribeOnceToSaveLoadingCompleted([self] {
        if (FirstLoadingManager* manager = self.Get()) manager->OnSaveLoaded();
    });
}

// Ends only the streams added to _tied; the two gates stay subscribed, and their handlers find the
// Ref empty.
void FirstLoadingManager::OnDestroy() { _tied.Dispose(); }

void FirstLoadingManager::OnLoadingStart() {
    EmbeddedProfiler::StartMeasure(kMainSceneSpan);
    FirstLoading::StartLoadingAirport();
    // In UTC, so a daylight-saving change during loading does not skew the loading time.
    Tinkerholt::Preferences::PlayerPrefsUtils::SetDateTime(kLoadingStartTimeKey, engine::Clock::UtcNow());
    Analytics::LogEvent(LoadingStartedEvent());
}

// Nothing happens until the stream is subscribed, and each subscription sends a login of its own.
// The result is the first signal from the backend's LoginSubject, since Start takes a single
// value.
rx::Observable<rx::Unit> FirstLoadingManager::PlayFabLogin() {
    return rx::Observable<rx::Unit>::Create([](const rx::ObserverPtr<rx::Unit>& down) {
        EmbeddedProfiler::StartMeasure(kLoginSpan);
        FirstLoading::StartConnectionToServer();
        PlayFabManager* backend = PlayFabManager::Instance();
        if (!backend) {
            down->OnError(std::make_exception_ptr(PlayFabException("there is no backend client")));
            return rx::Disposable();
        }
        // Listening first: a login that signals early is still seen.
        rx::Disposable signal = backend->LoginSubject().Subscribe(
            [down](const rx::Unit&) { down->OnNext(rx::Unit{}); }, [down](std::exception_ptr error) { down->OnError(error); },
            [down] { down->OnCompleted(); });
        backend->Login();
        return signal;
    });
}

// A failed or timed-out login is logged, with its kind in front of the text where it is known,
// then handled as completed, so the steps that follow do not depend on the login succeeding.
void FirstLoadingManager::OnLoginError(std::exception_ptr exception) {
    std::string text = ExceptionText(exception);
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const rx::TimeoutError&) {
        text = "TimeoutException: " + text;
    } catch (const PlayFabException&) {
        text = "PlayFabException: " + text;
    } catch (...) {
    }
    engine::Debug::LogError(std::string(kLoginErrorPrefix) + text);
    OnPlayFabLoginCompleted();
}

void FirstLoadingManager::OnPlayFabLoginCompleted() {
    FirstLoading::EndConnectionToServer();
    FirstLoading::StartRetrieveUserData();
    ReportStep(kLoginDoneProgress);
    // Missing: the basic crash-report keys (resolution, language, locale, player id) are set here
    // once the crash-report service takes custom keys.
    GetPlayFabUserData();
}

void FirstLoadingManager::GetPlayFabUserData() {
    _tied.Add(rx::Defer([] {
                  EmbeddedProfiler::StartMeasure(kUserDataSpan);
                  PlayFabManager* backend = PlayFabManager::Instance();
                  // A failed login leads here too, so the backend may be missing; the player-data
                  // request is then left out while the wait is still set up.
                  if (backend) backend->RequestPlayerData();
                  // Asked for, not waited for.
                  PlayFabClientUtils::GetExperiments();
                  return FirstLoadingMethods::GetPlayFabUserDataObservable();
              })
                  .Where([](const std::pair<bool, bool>& pair) { return pair.first; })
                  .Take(1)
                  .Subscribe([](const std::pair<bool, bool>& pair) {
                      EmbeddedProfiler::StopMeasure(kUserDataSpan, !pair.second);
                      FirstLoading::EndRetrieveUserData();
                  }));
}

rx::Observable<rx::Unit> FirstLoadingManager::InitializeGameServicesAndRemoteConfig() {
    // Every service here answers on the main thread, so no hop to it is needed.
    return rx::Defer([] {
               // Inside Defer, so the text and the span start at subscription. The span ends on
               // the value of the initialisation alone, before authentication begins.
               FirstLoading::StartConnectionToGameServices();
               EmbeddedProfiler::StartMeasure(kGameServicesSpan);
               return FirstLoadingMethods::InitializeGameServicesObservable().Do(
                   [](const rx::Unit&) { EmbeddedProfiler::StopMeasure(kGameServicesSpan); });
           })
        .SelectMany([](const rx::Unit&) { return GameServiceAuthentication::Authenticate(); })
        .Catch([](std::exception_ptr error) {
            // Turns a failure of the initialisation or the authentication into a plain value, so
            // the remote configuration is fetched regardless. That fetch is chained after the
            // Catch: its own error passes through to the handler in Start.
            engine::Debug::LogError(std::string(kTag) + kGameServicesErrorPrefix + ExceptionText(error) + kGameServicesErrorSuffix);
            return rx::Return(rx::Unit{});
        })
        .SelectMany([](const rx::Unit&) { return RemoteConfigManager::RetrieveRemoteConfig(); });
}

void FirstLoadingManager::UpdateProgressionAndLoadSave() {
    ReportStep(kSaveLoadingProgress);
    FirstLoading::StartLoadingSave();
    // On the next frame, so the loading screen shows the step before the save blocks a frame.
    rx::NextFrame().Subscribe([](const rx::Unit&) {
        EmbeddedProfiler::StartMeasure(kLoadSaveSpan);
        FirstLoadingMethods::LoadSave();
    });
}

rx::Disposable FirstLoadingManager::SubscribeOnceToSaveLoadingCompleted(std::function<void()> action) {
    return ObservableExtensions::WhereTrueOnceSubscribe(rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded()), std::move(action));
}

void FirstLoadingManager::OnSaveLoaded() {
    const GameSteps& steps = Steps();
    // The records of this step (the held-back ones, "Game loaded", the catch-up's) share one commit.
    if (steps.holdHistoryWrites) steps.holdHistoryWrites();
    // A destructor does the writing so that the hook runs on every way out, an exception included.
    // The paths below also call it earlier, where the records must go ahead of what follows.
    struct WriteHeld {
        const GameSteps& steps;
        ~WriteHeld() {
            if (steps.writeHeldHistory) steps.writeHeldHistory();
        }
    } writeHeld{steps};
    DailyRewardsManager::Init();
    if (steps.saveAfterLoadingRecords) steps.saveAfterLoadingRecords();
    if (steps.recordHistoryItem) steps.recordHistoryItem(kGameLoadedHistory);
    EmbeddedProfiler::StopMeasure(kLoadSaveSpan);
    // Must come before StartRunningSimulation, which logs an error when any other text is still
    // listed.
    FirstLoading::EndLoadingSave();
    // Missing: the crash-report key of the player level, with the crash-report custom keys.
    ReportStep(kSimulationProgress);
    FirstLoading::StartRunningSimulation();
    // Skip(1) passes over the first state, so "Running simulation" stays up until another arrives;
    // from then on each state replaces the text at index 0.
    if (steps.simulationState)
        _tied.Add(steps.simulationState().Skip(1).Subscribe([](const std::string& state) { FirstLoading::OverrideFirstText(state); }));
    EmbeddedProfiler::StartMeasure(kRunningSimulationSpan);
    const engine::Ref<FirstLoadingManager> self(this);
    auto completed = [self] {
        if (FirstLoadingManager* manager = self.Get()) manager->OnSimulationCompleted();
    };
    // Both branches lead to the same completion handler; without a replay it is called directly,
    // within this call.
    if (ShouldNotRunSimulation()) {
        if (steps.writeHeldHistory) steps.writeHeldHistory();
        completed();
    } else
        RunSimulationAfterLoading(completed);
}

bool FirstLoadingManager::ShouldNotRunSimulation() {
    const GameSteps& steps = Steps();
    // An unset hook counts as a new game, so no replay runs. An existing save (false) with the
    // mandatory funnels done gives false || false, and the simulation runs; the same save with
    // funnels still open gives true and skips it.
    const bool newGame = !steps.saveCreatedWhenOpened || steps.saveCreatedWhenOpened();
    const FunnelManager* funnels = FunnelManager::Instance();
    const bool mandatoryFunnelsDone = funnels ? funnels->MandatoryFunnelsDone() : FunnelManager::kMandatoryFunnelsDoneWithoutTutorial;
    return newGame || !mandatoryFunnelsDone;
}

void FirstLoadingManager::RunSimulationAfterLoading(std::function<void()> onSimulationCompleted) {
    const GameSteps& steps = Steps();
    // Subscribed before the simulation starts so that its end is seen. For the values false, true,
    // false: Skip(1) drops the first, the filter drops true, and the last false refreshes the
    // currencies once.
    if (steps.simulationIsRunning)
        steps.simulationIsRunning().Skip(1).Where([](bool running) { return !running; }).Take(1).Subscribe([](const bool&) {
            CurrencyManager::ForceUpdateCurrencies();
        });
    if (steps.catchUpGameDate) steps.catchUpGameDate();
    if (steps.recordHistoryItem) steps.recordHistoryItem(kRunSimulationHistory);
    // Ahead of the replay's own records.
    if (steps.writeHeldHistory) steps.writeHeldHistory();
    // The completion must be called on either path, as the loading scene is unloaded only from
    // there; with no simulation hook it is called here directly.
    if (steps.runSimulation)
        steps.runSimulation(std::move(onSimulationCompleted));
    else if (onSimulationCompleted)
        onSimulationCompleted();
}

void FirstLoadingManager::OnSimulationCompleted() {
    // A second call would unload the scene and log the events again, so only the first one counts.
    if (_simulationCompleted) return;
    _simulationCompleted = true;
    EmbeddedProfiler::StopMeasure(kRunningSimulationSpan);
    EmbeddedProfiler::StartMeasure(kUnloadSpan);
    const GameSteps& steps = Steps();
    // The unload starts its work when subscribed; the events are logged before it has finished.
    rx::Observable<rx::Unit> unload = steps.unloadLoadingScene ? steps.unloadLoadingScene() : DefaultUnloadLoadingScene();
    Analytics::LogEvent(LoadingCompletedEvent());
    Analytics::LogEvent(GameStartedEvent());
    // Taken now because the callback may run when the driver is gone; an empty Ref then leaves
    // TagGameAsReady nothing to destroy.
    const engine::Ref<engine::GameObject> object(gameObject());
    // Not tied: the unload destroys this object.
    unload.Take(1).Subscribe([object](const rx::Unit&) {
        EmbeddedProfiler::StopMeasure(kUnloadSpan);
        TagGameAsReady(object.Get());
    });
}

// Works without the driver, which the unload may already have destroyed. The daily events and the
// clearing hook come before the ready tag, so code that reacts to the tag finds both done;
// releasing assets and destroying the object come last.
void FirstLoadingManager::TagGameAsReady(engine::GameObject* objectToDestroy) {
    const GameSteps& steps = Steps();
    Analytics::LogDailyAnalyticsEventsIfNeeded();
    if (steps.clearAlreadyDoneGameEngineActions) steps.clearAlreadyDoneGameEngineActions();
    GameInitializationStatus::TagGameAsReady();
    if (steps.releaseUnusedAssets) steps.releaseUnusedAssets();
    if (objectToDestroy) engine::Object::Destroy(objectToDestroy);
}

}  // namespace airport
