// The control tower: listed under its kind, counted by what taxiing and landing read, and paying
// only its base cost.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

// SimulationEngine keeps its lists behind static calls, so they do not belong to this test. The
// count is checked as zero before the tower is added, and the removal at the end brings both the
// count and the list back to empty.
TEST(ATC, IsListedAndCountedWhileRegisteredAndPaysItsBaseCost) {
    testing::Money money;
    auto info = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
    info->SetId("atc_info");
    info->SetBaseDailyCost(300);
    EngineATC tower;
    tower.SetInfo(info.get());
    tower.SetUID("atc_1");
    tower.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 0u);
    SimulationEngine::AddNewEngineBuildable(&tower);
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 1u);
    EXPECT_EQ(SimulationEngine::EngineATCList(), std::vector<EngineATC*>{&tower});
    EXPECT_EQ(tower.UpgradeDailyCosts(), 0);
    // With the upgrades contributing 0, the single entry holds the 300 of the info alone. The
    // amount is stated as a positive number, and the ledger id comes from the tower's kind rather
    // than from its info.
    const std::vector<FinancialOperation> operations = tower.DailyCostFinancialOperations(1000);
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].Value(), 300);
    EXPECT_EQ(operations[0].Id(), FinancialOperationId::ATCCosts);
    SimulationEngine::RemoveEquipment(&tower);
    EXPECT_EQ(SimulationEngine::EngineATCCount(), 0u);
    EXPECT_TRUE(SimulationEngine::EngineATCList().empty());
}

}  // namespace
}  // namespace airport
