// The administrative building keeps the contract business in step with its upgrades: the refresh
// moved earlier at activation, purchase and sale, the sign limit and the offers' addend.
#include "game/scene/buildables/management/AdministrativeBuilding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"

namespace airport {
namespace administrative_building_tests {

using airport::testing::Rows;
// The spot that every test here passes to Place; each test places a single building on it.
const engine::Vector3 kFreeApron(570, 0, 340);

// Puts a recording contract business behind the building's static hook. A test installs it with
// RecordBusiness, places the building, drives activation, purchases or the sale, and then compares
// the recorded calls in order.
class PlacedAdministrativeBuilding : public airport::testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        // Raised after the base set-up, so whatever reacts to a loaded save finds that set-up
        // finished.
        GameInitializationStatus::SaveFileLoaded().Raise();
    }
    // The hook is static and the recorded callbacks capture this fixture. An empty business keeps
    // a later test from calling into a destroyed one.
    void TearDown() override { AdministrativeBuilding::SetContractBusiness({}); }
    // The contract business seen from the building: g = 60, every call recorded.
    void RecordBusiness(bool withRefresh) {
        AdministrativeBuilding::ContractBusiness business;
        business.contractGenerationTimerInMinutes = [] { return 60.0f; };
        if (withRefresh) business.reduceContractRefreshCooldown = [this](float minutes) { moves_.push_back(minutes); };
        business.updateContractsToGenerateFromAdministrativeBuilding = [this] { ++offerUpdates_; };
        business.setContractsToSignLimit = [this](int32_t limit) { limits_.push_back(limit); };
        // Differs from level 0's limit of 3, so a return to the initial limit after a sale can be
        // told from a limit that was left alone.
        business.initialSignedContractLimit = [] { return 2; };
        AdministrativeBuilding::SetContractBusiness(business);
    }
    // Reads the stored value through SQL, in seconds like kStart. The at() calls throw on an empty
    // result, so a missing row fails the test.
    int64_t SavedNextRefresh() { return std::stoll(Query("SELECT next_contract_refresh_date FROM date;").at(0).at(0)); }

    // Minutes as passed by the building: negative moves the refresh earlier, positive moves it
    // later.
    std::vector<float> moves_;
    std::vector<int32_t> limits_;
    int offerUpdates_ = 0;
};

TEST_F(PlacedAdministrativeBuilding, ActivationMovesTheNextRefreshEarlierByTheGapOfGenerationAndRefreshTimers) {
    RecordBusiness(true);
    AdministrativeBuilding& building = Place<AdministrativeBuilding>("administrative_building", kFreeApron);
    // The timer goes from 60 minutes to 45, so one move of 45 - 60 = -15 is expected.
    building.Activate();
    EXPECT_EQ(moves_, (std::vector<float>{-15.0f})) << "g = 60 and the level-0 refresh timer 45";
    EXPECT_EQ(limits_, (std::vector<int32_t>{3})) << "level 0's sign limit";
    EXPECT_EQ(offerUpdates_, 1);
}

TEST_F(PlacedAdministrativeBuilding, UnsetTheMoveMovesTheSavedRefreshDate) {
    RecordBusiness(false);
    // A refresh date after the save's 1980 floor (a new save's is the floor, which stays).
    ASSERT_TRUE(UserSaveManager::UserSave()->UpdateContractRefreshDate(Utils::ToDateTime(airport::testing::kStart + 3600, DateTimeKind::Utc)));
    const int64_t before = SavedNextRefresh();
    ASSERT_EQ(before, airport::testing::kStart + 3600);
    AdministrativeBuilding& building = Place<AdministrativeBuilding>("administrative_building", kFreeApron);
    building.Activate();
    // The same 15 minutes as above, now as 900 seconds on the stored date: kStart + 3600 becomes
    // kStart + 2700.
    EXPECT_EQ(SavedNextRefresh(), before - 15 * 60);
}

// Activate is not called here, so the recorded moves begin with the first purchase. Each is the
// new timer minus the old: 40 - 45 = -5, then 30 - 40 = -10.
TEST_F(PlacedAdministrativeBuilding, RefreshPurchasesMoveTheRefreshByTheChangeOfTimerAndTheSaleUndoesTheBuilding) {
    RecordBusiness(true);
    AdministrativeBuilding& building = Place<AdministrativeBuilding>("administrative_building", kFreeApron);
    auto* refresh = building.GetEngineContractRefreshUpgrade();
    ASSERT_NE(refresh, nullptr);
    ASSERT_EQ(refresh->Level(), 1) << "level 0 comes with the building";
    // The game date advances before each refresh purchase, so the two entries get different times.
    GameEngine::InitGameDate(airport::testing::kStart + 60);
    // Adding a time is the purchase itself: the building reacts to the change of the list, and no
    // other call is needed.
    refresh->UpgradeTimes().Add(GameEngine::GetTime());  // level 1: 40 minutes after 45
    GameEngine::InitGameDate(airport::testing::kStart + 120);
    refresh->UpgradeTimes().Add(GameEngine::GetTime());  // level 2: 30 after 40
    EXPECT_EQ(moves_, (std::vector<float>{-5.0f, -10.0f}));
    building.GetEngineContractSignLimitUpgrade()->UpgradeTimes().Add(GameEngine::GetTime());
    EXPECT_EQ(limits_.back(), 4);

    // Drops the two purchase moves so that the sale's move stands alone. It is 60 - 30 = 30, which
    // equals the 15 of an activation plus the 5 and 10 of the purchases, with the sign turned.
    moves_.clear();
    ASSERT_TRUE(building.TrySell());
    EXPECT_EQ(moves_, (std::vector<float>{30.0f})) << "|g - r| with r = 30, the timer before the sale";
    EXPECT_EQ(limits_.back(), 2) << "the initial sign limit of the contract settings";
    EXPECT_GE(offerUpdates_, 1);
}

TEST_F(PlacedAdministrativeBuilding, ItsRowsCarryItsThreeUpgradesInOrder) {
    RecordBusiness(true);
    AdministrativeBuilding& building = Place<AdministrativeBuilding>("administrative_building", kFreeApron);
    // A second entry for the contracts upgrade shifts the others: its rows take indices 0 and 1,
    // the refresh row index 2 and the sign row index 3.
    building.GetEngineContractsUpgrade()->UpgradeTimes().Add(GameEngine::GetTime());
    const std::vector<EquipmentUpgradeRow> rows = building.SaveUpgrades();
    ASSERT_EQ(rows.size(), 4u) << "two purchases of the contracts upgrade, one of each other";
    EXPECT_EQ(rows[0].UpgradeId(), "administrative_contracts_to_generate");
    EXPECT_EQ(rows[2].UpgradeId(), "administrative_contract_refresh");
    EXPECT_EQ(rows[3].UpgradeId(), "administrative_contracts_to_sign");
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), building.UID());
}

}  // namespace administrative_building_tests
}  // namespace airport
