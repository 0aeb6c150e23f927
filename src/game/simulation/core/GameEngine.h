#pragma once
// The scene service that hosts the live airport simulation. It owns the one game speed of the
// program, gives the current game time to every subsystem (GetTime), keeps the aircraft and
// passenger scene objects, and offers the entry points that reset the live world and catch up
// with time. It lives on one scene object with its five managers (time, actions, passenger
// density, buildables, global vehicles), which it finds there when it is created: add them
// first, or use the scene's GameEngineScene::Create.
//
// Most operations are static and reach the managers through Instance; without an engine they
// read as a stopped clock (GetTime gives the 1980 floor, the speeds 0).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/core/GameEngineTimeManager.h"

namespace airport {

class Aircraft;
class DatabaseUserSave;
class DateInfo;
class EnginePushbackTruck;
class EngineStairTruck;
class GameDate;
class GameEngineActionsManager;
class GameEngineBuildableManager;
class GameEngineGlobalVehiclesManager;
class GameEngineInfo;
class IGameEngineBuildables;
class IGameEngineGlobalVehicles;
class Passenger;
class PAXFlight;
class PaxDensityManager;
struct PaxDensityProgress;
namespace Pellumbra {
class PassengerFlow;
}
class SimulationEngineInfo;

class GameEngine : public Tinkerholt::Singleton<GameEngine> {
public:

    // The designers' settings; set before the engine is created (else the pack's).
    void SetConfigs(GameEngineInfo* gameEngineConfig, SimulationEngineInfo* simulationEngineConfig) {
        _gameEngineConfig = gameEngineConfig;
        _simulationEngineConfig = simulationEngineConfig;
    }
    GameEngineInfo* GameEngineConfig() const { return _gameEngineConfig; }

    // Game seconds per real second, shared by the whole simulation.
    static int Speed();
    static void SetSpeed(int speed);
    static int DefaultSpeed();
    // The speed a pause's end or an unpause brings play back to: DefaultSpeed, unless a run holds
    // another (a fast run keeps its top speed through the tutorial's pauses); 0 drops the hold.
    static int PlaySpeed();
    static void HoldPlaySpeed(int speed);
    static int64_t SimulationThreshold();
    static int64_t NotificationXSecondsBeforeSimulationLimit();
    static int EmptyDaysBeforeTurnOff();
    static int CatchUpSpeedMultiplier();
    // The duration limit of the player's current level, in real seconds.
    static int64_t SimulationDurationLimit();
    static bool SkippingTime();
    static GameDate* GetGameDate();
    static DateTime GameStartOriginalDate();

    // Game time: whole Unix seconds of the game date (1980-01-01 for earlier dates).
    static int64_t GetTime();
    static DateTime GetIrlDateTime(DateTime gameDate, DateTimeKind kind);
    static void InitGameDate(int64_t timestamp);
    static void RestoreDateFromSave(DatabaseUserSave& userSave);
    // Without bound.
    static void CatchUpGameDate(DatabaseUserSave& userSave);
    // Bounded when closeAirportIfNeeded; returns the elapsed real seconds.
    static int64_t CatchUpGameDate(DatabaseUserSave& userSave, bool closeAirportIfNeeded);
    static int64_t CatchUpGameDate(int64_t gameSavedDate, int64_t irlSavedDate, bool closeAirportIfNeeded);
    // The end of the day of the last pending landing after gameSavedDate, plus the configured
    // empty days; never before gameSavedDate + 1.
    static int64_t CatchUpBound(int64_t gameSavedDate);

    using Listener = GameEngineTimeManager::Listener;
    static void AddDayChangedListener(const Listener& listener);
    static void RemoveDayChangedListener(const Listener& listener);
    static void AddHourChangedListener(const Listener& listener);
    static void RemoveHourChangedListener(const Listener& listener);

    // Sets the speed, updates the passengers' navigation speed, then tells the subscribers.
    static void UpdateGameSpeed(int speed);
    // Gives the registration's number, which ends it (an object's registration ends with it).
    static int SubscribeOnGameEngineSpeedChanged(std::function<void(float)> callback);
    // Ends a registration; an unknown or ended number changes nothing. A callback removed while
    // the speed is being told is not called afterwards.
    static void UnsubscribeOnGameEngineSpeedChanged(int registration);

    // Starts the offline replay from the saved date to now, unless one runs (then nothing, and
    // the completion is never called).
    void RunSimulation(DatabaseUserSave& userSave, std::function<void()> onSimulationCompleted);
    void RunSimulation(int64_t gameSavedDate, std::function<void()> onSimulationCompleted);
    // After a long absence: reset, bounded catch-up, resubscribe the actions, replay.
    void CatchUpDateAndRunSimulation(DatabaseUserSave& userSave);
    // Skips secondsToSkip game seconds from the saved date of the open save and replays them; a
    // second skip while one runs is ignored. Without an open save it logs an error and does nothing.
    void SkipTime(int64_t secondsToSkip);
    void SkipTime(DatabaseUserSave& userSave, int64_t secondsToSkip);

    // Passed on to the passenger density manager; without an engine nothing is created (null).
    static PaxDensityProgress* CreatePaxDensityProgress(PAXFlight& flight, Pellumbra::PassengerFlow passengerFlow);
    static void RemovePaxDensity(const PAXFlight& flight);
    PaxDensityManager& DensityManager() { return *_paxDensityManager; }
    // The fast-forward after a short absence, at the configured CatchUpSpeedMultiplier.
    static void RunGameCatchUp(DatabaseUserSave& userSave, int64_t timePassedSinceLastSession);

    // Empties the live world before a catch-up.
    void ResetGame();
    void ResetPassengers();
    void ResetAircraftList();

    rx::ReactiveCollection<Aircraft*>& AircraftList() { return aircraftList_; }
    rx::ReactiveCollection<Passenger*>& Passengers() { return passengers_; }
    GameEngineTimeManager& TimeManager() { return *_timeManager; }
    GameEngineGlobalVehiclesManager* GlobalVehiclesManager() const { return _globalVehiclesManager; }
    // The twins of the global vehicles manager's trucks, in its order: the pushback trucks that
    // are the default one or have their required agents, and the stair trucks that have theirs.
    std::vector<EnginePushbackTruck*> GetAllUsablePushbackTrucks() const;
    std::vector<EngineStairTruck*> GetAllUsableStairTrucks() const;
    GameEngineActionsManager& ActionsManager() { return *_actionsManager; }
    GameEngineBuildableManager* BuildableManager() const { return _buildableManager; }

    // How many active registered buildables have the configuration id; 0 without an engine.
    // Without includeClosed, equipment whose twin is closed is not counted; other buildables
    // always count.
    static int GetActiveBuildableCount(const std::string& buildableId, bool includeClosed);

    // "Game date 2025-06-02 07:00:00 (Monday), speed 60" and the totals of the event log
    // (GameEventLog::TotalsText): the line the executable prints.
    static std::string StatusLine();
    // Logs StatusLine at every change of game hour (the subscription lives with the engine).
    void LogStatusEveryGameHour();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameEngineInfo* _gameEngineConfig = nullptr;
    SimulationEngineInfo* _simulationEngineConfig = nullptr;
    GameEngineTimeManager* _timeManager = nullptr;
    GameEngineActionsManager* _actionsManager = nullptr;
    PaxDensityManager* _paxDensityManager = nullptr;
    GameEngineBuildableManager* _buildableManager = nullptr;
    GameEngineGlobalVehiclesManager* _globalVehiclesManager = nullptr;
    IGameEngineBuildables* _buildables = nullptr;
    IGameEngineGlobalVehicles* _globalVehicles = nullptr;
    rx::ReactiveCollection<Aircraft*> aircraftList_;
    rx::ReactiveCollection<Passenger*> passengers_;
    Listener statusListener_;
};

}  // namespace airport
