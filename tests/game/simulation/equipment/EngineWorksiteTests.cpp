// The worksite: its configuration's values, no upgrade restored and no ledger id.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineWorksite.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

TEST(Worksite, AnswersItsConfigurationsValuesAndItsLink) {
    auto parent = engine::ScriptableObject::CreateInstance<EngineWorksiteInfo>();
    parent->SetId("worksite_parent");
    auto info = engine::ScriptableObject::CreateInstance<EngineWorksiteInfo>();
    info->SetId("worksite_child");
    // The link is given to the child alone. That is why root, configured below with the parent's
    // own settings, is expected to answer nullptr for its linked worksite.
    info->SetWorksite(7, CurrencyType::HardCurrency, 250, 3600, 4, parent.get());
    EngineWorksite worksite;
    EXPECT_EQ(worksite.UnlockLevel(), 0) << "neutral values before the configuration is set";
    EXPECT_EQ(worksite.LinkedWorksite(), nullptr);
    worksite.SetInfo(info.get());
    EXPECT_EQ(worksite.UnlockLevel(), 7);
    EXPECT_EQ(worksite.CurrencyType(), CurrencyType::HardCurrency);
    EXPECT_EQ(worksite.CurrencyAmount(), 250);
    EXPECT_EQ(worksite.DeliveryTimer(), 3600);
    EXPECT_EQ(worksite.DeliveryAmount(), 4);
    EXPECT_EQ(worksite.LinkedWorksite(), parent.get());
    EngineWorksite root;
    root.SetInfo(parent.get());
    EXPECT_EQ(root.LinkedWorksite(), nullptr);
}

TEST(Worksite, RestoresNoUpgradeAndHasNoLedgerId) {
    testing::Money money;
    auto speed = testing::MakeInfo<SpeedInfo>("worksite_speed", {SpeedUpgradeLevel(1.0f, 1), SpeedUpgradeLevel(2.0f, 1)});
    auto info = engine::ScriptableObject::CreateInstance<EngineWorksiteInfo>();
    info->SetId("worksite_info");
    info->SetSpeedInfo(speed.get());
    EngineWorksite worksite;
    worksite.SetInfo(info.get());
    worksite.SetUID("worksite_1");
    worksite.InitializeUpgrades([](int32_t) {});
    // Both rows carry the same ids as the speed settings and the UID set above, so the restore
    // can't be passing over them for a mismatch of ids.
    worksite.RestoreUpgrades({EquipmentUpgradeRow("worksite_speed", "worksite_1", 1, 10), EquipmentUpgradeRow("worksite_speed", "worksite_1", 2, 20)});
    ASSERT_NE(worksite.EngineEquipmentPAXSpeed(), nullptr);
    EXPECT_EQ(worksite.EngineEquipmentPAXSpeed()->Level(), 1) << "the saved times are not taken";
    EXPECT_EQ(worksite.UpgradeDailyCosts(), 0);
    // The missing ledger id shows as an exception, not as a zero or empty id, so code that books
    // daily costs can't ask a worksite for it without handling the throw.
    EXPECT_THROW(worksite.GetDailyCostId(), std::out_of_range);

    SimulationEngine::AddNewEngineBuildable(&worksite);
    EXPECT_EQ(SimulationEngine::EngineWorksites(), std::vector<EngineWorksite*>{&worksite});
    // The registry is static and holds the address of a local variable, so the worksite is taken
    // out before it goes out of scope. The check above is an EXPECT, so this line is reached even
    // when that check fails.
    SimulationEngine::RemoveEquipment(&worksite);
}

}  // namespace
}  // namespace airport
