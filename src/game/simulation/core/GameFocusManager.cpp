/*
 * Turns focus and quit callbacks into pausing, catching up, saving and handing notifications to
 * the device. A loss of focus marks the game paused; the return measures the time since the last
 * save and passes it on to be routed to a fast-forward or the offline replay. A quit saves at
 * once, or subscribes to the end of a running replay and saves then. The callbacks share one
 * static State, whose flags keep a focus loss followed by a quit from handing the notifications
 * over twice and tell whether a quit's save is still owed.
 */
#include "game/simulation/core/GameFocusManager.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "engine/Debug.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/core/GameCatchUp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/GameEstimation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/MissionSettings.h"
#include "engine/Clock.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/services/airlines/PlayerOrderData.h"

namespace airport {
namespace {

struct State {
    bool saveTheGameOnUnfocus = true;
    bool notificationsHandedOver = false;  // since the last focus gain
    rx::ReactiveProperty<bool> gameIsPaused{false};
    std::function<std::optional<float>()> activeFuelDepotsFuel;
    // The quit's manual save, held until the offline replay under way at the quit has ended.
    rx::Disposable quitSaveAfterReplay;
    bool quitSaveWaits = false;
};
// Built on first use, so code that runs during static initialisation can reach it whatever the
// order of the source files. It returns the pointer itself by reference because the reset below
// swaps the object.
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
// The reset replaces the whole State, so the save flag is true again, the pause is cleared and the
// fuel depot function is unset. References handed out by GameIsPaused or ActiveFuelDepotsFuel
// point into the old object: fetch them again after a reset instead of keeping them.
const RuntimeReset kReset("simulation.GameFocusManager", [] { Get() = std::make_unique<State>(); });

// Without a funnel manager the answer is false, so the catch-up is not held back.
bool FunnelInProgress() {
    const FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

}  // namespace

bool GameFocusManager::QuitSaveWaitsForReplay() { return Get()->quitSaveWaits; }
bool GameFocusManager::SaveTheGameOnUnfocus() { return Get()->saveTheGameOnUnfocus; }
void GameFocusManager::SetSaveTheGameOnUnfocus(bool value) { Get()->saveTheGameOnUnfocus = value; }
rx::ReactiveProperty<bool>& GameFocusManager::GameIsPaused() { return Get()->gameIsPaused; }

void GameFocusManager::NotificationsOnFocusLost() {
    // A quit usually follows a loss of focus: the first call sets the flag and hands over, the
    // second returns here. The flag is set before the manager is looked up and before the try
    // block, so a missing manager or a failure is not tried again until focus has been regained.
    if (Get()->notificationsHandedOver) return;
    Get()->notificationsHandedOver = true;
    MobileNotificationsManager* manager = MobileNotificationsManager::Instance();
    if (!manager) return;
    try {
        // Only the queueing needs a ready game; the hand-over below runs either way. Both share
        // the try block, so an exception while queueing skips the hand-over too.
        if (GameInitializationStatus::GameReady().Value()) LocalNotificationScheduler::ScheduleNotificationsOnQuit(ReadNotificationQuitState());
        const auto result = manager->ApplicationFocusChanged(false);
        GameEventLog::NotificationsHandedOver(result.handedOver, result.saved);
    } catch (const std::exception& error) {
        // The device service's own failure: the game's focus handling goes on.
        engine::Debug::LogError(std::string("[GameFocusManager] The notifications were not handed over: ") + error.what());
    }
}

void GameFocusManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        if (GameInitializationStatus::GameReady().Value()) {
            SetSaveTheGameOnUnfocus(true);
            GameIsPaused().SetValue(true);
            Analytics::LogUnfocusAnalytics();
        }
        // Outside the readiness check, because the manager must learn of the lost focus even while
        // the game is still loading.
        NotificationsOnFocusLost();
        return;
    }
    // Runs before the readiness and pause checks, so that a return during loading also clears the
    // flag and the next loss of focus hands over again.
    if (Get()->notificationsHandedOver) {
        Get()->notificationsHandedOver = false;
        if (MobileNotificationsManager* manager = MobileNotificationsManager::Instance()) manager->ApplicationFocusChanged(true);
    }
    if (!GameInitializationStatus::GameReady().Value()) return;
    // Gaining focus without a recorded pause, such as when the focus was lost before the game was
    // ready, has nothing to catch up.
    if (!GameIsPaused().Value()) return;
    engine::Debug::Log(kResumeLog);
    // A replay still under way at the return goes on undisturbed; starting the catch-up here would
    // measure the absence a second time on top of it.
    if (!LightSimulation::SimulationIsRunning().Value()) SimulationAfterPause();
}

void GameFocusManager::OnApplicationQuit() {
    if (GameInitializationStatus::GameReady().Value()) {
        if (SaveTheGameOnUnfocus() && LightSimulation::SimulationIsRunning().Value()) {
            // The replay has moved the game date to its end while its results wait for its batch
            // save: a save now would store that date without them, and the next start would never
            // replay the span (a time skip's or an absence's earnings lost). The save runs once
            // the replay has ended (the run finishes it before the process ends).
            engine::Debug::Log(kSaveAfterReplayLog);
            // Set before subscribing, so that a callback arriving during the subscription would
            // still be the last to write the flag.
            Get()->quitSaveWaits = true;
            // A second quit request during the same replay drops the first subscription, which
            // leaves one pending save instead of two.
            Get()->quitSaveAfterReplay.Dispose();
            // Where lets through only the value false and Take(1) ends the subscription after it.
            // For the values true, false, true, false the save runs at the first false, and a
            // later replay does not trigger it again.
            Get()->quitSaveAfterReplay = rx::Observable<bool>(LightSimulation::SimulationIsRunning())
                                             .Where([](const bool& running) { return !running; })
                                             .Take(1)
                                             .Subscribe([](const bool&) {
                                                 // Cleared before the save flag is looked at, so
                                                 // whoever waits on QuitSaveWaitsForReplay is
                                                 // released even when the save is skipped. The save
                                                 // flag is read afresh here, since it may have
                                                 // changed during the replay.
                                                 Get()->quitSaveWaits = false;
                                                 // A flow that replaced the local save meanwhile keeps it unwritten.
                                                 if (!SaveTheGameOnUnfocus()) return;
                                                 engine::Debug::Log(kSavedOnQuitLog);
                                                 UserSaveManager::ManualSave();
                                             });
        } else if (SaveTheGameOnUnfocus()) {
            engine::Debug::Log(kSavedOnQuitLog);
            UserSaveManager::ManualSave();
        } else {
            engine::Debug::Log(kNotSavedOnQuitLog);
        }
        Analytics::LogUnfocusAnalytics();
    }
    // Stopping the game (a signal, the end of --run-for or --fast-for) leaves the device's
    // notifications as a loss of focus does.
    NotificationsOnFocusLost();
}

void GameFocusManager::SimulationAfterPause() {
    // The time away is measured from the save, whatever part of it a fast-forward had covered.
    GameCatchUp::EndCatchUp();
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    if (!userSave) {
        engine::Debug::LogError("[GameFocusManager] Nothing is caught up: no save is open");
        return;
    }
    // Losing focus writes no save, so this span also contains whatever was played between the last
    // save and the loss of focus.
    int64_t elapsed = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() - userSave->IrlSavedDate();
    // The device clock may have been set back: with a save at 10000 and a current time of 9400,
    // elapsed is -600, which is reported and replaced by 300. Zero is not negative and passes
    // unchanged.
    if (elapsed < 0) {
        DebugUtils::ReportIssue(TimeIssueException(DebugUtils::CreateDebugMessage(TimeIssueException::NegativeAfterPauseReason(elapsed))));
        elapsed = kNegativeAbsenceReplacement;
    }
    // Checked last, so with a funnel in progress a running fast-forward has already been ended and
    // a negative time reported, but no new catch-up starts.
    if (FunnelInProgress()) return;
    RunCatchUpOrSimulation(elapsed);
}

void GameFocusManager::RunCatchUpOrSimulation(int64_t timePassedSinceLastSession) {
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    GameEngine* gameEngine = GameEngine::Instance();
    // The engine instance is used only by the replay branch, yet both routes are refused without
    // it, so neither starts on a half-built game.
    if (!userSave || !gameEngine) {
        engine::Debug::LogError("[GameFocusManager] Nothing is caught up: no save is open or no game engine exists");
        return;
    }
    // The threshold itself belongs to the replay: were it 600, then 599 would fast-forward and 600
    // would replay.
    if (timePassedSinceLastSession < GameEngine::SimulationThreshold()) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, kRunCatchUpHistory);
        GameEngine::RunGameCatchUp(*userSave, timePassedSinceLastSession);
        return;
    }
    // SimulationAfterPause has already done this, but the function is public and can be entered
    // directly, and a fast-forward must not run alongside the replay.
    GameCatchUp::EndCatchUp();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, kRunSimulationHistory);
    // The replay receives the save and not the elapsed time, which here has only chosen the route.
    gameEngine->CatchUpDateAndRunSimulation(*userSave);
}

// At most one branch runs: stopping a replay or a fast-forward does not save as well, so a caller
// that needs a save must ask for it separately.
void GameFocusManager::PerformSaveAndResetSimulationIfNeeded() {
    if (LightSimulation::SimulationIsRunning().Value()) {
        LightSimulation::StopSimulation();
    } else if (GameCatchUp::CatchUpIsRunning().Value()) {
        // Ended whole (speed, overlay, completion), not only its flag, so that no stale routine
        // outlives it and overlaps the next fast-forward.
        GameCatchUp::EndCatchUp();
        GameCatchUp::CatchUpIsRunning().SetValue(false);
    } else if (SaveTheGameOnUnfocus()) {
        UserSaveManager::ManualSave();
    }
}

std::function<std::optional<float>()>& GameFocusManager::ActiveFuelDepotsFuel() { return Get()->activeFuelDepotsFuel; }

NotificationQuitState GameFocusManager::ReadNotificationQuitState() {
    NotificationQuitState state;
    state.localNow = engine::Clock::Now();
    state.utcNow = engine::Clock::UtcNow();
    state.simulationDurationLimit = GameEngine::SimulationDurationLimit();
    state.notificationXSecondsBeforeSimulationLimit = GameEngine::NotificationXSecondsBeforeSimulationLimit();
    state.defaultSpeed = GameEngine::DefaultSpeed();
    // Without a game date the field keeps its default value.
    if (GameDate* date = GameEngine::GetGameDate()) state.currentGameDateTime = date->Date.Value();
    state.lastDailyMissionRefreshTimeUtc = MissionManager::LastDailyMissionRefreshTime();
    if (MissionSettings* settings = MissionManager::Settings()) state.dailyMissionDurationHours = settings->DailyMissionDuration();
    state.nextContractsGenDateUtc = ContractGeneration::NextContractsGenDate();
    for (IFlight* flight : SimulationEngine::FlightList()) {
        // The cast yields null for flights of another kind, and a passenger flight may have no
        // contract; both are left out of the list.
        const auto* pax = dynamic_cast<const PAXFlight*>(flight);
        const ContractInfo* contract = pax ? pax->GetContractInfo() : nullptr;
        if (!contract) continue;
        // A contract without a saved row is still listed, but counts as not in progress.
        const PlayerContractRow* row = PlayerContractData::GetContractSaveById(contract->GameId());
        state.passengerFlights.push_back({contract->GameId(), contract->ContractType() == ContractType::Regular,
                                          row && row->State() == ContractState::InProgress, pax->TheoreticalTakeOffEndTime()});
    }
    // Two levels of absence: the function may be unset, or it may return no value. A returned 0.0
    // still counts as an active depot, one that is empty, whereas no value leaves the fuel fields
    // at their defaults.
    if (const auto& depots = ActiveFuelDepotsFuel()) {
        if (const std::optional<float> fuel = depots()) {
            state.anyActiveFuelDepot = true;
            state.activeDepotsFuel = *fuel;
            const std::shared_ptr<FuelOrderRow>& order = PlayerOrderData::CurrentFuelOrder().Value();
            state.pendingFuelOrder = order ? static_cast<float>(order->FuelQuantity()) : 0.0f;
        }
    }
    // Captures nothing, so the returned state can be copied and outlive this call; the estimate is
    // worked out when the callback is invoked.
    state.dateForFuelConsumption = [](float fuel) { return GameEstimation::GetDateForFuelConsumption(fuel); };
    return state;
}

}  // namespace airport
