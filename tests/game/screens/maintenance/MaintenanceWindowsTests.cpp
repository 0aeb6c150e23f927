// The maintenance rows and their construction overlay, the airport window (pool, categories,
// sub-filters, repair all with its popup), the terminal window and the window header, over the
// starting airport of the default pack on a manual device clock, driven frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/Input.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/RampInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Utils.h"
#include "game/services/airlines/PlayerData.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/screens/framework/UIWindowHeader.h"
#include "game/screens/hud/ManagementListUi.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/maintenance/MaintenanceItems.h"
#include "game/screens/maintenance/MaintenanceScreensUi.h"
#include "game/screens/maintenance/MaintenanceWindows.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/services/tutorial/FunnelUIComponent.h"
#include "platform/ads/RewardedAds.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/screens/kit/AutoScroll.h"
#include "platform/localization/Localization.h"
#include "rx/Clock.h"
#include "support/AdTime.h"

namespace airport {
namespace maintenance_tests {

using testing::Rows;
using Mask = MaskLayout::ColorState;
using Category = UIAirportItemFilter::CategoryFilter;

// Opening and closing a window is followed by the default two frames; a change inside a window
// that is already open gets one.
void Frames(int count = 2) {
    for (int i = 0; i < count; ++i) engine::EngineLoop::Step(1, 0.0);
}
// Invokes the click event directly, without pointer input, so the interactable flag has to be
// checked here. A failed ASSERT leaves only this helper, and the calling test goes on.
void Press(engine::ui::Button* button) {
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->interactable);
    button->onClick.Invoke();
}
// Reads the object's own flag, not its parents' state. Null counts as inactive, so a false result
// does not tell a hidden element from an absent one.
bool Active(const engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
bool Active(const engine::GameObject* o) { return o && o->ActiveSelf(); }

// Opens the protected progress flag to the tests, so a funnel counts as running without any real
// steps.
class FunnelRunning : public FunnelManager {
public:
    void Begin() { aFunnelIsInProgress_.SetValue(true); }
};

// Gives each test the starting airport with a fresh interface, known balances and ads that always
// complete. The windows are fetched once in MakeUi, while rows and buildables are looked up
// whenever they are needed, because a refresh or a restart can change them.
class Maintenance : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        // The third argument holds the lengths in seconds of the construction ads, in the order
        // they are watched. The ad manager gets a pointer to ads_, so a test may call Set again
        // later and change them.
        ads_.Set({600, 900, 1800}, 14400, {900, 900}, 86400);
        MakeUi();
    }
    void TearDown() override { DropUi(); }
    void MakeUi() {
        // The English texts must be loaded before the interface is built, because the tests
        // compare labels with translations and with words such as "Terminal".
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The extra parentheses around the first iterator matter: without them the line would
        // declare a function named json instead of a string.
        const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        platform::Localization::LoadFromJson("English", json);
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        // Known balances, with dollars high enough for ordinary purchases; the repair test lowers
        // them itself. The manager has to be initialized first.
        CurrencyManager::SetAmount(CurrencyType::Dollar, 1'000'000);
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 500);
        // The tests dereference the rows returned by GetFeatureRow without a null check, so the
        // rows have to exist before any window is opened.
        PlayerData::CreateFeatureRows();
        GameInitializationStatus::TagGameAsReady();
        // Freezes the clock at the present time, unless it is already manual; in that case the
        // time set earlier is kept.
        if (!rx::Clock::IsManual()) rx::Clock::UseManual(rx::Clock::Now());
        Pelkin::AdsManager::Initialize();
        // Each ad request is answered as completed, so the ad buttons can be tested without an ad
        // service.
        platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Completed, 0.0});
        VeilmarkAdManager::Init(&ads_);
        ui_ = RunningGameUi::CreateInScene();
        // The maintenance screens hang under the running game's interface, so destroying that one
        // object in DropUi removes them as well.
        MaintenanceScreensUi::CreateInScene(ui_->transform());
        Frames(1);
        airport_ = MaintenanceScreensUi::Airport();
        terminal_ = MaintenanceScreensUi::Terminal();
        ASSERT_NE(airport_, nullptr);
        ASSERT_NE(terminal_, nullptr);
    }
    // Can be called twice: the repair test drops the interface before its restart, and TearDown
    // then finds ui_ null and does nothing. airport_ and terminal_ are not reset, so they must not
    // be used after this call.
    void DropUi() {
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
        ui_ = nullptr;
    }
    void OpenAirport() {
        UIManager::OpenAirportScreen(true);
        Frames();
        ASSERT_TRUE(airport_->IsVisible());
    }
    void Close() {
        UIManager::QuitScreenToHomepage();
        Frames();
    }
    // Searches all rows bound to a buildable, including those a filter hides, and returns null
    // when there is none. Tests use it to reach the runway's row while another filter is selected.
    UIAirportItem* RowOf(const Buildable* buildable) {
        for (UIAirportItem* row : airport_->ListItems())
            if (row->GetBuildable() == buildable) return row;
        return nullptr;
    }
    // The wearable type counts only for the Wearable category. For the others the first filter of
    // the category is returned whatever type is passed, so the ShortHaulRamp given together with
    // Category::All is just a filler.
    UIAirportItemFilter* SubFilter(Category category, UIAirportItemFilter::WearableType type) {
        for (UIAirportItemFilter* filter : airport_->_subFilters)
            if (filter->_category == category && (category != Category::Wearable || filter->_wearableType == type)) return filter;
        return nullptr;
    }
    // Clicks the filter's toggle as a player would, so the list is narrowed by the window's own
    // handling of the selection. The filter must be enabled.
    void Select(UIAirportItemFilter* filter) {
        ASSERT_NE(filter, nullptr);
        ASSERT_TRUE(filter->IsEnabled());
        filter->_toggle->OnPointerClick();
        Frames(1);
    }
    // Keeps the order of the rows, so comparing with an expected list checks the order as well as
    // the content.
    std::vector<const Buildable*> Shown() {
        std::vector<const Buildable*> shown;
        for (UIAirportItem* row : airport_->ShownItems()) shown.push_back(row->GetBuildable());
        return shown;
    }
    // Only for buildables that are also equipment, since the result of the cast is dereferenced
    // directly.
    IEquipment& Eq(Buildable* b) { return *dynamic_cast<IEquipment*>(b); }
    // Looked up in the registry at each call instead of being kept in a field, so the repair test
    // can go on using these after its restart.
    Buildable* Runway() { return Registry().Runways().front(); }
    Buildable* Taxiway() { return Registry().Taxiways().front(); }
    Buildable* FirstRamp() { return *Registry().Ramps().begin(); }

    // The managers are given the addresses of these two objects, so they have to live as long as
    // the interface of the test.
    AdConfig ads_;
    CurrencySettings currencies_;
    RunningGameUi* ui_ = nullptr;
    UIAirport* airport_ = nullptr;
    UITerminal* terminal_ = nullptr;
};

// The overlay and mask by state: normal content or the overlay, its buttons, gauge and icon.
TEST_F(Maintenance, RowsShowTheNormalContentOrTheOverlayByStateWithTheirMask) {
    Ramp& bare = Place<Ramp>("ramp_short_haul", {300, 0, 470});  // no boarding desk
    OpenAirport();
    // The buildable is arranged by a function because its state must be set when its turn comes:
    // the runway is inactive in one case and ready to activate in a later one.
    struct Case {
        const char* name;
        std::function<Buildable*()> arrange;
        bool normal;
        Mask mask;
        const char* gauge;  // none: the gauge is not looked at
        bool validate, addEquipment;
        const char* icon;
    };
    // States carry over from case to case. The ramp without a desk keeps the AddMissingEquipment
    // mask even when inactive, although its content is then the normal layout, whereas an inactive
    // runway has the Normal mask.
    const Case cases[] = {
        {"active ramp without desk", [&] { return static_cast<Buildable*>(&bare); }, false, Mask::AddMissingEquipment,
         EquipmentConstructionGauge::kRequireBoardingDesk, false, true, "Common/SP_icon_Warning"},
        {"inactive runway", [&] { Runway()->SetBuilderStatus(BuilderStatus::Inactive, false); return Runway(); }, true, Mask::Normal, nullptr, false, false, nullptr},
        {"inactive ramp without desk", [&] { bare.SetBuilderStatus(BuilderStatus::Inactive, false); return static_cast<Buildable*>(&bare); }, true,
         Mask::AddMissingEquipment, nullptr, false, false, nullptr},
        {"closed fuel station", [&] {
             // The station stays closed after its case; the check of the dimmed figures below the
             // loop relies on that.
             Buildable* station = Registry().FuelStations().front();
             EXPECT_TRUE(Eq(station).ToggleClose(true, GameEngine::GetTime()));
             return station;
         },
         true, Mask::Disabled, nullptr, false, false, nullptr},
        {"ready to activate", [&] { Runway()->SetBuilderStatus(BuilderStatus::ReadyToActivate, false); return Runway(); }, false, Mask::Validate,
         EquipmentConstructionGauge::kDone, true, false, "Icons/SP_Icon_Done"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buildable* buildable = c.arrange();
        // The row takes up the new state during this frame.
        Frames(1);
        UIAirportItem* row = RowOf(buildable);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Active(row->_normalLayout), c.normal);
        EXPECT_EQ(Active(row->_constructionLayout), !c.normal);
        EXPECT_EQ(row->_maskLayout->State(), c.mask);
        // Checks the colour really painted as well as the state, since the state could change
        // without the image following.
        EXPECT_TRUE(row->_maskLayout->_maskLayout->color.Equals(row->_maskLayout->ColorOf(c.mask)));
        // The gauge and icon expectations are null for rows with normal content, so the overlay
        // must not be compared for them.
        if (c.normal) continue;
        UIMaintenantItemConstructionOverlay* overlay = row->_constructionLayout;
        EXPECT_EQ(overlay->_constructionGauge->_constructionTimeLeft->text(), c.gauge);
        // The gauge is full in both overlay cases, since neither buildable is under construction;
        // the speed-up button is absent for the same reason.
        EXPECT_FLOAT_EQ(overlay->_constructionGauge->_gauge->value(), 1.0f);
        EXPECT_EQ(Active(overlay->_validateButton), c.validate);
        EXPECT_EQ(Active(overlay->_addEquipmentButton), c.addEquipment);
        EXPECT_FALSE(Active(overlay->_speedUpButton));
        EXPECT_EQ(overlay->_constructionIcon->_image->sprite, c.icon);
    }
    // A closed row dims its figures, not its name, repair or switch.
    UIAirportItem* closed = RowOf(Registry().FuelStations().front());
    EXPECT_FLOAT_EQ(closed->_costCanvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(closed->_detailsCanvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(closed->_equipmentCanvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(closed->_stateCanvasGroup->alpha, 1.0f);
    // The taxiway is not touched by any case, so it shows that dimming is limited to the closed
    // row.
    EXPECT_FLOAT_EQ(RowOf(Taxiway())->_costCanvasGroup->alpha, 1.0f);
    // Validating activates the buildable: the row is back to normal.
    UIAirportItem* ready = RowOf(Runway());
    // The last case left the runway ready to activate, which is why its validate button is on
    // show.
    Press(ready->_constructionLayout->_validateButton);
    Frames(1);
    EXPECT_EQ(Runway()->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_TRUE(Active(ready->_normalLayout));
    EXPECT_EQ(ready->_maskLayout->State(), Mask::Normal);
    // The add-equipment button carries the ramp (it moves the camera there).
    EXPECT_EQ(RowOf(&bare)->_constructionLayout->_addEquipmentButton->Target(), &bare);
    EXPECT_EQ(RowOf(&bare)->_locateButton->Target(), &bare);
}

// Under construction: the gauge, the speed-up lines with their cost, the speed-up layout's
// mask, ads that shorten or finish the construction once each, and a paid completion.
TEST_F(Maintenance, ConstructionRowsSpeedUpByLayoutPaymentAndAds) {
    // Construction ads of 300 s, then 900 s; a ramp's construction takes 600 s.
    ads_.Set({600, 900, 1800}, 14400, {300, 900}, 86400);
    Ramp& ramp = Place<Ramp>("ramp_short_haul", {300, 0, 470});
    // A placed ramp is active at once, so its construction has to be started by hand, before the
    // window opens and binds its rows.
    ramp.StartConstruction();
    // A second site that no ad touches, kept for the paid completion at the end.
    Ramp& other = Place<Ramp>("ramp_short_haul", {400, 0, 470});
    other.StartConstruction();
    OpenAirport();
    UIAirportItem* row = RowOf(&ramp);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(Active(row));
    UIMaintenantItemConstructionOverlay* overlay = row->_constructionLayout;
    EXPECT_EQ(row->_maskLayout->State(), Mask::Disabled);
    EXPECT_TRUE(Active(overlay->_constructionGauge));
    EXPECT_TRUE(Active(overlay->_speedUpButton));
    EXPECT_FALSE(Active(overlay->_speedUpConstruction));
    EXPECT_FALSE(Active(overlay->_addEquipmentButton));
    // This part is shown and hidden by its alpha and not by deactivating it, so Active would not
    // notice the change.
    EXPECT_EQ(overlay->_showSpeedUpButtonObject->alpha, 1.0f);
    EXPECT_EQ(overlay->_constructionIcon->_image->sprite, "Icons/SP_Icon_BuildTime");
    // Text and fill are compared with the ramp's own answers, so the test holds whatever format
    // the time is written in.
    EXPECT_EQ(overlay->_constructionGauge->_constructionTimeLeft->text(), ramp.ConstructionTimeLeftAsString());
    EXPECT_NEAR(overlay->_constructionGauge->_gauge->value(), ramp.ConstructionTimeLeftAsFill(), 1e-4);
    // The same cost text appears on the button and in the speed-up layout, at size 44 and size 55.
    const std::string cost = UIMaintenantItemConstructionOverlay::CostText(ramp.GetSpeedUpCost());
    EXPECT_EQ(overlay->_speedUpButtonText->text(), platform::Localization::Translate("Menus/Maintenance/SpeedUp") + "\n<size=44>" + cost + "</size>");
    EXPECT_EQ(overlay->_speedUpCost->text(),
              platform::Localization::Translate("Menus/Maintenance/FinishConstruction") + "\n<size=55>" + cost + "</size>");
    // The speed-up layout: Special while open, Disabled once closed.
    overlay->SetSpeedUpLayout(true);
    // The mask follows the open layout, while the construction itself goes on unchanged.
    EXPECT_EQ(row->_maskLayout->State(), Mask::Special);
    EXPECT_TRUE(Active(overlay->_speedUpConstruction));
    EXPECT_FALSE(Active(overlay->_constructionGauge));
    EXPECT_EQ(overlay->_showSpeedUpButtonObject->alpha, 0.0f);
    overlay->SetSpeedUpLayout(false);
    EXPECT_EQ(row->_maskLayout->State(), Mask::Disabled);
    EXPECT_TRUE(Active(overlay->_constructionGauge));

    // A first ad (300 s) on 600 s left shortens it; the gauge's ad slider previews, then returns.
    const int64_t hc = CurrencyManager::GetAmount(CurrencyType::HardCurrency);
    ASSERT_TRUE(overlay->_speedUpBuildableWithAdButton->OnClick());
    // Lets the requested ad finish and its reward arrive; before this step the construction time
    // is not yet shortened.
    engine::testing::StepAdTime();
    EXPECT_EQ(ramp.CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    // 600 s less the first ad's 300 s leaves 300 s.
    EXPECT_NEAR(ramp.ConstructionTimeSpanLeft().TotalSeconds(), 300.0, 0.5);
    // One ad seen today moves the next request on to the second length, 900 s.
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 1);
    // 300 of the 600 s are left, so the slider stands at one half.
    EXPECT_NEAR(overlay->_constructionGauge->_adSlider->value(), 0.5f, 1e-3);
    // The second (900 s) covers the rest: finished for free; the ramp, still without a desk,
    // now asks for one.
    ASSERT_TRUE(overlay->_speedUpBuildableWithAdButton->OnClick());
    engine::testing::StepAdTime();
    EXPECT_EQ(ramp.CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(VeilmarkAdManager::BuildableAdsSeenToday().Value(), 2);
    // Both ads together cost no hard currency. This also keeps hc valid as the starting balance
    // for the paid completion below.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc);
    EXPECT_EQ(row->_maskLayout->State(), Mask::AddMissingEquipment);
    EXPECT_TRUE(Active(overlay->_addEquipmentButton));
    EXPECT_FALSE(Active(overlay->_speedUpButton));
    // Another construction finished at once for its price.
    UIAirportItem* otherRow = RowOf(&other);
    ASSERT_NE(otherRow, nullptr);
    // Read before the press, because a finished construction has no speed-up left to price. The
    // check that it is above zero keeps the balance comparison below from passing without a
    // payment.
    const int32_t price = other.GetSpeedUpCost();
    ASSERT_GT(price, 0);
    Press(otherRow->_constructionLayout->_speedUpButton->Button());
    Frames(1);
    EXPECT_EQ(other.CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), hc - price);
}

// A row bound to another buildable follows only the new one.
TEST_F(Maintenance, ARowBoundAgainDropsItsOldSubscriptions) {
    OpenAirport();
    UIAirportItem* row = RowOf(Runway());
    ASSERT_NE(row, nullptr);
    // Binds the runway's row to the taxiway without clearing it first, so Initialize itself has to
    // drop the runway's subscriptions.
    row->Initialize(Taxiway());
    Runway()->SetBuilderStatus(BuilderStatus::ReadyToActivate, false);
    Frames(1);
    // ReadyToActivate would bring the overlay and the Validate mask, as the state test shows. A
    // row still listening to the runway would therefore fail here.
    EXPECT_EQ(row->_maskLayout->State(), Mask::Normal);
    EXPECT_TRUE(Active(row->_normalLayout));
    EXPECT_EQ(row->_equipmentName->text(), Taxiway()->BuildableName());
}

// Categories and sub-filters, applied again after each refresh and opening.
TEST_F(Maintenance, CategoriesAndSubFiltersNarrowTheListAfterEveryRefresh) {
    using Type = UIAirportItemFilter::WearableType;
    OpenAirport();
    // Opening: the Wearable category with its All sub-filter.
    EXPECT_TRUE(airport_->_initialCategory->Selected());
    EXPECT_TRUE(airport_->_initialFilter->Selected());
    // Each row shown must be able to wear out; the count below makes sure that the list is not
    // simply empty.
    for (UIAirportItem* row : airport_->ShownItems()) EXPECT_TRUE(row->Equipment()->CanWearOut()) << row->GetBuildable()->BuildableId();
    EXPECT_EQ(airport_->ShownItems().size(), 4u);  // runway, taxiway, the ramp and the general-aviation ramp

    struct Case {
        const char* name;
        Type type;
        std::vector<const Buildable*> shown;
    };
    const Case cases[] = {{"short haul", Type::ShortHaulRamp, {FirstRamp()}},
                          {"runway", Type::Runway, {Runway()}},
                          {"taxiway", Type::Taxiway, {Taxiway()}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases follow each other without a reset, so each selection also has to replace the
        // filter before it.
        Select(SubFilter(Category::Wearable, c.type));
        EXPECT_EQ(Shown(), c.shown);
    }
    // No medium or long-haul ramp: those filters are off and not interactable.
    EXPECT_FALSE(SubFilter(Category::Wearable, Type::MediumHaulRamp)->IsEnabled());
    EXPECT_FALSE(SubFilter(Category::Wearable, Type::LongHaulRamp)->IsEnabled());
    // A ramp passes the medium-haul filter only with that haul type; a runway never does.
    auto* info = const_cast<RampInfo*>(dynamic_cast<const RampInfo*>(Eq(FirstRamp()).Info()));
    ASSERT_NE(info, nullptr);
    // The haul type is changed on the ramp's own configuration object. It is put back after the
    // two checks, because the ramp has to count as short haul again.
    info->SetHaulType(HaulType::MediumHaul);
    UIAirportItemFilter* medium = SubFilter(Category::Wearable, Type::MediumHaulRamp);
    // Asks the filter's rule directly, since this filter is disabled and could not be selected.
    EXPECT_TRUE(medium->PassesWearable(*RowOf(FirstRamp())));
    EXPECT_FALSE(medium->PassesWearable(*RowOf(Runway())));
    info->SetHaulType(HaulType::ShortHaul);

    // A refresh with the taxiway filter in force keeps the list narrowed (a new ramp stays hidden).
    Place<Ramp>("ramp_short_haul", {300, 0, 470});
    // Fetches the equipment again while the taxiway filter is selected: the new ramp gets a row,
    // but the filter must be applied to it at once.
    airport_->FetchDataAndRefresh();
    EXPECT_EQ(Shown(), (std::vector<const Buildable*>{Taxiway()}));

    // Services: the service buildings, each service's filter narrowing to its building.
    airport_->_dynamicTabs[1]->GetComponent<CustomToggle>()->OnPointerClick();
    Frames(1);
    // Without this check the loop below would pass on an empty list.
    ASSERT_FALSE(airport_->ShownItems().empty());
    for (UIAirportItem* row : airport_->ShownItems()) EXPECT_TRUE(row->Equipment()->IsRelatedToService());
    for (UIAirportItemFilter* filter : airport_->_subFilters) {
        // Select asserts that a filter is enabled, so the filters without a matching row are
        // skipped.
        if (filter->_category != Category::Service || !filter->IsEnabled()) continue;
        Select(filter);
        ASSERT_FALSE(airport_->ShownItems().empty()) << filter->_labelText;
        for (UIAirportItem* row : airport_->ShownItems()) EXPECT_EQ(row->Equipment()->Service(), filter->_service);
    }
    // Security: an empty list, its filters off while All stays on.
    airport_->_dynamicTabs[2]->GetComponent<CustomToggle>()->OnPointerClick();
    Frames(1);
    EXPECT_TRUE(airport_->ShownItems().empty());
    EXPECT_TRUE(SubFilter(Category::All, Type::ShortHaulRamp)->IsEnabled());
    // With the Security tab open, a filter of another category is off even though the airport has
    // a runway.
    EXPECT_FALSE(SubFilter(Category::Wearable, Type::Runway)->IsEnabled());

    // Reopened: Wearable and All again, filtered at once; the pool kept its rows.
    const size_t pool = airport_->ItemPool().size();
    Close();
    OpenAirport();
    // The four rows of the first opening and the ramp placed since.
    EXPECT_EQ(airport_->ShownItems().size(), 5u);
    // The refresh had already added a row for the new ramp, so opening the window again needs no
    // further one.
    EXPECT_EQ(airport_->ItemPool().size(), pool);
}

// More rows than the panel holds: the wheel over the list and a drag move them, kept within the
// list. At the top the first row meets the viewport's top and the last lies below its foot (cut by
// the mask); scrolled to the end the last row shows whole at the foot, and no further.
TEST_F(Maintenance, TheListScrollsByWheelAndDragToItsLastRowAndNoFurther) {
    for (int i = 0; i < 24; ++i) Place<Ramp>("ramp_short_haul", {300.0f + 60.0f * static_cast<float>(i % 6), 0, 470.0f + 60.0f * static_cast<float>(i / 6)});
    OpenAirport();
    auto* list = airport_->_listEntryContainer->gameObject()->GetComponentInParent<ScrollList>();
    ASSERT_NE(list, nullptr);
    const engine::ui::Rect view = list->Scroll()->ViewRect();
    const std::vector<UIAirportItem*> rows = airport_->ShownItems();
    ASSERT_EQ(rows.size(), 28u);
    // Screen rectangles have y growing upwards, so yMax is a row's top edge. A last row whose top
    // is below view.y lies wholly outside the viewport.
    auto rect = [](const UIAirportItem* row) { return row->GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
    EXPECT_NEAR(rect(rows.front()).yMax(), view.yMax(), 0.5f);
    EXPECT_LT(rect(rows.back()).yMax(), view.y);

    const engine::Vector2 over = view.center();
    // Puts the pointer over the list, scrolls and runs one frame. NextFrame closes the input
    // frame, so each call delivers its own notches and nothing from the call before.
    auto wheel = [&](float notches) {
        engine::Input::SetMousePosition({over.x, over.y, 0});
        engine::Input::AddMouseScroll({0, notches});
        Frames(1);
        engine::Input::NextFrame();
    };
    struct Case {
        const char* name;
        std::function<void()> input;
        float offset;  // < 0: at the end
    };
    const float end = -1;
    // Each input starts from the offset the previous case left. The way back sends 40 x 2 = 80
    // notches, more than the 44 sent down, so the list must stop at the top and not run past it.
    const Case cases[] = {
        {"a notch towards the player goes down a row", [&] { wheel(-1); }, ScrollList::kPixelsPerNotch},
        {"many notches stop at the end", [&] { for (int i = 0; i < 40; ++i) wheel(-1); }, end},
        {"one more stays there", [&] { wheel(-3); }, end},
        {"notches away from the player stop at the top", [&] { for (int i = 0; i < 40; ++i) wheel(2); }, 0},
        {"a drag upwards follows the pointer",
         [&] {
             // Press, move and release each get their own frame, so the list sees a drag and not a
             // single jump. Moving up by 200 scrolls by 200, one pixel for each pixel of the
             // pointer.
             engine::ui::Input::QueuePointerDown(over);
             Frames(1);
             engine::ui::Input::QueuePointerMove(over + engine::Vector2{0, 200});
             Frames(1);
             engine::ui::Input::QueuePointerUp(over + engine::Vector2{0, 200});
             Frames(1);
         },
         200},
        {"a drag far downwards stops at the top",
         [&] {
             engine::ui::Input::QueuePointerDown(over);
             Frames(1);
             // From offset 200, a pull of 2000 downwards would lead to -1800 if nothing limited
             // it; 0 is expected.
             engine::ui::Input::QueuePointerMove(over - engine::Vector2{0, 2000});
             Frames(1);
             engine::ui::Input::QueuePointerUp(over - engine::Vector2{0, 2000});
             Frames(1);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        if (c.offset >= 0) {
            EXPECT_NEAR(list->Offset(), c.offset, 0.5f);
        } else {
            // The end is recognised by the last row standing on the viewport's foot, so the test
            // needs no number that depends on row height or spacing.
            EXPECT_NEAR(rect(rows.back()).y, view.y, 0.5f);
            EXPECT_GT(rect(rows.back()).yMax(), view.y);
        }
    }
    // Reopened, the list starts at its top again.
    wheel(-5);
    // The wheel has just moved the list away from its top. Without that the check after reopening
    // would prove nothing, as the last case ended at 0.
    Close();
    OpenAirport();
    EXPECT_NEAR(list->Offset(), 0, 0.5f);
}

// Each row shown hands its place among the rows shown to the tutorial's hooks under it, after
// every filter; the terminal's rows too.
TEST_F(Maintenance, TutorialHooksUnderTheRowsFollowTheShownRowsThroughTheFilters) {
    // Collects the position held by each hook under one row. A row can have several hooks, and all
    // of them must agree.
    auto positions = [](const engine::Component* row) {
        std::vector<int32_t> found;
        for (IFunnelUIComponent* hook : row->GetComponentsInChildren<IFunnelUIComponent>(true)) found.push_back(hook->PositionInList());
        return found;
    };
    // A generic lambda, because the airport and the terminal windows have different row types. Its
    // ASSERTs end only the lambda, not the test.
    auto expectInOrder = [&](const auto& rows) {
        ASSERT_FALSE(rows.empty());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::vector<int32_t> found = positions(rows[i]);
            // A row without hooks would otherwise pass unnoticed, as the loop below would have
            // nothing to compare.
            ASSERT_FALSE(found.empty());
            for (int32_t position : found) EXPECT_EQ(position, static_cast<int32_t>(i)) << rows[i]->GetBuildable()->BuildableId();
        }
    };
    OpenAirport();
    expectInOrder(airport_->ShownItems());
    // The ramp, after the runway and the taxiway, comes first once the short-haul filter leaves it alone.
    UIAirportItem* ramp = RowOf(FirstRamp());
    // The position is above 0 here, so the 0 expected after filtering can only come from
    // renumbering the rows shown.
    EXPECT_GT(positions(ramp).front(), 0);
    Select(SubFilter(Category::Wearable, UIAirportItemFilter::WearableType::ShortHaulRamp));
    ASSERT_EQ(airport_->ShownItems(), std::vector<UIAirportItem*>{ramp});
    expectInOrder(airport_->ShownItems());
    Close();

    // With the exterior view off, the maintenance screen that opens is the terminal's.
    UIManager::IsExteriorView().SetValue(false);
    UIManager::OpenMaintenanceScreen();
    Frames();
    expectInOrder(terminal_->ShownItems());
    for (UITerminalItemFilter* filter : terminal_->_filters) {
        if (filter->_category != BuildableCategory::TerminalService || !filter->IsEnabled()) continue;
        SCOPED_TRACE(filter->_labelText);
        filter->Select();
        Frames(1);
        // Checked again after each filter, since each one leaves a different set of rows to number
        // from 0.
        expectInOrder(terminal_->ShownItems());
    }
}

// Wear gauges follow each frame, except while a tutorial funnel runs.
TEST_F(Maintenance, WearGaugesFollowEachFrameButNotDuringATutorial) {
    OpenAirport();
    UIAirportItem* row = RowOf(Runway());
    // The text shows the condition left, not the wear: a wear of 0.25 reads (1 - 0.25) x 100 = 75
    // %.
    Eq(Runway()).SetWearPercentage(0.25f, false);
    Frames(1);
    EXPECT_EQ(row->RepairDisplay()->_wearValueText->text(), "75 %");
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<FunnelRunning>();
    funnels->Begin();
    Eq(Runway()).SetWearPercentage(0.5f, false);
    Frames(1);
    // The wear is already 0.5, but the text is held at its old value while the funnel runs.
    EXPECT_EQ(row->RepairDisplay()->_wearValueText->text(), "75 %");
    // With the funnel's object gone, a single frame is enough for the gauge to catch up.
    engine::Object::DestroyImmediate(funnels->gameObject());
    Frames(1);
    EXPECT_EQ(row->RepairDisplay()->_wearValueText->text(), "50 %");
}

// The pool grows with the equipment and never shrinks; extra rows are hidden.
TEST_F(Maintenance, ThePoolGrowsAndNeverShrinks) {
    OpenAirport();
    const size_t first = airport_->ItemPool().size();
    // The first opening makes exactly one row for each piece of equipment.
    EXPECT_EQ(first, airport_->Equipments().size());
    Close();
    Ramp& ramp = Place<Ramp>("ramp_short_haul", {300, 0, 470});
    OpenAirport();
    EXPECT_EQ(airport_->ItemPool().size(), first + 1);
    Close();
    ramp.Sell();
    Frames(1);
    OpenAirport();
    // One ramp fewer, but the pool keeps its size: ListItems is back to the first count, and the
    // row left over waits, hidden, at the end of the pool.
    EXPECT_EQ(airport_->ItemPool().size(), first + 1);
    EXPECT_EQ(airport_->ListItems().size(), first);
    EXPECT_FALSE(Active(airport_->ItemPool().back()));
    // Closing stops the rows' per-frame updates.
    Close();
    // Goes through the whole pool, so the spare row is covered as well as the bound ones.
    for (UIAirportItem* row : airport_->ItemPool()) EXPECT_FALSE(row->Enabled());
}

// Repair all over a filtered list quotes, enables by, pays and reports the rows it repairs; the
// balance may go below zero; wear and ledger rows are saved at once.
TEST_F(Maintenance, RepairAllOverAFilteredListPaysAndReportsWhatItRepaired) {
    // All three are worn equally, so a quote or payment covering only the runway must come from
    // the filter.
    for (Buildable* b : {Runway(), Taxiway(), FirstRamp()}) Eq(b).SetWearPercentage(0.5f, true);
    OpenAirport();
    // Taken before the repair, since the repair removes the wear the cost comes from.
    const int32_t runwayCost = Eq(Runway()).RepairCost();
    ASSERT_GT(runwayCost, 0);
    Select(SubFilter(Category::Wearable, UIAirportItemFilter::WearableType::Runway));
    EXPECT_EQ(airport_->GetTotalRepairCost(), runwayCost);
    EXPECT_TRUE(airport_->_repairAllButton->interactable);
    // The balance below the cost: repairs are paid all the same.
    CurrencyManager::SetAmount(CurrencyType::Dollar, 10);
    Press(airport_->_repairAllButton);
    Frames(1);
    UIRepairAllPopup* popup = MaintenanceScreensUi::RepairAllPopup();
    ASSERT_TRUE(popup->IsInStack());
    // The popup quotes the same amount as the filtered list, written in full without abbreviation.
    EXPECT_EQ(popup->_repairCost->text(), Utils::DisplayDollarValue(static_cast<int64_t>(runwayCost), AbbreviationMode::None));
    Press(popup->_acceptButton);
    Frames(1);
    EXPECT_FALSE(popup->IsInStack());
    // The balance ends below zero as soon as the cost is over 10: a cost of 250 would leave -240.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 10 - runwayCost);
    EXPECT_EQ(Eq(Runway()).WearPercentage(), 0.0f);
    // The taxiway is worn but filtered out, so it must keep its wear; the runway alone is
    // repaired.
    EXPECT_EQ(Eq(Taxiway()).WearPercentage(), 0.5f);
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "Paid " + std::to_string(runwayCost));
    // The filtered list has nothing left to repair, so the button goes off even though other
    // equipment is still worn.
    EXPECT_FALSE(airport_->_repairAllButton->interactable);
    // Exactly one ledger row, with the cost as a negative value because money went out.
    EXPECT_EQ(Query("SELECT value FROM financial_operation WHERE operation_id = 'Repairs';"), (Rows{{std::to_string(-runwayCost)}}));
    EXPECT_TRUE(PlayerData::GetFeatureRow("repair_all")->HasBeenUsed().Value());
    // The balance refreshes the button while the window shows: with the All filter back, the
    // other wearables are quoted.
    Select(SubFilter(Category::All, UIAirportItemFilter::WearableType::ShortHaulRamp));
    // The taxiway and the ramp still have a wear of 0.5, so there is something to pay for again.
    EXPECT_TRUE(airport_->_repairAllButton->interactable);
    // A restart shows the wear and the ledger row.
    DropUi();
    // The interface is dropped first because its rows point at buildables that the restart loads
    // anew. From here on only the registry and the database are read.
    Restart();
    EXPECT_EQ(Eq(Runway()).WearPercentage(), 0.0f);
    EXPECT_EQ(Eq(Taxiway()).WearPercentage(), 0.5f);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'Repairs';"), (Rows{{"1"}}));
}

// A change of balance refreshes the repair button. With nothing to repair, that refresh must not
// switch it on.
TEST_F(Maintenance, WithoutWearRepairAllIsOffAndTheBalanceLeavesItSo) {
    OpenAirport();
    EXPECT_EQ(airport_->GetTotalRepairCost(), 0);
    EXPECT_FALSE(airport_->_repairAllButton->interactable);
    CurrencyManager::SetAmount(CurrencyType::Dollar, 5);
    Frames(1);
    EXPECT_FALSE(airport_->_repairAllButton->interactable);
    // Opening the window is enough to mark its feature as used.
    EXPECT_TRUE(PlayerData::GetFeatureRow("airport_window")->HasBeenUsed().Value());
}

// The terminal window: rows for services and duty-free shops, category tabs, sub-type filters
// off without a matching row.
TEST_F(Maintenance, TheTerminalListsServicesAndShopsByCategory) {
    UIManager::IsExteriorView().SetValue(false);
    UIManager::OpenMaintenanceScreen();
    Frames();
    ASSERT_TRUE(terminal_->IsVisible());
    EXPECT_EQ(terminal_->CurrentCategory(), BuildableCategory::TerminalService);
    ASSERT_FALSE(terminal_->ShownItems().empty());
    // ShownItems holds what the selected category leaves, here services alone; VisibleItems,
    // checked next, may hold duty-free rows as well.
    for (UITerminalItem* row : terminal_->ShownItems())
        EXPECT_EQ(row->GetBuildable()->Configuration()->Category(), BuildableCategory::TerminalService);
    for (UITerminalItem* row : terminal_->VisibleItems()) {
        const BuildableCategory c = row->GetBuildable()->Configuration()->Category();
        EXPECT_TRUE(c == BuildableCategory::TerminalService || c == BuildableCategory::DutyFree);
    }
    for (UITerminalItemFilter* filter : terminal_->_filters) {
        if (filter->_category != BuildableCategory::TerminalService) continue;
        // Worked out from the rows and then compared for equality, so a filter that is on without
        // a match fails just like one that is off despite a match.
        bool any = false;
        for (UITerminalItem* row : terminal_->ShownItems()) any |= row->GetBuildable()->Configuration()->SubCategory() == filter->_subCategory;
        EXPECT_EQ(filter->IsEnabled(), any) << filter->_labelText;
    }
    // Duty free: the shop with its figures.
    terminal_->_categories[1].toggle->OnPointerClick();
    Frames(1);
    ASSERT_EQ(terminal_->ShownItems().size(), 1u);
    // The duty-free figures exist only on this row type, so the cast also checks that the shop was
    // given the right kind of row.
    auto* shop = dynamic_cast<UITerminalItemDutyFree*>(terminal_->ShownItems().front());
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->_attractiveness->text().empty());
    EXPECT_FALSE(shop->_dailyCustomer->text().empty());
    EXPECT_TRUE(PlayerData::GetFeatureRow("terminal_window")->HasBeenUsed().Value());
    // The header shows both lists' buttons, this one's selected.
    auto* container = dynamic_cast<UIWindowContainer*>(UIManager::UIWindowContainer());
    ASSERT_NE(container->Header(), nullptr);
    EXPECT_TRUE(container->Header()->Enabled());
    EXPECT_TRUE(terminal_->AssociatedButton->Selected());
    EXPECT_FALSE(airport_->AssociatedButton->Selected());
    EXPECT_EQ(container->Header()->_currentScreenImage->sprite, terminal_->IconName);
    // The view flag is reached through a static call and outlasts this window, so it is set back
    // to the exterior.
    UIManager::IsExteriorView().SetValue(true);
}

// The homepage button, first in the management list's row, has its icon and label follow the view.
TEST_F(Maintenance, TheMaintenanceButtonFollowsTheView) {
    OpenMaintenanceButton* button = MaintenanceScreensUi::HomepageButton();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->transform()->Parent(), nullptr);
    EXPECT_EQ(button->transform()->Parent()->gameObject()->Name(), ManagementListUi::kMaintenanceSlot);
    // Set explicitly first, so the test does not depend on the view left before it. No frame runs
    // between a change and its checks: the button has to react to the change itself.
    UIManager::IsExteriorView().SetValue(true);
    EXPECT_EQ(button->_label->text(), "Airport");
    EXPECT_EQ(button->_icon->sprite, button->_airportIcon);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_EQ(button->_label->text(), "Terminal");
    EXPECT_EQ(button->_icon->sprite, button->_terminalIcon);
    UIManager::IsExteriorView().SetValue(true);
}

// Counts every event the service holds with exactly this name, not only those since the last call.
int Logged(const std::string& name) {
    int n = 0;
    for (const auto& event : platform::AnalyticsService::Events()) n += event.name == name ? 1 : 0;
    return n;
}

// Each click makes a credits screen ("credits_displayed"); each screen tells its end once and goes
// when deactivated.
TEST_F(Maintenance, TheCreditsOpenAtEachClickAndTellTheirEndOnce) {
    GameInitializationStatus::FirebaseInitialized().Raise();
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* buttonObject = engine::GameObject::Create("OpenCreditsButton");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    auto* open = buttonObject->AddComponent<OpenCreditsButton>();
    open->_holder = holder->transform();
    // The prefab needs nothing but the AutoScroll, whose flag reports that the bottom was reached.
    open->_gameCredits = engine::Prefab("Credits", [](engine::GameObject& root) { root.AddComponent<AutoScroll>(); });
    button->onClick.Invoke();
    // Fetched after each click, because LastCredits then gives the newest screen.
    engine::GameObject* first = open->LastCredits();
    button->onClick.Invoke();
    engine::GameObject* second = open->LastCredits();
    ASSERT_NE(first, second);
    // The second click does not replace the first screen; both stay under the holder.
    EXPECT_EQ(holder->transform()->ChildCount(), 2);
    EXPECT_EQ(Logged("credits_displayed"), 2);
    // The cast makes it possible to set the flag by hand instead of scrolling through real text.
    // It rises twice, yet the event may be logged only once.
    auto& scrolled = const_cast<rx::ReactiveProperty<bool>&>(first->GetComponent<AutoScroll>()->ScrolledToBottom());
    scrolled.SetValue(true);
    scrolled.SetValue(false);
    scrolled.SetValue(true);
    EXPECT_EQ(Logged("credits_scrolled_to_end"), 1);
    engine::GameObject* exitObject = engine::GameObject::Create("ExitCreditsButton");
    auto* exit = exitObject->AddComponent<engine::ui::Button>();
    // The exit button is tied to the first screen, so the second must survive the click.
    exitObject->AddComponent<ExitCreditsButton>()->_gameCredits = first;
    exit->onClick.Invoke();
    // The closed screen's object leaves the holder during this frame; the child count is right
    // only afterwards.
    Frames(1);
    EXPECT_EQ(holder->transform()->ChildCount(), 1);
    // These objects are not under the interface that TearDown drops, so the test removes them
    // itself. Destroying the holder takes the second screen with it.
    engine::Object::DestroyImmediate(exitObject);
    engine::Object::DestroyImmediate(buttonObject);
    engine::Object::DestroyImmediate(holder);
}

// The header strip: n × w + 2x, hidden without buttons, not resized when none is left enabled.
TEST(WindowHeader, TheStripFitsTheButtonsShown) {
    engine::GameObject* root = engine::GameObject::Create("Header");
    engine::GameObject* strip = engine::GameObject::Create("Strip", root->transform());
    auto* stripRect = strip->AddComponent<engine::ui::RectTransform>();
    // A width of 50 fits none of the cases, so the first one passes only if the strip is really
    // resized.
    stripRect->sizeDelta = {50, 40};
    engine::GameObject* row = engine::GameObject::Create("Row", strip->transform());
    // The row's x of 16 is the margin at the left, counted twice in the strip's width.
    row->AddComponent<engine::ui::RectTransform>()->anchoredPosition = {16, 0};
    auto* header = root->AddComponent<UIWindowHeader>();
    header->_backgroundRect = stripRect;
    std::vector<HeaderButton*> buttons;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Button" + std::to_string(i), row->transform());
        object->AddComponent<engine::ui::RectTransform>()->sizeDelta = {120, 40};
        object->AddComponent<engine::ui::Button>();
        buttons.push_back(object->AddComponent<HeaderButton>());
    }
    header->_allHeaderButtons = buttons;

    struct Case {
        const char* name;
        HeaderButton* associated;
        std::vector<HeaderButton*> shown;
        bool disableShown;
        bool strip;
        float width;
    };
    // The order matters: three buttons give 3 x 120 + 2 x 16 = 392 and one gives 120 + 32 = 152.
    // The last two cases expect the 152 left by the second, because they do not resize the strip.
    const Case cases[] = {{"three of 120 at 16", buttons[0], {buttons[0], buttons[1], buttons[2]}, false, true, 392},
                          {"one", nullptr, {buttons[3]}, false, true, 152},
                          {"all disabled keeps the last width", buttons[1], {buttons[1]}, true, true, 152},
                          {"none", nullptr, {}, false, false, 152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are reset, since each case may have changed them: the button's own SetEnabled
        // and, through the qualified name, the component's, which the button's function hides.
        for (HeaderButton* b : buttons) {
            b->SetEnabled(true);
            b->engine::Behaviour::SetEnabled(true);
        }
        if (c.disableShown)
            for (HeaderButton* b : c.shown) b->engine::Behaviour::SetEnabled(false);
        header->UpdateHeaderButtons(c.associated, c.shown);
        EXPECT_EQ(strip->ActiveSelf(), c.strip);
        EXPECT_FLOAT_EQ(stripRect->sizeDelta.x, c.width);
        // Goes over all four buttons, so those left out of the list are checked to be hidden. A
        // null associated button means that none is selected.
        for (HeaderButton* b : buttons) {
            const bool inList = std::find(c.shown.begin(), c.shown.end(), b) != c.shown.end();
            EXPECT_EQ(b->gameObject()->ActiveSelf(), inList);
            EXPECT_EQ(b->Selected(), b == c.associated);
        }
    }
    engine::Object::DestroyImmediate(root);
}

}  // namespace maintenance_tests
}  // namespace airport
