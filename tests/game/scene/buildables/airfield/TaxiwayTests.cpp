// The placed taxiway of the starting airport: built from the content pack's blocks (ids, links,
// routes), an expansion's and the medium-haul blocks laid once, its upgrades and expansions saved
// under its uid and restored with their blocks.
#include "game/scene/buildables/airfield/Taxiway.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/DefaultBuildables.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace placed_taxiway_tests {

using airport::testing::kStart;
using airport::testing::Rows;
using PlacedTaxiway = airport::testing::StartingAirfield;

TEST_F(PlacedTaxiway, TheStartingTaxiwayIsBuiltFromItsBlocksAndRoutesFromTheRunwayToTheRamps) {
    // The base blocks only: no expansion is bought and the runway takes no medium-haul aircraft.
    std::vector<std::string> expected;
    for (int i = 0; i < 14; ++i) expected.push_back("Default_" + std::to_string(i));
    EXPECT_EQ(TwinLinkIds(), expected);
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 14u);
    // Each link stands where its block was authored, in the world where the taxiway stands.
    const TaxiwayPoints& points = *taxiway_->Configuration()->Template().Taxiway();
    const DefaultBuildable placed(taxiway_->Configuration(), taxiway_->transform()->Position(), taxiway_->transform()->EulerAngles());
    for (size_t i = 0; i < points.Links.size() && i < 14; ++i) {
        const engine::Vector3 authored = placed.LocalToWorld(points.Links[i].Position);
        EXPECT_LT(engine::Vector3::Distance(taxiway_->FindLink(expected[i])->Position(), authored), 1e-3f) << expected[i];
    }
    // The runway, the ramps and their links meet on the blocks' links.
    EXPECT_EQ(RunwayTwin().RunwayEndLink(), taxiway_->FindLink("Default_0"));
    EXPECT_EQ(RunwayTwin().Points().DefaultStart.Link, taxiway_->FindLink("Default_9"));
    EXPECT_EQ(RunwayTwin().Points().EndForRapidExit.Link, nullptr) << "its expansion is not bought";
    Ramp* ramp = std::as_const(Registry().Ramps())[0];
    EXPECT_EQ(ramp->Twin().CenterTaxiwayLink(), taxiway_->FindLink("Default_10"));
    EXPECT_EQ(Registry().GeneralAviationRamps().front()->Twin().EntryTaxiwayLink(), taxiway_->FindLink("Default_11"));
    // In from the runway exit, the nearest allowed link each time, to the ramp's entry; out from
    // the ramp's centre to the holding position before the runway.
    const engine::Vector3 target = ramp->Twin().Position();
    std::vector<std::string> in;
    for (TaxiwayLink* link = RunwayTwin().RunwayEndLink(); link && in.size() < 20; link = link->NextLinkIn(HaulType::ShortHaul, target))
        in.push_back(link->TaxiwayLinkId());
    EXPECT_EQ(in, (std::vector<std::string>{"Default_0", "Default_1", "Default_2", "Default_3", "Default_4", "Default_5", "Default_6"}));
    EXPECT_EQ(ramp->Twin().EntryTaxiwayLink(), taxiway_->FindLink("Default_4"));
    std::vector<std::string> out;
    const engine::Vector3 start = RunwayTwin().Points().DefaultStart.Position;
    for (TaxiwayLink* link = ramp->Twin().CenterTaxiwayLink(); link && out.size() < 20; link = link->NextLinkOut(HaulType::ShortHaul, start))
        out.push_back(link->TaxiwayLinkId());
    EXPECT_EQ(out, (std::vector<std::string>{"Default_10", "Default_4", "Default_5", "Default_6", "Default_7", "Default_8"}));
    // The general-aviation ramp may snap beside the one compatible block, off the taxilane.
    ASSERT_EQ(taxiway_->GetGeneralAviationSnapPoints().size(), 1u);
    const Taxiway::SnapPoint& snap = taxiway_->GetGeneralAviationSnapPoints().front();
    EXPECT_LT(engine::Vector3::Distance(snap.first.first, taxiway_->FindLink("Default_11")->Position() + engine::Vector3(40, 0, 0)), 1e-3f);
    EXPECT_EQ(snap.first.second, engine::Vector3(0, 90, 0));
    EXPECT_FALSE(snap.second);
    // A second build (the save loader's) builds nothing again.
    taxiway_->ConstructTaxiwayAfterLoading();
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 14u);
    EXPECT_EQ(RunwayTwin().RunwayEndLink(), taxiway_->FindLink("Default_0"));
}

TEST_F(PlacedTaxiway, AnExpansionAndTheMediumHaulBlocksAreLaidOnceAndRestoredWithTheirBlocks) {
    engine::LogCapture log;
    TaxiwayExpansion* rapidExit = taxiway_->ExpansionOf(TaxiwayExpansionType::RapidExit);
    ASSERT_NE(rapidExit, nullptr);
    rapidExit->UnlockExpansion(kStart + 60);
    EXPECT_FALSE(taxiway_->LayExpansionBlocks(TaxiwayExpansionType::RapidExit)) << "laid once";
    EXPECT_EQ(taxiway_->ExpansionOf(TaxiwayExpansionType::TakeOffHold), nullptr) << "the taxiway has none";
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u);
    EXPECT_EQ(TwinLinkIds().back(), "RapidExit_1");
    EXPECT_EQ(RunwayTwin().Points().EndForRapidExit.Link, taxiway_->FindLink("RapidExit_0")) << "the runway found the new link";
    EXPECT_EQ(taxiway_->FindLink("RapidExit_1")->NextLinksIn(), (std::vector<TaxiwayLink*>{taxiway_->FindLink("Default_2")}));

    // Repeated registrations or purchases lay the medium-haul blocks once.
    EXPECT_TRUE(taxiway_->UpdateTaxiwayAfterRunwayMediumHaulUpgrade());
    EXPECT_FALSE(taxiway_->UpdateTaxiwayAfterRunwayMediumHaulUpgrade());
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 18u);
    EXPECT_EQ(TwinLinkIds().size(), 18u);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Couldn't find the Taxiway Block named"));

    // Saved on activation, restored with its unlock time, its blocks laid again after the load.
    taxiway_->ActivateInSave();
    const std::string uid = taxiway_->UID();
    EXPECT_EQ(Query("SELECT equipment_expansion_id, buildable_uid, unlock_date FROM equipment_expansion;"),
              (Rows{{"taxiway_expansion_rapid_exit", uid, std::to_string(kStart + 60)}}));
    // The load unlocks it silently: the purchase was announced when it was made.
    int announcements = 0;
    const auto listener = platform::Messenger::AddListener<>(BroadcastEvents::TaxiwayExpanded, [&] { ++announcements; });
    Restart();
    platform::Messenger::RemoveListener(BroadcastEvents::TaxiwayExpanded, listener);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(taxiway_->UID(), uid);
    EXPECT_TRUE(taxiway_->ExpansionOf(TaxiwayExpansionType::RapidExit)->IsUnlocked());
    EXPECT_EQ(taxiway_->GetUnlockedExpansions().size(), 1u);
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u);
    EXPECT_EQ(TwinLinkIds().back(), "RapidExit_1");
    EXPECT_TRUE(taxiway_->Twin().IsRapidExitExpansionUnlocked(kStart + 60));
    EXPECT_FALSE(taxiway_->Twin().IsRapidExitExpansionUnlocked(kStart + 59));
    EXPECT_EQ(RunwayTwin().Points().EndForRapidExit.Link, taxiway_->FindLink("RapidExit_0"));
}

TEST_F(PlacedTaxiway, ItsUpgradeRowsCarryItsOwnUidSoARestoreFindsThem) {
    // The upgrades were made while the taxiway had only its configuration id.
    const std::vector<EquipmentUpgradeRow> rows = taxiway_->SaveUpgrades();
    ASSERT_FALSE(rows.empty());
    for (const EquipmentUpgradeRow& row : rows) EXPECT_EQ(row.BuildableUid(), taxiway_->UID()) << row.UpgradeId();
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_upgrade WHERE buildable_uid = '" + taxiway_->UID() + "';"),
              (Rows{{std::to_string(rows.size())}}));
    const int64_t refund = taxiway_->GetRefundValue();
    Restart();
    EXPECT_EQ(taxiway_->SaveUpgrades().size(), rows.size());
    EXPECT_EQ(taxiway_->GetRefundValue(), refund);
}

}  // namespace placed_taxiway_tests
}  // namespace airport
