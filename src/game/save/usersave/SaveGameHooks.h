#pragma once
// What the save asks of the game in the tiers above it: whether the offline replay or the catch-up
// runs and whether the batch save may write meanwhile, where rows go while the replay runs, the
// configured start date of a new save and the pause-time save of the scheduled jobs (the stocks the
// flushes write are in save/SaveFlushSources.h). Each is filled in beside the state it reads, in the
// simulation tier (LightSimulation, GameCatchUp, GameEngine, CronManager); unset, as in a program without that part,
// the game counts as live: nothing is queued, rows are written at once and a new save starts at the
// default date.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace airport {

class ContractDelayRow;
class AirlineObjectiveRow;
class ContractObjectiveRow;
class MissionRow;
class FlightPerformanceObjectiveCompletionRow;
class FlightPerformanceRow;
class FlightPerformanceServiceSatisfactionRow;
class PlayerContractRow;

struct SaveGameHooks {
    std::function<bool()> simulationRunning;
    std::function<bool()> saveAuthorized;
    std::function<bool()> catchUpRunning;

    // Queue a row in the running replay's result for the batch save; false when no result takes
    // it (then the caller writes at once).
    std::function<bool(std::shared_ptr<ContractDelayRow>)> queueDelay;
    // By contract id: a later end of the same contract replaces the queued row.
    std::function<bool(const std::string& contractId, std::shared_ptr<PlayerContractRow>)> queueContractUpdate;
    // The flight performances the running replay queued; null without a result.
    std::function<const std::vector<std::shared_ptr<FlightPerformanceRow>>*()> queuedFlightPerformances;

    // The flight performances' queue: the performance with its completion and service-satisfaction
    // rows (its thought, spending and need rows it carries) put in the running replay's result,
    // false when no result takes it; the completions queued so far; the debug history record of a
    // performance added (at that game time, 0 for now).
    std::function<bool(const std::shared_ptr<FlightPerformanceRow>&, std::vector<FlightPerformanceObjectiveCompletionRow>,
                       std::vector<FlightPerformanceServiceSatisfactionRow>)>
        queueFlightPerformance;
    std::function<const std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>>*()> queuedFlightPerformanceObjectives;
    std::function<void(const std::string& description, int64_t time)> recordFlightLandedDebug;

    // ---- Contract objectives ----
    // A contract objective's progress row put in the running replay's result, in place of a queued
    // row of the same contract and objective; false when no result takes it.
    std::function<bool(std::shared_ptr<ContractObjectiveRow>)> queueContractObjective;
    // An airline-unlock objective's progress row put in the running replay's result, in place of a
    // queued row of the same airline and objective; false when no result takes it.
    std::function<bool(std::shared_ptr<AirlineObjectiveRow>)> queueAirlineObjective;
    // A mission's row put in the running replay's result, in place of a queued row of the same
    // definition; false when no result takes it.
    std::function<bool(std::shared_ptr<MissionRow>)> queueMission;

    // Game time (timestamp) a new save starts at: the configured start of the game.
    std::function<int64_t()> gameStartDate;

    // The scheduled jobs' own save when the game pauses (the manual save's last step).
    std::function<void()> saveOnPause;

    // The save's day listener on the game engine (the day's income): the callback runs each time
    // the game date passes into a new day; a later call replaces the earlier listener (set by GameEngine).
    std::function<void(std::function<void()> onDayChanged)> setDayChangedListener;

    static SaveGameHooks& Hooks() {
        static SaveGameHooks hooks;
        return hooks;
    }
    static bool SimulationRunning() { return Hooks().simulationRunning && Hooks().simulationRunning(); }
    static bool SaveAuthorized() { return Hooks().saveAuthorized && Hooks().saveAuthorized(); }
    static bool CatchUpRunning() { return Hooks().catchUpRunning && Hooks().catchUpRunning(); }
};

}  // namespace airport
