// The debug panel's passenger lists over a small terminal's passengers: the sort by flight, the
// rows' highlight and the list's scroll as the world selection changes, the footer and title, and
// the thought feed with its clearing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/scene/host/GameEngineScene.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/screens/debug/PaxDebugLists.h"
#include "game/screens/debug/PaxScoringDebugLists.h"
#include "game/screens/debug/UIDebugPanel.h"
#include "game/scene/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "game/data/config/support/TestPack.h"
#include <array>
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/simulation/support/SimulationTestSupport.h"

namespace airport {
namespace pax_debug_tests {

// Passengers are entered one at a time into a terminal fixture, and the debug lists are then
// checked against the views the generator made for them. The lists are read through static
// accessors, while the listener objects start and stop what fills them, so a test starts a
// listener, changes passengers or the selection, and reads the shared list. ObjectFocuser's
// selection is the other shared state: it decides the highlight, the scroll, the titles and the
// scoring lists. The destructor puts this shared state back, since it outlives a single test.
struct PaxLists : ::testing::Test {
    testing::CurrentPack pack;
    testing::FixtureTerminal terminal;
    // The initializer reads terminal, so terminal must stay declared above this member.
    PassengerGenerator* generator = PassengerGenerator::CreateInScene(&terminal.Info());
    PaxListListenerDebug list;

    // An engine scene left by an earlier test is reused, so speed and selection are reset here
    // instead of relying on a fresh engine.
    PaxLists() {
        if (!GameEngine::Instance()) GameEngineScene::Create();
        GameEngine::SetSpeed(1);
        ObjectFocuser::ClearSelection(false);
    }
    // The list stops first, so that it no longer follows the passengers being removed below. This
    // body runs before the members are destroyed, so the terminal and its flights still exist
    // while their passengers go.
    ~PaxLists() override {
        list.Stop();
        ObjectFocuser::ClearSelection(false);
        PaxSatisfactionEventListenerDebug::Clear();
        LightSimulation::SimulationIsRunning().SetValue(false);
        // Taken as a copy, so that the loop doesn't walk the engine's own list while passengers
        // leave it.
        const std::vector<EnginePassenger*> live = SimulationEngine::EnginePassengers();
        for (EnginePassenger* passenger : live) passenger->DestroyPassenger(false);
        // Gives the removals frames to finish before the next test enters its own passengers.
        engine::EngineLoop::Step(2, 0.02);
    }
    // Adds the simulation passenger, then steps one frame before asking the generator for the
    // matching view. The lookup can come back null, so callers assert the pointers before using
    // them.
    Passenger* Enter(PAXFlight& flight, int32_t index, bool departing = true) {
        EnginePassenger* twin = PassengerGenerator::CreateEnginePassenger(&flight, GameEngine::GetTime(), departing, index, {0, 0, 0});
        SimulationEngine::AddPassenger(twin);
        engine::EngineLoop::Step(1, 0.02);
        return generator->FindView(twin);
    }
    static int32_t Id(const Passenger* p) { return p->GetEnginePassenger()->UniqueId(); }
    // Reduces the shared list to unique ids, so a whole order can be compared at once and a
    // failure prints readable numbers.
    std::vector<int32_t> Rows() const {
        std::vector<int32_t> ids;
        for (const Passenger* p : PaxListListenerDebug::Passengers()) ids.push_back(Id(p));
        return ids;
    }
};

TEST_F(PaxLists, PassengersSortByTheirFlightsTakeOffThenByUniqueIdAndFollowTheGamesPassengers) {
    const int64_t start = testing::FixtureTerminal::Start();
    // The flight at ten hours is created before the one at nine, so creation order is the opposite
    // of the expected order.
    PAXFlight& late = terminal.NewFlight("F10", start + 10 * 3600);
    PAXFlight& early = terminal.NewFlight("F09", start + 9 * 3600);
    // The later flight's passengers come first, so that they hold the smaller unique ids.
    Passenger* late1 = Enter(late, 0);
    Passenger* late2 = Enter(late, 1);
    Passenger* early1 = Enter(early, 0);
    Passenger* early2 = Enter(early, 1);
    Passenger* arriving = Enter(early, 2, false);
    ASSERT_TRUE(late1 && late2 && early1 && early2 && arriving);
    // Guards the premise of the test: sorting by id alone would give late1, late2, early1, early2,
    // so the order expected below can only come from the flights' times.
    ASSERT_LT(Id(late2), Id(early1));

    // A closed list is empty and costs nothing.
    EXPECT_TRUE(PaxListListenerDebug::Passengers().empty());
    list.Start(GameEngine::Instance()->Passengers());
    EXPECT_EQ(Rows(), (std::vector<int32_t>{Id(early1), Id(early2), Id(late1), Id(late2)})) << "an arriving passenger is not listed";

    // A newcomer is placed once the frame's changes are gathered; a leaver is dropped.
    Passenger* early3 = Enter(early, 3);
    list.Update();
    EXPECT_EQ(Rows(), (std::vector<int32_t>{Id(early1), Id(early2), Id(early3), Id(late1), Id(late2)}));
    // Read now, because the passenger can't be asked for its id once destroyed.
    const int32_t goneId = Id(early2);
    early2->GetEnginePassenger()->DestroyPassenger(false);
    engine::EngineLoop::Step(1, 0.02);
    list.Update();
    const std::vector<int32_t> rows = Rows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), goneId), 0);
    // Five rows less the one that left: early1, early3, late1 and late2.
    EXPECT_EQ(rows.size(), 4u);

    list.Stop();
    EXPECT_TRUE(PaxListListenerDebug::Passengers().empty());
}

TEST_F(PaxLists, TheSelectedPassengersRowIsYellowAndScrolledToAndAnyOtherSelectionTurnsEveryRowBlack) {
    PAXFlight& flight = terminal.NewFlight("F1");
    Passenger* a = Enter(flight, 0);
    Passenger* b = Enter(flight, 1);
    ASSERT_TRUE(a && b);
    list.Start(GameEngine::Instance()->Passengers());
    ASSERT_EQ(PaxListListenerDebug::Passengers().size(), 2u);

    // The click goes through the world selection, and the helpers below are handed that selected
    // object, so they can be checked without a panel.
    SelectPaxItemDebugButton::OnClick(b);
    const FocusableObject* selected = ObjectFocuser::ObjectSelected().Value();
    ASSERT_EQ(selected, b->Selectable());
    EXPECT_EQ(PaxListItemDebugView::Bind(*b, selected).outline, pax_debug::kSelected);
    EXPECT_EQ(PaxListItemDebugView::Bind(*a, selected).outline, pax_debug::kUnselected);
    // The position is the row's index counted from zero. Both passengers share a flight and a
    // entered first, so a is row 0 and b row 1.
    EXPECT_EQ(PaxListDebugScrollPosition(selected), 1);
    EXPECT_TRUE(ShowDebugPaxFooter(selected));
    const int32_t index = b->GetEnginePassenger()->PassengerIndex();
    // The title is built from the passenger's index, not its unique id, and a negative index falls
    // back to the general title. An index of 1 gives "Thoughts of PassengerId=1".
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle("Thoughts", selected), index < 0 ? "All Thoughts" : "Thoughts of PassengerId=" + std::to_string(index));
    const PaxListItemDebugView row = PaxListItemDebugView::Bind(*b, selected);
    EXPECT_EQ(row.passengerUniqueIdText, std::to_string(Id(b)));

    // Another kind of object: every row black, no scroll, no footer, the title stays.
    engine::GameObject* other = engine::GameObject::Create("Desk");
    auto* focusable = other->AddComponent<FocusableObject>();
    EXPECT_EQ(PaxListItemDebugView::Bind(*b, focusable).outline, pax_debug::kUnselected);
    EXPECT_EQ(PaxListDebugScrollPosition(focusable), std::nullopt);
    EXPECT_FALSE(ShowDebugPaxFooter(focusable));
    EXPECT_EQ(PaxSatisfactionDebugPassengerIdTitle("Thoughts", focusable), std::nullopt);
    EXPECT_FALSE(ShowDebugPaxFooter(nullptr));
    engine::GameObject::Destroy(other);
}

TEST_F(PaxLists, ClearingTheThoughtsWhileTheFeedRunsKeepsThemEmptyUntilTheNextEvent) {
    PAXFlight& flight = terminal.NewFlight("F1");
    Passenger* p = Enter(flight, 0);
    ASSERT_TRUE(p);
    PAXSatisfaction* satisfaction = p->GetEnginePassenger()->Satisfaction();
    ASSERT_NE(satisfaction, nullptr);
    using Kind = PAXSatisfactionEvent::SatisfactionEvent;
    // Recorded before the feed is attached, so finding it in the list later shows that attaching
    // replays what the passenger already had.
    satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(Kind::SpeedResult, Area::CheckIn, 0.5f));

    PaxSatisfactionEventListenerDebug thoughts;
    thoughts.SetObservePassengerThought(p);
    // The count is kept loose, since the passenger may have recorded events of its own on
    // entering; the one added above is the newest and therefore at the back.
    const size_t recorded = PaxSatisfactionEventListenerDebug::EventInfos().size();
    ASSERT_GE(recorded, 1u) << "the events already recorded come first";
    const PaxSatisfactionEventDebugInfo& first = PaxSatisfactionEventListenerDebug::EventInfos().back();
    // Despite its label, this text carries the unique id, unlike the thoughts title, which uses
    // the passenger's index.
    EXPECT_EQ(first.PassengerText(), "Passenger index=" + std::to_string(Id(p)));
    EXPECT_EQ(first.EventTypeText(), "SpeedResult");
    EXPECT_EQ(first.EventValueText(), "Value=0.5");

    // Clearing empties the shared list but leaves the observation running, so the next event
    // arrives without attaching again and without a frame step.
    PaxSatisfactionEventListenerDebug::Clear();
    EXPECT_TRUE(PaxSatisfactionEventListenerDebug::EventInfos().empty());
    satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(Kind::DensityResult, Area::Security, 1.0f));
    ASSERT_EQ(PaxSatisfactionEventListenerDebug::EventInfos().size(), 1u) << "only the new event, the older ones do not come back";
    EXPECT_EQ(PaxSatisfactionEventListenerDebug::EventInfos()[0].EventTypeText(), "DensityResult");

    // No passenger: the list empties and the feed ends.
    thoughts.SetObservePassengerThought(nullptr);
    EXPECT_FALSE(thoughts.Running());
    // The same kind of event reached the list a moment ago; now it must not, which shows the
    // subscription is gone and not merely the list emptied.
    satisfaction->AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(Kind::DensityResult, Area::Security, 1.0f));
    EXPECT_TRUE(PaxSatisfactionEventListenerDebug::EventInfos().empty());
}

TEST_F(PaxLists, TheScoringListsPutTheSelectedPassengerFirstThenItsFlightMatesAndEmptyWithNothingSelected) {
    PAXFlight& flight = terminal.NewFlight("F1");
    PAXFlight& other = terminal.NewFlight("F2");
    Passenger* first = Enter(flight, 0);
    Passenger* second = Enter(flight, 1);
    Passenger* stranger = Enter(other, 0);
    ASSERT_TRUE(first && second && stranger);
    PaxSatisfactionScoringListenerDebug scoring;
    scoring.Start(*GameEngine::Instance());
    EXPECT_TRUE(PaxSatisfactionScoringListenerDebug::ServiceScoringInfos().empty()) << "nothing selected: empty";

    SelectPaxItemDebugButton::OnClick(second);
    // Reads the shared list anew on each call, so the same helper serves before and after a
    // passenger leaves.
    auto ids = [] {
        std::vector<int32_t> out;
        for (const auto& r : PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos()) out.push_back(r.PassengerUniqueId);
        return out;
    };
    // second leads although first entered earlier, so selection outranks entry order. The stranger
    // is on the other flight and is left out.
    EXPECT_EQ(ids(), (std::vector<int32_t>{Id(second), Id(first)}));
    ASSERT_EQ(PaxSatisfactionScoringListenerDebug::ServiceScoringInfos().size(), 2u);
    EXPECT_EQ(PaxSatisfactionScoringListenerDebug::ServiceScoringInfos()[0].PassengerText(), "Passenger index=" + std::to_string(Id(second)));
    const FocusableObject* selected = ObjectFocuser::ObjectSelected().Value();
    const std::string title = PaxSatisfactionDebugFlightIdTitle("Scoring", selected);
    // rfind with position 0 tests for a prefix. The airline and flight values themselves are left
    // open.
    EXPECT_EQ(title.rfind("Scoring of Airline=", 0), 0u) << title;
    EXPECT_NE(title.find(", Flight="), std::string::npos) << title;
    EXPECT_EQ(PaxSatisfactionDebugFlightIdTitle("Scoring", nullptr), "All Scoring");

    // A passenger who leaves is removed from both lists.
    first->GetEnginePassenger()->DestroyPassenger(false);
    // One frame is enough for the scoring lists to drop the leaver; the passenger list's test also
    // calls Update() on its listener.
    engine::EngineLoop::Step(1, 0.02);
    EXPECT_EQ(ids(), (std::vector<int32_t>{Id(second)}));

    // The lists empty with the selection itself, before another frame is stepped.
    ObjectFocuser::ClearSelection(true);
    EXPECT_TRUE(PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos().empty());
    scoring.Stop();
}

TEST_F(PaxLists, ARollChangingScoreStateAndBuildingInOneFrameIsReportedOnceAndSpeedShowsWholeMinutesUpward) {
    PAXFlight& flight = terminal.NewFlight("F1");
    Passenger* p = Enter(flight, 0);
    ASSERT_TRUE(p);
    PAXSatisfaction* satisfaction = p->GetEnginePassenger()->Satisfaction();
    ASSERT_NE(satisfaction, nullptr);
    auto roll = std::make_shared<PAXSatisfactionRoll>();
    // The watch compares the roll with what it last reported, so changes between two polls fold
    // into one report.
    PaxRollWatch watch(roll);
    EXPECT_TRUE(watch.Poll()) << "the first read reports";
    EXPECT_FALSE(watch.Poll()) << "nothing changed";
    // Two updates before the next poll: the 0.8 is overwritten by 0.9 and never seen by the watch.
    satisfaction->UpdateRoll(*roll, PAXSatisfactionRoll::RollState::Success, 0.8f, "shop");
    satisfaction->UpdateRoll(*roll, PAXSatisfactionRoll::RollState::Success, 0.9f, "shop");
    EXPECT_TRUE(watch.Poll());
    EXPECT_FALSE(watch.Poll());
    // One report for the first read and one for the merged change; polls that found nothing don't
    // count.
    EXPECT_EQ(watch.Reports(), 2);
    // Back to what was last reported within one frame: nothing to report.
    satisfaction->UpdateRoll(*roll, PAXSatisfactionRoll::RollState::Failed, 0.1f, "bar");
    satisfaction->UpdateRoll(*roll, PAXSatisfactionRoll::RollState::Success, 0.9f, "shop");
    EXPECT_FALSE(watch.Poll());

    // Holds the passenger, not a copy of its scores, so the values set further down show through
    // this same object.
    PaxSatisfactionEquipmentScoringDebugInfo info{Id(p), engine::Ref<Passenger>(p), {Area::CheckIn}};
    EXPECT_EQ(info.SpeedSatisfaction(Area::CheckIn), std::nullopt);
    struct Case {
        int64_t seconds;
        int32_t minutes;
    };
    // Seconds are rounded up to whole minutes: 61 gives 2 and 1 gives 1, where plain integer
    // division would give 1 and 0. An exact 60 stays 1, and 0 stays 0 but still counts as a value,
    // unlike the unset case above.
    for (const Case c : {Case{61, 2}, Case{60, 1}, Case{0, 0}, Case{1, 1}}) {
        satisfaction->SetSpeedSatisfaction(Area::CheckIn, c.seconds, 0.5f);
        ASSERT_TRUE(info.SpeedSatisfaction(Area::CheckIn)) << c.seconds;
        EXPECT_EQ(info.SpeedSatisfaction(Area::CheckIn)->first, c.minutes) << c.seconds;
    }
    satisfaction->SetDensitySatisfaction(Area::Security, 7, 0.25f);
    // The density count comes back unconverted, 7 for 7. Security is not among the areas given to
    // info, so the lookup doesn't depend on that list.
    EXPECT_EQ(info.DensitySatisfaction(Area::Security), std::make_pair(7, 0.25f));
}

}  // namespace pax_debug_tests
}  // namespace airport

namespace airport {
namespace pax_debug_tests {

// The panel's passenger screen as the window gets it: the list's cells with their icons and the
// yellow outline of the selected passenger's, and the scoring cells whose click selects theirs.
TEST_F(PaxLists, ThePanelsCellsOutlineTheSelectedPassengerAndAScoringCellsClickSelectsItsPassenger) {
    PAXFlight& flight = terminal.NewFlight("F1");
    Passenger* a = Enter(flight, 0);
    Passenger* b = Enter(flight, 1);
    ASSERT_TRUE(a && b);
    const std::string path = (airport::testing::DefaultContentRoot() / "config/debug/DebugPanel.json").string();
    engine::GameObject* root = engine::GameObject::Create("UIDebugPanel");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    auto* panel = root->AddComponent<UIDebugPanel>(DebugPanelContent::FromFile(path, DateTime(2025, 6, 15, 12, 0, 0, DateTimeKind::Local), {1, 10}), canvas, &UIManager::ScreenStack());
    // The source is fetched once and called again for each read: overlay gives the current items
    // and apply takes the user's actions.
    const engine::DebugOverlaySource source = panel->OverlaySource();
    panel->OpenPaxList();
    SelectPaxItemDebugButton::OnClick(b);
    // The overlay is read after a frame has passed, so that the opened list and the new selection
    // can show in it.
    engine::EngineLoop::Step(1, 0.02);
    // Returns a pointer into the overlay's item list, or null when no item has the name. What is
    // needed from these pointers is therefore read before apply changes the selection.
    auto find = [&](const std::string& name) -> const engine::DebugOverlayItem* {
        for (const engine::DebugOverlayItem& item : source.overlay()->items)
            if (item.name == name) return &item;
        return nullptr;
    };
    ASSERT_NE(source.overlay(), nullptr);
    const engine::DebugOverlayItem* first = find("PaxRow 1");
    const engine::DebugOverlayItem* second = find("PaxRow 2");
    ASSERT_TRUE(first && second);
    // Array comparison is exact, with no tolerance, so the components are written as the same
    // fractions of 255 and not as rounded decimals such as 0.92.
    const auto yellow = std::array<float, 4>{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    const auto black = std::array<float, 4>{0, 0, 0, 1};
    EXPECT_EQ(first->kind, engine::DebugOverlayItemKind::Row);
    EXPECT_EQ(first->outline, black) << "a's row";
    EXPECT_EQ(second->outline, yellow) << "b's row, the selected one";
    // Asserted, not just expected, because the cells are indexed up to 2 below.
    ASSERT_EQ(second->cells.size(), 3u);
    // The number shown counts from one, so b reads "2." here while its scroll position counts from
    // zero and would be 1.
    EXPECT_EQ(second->cells[0].text, "2. #" + std::to_string(Id(b)));
    EXPECT_FALSE(second->cells[0].icon.empty());
    EXPECT_FALSE(second->cells[2].icon.empty()) << "the airline's logo";

    // The scoring cells: b first (the selected one, yellow), then its flight-mate a.
    const engine::DebugOverlayItem* scoredB = find("PaxScoringSelect " + std::to_string(Id(b)));
    const engine::DebugOverlayItem* scoredA = find("PaxScoringSelect " + std::to_string(Id(a)));
    ASSERT_TRUE(scoredA && scoredB);
    EXPECT_EQ(scoredB->outline, yellow);
    EXPECT_EQ(scoredA->outline, black);
    EXPECT_EQ(scoredA->cells.at(0).text, "Passenger index=" + std::to_string(Id(a)));
    // Plays a click the way the window would, by item name. b is selected at this point, so ending
    // on a proves the cell's own passenger was chosen.
    source.apply({{engine::DebugOverlayAction::Kind::Run, scoredA->name, {}}});
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), a->Selectable());
    // A passenger no longer there: the click does nothing.
    const FocusableObject* before = ObjectFocuser::ObjectSelected().Value();
    source.apply({{engine::DebugOverlayAction::Kind::Run, "PaxScoringSelect 999999", {}}});
    EXPECT_EQ(ObjectFocuser::ObjectSelected().Value(), before);
    // Removed at once, so the panel is gone before the fixture's destructor clears the selection
    // and destroys the passengers.
    engine::Object::DestroyImmediate(root);
}

}  // namespace pax_debug_tests
}  // namespace airport
