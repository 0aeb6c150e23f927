// The player's record of an airline: relationship changes within the bounds and the threshold
// rewards they pay once, the airline's worth, the passenger satisfaction average, the first
// contract's experience, and the global satisfaction moved by contract ends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {
namespace player_airline_row_tests {

// The listener is a plain function and can't reach the fixture, so what it hears is kept in a
// function-local static. That list outlives each test and must be emptied in the set-up.
std::vector<int32_t>& Heard() {
    static std::vector<int32_t> heard;
    return heard;
}
// Reads the relationship while the message is being delivered, so the list also proves that the
// new value is in place before listeners are told.
void OnRelationshipChanged(PlayerAirlineRow* record) { Heard().push_back(record->Relationship()); }

// Gives each test a fresh Horizon record, held both by the fixture and by the player's list, and
// listens for relationship changes while the test runs.
class PlayerAirlineRecord : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        horizon_ = GameData::GetAirline("airline_horizon");
        ASSERT_NE(horizon_, nullptr);
        // The remote configuration makes Horizon farmable at start-up.
        GameDataLists::Farmable().Items() = {"airline_horizon"};
        record_ = std::make_shared<PlayerAirlineRow>(*horizon_);
        PlayerAirlinesData::Airlines().push_back(record_);
        Heard().clear();
        platform::Messenger::AddListener(BroadcastEvents::AirlineRelationshipChanged, &OnRelationshipChanged);
    }
    // The listener and the farmable list are reached through static calls and would outlast the
    // fixture. Removal has to name the same event and function as the registration.
    void TearDown() override {
        platform::Messenger::RemoveListener(BroadcastEvents::AirlineRelationshipChanged, &OnRelationshipChanged);
        GameDataLists::Farmable().Clear();
    }

    int64_t Experience() const { return PlayerLevelManager::Experience().Value(); }

    Airline* horizon_ = nullptr;
    std::shared_ptr<PlayerAirlineRow> record_;
};

TEST_F(PlayerAirlineRecord, ANewRecordOfADefaultAirlineIsUnlockedActiveAndUnlockable) {
    EXPECT_TRUE(record_->IsUnlocked());
    EXPECT_TRUE(record_->IsActive());
    EXPECT_TRUE(record_->IsUnlockable());  // no objectives
    EXPECT_EQ(record_->ToString(), "- AirlineId: airline_horizon | Relationship: 0");
    const Airline* swift = GameData::GetAirline("airline_swiftjet");
    ASSERT_NE(swift, nullptr);
    EXPECT_FALSE(PlayerAirlineRow(*swift).IsUnlocked());  // it has an unlock price
}

// Horizon pays 10, 10, 15, 15 ... at 50, 100, 150, 200 ...; each threshold once in the record's life.
TEST_F(PlayerAirlineRecord, ThresholdRewardsArePaidOnceAsTheAllTimeHighRises) {
    // 40 lies below the first threshold at 50, so the experience stays at 0 and gives a clean base
    // for the differences below.
    record_->AddRelationship(40);
    const int64_t at40 = Experience();
    EXPECT_EQ(at40, 0);
    // One jump pays every threshold it passes: 10 + 10 + 15 = 35.
    record_->AddRelationship(120);  // 40 -> 160: 50, 100 and 150
    EXPECT_EQ(Experience() - at40, 35);
    EXPECT_EQ(record_->PassExperience(), 35);
    EXPECT_EQ(record_->RelationshipAllTimeHigh(), 160);
    // The drop leaves the all-time high at 160. Climbing back passes 100 and 150 again but pays
    // nothing, because rewards are measured from that high and not from the current value.
    record_->AddRelationship(-70);  // 90
    record_->AddRelationship(70);   // 160 again: nothing new
    EXPECT_EQ(Experience() - at40, 35);
    record_->AddRelationship(50);  // 210: 200 only
    EXPECT_EQ(Experience() - at40, 50);
    // One message for each change, carrying the value after it. Drops and changes without a reward
    // are announced too.
    EXPECT_EQ(Heard(), (std::vector<int32_t>{40, 160, 90, 160, 210}));
}

TEST_F(PlayerAirlineRecord, TheRelationshipStaysWithinTheBoundsAndAZeroChangeSaysNothing) {
    record_->AddRelationship(0);
    EXPECT_TRUE(Heard().empty());
    record_->AddRelationship(800);
    EXPECT_EQ(record_->Relationship(), 500);  // the rules' maximum
    record_->AddRelationship(-2000);
    EXPECT_EQ(record_->Relationship(), 0);
    // The all-time high records the bounded value, 500 and not 800, and the later fall to 0
    // doesn't lower it.
    EXPECT_EQ(record_->RelationshipAllTimeHigh(), 500);
}

// The truncated factor gives two values only: 0 below the threshold, the base value from it on.
TEST_F(PlayerAirlineRecord, TheWorthIsZeroBelowTheThresholdAndTheBaseValueFromIt) {
    const struct {
        int32_t relationship;
        int64_t worth;
    } cases[] = {{0, 0}, {60, 0}, {124, 0}, {125, 20000}, {300, 20000}, {500, 20000}};
    // 124 and 125 pin down the threshold from both sides, while 300 and 500 show that the worth
    // doesn't grow beyond it.
    for (const auto& c : cases) {
        record_->SetRelationship(c.relationship);
        EXPECT_EQ(record_->CurrentAirlineWorth(2.0f), c.worth) << c.relationship;
    }
}

TEST_F(PlayerAirlineRecord, TheSatisfactionAverageIsWeightedByPassengersAndKeptWithoutAny) {
    FlightPerformanceRow high("F1", "C1", 1);
    high._averagePaxSatisfactionTotal = 80.0f;
    FlightPerformanceRow low("F2", "C1", 2);
    low._averagePaxSatisfactionTotal = 20.0f;
    // This has to come first, while the record still has no passengers at all. Later on the
    // divisor would no longer be 0 and the case would go untested.
    record_->UpdatePaxInformation(0, high);  // no passenger yet, none now: no 0 / 0
    EXPECT_EQ(record_->AveragePaxSatisfaction(), 0.0f);
    record_->UpdatePaxInformation(100, high);
    // The new average is (100 × 80 + 300 × 20) / 400 = 35. An unweighted mean of the two flights
    // would be 50.
    record_->UpdatePaxInformation(300, low);
    EXPECT_FLOAT_EQ(record_->AveragePaxSatisfaction(), 35.0f);
    EXPECT_EQ(record_->AirlineTotalPax(), 400);
    // A flight without passengers has no weight, so its 80 must not move the average.
    record_->UpdatePaxInformation(0, high);
    EXPECT_FALSE(std::isnan(record_->AveragePaxSatisfaction()));
    EXPECT_FLOAT_EQ(record_->AveragePaxSatisfaction(), 35.0f);
}

TEST_F(PlayerAirlineRecord, TheFirstContractGrantsExperienceAndLaterOnesOnlyCount) {
    record_->LogNewContract(*horizon_);
    EXPECT_EQ(Experience(), 50);
    EXPECT_EQ(record_->PassExperience(), 50);
    // The second call raises the contract count but must leave both kinds of experience at 50.
    record_->LogNewContract(*horizon_);
    EXPECT_EQ(Experience(), 50);
    EXPECT_EQ(record_->ContractCount(), 2);
}

// A gain is 0.8 + 0.002 × relationship and a loss is 0.5 + 0.002 × relationship, so at 250 they
// come to 1.3 and 1.0. A good relationship makes both bigger.
TEST(GlobalSatisfaction, ContractEndsMoveItByTheRelationshipWithin0To100) {
    const struct {
        const char* name;
        float before;
        bool gain;
        int32_t relationship;
        float change;
        float after;
    } cases[] = {
        {"gain at 0", 50.0f, true, 0, 0.8f, 50.8f},
        {"gain at 250", 50.0f, true, 250, 1.3f, 51.3f},
        {"gain capped at 100", 99.5f, true, 500, 1.8f, 100.0f},
        {"loss at 0", 50.0f, false, 0, -0.5f, 49.5f},
        {"loss at 250", 50.0f, false, 250, -1.0f, 49.0f},
        {"loss floored at 0", 0.4f, false, 100, -0.7f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The satisfaction is shared static state, so each case sets its own starting value and
        // doesn't build on the one before.
        PlayerAirlinesData::GlobalSatisfaction().SetValue(c.before);
        // The returned change is the full one, before the limits apply: from 99.5 a gain at 500
        // returns 1.8 although the value rises by just 0.5 to 100.
        const float change = c.gain ? PlayerAirlinesData::GainSatisfaction(c.relationship) : PlayerAirlinesData::LoseSatisfaction(c.relationship);
        EXPECT_FLOAT_EQ(change, c.change);
        EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), c.after);
    }
}

}  // namespace player_airline_row_tests
}  // namespace airport
