// Planned flights through the save: built from the flight, written, read back equal.
#include <gtest/gtest.h>

#include "game/services/airlines/ContractInfo.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/support/RowRoundTrip.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

// Sends flights through CreateFlightSave into the flight table and reads them back as FlightRow
// objects. The first test inserts whole rows and compares them getter by getter. The second
// inserts rows with empty times and wears, changes the flight objects, and lets the save's narrow
// update calls carry the changes over. Raw SQL queries then show the text that is stored in the
// columns.
class FlightRowTest : public testing::RowRoundTrip {
protected:
    testing::CurrentPack pack_;
};

TEST_F(FlightRowTest, AFlightsRowComesBackFieldByField) {
    ContractInfo contract("C1", pack_.Model("aircraft_model_narrowbody_180"), "Blue Air", 700, 2.5, 3);
    PAXFlight flight("F-1", "ramp_1", &contract, 86'400, 86'460, 90'000);
    flight.SetFrom("Lyon");
    flight.SetTo("Oslo \"North\"");
    flight.SetRunwayWear(0.1f);
    // This is the next float above 1, so a text form with too few digits would read back as
    // exactly 1 and fail the equality check.
    flight.SetTaxiwayWear(1.0000001f);
    flight.SetRampWear(0.0f);
    flight.SetTakeOffCharged(true);  // flown: its end time is saved with its charge
    PAXFlight cancelled("F-2", "ramp_1", &contract, 172'800, 0, 0);
    cancelled.SetIsCancelled(true);

    const std::vector<FlightRow> written{flight.CreateFlightSave(), cancelled.CreateFlightSave()};
    ASSERT_TRUE(Write(DatabaseUserSave::FlightTable, written));
    const auto read = ReadAll<FlightRow>(DatabaseUserSave::FlightTable);
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].FlightId(), written[i].FlightId());
        EXPECT_EQ(read[i].RampId(), written[i].RampId());
        EXPECT_EQ(read[i].ContractId(), "C1");
        EXPECT_EQ(read[i].StartTime(), written[i].StartTime());
        EXPECT_EQ(read[i].RealStartTime(), written[i].RealStartTime());
        EXPECT_EQ(read[i].RealEndTime(), written[i].RealEndTime());
        EXPECT_EQ(read[i].IsCancelled(), written[i].IsCancelled());
        EXPECT_EQ(read[i].From(), written[i].From());
        EXPECT_EQ(read[i].To(), written[i].To());
        EXPECT_EQ(read[i].RunwayWear(), written[i].RunwayWear());
        EXPECT_EQ(read[i].TaxiwayWear(), written[i].TaxiwayWear());
        EXPECT_EQ(read[i].RampWear(), written[i].RampWear());
    }
    // The loop only shows that reading agrees with writing. These fixed values also catch a time
    // that was already lost when the row was built from the flight.
    EXPECT_EQ(read[0].StartTime(), 86'400);
    EXPECT_EQ(read[0].RealStartTime(), 86'460);
    EXPECT_EQ(read[0].RealEndTime(), 90'000);
    EXPECT_EQ(read[0].To(), "Oslo \"North\"");
    EXPECT_TRUE(read[1].IsCancelled());
    // The flight's own save gives the same row.
    EXPECT_EQ(flight.CreateFlightSave().RampId(), "ramp_1");
    // Flags are stored as the words False and True, and sorting by id puts F-1 before F-2.
    EXPECT_EQ(Query("SELECT cancelled FROM flight ORDER BY flight_id;"), (std::vector<std::vector<std::string>>{{"False"}, {"True"}}));
}

TEST_F(FlightRowTest, TheAircraftWriteTheRealTimesAndTheWearsOfTheirFlightsRowOnly) {
    ContractInfo contract("C1", pack_.Model("aircraft_model_narrowbody_180"), "Blue Air", 700, 2.5, 3);
    PAXFlight flight("F-1", "ramp_1", &contract, 86'400, 0, 0);
    PAXFlight other("F-2", "ramp_1", &contract, 86'400, 0, 0);
    ASSERT_TRUE(Write(DatabaseUserSave::FlightTable, std::vector<FlightRow>{flight.CreateFlightSave(), other.CreateFlightSave()}));
    flight.SetRealLandingStartTime(86'430);
    flight.SetRealTakeOffEndTime(99'000);
    flight.SetTakeOffCharged(true);  // the end time is written with the charge
    flight.SetRunwayWear(0.25f);
    flight.SetTaxiwayWear(0.5f);
    flight.SetRampWear(0.75f);
    // No update call is made for this flight, so its row has to keep its zeros. An update that did
    // not filter by flight id would put the values of F-1 here too.
    other.SetRealLandingStartTime(1);
    EXPECT_TRUE(Save().UpdateRealStartTime(flight));
    EXPECT_TRUE(Save().UpdateRealEndTime(flight));
    EXPECT_TRUE(Save().UpdateWears(flight));
    // The three wears are exact binary fractions, so their stored text is short and can be
    // compared literally.
    EXPECT_EQ(Query("SELECT flight_id, real_start_time, real_end_time, runway_wear, taxiway_wear, ramp_wear FROM flight ORDER BY "
                    "flight_id;"),
              (std::vector<std::vector<std::string>>{{"F-1", "86430", "99000", "0.25", "0.5", "0.75"}, {"F-2", "0", "0", "0", "0", "0"}}));
}

}  // namespace
}  // namespace airport
