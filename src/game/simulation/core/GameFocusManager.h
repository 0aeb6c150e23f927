#pragma once
// The scene component that reacts to the application losing or regaining focus and quitting,
// once the game is ready (before that it does nothing). Losing focus writes nothing to the save:
// it marks the game paused and sends the unfocus analytics. Quitting writes the save unless the
// local save was just deleted or replaced (SaveTheGameOnUnfocus false). Returning measures the
// real time away and catches the simulation up: a fast-forward below SimulationThreshold, the
// offline replay from it on; nothing while a tutorial funnel is in progress (the game stays
// paused). All its state is static.
//
// Losing focus, and quitting while focused, is one ordered sequence for the local notifications:
// the game's quit notifications are queued first (once the game is ready), then the notification
// manager hands everything to the device and saves; regaining focus lets the manager clear and
// restore. The reverse order would leave the notifications queued on leaving behind.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/MonoBehaviour.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class GameFocusManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kResumeLog = "OnApplicationResume after pause: running SimulationAfterPause";
    static constexpr int64_t kNegativeAbsenceReplacement = 300;
    static constexpr const char* kRunCatchUpHistory = "Run catchup";
    static constexpr const char* kRunSimulationHistory = "Run simulation from refocus";
    static constexpr const char* kSavedOnQuitLog = "[GameFocusManager] Quit: running the manual save";
    static constexpr const char* kNotSavedOnQuitLog = "[GameFocusManager] Quit without saving: the local save was replaced";
    static constexpr const char* kSaveAfterReplayLog = "[GameFocusManager] Quit during the offline replay: the manual save waits for its end";

    // True at first and after every loss of focus; the flows that delete or replace the local
    // save set it to false, so that quitting does not write over the new file.
    static bool SaveTheGameOnUnfocus();
    static void SetSaveTheGameOnUnfocus(bool value);
    // True from a quit made while the offline replay runs until the replay ends and the quit's
    // manual save has run: whoever ends the process lets the replay finish first.
    static bool QuitSaveWaitsForReplay();
    // True from a loss of focus until the catch-up that follows the return has completed.
    static rx::ReactiveProperty<bool>& GameIsPaused();

    // The real time since the save's last date write, routed by RunCatchUpOrSimulation; a
    // fast-forward under way is ended first. A negative time is reported and taken as 300 s.
    static void SimulationAfterPause();
    static void RunCatchUpOrSimulation(int64_t timePassedSinceLastSession);
    // Stops a replay or a fast-forward under way, otherwise runs the manual save (when
    // SaveTheGameOnUnfocus); not called by the focus callbacks.
    static void PerformSaveAndResetSimulationIfNeeded();
    // The game state the quit notifications read now.
    static NotificationQuitState ReadNotificationQuitState();
    // The summed current fuel of the active (placed and built) fuel depots' twins; none without
    // an active depot. The depots are scene objects: the scene's buildable registry fills it
    // while it lives (unset: no depot, no fuel notification).
    static std::function<std::optional<float>()>& ActiveFuelDepotsFuel();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void NotificationsOnFocusLost();
};

}  // namespace airport
