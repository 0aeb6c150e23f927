#include "game/simulation/core/GameFocusManager.h"

#include <memory>

#include "base/RuntimeRegistry.h"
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
#include "game/simulation/core/LightSimulation.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace {

struct State {
    bool saveTheGameOnUnfocus = true;
    rx::ReactiveProperty<bool> gameIsPaused{false};
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("simulation.GameFocusManager", [] { Get() = std::make_unique<State>(); });

bool FunnelInProgress() {
    const FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

}  // namespace

bool GameFocusManager::SaveTheGameOnUnfocus() { return Get()->saveTheGameOnUnfocus; }
void GameFocusManager::SetSaveTheGameOnUnfocus(bool value) { Get()->saveTheGameOnUnfocus = value; }
rx::ReactiveProperty<bool>& GameFocusManager::GameIsPaused() { return Get()->gameIsPaused; }

void GameFocusManager::OnApplicationFocus(bool hasFocus) {
    if (!GameInitializationStatus::GameReady().Value()) return;
    if (!hasFocus) {
        SetSaveTheGameOnUnfocus(true);
        // The local notifications due when the player leaves are scheduled here once the
        // notification scheduler exists (LocalNotificationScheduler::ScheduleNotificationsOnQuit).
        GameIsPaused().SetValue(true);
        Analytics::LogUnfocusAnalytics();
        return;
    }
    if (!GameIsPaused().Value()) return;
    engine::Debug::Log(kResumeLog);
    if (!LightSimulation::SimulationIsRunning().Value()) SimulationAfterPause();
}

void GameFocusManager::OnApplicationQuit() {
    if (!GameInitializationStatus::GameReady().Value()) return;
    if (SaveTheGameOnUnfocus()) {
        engine::Debug::Log(kSavedOnQuitLog);
        UserSaveManager::ManualSave();
    } else {
        engine::Debug::Log(kNotSavedOnQuitLog);
    }
    Analytics::LogUnfocusAnalytics();
}

void GameFocusManager::SimulationAfterPause() {
    // The time away is measured from the save, whatever part of it a fast-forward had covered.
    GameCatchUp::EndCatchUp();
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    if (!userSave) {
        engine::Debug::LogError("[GameFocusManager] Nothing is caught up: no save is open");
        return;
    }
    int64_t elapsed = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() - userSave->IrlSavedDate();
    if (elapsed < 0) {
        DebugUtils::ReportIssue(TimeIssueException(DebugUtils::CreateDebugMessage(TimeIssueException::NegativeAfterPauseReason(elapsed))));
        elapsed = kNegativeAbsenceReplacement;
    }
    if (FunnelInProgress()) return;
    RunCatchUpOrSimulation(elapsed);
}

void GameFocusManager::RunCatchUpOrSimulation(int64_t timePassedSinceLastSession) {
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    GameEngine* gameEngine = GameEngine::Instance();
    if (!userSave || !gameEngine) {
        engine::Debug::LogError("[GameFocusManager] Nothing is caught up: no save is open or no game engine exists");
        return;
    }
    if (timePassedSinceLastSession < GameEngine::SimulationThreshold()) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, kRunCatchUpHistory);
        GameEngine::RunGameCatchUp(*userSave, timePassedSinceLastSession);
        return;
    }
    GameCatchUp::EndCatchUp();
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, kRunSimulationHistory);
    gameEngine->CatchUpDateAndRunSimulation(*userSave);
}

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

}  // namespace airport
