// Flight performances and their child rows through the save, and the figures the row computes.
#include <gtest/gtest.h>

#include <limits>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Debug.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/RowValues.h"
#include "game/save/rows/support/RowRoundTrip.h"
#include "game/simulation/core/FlightPerformanceRows.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Supplies contracts that differ only in their prices, so that the expected earnings can be worked
// out by hand.
class FlightPerformanceRowTest : public testing::RowRoundTrip {
protected:
    // The contract is returned by value, while a PAXFlight is given its address. Each test
    // therefore keeps it in a local declared before the flight, so that it outlives the flight.
    ContractInfo Contract(double perPax = 2.5, int32_t perTakeOff = 700) {
        return ContractInfo("C1", pack_.Model("aircraft_model_narrowbody_180"), "Blue Air", perTakeOff, perPax, 3);
    }
    testing::CurrentPack pack_;
};

// Builds one row through the same helpers in sequence, saves it, and compares it twice: column by
// column through the mapping, then against figures worked out by hand. The child rows follow, each
// kind in its own table.
TEST_F(FlightPerformanceRowTest, APerformanceAndItsChildRowsComeBackFieldByField) {
    ContractInfo contract = Contract();
    ContractManager::Register(&contract);
    // The planned arrival is 86'400 and the real one 86'500, which gives the arrival delay of 100
    // expected below.
    PAXFlight flight("F-1", "ramp_1", &contract, 86'400, 86'500, 0);
    // The real times are set as offsets from the planned ones, so the expected delays do not
    // depend on how long each phase is scheduled to last. The offsets of 30 and 50 become the
    // ground and departure delays; the 40 on the inspection enters no delay and shows only in the
    // disembarkation duration.
    flight.SetRealDisembarkationStartTime(flight.TheoreticalDisembarkationStartTime() + 30);
    flight.SetRealInspectionStartTime(flight.TheoreticalInspectionStartTime() + 40);
    flight.SetRealTakeOffEndTime(flight.TheoreticalTakeOffEndTime() + 50);
    flight.IncreaseBoardedPassengerCount();

    // The cancelled form supplies the flight's identity with zero measures. Its status is then
    // replaced, and the calls below fill in the figures.
    FlightPerformanceRow row = FlightPerformanceRows::ForCancelledFlight(flight);
    row._completionStatus = "Incomplete";
    FlightPerformanceRows::SetFlightTimesAndDelays(row, flight);
    // Three shares come first, then three capacities in the same order: fuel 0.75 × 200 = 150,
    // catering 0.5 × 7 = 3.5, rounded to 4, inspection 1.0 × 3 = 3. This has to come before
    // SetEarnings, which charges for the delivered amounts.
    row.SetServiceValues(0.75f, 0.5f, 1.0f, 200, 7, 3);
    // The last two arguments are the price of a meal, 10, and the price of fuel, 3.
    FlightPerformanceRows::SetEarnings(row, flight, contract, 10, 3);
    row.SetContractBreakInfo(1500, 2);
    row._rampName = "Gate A";
    row._debarkedPAX = 180;
    row._averagePaxSatisfactionTotal = 0.62f;
    // This entry goes into the ObjectiveCompletions list and is written separately further down;
    // saving the performance row alone does not put it in the child table.
    row.UpdateObjectiveCompletion("obj_1", 0.5f, 12.25f);
    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceTable, std::vector<FlightPerformanceRow>{row}));

    const auto read = ReadAll<FlightPerformanceRow>(DatabaseUserSave::FlightPerformanceTable);
    ASSERT_EQ(read.size(), 1u);
    const auto& back = read[0];
    const auto& map = Ledgerwick::MappingOf<FlightPerformanceRow>();
    // Pins the number of mapped columns. Adding or removing one means changing this figure and is
    // a cue to extend the checks below.
    ASSERT_EQ(map.Fields().size(), 38u);
    // Comparing what each field would write covers the columns that have no check of their own. It
    // cannot show that a value was right in the first place, which is why the computed figures are
    // checked separately.
    for (const auto& field : map.Fields()) EXPECT_EQ(field.write(back), field.write(row)) << field.column;
    EXPECT_EQ(back.ArrivalDelay(), 100);
    EXPECT_EQ(back.GroundDelay(), 30);
    EXPECT_EQ(back.DepartureDelay(), 50);
    // 100 + 30 + 50; the three delays are added without any weighting.
    EXPECT_EQ(back.GetTotalDelay(), 180);
    EXPECT_EQ(back.DisembarkationDuration(),
              static_cast<float>(flight.RealInspectionStartTime() - flight.RealDisembarkationStartTime()));
    EXPECT_EQ(back.DeliveredFuel(), 150.0f);
    EXPECT_EQ(back.DeliveredCatering(), 4);
    EXPECT_EQ(back.DeliveredInspection(), 3);
    // floor(2.5 × 1) + floor(150 × 3) + 4 × 10 + 700
    EXPECT_EQ(back.TotalEarnings(), 2 + 450 + 40 + 700);
    EXPECT_EQ(back.ContractBreakPenalty(), 1500);
    EXPECT_EQ(back.CompletionStatus(), FlightCompletionStatus::Incomplete);
    EXPECT_EQ(back.RampName(), "Gate A");

    // The child rows, each in its own table.
    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceObjectiveCompletionTable, row.ObjectiveCompletions));
    const auto completions = ReadAll<FlightPerformanceObjectiveCompletionRow>(DatabaseUserSave::FlightPerformanceObjectiveCompletionTable);
    ASSERT_EQ(completions.size(), 1u);
    // UpdateObjectiveCompletion was given no flight id, so the entry took it from the row, which
    // must have its id before objectives are added.
    EXPECT_EQ(completions[0].FlightId(), "F-1");
    EXPECT_EQ(completions[0].ObjectiveId(), "obj_1");
    EXPECT_EQ(completions[0].Completion(), 0.5f);
    EXPECT_EQ(completions[0].RawCompletionValue(), 12.25f);

    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceServiceSatisfactionTable,
                      std::vector<FlightPerformanceServiceSatisfactionRow>{{"F-1", "restaurant", 0.7f}}));
    const auto services = ReadAll<FlightPerformanceServiceSatisfactionRow>(DatabaseUserSave::FlightPerformanceServiceSatisfactionTable);
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].FlightId(), "F-1");
    EXPECT_EQ(services[0].ServiceTag(), "restaurant");
    EXPECT_EQ(services[0].AverageSatisfaction(), 0.7f);

    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformancePaxThoughtTable,
                      std::vector<FlightPerformancePaxThoughtRow>{{"F-1", "security_gate", "Speed", -2, 14}}));
    const auto thoughts = ReadAll<FlightPerformancePaxThoughtRow>(DatabaseUserSave::FlightPerformancePaxThoughtTable);
    ASSERT_EQ(thoughts.size(), 1u);
    EXPECT_EQ(thoughts[0].ThoughtTarget(), "security_gate");
    EXPECT_EQ(thoughts[0].ThoughtArea(), "Speed");
    // A thought's satisfaction is signed, and a negative one has to survive the save.
    EXPECT_EQ(thoughts[0].ThoughtSatisfaction(), -2);
    EXPECT_EQ(thoughts[0].ThoughtCount(), 14);

    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformancePaxSpendingTable,
                      std::vector<FlightPerformancePaxSpendingRow>{{"F-1", "shop", 5'000'000'000LL}}));
    const auto spendings = ReadAll<FlightPerformancePaxSpendingRow>(DatabaseUserSave::FlightPerformancePaxSpendingTable);
    ASSERT_EQ(spendings.size(), 1u);
    EXPECT_EQ(spendings[0].ServiceTag(), "shop");
    EXPECT_EQ(spendings[0].Amount(), 5'000'000'000LL);

    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformancePaxNeedsTable, std::vector<FlightPerformancePaxNeedsRow>{{"F-1", "food", 0.125f}}));
    const auto needs = ReadAll<FlightPerformancePaxNeedsRow>(DatabaseUserSave::FlightPerformancePaxNeedsTable);
    ASSERT_EQ(needs.size(), 1u);
    EXPECT_EQ(needs[0].ServiceTag(), "food");
    EXPECT_EQ(needs[0].ServiceScore(), 0.125f);
}

// The real arrival of 86'000 is 400 before the planned 86'400, and the other two real times are
// earlier than planned as well. Being early counts as a delay of 0, so it cannot offset lateness
// elsewhere in the total.
TEST_F(FlightPerformanceRowTest, DelaysAreNeverNegative) {
    ContractInfo contract = Contract();
    PAXFlight early("F-1", "ramp_1", &contract, 86'400, 86'000, 0);
    early.SetRealDisembarkationStartTime(1);
    // Subtracting a positive planned time from the smallest 64-bit value does not fit in 64 bits.
    // The delay must still come out as 0, not as a huge positive number from a wrapped difference.
    early.SetRealTakeOffEndTime(std::numeric_limits<int64_t>::min());
    FlightPerformanceRow row;
    FlightPerformanceRows::SetFlightTimesAndDelays(row, early);
    EXPECT_EQ(row.ArrivalDelay(), 0);
    EXPECT_EQ(row.GroundDelay(), 0);
    EXPECT_EQ(row.DepartureDelay(), 0);
}

// A half goes to the even neighbour: 0.5 × 5 = 2.5 gives 2, while 0.5 × 7 = 3.5 gives 4. Rounding
// halves up would fail the first of these, and cutting off the fraction would fail the second.
TEST_F(FlightPerformanceRowTest, DeliveredQuantitiesRoundHalvesToEven) {
    struct Case {
        float share;
        int32_t capacity;
        int32_t delivered;
    };
    for (const Case c : {Case{0.5f, 5, 2}, Case{0.5f, 7, 4}, Case{0.25f, 10, 2}, Case{0.3f, 10, 3}, Case{0.0f, 10, 0}, Case{1.0f, 180, 180}}) {
        SCOPED_TRACE(::testing::Message() << c.share << " x " << c.capacity);
        FlightPerformanceRow row;
        row.SetServiceValues(c.share, c.share, c.share, c.capacity, c.capacity, c.capacity);
        EXPECT_EQ(row.DeliveredCatering(), c.delivered);
        EXPECT_EQ(row.DeliveredInspection(), c.delivered);
        // Fuel is exposed as a float but holds the same rounded whole number as the other two.
        EXPECT_EQ(row.DeliveredFuel(), static_cast<float>(c.delivered));
    }
}

// Money is held in 64 bits, as the INTEGER columns store it: earnings and penalties past the
// 32-bit range are kept whole (and come back from the save so), and only the 64-bit range clamps.
TEST_F(FlightPerformanceRowTest, MoneyIsKeptIn64BitsAndSaturatesOnlyThere) {
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    // The second case earns 4 × 2'000'000'000 from meals, already past 32 bits, and has a negative
    // penalty that must not be raised to zero. The third has a price far beyond 64 bits, so its
    // sum must stay at the maximum although meals and take-off are added too. The last is an
    // ordinary sum of 706.
    struct Case {
        double perPax;
        int32_t cateringPrice;
        int64_t penalty;
        int64_t earnings;
    };
    // 1e12 per passenger narrows to 999999995904 in single precision; 4 meals; 700 per take-off.
    for (const Case c : {Case{1e12, 10, 5'000'000'000LL, 999'999'995'904LL + 40 + 700},
                         Case{1.0, 2'000'000'000, -5'000'000'000LL, 1 + 8'000'000'000LL + 700},
                         Case{1e300, 1, kMax64, kMax64},
                         Case{2.0, 1, 42, 2 * 1 + 0 + 4 * 1 + 700}}) {
        SCOPED_TRACE(::testing::Message() << c.perPax);
        ContractInfo contract = Contract(c.perPax);
        PAXFlight flight("F-1", "ramp_1", &contract, 86'400, 0, 0);
        flight.IncreaseBoardedPassengerCount();
        FlightPerformanceRow row;
        row._flightId = "F-1";
        row._contractId = "C1";
        row._completionStatus = "Good";
        // The fuel share and capacity are both zero, so the fuel price of 3 passed below adds
        // nothing to the expected sums.
        row.SetServiceValues(0.0f, 0.5f, 0.0f, 0, 7, 0);  // 4 meals
        FlightPerformanceRows::SetEarnings(row, flight, contract, c.cateringPrice, 3);
        row.SetContractBreakInfo(c.penalty, 1);
        EXPECT_EQ(row.TotalEarnings(), c.earnings);
        EXPECT_EQ(row.ContractBreakPenalty(), c.penalty);
        // The cases share the flight id "F-1" and the check below expects a single row, so the
        // previous case's row has to go first.
        Save().Database().ExecuteWrite("DELETE FROM flight_performance;");
        ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceTable, std::vector<FlightPerformanceRow>{row}));
        const auto read = ReadAll<FlightPerformanceRow>(DatabaseUserSave::FlightPerformanceTable);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].TotalEarnings(), c.earnings);
        EXPECT_EQ(read[0].ContractBreakPenalty(), c.penalty);
    }
}

TEST_F(FlightPerformanceRowTest, ObjectiveCompletionIsClampedAndReplacedPerObjective) {
    FlightPerformanceRow row;
    row._flightId = "F-1";
    row.UpdateObjectiveCompletion("a", 1.3f, 1.3f);
    row.UpdateObjectiveCompletion("b", -0.2f, -0.2f);
    // NaN compares false with both limits, so a plain clamp would let it through; it has to be
    // turned into 0 explicitly.
    row.UpdateObjectiveCompletion("c", std::numeric_limits<float>::quiet_NaN(), 0.0f);
    ASSERT_EQ(row.ObjectiveCompletions.size(), 3u);
    EXPECT_EQ(row.ObjectiveCompletions[0].Completion(), 1.0f);
    EXPECT_EQ(row.ObjectiveCompletions[0].RawCompletionValue(), 1.3f);
    EXPECT_EQ(row.ObjectiveCompletions[1].Completion(), 0.0f);
    EXPECT_EQ(row.ObjectiveCompletions[2].Completion(), 0.0f);
    // The given list is merged in and does not replace the whole: "b" and "c" stay, so the size is
    // still 3. Both entries are for "a", so the later 0.6 wins and keeps position 0, and the
    // flight id "other" gives way to the row's own "F-1".
    row.SetObjectiveCompletions({{"other", "a", 0.4f, 4.0f}, {"other", "a", 0.6f, 6.0f}});
    ASSERT_EQ(row.ObjectiveCompletions.size(), 3u);
    EXPECT_EQ(row.ObjectiveCompletions[0].Completion(), 0.6f);
    EXPECT_EQ(row.ObjectiveCompletions[0].FlightId(), "F-1");
}

// No times, services or earnings are set after ForCancelledFlight, so the zeros come from that
// call alone, even though the flight has a planned arrival of 86'400.
TEST_F(FlightPerformanceRowTest, ACancelledFlightsRowHoldsItsNumberAndZeroMeasures) {
    ContractInfo contract = Contract();
    PAXFlight flight("F-1", "ramp_1", &contract, 86'400, 0, 0);
    const FlightPerformanceRow row = FlightPerformanceRows::ForCancelledFlight(flight);
    EXPECT_EQ(row.FlightId(), "F-1");
    EXPECT_EQ(row.ContractId(), "C1");
    EXPECT_EQ(row.FlightNumber(), 0);  // not among the contract's saved flights
    EXPECT_EQ(row.CompletionStatus(), FlightCompletionStatus::Cancelled);
    EXPECT_TRUE(row.IsCancelled());
    EXPECT_FALSE(row.IsBreak());
    EXPECT_EQ(row.GetTotalDelay(), 0);
    EXPECT_EQ(row.TotalEarnings(), 0);
    EXPECT_EQ(row.DeliveredFuel(), 0.0f);
}

TEST_F(FlightPerformanceRowTest, TheCompletionStatusIsWrittenAtOnceOutsideTheReplayOnly) {
    FlightPerformanceRow row;
    row._flightId = "F-1";
    row._contractId = "C1";
    row._completionStatus = "Incomplete";
    // The row has to be in the table first, as the test then expects SetCompletionStatus to change
    // the stored column without another Write.
    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceTable, std::vector<FlightPerformanceRow>{row}));
    row.SetCompletionStatus(FlightCompletionStatus::Good);
    EXPECT_EQ(Query("SELECT flight_completion_status FROM flight_performance;"), (Rows{{"Good"}}));
    // While this flag is set, the setter changes just the row in memory: the column keeps "Good",
    // yet IsBreak() and IsCancelled() already answer for the new status.
    LightSimulation::SimulationIsRunning().SetValue(true);
    row.SetCompletionStatus(FlightCompletionStatus::CancelledAndBreak);
    // The flag is reached through a static call and not through the fixture, so leaving it true
    // would carry the replay state over into later tests.
    LightSimulation::SimulationIsRunning().SetValue(false);
    EXPECT_EQ(Query("SELECT flight_completion_status FROM flight_performance;"), (Rows{{"Good"}}));
    EXPECT_TRUE(row.IsBreak());
    EXPECT_TRUE(row.IsCancelled());
}

TEST_F(FlightPerformanceRowTest, AStoredStatusOfNoMemberIsReportedAndItsRowSkipped) {
    FlightPerformanceRow good;
    good._flightId = "F-1";
    good._contractId = "C1";
    good._completionStatus = "perfect";  // any case
    FlightPerformanceRow bad = good;
    bad._flightId = "F-2";
    bad._completionStatus = "Splendid";
    ASSERT_TRUE(Write(DatabaseUserSave::FlightPerformanceTable, std::vector<FlightPerformanceRow>{good, bad}));
    // Writing does not check the status, so both rows reach the table. The bad text shows up when
    // it is decoded: the getter throws on it, whereas the read below leaves the row out and
    // carries on.
    EXPECT_THROW(bad.CompletionStatus(), std::invalid_argument);
    // Created before the read so that the error logged during it is captured.
    engine::LogCapture capture;
    const auto read = Save().ReadRows<FlightPerformanceRow>(Ledgerwick::Select::Of<FlightPerformanceRow>().From(DatabaseUserSave::FlightPerformanceTable));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].FlightId(), "F-1");
    EXPECT_EQ(read[0].CompletionStatus(), FlightCompletionStatus::Perfect);
    bool reported = false;
    // The search includes the quotation marks, so the report must quote the stored text itself and
    // not just say that a row was skipped.
    for (const auto& message : capture.Messages(engine::LogType::Error))
        reported = reported || message.find("\"Splendid\"") != std::string::npos;
    EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace airport
