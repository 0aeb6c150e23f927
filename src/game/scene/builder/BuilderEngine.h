#pragma once
// The builder's construction queue and its workers: the buildables under construction inside the
// terminal, on the airfield and among the decorations, whose timers it ticks every half second of
// frame time, and the workers each side has: the builder configuration's starting workers, the
// additional ones bought or earned, and temporary ones that expire. Static; main thread only.
//
// A construction takes its kind's WorkersNeeded on its side from the moment it joins a list
// until the tick after it asked to leave. CanAddBuildableInConstruction is the test before a
// placement; a construction that starts or resumes always joins its list.
//
// The worker counts reach the save through WorkerSaving, which the save's worker table
// operations fill in (unset, nothing is written); the shop's redirection screen, which will show
// the not-enough-workers feedback, is not there yet: the feedback is kept in LastFeedback.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/core/Worker.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class Buildable;
class DatabaseUserSave;

class BuilderEngine {
public:
    static constexpr const char* kNotInitializedError = "[BUILDER_ENGINE] Trying to add buildable but the class is not initialized!";
    static constexpr const char* kRemoveNotInitializedError =
        "[BUILDER_ENGINE] Trying to remove a buildable but the class is not initialized!";
    static constexpr const char* BuilderElementNotEnoughWorkersEvent = "builder_element_not_enough_workers";
    static constexpr const char* BuilderElementWorkersNotAvailableEvent = "builder_element_workers_not_available";
    static constexpr const char* TemporaryWorkerAddEvent = "temporary_worker_add";
    static constexpr const char* TemporaryDelivererAddEvent = "temporary_deliverer_add";
    static constexpr const char* WorkersAmountParam = "workers_amount";
    static constexpr const char* WorkersAvailableParam = "workers_available";
    static constexpr const char* DeliverersAmountParam = "deliverers_amount";
    static constexpr const char* AddNumberParam = "add_number";
    static constexpr float kTimerInterval = 0.5f;  // UpdateEvery
    static constexpr float OneSecond = 1.0f;

    // The writes of the worker counts, filled in by the save (unset: nothing is written).
    struct WorkerSaving {
        std::function<void(int32_t)> setInsideWorkers;
        std::function<void(int32_t)> setOutsideWorkers;
        std::function<void(const std::vector<Worker>&)> addTemporaryWorkers;
        // Removes the rows of every temporary worker with that expiration date.
        std::function<void(const Worker&)> removeTemporaryWorker;
        // The saved temporary workers (type name, expiration in Unix seconds), read when the game
        // is ready.
        std::function<std::vector<std::pair<std::string, int64_t>>()> fetchTemporaryWorkers;
    };
    static WorkerSaving& Saving();
    // Fills Saving() with the writes of the open save's "workers" and "temporary_workers" tables
    // (nothing without an open save; BuilderEngineSave.cpp).
    static void InstallSaveWriters();
    // The saved permanent counts (the save loader's step), through Restore. The saved temporary
    // workers come back through Saving().fetchTemporaryWorkers once the game is ready.
    static void RestoreFromSave(DatabaseUserSave& save);

    // The feedback of a refused construction: the text's localization key, the icon's id and the
    // "#VARIABLES" value (workers in use and total, "3/5"; empty for the not-enough case).
    struct Feedback {
        std::string textKey;
        std::string iconId;
        std::string variables;
    };
    static const Feedback& LastFeedback();

    // Readies the queue (the buildable manager's set-up at start). From the first GameReady on
    // (at once when it is up already) the temporary workers count and expire, and the saved ones
    // are restored, once a run; until then TemporaryWorkersInside and -Outside are 0.
    static void Initialize();
    static bool IsInitialized();

    // The two permanent counts of the "workers" row (0 and 0 without one).
    static void Restore(int32_t additionalWorkersInside, int32_t additionalWorkersOutside);
    // The saved temporary workers (type name, expiration in Unix seconds): an unknown type is
    // logged and skipped, an expired one dropped from the save, the others join.
    static void RestoreTemporaryWorkers(const std::vector<std::pair<std::string, int64_t>>& rows);

    // Whether the buildable's side has the workers for it now (decorations always); sends
    // SufficientWorkers, and on a refusal the analytics event and the feedback.
    static bool CanAddBuildableInConstruction(const Buildable& buildable);
    // A decoration joins the decoration list, an interior buildable the interior list, the others
    // the exterior list (once each), and its timer refreshes at once. Logs kNotInitializedError and
    // stops when not initialised.
    static void AddBuildableInConstruction(Buildable* buildable, bool fromSave);
    // Queues the buildable for removal from the lists at the next tick (once).
    static void RemoveBuildableInConstruction(Buildable* buildable);
    // Sums frame times; at kTimerInterval or more, drops the queued removals, ticks every listed
    // construction and restarts the sum at 0. Every OneSecond of frame time the temporary workers
    // whose date has passed (real UTC clock) leave.
    static void CheckBuildingTimers(float deltaTime);

    static void AddInsideWorkers(int32_t amount);
    static void AddOutsideWorkers(int32_t amount);
    // TemporaryInterior or TemporaryExterior workers valid for durationInSeconds of real time;
    // another type throws std::out_of_range and adds nothing.
    static void AddTemporaryWorkers(WorkerType workerType, int32_t amount, int64_t durationInSeconds);

    static int32_t AdditionalWorkersInside();
    static int32_t AdditionalWorkersOutside();
    static int32_t TemporaryWorkersInside();
    static int32_t TemporaryWorkersOutside();
    static int32_t TotalInsideWorkers();
    static int32_t TotalOutsideWorkers();
    // The WorkersNeeded of the side's constructions together.
    static int32_t WorkersInUse(bool interior);
    static const std::vector<Worker>& TemporaryWorkers();
    // The temporary workers there now, then each one added (a removal or an expiry gives nothing).
    static rx::Observable<Worker> ObserveTemporaryWorkers();
    static rx::Observable<bool> SufficientWorkers();
    static rx::Observable<rx::Unit> WorkerAddedEvent();

    static const std::vector<Buildable*>& InteriorBuildablesInConstruction();
    static const std::vector<Buildable*>& ExteriorBuildablesInConstruction();
    static const std::vector<Buildable*>& DecorationBuildablesInConstruction();
    // Each construction taken out of the interior (or exterior) list, after it is gone from it.
    static rx::Observable<const Buildable*> ObserveConstructionRemoved(bool interior);
    // Drops the buildable from every list at once (its scene object is going).
    static void Forget(const Buildable* buildable);
    // Whether the buildable is in one of the lists and not queued for removal.
    static bool IsInConstruction(const Buildable* buildable);
};

}  // namespace airport
