#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/LiveAircraftTwins.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/data/profiler/MemoryUtils.h"
#include "game/data/tinkerholt/LogUtils.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveWriteException.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/FinancialOperationRow.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/rows/PlayerProgressRow.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/services/progression/ProgressRecording.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "game/simulation/core/LightSimulationGeneralAviation.h"
#include "game/simulation/core/LightSimulationPassengers.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/TaxiwayTrafficComputer.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/FuelRequestComputer.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/MealsRequestComputer.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EngineInspectionBuilding.h"
#include "game/simulation/vehicles/IEngineVehicle.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kDailyProcessingSecond = 86340;  // 23:59:00

// Hosts the replay's routines; lives on its own scene object kept across scene loads.
class LightSimulationRunner : public engine::MonoBehaviour {};

struct State {
    rx::ReactiveProperty<bool> simulationIsRunning{false};
    rx::ReactiveProperty<bool> saveAuthorized{false};
    rx::ReactiveProperty<std::string> simulationState{std::string()};
    rx::ReactiveProperty<int32_t> aircraftSimulatedCount{0};
    std::unique_ptr<SimulationResult> result;
    const SimulationEngineInfo* config = nullptr;

    int64_t simulationStartTime = 0;
    int64_t replaySaveDate = 0;  // the game date of the save the replay catches up
    int64_t simulationCurrentDate = 0;
    std::vector<int64_t> simulationEndDates;
    int32_t simulationsCount = 0;
    std::function<void()> simulationCompletedAction;
    int32_t aircraftToSimulateCount = 0;
    int32_t passengersToSimulateCount = 0;

    // The chunk's aircraft: owned here, listed by kind and all together.
    std::vector<std::unique_ptr<IEngineAircraft>> ownedAircraft;
    std::vector<IEngineAircraft*> allAircraft;
    std::vector<EngineAircraft*> paxAircraft;
    std::vector<GeneralAviationEngineAircraft*> gaAircraft;
    std::vector<EngineAircraft*> currentlyBoarding;
    std::vector<EngineAircraft*> withPaxMoneyToPay;
    std::vector<EnginePassenger*> onArrival;
    std::vector<EnginePassenger*> onDeparture;
    std::vector<CurrentFlightStateRow> currentFlightRows;

    // The replay's index of the flight list, so that a chunk's set-up visits only the flights its
    // window brings and those the previous chunk took, never the whole list again. It relies on
    // what the replay does to flights: a flight found cancelled or flown stays so, and a flight
    // not reached yet keeps its planned landing (the aircraft step moves only its own chunk's).
    // Any change of the list itself makes the next set-up scan the whole list and index it anew.
    struct FlightIndex {
        bool valid = false;
        uint64_t listVersion = 0;     // SimulationEngine::FlightListVersion() when indexed
        std::vector<IFlight*> flights;  // the list as indexed; the positions below point into it
        std::vector<std::pair<int64_t, uint32_t>> ahead;  // (planned landing, position) not reached yet, ascending
        size_t next = 0;              // first entry of `ahead` not reached yet
        std::vector<uint32_t> taken;  // positions the current chunk took, in list order
        std::vector<uint32_t> moved;  // reached, but planned past the chunk's end since they were indexed
        std::vector<uint32_t> candidates;
    } index;

    engine::Ref<LightSimulationRunner> runner;
    // The last replay's batch save failed: its result keeps the queued rows.
    bool batchSaveFailed = false;
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("simulation.LightSimulation", [] {
    if (LightSimulationRunner* runner = Get()->runner.Get()) engine::Object::DestroyImmediate(runner->gameObject());
    Get() = std::make_unique<State>();
});

// While a replay runs, the services book their money into its result instead of the save.
const bool kProgressRecording = [] {
    ProgressRecording& hooks = ProgressRecording::Hooks();
    hooks.offlineRunning = [] { return LightSimulation::SimulationIsRunning().Value(); };
    hooks.offlineLoss = []() -> int64_t* {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        return result ? &result->Loss : nullptr;
    };
    hooks.offlineIncome = []() -> int64_t* {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        return result ? &result->Income : nullptr;
    };
    hooks.addOfflineFinancialOperation = [](const FinancialOperation& operation) {
        if (SimulationResult* result = LightSimulation::GetSimulationResult()) result->NewFinancialOperations.emplace_back(operation);
    };
    return true;
}();

// The save's view of the replay: whether it runs, whether the batch save may write, and the rows
// the writers queue in its result.
const bool kSaveGameHooks = [] {
    SaveGameHooks& hooks = SaveGameHooks::Hooks();
    hooks.simulationRunning = [] { return LightSimulation::SimulationIsRunning().Value(); };
    hooks.saveAuthorized = [] { return LightSimulation::SaveAuthorized().Value(); };
    hooks.queueDelay = [](std::shared_ptr<ContractDelayRow> row) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result) return false;
        result->DelaysToInsert.push_back(std::move(row));
        return true;
    };
    hooks.queueContractUpdate = [](const std::string& contractId, std::shared_ptr<PlayerContractRow> row) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result) return false;
        result->ContractsToUpdate.AddOrReplace(contractId, std::move(row));
        return true;
    };
    hooks.queueContractObjective = [](std::shared_ptr<ContractObjectiveRow> row) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result || !row) return false;
        SimulationResult::IdPair key{row->ContractId(), row->ObjectiveId()};
        result->ContractObjectivesToUpdate.AddOrReplace(key, std::move(row));
        return true;
    };
    hooks.queueAirlineObjective = [](std::shared_ptr<AirlineObjectiveRow> row) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result || !row) return false;
        SimulationResult::IdPair key{row->AirlineId(), row->ObjectiveId()};
        result->AirlineObjectivesToUpdate.AddOrReplace(key, std::move(row));
        return true;
    };
    hooks.queueMission = [](std::shared_ptr<MissionRow> row) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result || !row) return false;
        const std::string key = row->ObjectiveId();
        result->MissionsToUpdate.AddOrReplace(key, std::move(row));
        return true;
    };
    hooks.queuedFlightPerformances = []() -> const std::vector<std::shared_ptr<FlightPerformanceRow>>* {
        const SimulationResult* result = LightSimulation::GetSimulationResult();
        return result ? &result->FlightPerformancesToInsert : nullptr;
    };
    hooks.queueFlightPerformance = [](const std::shared_ptr<FlightPerformanceRow>& performance,
                                      std::vector<FlightPerformanceObjectiveCompletionRow> completions,
                                      std::vector<FlightPerformanceServiceSatisfactionRow> satisfactions) {
        SimulationResult* result = LightSimulation::GetSimulationResult();
        if (!result) return false;
        result->FlightPerformancesToInsert.push_back(performance);
        for (auto& row : completions) result->FlightPerformanceObjectivesToInsert.push_back(std::make_shared<FlightPerformanceObjectiveCompletionRow>(std::move(row)));
        for (auto& row : satisfactions)
            result->FlightPerformanceServiceSatisfactionsToInsert.push_back(std::make_shared<FlightPerformanceServiceSatisfactionRow>(std::move(row)));
        for (const auto& row : performance->PaxThoughts) result->FlightPerformancePaxThoughtsToInsert.push_back(std::make_shared<FlightPerformancePaxThoughtRow>(row));
        for (const auto& row : performance->PaxSpendings) result->FlightPerformancePaxSpendingsToInsert.push_back(std::make_shared<FlightPerformancePaxSpendingRow>(row));
        for (const auto& row : performance->PaxNeeds) result->FlightPerformancePaxNeedsToInsert.push_back(std::make_shared<FlightPerformancePaxNeedsRow>(row));
        return true;
    };
    hooks.queuedFlightPerformanceObjectives = []() -> const std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>>* {
        const SimulationResult* result = LightSimulation::GetSimulationResult();
        return result ? &result->FlightPerformanceObjectivesToInsert : nullptr;
    };
    // The debug record keeps the real date it is made at, whatever game time it names.
    hooks.recordFlightLandedDebug = [](const std::string& description, int64_t) {
        PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightLanded, description);
    };
    return true;
}();

std::string FloatText(float value) { return NumberFormat::Format(value, "", CultureInfo::InvariantCulture()); }
std::string Localized(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

int64_t FloorDay(int64_t time) { return time / kSecondsPerDay - ((time % kSecondsPerDay != 0) && (time < 0)); }

LightSimulationRunner* Runner() {
    if (LightSimulationRunner* runner = Get()->runner.Get()) return runner;
    engine::GameObject* object = engine::GameObject::Create("LightSimulation");
    engine::Object::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<LightSimulationRunner>();
    Get()->runner = engine::Ref<LightSimulationRunner>(runner);
    return runner;
}

int64_t LandingOf(const IEngineAircraft* aircraft) {
    const IFlight* flight = aircraft->GetFlight();
    return flight ? std::max(flight->TheoreticalLandingStartTime(), flight->RealLandingStartTime()) : 0;
}

// When the passenger charges of a flight fall due: the end of its boarding, or the start of its
// pushback when the truck came later. A pushback begun before the chunk was paid for in an earlier one.
int64_t PaxChargesTime(const EngineAircraft& aircraft) {
    int64_t time = std::max(aircraft.EndOfBoarding(), aircraft.PushbackStartTime());
    if (const EnginePushbackTruck* truck = aircraft.PushbackTruck()) time = std::max(time, truck->PushbackStartTime());
    return time;
}

// ---- the steps ----

// The positions of the flights the chunk ending at `now` may take, in list order: the whole list
// when the index is missing or stale (it is then rebuilt), else the flights the previous chunk took,
// those whose landing had moved past its end, and those the chunk's window brings.
const std::vector<uint32_t>& ChunkCandidates(int64_t now, bool& rescan) {
    State::FlightIndex& index = Get()->index;
    std::vector<uint32_t>& candidates = index.candidates;
    candidates.clear();
    rescan = !index.valid || index.listVersion != SimulationEngine::FlightListVersion();
    if (rescan) {
        index.valid = true;
        index.listVersion = SimulationEngine::FlightListVersion();
        index.flights = SimulationEngine::Flights();
        index.ahead.clear();
        index.next = 0;
        index.moved.clear();
        candidates.resize(index.flights.size());
        for (uint32_t position = 0; position < candidates.size(); ++position) candidates[position] = position;
    } else {
        candidates.insert(candidates.end(), index.taken.begin(), index.taken.end());
        candidates.insert(candidates.end(), index.moved.begin(), index.moved.end());
        index.moved.clear();
        while (index.next < index.ahead.size() && index.ahead[index.next].first <= now)
            candidates.push_back(index.ahead[index.next++].second);
        std::sort(candidates.begin(), candidates.end());
    }
    index.taken.clear();
    return candidates;
}

engine::Routine InitSimulation(int64_t userSaveTime, int64_t now) {
    State& s = *Get();
    State::FlightIndex& index = s.index;
    // The pending fuel order completes at one game time for the whole replay: converted from the
    // save the replay catches up, not from each chunk's start.
    FuelRequestComputer::Init(s.replaySaveDate);
    // The service progress of the aircraft that were on the ground at the save, written by the
    // manual save; the fuel service and the service vehicles look their flight up in it.
    if (DatabaseUserSave* save = UserSaveManager::UserSave())
        s.currentFlightRows = save->FetchCurrentFlightsFromSave();
    else
        s.currentFlightRows.clear();
    bool rescan = false;
    for (const uint32_t position : ChunkCandidates(now, rescan)) {
        IFlight* flight = index.flights[position];
        if (!flight || flight->IsCancelled()) continue;
        if (flight->TheoreticalLandingStartTime() > now) {
            if (rescan)
                index.ahead.emplace_back(flight->TheoreticalLandingStartTime(), position);
            else
                index.moved.push_back(position);
            continue;
        }
        if (flight->RealTakeOffEndTime() != 0 && flight->RealTakeOffEndTime() <= userSaveTime) continue;
        index.taken.push_back(position);
        std::unique_ptr<IEngineAircraft> aircraft = AircraftGenerator::CreateEngineAircraft(*flight);
        if (auto* pax = dynamic_cast<EngineAircraft*>(aircraft.get())) {
            s.paxAircraft.push_back(pax);
        } else if (auto* ga = dynamic_cast<GeneralAviationEngineAircraft*>(aircraft.get())) {
            s.gaAircraft.push_back(ga);
        } else {
            engine::Debug::LogError(std::string(LightSimulation::kUnmanagedFlightError) + typeid(*flight).name());
            continue;
        }
        s.allAircraft.push_back(aircraft.get());
        s.ownedAircraft.push_back(std::move(aircraft));
    }
    if (rescan) std::sort(index.ahead.begin(), index.ahead.end());
    s.aircraftToSimulateCount = static_cast<int32_t>(s.paxAircraft.size() + s.gaAircraft.size());
    const std::vector<IEngineBuildable*> buildables = SimulationEngine::EngineBuildables();
    for (IEngineBuildable* buildable : buildables)
        if (buildable) buildable->SetupForSimulation();
    EnginePassenger::SetupShopsForSimulation();
    co_yield engine::NextFrame{};
}

void ShowAircraftProgress() {
    LightSimulation::UpdateSimulationText(
        Lingwell::LocalizedString::FromKey("Loading/Simulation/AircraftsSimulated")
            .Replace("#CURRENT", Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(
                                     static_cast<int64_t>(Get()->aircraftSimulatedCount.Value())))
            .Replace("#TOTAL", Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(
                                   static_cast<int64_t>(Get()->aircraftToSimulateCount)))
            .ToString(),
        true);
}

engine::Routine SimulateAircraft(int64_t userSaveTime, int64_t now) {
    State& s = *Get();
    // Nothing to fly: the step ends at once, without a frame, its progress text as it was.
    if (s.allAircraft.empty()) co_return;
    const int perFrame = std::max(1, s.config ? s.config->MaxAircraftCountComputedPerFrame() : 20);
    // Landing order; an aircraft added during the step (a general-aviation flight scheduled by
    // another) joins at the end and is simulated too.
    std::stable_sort(s.allAircraft.begin(), s.allAircraft.end(),
                     [](const IEngineAircraft* a, const IEngineAircraft* b) { return LandingOf(a) < LandingOf(b); });
    // Late general-aviation traffic is estimated in one go from the first general-aviation
    // aircraft that comes after the last passenger aircraft and the last one already landed.
    size_t paxLeft = 0, gaLanded = 0;
    for (const IEngineAircraft* aircraft : s.allAircraft) {
        if (dynamic_cast<const EngineAircraft*>(aircraft)) ++paxLeft;
        else if (aircraft->GetFlight() && aircraft->GetFlight()->RealLandingStartTime() != 0) ++gaLanded;
    }
    bool gaEstimated = false;
    for (size_t i = 0; i < s.allAircraft.size(); ++i) {
        IEngineAircraft* aircraft = s.allAircraft[i];
        IFlight* flight = aircraft->GetFlight();
        const bool isGa = dynamic_cast<GeneralAviationEngineAircraft*>(aircraft) != nullptr;
        if (paxLeft > 0 || gaEstimated || gaLanded > 0) {
            if (isGa && flight && flight->RealLandingStartTime() != 0 && gaLanded > 0) --gaLanded;
        } else if (isGa && flight) {
            const std::vector<IEngineAircraft*> rest(s.allAircraft.begin() + static_cast<std::ptrdiff_t>(i), s.allAircraft.end());
            light_simulation_general_aviation::LightSimulateGeneralAviationEarnings(flight->TheoreticalLandingStartTime(), now, rest);
            gaEstimated = true;
        }
        auto* pax = dynamic_cast<EngineAircraft*>(aircraft);
        // A passenger flight cancelled since the chunk began (a broken contract's later flights)
        // is not flown: it would take off, pay and be scored for a flight that does not exist.
        const auto* paxFlight = dynamic_cast<const PAXFlight*>(flight);
        if (!(paxFlight && paxFlight->IsCancelled())) {
            // The aircraft books its take-off money itself, at its offline take-off end.
            const bool stillOnAirport = aircraft->RunLightSimulation(userSaveTime, now);
            if (flight && !flight->IsCancelled()) {
                if (s.result) s.result->FlightsToUpdate.push_back(flight);
                // The event log hears of each landing and take-off once: in the chunk whose span holds it.
                const int64_t landing = flight->RealLandingStartTime();
                if (landing > userSaveTime && landing <= now) GameEventLog::FlightLanded(*flight, landing);
                const int64_t takeOff = flight->RealTakeOffEndTime();
                if (takeOff > userSaveTime && takeOff <= now) GameEventLog::FlightTookOff(*flight, takeOff);
                // The passenger charges of a boarding that ended by now and that nothing booked yet
                // (play books them when the pushback starts, so an aircraft still boarding at now
                // pays there, once): the flight's mark says, not the save time, which play's
                // reckoning and the replay's place differently around the pushback.
                if (pax && static_cast<int>(pax->Status().Value()) >= static_cast<int>(AircraftStatus::WaitingForPushback) &&
                    pax->PaxChargesDueOffline(userSaveTime, PaxChargesTime(*pax)))
                    s.withPaxMoneyToPay.push_back(pax);
            }
            if (stillOnAirport && LightSimulation::IsLastSimulation()) {
                if (pax && pax->Status().Value() == AircraftStatus::Boarding) s.currentlyBoarding.push_back(pax);
                SimulationEngine::AddAircraft(aircraft);
            }
            light_simulation_passengers::AddPassengersToSimulationIfNeeded(now, *aircraft);
        }
        if (pax && paxLeft > 0) --paxLeft;
        s.aircraftSimulatedCount.SetValue(s.aircraftSimulatedCount.Value() + 1);
        // A frame after the first aircraft and then after every perFrame more; the text is only
        // shown at a frame, so it is set there (and once at the end) rather than for each aircraft.
        if (i % static_cast<size_t>(perFrame) == 0) {
            ShowAircraftProgress();
            co_yield engine::NextFrame{};
        }
    }
    ShowAircraftProgress();
}

engine::Routine EarnFlightPaxMoney() {
    LightSimulation::UpdateSimulationText(Localized("Loading/Simulation/EarningPaxFlightMoney"), true);
    co_yield engine::NextFrame{};
    for (EngineAircraft* aircraft : Get()->withPaxMoneyToPay) aircraft->BookPaxCharges(aircraft->EndOfBoarding(), false);
}

engine::Routine PayEquipmentsDailyCosts(int64_t userSaveTime, int64_t now) {
    LightSimulation::UpdateSimulationText(Localized("Loading/Simulation/DailyCosts"), true);
    co_yield engine::NextFrame{};
    // A day the save records as booked (by play before the save, or by an earlier chunk) is skipped.
    for (int64_t day = FloorDay(userSaveTime); day <= FloorDay(now) - 1; ++day)
        SimulationEngine::BookDailyProcessing(day * kSecondsPerDay + kDailyProcessingSecond, false);
}

engine::Routine RefillCateringBuildings(int64_t userSaveTime, int64_t now) {
    LightSimulation::UpdateSimulationText(Localized("Loading/Simulation/CateringRefill"), true);
    co_yield engine::NextFrame{};
    // The catering requests of the chunk have brought the stocks up to the last of them.
    const int64_t lastRefillDate = std::max(userSaveTime, MealsRequestComputer::LastMealsRequestTime());
    SimulationEngine::RefillCateringBuildings(lastRefillDate, now);
}

// ---- the end-of-replay batch save ----

// Ends the batch save without landing anything: the writes are rolled back, the result keeps
// its queued rows (the end of the chunk does not reset them), SaveAuthorized stays down (nothing
// of the replay is in the save) and the failure is reported once and stored as the start-up error.
void FailBatchSave(DatabaseUserSave* save, const std::string& reason) {
    if (save) save->RollbackBatchTransaction();
    // The days the replay booked are not in the save.
    SimulationEngine::ForgetDailyProcessingDay();
    Get()->batchSaveFailed = true;
    Get()->saveAuthorized.SetValue(false);
    // The exception logs its text as it is made: the failure is said once and reported once.
    const SaveWriteException failure("The offline replay's batch save failed and was rolled back; its results are kept: " + reason);
    DebugUtils::ReportIssue(failure);
    GameInitializationStatus::Error().SetValue(std::make_exception_ptr(failure));
}

template <class Key, class Row>
std::vector<std::shared_ptr<Row>> QueuedRows(const KeyedWriteQueue<Key, Row>& queue) {
    std::vector<std::shared_ptr<Row>> rows;
    rows.reserve(queue.Count());
    for (const auto& entry : queue.Entries()) rows.push_back(entry.second);
    return rows;
}

// The flown flights of the kind over both lists, each once: a general-aviation flight its ramp made
// during the replay is queued to be added and then to be updated.
size_t CountFlown(const std::vector<IFlight*>& added, const std::vector<IFlight*>& updated, bool generalAviation) {
    std::unordered_set<const IFlight*> counted;
    for (const std::vector<IFlight*>* flights : {&added, &updated})
        for (const IFlight* flight : *flights) {
            if (!flight || !flight->IsFlown()) continue;
            const bool isGa = dynamic_cast<const GeneralAviationFlight*>(flight) != nullptr;
            const bool isPax = dynamic_cast<const PAXFlight*>(flight) != nullptr;
            if (generalAviation ? isGa : isPax) counted.insert(flight);
        }
    return counted.size();
}

int32_t SaturatedCount(size_t count) {
    return count > static_cast<size_t>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                           : static_cast<int32_t>(count);
}

// The objective progress pass: each run-time objective of every contract the replay changed takes
// the average stored completion of its objective over the contract's flights, the queued ones
// included; its change is queued, or written, as any other. It runs once, before the queued
// performances are written: after that they would be both in the save and in the queue, and the
// average would count the replay's flights twice.
void SetObjectivesFromFlights(DatabaseUserSave& db, const SimulationResult& r) {
    for (const auto& [id, contract] : r.ContractsToUpdate.Entries()) {
        if (!contract) continue;
        for (const auto& objective : contract->Objectives)
            if (objective && objective->Data())
                objective->SetProgress(db.GetAverageForFlightPerformanceObjective(objective->ContractId(), objective->Data()->Id()));
    }
}

void ShowSaving(const char* key) { LightSimulation::UpdateSimulationText(Localized(key), false); }

// The save step of every chunk; only after the last one does it write. It opens one transaction
// on the save, writes the result's groups one per frame (writes by anything else in those frames
// join it) and commits after the last one. A failed write rolls everything back. SaveAuthorized
// rises once the batch has committed, so that whoever waits for it reads a save that holds the
// replay's rows.
engine::Routine SaveGameIfNeeded() {
    State& s = *Get();
    if (!LightSimulation::IsLastSimulation()) co_return;
    PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FinancialReportAvailable, "Simulation done");
    DatabaseUserSave* save = UserSaveManager::UserSave();
    SimulationResult* result = s.result.get();
    if (!save || save->IsDisposed() || !result) {
        FailBatchSave(nullptr, !result ? "there is no simulation result" : "no save is open");
        co_return;
    }
    try {
        save->BeginBatchTransaction();
    } catch (const std::exception& error) {
        FailBatchSave(nullptr, error.what());
        co_return;
    }
    // Runs one group of writes; false once the batch has failed (the routine then ends).
    auto group = [&s, result](const std::function<void(DatabaseUserSave&, SimulationResult&)>& writes) {
        DatabaseUserSave* current = UserSaveManager::UserSave();
        if (current == nullptr || current->IsDisposed() || !current->BatchTransactionOpen()) {
            FailBatchSave(current && !current->IsDisposed() ? current : nullptr, "the save was closed or replaced during the batch save");
            return false;
        }
        if (s.result.get() != result) {
            FailBatchSave(current, "the simulation result was replaced during the batch save");
            return false;
        }
        try {
            writes(*current, *result);
        } catch (const std::exception& error) {
            FailBatchSave(current, error.what());
            return false;
        }
        if (current->BatchFailure()) {
            FailBatchSave(current, *current->BatchFailure());
            return false;
        }
        return true;
    };

    ShowSaving("Loading/Simulation/SavingWear");
    co_yield engine::NextFrame{};
    // 1
    if (!group([](DatabaseUserSave&, SimulationResult&) { SimulationEngine::SaveEquipmentsWear(); })) co_return;
    ShowSaving("Loading/Simulation/SavingShopEarnings");
    co_yield engine::NextFrame{};
    // 2
    if (!group([](DatabaseUserSave& db, SimulationResult&) {
            for (EngineShop* shop : SimulationEngine::EngineShops())
                if (shop)
                    db.UpdateShopEarnings(shop->UID(), shop->TotalRentEarned.Value(), shop->TotalCashEarned.Value(),
                                          shop->DailyCustomers.Value(), shop->UncollectedEarnings.Value());
        }))
        co_return;
    ShowSaving("Loading/Simulation/SavingCurrencies");
    co_yield engine::NextFrame{};
    // 3
    // The balances with the record of the last day whose costs they paid.
    if (!group([](DatabaseUserSave& db, SimulationResult&) {
            db.UpdatePlayerCurrencies();
            if (const std::optional<int64_t> day = SimulationEngine::LastDailyProcessingDay()) db.UpdateDailyProcessingDay(*day);
        }))
        co_return;
    ShowSaving("Loading/Simulation/SavingExperience");
    co_yield engine::NextFrame{};
    // 4
    if (!group([](DatabaseUserSave& db, SimulationResult& r) {
            db.UpdatePlayerProgress(PlayerProgressRow::OfPlayer());
            if (r.ContractsToUpdate.Count() != 0) db.UpdateContracts(QueuedRows(r.ContractsToUpdate));
            SetObjectivesFromFlights(db, r);
        }))
        co_return;
    if (!result->NewFinancialOperations.empty()) {
        ShowSaving("Loading/Simulation/SavingFinancialOperations");
        co_yield engine::NextFrame{};
        // 5
        if (!group([](DatabaseUserSave& db, SimulationResult& r) { db.AddFinancialOperations(r.NewFinancialOperations); })) co_return;
        // The event log hears of the replay's money as it reaches the save.
        for (const FinancialOperationRow& operation : result->NewFinancialOperations) GameEventLog::MoneyBooked(operation);
    }
    ShowSaving("Loading/Simulation/SavingFlights");
    co_yield engine::NextFrame{};
    // 6
    size_t flightsAddedAtStep6 = 0;
    if (!group([&flightsAddedAtStep6](DatabaseUserSave& db, SimulationResult& r) {
            flightsAddedAtStep6 = r.FlightsToAdd.size();
            if (!r.FlightsToAdd.empty()) db.AddFlights(r.FlightsToAdd);
            PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, "Simulation UpdateFlights");
            if (!r.FlightsToUpdate.empty()) db.UpdateFlights(r.FlightsToUpdate);
            for (size_t i = 0; i < r.FlightsToDelete.size(); ++i)
                if (r.FlightsToDelete[i]) db.RemoveFlight(r.FlightsToDelete[i]->FlightId());
        }))
        co_return;
    ShowSaving("Loading/Simulation/SavingPax");
    co_yield engine::NextFrame{};
    // 7: the passenger totals are written once the player data hold them.
    if (!result->DelaysToInsert.empty()) {
        ShowSaving("Loading/Simulation/SavingDelays");
        co_yield engine::NextFrame{};
        // 8
        if (!group([](DatabaseUserSave& db, SimulationResult& r) { db.SaveDelays(r.DelaysToInsert); })) co_return;
    }
    ShowSaving("Loading/Simulation/SavingFlightPerformances");
    co_yield engine::NextFrame{};
    // 9
    if (!group([](DatabaseUserSave& db, SimulationResult& r) {
            PlayerHistoryData::RecordHistoryItemDebug(HistoryRecordId::FlightTookOff, "Simulation SaveFlightPerformances");
            if (!r.FlightPerformancesToInsert.empty()) db.SaveFlightPerformances(r.FlightPerformancesToInsert);
            if (!r.FlightPerformanceObjectivesToInsert.empty()) db.SaveFlightPerformanceObjectives(r.FlightPerformanceObjectivesToInsert);
            if (!r.FlightPerformanceServiceSatisfactionsToInsert.empty())
                db.SaveFlightPerformanceServiceSatisfactions(r.FlightPerformanceServiceSatisfactionsToInsert);
            if (!r.FlightPerformancePaxThoughtsToInsert.empty()) db.SaveFlightPerformancePaxThoughts(r.FlightPerformancePaxThoughtsToInsert);
            if (!r.FlightPerformancePaxSpendingsToInsert.empty()) db.SaveFlightPerformancePaxSpendings(r.FlightPerformancePaxSpendingsToInsert);
            if (!r.FlightPerformancePaxNeedsToInsert.empty()) db.SaveFlightPerformancePaxNeeds(r.FlightPerformancePaxNeedsToInsert);
        }))
        co_return;
    if (result->ContractsToUpdate.Count() != 0) {
        ShowSaving("Loading/Simulation/SavingContracts");
        co_yield engine::NextFrame{};
        // 10
        if (!group([](DatabaseUserSave& db, SimulationResult& r) { db.UpdateContracts(QueuedRows(r.ContractsToUpdate)); }))
            co_return;
    }
    ShowSaving("Loading/Simulation/SavingSatisfaction");
    co_yield engine::NextFrame{};
    // 11: the global satisfaction, which the contract ends moved without writing it.
    if (!group([](DatabaseUserSave& db, SimulationResult&) { db.UpdateSatisfaction(); })) co_return;
    ShowSaving("Loading/Simulation/SavingObjectives");
    co_yield engine::NextFrame{};
    // 12
    if (!group([](DatabaseUserSave& db, SimulationResult& r) {
            for (const auto& [key, row] : r.ContractObjectivesToUpdate.Entries())
                if (row) db.UpdateContractObjectiveProgress(*row);
            for (const auto& [key, row] : r.AirlineObjectivesToUpdate.Entries())
                if (row) db.UpdateAirlineObjectiveProgress(*row);
        }))
        co_return;
    if (result->PlayerAirlinesToUpdate.Count() != 0) {
        ShowSaving("Loading/Simulation/SavingAirlines");
        co_yield engine::NextFrame{};
        // 13
        if (!group([](DatabaseUserSave& db, SimulationResult& r) { db.UpdateAirlines(QueuedRows(r.PlayerAirlinesToUpdate)); })) co_return;
    }
    if (result->MissionsToUpdate.Count() != 0) {
        ShowSaving("Loading/Simulation/SavingMissions");
        co_yield engine::NextFrame{};
        // 14
        if (!group([](DatabaseUserSave& db, SimulationResult& r) {
                std::vector<MissionRow> missions;
                missions.reserve(r.MissionsToUpdate.Count());
                for (const auto& [id, mission] : r.MissionsToUpdate.Entries())
                    if (mission) missions.push_back(*mission);
                db.UpdateMissions(missions);
            }))
            co_return;
    }
    ShowSaving("Loading/Simulation/SavingFuelDepots");
    co_yield engine::NextFrame{};
    // 15
    if (!group([](DatabaseUserSave& db, SimulationResult&) { db.UpdateFuelForTaggedDepots(); })) co_return;
    // 16: the pending fuel order, as the replay left it.
    if (!group([](DatabaseUserSave& db, SimulationResult&) {
            if (const std::shared_ptr<FuelOrderRow>& order = PlayerOrderData::CurrentFuelOrder().Value()) db.UpdateCurrentOrder(*order);
        }))
        co_return;
    ShowSaving("Loading/Simulation/SavingCateringBuildings");
    co_yield engine::NextFrame{};
    // 17: the meal stocks that changed (the replay's refill marks them).
    if (!group([](DatabaseUserSave& db, SimulationResult&) { db.UpdateMealsForCateringBuildingsNeeded(); })) co_return;
    ShowSaving("Loading/Simulation/SavingTotals");
    co_yield engine::NextFrame{};
    // 18: each flown flight once, whichever lists hold it.
    if (!group([](DatabaseUserSave& db, SimulationResult& r) {
            const size_t commercial = CountFlown(r.FlightsToAdd, r.FlightsToUpdate, false);
            if (commercial > 0) db.AddFlightsCommercialCount(SaturatedCount(commercial));
            const size_t generalAviation = CountFlown(r.FlightsToAdd, r.FlightsToUpdate, true) +
                                           static_cast<size_t>(std::max(0, r.GAFlightFlightsLandingCount));
            if (generalAviation > 0) db.AddFlightsGeneralAviationCount(SaturatedCount(generalAviation));
        }))
        co_return;
    if (!result->NewHistoryRecords.empty()) {
        ShowSaving("Loading/Simulation/SavingHistoryRecords");
        co_yield engine::NextFrame{};
        // 19
        if (!group([](DatabaseUserSave& db, SimulationResult& r) { db.AddHistoryItems(r.NewHistoryRecords); })) co_return;
    }
    // Final part, in the same frame.
    if (!group([flightsAddedAtStep6](DatabaseUserSave& db, SimulationResult& r) {
            // Each service vehicle stands where the replay left it last.
            auto place = [](const IEngineServiceEquipment* building) {
                if (!building) return;
                for (IEngineVehicle* vehicle : building->GetEngineVehicles())
                    if (vehicle) vehicle->SetFinalPositionAfterSimulation();
            };
            for (const EngineFuelStation* building : SimulationEngine::EngineFuelStations()) place(building);
            for (const EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings()) place(building);
            for (const EngineInspectionBuilding* building : SimulationEngine::EngineInspectionBuildings()) place(building);
            for (EnginePushbackTruck* truck : SimulationEngine::GetAllUsablePushbackTrucks()) truck->SetFinalPositionAfterSimulation();
            for (EngineStairTruck* truck : SimulationEngine::GetAllUsableStairTrucks()) truck->SetFinalPositionAfterSimulation();
            // Each open general-aviation ramp with no flight left to fly gets its next one for now:
            // otherwise a ramp whose last aircraft left during the replay, or that never had a
            // flight, would stay without traffic. A flight queued after step 6 (such as those) is
            // inserted now, since the end of the chunk empties the queue.
            const int64_t now = GameEngine::GetTime();
            for (EngineGeneralAviationRamp* ramp : SimulationEngine::EngineGeneralAviationRamps()) {
                if (!ramp || ramp->Closed().Value()) continue;
                const bool pending = std::any_of(ramp->Flights.begin(), ramp->Flights.end(), [now](const GeneralAviationFlight* flight) {
                    return flight && (flight->RealTakeOffEndTime() == 0 || flight->TheoreticalLandingStartTime() >= now);
                });
                if (!pending) ramp->CreateGeneralAviationFlight(now);
            }
            if (r.FlightsToAdd.size() > flightsAddedAtStep6) {
                const std::vector<IFlight*> created(r.FlightsToAdd.begin() + static_cast<std::ptrdiff_t>(flightsAddedAtStep6),
                                                    r.FlightsToAdd.end());
                db.AddFlights(created);
            }
        }))
        co_return;
    DatabaseUserSave* current = UserSaveManager::UserSave();
    if (current != save || !current->BatchTransactionOpen()) {
        FailBatchSave(nullptr, "the save was closed or replaced during the batch save");
        co_return;
    }
    if (!current->CommitBatchTransaction()) {
        FailBatchSave(current, current->BatchFailure().value_or("the commit failed"));
        co_return;
    }
    s.saveAuthorized.SetValue(true);
}

engine::Routine Measured(const char* name, engine::Routine step) {
    EmbeddedProfiler::StartMeasure(name);
    co_yield std::move(step);
    EmbeddedProfiler::StopMeasure(name, false);
}

void LogUsedMemory(const char* prefix) { engine::Debug::Log(std::string(prefix) + FloatText(MemoryUtils::UsedMemory())); }

engine::Routine RunNextSimulation();

// Between chunks, the flights the chunk took go back to their state before the replay (the
// others were not touched). Should the list have changed meanwhile, every flight of it is reset.
void ResetChunkFlights() {
    const State::FlightIndex& index = Get()->index;
    if (!index.valid || index.listVersion != SimulationEngine::FlightListVersion()) {
        SimulationEngine::ResetFlights();
        return;
    }
    for (const uint32_t position : index.taken)
        if (IFlight* flight = index.flights[position]) flight->Reset();
}

// The chunk has let go of its lists, aircraft, flights and desks: the passenger twins it made
// that play did not take over are over. Play keeps those in the world and those still aboard an
// aircraft handed over (its arrival flow).
void ReleaseChunkPassengers() {
    const auto& ended = IEnginePassengerFactory::ReplayChunkEnded();
    if (!ended) return;
    std::vector<const EnginePassenger*> stillHeld;
    for (IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList())
        if (const auto* pax = dynamic_cast<const EngineAircraft*>(aircraft); pax && pax->DisembarkingPassengerFlow())
            for (const auto& element : pax->DisembarkingPassengerFlow()->Values())
                if (element && element->Value) stillHeld.push_back(element->Value);
    ended(stillHeld);
}

// The flights whose passengers began to come by `now` without the replay bringing any (planned to
// land after `now`, or still approaching then): their arrival action fell due during the replay
// and goes with the other due actions, so the spawner takes their whole departure flow here and
// brings those already due in play's first frame. The flights the replay brought passengers of
// handed their own flow over (GetOnDeparturePassengers): none is brought twice.
void HandOverDepartureFlowsTheReplayDidNotStart(int64_t now) {
    std::unordered_set<const IFlight*> started;
    for (const EngineAircraft* aircraft : Get()->paxAircraft)
        if (aircraft && !aircraft->IsApproaching()) started.insert(aircraft->GetFlight());
    for (IFlight* flight : SimulationEngine::Flights()) {
        auto* pax = dynamic_cast<PAXFlight*>(flight);
        if (!pax || pax->IsCancelled() || pax->RealTakeOffEndTime() != 0 || started.count(pax) != 0) continue;
        const PAXAircraftType* type = pax->AircraftType();
        const PaxDensityInfo* density = type ? type->GetPaxDensityInfo() : nullptr;
        const int64_t start = pax->TheoreticalLandingStartTime() - (density ? density->StartToArriveBeforeLandingInSec() : 0);
        if (start > now || now >= pax->TheoreticalTakeOffEndTime()) continue;
        GameEngine::RemovePaxDensity(*pax);
        GameEngine::CreatePaxDensityProgress(*pax, SimulationUtils::GetPassengerFlowOnDeparture(*pax, start, pax->TheoreticalTakeOffEndTime()));
    }
}

void EndOfChunk(int64_t endDate) {
    State& s = *Get();
    LightSimulation::LogSimulationDuration(s.simulationCurrentDate, endDate);
    if (s.result) LightSimulation::FillSimulationResultData();
    const bool last = LightSimulation::IsLastSimulation();
    if (last) HandOverDepartureFlowsTheReplayDidNotStart(endDate);
    LightSimulation::ResetSimulationData();
    LogUsedMemory(LightSimulation::kMemoryAtEndLog);
    if (last) {
        ReleaseChunkPassengers();
        s.simulationIsRunning.SetValue(false);
        std::function<void()> completed = std::move(s.simulationCompletedAction);
        s.simulationCompletedAction = nullptr;
        if (completed) completed();
        return;
    }
    s.simulationCurrentDate = endDate;
    SimulationEngine::ResetGlobalTrucks();
    ResetChunkFlights();
    SimulationEngine::ResetEquipments();
    ReleaseChunkPassengers();
    Runner()->StartCoroutine(RunNextSimulation());
}

engine::Routine RunNextSimulation() {
    State& s = *Get();
    if (s.simulationsCount >= static_cast<int32_t>(s.simulationEndDates.size())) co_return;
    const int64_t endDate = s.simulationEndDates[static_cast<size_t>(s.simulationsCount)];
    s.simulationsCount += 1;
    s.simulationIsRunning.SetValue(true);
    s.saveAuthorized.SetValue(false);
    s.simulationStartTime = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
    LogUsedMemory(LightSimulation::kMemoryAtStartLog);
    const int64_t start = s.simulationCurrentDate;
    co_yield Measured("LightSimulation.InitSimulation", InitSimulation(start, endDate));
    co_yield Measured("LightSimulation.SimulateAircraft", SimulateAircraft(start, endDate));
    namespace passengers = light_simulation_passengers;
    co_yield Measured("LightSimulation.SimulateOnDeparturePassengers", passengers::SimulateOnDeparturePassengers(start, endDate));
    co_yield Measured("LightSimulation.SimulateOnDeparturePassengersShopping",
                      passengers::SimulateOnDeparturePassengersShopping(start, endDate));
    co_yield Measured("LightSimulation.InitCurrentlyBoardingPassengers", passengers::InitCurrentlyBoardingPassengers());
    co_yield Measured("LightSimulation.EarnFlightPaxMoney", EarnFlightPaxMoney());
    co_yield Measured("LightSimulation.EarnShopMoney", passengers::EarnShopMoney());
    co_yield Measured("LightSimulation.SimulateOnArrivalPassengers", passengers::SimulateOnArrivalPassengers(start, endDate));
    co_yield Measured("LightSimulation.PayEquipmentsDailyCostsAndGetRentEarnings", PayEquipmentsDailyCosts(start, endDate));
    co_yield Measured("LightSimulation.RefillCateringBuildings", RefillCateringBuildings(start, endDate));
    co_yield Measured("LightSimulation.SaveGame", SaveGameIfNeeded());
    EndOfChunk(endDate);
}

}  // namespace

rx::ReactiveProperty<bool>& LightSimulation::SimulationIsRunning() { return Get()->simulationIsRunning; }
rx::ReactiveProperty<bool>& LightSimulation::SaveAuthorized() { return Get()->saveAuthorized; }
rx::ReactiveProperty<std::string>& LightSimulation::SimulationState() { return Get()->simulationState; }
rx::ReactiveProperty<int32_t>& LightSimulation::AircraftSimulatedCount() { return Get()->aircraftSimulatedCount; }
int32_t LightSimulation::AircraftToSimulateCount() { return Get()->aircraftToSimulateCount; }
void LightSimulation::SetAircraftToSimulateCount(int32_t count) { Get()->aircraftToSimulateCount = count; }
int32_t LightSimulation::PassengersToSimulateCount() { return Get()->passengersToSimulateCount; }

SimulationResult* LightSimulation::GetSimulationResult() { return Get()->result.get(); }
void LightSimulation::SetSimulationResult(std::unique_ptr<SimulationResult> result) { Get()->result = std::move(result); }
void LightSimulation::ClearSimulationResult() { Get()->result.reset(); }

void LightSimulation::Init(const SimulationEngineInfo* config) { Get()->config = config; }
const SimulationEngineInfo* LightSimulation::Config() { return Get()->config; }
int64_t LightSimulation::GeneralAviationFlightDefaultDelay() {
    return Get()->config ? Get()->config->GeneralAviationFlightDefaultDelay() : 0;
}

const std::vector<int64_t>& LightSimulation::SimulationEndDates() { return Get()->simulationEndDates; }
int32_t LightSimulation::SimulationsCount() { return Get()->simulationsCount; }
bool LightSimulation::IsLastSimulation() {
    return Get()->simulationsCount == static_cast<int32_t>(Get()->simulationEndDates.size());
}
float LightSimulation::MinimumFlightsMultiplierFromMemory() {
    return static_cast<float>(MemoryUtils::TotalMemory()) * (1.0f / static_cast<float>(AverageDeviceMemory));
}

const std::vector<IEngineAircraft*>& LightSimulation::AllAircraftToSimulateList() { return Get()->allAircraft; }
const std::vector<EngineAircraft*>& LightSimulation::PaxAircraftToSimulateList() { return Get()->paxAircraft; }
const std::vector<GeneralAviationEngineAircraft*>& LightSimulation::GeneralAviationAircraftToSimulateList() {
    return Get()->gaAircraft;
}
void LightSimulation::AddGeneralAviationAircraftToSimulate(std::unique_ptr<GeneralAviationEngineAircraft> aircraft) {
    if (!aircraft) return;
    State& s = *Get();
    s.gaAircraft.push_back(aircraft.get());
    s.allAircraft.push_back(aircraft.get());
    s.ownedAircraft.push_back(std::move(aircraft));
}
const std::vector<EngineAircraft*>& LightSimulation::CurrentlyBoardingAircraft() { return Get()->currentlyBoarding; }
const std::vector<EngineAircraft*>& LightSimulation::AircraftWithPaxMoneyToPay() { return Get()->withPaxMoneyToPay; }
std::vector<EnginePassenger*>& LightSimulation::OnArrivalPassengersToSimulate() { return Get()->onArrival; }
std::vector<EnginePassenger*>& LightSimulation::OnDeparturePassengersToSimulate() { return Get()->onDeparture; }
void LightSimulation::UpdatePassengersToSimulateCount() {
    Get()->passengersToSimulateCount = static_cast<int32_t>(Get()->onArrival.size() + Get()->onDeparture.size());
}
std::vector<CurrentFlightStateRow>& LightSimulation::CurrentFlightRows() { return Get()->currentFlightRows; }

std::vector<int64_t> LightSimulation::CountedLandingTimes(int64_t gameSavedDate, int64_t now) {
    std::vector<int64_t> times;
    for (const IFlight* flight : SimulationEngine::Flights()) {
        if (!dynamic_cast<const PAXFlight*>(flight) || flight->IsCancelled()) continue;
        if (flight->TheoreticalLandingStartTime() > now) continue;
        if (flight->RealTakeOffEndTime() != 0 && flight->RealTakeOffEndTime() <= gameSavedDate) continue;
        times.push_back(flight->TheoreticalLandingStartTime());
    }
    std::sort(times.begin(), times.end());
    return times;
}

std::vector<int64_t> LightSimulation::PlanChunkEndDates(int64_t gameSavedDate, int64_t now, std::vector<int64_t> landingTimes,
                                                        int64_t totalMemory) {
    std::sort(landingTimes.begin(), landingTimes.end());
    std::vector<int64_t> endDates{now};
    const float multiplier = static_cast<float>(totalMemory) * (1.0f / static_cast<float>(AverageDeviceMemory));
    // At least one flight per chunk, however small the device's figure.
    const float limit = std::max(1.0f, multiplier * static_cast<float>(MaximumFlightsPerSimulation));
    size_t d = landingTimes.size();
    while (limit < static_cast<float>(d)) {
        int64_t from = gameSavedDate;
        std::vector<int64_t> newEndDates;
        for (const int64_t to : endDates) {
            const auto first = std::lower_bound(landingTimes.begin(), landingTimes.end(), from);
            const auto last = std::lower_bound(landingTimes.begin(), landingTimes.end(), to);
            // A range without a landing has no median: it is not split.
            if (first < last) {
                const int64_t median = Utils::Median(std::vector<int64_t>(first, last));
                // The medians of successive ranges ascend: only the last new one can equal it.
                if (!std::binary_search(endDates.begin(), endDates.end(), median) &&
                    (newEndDates.empty() || newEndDates.back() != median))
                    newEndDates.push_back(median);
            }
            from = to;
        }
        if (newEndDates.empty()) break;  // nothing left to split
        endDates.insert(endDates.end(), newEndDates.begin(), newEndDates.end());
        std::sort(endDates.begin(), endDates.end());
        d /= 2;
    }
    return endDates;
}

void LightSimulation::RunSimulations(int64_t gameSavedDate, int64_t now, std::function<void()> onSimulationCompleted) {
    State& s = *Get();
    if (s.simulationIsRunning.Value()) {
        engine::Debug::LogError("[LightSimulation] A replay is already running: the new one is ignored");
        return;
    }
    if (!s.result) {
        engine::Debug::LogWarning("[LightSimulation] No simulation result was set before the replay: an empty one is used");
        s.result = std::make_unique<SimulationResult>(0);
    }

    std::vector<int64_t> landings = CountedLandingTimes(gameSavedDate, now);
    // Each replayed flight queues its update and pays its charges, each covered day its costs.
    const size_t days = now > gameSavedDate ? static_cast<size_t>((now - gameSavedDate) / kSecondsPerDay) + 1 : 1;
    s.result->Reserve(landings.size(), 2 * landings.size() + days * SimulationEngine::EngineBuildables().size());
    s.simulationEndDates = PlanChunkEndDates(gameSavedDate, now, std::move(landings), MemoryUtils::TotalMemory());
    s.index = State::FlightIndex{};
    s.batchSaveFailed = false;
    s.simulationsCount = 0;
    s.simulationCompletedAction = std::move(onSimulationCompleted);
    s.simulationCurrentDate = gameSavedDate;
    s.replaySaveDate = gameSavedDate;
    Runner()->StartCoroutine(RunNextSimulation());
}

void LightSimulation::StopSimulation() {
    State& s = *Get();
    if (!s.simulationIsRunning.Value()) return;
    if (LightSimulationRunner* runner = s.runner.Get()) runner->StopAllCoroutines();
    s.simulationCompletedAction = nullptr;
    s.simulationIsRunning.SetValue(false);
}

void LightSimulation::UpdateSimulationText(const std::string& text, bool showSimulationsCount) {
    State& s = *Get();
    std::string shown = text;
    if (showSimulationsCount && s.simulationEndDates.size() > 1)
        shown += " (" + std::to_string(s.simulationsCount) + "/" + std::to_string(s.simulationEndDates.size()) + ")";
    s.simulationState.SetValue(shown);
}

void LightSimulation::UpdatePaxSimulationStatus(const std::string& passengersState) {
    UpdateSimulationText(Lingwell::LocalizedString::FromKey("Loading/Simulation/PaxSimulationStatus")
                             .Replace("#COUNT", Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(
                                                    static_cast<int64_t>(Get()->passengersToSimulateCount)))
                             .Replace("#STATE", passengersState)
                             .ToString(),
                         true);
}

void LightSimulation::FillSimulationResultData() {
    State& s = *Get();
    if (!s.result) return;
    for (EngineAircraft* aircraft : s.paxAircraft)
        if (static_cast<int>(aircraft->Status().Value()) > static_cast<int>(AircraftStatus::LandingOnRunway))
            ++s.result->CommercialFlightsLandingCount;
    for (GeneralAviationEngineAircraft* aircraft : s.gaAircraft)
        if (static_cast<int>(aircraft->Status().Value()) > static_cast<int>(AircraftStatus::LandingOnRunway))
            ++s.result->GAFlightFlightsLandingCount;
    engine::Debug::Log(s.result->ToString());
}

void LightSimulation::ResetSimulationData() {
    State& s = *Get();
    s.passengersToSimulateCount = 0;
    s.aircraftSimulatedCount.SetValue(0);
    s.simulationState.SetValue(std::string());
    // Aircraft handed to the live registry stay alive; the others end with the chunk.
    const std::vector<IEngineAircraft*>& liveList = SimulationEngine::EngineAircraftList();
    if (!liveList.empty()) {
        const std::unordered_set<const IEngineAircraft*> live(liveList.begin(), liveList.end());
        for (auto& aircraft : s.ownedAircraft)
            if (aircraft && live.count(aircraft.get()) != 0) {
                // The replay's own record of who left the aircraft: play does not read it, and
                // those twins may be freed at the replay's end.
                if (auto* pax = dynamic_cast<EngineAircraft*>(aircraft.get())) pax->DisembarkingPassengersToSimulate.clear();
                // Play owns it from now on; its scene object came with its listing.
                LiveAircraftTwins::Adopt(std::move(aircraft));
            }
    }
    s.ownedAircraft.clear();
    s.allAircraft.clear();
    s.paxAircraft.clear();
    s.gaAircraft.clear();
    s.currentlyBoarding.clear();
    s.withPaxMoneyToPay.clear();
    s.onDeparture.clear();
    s.onArrival.clear();
    TaxiwayTrafficComputer::Reset();
    s.currentFlightRows.clear();
    FuelRequestComputer::Reset();
    MealsRequestComputer::Reset();
    if (IsLastSimulation() && s.result && !s.batchSaveFailed) s.result->Reset();
}

void LightSimulation::LogSimulationDuration(int64_t userSaveTime, int64_t now) {
    State& s = *Get();
    const int64_t real = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() - s.simulationStartTime;
    const int64_t inGame = now - userSaveTime;
    const int speed = std::max(1, GameEngine::DefaultSpeed());
    const int64_t irl = inGame / speed;
    auto spans = [](int64_t seconds) {
        const auto f = static_cast<float>(seconds);
        return std::to_string(seconds) + "s => " + FloatText(f / 60.0f) + "min => " + FloatText(f / 3600.0f) + "h => " +
               FloatText(f / 86400.0f) + "j\n";
    };
    Tinkerholt::LogUtils::LogColor("Simulation ended\n" + std::string("Duration: ") + std::to_string(real) + "s => " +
                       FloatText(static_cast<float>(real) / 60.0f) + "min\n" + "In-game passed time: " + spans(inGame) +
                       "IRL passed time: " + spans(irl) + "PAX aircraft simulated: " + std::to_string(s.paxAircraft.size()) + "\n" +
                       "GA aircraft simulated: " + std::to_string(s.gaAircraft.size()) + "\n" +
                       "On departure passengers simulated: " + std::to_string(s.onDeparture.size()) + "\n" +
                       "On arrival passengers simulated: " + std::to_string(s.onArrival.size()),
                   Tinkerholt::LogUtils::kRed);
}

}  // namespace airport
