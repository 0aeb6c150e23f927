// The track record's rows: past and cancelled flights by their number, the breakdown row and then
// the cancelled-flights row after every other, the first flight still to plan at its number, the
// table's own contract on each row, and the filter that keeps every row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/Service.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/screens/contracts/TrackRecordTable.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/FlightCompletionStatus.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Builds a flight-performance row whose id follows its number, so Flight(3, ...) is "f3"; all
// share the contract id "contract". The row comes back by value, and the tables are given pointers
// to it, so each test keeps its rows in named variables that outlive the table.
FlightPerformanceRow Flight(int32_t number, FlightCompletionStatus status) {
    FlightPerformanceRow row("f" + std::to_string(number), "contract", number);
    row.SetCompletionStatus(status);
    return row;
}

// Turns each row into "state:order", with the error text after a space when there is one, so a
// cancelled third flight reads "1:3". The state is printed as its enum number, so renumbering
// ContractFlightState changes the expected strings: here 4 is a flown flight, 1 a cancelled one
// and 5 an error row.
std::vector<std::string> Describe(const std::vector<const TrackRecordTableRowData*>& rows) {
    std::vector<std::string> out;
    for (const TrackRecordTableRowData* row : rows)
        out.push_back(std::to_string(static_cast<int>(row->flightState)) + ":" + std::to_string(row->GetRowOrder()) + (row->error.empty() ? "" : " " + row->error));
    return out;
}

TEST(TrackRecordTable, ABreakWithTwoCancelledFlightsSortsItsRowsAfterTheFlights) {
    // The two texts are loaded here so the error rows have known wording; #PENALTY and #FLIGHTS
    // are the places the table fills in.
    platform::Localization::LoadFromJson("English", R"({"Menus": {"TrackRecord": {"Details": {"Breakdown": "Broken: #PENALTY",
        "FlightsCancelled": "#FLIGHTS flights cancelled"}}}})");
    platform::Localization::SetLanguage("English");
    FlightPerformanceRow first = Flight(1, FlightCompletionStatus::Good);
    FlightPerformanceRow second = Flight(2, FlightCompletionStatus::Break);
    // A penalty of 1500 and 2 cancelled flights: the first feeds the breakdown row, the second the
    // cancelled-flights row.
    second.SetContractBreakInfo(1500, 2);
    FlightPerformanceRow third = Flight(3, FlightCompletionStatus::Cancelled);
    FlightPerformanceRow fourth = Flight(4, FlightCompletionStatus::Cancelled);

    TrackRecordTableRows table(nullptr, nullptr);
    // Passed out of order on purpose: OrderedRows has to sort them by number, while Rows keeps the
    // order in which they were created.
    table.AddPastFlights({&fourth, &first, &second, &third});
    const std::vector<std::string> rows = Describe(table.OrderedRows());
    // Four flights and two error rows.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "4:1");
    EXPECT_EQ(rows[1], "4:2");
    EXPECT_EQ(rows[2], "1:3");
    EXPECT_EQ(rows[3], "1:4");
    // The breakdown row's order is one below the largest int32_t and the cancelled row's is that
    // largest value, so both sort after any real flight number and keep their own order. The
    // prefix compared is 13 characters: "5:", ten digits and a space.
    EXPECT_EQ(rows[4].substr(0, 13), "5:2147483646 ");
    EXPECT_NE(rows[4].find("Broken: "), std::string::npos);
    // Only the grouped amount is looked for, so whatever currency mark stands before it does not
    // matter.
    EXPECT_NE(rows[4].find("1,500"), std::string::npos) << rows[4];
    EXPECT_EQ(rows[5], "5:2147483647 2 flights cancelled");
    // Row numbers follow the order of creation: the two error rows first.
    EXPECT_EQ(table.Rows()[0].flightNumber, 0);
    // The flight passed first comes right after the two error rows, at index 2, although its
    // number is 4.
    EXPECT_EQ(table.Rows()[2].pastFlight, &fourth);

    // A break without cancelled flights has only the breakdown row.
    FlightPerformanceRow alone = Flight(5, FlightCompletionStatus::CancelledAndBreak);
    // With zero cancelled flights no cancelled-flights row is made, which leaves the breakdown row
    // at index 0 and the flight at index 1.
    alone.SetContractBreakInfo(100, 0);
    TrackRecordTableRows single(nullptr, nullptr);
    single.AddPastFlights({&alone});
    EXPECT_EQ(single.Rows().size(), 2u);
    EXPECT_EQ(single.Rows()[0].forcedPriority, TrackRecordTableRows::kBreakdownPriority);
    // A flight that is both cancelled and the break counts as cancelled in its state, while the
    // breakdown row is still added for it.
    EXPECT_EQ(single.Rows()[1].flightState, ContractFlightState::Cancelled);
}

TEST(TrackRecordTable, TheUnplannedRowSortsAtTheFirstFlightStillToPlanAndTheAllFilterKeepsEveryRow) {
    FlightPerformanceRow past[] = {Flight(1, FlightCompletionStatus::Perfect), Flight(2, FlightCompletionStatus::Good),
                                   Flight(3, FlightCompletionStatus::Warning), Flight(4, FlightCompletionStatus::Danger)};
    TrackRecordTableRows table(nullptr, nullptr);
    table.AddPastFlights({&past[0], &past[1], &past[2], &past[3]});
    // An empty list of planned flights adds no row.
    table.AddPlannedFlights({});
    // Ten flights, three still to plan: the first of them is flight 8.
    table.AddUnplannedFlights(10, 3);
    // Nothing left to plan adds no row, so the count below stays at four flown flights and one
    // unplanned row.
    table.AddUnplannedFlights(10, 0);
    const auto ordered = table.OrderedRows();
    ASSERT_EQ(ordered.size(), 5u);
    EXPECT_EQ(ordered.back()->flightState, ContractFlightState::Unplanned);
    EXPECT_EQ(ordered.back()->GetRowOrder(), 8);

    EXPECT_EQ(TrackRecordFilters::Apply(TrackRecordFilters::All, ordered).size(), ordered.size());
}

TEST(TrackRecordTable, TheOutcomeFiltersKeepTheFlightsOfTheirGradeAndTheBreakdownCountsAsFailed) {
    FlightPerformanceRow past[] = {Flight(1, FlightCompletionStatus::Perfect), Flight(2, FlightCompletionStatus::Good),
                                   Flight(3, FlightCompletionStatus::Warning), Flight(4, FlightCompletionStatus::Danger),
                                   Flight(5, FlightCompletionStatus::Break), Flight(6, FlightCompletionStatus::Cancelled)};
    TrackRecordTableRows table(nullptr, nullptr);
    table.AddPastFlights({&past[0], &past[1], &past[2], &past[3], &past[4], &past[5]});
    // The unplanned row lands at 10 - 4 + 1 = 7. The break above carries no break info, yet its
    // status alone is enough for a breakdown row; with no cancelled count there is no
    // cancelled-flights row.
    table.AddUnplannedFlights(10, 4);
    const auto ordered = table.OrderedRows();
    // Gives the row orders a filter keeps, in the order of the list passed in, so both the choice
    // and the sequence are checked.
    const auto orders = [&](size_t filter) {
        std::vector<int32_t> out;
        for (const TrackRecordTableRowData* row : TrackRecordFilters::Apply(filter, ordered)) out.push_back(row->GetRowOrder());
        return out;
    };
    // Perfect and Good are successes, Warning alone is neutral, and Danger, Break and Cancelled
    // are failures.
    EXPECT_EQ(orders(TrackRecordFilters::Success), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(orders(TrackRecordFilters::Neutral), (std::vector<int32_t>{3}));
    // The break's own flight, the cancelled one and the breakdown row; not the flight still to plan.
    EXPECT_EQ(orders(TrackRecordFilters::Failure), (std::vector<int32_t>{4, 5, 6, TrackRecordTableRows::kBreakdownPriority}));
    EXPECT_EQ(orders(TrackRecordFilters::All).size(), ordered.size());
}

// The smallest concrete Service. Every instance reports the type Fuel, so a test that tells them
// apart can do so only by id.
struct NamedService : Service {
    explicit NamedService(std::string id) { _id = std::move(id); }
    ServiceType Type() const override { return ServiceType::Fuel; }
    int32_t IconAtlasKey() const override { return 0; }
    bool HasWarning() const override { return false; }
};

TEST(TrackRecordTable, TheContractsServicesAreThoseItNeedsInTheListsOrderAndTheTablesContractIsOnEveryRow) {
    ContractInfo contract("contract", nullptr, "Airline", 100, 2.0, 3, nullptr);
    contract.SetNecessaryServicesIds({"service_catering", "service_fuel"});
    NamedService fuel("service_fuel"), inspection("service_inspection"), catering("service_catering");
    TrackRecordTableRows table(nullptr, &contract);
    // The contract names catering before fuel, but the result keeps the order of the list passed
    // in. Inspection is dropped because the contract does not need it, and the null entry is
    // skipped.
    const std::vector<const Service*> kept = table.GetContractServices({&fuel, &inspection, &catering, nullptr});
    EXPECT_EQ(kept, (std::vector<const Service*>{&fuel, &catering}));
    EXPECT_TRUE(TrackRecordTableRows(nullptr, nullptr).GetContractServices({&fuel}).empty()) << "no contract, no service";
    // Whatever an initializer sets, the row creation puts the table's contract on the row.
    const ContractInfo other("other", nullptr, "Airline", 100, 2.0, 3, nullptr);
    TrackRecordTableRowData& row = table.CreateRow([&other](TrackRecordTableRowData& data) { data.contractInfo = &other; });
    EXPECT_EQ(row.contractInfo, &contract);
}

}  // namespace
}  // namespace airport
