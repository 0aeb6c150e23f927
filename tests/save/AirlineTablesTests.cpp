// The player's airline records in the save: a new game's rows and unlock objectives, the records
// restored with their flags and objectives, the writes of one objective's progress, the rewrite of
// the objectives as a whole, and the paid unlock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "airlines/AirlineObjective.h"
#include "airlines/PlayerAirlineRow.h"
#include "airlines/PlayerAirlinesData.h"
#include "foundation/GameData.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/CurrencyInfo.h"
#include "foundation/config/CurrencySettings.h"
#include "foundation/config/support/TestPack.h"
#include "progression/Currency.h"
#include "progression/CurrencyManager.h"
#include "save/DatabaseUserSave.h"
#include "save/rows/ObjectiveRow.h"
#include "save/support/OpenSave.h"

namespace airport::airline_tables_tests {

using nlohmann::json;

// The default airlines, Swiftjet gated by two unlock objectives and priced 5000 dollars.
class AirlineTables : public testing::OpenSave {
protected:
    // The objective files and the Swiftjet edit must be on disk before the pack is loaded, since
    // GameData is filled from it. The save is dereferenced only after OpenSave::SetUp, so the
    // airline records come last.
    void SetUp() override {
        pack_.Write("airlines/objectives/unlock_a.json", json{{"$type", "AirlineObjectiveData"}, {"id", "obj_a"}});
        pack_.Write("airlines/objectives/unlock_b.json", json{{"$type", "AirlineObjectiveData"}, {"id", "obj_b"}});
        pack_.Edit("airlines/airline_swiftjet.json", [](json& airline) { airline["unlockConditions"] = json::array({"obj_a", "obj_b"}); });
        // A failed load leaves SetUp here, and the test body is then not run, so no test works on
        // half-built data.
        ASSERT_TRUE(LoadContentPackIntoGameData(pack_.Root()).ok);
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        // The settings get a bare pointer while dollar_ keeps ownership. Members are destroyed in
        // reverse order, so settings_ goes before the currency it refers to.
        settings_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        OpenSave::SetUp();
        // The 40 is the starting global satisfaction that the new game test reads back.
        PlayerAirlinesData::Initialize(*save, 40.0f);
    }
    // Looks the record up on each call, so a call after Restore reaches the restored record and
    // not one held from before. The result is dereferenced unchecked: the id must belong to an
    // airline that has a record.
    PlayerAirlineRow& Record(const char* id) { return *PlayerAirlinesData::GetAirlinePlayerData(GameData::GetAirline(id)); }

    testing::TestPack pack_;
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
};

TEST_F(AirlineTables, ANewGameSavesOneRowPerAirlineWithItsUnlockObjectives) {
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_airline;"), std::to_string(GameData::AllAirlines().size()));
    // Ordering by objective id fixes the row order for the comparison. Booleans are stored as the
    // texts True and False.
    EXPECT_EQ(Query("SELECT airline_id, objective_id, completed FROM airline_unlock_objective ORDER BY objective_id;"),
              (Rows{{"airline_swiftjet", "obj_a", "False"}, {"airline_swiftjet", "obj_b", "False"}}));
    // Horizon has no unlock objectives and starts unlocked and active, while Swiftjet, gated by
    // two, starts with both flags off.
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_horizon';"), (Rows{{"True", "True"}}));
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_swiftjet';"), (Rows{{"False", "False"}}));
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 40.0f);
    EXPECT_FALSE(Record("airline_swiftjet").IsUnlockable());
}

TEST_F(AirlineTables, RestoredRecordsKeepTheirColumnsFlagsAndObjectives) {
    Record("airline_horizon").SetFavorite(true);
    Record("airline_horizon").AddRelationship(120);
    save->UpdateAirlineAfterContractCompletion(Record("airline_horizon"));
    Record("airline_swiftjet").SetActive(true);
    // The completion is written with SQL alone, so the records in memory don't know of it.
    // IsUnlockable can turn true below only if Restore reads the objective rows.
    Sql("UPDATE airline_unlock_objective SET completed = 'True', progress = 1.0;");
    // Emptying the list keeps old records from passing for restored ones.
    PlayerAirlinesData::Airlines().clear();

    PlayerAirlinesData::Restore(*save);
    ASSERT_EQ(PlayerAirlinesData::Airlines().size(), GameData::AllAirlines().size());
    const PlayerAirlineRow& horizon = Record("airline_horizon");
    EXPECT_TRUE(horizon.FavoriteAirline());
    EXPECT_TRUE(horizon.IsUnlocked());
    EXPECT_EQ(horizon.Relationship(), 120);
    EXPECT_EQ(horizon.RelationshipAllTimeHigh(), 120);
    const PlayerAirlineRow& swift = Record("airline_swiftjet");
    EXPECT_TRUE(swift.IsActive());
    // The flags are independent: Swiftjet is active but still locked. Completed objectives make it
    // unlockable without unlocking it.
    EXPECT_FALSE(swift.IsUnlocked());
    ASSERT_EQ(swift.Objectives().size(), 2u);
    EXPECT_TRUE(swift.IsUnlockable());
    EXPECT_TRUE(save->RequestAirlineUnlockObjectivesFromSave("airline_horizon").empty());
}

TEST_F(AirlineTables, AnObjectivesProgressChangesOnlyTheRowOfItsAirlineOrContract) {
    // A second obj_a row, for another airline, shows that the update has to match the owner as
    // well as the objective id. The two obj_c rows do the same for contracts.
    Sql("INSERT INTO airline_unlock_objective (objective_id, completed, progress, airline_id) VALUES ('obj_a', 'False', 0, 'airline_horizon');");
    Sql("INSERT INTO player_contract_objective (objective_id, completed, progress, contract_id) VALUES "
        "('obj_c', 'False', 0, 'C1'), ('obj_c', 'False', 0, 'C2');");
    EXPECT_TRUE(save->UpdateAirlineObjectiveProgress(AirlineObjectiveRow("obj_a", 0.5f, true, "airline_swiftjet")));
    EXPECT_TRUE(save->UpdateContractObjectiveProgress(ContractObjectiveRow("obj_c", 0.25f, true, "C2")));
    // 0.5 and 0.25 are exact in binary, so their texts can be compared without a tolerance.
    EXPECT_EQ(Query("SELECT airline_id, completed, progress FROM airline_unlock_objective WHERE objective_id = 'obj_a' ORDER BY airline_id;"),
              (Rows{{"airline_horizon", "False", "0"}, {"airline_swiftjet", "True", "0.5"}}));
    EXPECT_EQ(Query("SELECT contract_id, completed, progress FROM player_contract_objective ORDER BY contract_id;"),
              (Rows{{"C1", "False", "0"}, {"C2", "True", "0.25"}}));
}

// The rewrite is a delete and an insert together: a failed insert keeps the rows there were.
TEST_F(AirlineTables, TheObjectivesRewriteLandsWholeOrNotAtAll) {
    // Makes writes to the table fail through a trigger, the one dropped by name further down.
    FailOn("airline_unlock_objective");
    EXPECT_FALSE(save->UpdateSavedAirlineUnlockObjectives());
    // The two rows of the new game are still there, so the delete did not take effect without its
    // insert.
    EXPECT_EQ(One("SELECT COUNT(*) FROM airline_unlock_objective;"), "2");
    Sql("DROP TRIGGER fail_airline_unlock_objective;");
    PlayerAirlinesData::Airlines().clear();  // no objective anywhere
    EXPECT_TRUE(save->UpdateSavedAirlineUnlockObjectives());
    // With no records there is nothing to insert, and the rewrite comes down to its delete.
    EXPECT_EQ(One("SELECT COUNT(*) FROM airline_unlock_objective;"), "0");
}

TEST_F(AirlineTables, AnUnlockIsPaidWrittenAndPublishedOnlyWhenAffordable) {
    std::vector<std::string> published;
    auto subscription = PlayerAirlinesData::OnAirlineUnlocked().Subscribe(
        [&published](const std::shared_ptr<PlayerAirlineRow>& record) { published.push_back(record->AirlineId()); });
    PlayerAirlineRow& swift = Record("airline_swiftjet");
    // One dollar short of the price of 5000. The refused unlock must leave no flag, no financial
    // operation and no notification.
    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(4999);
    EXPECT_FALSE(PlayerAirlinesData::TryUnlock(swift));
    EXPECT_FALSE(swift.IsUnlocked());
    EXPECT_EQ(One("SELECT COUNT(*) FROM financial_operation;"), "0");

    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(6000);
    // Both objectives are still incomplete here: the payment alone is enough for this unlock.
    EXPECT_TRUE(PlayerAirlinesData::TryUnlock(swift));
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Dollar)->Value(), 1000);
    // The cost is recorded as a negative value, matching the balance's move from 6000 to 1000.
    EXPECT_EQ(Query("SELECT operation_id, value FROM financial_operation;"), (Rows{{"AirlineUnlock", "-5000"}}));
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_swiftjet';"), (Rows{{"True", "True"}}));
    // Comparing the whole list also proves that the refused attempt published nothing and the paid
    // one published once.
    EXPECT_EQ(published, std::vector<std::string>{"airline_swiftjet"});
    // The callback holds a reference to the local list, so the subscription must end before the
    // list goes out of scope.
    subscription.Dispose();
}

}  // namespace airport::airline_tables_tests
