// The player's airline records in the save: a new game's rows and unlock objectives, the records
// restored with their flags and objectives, the writes of one objective's progress, the rewrite of
// the objectives as a whole, and the paid unlock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/AirlineObjective.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/ContractState.h"
#include "game/services/airlines/ContractStatus.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/support/TestPack.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/support/OpenSave.h"

namespace airport::airline_tables_tests {

using nlohmann::json;

// The default airlines, Swiftjet gated by two unlock objectives of no kind (goal 1, never met) and
// priced 5000 dollars, Oceania without conditions.
class AirlineTables : public testing::OpenSave {
protected:
    // The order is fixed: the pack's files are edited before they are loaded, and game data and
    // currencies stand before the save is opened and the airline records are made from them.
    void SetUp() override {
        pack_.Write("airlines/objectives/unlock_a.json", json{{"$type", "AirlineObjectiveData"}, {"id", "obj_a"}, {"variable", 1}});
        pack_.Write("airlines/objectives/unlock_b.json", json{{"$type", "AirlineObjectiveData"}, {"id", "obj_b"}, {"variable", 1}});
        // The two ids must match the objective files written above.
        pack_.Edit("airlines/airline_swiftjet.json", [](json& airline) { airline["unlockConditions"] = json::array({"obj_a", "obj_b"}); });
        pack_.Edit("airlines/airline_oceania.json", [](json& airline) { airline["unlockConditions"] = json::array(); });
        // A fatal failure here makes googletest skip the test body, so no test runs on a
        // half-loaded pack.
        ASSERT_TRUE(LoadContentPackIntoGameData(pack_.Root()).ok);
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        settings_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(settings_.get());
        OpenSave::SetUp();
        // Makes the records of a new game and writes their rows; 40 is the starting global
        // satisfaction that the first test reads back.
        PlayerAirlinesData::Initialize(*save, 40.0f);
    }
    // The lookup is dereferenced without a check, so the airline must be in the pack and have a
    // record. Ask again after Airlines() is cleared or restored instead of keeping an old
    // reference.
    PlayerAirlineRow& Record(const char* id) { return *PlayerAirlinesData::GetAirlinePlayerData(GameData::GetAirline(id)); }

    testing::TestPack pack_;
    // The currency manager is given a bare pointer to the settings, which in turn list the dollar,
    // so the fixture keeps both alive for the length of a test.
    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> settings_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
};

// Flags are stored as the texts True and False, which is what the queries compare. Just two
// objective rows are expected, because Swiftjet is the one airline here with conditions.
TEST_F(AirlineTables, ANewGameSavesOneRowPerAirlineWithItsUnlockObjectives) {
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_airline;"), std::to_string(GameData::AllAirlines().size()));
    EXPECT_EQ(Query("SELECT airline_id, objective_id, completed FROM airline_unlock_objective ORDER BY objective_id;"),
              (Rows{{"airline_swiftjet", "obj_a", "False"}, {"airline_swiftjet", "obj_b", "False"}}));
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_horizon';"), (Rows{{"True", "True"}}));
    // Swiftjet starts locked because of its conditions, while Horizon above is open and active
    // from the start.
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_swiftjet';"), (Rows{{"False", "False"}}));
    EXPECT_FLOAT_EQ(PlayerAirlinesData::GlobalSatisfaction().Value(), 40.0f);
    EXPECT_FALSE(Record("airline_swiftjet").IsUnlockable());
}

TEST_F(AirlineTables, RestoredRecordsKeepTheirColumnsFlagsAndObjectives) {
    Record("airline_horizon").SetFavorite(true);
    Record("airline_horizon").AddRelationship(120);
    save->UpdateAirlineAfterContractCompletion(Record("airline_horizon"));
    // No save call follows this one, so the flag found after the restore shows that SetActive
    // reaches the save by itself.
    Record("airline_swiftjet").SetActive(true);
    // Changes the rows behind the records' backs: the objectives in memory are still unmet, so a
    // met one later on must have been read from the save.
    Sql("UPDATE airline_unlock_objective SET completed = 'True', progress = 1.0;");
    // Empties the memory, so that what is checked below can come from the save alone.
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
    EXPECT_FALSE(swift.IsUnlocked());
    ASSERT_EQ(swift.Objectives().size(), 2u);
    // Met objectives make the airline unlockable but do not unlock it: IsUnlocked is still false
    // above.
    EXPECT_TRUE(swift.IsUnlockable());
    EXPECT_TRUE(save->RequestAirlineUnlockObjectivesFromSave("airline_horizon").empty());
}

TEST_F(AirlineTables, NewAirlinesAreAddedBesideTheSavedOnesWhichKeepTheirRows) {
    Record("airline_horizon").AddRelationship(120);
    save->UpdateAirlineAfterContractCompletion(Record("airline_horizon"));
    // Leaves the save as it would be if Swiftjet had been added to the game after the save was
    // made.
    Sql("DELETE FROM player_airline WHERE airline_id = 'airline_swiftjet';");
    // A fresh record of a saved airline beside one the save lacks: one call, one statement.
    const std::vector<std::shared_ptr<PlayerAirlineRow>> records{std::make_shared<PlayerAirlineRow>(*GameData::GetAirline("airline_horizon")),
                                                                 std::make_shared<PlayerAirlineRow>(*GameData::GetAirline("airline_swiftjet"))};
    EXPECT_TRUE(save->AddNewAirlinesInDatabase(records));
    // The fresh Horizon record does not carry the 120, so finding it here shows that the saved row
    // was neither replaced nor updated.
    EXPECT_EQ(One("SELECT relationship FROM player_airline WHERE airline_id = 'airline_horizon';"), "120");
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_airline WHERE airline_id = 'airline_swiftjet';"), "1");
    // The total is back to one row per airline: Swiftjet was added and Horizon was not doubled.
    EXPECT_EQ(One("SELECT COUNT(*) FROM player_airline;"), std::to_string(GameData::AllAirlines().size()));
}

TEST_F(AirlineTables, AnObjectivesProgressChangesOnlyTheRowOfItsAirlineOrContract) {
    // Gives obj_a a second row under another airline, and obj_c one under each of two contracts.
    // An update that matched the objective id alone would change both rows of a pair.
    Sql("INSERT INTO airline_unlock_objective (objective_id, completed, progress, airline_id) VALUES ('obj_a', 'False', 0, 'airline_horizon');");
    Sql("INSERT INTO player_contract_objective (objective_id, completed, progress, contract_id) VALUES "
        "('obj_c', 'False', 0, 'C1'), ('obj_c', 'False', 0, 'C2');");
    // 0.5 and 0.25 have exact binary forms, so the float is read back as the same short text.
    EXPECT_TRUE(save->UpdateAirlineObjectiveProgress(AirlineObjectiveRow("obj_a", 0.5f, true, "airline_swiftjet")));
    EXPECT_TRUE(save->UpdateContractObjectiveProgress(ContractObjectiveRow("obj_c", 0.25f, true, "C2")));
    EXPECT_EQ(Query("SELECT airline_id, completed, progress FROM airline_unlock_objective WHERE objective_id = 'obj_a' ORDER BY airline_id;"),
              (Rows{{"airline_horizon", "False", "0"}, {"airline_swiftjet", "True", "0.5"}}));
    EXPECT_EQ(Query("SELECT contract_id, completed, progress FROM player_contract_objective ORDER BY contract_id;"),
              (Rows{{"C1", "False", "0"}, {"C2", "True", "0.25"}}));
}

// The rewrite is a delete and an insert together: a failed insert keeps the rows there were.
TEST_F(AirlineTables, TheObjectivesRewriteLandsWholeOrNotAtAll) {
    // The trigger fires on inserts, so the delete goes through and the failure comes after it. The
    // two rows counted below are there because the delete was rolled back with it.
    FailOn("airline_unlock_objective");
    EXPECT_FALSE(save->UpdateSavedAirlineUnlockObjectives());
    EXPECT_EQ(One("SELECT COUNT(*) FROM airline_unlock_objective;"), "2");
    Sql("DROP TRIGGER fail_airline_unlock_objective;");
    PlayerAirlinesData::Airlines().clear();  // no objective anywhere
    // With nothing to insert, the rewrite must still delete the old rows and report success.
    EXPECT_TRUE(save->UpdateSavedAirlineUnlockObjectives());
    EXPECT_EQ(One("SELECT COUNT(*) FROM airline_unlock_objective;"), "0");
}

// Swiftjet's two objectives stay unmet throughout, so the unlock here rests on the price alone.
TEST_F(AirlineTables, AnUnlockIsPaidWrittenAndPublishedOnlyWhenAffordable) {
    std::vector<std::string> published;
    auto subscription = PlayerAirlinesData::OnAirlineUnlocked().Subscribe(
        [&published](const std::shared_ptr<PlayerAirlineRow>& record) { published.push_back(record->AirlineId()); });
    PlayerAirlineRow& swift = Record("airline_swiftjet");
    // One dollar short of the price of 5000; the refusal must leave the record locked and book no
    // operation.
    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(4999);
    EXPECT_FALSE(PlayerAirlinesData::TryUnlock(swift));
    EXPECT_FALSE(swift.IsUnlocked());
    EXPECT_EQ(One("SELECT COUNT(*) FROM financial_operation;"), "0");

    CurrencyManager::GetCurrency(CurrencyType::Dollar)->SetValue(6000);
    EXPECT_TRUE(PlayerAirlinesData::TryUnlock(swift));
    // 6000 less 5000. The same sum is booked as a negative value, since it is an expense.
    EXPECT_EQ(CurrencyManager::GetCurrency(CurrencyType::Dollar)->Value(), 1000);
    EXPECT_EQ(Query("SELECT operation_id, value FROM financial_operation;"), (Rows{{"AirlineUnlock", "-5000"}}));
    EXPECT_EQ(Query("SELECT unlocked, active FROM player_airline WHERE airline_id = 'airline_swiftjet';"), (Rows{{"True", "True"}}));
    // One entry after two attempts: the refused one published nothing.
    EXPECT_EQ(published, std::vector<std::string>{"airline_swiftjet"});
    // The callback writes to a local vector by reference, so the subscription has to end before
    // the vector goes out of scope.
    subscription.Dispose();
}

// 3000 earned over the contract's flights at 0.01 experience a dollar; halved (the pack's
// poor-or-worse multiplier) after a break-down or a Poor or VeryPoor grade, not for None.
TEST_F(AirlineTables, AContractRewardGrantsItsExperienceOnce) {
    GameDataLists::Farmable().Items() = {"airline_horizon"};
    ContractInfo contract("C1", nullptr, "Horizon Air", 1000, 1.0, 2, GameData::GetAirline("airline_horizon"));
    // The contract is entered twice, in the signed contracts in memory and, below, as a row of the
    // save; the reward check at the end reads the second.
    ASSERT_TRUE(PlayerContractData::AddSignedContract(contract));
    PlayerContractRow& row = *PlayerContractData::GetContractSaveById("C1");
    row.SetInfo(&contract);
    ASSERT_TRUE(save->AddPlayerContract(row));
    // 1000 and 2000 make the 3000: times 0.01 that is 30, and 15 when halved.
    const std::pair<const char*, int64_t> flights[] = {{"F1", 1000}, {"F2", 2000}};
    for (const auto& [id, earnings] : flights) {
        auto performance = std::make_shared<FlightPerformanceRow>(id, "C1", 1);
        performance->_totalEarnings = earnings;
        ASSERT_TRUE(save->AddFlightPerformance(performance));
    }
    // Breakdown is paired with Excellent so that the halving can come from the state alone; the
    // Succeeded cases vary the grade alone.
    const struct {
        ContractState state;
        ContractStatus status;
        int32_t reward;
    } cases[] = {{ContractState::Succeeded, ContractStatus::Good, 30},    {ContractState::Succeeded, ContractStatus::None, 30},
                 {ContractState::Succeeded, ContractStatus::Poor, 15},    {ContractState::Succeeded, ContractStatus::VeryPoor, 15},
                 {ContractState::Breakdown, ContractStatus::Excellent, 15}};
    // CalculateExperienceReward is asked five times in a row on one contract, and the full 30 is
    // still granted afterwards: calculating does not collect.
    for (const auto& c : cases) {
        row.SetState(c.state);
        row.SetCompletionStatus(c.status);
        EXPECT_EQ(PlayerAirlineRow::CalculateExperienceReward(row), c.reward) << static_cast<int>(c.status);
    }
    row.SetState(ContractState::Succeeded);
    row.SetCompletionStatus(ContractStatus::Good);
    // The reward is measured as a difference, so experience that was there before does not matter.
    const int64_t before = PlayerLevelManager::Experience().Value();
    PlayerAirlineRow::CollectReward(row);
    PlayerAirlineRow::CollectReward(row);  // a second tap grants nothing
    EXPECT_EQ(PlayerLevelManager::Experience().Value() - before, 30);
    EXPECT_EQ(One("SELECT reward_collected FROM player_contract WHERE contract_id = 'C1';"), "True");
    // The airline's pass gets the same 30 as the player, and also once despite the two calls.
    EXPECT_EQ(Record("airline_horizon").PassExperience(), 30);
}

// A Perfect contract also earns the pack's bonus of its haul type and signing relationship: the
// short-haul bonus below relationship 50 (10 experience, 250 dollars), once.
TEST_F(AirlineTables, APerfectContractCollectsTheBonusOfItsHaulTypeOnce) {
    // The bonus values come from the contract settings of the pack, so this has to follow the
    // loading in SetUp.
    ContractManager::Initialize(ContentPack::Current()->Get<ContractSettings>());
    AircraftModel* model = nullptr;
    // Any short-haul model will do, and the last one found is kept. Entries without a model or an
    // aircraft type are passed over.
    for (AircraftModel* candidate : GameData::AllAircraftModels())
        if (candidate && candidate->AircraftType() && candidate->AircraftType()->GetHaulType() == HaulType::ShortHaul) model = candidate;
    // Stops the test if the pack has no short-haul model, because the bonus checked below depends
    // on the haul type.
    ASSERT_NE(model, nullptr);
    ContractInfo contract("C2", model, "Horizon Air", 1000, 1.0, 2, GameData::GetAirline("airline_horizon"));
    ContractManager::Register(&contract);
    ASSERT_TRUE(PlayerContractData::AddSignedContract(contract));
    PlayerContractRow& row = *PlayerContractData::GetContractSaveById("C2");
    row.SetInfo(&contract);
    ASSERT_TRUE(save->AddPlayerContract(row));
    row.SetState(ContractState::Succeeded);
    row.SetCompletionStatus(ContractStatus::Perfect);
    // Both amounts are noted before the first collection, so the differences below cover the two
    // calls together.
    const int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    const int64_t experience = PlayerLevelManager::Experience().Value();
    PlayerAirlineRow::CollectReward(row);
    PlayerAirlineRow::CollectReward(row);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar) - dollars, 250);
    EXPECT_EQ(PlayerLevelManager::Experience().Value() - experience, 10);  // no flights: the bonus only
    // The second call must not book the bonus again, even as an operation of value zero.
    EXPECT_EQ(One("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'MissionReward';"), "1");
}

}  // namespace airport::airline_tables_tests
