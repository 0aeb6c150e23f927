// The time-spread window over the starting airport, headless, through the UI manager as the HUD's
// button opens it: a row per runway and taxiway, the day's planned flight under its ramp on both,
// a change of day rebuilding every row folded, a marker's tap opening the alert only from the low
// threshold up, and the footer following the rows' fold and unfold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/EngineLoop.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "engine/ui/Graphic.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/forecast/UITimeSpread.h"
#include "game/screens/forecast/UITimeline.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/Player.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace time_spread_window_tests {

class TimeSpreadWindow : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        engine::Application::SetContentPath(testing::DefaultContentRoot().string());
        platform::Localization::SetLanguage("English");
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        GameInitializationStatus::TagGameAsReady();
        RunningGameUi::CreateInScene();
        window_ = TimeSpreadScreensUi::CreateInScene(nullptr, ContentPack::Current()->Get<AircraftTimeSpreadConfig>());
        engine::EngineLoop::Step(2);
        // A flight planned today at 10:00 on the starting ramp.
        const int64_t day = GameEngine::GetTime() / 86400 * 86400;
        contract_ = std::make_unique<ContractInfo>("C1", DefaultContract::ContractAircraftModel(*ContentPack::Current()), "SwiftJet", 1000,
                                                   2.0, 1);
        flight_ = std::make_unique<PAXFlight>("F1", SimulationEngine::EngineRamps().front()->UID(), contract_.get(), day + 10 * 3600, 0, 0);
        SimulationEngine::FlightList().push_back(flight_.get());
    }
    void TearDown() override {
        auto& flights = SimulationEngine::FlightList();
        std::erase(flights, flight_.get());
    }

    UITimeSpread* window_ = nullptr;
    std::unique_ptr<ContractInfo> contract_;
    std::unique_ptr<PAXFlight> flight_;
};

TEST_F(TimeSpreadWindow, ShowsTheDaysFlightUnderItsRampAndRebuildsFoldedOnADayChange) {
    UIManager::OpenAircraftTimeSpreadScreen();
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(window_->IsVisible());
    const auto& rows = window_->EquipmentItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->Equipment().isRunway);
    EXPECT_FALSE(rows[1]->Equipment().isRunway);
    for (const UITimeSpreadEquipment* row : rows) {
        ASSERT_EQ(row->Ramps().size(), 1u) << row->Equipment().name;
        ASSERT_EQ(row->Ramps()[0]->GetFlights().size(), 1u);
        EXPECT_EQ(row->Ramps()[0]->GetFlights()[0]->Flight(), flight_.get());
        EXPECT_FALSE(row->Unfolded);
    }
    EXPECT_EQ(window_->SimulationData().TimeStamps.size(), 145u);

    UITimeSpreadFooter* footer = window_->GetParts().footer;
    EXPECT_FALSE(footer->IsShown());
    rows[0]->OnExpandButtonClicked();
    EXPECT_TRUE(rows[0]->Unfolded);
    EXPECT_TRUE(footer->IsShown());
    EXPECT_EQ(footer->GetCount(*rows[0], flight_->GetHaulType()), 1);

    // Tomorrow: no planned flight (only the general-aviation ramp's, which get no sub-row), rows
    // rebuilt folded, the footer as it was until the next message.
    UITimeline* timeline = window_->GetParts().timeline;
    timeline->SelectDay(UITimeline::GetNextDayOfWeek(timeline->SelectedDate().DayOfWeek()));
    ASSERT_EQ(window_->EquipmentItems().size(), 2u);
    for (const UITimeSpreadEquipment* row : window_->EquipmentItems()) {
        EXPECT_TRUE(row->Ramps().empty());
        EXPECT_FALSE(row->Unfolded);
    }
    EXPECT_TRUE(footer->IsShown());
    ASSERT_NE(footer->ShownEquipment(), nullptr);
    footer->OnInformationButtonClicked();  // the destroyed row is not read
    EXPECT_TRUE(window_->GetParts().informationPopup->IsOpen());
}

TEST_F(TimeSpreadWindow, AMarkersTapOpensTheAlertFromTheLowThresholdUp) {
    UIManager::OpenAircraftTimeSpreadScreen();
    engine::EngineLoop::Step(2);
    UITimeSpreadSaturationPopup* popup = window_->GetParts().saturationPopup;
    const DateTime start = Utils::ToDateTime(GameEngine::GetTime() / 86400 * 86400 + 9 * 3600, DateTimeKind::Utc);
    SaturationInfo info{{"RW", "Runway", true}, start, start.AddMinutes(20), 2};
    platform::Messenger::Broadcast<SaturationInfo>(BroadcastEvents::SaturationMarkerClicked, info);
    EXPECT_FALSE(popup->IsOpen());
    info.charge = 3;
    platform::Messenger::Broadcast<SaturationInfo>(BroadcastEvents::SaturationMarkerClicked, info);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->Info().charge, 3);
    EXPECT_EQ(popup->_title->text(), "Alert Runway saturation");
}

}  // namespace time_spread_window_tests
}  // namespace airport
