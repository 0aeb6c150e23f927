// The flight-performance tables: a finished flight's score sheet with its five kinds of child rows,
// written at once or queued while the offline replay runs, and the reads and aggregates that add
// the queued rows to the saved ones. Every outside value is bound.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/data/profiler/EmbeddedProfiler.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/Select.h"
#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {
namespace {

using Ledgerwick::BoundValue;
using Ledgerwick::TypeAffinity;
using Ledgerwick::Where;

// Fills the satisfaction, spending and needs rows of a flight that has none, with a value of 0.
// Code that reads those tables will meet this tag on flights without any such data.
constexpr const char* kPlaceholderServiceTag = "hygiene_pax_service";

// Gives the performances waiting in the queue, or null when the simulation is not running or the
// hook is not set. The hook's own result may be null as well, so callers test the pointer before
// looping. The list is borrowed, not copied.
const std::vector<std::shared_ptr<FlightPerformanceRow>>* QueuedPerformances() {
    if (!SaveGameHooks::SimulationRunning() || !SaveGameHooks::Hooks().queuedFlightPerformances) return nullptr;
    return SaveGameHooks::Hooks().queuedFlightPerformances();
}

const std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>>* QueuedCompletions() {
    if (!SaveGameHooks::SimulationRunning() || !SaveGameHooks::Hooks().queuedFlightPerformanceObjectives) return nullptr;
    return SaveGameHooks::Hooks().queuedFlightPerformanceObjectives();
}

std::vector<Ledgerwick::Value> IdValues(const std::vector<std::string>& ids) {
    std::vector<Ledgerwick::Value> values;
    values.reserve(ids.size());
    for (const std::string& id : ids) values.emplace_back(id);
    return values;
}

// Stops the operation's stopwatch when the operation returns, however it returns.
struct FetchScope {
    // Use it as a named local: an unnamed temporary would end, and stop the measure, at once. The
    // body passes name_ and not name, which has already been moved from. The struct keeps its own
    // copy so that start and stop use the same text.
    explicit FetchScope(std::string name) : name_(std::move(name)) { DatabaseUserSave::OnFetchStart(name_); }
    ~FetchScope() { DatabaseUserSave::OnFetchEnd(name_); }
    std::string name_;
};

}  // namespace

void DatabaseUserSave::OnFetchStart(const std::string& name) {
    EmbeddedProfiler::StartMeasure("FlightPerformanceOperation " + name);
    // The counter goes up before it is logged, so the number includes the call now starting. Calls
    // are counted per operation name.
    const int count = ++CallsCountByMethod()[name];
    engine::Debug::LogVerbose("FlightPerformanceOperation total calls for " + name + ": " + std::to_string(count));
}

void DatabaseUserSave::OnFetchEnd(const std::string& name) { EmbeddedProfiler::StopMeasure("FlightPerformanceOperation " + name); }

// Builds the condition as text, with the ids in single quotes and a quote inside an id doubled, so
// that it does not end the literal: a'b becomes 'a''b'. The ids a and b with include set give
// flight_id IN ('a', 'b').
std::string DatabaseUserSave::GetWhereQueryOnFlightIds(const std::vector<std::string>& flightIds, bool include) {
    std::string text = include ? "flight_id IN (" : "flight_id NOT IN (";
    for (size_t i = 0; i < flightIds.size(); ++i) {
        if (i > 0) text += ", ";
        std::string quoted;
        for (char c : flightIds[i]) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        text += "'" + quoted + "'";
    }
    return text + ")";
}

// ---- writes ----

bool DatabaseUserSave::AddFlightPerformance(const std::shared_ptr<FlightPerformanceRow>& performance) {
    if (!performance) return false;
    const FlightPerformanceRow& p = *performance;
    std::vector<FlightPerformanceObjectiveCompletionRow> completions;
    completions.reserve(p.ObjectiveCompletions.size());
    // The completions are rebuilt under the performance's own flight id, so the id held by the
    // given row does not matter.
    for (const auto& c : p.ObjectiveCompletions) completions.emplace_back(p.FlightId(), c.ObjectiveId(), c.Completion(), c.RawCompletionValue());
    std::vector<FlightPerformanceServiceSatisfactionRow> satisfactions;
    // An empty tag is dropped. A flight with nothing but empty tags then counts as having no
    // satisfaction and gets the placeholder row.
    for (const auto& [tag, average] : p.AverageSatisfactionByTag)
        if (!tag.empty()) satisfactions.emplace_back(p.FlightId(), tag, average);

    if (SaveGameHooks::SimulationRunning() && SaveGameHooks::Hooks().queueFlightPerformance) {
        if (const auto& record = SaveGameHooks::Hooks().recordFlightLandedDebug)
            record("Add simulation flight perf " + p.FlightId(), p.TheoreticalTakeOffEndTime());
        // A performance the hook takes ends here: this call writes nothing to the tables and makes
        // no placeholder rows for it.
        if (SaveGameHooks::Hooks().queueFlightPerformance(performance, std::move(completions), std::move(satisfactions))) return true;
    }
    if (const auto& record = SaveGameHooks::Hooks().recordFlightLandedDebug) record("Add ingame flight perf " + p.FlightId(), 0);

    const std::string& id = p.FlightId();
    // These are copies, because the placeholders added below must not get into the performance
    // object, which the caller shares.
    std::vector<FlightPerformancePaxThoughtRow> thoughts = p.PaxThoughts;
    std::vector<FlightPerformancePaxSpendingRow> spendings = p.PaxSpendings;
    std::vector<FlightPerformancePaxNeedsRow> needs = p.PaxNeeds;
    // Each child table holds at least one row per flight, so that the passenger overview finds it.
    if (satisfactions.empty()) satisfactions.emplace_back(id, kPlaceholderServiceTag, 0.0f);
    if (thoughts.empty()) thoughts.emplace_back(id, "Hygiene", "Gate", 0, 0);
    if (spendings.empty()) spendings.emplace_back(id, kPlaceholderServiceTag, 0);
    if (needs.empty()) needs.emplace_back(id, kPlaceholderServiceTag, 0.0f);
    const auto row = Ledgerwick::InsertInto(FlightPerformanceTable).Entities(std::vector<FlightPerformanceRow>{p});
    // No completion at all inserts nothing (a row of defaults would break the chain on its flight id).
    const auto completionRows = Ledgerwick::InsertInto(FlightPerformanceObjectiveCompletionTable).IgnoreIfValuesAreNullOrEmpty().Entities(completions);
    // The four lists from here on hold at least one row by now, so these inserts need no rule for
    // an empty list, unlike the completions.
    const auto satisfactionRows = Ledgerwick::InsertInto(FlightPerformanceServiceSatisfactionTable).Entities(satisfactions);
    const auto thoughtRows = Ledgerwick::InsertInto(FlightPerformancePaxThoughtTable).Entities(thoughts);
    const auto spendingRows = Ledgerwick::InsertInto(FlightPerformancePaxSpendingTable).Entities(spendings);
    const auto needRows = Ledgerwick::InsertInto(FlightPerformancePaxNeedsTable).Entities(needs);
    // The performance row goes first, so that the child rows come after the flight they name. The
    // chain holds addresses of the locals above, which must stay alive until it returns.
    return RunChain({&row, &completionRows, &satisfactionRows, &thoughtRows, &spendingRows, &needRows}, WriteForm::Standard);
}

// ---- reads of rows ----

std::vector<FlightPerformanceRow> DatabaseUserSave::ListFlightPerformancesByContractId(const std::string& contractId, bool withDetails) {
    FetchScope scope("ListFlightPerformancesByContractId");
    std::vector<FlightPerformanceRow> rows = ReadRows<FlightPerformanceRow>(
        Ledgerwick::Select::Of<FlightPerformanceRow>().From(FlightPerformanceTable).Where(Where::Compare("contract_id", "=", contractId, TypeAffinity::Text)));
    // Marks where the saved rows end and the queued ones begin. With 3 saved and 2 queued, the
    // details below refresh places 0 to 2 and leave 3 and 4 alone; restoring those as well would
    // empty their completions if the table has none for them.
    const size_t saved = rows.size();
    if (const auto* queued = QueuedPerformances())
        for (const auto& row : *queued)
            if (row && row->ContractId() == contractId) rows.push_back(*row);
    if (withDetails && !rows.empty()) {
        // Completions come from the saved rows only; a queued performance keeps those it holds.
        std::vector<FlightPerformanceRow> savedRows(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(saved));
        RestoreFlightPerformanceObjectiveCompletions(savedRows);
        std::copy(savedRows.begin(), savedRows.end(), rows.begin());
    }
    return rows;
}

// The saved row wins: the queue is searched only when the table has none for this flight. A queued
// performance is returned as a copy with the completions it holds, whatever withDetails says.
std::optional<FlightPerformanceRow> DatabaseUserSave::GetFlightPerformanceByFlightId(const std::string& flightId, bool withDetails) {
    FetchScope scope("GetFlightPerformancesByFlightId");
    std::vector<FlightPerformanceRow> rows = ReadRows<FlightPerformanceRow>(
        Ledgerwick::Select::Of<FlightPerformanceRow>().From(FlightPerformanceTable).Where(Where::Compare("flight_id", "=", flightId, TypeAffinity::Text)));
    if (rows.empty()) {
        if (const auto* queued = QueuedPerformances())
            for (const auto& row : *queued)
                if (row && row->FlightId() == flightId) return *row;
        return std::nullopt;
    }
    rows.resize(1);
    if (withDetails) RestoreFlightPerformanceObjectiveCompletions(rows);
    return rows.front();
}

// Gives saved rows only, without the queue and without restoring completions. No list at all means
// every flight, while an empty list means none, so the two checks must stay apart.
std::vector<FlightPerformanceRow> DatabaseUserSave::ListFlightPerformances(const std::optional<std::vector<std::string>>& flightIds) {
    auto select = Ledgerwick::Select::Of<FlightPerformanceRow>().From(FlightPerformanceTable);
    if (!flightIds) return ReadRows<FlightPerformanceRow>(select);
    if (flightIds->empty()) return {};
    return ReadRows<FlightPerformanceRow>(select.Where(Where::In("flight_id", IdValues(*flightIds))));
}

// Fetches the completions of all the flights with one query and groups them by flight id, instead
// of asking once per flight. The number and order of the flights stay as they were.
void DatabaseUserSave::RestoreFlightPerformanceObjectiveCompletions(std::vector<FlightPerformanceRow>& flights) {
    if (flights.empty()) return;
    std::vector<std::string> ids;
    ids.reserve(flights.size());
    for (const FlightPerformanceRow& flight : flights) ids.push_back(flight.FlightId());
    std::map<std::string, std::vector<FlightPerformanceObjectiveCompletionRow>> byFlight;
    for (FlightPerformanceObjectiveCompletionRow& row : FetchFlightPerformanceObjectiveCompletionsFromSave(ids))
        byFlight[row.FlightId()].push_back(std::move(row));
    for (FlightPerformanceRow& flight : flights) {
        const auto found = byFlight.find(flight.FlightId());
        // What the flight held before is replaced, by an empty list if the table has nothing for
        // it. The rows are copied from the map, so a flight id that occurs twice gets them both
        // times.
        flight.ObjectiveCompletions = found == byFlight.end() ? std::vector<FlightPerformanceObjectiveCompletionRow>{} : found->second;
    }
}

namespace {
// The common body of the four child table reads below. It gives saved rows in no set order, and a
// flight without rows is simply absent from the result; no ids means no query.
template <class Row>
std::vector<Row> RowsOfFlights(DatabaseUserSave& save, const char* table, const std::vector<std::string>& flightIds) {
    if (flightIds.empty()) return {};
    return save.ReadRows<Row>(Ledgerwick::Select::Of<Row>().From(table).Where(Where::In("flight_id", IdValues(flightIds))));
}
}  // namespace

std::vector<FlightPerformanceObjectiveCompletionRow> DatabaseUserSave::FetchFlightPerformanceObjectiveCompletionsFromSave(
    const std::vector<std::string>& flightIds) {
    return RowsOfFlights<FlightPerformanceObjectiveCompletionRow>(*this, FlightPerformanceObjectiveCompletionTable, flightIds);
}
// The result can include the placeholder rows that AddFlightPerformance writes, and so can the
// thoughts and needs below.
std::vector<FlightPerformancePaxSpendingRow> DatabaseUserSave::SelectPaxSpendings(const std::vector<std::string>& flightIds) {
    return RowsOfFlights<FlightPerformancePaxSpendingRow>(*this, FlightPerformancePaxSpendingTable, flightIds);
}
std::vector<FlightPerformancePaxThoughtRow> DatabaseUserSave::SelectPaxThoughts(const std::vector<std::string>& flightIds) {
    return RowsOfFlights<FlightPerformancePaxThoughtRow>(*this, FlightPerformancePaxThoughtTable, flightIds);
}
std::vector<FlightPerformancePaxNeedsRow> DatabaseUserSave::SelectPaxNeeds(const std::vector<std::string>& flightIds) {
    return RowsOfFlights<FlightPerformancePaxNeedsRow>(*this, FlightPerformancePaxNeedsTable, flightIds);
}

// ---- aggregates ----

std::vector<std::string> DatabaseUserSave::ListFlightPerformanceFlightIdsByContractId(const std::string& contractId) {
    FetchScope scope("ListFlightPerformanceFlightIdsByContractId");
    std::vector<std::string> ids;
    database_->ExecuteBound("SELECT flight_id FROM flight_performance WHERE contract_id = ?;", {BoundValue::Text(contractId)},
                            [&ids](const Ledgerwick::DataReader& reader) { ids.emplace_back(reader.GetText(0)); });
    if (const auto* queued = QueuedPerformances())
        for (const auto& row : *queued)
            if (row && row->ContractId() == contractId) ids.push_back(row->FlightId());
    return ids;
}

// Both conditions are optional, and without either the whole table is counted. The saved rows are
// counted in SQL and the queued ones in the loop.
int32_t DatabaseUserSave::CountFlightPerformances(const std::optional<std::string>& contractId, std::optional<float> minimumAveragePaxSatisfaction) {
    FetchScope scope("CountFlightPerformances");
    std::string sql = "SELECT COUNT(*) FROM flight_performance";
    std::vector<BoundValue> values;
    if (contractId) {
        sql += " WHERE contract_id = ?";
        values.push_back(BoundValue::Text(*contractId));
    }
    if (minimumAveragePaxSatisfaction) {
        // The second condition opens with WHERE if it stands alone and with AND after a contract.
        // The values must be pushed in the order of their question marks.
        sql += contractId ? " AND " : " WHERE ";
        sql += "pax_satisfaction_total >= ?";
        values.push_back(BoundValue::Real(*minimumAveragePaxSatisfaction));
    }
    int64_t count = 0;
    database_->ExecuteBound(sql + ";", values, [&count](const Ledgerwick::DataReader& reader) { count = reader.GetInt64(0); });
    // The loop repeats the SQL conditions in code, with the same inclusive minimum. A change to
    // one side has to be made on the other, or the total would mix two rules.
    if (const auto* queued = QueuedPerformances())
        for (const auto& row : *queued)
            if (row && (!contractId || row->ContractId() == *contractId) &&
                (!minimumAveragePaxSatisfaction || row->AveragePaxSatisfactionTotal() >= *minimumAveragePaxSatisfaction))
                ++count;
    return static_cast<int32_t>(count);
}

int64_t DatabaseUserSave::SumFlightPerformanceEmbarkedPax(const std::string& contractId) {
    FetchScope scope("SumFlightPerformanceEmbarkedPax");
    int64_t sum = 0;
    // A contract without saved performance sums to NULL in SQL: it counts 0.
    database_->ExecuteBound("SELECT SUM(embarked_pax) FROM flight_performance WHERE contract_id = ?;", {BoundValue::Text(contractId)},
                            [&sum](const Ledgerwick::DataReader& reader) { sum = reader.IsNull(0) ? 0 : reader.GetInt64(0); });
    if (const auto* queued = QueuedPerformances())
        for (const auto& row : *queued)
            if (row && row->ContractId() == contractId) sum += row->EmbarkedPAX();
    return sum;
}

std::vector<std::string> DatabaseUserSave::DistinctFlightPerformanceContracts() {
    FetchScope scope("DistinctFlightPerformanceContracts");
    std::vector<std::string> ids;
    database_->ExecuteBound("SELECT DISTINCT contract_id FROM flight_performance;", {},
                            [&ids](const Ledgerwick::DataReader& reader) { ids.emplace_back(reader.GetText(0)); });
    if (const auto* queued = QueuedPerformances()) {
        // Several queued flights of one contract add its id once, since insert reports true only
        // for an id that is new to the set.
        std::set<std::string> seen;
        for (const auto& row : *queued)
            if (row && seen.insert(row->ContractId()).second) ids.push_back(row->ContractId());
    }
    return ids;
}

// Joins the saved and queued averages by weight. With 3 saved rows averaging 0.8 and 2 queued ones
// averaging 0.5, the result is (0.5 * 2 + 0.8 * 3) / 5 = 0.68, where a plain mean of the two would
// give 0.65.
float DatabaseUserSave::GetAverageForFlightPerformanceObjective(const std::string& contractId, const std::optional<std::string>& objectiveId) {
    FetchScope scope("GetAverageForFlightPerformanceObjective");
    // The count and the average share this condition and its values, so both cover the same rows
    // and the count is the right weight for the average.
    std::string condition = " flight_id IN (SELECT flight_id FROM flight WHERE contract_id = ?)";
    std::vector<BoundValue> values{BoundValue::Text(contractId)};
    if (objectiveId) {
        condition += " AND objective_id = ?";
        values.push_back(BoundValue::Text(*objectiveId));
    }
    int64_t savedCount = 0;
    database_->ExecuteBound("SELECT COUNT(*) FROM flight_performance_objective_completion WHERE" + condition + ";", values,
                            [&savedCount](const Ledgerwick::DataReader& reader) { savedCount = reader.GetInt64(0); });
    double savedAverage = 0.0;
    if (savedCount > 0)
        database_->ExecuteBound("SELECT AVG(objective_completion) FROM flight_performance_objective_completion WHERE" + condition + ";", values,
                                [&savedAverage](const Ledgerwick::DataReader& reader) {
                                    savedAverage = reader.IsNull(0) ? 0.0 : reader.GetDouble(0);
                                });
    const auto* queued = QueuedCompletions();
    if (!queued || queued->empty()) return static_cast<float>(savedAverage);
    // The queued completions are matched to the contract by flight id. This list takes in queued
    // performances too, so a flight that has not been saved yet is still found. The set keeps the
    // lookup per row short.
    const std::vector<std::string> ids = ListFlightPerformanceFlightIdsByContractId(contractId);
    const std::set<std::string> flights(ids.begin(), ids.end());
    double queuedSum = 0.0;
    int64_t queuedCount = 0;
    for (const auto& row : *queued) {
        if (!row || !flights.count(row->FlightId())) continue;
        if (objectiveId && row->ObjectiveId() != *objectiveId) continue;
        queuedSum += row->Completion();
        ++queuedCount;
    }
    // With no matching queued row the saved average stands, which also keeps the division below
    // from dividing by 0. With no saved rows the saved share is 0 and the queued average comes
    // out.
    if (queuedCount == 0) return static_cast<float>(savedAverage);
    const double queuedAverage = queuedSum / static_cast<double>(queuedCount);
    return static_cast<float>((queuedAverage * static_cast<double>(queuedCount) + savedAverage * static_cast<double>(savedCount)) /
                              static_cast<double>(savedCount + queuedCount));
}

}  // namespace airport
