// The flight-performance tables: a performance written at once with its child rows (placeholders
// where it has none) or queued while the offline replay runs, and the reads and aggregates that
// add the queued rows to the saved ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/support/OpenSave.h"

namespace airport::flight_performance_tables_tests {

// A replay stand-in: while `running`, the save queues here instead of writing.
class FlightPerformanceTables : public testing::OpenSave {
protected:
    // The hooks are one shared object, so its state is copied before the test versions go in.
    // Those capture this fixture and must not stay installed after it is destroyed, which is why
    // TearDown puts the copy back.
    void SetUp() override {
        OpenSave::SetUp();
        kept_ = SaveGameHooks::Hooks();
        SaveGameHooks& hooks = SaveGameHooks::Hooks();
        // The flag is read at each call, so a test can switch between direct writing and queueing
        // halfway through.
        hooks.simulationRunning = [this] { return running_; };
        // Takes the place of the replay's queue. The performance pointer is shared with the
        // caller, while each completion is copied into its own shared object because the queue
        // holds pointers. The service satisfactions are ignored, and returning true reports the
        // row as queued.
        hooks.queueFlightPerformance = [this](const std::shared_ptr<FlightPerformanceRow>& performance,
                                              std::vector<FlightPerformanceObjectiveCompletionRow> completions,
                                              std::vector<FlightPerformanceServiceSatisfactionRow>) {
            performances_.push_back(performance);
            for (auto& c : completions) completions_.push_back(std::make_shared<FlightPerformanceObjectiveCompletionRow>(c));
            return true;
        };
        // The hook hands out the address of the fixture's own vector, so rows queued later are
        // seen without installing the hook again.
        hooks.queuedFlightPerformances = [this] { return &performances_; };
        hooks.queuedFlightPerformanceObjectives = [this] { return &completions_; };
        hooks.recordFlightLandedDebug = nullptr;  // the history has its own tests
    }
    void TearDown() override { SaveGameHooks::Hooks() = kept_; }

    // Builds a row with 30 embarked passengers and a satisfaction of 60, the numbers behind the
    // sums and limits in the tests. Completions are named by position: {0.25} becomes obj_0 with
    // 0.25 passed for both of its values.
    static std::shared_ptr<FlightPerformanceRow> Performance(const std::string& flightId, const std::string& contractId,
                                                             std::vector<float> completions = {}) {
        auto row = std::make_shared<FlightPerformanceRow>(flightId, contractId, 1);
        row->_embarkedPAX = 30;
        row->_averagePaxSatisfactionTotal = 60.0f;
        for (size_t i = 0; i < completions.size(); ++i)
            row->ObjectiveCompletions.emplace_back(flightId, "obj_" + std::to_string(i), completions[i], completions[i]);
        return row;
    }
    // The count comes back as text, so it is compared with "1" and not with 1.
    std::string Count(const std::string& table) { return One("SELECT COUNT(*) FROM " + table + ";"); }

    SaveGameHooks kept_;
    bool running_ = false;
    std::vector<std::shared_ptr<FlightPerformanceRow>> performances_;
    std::vector<std::shared_ptr<FlightPerformanceObjectiveCompletionRow>> completions_;
};

// Outside the replay each child table gets at least its placeholder row, and no objective
// completion inserts none (a default row would fail its flight id and lose the whole chain).
TEST_F(FlightPerformanceTables, AWrittenPerformanceWithoutDetailsGetsThePlaceholderRows) {
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F1", "C1")));
    EXPECT_EQ(Count("flight_performance"), "1");
    EXPECT_EQ(Count("flight_performance_objective_completion"), "0");
    EXPECT_EQ(Query("SELECT flight_id, service_tag, average_pax_satisfaction FROM flight_performance_service_satisfaction;"),
              (Rows{{"F1", "hygiene_pax_service", "0"}}));
    EXPECT_EQ(Query("SELECT flight_id, thought_target, thought_area, thought_satisfaction, thought_count FROM flight_performance_pax_thought;"),
              (Rows{{"F1", "Hygiene", "Gate", "0", "0"}}));
    EXPECT_EQ(Query("SELECT flight_id, service_tag, service_amount FROM flight_performance_pax_spending;"), (Rows{{"F1", "hygiene_pax_service", "0"}}));
    EXPECT_EQ(Query("SELECT flight_id, service_tag, service_score FROM flight_performance_pax_needs;"), (Rows{{"F1", "hygiene_pax_service", "0"}}));

    // This performance brings its own objective, satisfaction and spending. The queries for F2
    // expect exactly those rows, which shows that a placeholder is added only where the list is
    // empty and not beside real rows.
    auto detailed = Performance("F2", "C1", {0.5f});
    detailed->AverageSatisfactionByTag["food_pax_service"] = 0.75f;
    detailed->PaxSpendings.emplace_back("F2", "food_pax_service", 120);
    ASSERT_TRUE(save->AddFlightPerformance(detailed));
    EXPECT_EQ(Query("SELECT objective_id, objective_completion FROM flight_performance_objective_completion WHERE flight_id = 'F2';"),
              (Rows{{"obj_0", "0.5"}}));
    EXPECT_EQ(Query("SELECT service_tag, service_amount FROM flight_performance_pax_spending WHERE flight_id = 'F2';"),
              (Rows{{"food_pax_service", "120"}}));
    EXPECT_EQ(Query("SELECT service_tag FROM flight_performance_service_satisfaction WHERE flight_id = 'F2';"), (Rows{{"food_pax_service"}}));
}

// F1 is written to the database and F2 only to the queue, so each read below has to combine one
// row from either side.
TEST_F(FlightPerformanceTables, AQueuedPerformanceWritesNothingAndTheReadsIncludeIt) {
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F1", "C1")));
    running_ = true;
    // The change counter is compared around the call, which catches a write to any table and not
    // just to flight_performance.
    const int64_t before = Changes();
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F2", "C1")));
    EXPECT_EQ(Changes(), before);
    EXPECT_EQ(performances_.size(), 1u);
    EXPECT_EQ(save->CountFlightPerformances(std::string("C1"), std::nullopt), 2);
    EXPECT_EQ(save->ListFlightPerformancesByContractId("C1", true).size(), 2u);
    // The two rows carry 30 passengers each, one saved and one queued, giving 60.
    EXPECT_EQ(save->SumFlightPerformanceEmbarkedPax("C1"), 60);
    // The saved flight comes first and the queued one after it.
    EXPECT_EQ(save->ListFlightPerformanceFlightIdsByContractId("C1"), (std::vector<std::string>{"F1", "F2"}));
    EXPECT_TRUE(save->GetFlightPerformanceByFlightId("F2", false).has_value());
    EXPECT_FALSE(save->GetFlightPerformanceByFlightId("F3", false).has_value());
    // A minimum satisfaction counts the queued rows that reach it only.
    EXPECT_EQ(save->CountFlightPerformances(std::nullopt, 60.0f), 2);
    // Both rows have a satisfaction of exactly 60, so a minimum of 60 includes them and 61 leaves
    // none.
    EXPECT_EQ(save->CountFlightPerformances(std::nullopt, 61.0f), 0);
    // Only the flag changes and F2 is still in the vector. The count falls back to 1 because the
    // queue is consulted only while the replay runs.
    running_ = false;
    EXPECT_EQ(save->CountFlightPerformances(std::string("C1"), std::nullopt), 1);
}

TEST_F(FlightPerformanceTables, TheObjectiveAverageWeighsSavedAndQueuedCompletions) {
    EXPECT_FLOAT_EQ(save->GetAverageForFlightPerformanceObjective("C1", std::nullopt), 0.0f);  // nothing at all
    // Places F1 and F2 under C1 in the flight table. The queued flights get no such row, yet F3
    // and F4 must still be counted for C1.
    Sql("INSERT INTO flight (flight_id, contract_id) VALUES ('F1', 'C1'), ('F2', 'C1');");
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F1", "C1", {0.25f})));
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F2", "C1", {0.75f})));
    running_ = true;
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F3", "C1", {1.0f})));
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F4", "C1", {1.0f})));
    ASSERT_TRUE(save->AddFlightPerformance(Performance("F5", "C2", {0.0f})));  // another contract's
    // The saved 0.25 and 0.75 and the queued 1.0 and 1.0 add up to 3.0 over four completions,
    // which is 0.75. Including F5 of the other contract would give 3.0 over five, or 0.6.
    EXPECT_FLOAT_EQ(save->GetAverageForFlightPerformanceObjective("C1", std::nullopt), 0.75f);
    EXPECT_FLOAT_EQ(save->GetAverageForFlightPerformanceObjective("C1", std::string("obj_0")), 0.75f);
    // An objective without any completion gives 0, the same answer as for the empty tables at the
    // start.
    EXPECT_FLOAT_EQ(save->GetAverageForFlightPerformanceObjective("C1", std::string("obj_9")), 0.0f);
}

TEST_F(FlightPerformanceTables, EmptySumsCountZeroAndTheIdConditionQuotesEachId) {
    // In SQL a SUM over no rows is NULL, so the method has to turn that into 0.
    EXPECT_EQ(save->SumFlightPerformanceEmbarkedPax("C9"), 0);
    EXPECT_TRUE(save->DistinctFlightPerformanceContracts().empty());
    // The flag chooses between IN and NOT IN. Ids are placed in the text as quoted literals, so a
    // quote inside one is doubled: it's becomes 'it''s'.
    EXPECT_EQ(DatabaseUserSave::GetWhereQueryOnFlightIds({"a", "b"}, true), "flight_id IN ('a', 'b')");
    EXPECT_EQ(DatabaseUserSave::GetWhereQueryOnFlightIds({"it's"}, false), "flight_id NOT IN ('it''s')");
    // An empty id list is a valid request and yields no thoughts.
    EXPECT_TRUE(save->SelectPaxThoughts({}).empty());
}

}  // namespace airport::flight_performance_tables_tests
