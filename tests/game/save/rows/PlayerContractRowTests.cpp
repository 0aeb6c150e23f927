// The player's signed contracts through the save: round trip, delays, contract ends in play and
// in the offline replay, the services average and rows the game cannot use.
#include <gtest/gtest.h>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/rows/RowValues.h"
#include "game/save/rows/support/RowRoundTrip.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"

namespace airport {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Follows a signed contract's row from creation to its end: the round trip, its delays, the ways
// it can end, the services average and the rows that reading drops. The fixture opens the save and
// registers contract_, so that a row read back with only a contract id can find its ContractInfo
// again. While the replay flag is up, delays and contract ends go into the current
// SimulationResult instead of the database, and the tests look in both places.
class PlayerContractRowTest : public testing::RowRoundTrip {
protected:
    void SetUp() override {
        RowRoundTrip::SetUp();
        ContractManager::Register(&contract_);
    }
    // Each replay gets a new result, so its queues hold only what the test adds. The result is in
    // place before the flag goes up, because queued changes need somewhere to go.
    void StartReplay() {
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        LightSimulation::SimulationIsRunning().SetValue(true);
    }
    // Only the flag is lowered. The result stays set, so its queues can still be checked after the
    // replay.
    void EndReplay() { LightSimulation::SimulationIsRunning().SetValue(false); }
    ContractInfo contract_{"C1", nullptr, "Blue Air", 700, 2.5, 3};
};

TEST_F(PlayerContractRowTest, ASignedContractComesBackFieldByField) {
    PlayerContractRow row(contract_, 40);
    EXPECT_EQ(row.Info(), &contract_);
    EXPECT_EQ(row.State(), ContractState::InProgress);
    EXPECT_EQ(row.CompletionStatus(), ContractStatus::None);
    row.AddCompletedFlight();
    row.AddCompletedFlight();
    row.AddCancelledFlight();
    row.AddToFlightScores(85);
    row.SetHidden(true);
    // These setters leave the state alone: a row marked completed and collected is still
    // InProgress when it is written and read.
    row.SetCompleted(true);
    row.SetRewardCollected(true);
    row.SetCompletionStatus(ContractStatus::VeryGood);
    ASSERT_TRUE(Write(DatabaseUserSave::PlayerContractTable, std::vector<PlayerContractRow>{row}));
    EXPECT_EQ(Query("SELECT state, completion_status, reward_collected FROM player_contract;"), (Rows{{"InProgress", "VeryGood", "True"}}));

    auto read = ReadAll<PlayerContractRow>(DatabaseUserSave::PlayerContractTable);
    ASSERT_EQ(read.size(), 1u);
    auto& back = read[0];
    // Walks the class's own column mapping, so a newly mapped column is compared without a change
    // here.
    for (const auto& field : Ledgerwick::MappingOf<PlayerContractRow>().Fields()) EXPECT_EQ(field.write(back), field.write(row)) << field.column;
    EXPECT_EQ(back.Info(), nullptr);
    // Reading fills only the columns, so the info pointer is null until Restore looks the contract
    // up by its id.
    back.Restore();
    EXPECT_EQ(back.Info(), &contract_);
    EXPECT_EQ(back.ContractId(), "C1");
    EXPECT_EQ(back.Relationship(), 40);
    EXPECT_EQ(back.CompletedFlightsCount(), 2);
    EXPECT_EQ(back.CancelledFlightsCount(), 1);
    EXPECT_EQ(back.FlightScoreSum(), 85);
    EXPECT_TRUE(back.Hidden());
    EXPECT_TRUE(back.Completed());
    EXPECT_FALSE(back.Cancelled());
    EXPECT_TRUE(back.RewardCollected().Value());
    EXPECT_FALSE(back.CanCollectReward());
    EXPECT_EQ(back.CompletionStatus(), ContractStatus::VeryGood);
    EXPECT_EQ(back.State(), ContractState::InProgress);
}

TEST_F(PlayerContractRowTest, ANegativeDelayIsSavedAsZeroAndDelaysQueueDuringTheReplay) {
    PlayerContractRow row(contract_, 0);
    // The negative delay is raised to 0 both in the table and in the row's own list, where it is
    // the first entry.
    row.AddDelay("C1", -30);
    EXPECT_EQ(Query("SELECT contract_id, delay FROM delay;"), (Rows{{"C1", "0"}}));
    StartReplay();
    row.AddDelay("C1", 45);
    EndReplay();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM delay;"), (Rows{{"1"}}));
    ASSERT_EQ(LightSimulation::GetSimulationResult()->DelaysToInsert.size(), 1u);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->DelaysToInsert[0]->Delay(), 45);
    // The row keeps both delays in memory, whether they were written at once or queued.
    ASSERT_EQ(row.Delays.size(), 2u);
    EXPECT_EQ(row.Delays[0].Delay(), 0);
}

TEST_F(PlayerContractRowTest, AContractEndIsWrittenInPlayAndQueuedOnceDuringTheReplay) {
    // The queue hands back a pointer that is compared with this one, so the row is shared and not
    // a local object.
    auto row = std::make_shared<PlayerContractRow>(contract_, 10);
    ASSERT_TRUE(Write(DatabaseUserSave::PlayerContractTable, std::vector<PlayerContractRow>{*row}));
    // The contract ends in a breakdown at relationship 5 after a change of -5, which matches the
    // previous relationship of 10.
    row->SaveContractEnd(true, 500'000, 5, -5, 2);
    EXPECT_EQ(Query("SELECT relationship, relationship_change, cancelled_flights_count, end_datetime, state FROM player_contract;"),
              (Rows{{"5", "-5", "2", "500000", "Breakdown"}}));
    EXPECT_EQ(row->PreviousRelationship(), 10);

    StartReplay();
    row->SaveContractEnd(false, 600'000, 12, 7, 0);
    // A second end of the same row adds no second entry. The one entry points to the row itself
    // and therefore shows the later date, 700000.
    row->SaveContractEnd(false, 700'000, 14, 9, 1);
    EndReplay();
    EXPECT_EQ(Query("SELECT end_datetime FROM player_contract;"), (Rows{{"500000"}}));
    const auto& queued = LightSimulation::GetSimulationResult()->ContractsToUpdate;
    ASSERT_EQ(queued.Count(), 1u);
    EXPECT_EQ(queued.Entries()[0].second, row);
    EXPECT_EQ(queued.Entries()[0].second->EndDate(), 700'000);
    EXPECT_EQ(queued.Entries()[0].second->State(), ContractState::Succeeded);
}

TEST_F(PlayerContractRowTest, ForcingAnEndSucceedsWithAverageAndWritesNothing) {
    PlayerContractRow row(contract_, 0);
    row.ForceContractEnd(123);
    EXPECT_EQ(row.State(), ContractState::Succeeded);
    EXPECT_EQ(row.CompletionStatus(), ContractStatus::Average);
    EXPECT_EQ(row.EndDate(), 123);
    // The row was never inserted, so a count of 0 shows that forcing the end does not insert it
    // either.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM player_contract;"), (Rows{{"0"}}));
}

TEST_F(PlayerContractRowTest, TheServicesAverageCountsEachRequiredServiceAndIsZeroOverNoFlight) {
    contract_.SetNecessaryServicesIds({"fuel", "catering"});
    PlayerContractRow row(contract_, 0);
    // With no flights there is nothing to divide by, and the result is 0.
    EXPECT_EQ(row.GetAverageServices({}), 0.0f);
    FlightPerformanceRow flight;
    flight.SetServiceValues(1.0f, 1.0f, 0.4f, 0, 0, 0);
    // 0.8 equals (1.0 + 1.0 + 0.4) / 3, so the divisor is neither the two ids named above nor the
    // six values passed.
    EXPECT_FLOAT_EQ(row.GetAverageServices({flight}), 0.8f);
    FlightPerformanceRow none;
    // A flight without any service counts as 0 and is not left out: (0.8 + 0) / 2 = 0.4.
    EXPECT_FLOAT_EQ(row.GetAverageServices({flight, none}), 0.4f);
}

TEST_F(PlayerContractRowTest, RowsWithAStateOfNoMemberOrAnUnknownContractAreSkipped) {
    PlayerContractRow good(contract_, 0);
    ContractInfo other("C2", nullptr, "Red Air", 1, 1.0, 1);
    PlayerContractRow unknown(other, 0);  // reports C2 as not found
    ContractInfo third("C3", nullptr, "Green Air", 1, 1.0, 1);
    // C3 is registered so that its row can fail only on its state, while C2 stays unregistered and
    // fails only on its contract.
    ContractManager::Register(&third);
    PlayerContractRow badState(third, 0);
    // Puts text straight into the column, because a ContractState value could not carry a name
    // outside the enum.
    badState._state.SetValue("Lost");
    ASSERT_TRUE(Write(DatabaseUserSave::PlayerContractTable, std::vector<PlayerContractRow>{good, unknown, badState}));
    // Goes through the save's ReadRows, which drops unusable rows, and not through ReadAll, which
    // asks the database directly.
    const auto read = Save().ReadRows<PlayerContractRow>(Ledgerwick::Select::Of<PlayerContractRow>().From(DatabaseUserSave::PlayerContractTable));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].ContractId(), "C1");
}

}  // namespace
}  // namespace airport
