/*
 * Keeps one process-wide state, made of counters and an optional text file, and feeds it from
 * callbacks. StartListening hooks into the messenger, the engine's aircraft list and the currency,
 * level and mission managers; the handlers end in the static event methods, which raise a counter
 * where the event has one and then pass a line to Write. Without an open file the line is dropped,
 * yet the counting goes on. Money is the exception: its totals are queried from the save's ledger
 * whenever they are asked for, over the rows after the mark that MarkLedgerStart took.
 */
#include "game/simulation/core/GameEventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftModel.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/Utils.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/services/progression/Currency.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Value.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/core/PAXFlight.h"

namespace airport {
namespace {

// Everything the log remembers between calls. The listener ids and subscriptions are kept because
// StopListening needs them to unhook again.
struct State {
    GameEventLog::Totals totals;
    int64_t ledgerStartRowId = 0;  // the last ledger row before this run
    std::FILE* file = nullptr;
    // Stays set after one failed write until the next file is opened, so that CloseFile can report
    // it.
    bool writeFailed = false;
    // Two paths can report the same landing, the message and the aircraft list; the flight id kept
    // here lets only the first one count.
    std::set<std::string> landed;  // flights whose landing was counted
    bool listening = false;
    platform::ListenerId landedListener{};
    platform::ListenerId tookOffListener{};
    platform::ListenerId boardedListener{};
    rx::Disposable listedAircraft;
    std::vector<rx::Disposable> missions;
};
// Built at the first call, so it is ready whenever another static object's setup or the reset
// callback asks for it.
State& Get() {
    static State state;
    return state;
}

// The order matters: the listener ids and the raw file pointer live in the state, so unhooking and
// closing have to come before it is overwritten.
const RuntimeReset kReset("simulation.GameEventLog", [] {
    GameEventLog::StopListening();
    GameEventLog::CloseFile();
    Get() = State{};
});

std::string TimeText(int64_t time) { return Utils::ToDateTime(time, DateTimeKind::Utc).ToString("yyyy-MM-dd HH:mm:ss"); }

void Write(int64_t time, const std::string& text) {
    State& state = Get();
    if (!state.file) return;
    const std::string line = TimeText(time) + " " + text + "\n";
    // The stream is buffered, so a full disk may show up only when the file is closed; CloseFile
    // checks that as well.
    if (std::fwrite(line.data(), 1, line.size(), state.file) != line.size()) state.writeFailed = true;
}

// The same, the line's text made only when a log file takes it: the replay tells thousands of
// passengers' events a chunk, with no file open in most runs.
template <class MakeText>
void WriteMade(int64_t time, MakeText&& makeText) {
    // Write makes the same check, but by then the text would already have been built.
    if (!Get().file) return;
    Write(time, makeText());
}

// By contract and planned landing: a flight id holds its ramp's unique id, which differs between
// new games.
std::string FlightText(const IFlight& flight) {
    return "flight of " + flight.GetContractId() + " planned " + TimeText(flight.TheoreticalLandingStartTime());
}

// "Flight Landed" names only the aircraft model: the flight is the one whose landing starts now.
void OnFlightLanded() {
    const int64_t now = GameEngine::GetTime();
    for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList()) {
        IFlight* flight = aircraft ? aircraft->GetFlight() : nullptr;
        // The start time must equal the current game second exactly. Several aircraft may start
        // landing in that second: the first message then counts all those listed, and the later
        // ones find them in the landed set.
        if (!flight || flight->RealLandingStartTime() != now || Get().landed.count(flight->FlightId())) continue;
        GameEventLog::FlightLanded(*flight, now);
    }
}

// A live landing lists its aircraft once the landing has started (after "Flight Landed").
void OnAircraftListed(IEngineAircraft* aircraft) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    IFlight* flight = aircraft ? aircraft->GetFlight() : nullptr;
    const int64_t now = GameEngine::GetTime();
    // The same test as in OnFlightLanded, for an aircraft that was not in the list yet when the
    // message came. Whichever path finds the flight first counts it.
    if (!flight || flight->RealLandingStartTime() != now || Get().landed.count(flight->FlightId())) return;
    GameEventLog::FlightLanded(*flight, now);
}

}  // namespace

namespace {

// The dollars this run earned and paid, as its ledger rows hold them; the last figures stay when
// the save cannot answer.
void ReadMoneyFromLedger(GameEventLog::Totals& totals, int64_t afterRowId) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    const Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    // Leaves before touching the totals, so a closed save does not set them back to 0.
    if (!save || save->IsDisposed() || !dollar || !dollar->Info()) return;
    try {
        // SUM over no rows is NULL in SQL, hence the IFNULL around each sum. Rows of 500, 400 and
        // -300 after the mark give 900 earned and 300 paid; a row of 0 adds to neither.
        save->Database().ExecuteBound(
            "SELECT IFNULL(SUM(CASE WHEN value > 0 THEN value END), 0), IFNULL(SUM(CASE WHEN value < 0 THEN -value END), 0) "
            "FROM financial_operation WHERE rowid > ? AND currency_id IS ?",
            {Ledgerwick::BoundValue::Integer(afterRowId), Ledgerwick::BoundValue::Text(dollar->Info()->Id())},
            [&totals](const Ledgerwick::DataReader& row) {
                totals.moneyEarned = row.GetInt64(0);
                totals.moneyPaid = row.GetInt64(1);
            });
    } catch (const std::exception& error) {
        // Logged and not passed on, so a failed query does not stop the caller from showing the
        // other totals.
        engine::Debug::LogError(std::string("[GameEventLog] Cannot read the money from the ledger: ") + error.what());
    }
}

}  // namespace

// Each call runs a ledger query. The reference points at the live state, so later events change
// what the caller sees; copy it to keep a snapshot.
const GameEventLog::Totals& GameEventLog::GetTotals() {
    ReadMoneyFromLedger(Get().totals, Get().ledgerStartRowId);
    return Get().totals;
}

void GameEventLog::MarkLedgerStart() {
    // Cleared first: without an open save, or after a failed query, the mark is 0 and every ledger
    // row with a positive row id counts as this run's. An empty table gives 0 too.
    Get().ledgerStartRowId = 0;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save || save->IsDisposed()) return;
    try {
        save->Database().ExecuteBound("SELECT IFNULL(MAX(rowid), 0) FROM financial_operation", {},
                                      [](const Ledgerwick::DataReader& row) { Get().ledgerStartRowId = row.GetInt64(0); });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[GameEventLog] Cannot read the ledger: ") + error.what());
    }
}

// An empty string means success. The earlier file is closed before the new path is looked at, so a
// refused path leaves no file open.
std::string GameEventLog::OpenFile(const std::string& path) {
    CloseFile();
    if (path.empty()) return "no path given";
    struct stat info {};
    // Checked before opening, so that a folder or device is refused without being opened. A failed
    // stat is let through, because a missing file is the normal case and open creates it.
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file";
    // Non-blocking, so that a FIFO that appeared since is refused at once instead of waiting.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    // Asks the descriptor and not the path, which may have come to name something else since the
    // first check.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return "it is not a regular file";
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here on the stream owns the descriptor, and fclose closes both. If no stream could be
    // made, the descriptor still has to be closed by hand.
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        // Copied before the close, which may overwrite errno.
        const std::string reason = std::strerror(errno);
        ::close(fd);
        return reason;
    }
    Get().file = file;
    Get().writeFailed = false;
    return {};
}

// With no file open it repeats the last verdict, so a second call gives the same answer as the
// first. It returns true when nothing was ever opened.
bool GameEventLog::CloseFile() {
    State& state = Get();
    if (!state.file) return !state.writeFailed;
    if (std::fclose(state.file) != 0) state.writeFailed = true;
    // The stream is gone even when fclose fails, so the pointer must not be used again.
    state.file = nullptr;
    return !state.writeFailed;
}

void GameEventLog::StartListening() {
    State& state = Get();
    // A second round would overwrite the stored ids and leave the first listeners with no way to
    // remove them.
    if (state.listening) return;
    state.listening = true;
    state.landedListener = platform::Messenger::AddListener<IAircraftModel*>(BroadcastEvents::FlightLanded,
                                                                             [](IAircraftModel* const&) { OnFlightLanded(); });
    state.listedAircraft = SimulationEngine::EngineAircraftAdded().Subscribe([](IEngineAircraft* aircraft) { OnAircraftListed(aircraft); });
    // The offline replay writes each take-off itself, at its time; a boarding it tells is dated
    // by the passenger's exit from its boarding desk, since game time stands still meanwhile.
    state.tookOffListener = platform::Messenger::AddListener<IFlight*>(BroadcastEvents::FlightTookOff, [](IFlight* const& flight) {
        // Checked at each event, since replays come and go while the listener stays registered.
        if (flight && !LightSimulation::SimulationIsRunning().Value()) FlightTookOff(*flight, GameEngine::GetTime());
    });
    state.boardedListener = platform::Messenger::AddListener<EnginePassenger*>(
        BroadcastEvents::PAXBoarded, [](EnginePassenger* const& passenger) {
            if (!passenger) return;
            PassengerBoarded(*passenger,
                             LightSimulation::SimulationIsRunning().Value() ? passenger->BoardingDeskExitTime() : GameEngine::GetTime());
        });
    // The operation is turned into its ledger row first, because MoneyBooked reads the date, value
    // and category from the row's fields.
    CurrencyManager::SetOnOperationRecorded([](const FinancialOperation& operation) { MoneyBooked(FinancialOperationRow(operation)); });
    PlayerLevelManager::Listeners().experienceGained = [](int64_t granted, LevelingOperation operation, int64_t total) {
        ExperienceGained(granted, operation, total, GameEngine::GetTime());
    };
    PlayerLevelManager::Listeners().levelReached = [](int32_t level) { LevelReached(level, GameEngine::GetTime()); };
    // The mission subscriptions share one list, so a new one added here is disposed of by
    // StopListening without further code.
    state.missions.push_back(MissionManager::OnMissionStarted().Subscribe([](Mission* mission) {
        if (!mission || !mission->Data()) return;
        MissionEvent("started mission " + mission->Id() + " (" + Tinkerholt::Extensions::EnumNames<MissionType>::Name(mission->Data()->Type()) + ")");
        // Complete from its start: no announcement follows.
        if (mission->IsCompleted().Value()) MissionCompleted(mission->Id());
    }));
    state.missions.push_back(MissionManager::OnMissionCompleted().Subscribe([](const MissionData* mission) {
        if (mission) MissionCompleted(mission->Id());
    }));
    state.missions.push_back(MissionManager::OnMissionCollected().Subscribe([](Mission* mission) {
        if (!mission) return;
        // Counted here and not in MissionEvent, which only writes text and serves events that have
        // no counter.
        ++Get().totals.missionsCollected;
        MissionEvent("collected mission " + mission->Id());
    }));
    state.missions.push_back(MissionManager::OnDailyMissionsRenewed().Subscribe([](const rx::Unit&) { MissionEvent("renewed daily missions"); }));
    state.missions.push_back(MissionManager::OnDailyRewardsCollected().Subscribe([](const rx::Unit&) { MissionEvent("collected daily reward"); }));
}

void GameEventLog::MissionEvent(const std::string& text) { Write(GameEngine::GetTime(), text); }

void GameEventLog::NotificationsHandedOver(int handedOver, int saved) {
    Write(GameEngine::GetTime(), "notifications handed over " + std::to_string(handedOver) + ", saved " + std::to_string(saved));
}

// Reached from two handlers: the completion announcement, and the start of a mission that is
// already complete.
void GameEventLog::MissionCompleted(const std::string& missionId) {
    ++Get().totals.missionsCompleted;
    MissionEvent("completed mission " + missionId);
}

// Neither the counters nor the file are touched: totals can still be read, and direct calls to the
// event methods are still logged until CloseFile.
void GameEventLog::StopListening() {
    State& state = Get();
    if (!state.listening) return;
    state.listening = false;
    platform::Messenger::RemoveListener(BroadcastEvents::FlightLanded, state.landedListener);
    state.listedAircraft.Dispose();
    platform::Messenger::RemoveListener(BroadcastEvents::FlightTookOff, state.tookOffListener);
    platform::Messenger::RemoveListener(BroadcastEvents::PAXBoarded, state.boardedListener);
    CurrencyManager::SetOnOperationRecorded(nullptr);
    // Assigning an empty value clears the whole set of level listeners, not just the two set in
    // StartListening.
    PlayerLevelManager::Listeners() = {};
    for (rx::Disposable& subscription : state.missions) subscription.Dispose();
    state.missions.clear();
}

void GameEventLog::ExperienceGained(int64_t granted, LevelingOperation operation, int64_t total, int64_t time) {
    Write(time, "gained " + std::to_string(granted) + " experience " + std::string(Tinkerholt::Extensions::EnumNames<LevelingOperation>::Name(operation)) +
                    ", total " + std::to_string(total));
}

void GameEventLog::LevelReached(int32_t level, int64_t time) { Write(time, "reached level " + std::to_string(level)); }

void GameEventLog::FlightLanded(const IFlight& flight, int64_t time) {
    // insert reports false for an id it already holds, so a repeated landing neither counts nor
    // writes a second line. The set empties only with the runtime reset.
    if (!Get().landed.insert(flight.FlightId()).second) return;
    ++Get().totals.flightsLanded;
    // The event log holds every landing and take-off; the terminal shows them only when verbose.
    engine::Debug::LogVerbose("[Flights] Flight " + flight.FlightId() + " landed at " + TimeText(time));
    Write(time, "landed " + FlightText(flight));
}

namespace {
// Shared by the offered and signed lines, so both describe a contract in the same words. An empty
// game id is replaced by the contract's id, any type other than Regular reads as charter, and a
// missing aircraft model becomes "no model".
std::string ContractText(const ContractInfo& contract) {
    const bool regular = contract.ContractType() == ContractType::Regular;
    return "contract " + contract.Id() + " (" + (contract.GameId().empty() ? contract.Id() : contract.GameId()) + ") of " +
           contract.AirlineName() + ", " + (regular ? "regular" : "charter") + ", " + std::to_string(contract.GetTotalFlightCount()) +
           " flights, " + (contract.GetAircraftModel() ? contract.GetAircraftModel()->Name() : std::string("no model")) + ", " +
           std::to_string(contract.PaymentPerTakeOff()) + " a take-off";
}
}  // namespace

void GameEventLog::ContractOffered(const ContractInfo& contract, int64_t time) { Write(time, "offered " + ContractText(contract)); }

void GameEventLog::ContractSigned(const ContractInfo& contract, int64_t time) { Write(time, "signed " + ContractText(contract)); }

void GameEventLog::FlightPlanned(const IFlight& flight, int64_t time) { Write(time, "planned " + FlightText(flight)); }

void GameEventLog::FlightTookOff(const IFlight& flight, int64_t time) {
    // No set of seen flights guards this, unlike landings: each call counts, so a take-off must be
    // told once.
    ++Get().totals.flightsTookOff;
    engine::Debug::LogVerbose("[Flights] Flight " + flight.FlightId() + " took off at " + TimeText(time));
    Write(time, "took off " + FlightText(flight));
}

void GameEventLog::FlightScored(const IFlight& flight, FlightCompletionStatus status, int64_t penalty, int64_t time) {
    const auto index = static_cast<size_t>(status);
    // A verdict beyond the array is left out of the totals, but its line is still written. A
    // negative number becomes a huge index in the cast and fails the same test.
    if (index < Get().totals.flightsScored.size()) ++Get().totals.flightsScored[index];
    const bool broke = status == FlightCompletionStatus::Break || status == FlightCompletionStatus::CancelledAndBreak;
    // The text is made inside this call or not at all, so capturing the arguments by reference is
    // enough. The penalty appears only for the two verdicts that break the contract.
    WriteMade(time, [&] {
        return "scored " + FlightText(flight) + ": " + std::string(Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>::Name(status)) +
               (broke ? ", penalty " + std::to_string(penalty) : std::string());
    });
}

void GameEventLog::PassengerBoarded(const EnginePassenger& passenger, int64_t time) {
    // Counted outside the callback, which does not run without an open file.
    ++Get().totals.passengersBoarded;
    WriteMade(time, [&] {
        return "boarded passenger " + std::to_string(passenger.PassengerIndex()) + " of " +
               (passenger.Flight() ? FlightText(*passenger.Flight()) : std::string("no flight"));
    });
}

void GameEventLog::PassengerArrived(const EnginePassenger& passenger, int64_t time) {
    ++Get().totals.passengersArrived;
    // A passenger without a flight still gets a line, ending in "no flight".
    WriteMade(time, [&] {
        return "arrived passenger " + std::to_string(passenger.PassengerIndex()) + " of " +
               (passenger.Flight() ? FlightText(*passenger.Flight()) : std::string("no flight"));
    });
}

// Dated by the row and not by the current game time. No counter is raised, since the totals come
// from the ledger and would otherwise have two sources.
void GameEventLog::MoneyBooked(const FinancialOperationRow& operation) {
    WriteMade(operation._date, [&] {
        // The sign picks the word and is then dropped: -300 reads "paid 300", and 0 reads "earned
        // 0".
        return (operation._value >= 0 ? "earned " : "paid ") + std::to_string(operation._value >= 0 ? operation._value : -operation._value) +
               " " + operation._currencyId + " " + operation._operationId + " " + operation._category;
    });
}

// Begins with a comma because the text is meant to follow other text on the status line.
std::string GameEventLog::TotalsText() {
    const Totals& totals = GetTotals();  // the money read from the ledger
    int64_t scored = 0;
    std::string verdicts;
    for (size_t i = 0; i < totals.flightsScored.size(); ++i) {
        if (totals.flightsScored[i] == 0) continue;
        // The total is the sum over the verdicts, so counts of 3, 0 and 1 give "scored 4" with two
        // verdicts in the brackets. With nothing scored the brackets are left out.
        scored += totals.flightsScored[i];
        verdicts += (verdicts.empty() ? "" : ", ") +
                    std::string(Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>::Name(static_cast<FlightCompletionStatus>(i))) + " " +
                    std::to_string(totals.flightsScored[i]);
    }
    // Level and experience are read from the level manager at this moment; they are the player's
    // current standing and not what this run added.
    return ", flights landed " + std::to_string(totals.flightsLanded) + ", took off " + std::to_string(totals.flightsTookOff) +
           ", scored " + std::to_string(scored) + (verdicts.empty() ? "" : " (" + verdicts + ")") + ", passengers boarded " + std::to_string(totals.passengersBoarded) + ", arrived " +
           std::to_string(totals.passengersArrived) + ", money earned " + std::to_string(totals.moneyEarned) + ", paid " +
           std::to_string(totals.moneyPaid) + ", level " + std::to_string(PlayerLevelManager::CurrentLevel().Value()) + ", experience " +
           std::to_string(PlayerLevelManager::CurrentExperience()) + ", missions completed " + std::to_string(totals.missionsCompleted) +
           ", collected " + std::to_string(totals.missionsCollected);
}

}  // namespace airport
