// The administrative building: its three contract upgrades, their daily costs and their restore.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineAdministrativeBuilding.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using testing::MakeInfo;
using testing::Priced;

// Two levels of each upgrade; the base levels cost 1, 2 and 4 a day, the second ones 10, 20 and 40.
struct Building {
    // Links the three upgrade infos into the building's info, then gives that info to the
    // building. InitializeUpgrades is left to each test, because one of them checks what the
    // building returns before that call.
    Building() {
        CurrencyInfo* dollar = money.dollar.get();
        // The last argument of Priced is the level's daily cost. The costs 1, 2, 4 and 10, 20, 40
        // give a different sum for each mix of levels, so a wrong total shows which level was
        // counted.
        generate = MakeInfo<ContractsToGenerateInfo>("contracts", {Priced(ContractsToGenerateUpgradeLevel(0), dollar, 0, 1),
                                                                   Priced(ContractsToGenerateUpgradeLevel(2), dollar, 50, 10)});
        refresh = MakeInfo<ContractRefreshInfo>("refresh", {Priced(ContractRefreshUpgradeLevel(90.0f), dollar, 0, 2),
                                                            Priced(ContractRefreshUpgradeLevel(45.0f), dollar, 50, 20)});
        signLimit = MakeInfo<ContractsToSignLimitInfo>("sign_limit", {Priced(ContractsToSignLimitUpgradeLevel(3), dollar, 0, 4),
                                                                      Priced(ContractsToSignLimitUpgradeLevel(5), dollar, 50, 40)});
        info = engine::ScriptableObject::CreateInstance<AdministrativeBuildingInfo>();
        info->SetId("administrative_info");
        info->SetBaseDailyCost(100);
        info->SetUpgrades(generate.get(), refresh.get(), signLimit.get());
        building.SetInfo(info.get());
        building.SetUID("administrative_building_1");
    }
    // Members are destroyed in reverse order: the building goes first, while the infos it was
    // given as raw pointers still exist, and the currency used by the levels goes last. Keep the
    // building at the end.
    testing::Money money;
    std::unique_ptr<ContractsToGenerateInfo> generate;
    std::unique_ptr<ContractRefreshInfo> refresh;
    std::unique_ptr<ContractsToSignLimitInfo> signLimit;
    std::unique_ptr<AdministrativeBuildingInfo> info;
    EngineAdministrativeBuilding building;
};

TEST(AdministrativeBuilding, GivesItsContractUpgradesAtTheirBaseLevelOnceInitialized) {
    Building b;
    EXPECT_EQ(b.building.EngineGenerateContractUpgrade(), nullptr) << "made when the upgrades are initialized";
    b.building.InitializeUpgrades([](int32_t) {});
    ASSERT_NE(b.building.EngineGenerateContractUpgrade(), nullptr);
    ASSERT_NE(b.building.EngineContractRefreshUpgrade(), nullptr);
    ASSERT_NE(b.building.EngineContractSignLimitUpgrade(), nullptr);
    const int64_t now = GameEngine::GetTime();
    EXPECT_EQ(b.building.EngineGenerateContractUpgrade()->GetAdditionalContractCount(now), 0);
    EXPECT_FLOAT_EQ(b.building.EngineContractRefreshUpgrade()->GetContractRefreshTimer(now), 90.0f);
    EXPECT_EQ(b.building.EngineContractSignLimitUpgrade()->GetContractSignLimit(now), 3);
    EXPECT_EQ(b.building.EngineContractSignLimitUpgrade()->BuildableId(), "administrative_building_1");
    // Each upgrade counts its base level once initialized: 1 + 2 + 4 = 7. DailyCost then adds the
    // base cost of the info, 100 + 7 = 107.
    EXPECT_EQ(b.building.UpgradeDailyCosts(), 1 + 2 + 4);
    EXPECT_EQ(b.building.DailyCost(), 100 + 7);
    EXPECT_EQ(b.building.GetDailyCostId(), FinancialOperationId::AdministrativeBuildingExpenses);
}

TEST(AdministrativeBuilding, RestoresEachUpgradesTimesFromItsOwnRowsAndDoesNotSubscribeTheCallback) {
    Building b;
    std::vector<int32_t> counts;
    b.building.InitializeUpgrades([&counts](int32_t count) { counts.push_back(count); });
    // One mixed list serves the three upgrades, and each picks its rows by upgrade id. The level 2
    // row of "refresh" comes before its level 1 row, so the result must not depend on the order of
    // the rows.
    b.building.RestoreUpgrades({EquipmentUpgradeRow("refresh", "administrative_building_1", 2, 200),
                                EquipmentUpgradeRow("refresh", "administrative_building_1", 1, 100),
                                EquipmentUpgradeRow("contracts", "administrative_building_1", 1, 100)});
    EXPECT_EQ(b.building.EngineContractRefreshUpgrade()->Level(), 2);
    // The level in effect is the last one bought at or before the time asked. At 150 only the
    // purchase at 100 counts, giving 90; at 200 the second counts from that very moment, giving
    // 45.
    EXPECT_FLOAT_EQ(b.building.EngineContractRefreshUpgrade()->GetContractRefreshTimer(150), 90.0f);
    EXPECT_FLOAT_EQ(b.building.EngineContractRefreshUpgrade()->GetContractRefreshTimer(200), 45.0f);
    EXPECT_EQ(b.building.EngineGenerateContractUpgrade()->Level(), 1);
    EXPECT_EQ(b.building.EngineContractSignLimitUpgrade()->Level(), 0) << "no row saved for it: no purchase time";
    // Bought levels add up instead of replacing one another: "refresh" pays 2 + 20, "contracts"
    // pays 1, and the sign limit, restored without a purchase time, pays nothing, not even its
    // base level.
    EXPECT_EQ(b.building.UpgradeDailyCosts(), 1 + (2 + 20));

    // A second purchase time, after the restored 100, puts the second level in effect at 300,
    // hence 2 additional contracts. The count callback stays silent through the restore and
    // through this addition.
    b.building.EngineGenerateContractUpgrade()->UpgradeTimes().Add(300);
    EXPECT_EQ(b.building.EngineGenerateContractUpgrade()->GetAdditionalContractCount(300), 2);
    EXPECT_TRUE(counts.empty());
}

TEST(AdministrativeBuilding, IsListedUnderItsKind) {
    Building b;
    SimulationEngine::AddNewEngineBuildable(&b.building);
    EXPECT_EQ(SimulationEngine::EngineAdministrativeBuildings(), std::vector<EngineAdministrativeBuilding*>{&b.building});
    EXPECT_EQ(b.building.GetListOfSameEngineEquipments().size(), 1u);
    SimulationEngine::RemoveEquipment(&b.building);
    EXPECT_TRUE(SimulationEngine::EngineAdministrativeBuildings().empty());
}

}  // namespace
}  // namespace airport
