// The placed runway of the starting airport: one compatibility level is no medium-haul upgrade,
// buying the second lays the taxiway's medium-haul blocks at once (and a third lays none again),
// the haul types it accepts, its refund and its upgrade rows under its own uid.
#include "game/scene/buildables/airfield/Runway.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"

namespace airport {
namespace placed_runway_tests {

using airport::testing::kStart;
using airport::testing::Rows;
using PlacedRunway = airport::testing::StartingAirfield;

TEST_F(PlacedRunway, TheSecondCompatibilityLevelLaysTheMediumHaulBlocksOnce) {
    Runway& runway = *Registry().Runways().front();
    EngineEquipmentHaulTypeCompatibility* compatibility = runway.Twin().HaulTypeCompatibility();
    ASSERT_NE(compatibility, nullptr);
    EXPECT_FALSE(runway.HasMediumHaulUpgrade()) << "one purchase";
    EXPECT_TRUE(runway.IsHaulEligible(HaulType::ShortHaul));
    EXPECT_FALSE(runway.IsHaulEligible(HaulType::MediumHaul));
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 14u);

    rx::ReactiveCollection<int64_t> times = compatibility->UpgradeTimes();
    times.Add(kStart);
    EXPECT_TRUE(runway.HasMediumHaulUpgrade());
    EXPECT_TRUE(runway.IsHaulEligible(HaulType::MediumHaul));
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u);
    EXPECT_EQ(TwinLinkIds().back(), "RunwayMediumHaulUpgrade_1");
    EXPECT_EQ(RunwayTwin().Points().StartForMediumHaul.Link, taxiway_->FindLink("RunwayMediumHaulUpgrade_1"));
    times.Add(kStart);
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u) << "laid once";
    EXPECT_EQ(TwinLinkIds().size(), 16u);
}

TEST_F(PlacedRunway, ItsUpgradeRowsCarryItsUidAndItsRefundLeavesOutTheWearReduction) {
    Runway& runway = *Registry().Runways().front();
    const std::vector<EquipmentUpgradeRow> rows = runway.SaveUpgrades();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].UpgradeId(), runway.Twin().HaulTypeCompatibility()->Id());
    EXPECT_EQ(rows[1].UpgradeId(), runway.Twin().Asphalt()->Id());
    EXPECT_EQ(rows[2].UpgradeId(), runway.Twin().WearReduction()->Id());
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), runway.UID());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + runway.UID() + "';"), (Rows{{"3"}}));
    EXPECT_EQ(runway.GetRefundValue(), runway.Buildable::GetRefundValue() + runway.Twin().Asphalt()->GetRefundValue() +
                                           runway.Twin().HaulTypeCompatibility()->GetRefundValue());

    // Restored from its rows: its levels, and the medium-haul blocks when it has that upgrade.
    rx::ReactiveCollection<int64_t> times = runway.Twin().HaulTypeCompatibility()->UpgradeTimes();
    times.Add(kStart);
    UserSaveManager::UserSave()->AddEquipmentUpgrades({runway.SaveUpgrades()[1]});
    Restart();
    EXPECT_TRUE(Registry().Runways().front()->HasMediumHaulUpgrade());
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u);
    EXPECT_NE(RunwayTwin().Points().StartForMediumHaul.Link, nullptr);
}

}  // namespace placed_runway_tests
}  // namespace airport
