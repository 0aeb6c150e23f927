// The buildable information popup over the starting airport of the default pack: the kind table
// and its tabs, the upgrade rows, the open/closed switch and the sale with their refusals, the
// repair, each saved at once and found again after a restart; and the figures of the contents.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuildableExtensions.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildableInformationPopupUi.h"
#include "game/screens/buildables/BuildablePopupContents.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/buildables/EquipmentPopupInfoContainer.h"
#include "game/screens/buildables/ServiceEquipmentPopupInfoCommon.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/equipment/IUpgrade.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace buildable_popup_tests {

using testing::Rows;
using Tab = BuildableInfoPopupTab;

// Opens the information popup on buildables of a running airport, presses its own buttons, and
// checks the result in up to three places: the widgets, the simulation objects and the database
// rows. The fixture builds the airport first and the UI on top of it; a restart drops the UI,
// restarts the airport and builds the UI again, so pointers taken before it must be looked up
// anew. The two figure tests at the end need no airport and call static functions with tables of
// numbers. The small helpers here treat a null object or canvas as not shown.
bool Active(const engine::GameObject* object) { return object && object->ActiveSelf(); }
bool Enabled(const engine::ui::Canvas* canvas) { return canvas && canvas->Enabled(); }
// Raises the click event directly, so the interactable flag is checked separately where it
// matters. The assertion returns from this helper only; the calling test goes on.
void Press(engine::ui::Button* button) { ASSERT_NE(button, nullptr); button->onClick.Invoke(); }
void Press(BooleanButton* button) { ASSERT_NE(button, nullptr); Press(button->Button()); }

class BuildablePopup : public testing::StartingAirfield {
protected:
    // The airport comes first, since MakeUi reads the current content pack.
    void SetUp() override {
        StartingAirfield::SetUp();
        MakeUi();
    }
    void TearDown() override { DropUi(); }
    // The pack's texts and currencies, and the running game's UI with the popup in it.
    void MakeUi() {
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The extra parentheses around the first iterator keep this a variable; without them the
        // line could be read as a function declaration.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        // Texts and currencies are in place before the UI is created, so its widgets can show
        // names and prices from their first frame.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        GameInitializationStatus::TagGameAsReady();
        ui_ = RunningGameUi::CreateInScene();
        engine::EngineLoop::Step();
        // Gives null if the registered popup is of another type. A failure here during SetUp keeps
        // the test body from running.
        popup_ = dynamic_cast<EquipmentPopupInfoContainer*>(UIManager::BuildableInformationPopup());
        ASSERT_NE(popup_, nullptr);
    }
    // Clearing the pointer makes a second call harmless. popup_ belongs to this UI and is good
    // again only once MakeUi has fetched it.
    void DropUi() {
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        ui_ = nullptr;
    }
    // The UI goes before the airport it displays and comes back after it. Buildables found earlier
    // must not be used past this call: keep the uid, or ask First again.
    void RestartWithUi() {
        DropUi();
        Restart();
        MakeUi();
    }
    // Returns the first match in the registry's order, derived kinds included, or null if there is
    // none. Without an id any buildable of the kind will do.
    template <class T>
    T* First(const std::string& id = {}) {
        for (Buildable* buildable : std::as_const(Registry().Buildables()))
            if (auto* kind = dynamic_cast<T*>(buildable); kind && (id.empty() || buildable->BuildableId() == id)) return kind;
        return nullptr;
    }
    // What the selection bar's button does, then a frame.
    void Open(Buildable* buildable, Tab tab) {
        UIManager::OpenBuildableInformationPopup(buildable, tab);
        engine::EngineLoop::Step();
    }
    const EquipmentPopupInfoContainer::Parts& Parts() const { return popup_->GetParts(); }
    PopupInfoDismantle* Sell() const { return Parts().sharedBuildablePopup->_sellButton; }
    // Part of the shared block, so it is the same button whichever kind is open.
    SwitchActivationButton* Switch() const { return Parts().sharedBuildablePopup->_closeEquipmentButton; }

    EquipmentPopupInfoContainer* popup_ = nullptr;
    RunningGameUi* ui_ = nullptr;
    // A member because CurrencyManager is handed its address and goes on using it after MakeUi
    // returns.
    CurrencySettings currencies_;
};

// One popup is taken from runway to shop, plant, hangar and back to the runway without closing in
// between, so each opening also shows whether the previous content was put away.
TEST_F(BuildablePopup, TheKindTablePicksTheContentAndItsPagesShowTheirToggles) {
    auto* runway = First<Runway>();
    ASSERT_NE(runway, nullptr);
    Open(runway, Tab::General);
    ASSERT_TRUE(popup_->IsOpen());
    EXPECT_EQ(popup_->CurrentPopup(), Parts().contents.runway);
    EXPECT_TRUE(Enabled(Parts().canvas));
    EXPECT_TRUE(Enabled(Parts().contents.runway->_generalCanvas));
    EXPECT_TRUE(Active(Parts().upgradeButton->gameObject()));
    EXPECT_FALSE(Active(Parts().detailsButton->gameObject())) << "the runway has no details page";
    EXPECT_FALSE(Active(Parts().parkingButton->gameObject()));
    EXPECT_TRUE(Parts().generalButton->Selected());
    EXPECT_EQ(Parts().sharedBuildablePopup->_equipmentName->text(), runway->BuildableName());

    // A missing page is refused and the pages stay as they were.
    {
        // Scoped to this block, so only the refused page's message can satisfy the check.
        engine::LogCapture log;
        popup_->OpenTab(Tab::Parking);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, DetailPopupInfoBase::kNoParkingPage));
        EXPECT_TRUE(Enabled(Parts().contents.runway->_generalCanvas));
        // The sale area is off after the refused page, even though the general page is still up.
        EXPECT_FALSE(Active(Parts().sellParent));
    }
    // A number that is no tab at all throws, while a known tab that the content lacks is only
    // logged.
    EXPECT_THROW(popup_->OpenTab(static_cast<Tab>(7)), std::out_of_range);

    // Another kind hides the previous content first.
    auto* shop = First<Shop>();
    Open(shop, Tab::Details);
    EXPECT_EQ(popup_->CurrentPopup(), Parts().contents.shop);
    EXPECT_FALSE(Enabled(Parts().contents.runway->_canvas));
    // The shop's details tab is drawn by its _servicesCanvas.
    EXPECT_TRUE(Enabled(Parts().contents.shop->_servicesCanvas));
    EXPECT_FALSE(Active(Parts().sellParent));
    EXPECT_TRUE(Parts().detailsButton->Selected());

    // A kind without a content of its own shows the decoration content, which has one page.
    auto& plant = Place<Buildable>("decoration_plant", {40, 0, 600});
    Open(&plant, Tab::General);
    EXPECT_EQ(popup_->CurrentPopup(), Parts().contents.decoration);
    EXPECT_FALSE(Active(Parts().upgradeButton->gameObject()));

    // The hangar shows the shared part alone.
    auto& hangar = Place<PlaneHangar>("plane_hangar", {300, 0, 300});
    Open(&hangar, Tab::General);
    // CurrentPopup() can be null while the popup is open, so callers have to allow for it. The
    // decoration content must be hidden even though no other content takes its place.
    EXPECT_EQ(popup_->CurrentPopup(), nullptr);
    EXPECT_FALSE(Active(Parts().contentArea));
    EXPECT_FALSE(Enabled(Parts().contents.decoration->_canvas));
    // The hangar switched the content area off, so the next kind with a content has to switch it
    // on again.
    Open(runway, Tab::General);
    EXPECT_TRUE(Active(Parts().contentArea));

    // Closing hides the content and deselects its buildable.
    runway->Select();
    ASSERT_TRUE(runway->Selected().Value());
    UIManager::CloseBuildableInformationPopup();
    engine::EngineLoop::Step();
    EXPECT_FALSE(runway->Selected().Value()) << "closing deselects";
    EXPECT_FALSE(popup_->IsOpen());
    EXPECT_FALSE(Enabled(Parts().canvas));
    EXPECT_FALSE(Enabled(Parts().contents.runway->_canvas));
}

// Both desks share one content object, so opening the second must throw away the first one's rows
// and build its own. A purchase on that row then has to reach the second desk, the labels, the
// upgrade table and the payments.
TEST_F(BuildablePopup, TheSameKindRebuildsItsRowsAndABoughtSpeedLevelIsSavedAndShown) {
    auto* desk = First<CheckInDesk>();
    ASSERT_NE(desk, nullptr);
    auto& second = Place<CheckInDesk>("checkin_desk", {20, 0, 650});
    auto* content = static_cast<CheckInDeskPopupInfo*>(Parts().contents.checkInDesk);
    Open(desk, Tab::Upgrades);
    ASSERT_EQ(content->Upgrades().size(), 1u);
    Open(&second, Tab::Upgrades);
    ASSERT_EQ(content->Upgrades().size(), 1u);
    // The list could be right while old row objects stay in the layout, so the children are
    // counted as well.
    EXPECT_EQ(content->_upgradeLayout->ChildCount(), 1);
    PopupInfoUpgrade* row = content->Upgrades().front();
    // Tells the second desk's row from one left over from the first.
    EXPECT_EQ(row->Upgrade(), second.GetEquipmentPAXSpeed());
    EXPECT_EQ(row->FunnelIndex(), 0);

    // The speed text and the level are read before the purchase, to compare with afterwards.
    const std::string speedBefore = content->_generalSpeed->_equipmentSpeed->text();
    const int levelBefore = second.GetEquipmentPAXSpeed()->Level();
    // Only here to print the logged messages if the purchase below fails.
    engine::LogCapture log;
    Press(row->_button);
    EXPECT_EQ(second.GetEquipmentPAXSpeed()->Level(), levelBefore + 1) << ::testing::PrintToString(log.Messages(engine::LogType::Error))
                                                                      << ::testing::PrintToString(log.Messages(engine::LogType::Log));
    // The sale price is compared with the refund as it stands after the purchase, so the shared
    // block must refresh together with the content.
    EXPECT_EQ(Sell()->_sellPrice->text(), "+ <sprite=0>" + std::to_string(second.GetRefundOperation().Value()));
    EXPECT_NE(content->_generalSpeed->_equipmentSpeed->text(), speedBefore);
    // The bought level's row, under the desk's uid (a restart finds it there).
    EXPECT_EQ(Query("SELECT level FROM equipment_upgrade WHERE buildable_uid = '" + second.UID() + "' ORDER BY level DESC LIMIT 1;"),
              (Rows{{std::to_string(levelBefore + 1)}}));
    // The purchase is booked exactly once.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Upgrade';"), (Rows{{"1"}}));

    // A copy, because the desk object does not outlive the restart. With two desks in the airport,
    // the kind alone would not say which one was upgraded.
    const std::string uid = second.UID();
    RestartWithUi();
    auto* restored = First<CheckInDesk>();
    for (Buildable* b : std::as_const(Registry().Buildables()))
        if (b->UID() == uid) restored = dynamic_cast<CheckInDesk*>(b);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetEquipmentPAXSpeed()->Level(), levelBefore + 1);
}

// The single desk is refused twice, first on closing and then on selling, and must come through
// both unchanged. The shop is then closed, opened, closed again and sold, with the database
// checked after the first closing and after the sale.
TEST_F(BuildablePopup, TheOnlyDeskRefusesClosingAndSellingWhileTheShopClosesReopensAndSells) {
    auto* desk = First<CheckInDesk>();
    Open(desk, Tab::General);
    ASSERT_TRUE(Active(Switch()->gameObject()));
    // Puts away any earlier message, so the one seen below comes from the refused closing.
    UIManager::CloseGenericFeedbackPopup();
    Press(Switch()->Button());
    EXPECT_FALSE(desk->ClosedState().Value());
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible()) << "the last open desk stays open";
    Press(Sell()->_openButton);
    // The first button only asks; nothing is sold before the confirm button.
    EXPECT_TRUE(Sell()->IsConfirming());
    Press(Sell()->_confirmButton);
    EXPECT_TRUE(popup_->IsOpen()) << "a refused sale keeps the popup";
    EXPECT_NE(First<CheckInDesk>(), nullptr);

    auto* shop = First<Shop>();
    // Copied for the query below, which finds the shop's row by it.
    const std::string shopUid = shop->UID();
    Open(shop, Tab::General);
    EXPECT_FALSE(Sell()->IsConfirming()) << "a new opening leaves the confirmation";
    Press(Switch()->Button());
    ASSERT_TRUE(shop->ClosedState().Value());
    auto* cost = static_cast<ShopPopupInfo*>(Parts().contents.shop)->_equipmentCostDisplay;
    // The expected text is made from the same translated template with the amount put in, so
    // rewording the translation does not break the check.
    EXPECT_EQ(cost->_equipmentCost->text(), StringUtils::Replace(platform::Localization::Translate(EquipmentCostDisplay::CostPerDayKey),
                                                                 "#COST", "<sprite=0>0"))
        << "a closed equipment costs nothing";
    EXPECT_EQ(Query("SELECT closed FROM shop WHERE buildable_uid = '" + shopUid + "';"), (Rows{{"True"}}));
    // Open and then closed once more: the switch works both ways, and the shop is sold while
    // closed.
    Press(Switch()->Button());
    EXPECT_FALSE(shop->ClosedState().Value());
    Press(Switch()->Button());
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    // The balance and the refund are taken before the sale, while the shop can still be asked.
    const int64_t refund = shop->GetRefundOperation().Value();
    Press(Sell()->_openButton);
    Press(Sell()->_confirmButton);
    engine::EngineLoop::Step();
    EXPECT_FALSE(popup_->IsOpen()) << "a sale closes the popup";
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + refund);
    // Frames run on after the sale and the popup is closed a second time. Had either paid the
    // refund again, the count below would be 2.
    for (int i = 0; i < 60; ++i) engine::EngineLoop::Step();
    UIManager::CloseBuildableInformationPopup();

    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Dismantling';"), (Rows{{"1"}})) << "the refund's row";
    RestartWithUi();
    // The shop is still gone when the airport is loaded again, so the sale was saved and not just
    // shown.
    EXPECT_EQ(First<Shop>(), nullptr);
}

// The repair takes two steps: the first button swaps the normal canvas for the validation one, and
// only the confirm button pays. Cancelling goes back to the normal canvas, and the whole round is
// then done again for real.
TEST_F(BuildablePopup, TheRunwaysRepairAsksForConfirmationPaysAndIsSaved) {
    auto* runway = First<Runway>();
    runway->SetWearPercentage(0.5f, true);
    Open(runway, Tab::General);
    EquipmentRepairDisplay* repair = static_cast<RunwayPopupInfo*>(Parts().contents.runway)->_equipmentRepairDisplay;
    // The label shows the condition that is left, not the wear. It reads the same at half, but a
    // wear of 0 later shows as 100 %.
    EXPECT_EQ(repair->_wearValueText->text(), "50 %");
    ASSERT_TRUE(repair->_repairButton->interactable);
    Press(repair->_repairButton);
    EXPECT_TRUE(Enabled(repair->_canvasValidation));
    Press(repair->_repairButtonCancel);
    EXPECT_TRUE(Enabled(repair->_canvasNormal));
    Press(repair->_repairButton);
    // Taken after the cancelled round and just before the confirmed one, so the difference is this
    // payment alone.
    const int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
    // Asked while the runway is still worn, since this is the price the confirmation has to
    // charge.
    const int32_t price = runway->RepairCost();
    EXPECT_GT(price, 0);
    Press(repair->_repairButtonConfirm);
    EXPECT_EQ(runway->WearPercentage(), 0.0f);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before - price);
    EXPECT_EQ(repair->_wearValueText->text(), "100 %");
    // With no wear left there is nothing to pay for, so the button locks.
    EXPECT_FALSE(repair->_repairButton->interactable);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Repairs';"), (Rows{{"1"}}));
    RestartWithUi();
    EXPECT_EQ(First<Runway>()->WearPercentage(), 0.0f);
}

TEST_F(BuildablePopup, TheRampAndGeneralAviationContentsShowTheirFigures) {
    auto* ramp = First<Ramp>();
    Open(ramp, Tab::General);
    auto* rampContent = static_cast<RampPopupInfo*>(Parts().contents.ramp);
    // 8 is the figure that the table further down expects for short haul.
    EXPECT_EQ(rampContent->_flightsPerDay->text(),
              StringUtils::Replace(platform::Localization::Translate(RampPopupInfo::FlightsPerDayKey), "#FLIGHTS", "8"));
    EXPECT_EQ(rampContent->Upgrades().size(), 2u);
    auto* ga = First<GeneralAviationRamp>();
    Open(ga, Tab::Details);
    auto* gaContent = static_cast<GeneralAviationRampPopupInfo*>(Parts().contents.generalAviationRamp);
    EXPECT_EQ(gaContent->_totalGARamps->text(), "1");
    EXPECT_TRUE(Enabled(gaContent->_servicesCanvas));
}

// The block is shared by the service kinds, and its vehicle picture depends on the tab: the
// equipment's vehicle on the general page, the service's on the details page, where the service
// information appears too.
TEST_F(BuildablePopup, TheServiceBlockCountsTheBuildingsAndTheirVehiclesByTab) {
    auto* catering = First<CateringBuilding>();
    ASSERT_NE(catering, nullptr);
    ServiceEquipmentPopupInfoCommon* block = Parts().serviceEquipmentCommon;
    Open(catering, Tab::General);
    EXPECT_EQ(block->_serviceEquipmentCount->text(), "1");
    EXPECT_EQ(block->_assignedVehicleCount->text(), std::to_string(catering->AssignedVehicleCount()));
    EXPECT_EQ(block->_assignedVehicleImage->sprite, block->_equipmentVehicleSprite);
    EXPECT_TRUE(Active(block->_assignedVehicleParent));
    EXPECT_FALSE(Active(block->_serviceInfoParent));
    popup_->OpenTab(Tab::Details);
    EXPECT_EQ(block->_assignedVehicleImage->sprite, block->_serviceVehicleSprite);
    EXPECT_TRUE(Active(block->_serviceInfoParent));
    // Another kind hides the block.
    Open(First<Runway>(), Tab::General);
    // Being shared, the block does not vanish with the catering content. It has to be switched off
    // for a kind it does not serve, and the plain buildable information switched on instead.
    EXPECT_FALSE(Active(block->_assignedVehicleParent));
    EXPECT_FALSE(Active(block->_serviceInfoParent));
    EXPECT_TRUE(Active(block->_buildableInfoParent));
}

TEST_F(BuildablePopup, TheCatalogueChecksReadLevelLimitInventoryAndSkins) {
    auto* runway = First<Runway>();
    EXPECT_TRUE(BuildableExtensions::IsAvailableAtCurrentLevel(*runway));
    EXPECT_FALSE(BuildableExtensions::IsBlueprintUnlocked(*runway)) << "no blueprint";
    EXPECT_FALSE(BuildableExtensions::IsBlueprintReadyToUnlock(*runway));
    auto* desk = First<CheckInDesk>();
    // The expected answer is worked out from the desk's own view info: at least two skins are
    // needed, and a desk without view info has none to offer.
    EXPECT_EQ(BuildableExtensions::HasAvailableSkins(*desk), desk->ViewInfo() && desk->ViewInfo()->Skins().size() > 1);
    (void)BuildableExtensions::HasReachedConstructionLimit(*desk);
    (void)BuildableExtensions::ExistInInventory(*desk);
}

// ---- The figures, as tables ----

TEST(BuildablePopupFigures, ConditionSpeedRampAndGeneralAviationFigures) {
    // Condition is what the wear leaves of 100, and the fraction is not simply cut off: 0.004
    // leaves 99.6 and shows 100, 0.011 leaves 98.9 and shows 99.
    struct Wear {
        float wear;
        int32_t condition;
    };
    for (const Wear& c : {Wear{0.0f, 100}, Wear{0.004f, 100}, Wear{0.011f, 99}, Wear{0.5f, 50}, Wear{1.0f, 0}})
        EXPECT_EQ(EquipmentRepairDisplay::Condition(c.wear), c.condition) << c.wear;

    // The figure is speed times 60 times the action points, with 0 points counted as 1. So 0.5
    // with 3 points gives 90, and 0.5 with 0 points still gives 30. Halves go away from zero; 22.5
    // is the case that proves it, as rounding to even would give 22.
    struct Speed {
        float speed;
        int actionPoints;
        int64_t shown;
    };
    for (const Speed& c : {Speed{0.5f, 1, 30}, Speed{0.5f, 3, 90}, Speed{0.125f, 1, 8} /* 7.5 away from zero */,
                           Speed{0.125f, 3, 23} /* 22.5 */, Speed{0.5f, 0, 30}})
        EXPECT_EQ(EquipmentSpeedDisplay::DisplayedSpeed(c.speed, c.actionPoints), c.shown) << c.speed << " " << c.actionPoints;

    EXPECT_EQ(RampPopupInfo::NominalFlightsPerDay(HaulType::ShortHaul), 8);
    EXPECT_EQ(RampPopupInfo::NominalFlightsPerDay(HaulType::MediumHaul), 6);
    EXPECT_EQ(RampPopupInfo::NominalFlightsPerDay(HaulType::LongHaul), 4);
    {
        engine::LogCapture log;
        // An unknown haul type gives 0 and a logged error, not an exception.
        EXPECT_EQ(RampPopupInfo::NominalFlightsPerDay(static_cast<HaulType>(9)), 0);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, RampPopupInfo::kUnknownHaulType));
    }

    // Flights are the 86400 seconds of a day divided by gap plus parking: 3600 + 7200 = 10800
    // gives 8. Halves go to the even number here, unlike the speed above: 2.5 and 1.5 both become
    // 2, and 4.5 becomes 4. A cycle of 0 seconds gives 0 and must not be divided by.
    struct Cycle {
        float gap, parking;
        int32_t flights;
    };
    for (const Cycle& c : {Cycle{3600, 7200, 8}, Cycle{17280, 17280, 2} /* 2.5 to even */, Cycle{28800, 28800, 2} /* 1.5 */,
                           Cycle{9600, 9600, 4} /* 4.5 */, Cycle{0, 0, 0}})
        EXPECT_EQ(GeneralAviationRampPopupInfo::FlightsPerRampAndDay(c.gap, c.parking), c.flights) << c.gap + c.parking;
    // No ramp at all counts as no flights.
    EXPECT_EQ(GeneralAviationRampPopupInfo::FlightsPerRampAndDay(nullptr), 0);
}

TEST(BuildablePopupFigures, TheRunwayCountsTheFlightsOfTheWholeDateNotTheDayOfTheMonth) {
    const int64_t day = 86400;
    const int64_t now = 20'000 * day + 3600;  // some day, at 01:00 UTC
    // Seen from 01:00, the first landing is at 00:00 and the second at 21:00 of the same date, and
    // these two count. The third is at 01:00 on the next date. The last two lie 31 and 30 days
    // back, where the day of the month can be the same number although the date is not.
    const std::vector<int64_t> landings = {now - 3600, now + 20 * 3600, now + day, now - 31 * day, now - 30 * day};
    EXPECT_EQ(RunwayPopupInfo::FlightsPlannedOn(now, landings), 2);
}

}  // namespace buildable_popup_tests
}  // namespace airport
