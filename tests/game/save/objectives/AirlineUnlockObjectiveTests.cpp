// The airline-unlock objectives over the default pack's locked airlines: each kind's progress and
// completion, listening from the load to the completion, the saved or queued progress, the texts
// and the restore from a saved row.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/data/config/Airline.h"
#include "game/data/config/AirlineObjectiveKinds.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/save/objectives/AirlineContractObjectives.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/support/OpenSave.h"
#include "game/services/airlines/AirlineObjectiveKinds.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "platform/messenger/Messenger.h"

namespace airport::airline_unlock_objective_tests {

using platform::Messenger;

// Works on an open save with the airlines of the default pack. Tests create objectives straight
// from an airline's condition, or through a PlayerAirlineRow, and drive them with broadcasts or
// the shared satisfaction value.
class AirlineUnlockTest : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        InstallAirlineObjectiveKinds();
        InstallAirlineContractObjectiveKinds();
        horizon_ = GameData::GetAirline("airline_horizon");
        swiftjet_ = GameData::GetAirline("airline_swiftjet");
        oceania_ = GameData::GetAirline("airline_oceania");
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // the three pointers unchecked.
        ASSERT_TRUE(horizon_ && swiftjet_ && oceania_);
    }
    // Null entries in the condition list are skipped. An unknown id throws because the function
    // returns a reference and has no empty result to give.
    const AirlineObjectiveData& Condition(const Airline& airline, const std::string& id) const {
        for (const AirlineObjectiveData* condition : airline.UnlockConditions())
            if (condition && condition->Id() == id) return *condition;
        throw std::runtime_error("no condition " + id);
    }
    // Gives progress and flag as one text such as "3.0 False", or "<no row>" when the table has no
    // row for the objective.
    std::string Written(const std::string& id) {
        return One("SELECT progress || ' ' || completed FROM airline_unlock_objective WHERE objective_id = '" + id + "';");
    }

    testing::CurrentPack pack_;
    const Airline* horizon_ = nullptr;
    const Airline* swiftjet_ = nullptr;
    const Airline* oceania_ = nullptr;
};

TEST_F(AirlineUnlockTest, SignedContractsCountTheTargetsAndStopOnceCompleted) {
    const AirlineObjectiveData& definition = Condition(*swiftjet_, "unlock_swiftjet_sign_horizon");  // goal 2
    // Create picks the run-time class from the definition and the objective listens at once: the
    // broadcasts below reach it without any further registration.
    std::shared_ptr<AirlineObjective> objective = AirlineObjective::Create(definition, *swiftjet_);
    ASSERT_NE(dynamic_cast<SignContractsWithOtherAirline*>(objective.get()), nullptr);
    // ContractInfo takes a non-const airline while the fixture holds const ones, hence the cast.
    ContractInfo withHorizon{"H1", nullptr, "Horizon", 100, 1.0, 3, const_cast<Airline*>(horizon_)};
    ContractInfo withOceania{"O1", nullptr, "Oceania", 100, 1.0, 3, const_cast<Airline*>(oceania_)};
    Messenger::Broadcast<ContractInfo*>(BroadcastEvents::ContractSigned, &withHorizon);
    Messenger::Broadcast<ContractInfo*>(BroadcastEvents::ContractSigned, &withOceania);
    // Of the two signings only Horizon's counts, since Oceania is not a target: 1 of 2 gives a
    // completion of 0.5.
    EXPECT_FLOAT_EQ(objective->Progress().Value(), 1.0f);
    EXPECT_FLOAT_EQ(objective->GetCompletion(), 0.5f);
    // The same contract object is broadcast again and still counts, so signings are counted, not
    // distinct contracts. This one reaches the goal of 2.
    Messenger::Broadcast<ContractInfo*>(BroadcastEvents::ContractSigned, &withHorizon);
    EXPECT_TRUE(objective->IsCompleted().Value());
    Messenger::Broadcast<ContractInfo*>(BroadcastEvents::ContractSigned, &withHorizon);  // no longer followed
    EXPECT_FLOAT_EQ(objective->Progress().Value(), 2.0f);
    // 4 of 2 would be 2.0, but completion is capped at 1.
    EXPECT_FLOAT_EQ(definition.GetCompletion(4.0f), 1.0f);
    EXPECT_EQ(Written("unlock_swiftjet_sign_horizon"), "<no row>");  // the record's insert writes the row; updates follow it
}

TEST_F(AirlineUnlockTest, TheRelationshipWaitsForTheTargetsFirstChangeAndTextsRoundHalfToEven) {
    auto record = std::make_shared<PlayerAirlineRow>("airline_swiftjet", true, 80);  // already above the goal of 50
    PlayerAirlinesData::Airlines().push_back(record);
    // Creation does not look up the current relationship. Although the record already stands at
    // 80, progress stays 0 until a change for that airline is broadcast.
    auto relationship = AirlineObjective::Create(Condition(*oceania_, "unlock_oceania_relationship_swiftjet"), *oceania_);
    EXPECT_FLOAT_EQ(relationship->Progress().Value(), 0.0f);
    // Another airline's change must be ignored, even though its 90 would meet the goal as well.
    PlayerAirlineRow other("airline_horizon", true, 90);
    Messenger::Broadcast<PlayerAirlineRow*>(BroadcastEvents::AirlineRelationshipChanged, &other);
    EXPECT_FLOAT_EQ(relationship->Progress().Value(), 0.0f);
    Messenger::Broadcast<PlayerAirlineRow*>(BroadcastEvents::AirlineRelationshipChanged, record.get());
    // The relationship value is taken over as the progress rather than added to it.
    EXPECT_FLOAT_EQ(relationship->Progress().Value(), 80.0f);
    EXPECT_TRUE(relationship->IsCompleted().Value());

    // 12.125 has an exact binary form, so it is a true tie between 12.12 and 12.13, and the even
    // last digit wins.
    relationship->SetProgress(12.125f);
    EXPECT_EQ(relationship->ProgressToString(), "12.12");
    auto satisfaction = AirlineObjective::Create(Condition(*swiftjet_, "unlock_swiftjet_satisfaction"), *swiftjet_);
    // This kind shows whole numbers, with ties going to the even neighbour. Rounding halves up
    // would give 1, 2 and 3 instead.
    for (const auto& [progress, text] : std::vector<std::pair<float, std::string>>{{0.5f, "0"}, {1.5f, "2"}, {2.5f, "2"}}) {
        satisfaction->SetProgress(progress);
        EXPECT_EQ(satisfaction->ProgressToString(), text);
    }
    // The airline list is shared between tests, so the record added above is taken out again.
    PlayerAirlinesData::Airlines().clear();
}

TEST_F(AirlineUnlockTest, ProgressIsWrittenInPlayAndQueuedOnceDuringTheReplay) {
    auto satisfaction = AirlineObjective::Create(Condition(*swiftjet_, "unlock_swiftjet_satisfaction"), *swiftjet_);
    // The objective was created on its own, and a progress change updates an existing row without
    // inserting one, so the row is put there by hand.
    Sql("INSERT INTO airline_unlock_objective (objective_id, completed, progress, airline_id) "
        "VALUES ('unlock_swiftjet_satisfaction', 'False', 0, 'airline_swiftjet');");
    PlayerAirlinesData::GlobalSatisfaction().SetValue(3.0f);  // the goal is 10
    EXPECT_EQ(Written("unlock_swiftjet_satisfaction"), "3.0 False");

    // The result has to be in place before the running flag goes up, because changes during the
    // replay are queued in it.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    for (float value : {5.0f, 6.0f, 7.0f}) PlayerAirlinesData::GlobalSatisfaction().SetValue(value);
    LightSimulation::SimulationIsRunning().SetValue(false);
    // The table still shows the value from before the replay, even after the flag is lowered:
    // ending the replay does not flush the queue by itself.
    EXPECT_EQ(Written("unlock_swiftjet_satisfaction"), "3.0 False");
    const auto& queued = LightSimulation::GetSimulationResult()->AirlineObjectivesToUpdate.Entries();
    ASSERT_EQ(queued.size(), 1u);
    // The queue is keyed by airline and objective, so 5, 6 and 7 share one entry and the last
    // value stands.
    EXPECT_EQ(queued[0].first, (SimulationResult::IdPair{"airline_swiftjet", "unlock_swiftjet_satisfaction"}));
    EXPECT_FLOAT_EQ(queued[0].second->Progress(), 7.0f);
}

TEST_F(AirlineUnlockTest, ARestoreBindsToTheAirlinesConditionAndRefusesAnotherAirlinesRow) {
    auto relationship = AirlineObjective::Create(Condition(*oceania_, "unlock_oceania_relationship_swiftjet"), *oceania_);
    // The saved flag says false, yet 60 is above the goal of 50. The restore works completion out
    // from the progress instead of trusting the flag.
    relationship->Restore(AirlineObjectiveRow("unlock_oceania_relationship_swiftjet", 60.0f, false, "airline_oceania"));
    EXPECT_FLOAT_EQ(relationship->Progress().Value(), 60.0f);
    EXPECT_TRUE(relationship->IsCompleted().Value());
    EXPECT_EQ(dynamic_cast<RelationshipWithOtherAirline&>(*relationship).TargetAirline(), swiftjet_);
    // The objective id matches, but the row names airline_swiftjet while the objective belongs to
    // airline_oceania, so it is refused.
    EXPECT_THROW(relationship->Restore(AirlineObjectiveRow("unlock_oceania_relationship_swiftjet", 1.0f, false, "airline_swiftjet")),
                 std::invalid_argument);
}

TEST_F(AirlineUnlockTest, ALockedAirlineBecomesUnlockableWhenEveryConditionIsCompleted) {
    PlayerAirlineRow record(*swiftjet_);
    ASSERT_EQ(record.Objectives().size(), 3u);
    EXPECT_FALSE(record.IsUnlockable());
    // Variable is the goal, so this brings each objective exactly to completion.
    for (const auto& objective : record.Objectives()) objective->SetProgress(objective->Data()->Variable());
    EXPECT_TRUE(record.IsUnlockable());
    // Unlockability follows the current state of the objectives: one falling back to 0 withdraws
    // it.
    record.Objectives()[0]->SetProgress(0.0f);
    EXPECT_FALSE(record.IsUnlockable());
}

}  // namespace airport::airline_unlock_objective_tests
