// A contract's end on seeded performance rows: the four rankings read from the matrices at the
// current relationship, their sum applied within the bounds (the unclamped sum stored with the
// contract), the contract filed as completed, the record's counters and the satisfaction, and
// the writes of both records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "platform/messenger/Messenger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"

namespace airport::airline_contract_end_tests {

// What the "Contract Completed" listener saw: the airline's relationship then.
std::vector<int32_t>& SeenAtCompletion() {
    static std::vector<int32_t> seen;
    return seen;
}
void OnContractCompleted(PlayerContractRow*) {
    SeenAtCompletion().push_back(PlayerAirlinesData::GetAirlineRelationship(GameData::GetAirline("airline_horizon")));
}

struct ContractEndCase {
    int32_t relationship;
    float wear, completion;
    bool cancelledFlight, isBreak;
    int32_t change;  // comfort + completion + services + timeliness
    int32_t relationshipAfter;
    const char* state;
    int32_t successful, failed;
};

class AirlineContractEnd : public testing::OpenSave {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        OpenSave::SetUp();
        horizon_ = GameData::GetAirline("airline_horizon");
        PlayerAirlinesData::Initialize(*save, 50.0f);
        SeenAtCompletion().clear();
        platform::Messenger::AddListener(BroadcastEvents::ContractCompleted, &OnContractCompleted);
    }
    void TearDown() override { platform::Messenger::RemoveListener(BroadcastEvents::ContractCompleted, &OnContractCompleted); }

    // A signed two-flight contract at that relationship, both flights flown and scored.
    PlayerContractRow& Seed(int32_t relationship, float wear, float completion, int64_t delay) {
        PlayerAirlinesData::GetAirlinePlayerData(horizon_)->SetRelationship(relationship);
        contract_ = std::make_unique<ContractInfo>("C1", nullptr, horizon_->BaseName(), 1000, 1.0, 2, horizon_);
        EXPECT_TRUE(PlayerContractData::AddSignedContract(*contract_));
        PlayerContractRow& row = *PlayerContractData::GetContractSaveById("C1");
        EXPECT_TRUE(save->AddPlayerContract(row));
        Sql("INSERT INTO flight (flight_id, contract_id) VALUES ('F1', 'C1'), ('F2', 'C1');");
        for (const char* id : {"F1", "F2"}) {
            auto performance = std::make_shared<FlightPerformanceRow>(id, "C1", 1);
            performance->SetWearValues(wear, wear, wear);
            performance->ObjectiveCompletions.emplace_back(id, "obj", completion, completion);
            EXPECT_TRUE(save->AddFlightPerformance(performance));
            row.Delays.emplace_back("C1", delay);
        }
        return row;
    }

    void Check(const ContractEndCase& c) {
        PlayerContractRow& row = Seed(c.relationship, c.wear, c.completion, 0);
        if (c.cancelledFlight) row.AddCancelledFlight();
        const float satisfactionBefore = PlayerAirlinesData::GlobalSatisfaction().Value();
        PlayerAirlinesData::UpdateRelationshipByContract(*contract_, 7200, c.isBreak, c.isBreak ? 3 : 0);

        const PlayerAirlineRow& record = *PlayerAirlinesData::GetAirlinePlayerData(horizon_);
        EXPECT_EQ(record.Relationship(), c.relationshipAfter);
        EXPECT_EQ(row.Relationship(), c.relationshipAfter);
        EXPECT_EQ(row.RelationshipChange(), c.change);
        EXPECT_EQ(record.SuccessfulContractCount(), c.successful);
        EXPECT_EQ(record.FailedContractCount(), c.failed);
        EXPECT_TRUE(PlayerContractData::CompletedContracts().ContainsKey("C1"));
        EXPECT_EQ(SeenAtCompletion(), std::vector<int32_t>{c.relationshipAfter});  // the relationship moved first
        if (c.successful > 0) {
            EXPECT_GT(PlayerAirlinesData::GlobalSatisfaction().Value(), satisfactionBefore);
        } else {
            EXPECT_LT(PlayerAirlinesData::GlobalSatisfaction().Value(), satisfactionBefore);
        }
        EXPECT_EQ(Query("SELECT relationship, relationship_change, state, end_datetime FROM player_contract WHERE contract_id = 'C1';"),
                  (Rows{{std::to_string(c.relationshipAfter), std::to_string(c.change), c.state, "7200"}}));
        EXPECT_EQ(Query("SELECT relationship, successful_contract_count, failed_contract_count FROM player_airline "
                        "WHERE airline_id = 'airline_horizon';"),
                  (Rows{{std::to_string(c.relationshipAfter), std::to_string(c.successful), std::to_string(c.failed)}}));
    }

    Airline* horizon_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
};

// At 495 (range 250-500): comfort A 4, completion A 5, services A 4 (none required), timeliness
// A+ 6; 514 is kept at 500 while the contract stores the whole change.
TEST_F(AirlineContractEnd, APerfectContractNearTheTopIsKeptAtTheMaximum) { Check({495, 0.0f, 1.0f, false, false, 19, 500, "Succeeded", 1, 0}); }

// A cancelled flight ranks timeliness F (-10) although every flight was on time.
TEST_F(AirlineContractEnd, ACancelledFlightRanksTimelinessF) { Check({495, 0.0f, 1.0f, true, false, 3, 498, "Succeeded", 1, 0}); }

// At 10 (range 0-99) a break-down ranks from wear 1, completion 0 and services 0 whatever the
// flights did, and timeliness F: -4 -6 -4 -6, kept at 0; a failure lowers the satisfaction.
TEST_F(AirlineContractEnd, ABreakDownRanksEverythingFAndCountsAsFailed) { Check({10, 0.2f, 0.9f, false, true, -20, 0, "Breakdown", 0, 1}); }

}  // namespace airport::airline_contract_end_tests
