/*
 * Gives the rest of the game one place to read game time and speed, jump time forward and empty
 * the world. Awake gathers the configuration and the managers on the same object; many static
 * methods then go through the one instance, and give a neutral value or do nothing without it. A
 * jump follows a fixed path: ResetGame empties the world, the time manager moves the date, the
 * actions manager subscribes to it, and LightSimulation replays from the saved date to the new
 * one. Speed and its listeners live outside the instance, in Statics.
 */
#include "game/simulation/core/GameEngine.h"

#include <algorithm>
#include <memory>

#include "game/services/progression/PlayerLevelManager.h"
#include "game/simulation/core/GameEventLog.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/CurrentGameTime.h"
#include "game/data/core/Utils.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/services/progression/CurrencyManager.h"
#include "rx/FrameStreams.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameCatchUp.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/GameFocusManager.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PaxDensityManager.h"
#include "game/simulation/core/SimulationEngine.h"

namespace airport {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Kept apart from the engine object, so speed and registrations do not depend on an instance being
// there. The runtime reset below puts back a fresh copy, which drops the listeners and starts the
// numbering again at 1.
struct Statics {
    int speed = 0;
    int heldPlaySpeed = 0;  // 0: none held
    // In registration order; a removed one leaves an empty callback until the next telling ends.
    std::vector<std::pair<int, std::function<void(float)>>> onGameEngineSpeedChanged;
    int nextRegistration = 1;
};
Statics& State() {
    static Statics statics;
    return statics;
}
const RuntimeReset kReset("simulation.GameEngine", [] { State() = Statics(); });

GameEngine* Engine() { return GameEngine::Instance(); }

// The data tier's game time is the host's (a stopped clock without an engine, as there).
const bool kCurrentGameTime = [] {
    CurrentGameTime::Source() = &GameEngine::GetTime;
    return true;
}();

// "level_up" tells the game time spent since the configured start of the game.
const bool kLevelTimeSpent = [] {
    PlayerLevelManager::TimeSpentSource() = [] { return GameEngine::GetTime() - Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()); };
    return true;
}();

// A new save starts at the configured start of the game.
const bool kSaveStartDate = [] {
    SaveGameHooks::Hooks().gameStartDate = [] { return Utils::DateTimeToTimestamp(GameEngine::GameStartOriginalDate()); };
    return true;
}();

// The save's day listener (the day's income): one on the engine, however often the save registers it.
const bool kSaveDayListener = [] {
    SaveGameHooks::Hooks().setDayChangedListener = [](std::function<void()> onDayChanged) {
        // Static, so a later registration can find the earlier listener and remove it. Without
        // that removal a save opened twice would have its day's income handled twice per day.
        static GameEngine::Listener listener;
        if (listener) GameEngine::RemoveDayChangedListener(listener);
        listener = GameEngineTimeManager::MakeListener(std::move(onDayChanged));
        GameEngine::AddDayChangedListener(listener);
    };
    return true;
}();

// Once, at the next change of the replay flag to false, every balance is published again.
void RepublishCurrenciesAfterReplay(GameEngine* engine) {
    // The flag's current value arrives on subscribing, normally false, and would pass the filter
    // as if a replay had just ended; Skip(1) drops it. For the same reason this must be called
    // before the replay starts, so that the next false is its end. AddTo ties the subscription to
    // the engine's life.
    auto subscription = LightSimulation::SimulationIsRunning()
                            .Skip(1)
                            .Where([](const bool& running) { return !running; })
                            .Take(1)
                            .Subscribe([](const bool&) { CurrencyManager::ForceUpdateCurrencies(); });
    Tinkerholt::AddTo(subscription, engine);
}

}  // namespace

void GameEngine::Awake() {
    Singleton<GameEngine>::Awake();
    // A second engine stops here and leaves the shared speed, the time source and the simulation's
    // setup to the first one.
    if (Instance() != this) return;
    if (ContentPack* pack = ContentPack::Current()) {
        // A configuration already set on the object wins; the content pack only fills the gaps.
        if (!_gameEngineConfig) _gameEngineConfig = pack->Get<GameEngineInfo>();
        if (!_simulationEngineConfig) _simulationEngineConfig = pack->Get<SimulationEngineInfo>();
    }
    if (!_gameEngineConfig || !_simulationEngineConfig)
        engine::Debug::LogError("[GameEngine] Created without its configuration: game time stands still");
    // The managers are looked up on the engine's own object, so they must be there before Awake
    // runs. A missing one is logged and the start goes on, but later calls such as ResetGame use
    // these pointers without a check.
    _timeManager = GetComponent<GameEngineTimeManager>();
    _actionsManager = GetComponent<GameEngineActionsManager>();
    _paxDensityManager = GetComponent<PaxDensityManager>();
    _buildables = GetComponent<IGameEngineBuildables>();
    _globalVehicles = GetComponent<IGameEngineGlobalVehicles>();
    _buildableManager = _buildables ? _buildables->AsBuildableManager() : nullptr;
    _globalVehiclesManager = _globalVehicles ? _globalVehicles->AsGlobalVehiclesManager() : nullptr;
    if (!_timeManager || !_actionsManager || !_paxDensityManager || !_buildableManager || !_globalVehiclesManager)
        engine::Debug::LogError("[GameEngine] A manager is missing on the engine's object");
    LightSimulation::Init(_simulationEngineConfig);
    // Comes after the configuration is found, since DefaultSpeed reads it from the instance and
    // gives 0 without it.
    State().speed = DefaultSpeed();
    DatabaseUserSave::SetGameTimeSource({[] { return GameEngine::GetTime(); }, [] { return GameEngine::SkippingTime(); }});
}

void GameEngine::OnDestroy() { DatabaseUserSave::SetGameTimeSource({}); }

int GameEngine::Speed() { return State().speed; }
void GameEngine::SetSpeed(int speed) { State().speed = speed; }

int GameEngine::DefaultSpeed() {
    GameEngine* e = Engine();
    return e && e->_gameEngineConfig ? e->_gameEngineConfig->GameSpeed() : 0;
}
// A held speed replaces the default only while it is above 0. HoldPlaySpeed(3) makes this return
// 3; HoldPlaySpeed(0), or a negative number, which is stored as 0, brings the default back.
int GameEngine::PlaySpeed() { return State().heldPlaySpeed > 0 ? State().heldPlaySpeed : DefaultSpeed(); }
void GameEngine::HoldPlaySpeed(int speed) { State().heldPlaySpeed = std::max(0, speed); }
int64_t GameEngine::SimulationThreshold() {
    GameEngine* e = Engine();
    return e && e->_simulationEngineConfig ? e->_simulationEngineConfig->SimulationThreshold() : 0;
}
int64_t GameEngine::NotificationXSecondsBeforeSimulationLimit() {
    GameEngine* e = Engine();
    return e && e->_simulationEngineConfig ? e->_simulationEngineConfig->NotificationXSecondsBeforeSimulationLimit() : 0;
}
int GameEngine::EmptyDaysBeforeTurnOff() {
    GameEngine* e = Engine();
    return e && e->_simulationEngineConfig ? e->_simulationEngineConfig->EmptyDaysBeforeTurnOff() : 0;
}
int GameEngine::CatchUpSpeedMultiplier() {
    GameEngine* e = Engine();
    // The fallback is 1 where the neighbouring settings use 0, because this value is a factor: 0
    // would set the catch-up speed to 0.
    return e && e->_simulationEngineConfig ? e->_simulationEngineConfig->CatchUpSpeedMultiplier() : 1;
}
int64_t GameEngine::SimulationDurationLimit() {
    GameEngine* e = Engine();
    return e && e->_simulationEngineConfig ? e->_simulationEngineConfig->SimulationDurationLimit() : 0;
}
bool GameEngine::SkippingTime() {
    GameEngine* e = Engine();
    return e && e->_timeManager && e->_timeManager->SkippingTime();
}
// The pointer leads into the time manager, which keeps ownership. It is null without an engine or
// a time manager, so callers have to check it.
GameDate* GameEngine::GetGameDate() {
    GameEngine* e = Engine();
    return e && e->_timeManager ? &e->_timeManager->GetGameDate() : nullptr;
}
DateTime GameEngine::GameStartOriginalDate() {
    GameDate* date = GetGameDate();
    // Without an engine a temporary date with no configuration answers, which gives 1970-01-01
    // 06:00.
    return date ? date->GameStartOriginalDate() : GameDate(nullptr).GameStartOriginalDate();
}

int64_t GameEngine::GetTime() {
    GameDate* date = GetGameDate();
    // The default date lies in year 1 and counts as 1980-01-01, so the clock stands still at that
    // moment.
    if (!date) return Utils::DateTimeToTimestamp(DateTime());
    // Asked several times by every passenger's step: the seconds of a UTC date after the floor
    // year (a function of its ticks alone) are worked out once a date.
    static const int64_t afterFloorYear = DateTime(1981, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks();
    const DateTime& now = date->Date.Value();
    // Earlier dates and dates that are not UTC take the full conversion on each call, as their
    // result may depend on more than the ticks. This also covers the year 1 date held before Init.
    if (now.Kind() != DateTimeKind::Utc || now.Ticks() < afterFloorYear) return Utils::DateTimeToTimestamp(now);
    struct Last {
        // No date that gets this far has negative ticks, so the first call always works its
        // seconds out.
        int64_t ticks = -1;
        int64_t seconds = 0;
    };
    // One pair per thread, so threads do not overwrite each other's ticks and seconds. Ticks and
    // seconds must stay together: a hit returns the seconds without converting again.
    thread_local Last last;
    if (now.Ticks() != last.ticks) {
        last.seconds = Utils::DateTimeToTimestamp(now);
        last.ticks = now.Ticks();
    }
    return last.seconds;
}

int GameEngine::GetActiveBuildableCount(const std::string& buildableId, bool includeClosed) {
    GameEngine* e = Engine();
    if (!e || !e->_buildables) return 0;
    return e->_buildables->ActiveBuildableCount(buildableId, includeClosed);
}

DateTime GameEngine::GetIrlDateTime(DateTime gameDate, DateTimeKind kind) {
    GameEngine* e = Engine();
    return e && e->_timeManager ? e->_timeManager->GetIrlDateTime(gameDate, kind) : DateTime();
}

void GameEngine::InitGameDate(int64_t timestamp) {
    if (GameEngine* e = Engine()) e->_timeManager->InitGameDate(timestamp);
}
void GameEngine::RestoreDateFromSave(DatabaseUserSave& userSave) {
    if (GameEngine* e = Engine()) e->_timeManager->RestoreDateFromSave(userSave);
}
void GameEngine::CatchUpGameDate(DatabaseUserSave& userSave) {
    // Passes no bound, so the date is not limited here by the last landing, unlike the overloads
    // that take closeAirportIfNeeded.
    if (GameEngine* e = Engine()) e->_timeManager->CatchUpGameDate(userSave, std::nullopt);
}
int64_t GameEngine::CatchUpGameDate(DatabaseUserSave& userSave, bool closeAirportIfNeeded) {
    return CatchUpGameDate(userSave.GameSavedDate(), userSave.IrlSavedDate(), closeAirportIfNeeded);
}

int64_t GameEngine::CatchUpGameDate(int64_t gameSavedDate, int64_t irlSavedDate, bool closeAirportIfNeeded) {
    GameEngine* e = Engine();
    if (!e) return 0;
    std::optional<int64_t> bound;
    // The bound is worked out from the flights in memory, so it reflects the flight list as it
    // stands at this call. After a ResetGame that emptied the list, it would rest on the saved
    // date alone.
    if (closeAirportIfNeeded) bound = CatchUpBound(gameSavedDate);
    return e->_timeManager->CatchUpGameDate(gameSavedDate, irlSavedDate, bound);
}

// Gives the latest game time a catch-up may be held to: the end of the day of the last expected
// landing, plus the configured empty days. With no landing ahead, the day of the saved date
// counts.
int64_t GameEngine::CatchUpBound(int64_t gameSavedDate) {
    int64_t lastLanding = gameSavedDate;
    for (const IFlight* flight : SimulationEngine::FlightList()) {
        // Cancelled flights will not land, and a nonzero take-off end time means the flight has
        // already left, so neither extends the bound.
        if (!flight || flight->IsCancelled() || flight->RealTakeOffEndTime() != 0) continue;
        if (flight->TheoreticalLandingStartTime() > gameSavedDate)
            lastLanding = std::max(lastLanding, flight->TheoreticalLandingStartTime());
    }
    // Start of the day after the last landing (UTC), plus the empty days.
    auto floorDiv = [](int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
    // A landing at 200000 falls in day 2, since 200000 / 86400 rounds down to 2, so the day ends
    // at 3 * 86400 = 259200. With two empty days the bound is 432000. A landing exactly at
    // midnight, 172800, still counts as day 2 and gives the same result. Rounding down, not toward
    // zero, keeps this right before 1970: -1 is in day -1, which ends at 0.
    const int64_t endOfDay = (floorDiv(lastLanding, kSecondsPerDay) + 1) * kSecondsPerDay;
    const int64_t bound = endOfDay + int64_t{EmptyDaysBeforeTurnOff()} * kSecondsPerDay;
    // Keeps the bound after the saved date even if the configured number of empty days is
    // negative.
    return std::max(bound, gameSavedDate + 1);
}

void GameEngine::AddDayChangedListener(const Listener& listener) {
    if (GameEngine* e = Engine()) e->_timeManager->AddDayChangedListener(listener);
}
void GameEngine::RemoveDayChangedListener(const Listener& listener) {
    if (GameEngine* e = Engine()) e->_timeManager->RemoveDayChangedListener(listener);
}
void GameEngine::AddHourChangedListener(const Listener& listener) {
    if (GameEngine* e = Engine()) e->_timeManager->AddHourChangedListener(listener);
}
void GameEngine::RemoveHourChangedListener(const Listener& listener) {
    if (GameEngine* e = Engine()) e->_timeManager->RemoveHourChangedListener(listener);
}

void GameEngine::UpdateGameSpeed(int speed) {
    // Stored before anyone is told, so a passenger hook or listener that reads Speed() already
    // sees the new value.
    State().speed = speed;
    if (GameEngine* e = Engine()) {
        for (int i = 0; i < e->passengers_.Count(); ++i)
            if (Passenger* passenger = e->passengers_.Get(i); passenger && GameEngineSceneHooks::UpdatePassengerAgentSpeed())
                GameEngineSceneHooks::UpdatePassengerAgentSpeed()(passenger);
    }
    // By number, looked up afresh each time: a callback may remove itself or another.
    std::vector<int> registrations;
    // The numbers are collected before the first call, so a listener added during the telling is
    // not told of this change, and one removed before its turn is skipped.
    for (const auto& [id, callback] : State().onGameEngineSpeedChanged) registrations.push_back(id);
    for (const int id : registrations) {
        auto& callbacks = State().onGameEngineSpeedChanged;
        const auto it = std::find_if(callbacks.begin(), callbacks.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == callbacks.end() || !it->second) continue;
        // The callback is copied because it may remove itself or add another while it runs, either
        // of which can destroy or move the stored one.
        const std::function<void(float)> callback = it->second;
        callback(static_cast<float>(speed));
    }
}

// The returned number is the only handle for removing the callback, so the caller has to keep it.
// Numbers start at 1, which leaves 0 free to mean no registration.
int GameEngine::SubscribeOnGameEngineSpeedChanged(std::function<void(float)> callback) {
    const int id = State().nextRegistration++;
    State().onGameEngineSpeedChanged.emplace_back(id, std::move(callback));
    return id;
}

void GameEngine::UnsubscribeOnGameEngineSpeedChanged(int registration) {
    // The entry is erased at once, even in the middle of a telling. UpdateGameSpeed allows for
    // this by holding numbers and not iterators. An unknown number changes nothing.
    auto& callbacks = State().onGameEngineSpeedChanged;
    callbacks.erase(std::remove_if(callbacks.begin(), callbacks.end(), [registration](const auto& entry) { return entry.first == registration; }),
                    callbacks.end());
}

void GameEngine::RunSimulation(DatabaseUserSave& userSave, std::function<void()> onSimulationCompleted) {
    RunSimulation(userSave.GameSavedDate(), std::move(onSimulationCompleted));
}

void GameEngine::RunSimulation(int64_t gameSavedDate, std::function<void()> onSimulationCompleted) {
    // The new callback is dropped here, not queued: a caller that relies on its completion must
    // make sure no replay is under way.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    // The replay covers the span from the saved date to the current game time, so the date must be
    // moved before this call. Otherwise the two ends would be equal and there would be nothing to
    // replay.
    LightSimulation::RunSimulations(gameSavedDate, GetTime(), std::move(onSimulationCompleted));
}

// The order matters. The world is emptied before the date moves, the date moves before the replay
// reads its end time from it, and the currency subscription is in place before the replay flag can
// change. The pause is lifted only when the replay completes.
void GameEngine::CatchUpDateAndRunSimulation(DatabaseUserSave& userSave) {
    ResetGame();
    CatchUpGameDate(userSave, true);
    _actionsManager->SubscribeToGameDate();
    RepublishCurrenciesAfterReplay(this);
    if (GameEngineSceneHooks::CloseAllUiPopups()) GameEngineSceneHooks::CloseAllUiPopups()();
    GameEngineActionsManager* actions = _actionsManager;
    RunSimulation(userSave, [actions] {
        actions->ClearAlreadyDoneGameEngineActions();
        GameFocusManager::GameIsPaused().SetValue(false);
    });
}

void GameEngine::SkipTime(int64_t secondsToSkip) {
    DatabaseUserSave* userSave = UserSaveManager::UserSave();
    if (!userSave) {
        engine::Debug::LogError("[GameEngine] Cannot skip time: no save is open");
        return;
    }
    SkipTime(*userSave, secondsToSkip);
}

void GameEngine::SkipTime(DatabaseUserSave& userSave, int64_t secondsToSkip) {
    if (_timeManager->SkippingTime()) return;
    // A skip replays from the saved date: it would overlap the replay or catch-up under way.
    if (LightSimulation::SimulationIsRunning().Value() || GameCatchUp::CatchUpIsRunning().Value()) {
        engine::Debug::LogWarning("[GameEngine] Time is not skipped while an offline replay or a catch-up runs");
        return;
    }
    // Raised before the reset and the date change, so code that asks SkippingTime() during either
    // already gets true. It also makes a second call return at the top.
    _timeManager->SetSkippingTime(true);
    // The save's table of flights in progress is rewritten here once the save offers that write.
    ResetGame();
    _timeManager->SkipTime(userSave, secondsToSkip);
    _actionsManager->SubscribeToGameDate();
    RepublishCurrenciesAfterReplay(this);
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, "Run simulation from skip time");
    GameEngineActionsManager* actions = _actionsManager;
    // The completion may run after the engine is gone, so it goes through a reference that is
    // checked before each use and not through a plain this.
    engine::Ref<GameEngine> self(this);
    RunSimulation(userSave, [actions, self] {
        actions->ClearAlreadyDoneGameEngineActions();
        GameFocusManager::GameIsPaused().SetValue(false);
        // The flag stays up until the next frame, so whatever reacts to the end of the replay in
        // this frame still sees a skip in progress.
        auto done = rx::NextFrame().Subscribe([self](const rx::Unit&) {
            if (GameEngine* engine = self.Get()) engine->_timeManager->SetSkippingTime(false);
        });
        if (GameEngine* engine = self.Get()) Tinkerholt::AddTo(done, engine);
    });
}

PaxDensityProgress* GameEngine::CreatePaxDensityProgress(PAXFlight& flight, Pellumbra::PassengerFlow passengerFlow) {
    GameEngine* engine = Instance();
    if (!engine) return nullptr;
    // The progress stays with the density manager; callers get a plain pointer, or null without an
    // engine, and must not delete it.
    return &engine->_paxDensityManager->CreatePaxDensityProgress(flight, std::move(passengerFlow));
}

void GameEngine::RemovePaxDensity(const PAXFlight& flight) {
    if (GameEngine* engine = Instance()) engine->_paxDensityManager->RemovePaxDensity(flight);
}

void GameEngine::RunGameCatchUp(DatabaseUserSave& userSave, int64_t timePassedSinceLastSession) {
    GameCatchUp::RunGameCatchUp(userSave, timePassedSinceLastSession, CatchUpSpeedMultiplier());
}

// Both time jumps begin here. The simulation engine is reset last, after the passengers, aircraft
// and densities have been removed.
void GameEngine::ResetGame() {
    // The waits go first: the resets below free the runway and its end link, which would fire a
    // held landing's wait and book a delay for a world that is being emptied.
    _actionsManager->DisposeGameDateSubscription();
    ResetPassengers();
    ResetAircraftList();
    _paxDensityManager->ResetPaxDensities();
    SimulationEngine::ResetGame();
}

void GameEngine::ResetPassengers() {
    // Runs from the end because the removal hook may take entries out of this same list. If
    // removing index 4 of 5 takes three entries out, the count is 2, and the check below skips 3
    // and 2 and goes on at 1. Clear then drops whatever the hook left, which is everything when no
    // hook is set.
    for (int i = passengers_.Count() - 1; i >= 0; --i) {
        if (i >= passengers_.Count()) continue;
        if (Passenger* passenger = passengers_.Get(i); passenger && GameEngineSceneHooks::RemovePassenger())
            GameEngineSceneHooks::RemovePassenger()(passenger);
    }
    passengers_.Clear();
}

void GameEngine::ResetAircraftList() {
    while (aircraftList_.Count() > 0) {
        // One pass should shorten the list by exactly one. With 3 aircraft, 2 should remain,
        // whether the hook took the last one out itself or left it to the code below.
        const int expected = aircraftList_.Count() - 1;
        Aircraft* last = aircraftList_.Get(aircraftList_.Count() - 1);
        if (last && GameEngineSceneHooks::RemoveAircraft()) GameEngineSceneHooks::RemoveAircraft()(last);
        // Part of the removal: an aircraft whose scene object has not left the list yet (its
        // destruction may be deferred) is taken out here, so that the loop always ends.
        if (aircraftList_.Count() > 0 && aircraftList_.Get(aircraftList_.Count() - 1) == last &&
            aircraftList_.Count() > expected)
            aircraftList_.RemoveAt(aircraftList_.Count() - 1);
        const int actual = aircraftList_.Count();
        // A lower count means that one removal took out several entries, for example because the
        // same aircraft was listed twice. It is reported and the loop goes on with what is left.
        if (actual != expected) {
            DebugUtils::ReportIssue(AircraftListDuplicateCustomException(DebugUtils::CreateDebugMessage(
                AircraftListDuplicateCustomException::MultipleRemovedReason(expected, actual))));
            // Whatever else stayed in the list is still emptied: the count never grows here.
            if (actual > expected) aircraftList_.RemoveAt(actual - 1);
        }
    }
    aircraftList_.Clear();
}

std::vector<EnginePushbackTruck*> GameEngine::GetAllUsablePushbackTrucks() const {
    // Without the vehicles component the caller gets an empty list, so it can loop over the result
    // without a check.
    return _globalVehicles ? _globalVehicles->UsablePushbackTrucks() : std::vector<EnginePushbackTruck*>();
}

std::vector<EngineStairTruck*> GameEngine::GetAllUsableStairTrucks() const {
    return _globalVehicles ? _globalVehicles->UsableStairTrucks() : std::vector<EngineStairTruck*>();
}

// Each hook is an empty function until something assigns it through the returned reference.
// Calling an empty std::function throws, so the engine tests a hook before using it.
std::function<void(Passenger*)>& GameEngineSceneHooks::UpdatePassengerAgentSpeed() {
    static std::function<void(Passenger*)> hook;
    return hook;
}
std::function<void(Passenger*)>& GameEngineSceneHooks::RemovePassenger() {
    static std::function<void(Passenger*)> hook;
    return hook;
}
std::function<void(Aircraft*)>& GameEngineSceneHooks::RemoveAircraft() {
    static std::function<void(Aircraft*)> hook;
    return hook;
}
std::function<void()>& GameEngineSceneHooks::CloseAllUiPopups() {
    static std::function<void()> hook;
    return hook;
}

std::string GameEngine::StatusLine() {
    GameDate* date = GetGameDate();
    // Still answers without an engine, with the default date of year 1, so it can be logged at any
    // time.
    const DateTime value = date ? date->Date.Value() : DateTime();
    return "Game date " + value.ToString("yyyy-MM-dd HH:mm:ss") + " (" + value.ToString("dddd") + "), speed " +
           std::to_string(Speed()) + GameEventLog::TotalsText();
}

void GameEngine::LogStatusEveryGameHour() {
    // The kept listener doubles as the mark that logging is on, so calling this again does not
    // print each hour twice.
    if (statusListener_) return;
    statusListener_ = GameEngineTimeManager::MakeListener([] { engine::Debug::Log("[GameEngine] " + StatusLine()); });
    _timeManager->AddHourChangedListener(statusListener_);
}

}  // namespace airport
