// The flight table's selections (ramp, contract, kind, dates, cancelled flag, all bound values),
// the ids by planned start, the greatest id, one flight's row, and the single-flight writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/save/usersave/FlightFilter.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/FlightRowSource.h"
#include "game/save/support/OpenSave.h"

namespace airport {
namespace flight_tables_tests {

// Fills the flight table with five known rows and checks which of them each filter selects, counts
// or ranks, then reads and updates a single flight. The save takes flights through the
// FlightRowSource interface, so RowFlight wraps a ready-made row and returns a copy of it when
// asked. Row builds these rows, and Ids turns a selection into one string, so that content and
// order are compared together.
struct RowFlight : FlightRowSource {
    explicit RowFlight(FlightRow row) : row_(std::move(row)) {}
    FlightRow CreateFlightSave() const override { return row_; }
    FlightRow row_;
};

// Fields not named here keep their defaults, which a later test relies on when it expects a real
// end time of 0.
FlightRow Row(const std::string& id, const std::string& ramp, const std::string& contract, int64_t start, bool cancelled = false) {
    FlightRow row;
    row._flightId = id;
    row._rampId = ramp;
    row._contractId = contract;
    row._startTime = start;
    row._isCancelled = cancelled;
    return row;
}

class FlightTables : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        // Most ids spell out ramp, contract and start, which makes the expected lists readable.
        // The rows are not inserted in order of start, so a sorted result comes from the query and
        // not from the insertion order.
        for (const FlightRow& row : {Row("r1_C_300", "r1", "C", 300), Row("r1_C_100", "r1", "C", 100, true), Row("r2_D_200", "r2", "D", 200),
                                     Row("general_1", "g1", "", 150), Row("r1_C'x_50", "r1", "C'x", 50)})
            ASSERT_TRUE(save->AddFlight(RowFlight(row)));
    }
    // A space follows each id, including the last, so the number of spaces equals the number of
    // ids.
    std::string Ids(const FlightFilter& filter) {
        std::string ids;
        for (const std::string& id : save->FetchFlightIdsFromSave(filter)) ids += id + " ";
        return ids;
    }
};

TEST_F(FlightTables, SelectionsCombineTheirClauses) {
    using F = FlightFilter;
    // An empty ramp or contract and an absent date or flag leave that condition out. Both date
    // limits are inclusive: 100 to 200 keeps the starts 100, 150 and 200 and drops 50 and 300.
    struct Case {
        const char* name;
        FlightFilter filter;
        std::string ids;
    } cases[] = {
        {"everything", F::GetFlightSelectWhereString("", ""), "r1_C'x_50 r1_C_100 general_1 r2_D_200 r1_C_300 "},
        {"a contract, by planned start", F::GetFlightSelectWhereString("", "C"), "r1_C_100 r1_C_300 "},
        {"a quote in an id is a value", F::GetFlightSelectWhereString("", "C'x"), "r1_C'x_50 "},
        {"ramp, passenger flights, from a date", F::GetFlightSelectWhereString("r1", "", FetchFlightsType::PAXFlights, 100), "r1_C_100 r1_C_300 "},
        {"general aviation", F::GetFlightSelectWhereString("", "", FetchFlightsType::GeneralAviationFlights), "general_1 "},
        {"between dates", F::GetFlightSelectWhereString("", "", FetchFlightsType::All, 100, 200), "r1_C_100 general_1 r2_D_200 "},
        {"up to a date", F::GetFlightSelectWhereString("", "", FetchFlightsType::All, std::nullopt, 100), "r1_C'x_50 r1_C_100 "},
        {"cancelled", F::GetFlightSelectWhereString("", "C", FetchFlightsType::PAXFlights, std::nullopt, std::nullopt, true), "r1_C_100 "},
        {"not cancelled", F::GetFlightSelectWhereString("", "C", FetchFlightsType::PAXFlights, std::nullopt, std::nullopt, false), "r1_C_300 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ids(c.filter), c.ids) << c.name;
        // The count must agree with the list for the same filter, so the expected number is taken
        // from the spaces in the expected string.
        EXPECT_EQ(save->CountFlightsFromSave(c.filter), static_cast<int64_t>(std::count(c.ids.begin(), c.ids.end(), ' '))) << c.name;
    }
    // Cancelled rows saved as "True" by any writer are found by the count.
    Sql("UPDATE flight SET cancelled = 'true' WHERE flight_id = 'r1_C_300';");
    // r1_C_100 was saved as cancelled and r1_C_300 has just been given the lower-case text, so
    // both spellings together make 2.
    EXPECT_EQ(save->CountFlightsFromSave(F::GetFlightSelectWhereString("", "C", FetchFlightsType::PAXFlights, std::nullopt, std::nullopt, true)), 2);
}

TEST_F(FlightTables, OneFlightReadsAndWrites) {
    // The filter still applies to the greatest id: general_1 and r2_D_200 are outside ramp r1.
    // When nothing matches, the answer is an empty string and not an error.
    EXPECT_EQ(save->GetLatestFlightIdFromSave(FlightFilter::GetFlightSelectWhereString("r1", "")), "r1_C_300");
    EXPECT_EQ(save->GetLatestFlightIdFromSave(FlightFilter::GetFlightSelectWhereString("nowhere", "")), "");
    EXPECT_FALSE(save->FetchSpecificFlightFromSave("missing"));
    const auto flight = save->FetchSpecificFlightFromSave("r2_D_200");
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->RampId(), "r2");
    EXPECT_EQ(flight->RealEndTime(), 0);

    // The id must be that of the saved row, since it tells the update which flight to change.
    FlightRow moved = Row("r2_D_200", "r2", "D", 200);
    moved._from = "LYS";
    moved._to = "CDG";
    ASSERT_TRUE(save->UpdateFromAndTo(RowFlight(moved)));
    // The column names from and to are SQL keywords and have to be quoted. Joining them with '>'
    // checks both in one value, so swapped columns would read CDG>LYS.
    EXPECT_EQ(One("SELECT \"from\" || '>' || \"to\" FROM flight WHERE flight_id = 'r2_D_200';"), "LYS>CDG");
    // A saved id is refused by the plain insert.
    EXPECT_FALSE(save->AddFlight(RowFlight(moved)));
}

}  // namespace flight_tables_tests
}  // namespace airport
