// The taxiway's placed expansions: the preview and its menu, the purchase with its payment, row,
// announcement, analytics event and routes, the refusal without money, and the restore.
#include "game/scene/buildables/airfield/TaxiwayExpansion.h"
#include "game/scene/buildables/airfield/ATC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport {
namespace taxiway_expansion_tests {

using airport::testing::kStart;
using airport::testing::Rows;

// Adds to the starting airport a known dollar balance and a counter of the TaxiwayExpanded
// broadcasts. Restart runs the base's Start and not this SetUp, so announcements_ is never set
// back within a test and its checks are running totals.
class PlacedTaxiwayExpansion : public airport::testing::StartingAirfield {
protected:
    void SetUp() override {
        // The base goes first: it loads the content pack that StartMoney reads its currencies
        // from, and places the taxiway.
        StartingAirfield::SetUp();
        StartMoney();
        GameInitializationStatus::FirebaseInitialized().Raise();
        listener_ = platform::Messenger::AddListener<>(BroadcastEvents::TaxiwayExpanded, [this] { ++announcements_; });
    }
    // The listener's lambda holds this fixture's address, and gtest destroys the fixture after its
    // test, so it has to be taken off here.
    void TearDown() override { platform::Messenger::RemoveListener(BroadcastEvents::TaxiwayExpanded, listener_); }
    void StartMoney() {
        // The currencies sit in a member because Initialize is handed their address, which a local
        // would leave dangling. The conversion list can stay empty: these tests set and read plain
        // dollar amounts.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        CurrencyManager::SetAmount(CurrencyType::Dollar, 1'000'000);
    }
    // ExpansionOf gives null for a type the taxiway lacks, so this relies on the starting taxiway
    // having a rapid exit. It looks through taxiway_, which Start replaces, so call it again after
    // a Restart.
    TaxiwayExpansion& RapidExit() { return *taxiway_->ExpansionOf(TaxiwayExpansionType::RapidExit); }
    bool Called(const TaxiwayExpansion& expansion, const std::string& prefix) const {
        const auto& calls = expansion.PresentationCalls();
        // rfind from position 0 matches at the start of the call or not at all, so a test may
        // leave off the arguments: "ZoomOutCameraBy(35" accepts any text after the 35, even 350.
        return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }

    CurrencySettings currencies_;
    platform::ListenerId listener_{};
    int announcements_ = 0;
};

TEST_F(PlacedTaxiwayExpansion, APurchaseWritesOneRowAnnouncesItAndTheRoutesUseItsLinks) {
    TaxiwayExpansion& expansion = RapidExit();
    ASSERT_FALSE(expansion.IsUnlocked());
    expansion.ShowPreview(true);
    EXPECT_TRUE(Called(expansion, "HideBottomHomepageButtons"));
    EXPECT_TRUE(Called(expansion, "MoveCameraToExpansionFocusPoint"));
    EXPECT_TRUE(Called(expansion, "ZoomOutCameraBy(35"));
    EXPECT_TRUE(expansion.Expansion3dPreviewShown());
    ASSERT_TRUE(expansion.MenuShown());
    ASSERT_TRUE(expansion.MenuCanPlace()) << "nothing stands where the rapid exit goes";

    ASSERT_TRUE(expansion.ConfirmFromMenu());
    // The price is 80'000, which leaves 920'000.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1'000'000 - 80'000);
    EXPECT_TRUE(expansion.IsUnlocked());
    EXPECT_EQ(expansion.UnlockTime(), GameEngine::GetTime());
    // The query has no WHERE, so the comparison also fails on a second row for any buildable.
    EXPECT_EQ(Query("SELECT equipment_expansion_id, buildable_uid, unlock_date FROM equipment_expansion;"),
              (Rows{{"taxiway_expansion_rapid_exit", taxiway_->UID(), std::to_string(GameEngine::GetTime())}}));
    EXPECT_EQ(announcements_, 1);
    const auto& events = platform::AnalyticsService::Events();
    // Searched from the back, to get the latest event of that name.
    const auto event = std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e.name == "taxiway_expansion"; });
    ASSERT_NE(event, events.rend());
    // Its one parameter, then what every event carries (level, version; no balances).
    ASSERT_EQ(event->parameters.size(), 3u);
    EXPECT_EQ(event->parameters[0], (std::pair<std::string, std::string>{"expansion_type", "taxiway_expansion_rapid_exit"}));
    // The preview closed; the runway's rapid exit leads over the new links back onto the base ones.
    EXPECT_FALSE(expansion.MenuShown());
    EXPECT_FALSE(expansion.Expansion3dPreviewShown());
    EXPECT_EQ(RunwayTwin().Points().EndForRapidExit.Link, taxiway_->FindLink("RapidExit_0"));
    std::vector<std::string> in;
    const engine::Vector3 target = taxiway_->FindLink("Default_6")->Position();
    // The cap of 20 ends the walk should the links ever form a loop.
    for (TaxiwayLink* link = RunwayTwin().Points().EndForRapidExit.Link; link && in.size() < 20; link = link->NextLinkIn(HaulType::ShortHaul, target))
        in.push_back(link->TaxiwayLinkId());
    // Fatal on purpose: the next line takes begin() + 3, which is out of range on a shorter route.
    ASSERT_GE(in.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(in.begin(), in.begin() + 3), (std::vector<std::string>{"RapidExit_0", "RapidExit_1", "Default_2"}));

    // Bought once: no second payment, row or announcement.
    EXPECT_FALSE(expansion.PurchaseExpansion());
    // A second payment would leave 840'000.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 1'000'000 - 80'000);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_expansion;"), (Rows{{"1"}}));
    EXPECT_EQ(announcements_, 1);

    // Restored unlocked, silently; its preview flies there and closes without the menu.
    Restart();
    EXPECT_EQ(announcements_, 1);
    // Looked up afresh, as the reference above belongs to the airport before the restart.
    TaxiwayExpansion& restored = RapidExit();
    EXPECT_TRUE(restored.IsUnlocked());
    // The 14 base blocks and the rapid exit's 2, laid again by the load.
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 16u);
    restored.ShowPreview(true);
    EXPECT_TRUE(Called(restored, "MoveCameraToExpansionFocusPoint"));
    EXPECT_FALSE(Called(restored, "ShowEquipmentExpansionInteractiveMenu(true)"));
    EXPECT_FALSE(restored.Expansion3dPreviewShown());
    EXPECT_EQ(restored.PresentationCalls().back(), "ShowBottomHomepageButtons");
}

TEST_F(PlacedTaxiwayExpansion, WithoutTheMoneyNothingIsBoughtAndACancelClosesThePreview) {
    // One dollar short of the price, the closest balance that must still be refused.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 79'999);
    TaxiwayExpansion& expansion = RapidExit();
    expansion.ShowPreview(true);
    EXPECT_FALSE(expansion.ConfirmFromMenu());
    EXPECT_FALSE(expansion.IsUnlocked());
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 79'999);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM equipment_expansion;"), (Rows{{"0"}}));
    EXPECT_EQ(announcements_, 0);
    EXPECT_EQ(taxiway_->AllTaxiwayBlocks().size(), 14u);
    // A refused confirmation closes the menu too, so the preview is opened anew for the cancel
    // below.
    EXPECT_FALSE(expansion.MenuShown());

    expansion.ShowPreview(true);
    expansion.ShowPreview(false);  // the menu's cancel
    EXPECT_FALSE(expansion.MenuShown());
    EXPECT_FALSE(expansion.Expansion3dPreviewShown());
    EXPECT_TRUE(expansion.Obstacles().empty());
    EXPECT_FALSE(expansion.ConfirmFromMenu()) << "no menu, no confirmation";
}

TEST_F(PlacedTaxiwayExpansion, ABuildableWhereTheExpansionGoesBlocksItsConfirmationUntilACancelClearsIt) {
    // The rapid exit's taxiway connector is laid at (250, 0, 250); a tower stands across it.
    ATC& tower = Place<ATC>("atc", engine::Vector3(255, 0, 245));
    TaxiwayExpansion& expansion = RapidExit();
    expansion.ShowPreview(true);
    // Exact equality: the tower is listed once, and neither the runway nor the taxiway counts as
    // an obstacle.
    EXPECT_EQ(expansion.Obstacles(), (std::vector<Buildable*>{&tower}));
    EXPECT_FALSE(expansion.MenuCanPlace());
    // The balance is still the full 1'000'000, so it is the tower and not the price that refuses
    // this.
    EXPECT_FALSE(expansion.ConfirmFromMenu());
    EXPECT_FALSE(expansion.IsUnlocked());
    expansion.ShowPreview(false);
    // The tower still stands; the list lasts only as long as the preview that filled it.
    EXPECT_TRUE(expansion.Obstacles().empty());
}

TEST_F(PlacedTaxiwayExpansion, AnObstacleIsFoundOnCellsTheRunwayCoversToo) {
    // The rapid exit meets the runway at (100, 0, 150): a tower put down there shares the runway's
    // cells, and the runway (not editable) comes first on them.
    ATC& tower = Place<ATC>("atc", engine::Vector3(100, 0, 150));
    TaxiwayExpansion& expansion = RapidExit();
    expansion.ShowPreview(true);
    // A search that stopped at the first buildable on each cell would meet the runway there and
    // miss the tower.
    EXPECT_EQ(expansion.Obstacles(), (std::vector<Buildable*>{&tower}));
    EXPECT_FALSE(expansion.MenuCanPlace());
}

}  // namespace taxiway_expansion_tests
}  // namespace airport
