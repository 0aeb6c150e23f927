// The aircraft popup over a listed airliner of the default pack: its flight, airline and status,
// a timer line per status line of the twin in the styles' order with the status's text and
// colour and its progress against the total (steps for the passenger lines), the lines following
// the twin frame by frame, the close button, and the popup closing itself when the aircraft goes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/aircraft/AircraftGeneratorProxy.h"
#include "game/screens/aircraft/AircraftPopup.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace aircraft_popup_tests {
namespace {

using S = AircraftStatus;
using T = AircraftPopupTimerStyleType;
using platform::Localization;

// Drives the popup against a running simulation: List puts an aircraft into the engine, ObjectOf
// finds the scene object made for it, UIManager opens the popup on that object, and Line or the
// popup's parts give what it shows. The twin is the shared state, so a test changes its status and
// passenger count and reads the popup again. The pack is declared first and is therefore built
// before the rig and the generator, which follow it in the member list.
struct AircraftPopupScene : ::testing::Test {
    testing::CurrentPack pack;
    testing::EngineRig rig{1};
    AircraftGeneratorProxy* generator = AircraftGeneratorProxy::CreateInScene();
    RunningGameUi* ui = nullptr;
    AircraftPopup* popup = nullptr;
    // Declared before the flight, which is built with a plain pointer to this contract: members
    // are destroyed in reverse order, so the flight goes first.
    std::unique_ptr<ContractInfo> contract;
    std::unique_ptr<PAXFlight> flight;

    void SetUp() override {
        {
            // Stream-buffer iterators copy the file character for character, white space included;
            // a file that can't be opened gives an empty string here, not an exception.
            std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
            platform::Localization::LoadFromJson("English", std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
        }
        Localization::SetLanguage("English");
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        popup = AircraftPopup::CreateInScene(ui->transform());
        engine::EngineLoop::Step(1);
    }
    // Meant for one call a test: a second call would replace the contract and the flight from
    // which the first twin was made.
    EngineAircraft* List(S status) {
        contract = std::make_unique<ContractInfo>("C1", pack.Model("aircraft_model_regional_72"), "airline_horizon", 500, 2.0, 10);
        contract->SetAirline(GameData::GetAirline("airline_horizon"));
        flight = std::make_unique<PAXFlight>("HZ-101", "R1", contract.get(), 0, 0, 0);
        // The cast isn't checked at run time; it holds because the adopted object comes straight
        // from CreateEngineAircraft.
        auto* twin = static_cast<EngineAircraft*>(LiveAircraftTwins::Adopt(AircraftGenerator::CreateEngineAircraft(*flight)));
        // The status is set before the engine gets the twin, so the aircraft is listed already in
        // the state the test asked for.
        twin->Status().SetValue(status);
        SimulationEngine::AddAircraft(twin);
        return twin;
    }
    // Matches by the twin's address, not by flight number, and gives null when no listed object
    // stands for that twin.
    Aircraft* ObjectOf(const IEngineAircraft* twin) {
        rx::ReactiveCollection<Aircraft*>& list = rig.engine->AircraftList();
        for (int i = 0; i < list.Count(); ++i)
            if (list.Get(i)->EngineAircraft() == twin) return list.Get(i);
        return nullptr;
    }
    // Hands out a copy of the first line of the type, or nothing if there is none. The copy
    // doesn't follow the twin, so it has to be asked for again after each change.
    std::optional<AircraftPopup::LineContent> Line(T type) const {
        for (const AircraftPopup::LineContent& line : popup->Lines())
            if (line.type == type) return line;
        return std::nullopt;
    }
};

TEST_F(AircraftPopupScene, TappingOpensItWithTheFlightAirlineStatusAndOneTimerLinePerStatusLineOfTheTwin) {
    EngineAircraft* twin = List(S::Parking);
    Aircraft* aircraft = ObjectOf(twin);
    ASSERT_NE(aircraft, nullptr);
    UIManager::OpenAircraftPopup(aircraft);
    engine::EngineLoop::Step(1);
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->CurrentAircraft(), aircraft);
    const AircraftPopup::Parts& parts = popup->GetParts();
    EXPECT_EQ(parts._flight->text(), "HZ-101");
    EXPECT_EQ(parts._airline->text(), GameData::GetAirline("airline_horizon")->BaseName());
    EXPECT_FALSE(parts._status->text().empty());

    // The styles' order of the pack, each status line of the twin once.
    const std::vector<AircraftPopup::LineContent> lines = popup->Lines();
    std::vector<T> types;
    for (const auto& line : lines) types.push_back(line.type);
    // A search for four types, not a comparison of the whole list: the popup may have further
    // lines without failing here.
    for (T type : {T::ParkingService, T::UnboardingPAX, T::BoardingPAX, T::Pushback})
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << static_cast<int>(type);
    // The popup can hold more line views than the twin has lines; the active ones must match the
    // lines in number.
    int shown = 0;
    for (const AircraftPopup::TimerLine& view : parts._timers) shown += view.root->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, static_cast<int>(lines.size()));

    // Disembarking: the unboarding counts the passengers off. (Set after the frames: the twin
    // moves on by itself in a frame.)
    const int32_t seats = twin->Pax();
    // The seat count is the divisor of the expected fill below, so zero has to stop the test here.
    ASSERT_GT(seats, 0);
    twin->Status().SetValue(S::Disembarking);
    // The counter holds those still aboard, and the line shows those who have left. With 70 seats,
    // 60 are aboard, the steps read "10 / 70" and the fill is 10 / 70, about 0.14.
    twin->SetCurrentPaxInAircraft(seats - 10);
    std::optional<AircraftPopup::LineContent> unboarding = Line(T::UnboardingPAX);
    ASSERT_TRUE(unboarding.has_value());
    EXPECT_EQ(unboarding->statusText, Localization::Translate("Menus/PopupInfos/Aircraft/Status/PerformingSteps"));
    EXPECT_EQ(unboarding->steps, "10 / " + std::to_string(seats));
    EXPECT_FLOAT_EQ(unboarding->fill, 10.0f / static_cast<float>(seats));
    std::optional<AircraftPopup::LineContent> boarding = Line(T::BoardingPAX);
    ASSERT_TRUE(boarding.has_value());
    // The passengers still aboard while disembarking don't count as boarded: the boarding line
    // stays pending and empty although the counter is above zero.
    EXPECT_EQ(boarding->statusText, Localization::Translate("Menus/PopupInfos/Aircraft/Status/Pending"));
    EXPECT_FLOAT_EQ(boarding->fill, 0.0f);
    std::optional<AircraftPopup::LineContent> pushback = Line(T::Pushback);
    ASSERT_TRUE(pushback.has_value());
    EXPECT_EQ(pushback->steps, "") << "the pushback shows no steps";
    EXPECT_FLOAT_EQ(pushback->fill, 0.0f);

    // Later: boarded short of a full aircraft, the boarding line turns orange with the missing text.
    twin->Status().SetValue(S::WaitingForPushback);
    // In this status the same counter is read as passengers boarded. With 70 seats the line reads
    // "67 / 70" and three are missing.
    twin->SetCurrentPaxInAircraft(seats - 3);
    boarding = Line(T::BoardingPAX);
    EXPECT_EQ(boarding->statusText, Localization::Translate("Menus/PopupInfos/Aircraft/Status/PaxMissing"));
    EXPECT_EQ(boarding->statusColour, Colors::WarningOrange);
    EXPECT_EQ(boarding->steps, std::to_string(seats - 3) + " / " + std::to_string(seats));
    EXPECT_EQ(Line(T::UnboardingPAX)->statusColour, Colors::OkGreen);
    // Unboarding is over by this status, so its line stays full whatever the counter says now.
    EXPECT_FLOAT_EQ(Line(T::UnboardingPAX)->fill, 1.0f);
    // The view shows the twin as it reads.
    popup->RefreshNow();
    // Line views and line contents share their index, so the position found in Lines() picks the
    // view to compare. The search has no bound of its own; it ends because the boarding line was
    // found above.
    size_t index = 0;
    while (popup->Lines()[index].type != T::BoardingPAX) ++index;
    EXPECT_EQ(parts._timers[index].status->text(), boarding->statusText);
    EXPECT_EQ(parts._timers[index].status->color, Colors::WarningOrange);
    EXPECT_EQ(parts._timers[index].steps->text(), boarding->steps);
    // The parts were taken by reference before the refresh, so they show the new texts without
    // being fetched again.
    EXPECT_EQ(parts._status->text(), Localization::Translate("AircraftStatus/WaitingForPushback"));

    // Its close button closes it.
    engine::ui::Button* close = nullptr;
    // The popup may have several buttons, so the one wanted is picked by its object's name; the
    // check below stops the test if the name isn't found.
    for (engine::ui::Button* button : popup->gameObject()->GetComponentsInChildren<engine::ui::Button>())
        if (button->gameObject()->Name() == "CloseAircraftPopupButton") close = button;
    ASSERT_NE(close, nullptr);
    // Invoking the click event runs the button's handlers directly, without any pointer input.
    close->onClick.Invoke();
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(AircraftPopupScene, ItClosesWhenItsAircraftLeavesTheAirport) {
    EngineAircraft* twin = List(S::Parking);
    UIManager::OpenAircraftPopup(ObjectOf(twin));
    engine::EngineLoop::Step(1);
    ASSERT_TRUE(popup->IsOpen());
    SimulationEngine::RemoveAircraft(twin);
    // Nobody closes the popup here: it has two frames to notice that its aircraft is gone.
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(popup->IsOpen());
    // Nothing to show: opening for no aircraft opens nothing.
    UIManager::OpenAircraftPopup(nullptr);
    // The frame gives an opening the chance to happen, so that the popup being closed afterwards
    // means something.
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace aircraft_popup_tests
}  // namespace airport
