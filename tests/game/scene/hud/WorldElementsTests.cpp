// The world-anchored elements: the pools made once at game ready, binding and free lookups, the
// expansion menu and the timers, exhausted pools, and what each kind shows.
#include "game/scene/hud/WorldElements.h"

#include <gtest/gtest.h>

#include <set>

#include "base/CultureInfo.h"
#include "engine/EngineLoop.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {
namespace world_elements_tests {

using Kind = UIElementsDisplayer::UiElementType;
using airport::testing::BuildableRig;
using airport::testing::TestKind;

// The tests read binding, text and fill through this behaviour and use the result unchecked. The
// first test below expects it to be non-null for each element of the pools in its table.
WorldUIElement* Ops(IUIElement* element) { return UIElementsDisplayer::Behaviour(element); }

// Counts visible elements, not bound ones. The two differ, because a hidden element can keep its
// binding, so a count of 0 does not mean that the pool has forgotten its owners.
int ShownCount(Kind kind) {
    int shown = 0;
    for (IUIElement* element : UIElementsDisplayer::Pool(kind)) shown += element->IsVisible() ? 1 : 0;
    return shown;
}

// Brings the displayer to its working state. The templates must be in the scene before the game is
// tagged as ready, because that signal makes the pools from them. The struct has no destructor, so
// leaving its scope tears nothing down.
struct ReadyDisplayer {
    explicit ReadyDisplayer(float thoughtMaximum = 12) {
        WorldElementTemplates::CreateInScene(thoughtMaximum);
        GameInitializationStatus::TagGameAsReady();
    }
};

TEST(UIElementsDisplayer, MakesEveryPoolOnceAtGameReadyAndIgnoresEarlierCalls) {
    BuildableRig rig;
    TestKind* desk = rig.Spawn();
    // The maximum sizes the passenger thought pool. The fractional 12.7 gives the 22 elements
    // expected in the table, ten more than its whole part.
    WorldElementTemplates::CreateInScene(12.7f);
    // Both calls come after the templates exist but before the game is ready, so there is no pool
    // to take an element from. They must neither create one nor be kept for later, which the last
    // two expectations check once the pools stand.
    UIElementsDisplayer::TruckNotAssignedFeedback(desk, true);
    UIElementsDisplayer::DisplayNewEarning(10, {});
    EXPECT_FALSE(UIElementsDisplayer::Initialized());
    EXPECT_TRUE(UIElementsDisplayer::Pool(Kind::TruckNotAssigned).empty());

    GameInitializationStatus::TagGameAsReady();
    const std::pair<Kind, size_t> sizes[] = {
        {Kind::BuilderConstructionTimer, 40}, {Kind::MoneyEarningPaxFeedback, 50}, {Kind::AircraftDelay, 20},
        {Kind::OutsideAoeWarning, 20},        {Kind::GreyModeBubbleInfo, 30},      {Kind::TruckBubbleInfo, 10},
        {Kind::TruckNotAssigned, 10},         {Kind::FuelStationSupply, 10},       {Kind::FuelDepotStock, 10},
        {Kind::BuildableClosed, 20},          {Kind::MicroInformationBuilder, 20}, {Kind::GeneralAviationTapToLeave, 20},
        {Kind::ShopTapToCollect, 20},         {Kind::PassengerThought, 22},        {Kind::HygieneBubble, 50},
    };
    for (const auto& [kind, size] : sizes) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(UIElementsDisplayer::Pool(kind).size(), size);
        EXPECT_EQ(ShownCount(kind), 0);
        for (IUIElement* element : UIElementsDisplayer::Pool(kind)) EXPECT_NE(Ops(element), nullptr);
    }
    // The single elements are reached by the numeric values 0 to 4 of the enum. Inserting or
    // reordering kinds in that range changes what this loop covers.
    for (int single = 0; single <= 4; ++single) {
        IUIElement* element = UIElementsDisplayer::Single(static_cast<Kind>(single));
        ASSERT_NE(element, nullptr) << single;
        EXPECT_FALSE(element->IsVisible());
    }
    EXPECT_FALSE(UIElementsDisplayer::TruckNotAssignedShown(desk)) << "an early call is not replayed";
    EXPECT_EQ(ShownCount(Kind::MoneyEarningPaxFeedback), 0);
}

TEST(UIElementsDisplayer, AFortyFirstTimerWaitsUntilOneIsFree) {
    BuildableRig rig;
    ReadyDisplayer ready;
    std::vector<TestKind*> sites;
    // One site more than the pool of 40 holds, so sites[40] is the one that finds no timer.
    for (int i = 0; i < 41; ++i) {
        sites.push_back(rig.Spawn(nullptr, "Site" + std::to_string(i)));
        UIElementsDisplayer::SetBuildableConstructionElement(sites.back(), BuilderStatus::BeingConstructed, "01m", 0.25f);
    }
    EXPECT_EQ(ShownCount(Kind::BuilderConstructionTimer), 40);
    // The exhausted pool drops the request without failing and without taking a timer from another
    // site: sites[0] still has its own, with the text and fill it was given.
    EXPECT_FALSE(UIElementsDisplayer::ConstructionElementShown(sites[40]).has_value());
    const auto first = UIElementsDisplayer::ConstructionElementShown(sites[0]);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->timerText, "01m");
    EXPECT_FLOAT_EQ(first->fill, 0.25f);
    EXPECT_EQ(first->status, BuilderStatus::BeingConstructed);

    // Any other status hides the timer and unbinds it: the forty-first takes its place.
    UIElementsDisplayer::SetBuildableConstructionElement(sites[3], BuilderStatus::Active, "", 1.0f);
    EXPECT_FALSE(UIElementsDisplayer::ConstructionElementShown(sites[3]).has_value());
    // The refused site has to find the timer that sites[3] gave back, as the other 39 are still in
    // use. ReadyToActivate shows a timer just as BeingConstructed does.
    UIElementsDisplayer::SetBuildableConstructionElement(sites[40], BuilderStatus::ReadyToActivate, "", 1.0f);
    EXPECT_TRUE(UIElementsDisplayer::ConstructionElementShown(sites[40]).has_value());
}

TEST(UIElementsDisplayer, AHiddenBubbleIsFoundAgainByItsBuildableUnlessAnotherTookIt) {
    BuildableRig rig;
    ReadyDisplayer ready;
    TestKind* a = rig.Spawn(nullptr, "A");
    TestKind* b = rig.Spawn(nullptr, "B");
    // Free elements are taken in pool order, so the first request lands in pool[0] and the next
    // one that needs a new element in pool[1]. The indexed expectations below depend on this.
    const auto& pool = UIElementsDisplayer::Pool(Kind::TruckNotAssigned);
    UIElementsDisplayer::TruckNotAssignedFeedback(a, true);
    ASSERT_TRUE(pool[0]->IsVisible());
    // Hiding makes the element available to others but leaves its binding in place. That binding
    // is how the next call for A finds the same element instead of taking a second one.
    UIElementsDisplayer::TruckNotAssignedFeedback(a, false);
    EXPECT_FALSE(pool[0]->IsVisible());
    EXPECT_EQ(Ops(pool[0])->Binding(), a) << "hidden, it keeps its building";
    UIElementsDisplayer::TruckNotAssignedFeedback(a, true);
    EXPECT_TRUE(pool[0]->IsVisible()) << "the same element again";
    EXPECT_EQ(ShownCount(Kind::TruckNotAssigned), 1);

    UIElementsDisplayer::TruckNotAssignedFeedback(a, false);
    UIElementsDisplayer::TruckNotAssignedFeedback(b, true);  // the first free one: A's
    EXPECT_EQ(Ops(pool[0])->Binding(), b);
    // B's request replaced the binding of pool[0], so A no longer finds its old element. It takes
    // the first free one, pool[1], while B's stays as it is.
    UIElementsDisplayer::TruckNotAssignedFeedback(a, true);
    EXPECT_EQ(Ops(pool[1])->Binding(), a);
    EXPECT_TRUE(pool[1]->IsVisible());
    // C never had a bubble. Hiding must not bind a free element to it or touch those of A and B,
    // so the count stays at 2.
    UIElementsDisplayer::TruckNotAssignedFeedback(rig.Spawn(nullptr, "C"), false);  // hiding an unbound one: nothing
    EXPECT_EQ(ShownCount(Kind::TruckNotAssigned), 2);
}

TEST(UIElementsDisplayer, TimersGiveWayToTheExpansionMenuAndAllComeBack) {
    BuildableRig rig;
    ReadyDisplayer ready;
    TestKind* one = rig.Spawn(nullptr, "One");
    TestKind* two = rig.Spawn(nullptr, "Two");
    UIElementsDisplayer::SetBuildableConstructionElement(one, BuilderStatus::BeingConstructed, "1", 0);
    UIElementsDisplayer::SetBuildableConstructionElement(two, BuilderStatus::BeingConstructed, "2", 0);
    // This goes straight to the element and not through the displayer, so the timer is hidden but
    // still bound to its buildable.
    UIElementsDisplayer::Pool(Kind::BuilderConstructionTimer)[1]->SetVisible(false);  // hidden for another reason
    UIElementsDisplayer::ShowEquipmentExpansionInteractiveMenu(true);
    EXPECT_TRUE(UIElementsDisplayer::Single(Kind::EquipmentExpansionInteractiveMenu)->IsVisible());
    EXPECT_EQ(ShownCount(Kind::BuilderConstructionTimer), 0);
    // Closing the menu restores timers by their binding, not by what was visible when it opened.
    // The second timer therefore shows again although it was already hidden before the menu.
    UIElementsDisplayer::ShowEquipmentExpansionInteractiveMenu(false);
    EXPECT_EQ(ShownCount(Kind::BuilderConstructionTimer), 2) << "every timer with a buildable";
}

TEST(UIElementsDisplayer, FiftyOneEarningsShowFiftyThatFadeAway) {
    ReadyDisplayer ready;
    // The amounts run from 100 to 150. The first fifty fill the pool and the last, 150, is
    // dropped; it does not replace the oldest, so the shown list still starts at 100 and ends at
    // 149.
    for (int i = 0; i < 51; ++i) UIElementsDisplayer::DisplayNewEarning(100 + i, {});
    EXPECT_EQ(ShownCount(Kind::MoneyEarningPaxFeedback), 50);
    const std::vector<EarningMarker> shown = UIElementsDisplayer::ShownMoneyElements();
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown[0].amount, 100);
    EXPECT_EQ(shown[49].amount, 149);
    // Sixty steps of 1/60 s make one second, by which time the fades have ended and hidden their
    // elements.
    engine::EngineLoop::Step(60, 1.0 / 60.0);
    EXPECT_EQ(ShownCount(Kind::MoneyEarningPaxFeedback), 0);
}

TEST(UIElementsDisplayer, TheGeneralAviationPinsGoWhenAnOfflineSimulationStarts) {
    struct Aircraft : IGeneralAviationPinSource {
        // Returning true tells the pin that there is a position to stand at; the origin is enough
        // here.
        bool RampPosition(engine::Vector3& position) const override {
            position = {};
            return true;
        }
        int Status() const override { return status; }
        void ForceGoToRunway() override { ++sentAway; }
        int status = static_cast<int>(AircraftStatus::Parking);
        int sentAway = 0;
    } aircraft;
    ReadyDisplayer ready;
    UIElementsDisplayer::GeneralAviationTapToLeave(&aircraft, true);
    IUIElement* pin = UIElementsDisplayer::Pool(Kind::GeneralAviationTapToLeave)[0];
    ASSERT_TRUE(pin->IsVisible());
    auto* behaviour = pin->GetBehavior<UIElementGeneralAviationTapToLeave>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_TRUE(behaviour->Bouncing());
    // Goes through the button's own click event, so the test covers the wiring from the pin to its
    // bound aircraft. One click must send it away exactly once.
    behaviour->parts.button->onClick.Invoke();
    EXPECT_EQ(aircraft.sentAway, 1);

    // Starting the simulation hides the pin with no call to the displayer. Unlike a truck bubble,
    // the pin also drops its binding, so it keeps no pointer to an aircraft it no longer shows.
    LightSimulation::SimulationIsRunning().SetValue(true);
    EXPECT_FALSE(pin->IsVisible());
    EXPECT_EQ(Ops(pin)->Binding(), nullptr) << "a hidden pin lets its aircraft go";
    EXPECT_FALSE(behaviour->Bouncing());
    // The property is reached through a static accessor and is not tied to this test's objects, so
    // it is put back to false before the pin is asked for again.
    LightSimulation::SimulationIsRunning().SetValue(false);

    // Past waiting for its pushback the pin goes by itself and does not come back.
    UIElementsDisplayer::GeneralAviationTapToLeave(&aircraft, true);
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(pin->IsVisible());
    // Only the aircraft's status changes here. The pin has to notice it by itself during the next
    // frames, whereas with Parking it stayed through the step before.
    aircraft.status = static_cast<int>(AircraftStatus::Pushback);
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(pin->IsVisible());
}

TEST(UIElementsDisplayer, AVehicleBubbleStaysThreeSecondsFromItsLastSelection) {
    struct Truck : IVehicleBubbleSource {
        std::string GetLevelInfo() const override { return "Level 2"; }
        std::string GetFormattedCurrentLoadBubbleInfo() const override { return "3 / 4"; }
        float GetBubbleInfoGaugeFill() const override { return 0.75f; }
        bool TwinPosition(engine::Vector3& position) const override {
            position = {};
            return true;
        }
    } truck;
    ReadyDisplayer ready;
    // The text and fill passed in differ from what the truck reports, 1 / 4 against 3 / 4, so the
    // test can tell the first display from a later refresh.
    UIElementsDisplayer::ShowVehicleBubbleInfo(&truck, "1 / 4", 0.25f);
    IUIElement* bubble = UIElementsDisplayer::Pool(Kind::TruckBubbleInfo)[0];
    EXPECT_EQ(Ops(bubble)->ShownText(), "1 / 4");
    engine::EngineLoop::Step(120, 1.0 / 60.0);
    EXPECT_EQ(Ops(bubble)->ShownText(), "3 / 4") << "refreshed from the vehicle";
    // Two seconds have passed, so the bubble is still up. Selecting the truck again must restart
    // the three seconds and not let the first count run on.
    UIElementsDisplayer::ShowVehicleBubbleInfo(&truck, "1 / 4", 0.25f);
    // 150 steps are 2.5 s, which is 4.5 s after the first selection. Without the restart the
    // bubble would have gone at 3 s.
    engine::EngineLoop::Step(150, 1.0 / 60.0);
    EXPECT_TRUE(bubble->IsVisible()) << "2.5 s after the new selection";
    // 40 more steps add about 0.67 s, some 3.17 s since the second selection and just past the
    // limit.
    engine::EngineLoop::Step(40, 1.0 / 60.0);
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_EQ(Ops(bubble)->Binding(), &truck) << "hidden, it keeps its vehicle";
}

TEST(BuilderElements, TheMenuTheHoldCircleAndTheTimerShowWhatTheyAreGiven) {
    BuildableRig rig;
    ReadyDisplayer ready;
    TestKind* desk = rig.Spawn();
    auto* menu = UIElementsDisplayer::Single(Kind::BuilderBuildableInteractiveMenu)->GetBehavior<UIElementBuildableInteractiveMenu>();
    ASSERT_NE(menu, nullptr);
    // Reads the position relative to the button's anchors, the same space in which the menu lays
    // its buttons out on a circle.
    auto anchored = [](engine::ui::Button* button) { return button->gameObject()->GetComponent<engine::ui::RectTransform>()->anchoredPosition; };
    const float r = 80;  // the menu's height
    struct Case {
        bool canRotate;
        float cancelAngle, confirmAngle;
    };
    // With rotation the buttons stand at 120, 90 and 60 degrees. Without it the two that remain
    // move to 105 and 75, so either set is centred on 90.
    for (const Case c : {Case{true, 90, 60}, Case{false, 105, 75}}) {
        SCOPED_TRACE(c.canRotate);
        UIElementsDisplayer::ShowBuildableInteractiveMenu(desk, true, c.canRotate);
        EXPECT_EQ(menu->parts.button->gameObject()->ActiveSelf(), c.canRotate);
        const engine::Vector3 cancel = UIElementBuildableInteractiveMenu::PositionInUiCircle({}, r, c.cancelAngle);
        const engine::Vector3 confirm = UIElementBuildableInteractiveMenu::PositionInUiCircle({}, r, c.confirmAngle);
        EXPECT_NEAR(anchored(menu->parts.secondButton).x, cancel.x, 1e-3);
        EXPECT_NEAR(anchored(menu->parts.secondButton).y, cancel.y, 1e-3);
        EXPECT_NEAR(anchored(menu->parts.thirdButton).x, confirm.x, 1e-3);
        EXPECT_NEAR(anchored(menu->parts.thirdButton).y, confirm.y, 1e-3);
    }
    // The radius of 80 times the cosine of 120 degrees is -40. The last case ran without rotation,
    // so this reads the position of a button that is now inactive.
    EXPECT_NEAR(anchored(menu->parts.button).x, -40.0f, 1e-3) << "rotate at 120 degrees";
    // False disables the confirm button, the third one, while the menu stays open.
    UIElementsDisplayer::UpdateBuildableInteractiveMenu(false);
    EXPECT_FALSE(menu->parts.thirdButton->interactable);

    IUIElement* hold = UIElementsDisplayer::Single(Kind::BuilderBuildableHoldFeedback);
    // The circle shows 0.02 more than it is asked for, and the sum is not capped at 1: a full hold
    // reads 1.02.
    for (const auto& [asked, shown] : {std::pair{0.5f, 0.52f}, std::pair{1.0f, 1.02f}}) {
        UIElementsDisplayer::UpdateBuildableHoldCircle({}, asked);
        EXPECT_FLOAT_EQ(Ops(hold)->ShownFill(), shown);
    }

    UIElementsDisplayer::SetBuildableConstructionElement(desk, BuilderStatus::BeingConstructed, "10s", 0.3f);
    auto* timer = UIElementsDisplayer::Pool(Kind::BuilderConstructionTimer)[0]->GetBehavior<UIElementBuildableConstructionTimer>();
    ASSERT_NE(timer, nullptr);
    // The ad gauge runs from the first value to the second and stands in for the ordinary gauge,
    // which is disabled meanwhile. Before any frame has run it shows the start value, 0.3.
    UIElementsDisplayer::PlayAdGaugeAnimation(desk, 0.3f, 0.7f);
    EXPECT_TRUE(timer->AdGaugePlaying());
    EXPECT_FALSE(timer->parts.gauge->Enabled());
    EXPECT_FLOAT_EQ(timer->parts.adGauge->fillAmount, 0.3f);
    // A buildable gone: the per-frame update does nothing while it is missing, the tween ends.
    engine::Object::DestroyImmediate(desk->gameObject());
    // 70 steps are about 1.17 s, enough for the tween to finish. Its end must still restore the
    // ordinary gauge and empty the ad gauge, though the buildable it was started for no longer
    // exists.
    engine::EngineLoop::Step(70, 1.0 / 60.0);
    EXPECT_FALSE(timer->AdGaugePlaying());
    EXPECT_TRUE(timer->parts.gauge->Enabled());
    EXPECT_FLOAT_EQ(timer->parts.adGauge->fillAmount, 0.0f);
}

TEST(WorldBubbles, TextsOfTheDelayTheEarningAndTheGainAndCostBubbles) {
    // The delay is given in seconds and shown in minutes with one decimal: 150 / 60 is 2.5. A
    // negative delay keeps its sign, so -90 gives -1.5.
    EXPECT_EQ(UIScreenAircraftDelay::DelayText(150), "2.5min");
    EXPECT_EQ(UIScreenAircraftDelay::DelayText(0), "0.0min");
    EXPECT_EQ(UIScreenAircraftDelay::DelayText(-90), "-1.5min");
    // In the player's culture.
    CultureInfo::SetCurrentCulture("fr-FR");
    EXPECT_EQ(UIScreenAircraftDelay::DelayText(150), "2,5min");
    // The culture is shared by all later formatting. The grouped amounts expected further down,
    // such as 1,234 and 1,500, need en-US back.
    CultureInfo::SetCurrentCulture("en-US");
    EXPECT_EQ(UIScreenAircraftDelay::DelayText(150), "2.5min");

    BuildableRig rig;
    ReadyDisplayer ready;
    UIElementsDisplayer::DisplayNewEarning(1234, {});
    // An earning of 0 is not skipped, unlike a gain of 0 below. It takes the second element and
    // shows the sprite without a number.
    UIElementsDisplayer::DisplayNewEarning(0, {});
    const auto& earnings = UIElementsDisplayer::Pool(Kind::MoneyEarningPaxFeedback);
    EXPECT_EQ(Ops(earnings[0])->ShownText(), "+1,234<sprite=0 tint=1>");
    EXPECT_EQ(Ops(earnings[1])->ShownText(), "<sprite=0 tint=1>");

    // A gain or a price of 0 leaves the bubble free; a bubble still bound replays with its text.
    const auto& bubbles = UIElementsDisplayer::Pool(Kind::MicroInformationBuilder);
    UIElementsDisplayer::MicroInfoBuilder(engine::Vector3{}, 0);
    EXPECT_EQ(ShownCount(Kind::MicroInformationBuilder), 0);
    UIElementsDisplayer::MicroInfoBuilder(engine::Vector3{}, 500);
    EXPECT_NE(Ops(bubbles[0])->ShownText().find("500"), std::string::npos);
    // This bubble was placed at a position and not for a buildable, so there is nothing to bind
    // and no later call can find it by owner.
    EXPECT_EQ(Ops(bubbles[0])->Binding(), nullptr);

    auto free = rig.Configuration({{"price", {{"currency", "dollar"}, {"value", 0}}}});
    TestKind* gift = rig.Spawn(free.get(), "Gift");
    UIElementsDisplayer::MicroInfoBuilder(gift);
    EXPECT_FALSE(UIElementsDisplayer::MicroInfoBuilderShown(gift));
    auto priced = rig.Configuration({{"price", {{"currency", "dollar"}, {"value", 1500}}}});
    TestKind* desk = rig.Spawn(priced.get(), "Desk");
    UIElementsDisplayer::MicroInfoBuilder(desk);
    ASSERT_TRUE(UIElementsDisplayer::MicroInfoBuilderShown(desk));
    IUIElement* cost = UIElementsDisplayer::ShownFor(Kind::MicroInformationBuilder, desk);
    // The sprite index comes from the rig's own dollar, so the expected text follows the rig's
    // set-up. The price of 1500 appears as a cost: negative, grouped and coloured.
    const std::string costText = SpriteAtlasExtensions::ToSpriteTag(rig.dollar->SpriteAtlasIndex(), true) + "<color=#FF0C0C>-1,500</color>";
    EXPECT_EQ(Ops(cost)->ShownText(), costText);
    engine::EngineLoop::Step(120, 1.0 / 60.0);
    EXPECT_FALSE(UIElementsDisplayer::MicroInfoBuilderShown(desk)) << "faded out";
    // This covers the 500 gain as well, which was started before the cost bubble and had the same
    // two seconds to fade.
    EXPECT_EQ(ShownCount(Kind::MicroInformationBuilder), 0);
    // After its fade the bubble is hidden but still bound to the desk, so this call finds the same
    // element again. A bubble taken by another owner in between would have lost that binding.
    UIElementsDisplayer::MicroInfoBuilder(desk);
    EXPECT_EQ(UIElementsDisplayer::ShownFor(Kind::MicroInformationBuilder, desk), cost) << "the bound bubble, with its text";
    EXPECT_EQ(Ops(cost)->ShownText(), costText);
    engine::EngineLoop::Step(120, 1.0 / 60.0);
    EXPECT_EQ(ShownCount(Kind::MicroInformationBuilder), 0) << "and free again after its fade";
}

}  // namespace world_elements_tests
}  // namespace airport
