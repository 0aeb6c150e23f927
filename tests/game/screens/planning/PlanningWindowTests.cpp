// The planning window over the starting airport, headless: the side panel's opening resets the new
// contracts' count in the save, a card dropped on a row's hour plans the contract there (the list
// and the subjects told), more than 8 ghosts log once, the tutorial's forced hour snaps a close drop
// and refuses a far one, a flown flight shows its status from the save, and a slot unlocks through
// its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/host/ContractDesk.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/planning/UIPlanningManager.h"
#include "game/screens/planning/UIPlanningSlot.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/config/ContractSettings.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/DefaultContract.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace planning_window_tests {

// Game time is counted in seconds, and days start at its multiples.
constexpr int64_t kDay = 86400;

// Adds the player, the running game's interface and the planning window to the starting airfield,
// then lets tests sign contracts and drop them by screen point.
class PlanningWindow : public testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        engine::Application::SetContentPath(testing::DefaultContentRoot().string());
        platform::Localization::SetLanguage("English");
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        PlayerContractData::Initialize(3, 3);
        // The contracts made by Offer name fuel as a necessary service, so it is switched on here.
        PlayerServiceData::Services() = {{"fuel", true}, {"catering", true}};
        GameInitializationStatus::TagGameAsReady();
        RunningGameUi::CreateInScene();
        window_ = PlanningScreensUi::CreateInScene(nullptr, ContentPack::Current()->Get<UIPlanningInfo>());
        engine::EngineLoop::Step(2);
        // Tests use this ramp as the window's row 0; the drop test compares the planned flight's
        // ramp with it.
        ramp_ = SimulationEngine::EngineRamps().front();
        // Read once, so the day starts used by a test do not shift while it steps frames.
        now_ = GameEngine::GetTime();
    }
    // The last argument means flights for a charter and days for a regular contract. Regular with
    // 3 becomes 1 flight over 3 days; Charter with 1 becomes 1 flight and 1 day. The returned
    // reference stays valid as more offers are added, because the vector holds pointers.
    ContractInfo& Offer(const std::string& id, ContractType type, int32_t flightsOrDays) {
        AircraftModel* model = DefaultContract::ContractAircraftModel(*ContentPack::Current());
        auto contract = std::make_unique<ContractInfo>(id, model, "SwiftJet", 1000, 2.0, flightsOrDays, GameData::GetAirline("airline_swiftjet"));
        contract->SetContractType(type);
        contract->SetFlightCount(type == ContractType::Regular ? 1 : flightsOrDays);
        contract->SetRegularContractDurationInDays(type == ContractType::Regular ? flightsOrDays : 1);
        contract->SetGameId(id);
        contract->SetNecessaryServicesIds({"fuel"});
        offers_.push_back(std::move(contract));
        // The manager gets a raw pointer, so the contract is stored in offers_ first and stays
        // owned there.
        ContractManager::Register(offers_.back().get());
        return *offers_.back();
    }
    void Open() {
        UIManager::OpenPlanningScreen(false);
        engine::EngineLoop::Step(2);
    }
    // The screen point of a row's timeline at the minute of the day.
    engine::Vector2 PointOf(int row, float minute) const {
        // The timeline's width stands for 1440 minutes. The extra pixel keeps a point on a step's
        // boundary from rounding down into the step before it, and minute 0 inside the row.
        const engine::ui::Rect rect = window_->PlanningRamps().at(static_cast<size_t>(row))->_timeline->ScreenRect();
        return {rect.x + minute / 1440.0f * rect.width + 1, rect.y + rect.height / 2};
    }
    // The integer division drops the time of day: for now_ = 200000 it gives day 2, so an offset
    // of 1 returns 3 * 86400 = 259200.
    int64_t DayStart(int offset) const { return (now_ / kDay + offset) * kDay; }

    UIPlanningManager* window_ = nullptr;
    EngineRamp* ramp_ = nullptr;
    int64_t now_ = 0;
    std::vector<std::unique_ptr<ContractInfo>> offers_;
};

TEST_F(PlanningWindow, TheSidePanelsOpeningResetsTheNewContractsInTheSave) {
    ContractInfo& offer = Offer("offer", ContractType::Charter, 1);
    ASSERT_EQ(ContractDesk::Sign(offer), SignRefusal::None);
    ASSERT_EQ(PlayerContractData::NewContractsAmount(), 1);
    // The count is checked in memory and in the save's table, both before and after opening, since
    // resetting just one would bring the badge back on the next load.
    ASSERT_EQ(Query("SELECT new_contracts FROM notifications;").at(0).at(0), "1");
    Open();
    EXPECT_TRUE(UIPlanningSidePanel::PanelOpened().Value());
    EXPECT_EQ(PlayerContractData::NewContractsAmount(), 0);
    EXPECT_EQ(Query("SELECT new_contracts FROM notifications;").at(0).at(0), "0");
    // The contract's card holds the first slot.
    EXPECT_EQ(window_->GetParts().slots.at(0)->CurrentState(), UIPlanningSlot::State::Held);
    EXPECT_EQ(window_->GetParts().slots.at(0)->ContractId(), "offer");
    // Closed by hand only while the player may.
    UIPlanningSidePanel::SetCanClose(false);
    window_->GetParts().sidePanel->CloseSidePanel(true);
    EXPECT_TRUE(UIPlanningSidePanel::PanelOpened().Value());
    // False marks a close not made by the player's hand, which goes through although closing is
    // still forbidden.
    window_->GetParts().sidePanel->CloseSidePanel(false);
    EXPECT_FALSE(UIPlanningSidePanel::PanelOpened().Value());
}

TEST_F(PlanningWindow, ACardDroppedOnARowsHourPlansItThereAndTellsTheSubjects) {
    ContractInfo& offer = Offer("charter", ContractType::Charter, 1);
    ASSERT_EQ(ContractDesk::Sign(offer), SignRefusal::None);
    Open();
    // Tomorrow, so the chosen hour lies in the future whatever the time of day is now.
    window_->ShowDay(1);
    int selected = 0, success = 0, failed = 0;
    auto a = UIPlanningManager::OnFlightSelected().Subscribe([&](const rx::Unit&) { ++selected; });
    auto b = UIPlanningManager::OnFlightPlanningSuccess().Subscribe([&](const rx::Unit&) { ++success; });
    auto c = UIPlanningManager::OnFlightPlanningFailed().Subscribe([&](const rx::Unit&) { ++failed; });

    // Off the rows: back to its slot.
    window_->BeginContractDrag("charter");
    EXPECT_FALSE(window_->Drop({2, 2}));
    EXPECT_EQ(failed, 1);
    // 10:07 on the first row: the 15-minute step before it.
    window_->BeginContractDrag("charter");
    // Minute 607 falls between the steps at 600 and 615 and is taken down to 600, so the landing
    // is expected 36000 s into the day.
    window_->DragTo(PointOf(0, 607));
    EXPECT_TRUE(window_->Drop(PointOf(0, 607)));
    // Both drags count as a selection, including the one whose drop failed.
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(success, 1);
    const std::vector<PAXFlight*> flights = ContractDesk::PlannedFlights(offer);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights.front()->TheoreticalLandingStartTime(), DayStart(1) + 600 * 60);
    EXPECT_EQ(flights.front()->RampUID(), ramp_->UID());
    EXPECT_TRUE(UIPlanningManager::PlannedFlightsList().Contains(flights.front()));
    // The subjects are static and outlive this test, while the lambdas hold its locals by
    // reference.
    a.Dispose();
    b.Dispose();
    c.Dispose();
}

TEST_F(PlanningWindow, MoreThanEightGhostsLogOnceADrag) {
    ContractInfo& regular = Offer("regular", ContractType::Regular, 3);
    ASSERT_EQ(ContractDesk::Sign(regular), SignRefusal::None);
    // Nine charter flights of other contracts on the day after the shown one, apart from each other.
    const int64_t stay = regular.GetAircraftModel()->AircraftType()->TotalStayDuration();
    // Each flight takes its stay plus a gap of 600 s. With a stay of 3600 s, for example, nine of
    // them would need 37800 of the day's 86400 s.
    ASSERT_LT(9 * (stay + 600), kDay) << "nine short stays fit a day";
    // Ten contracts are signed at once here, the regular one and nine charters, so both limits are
    // raised well above that.
    PlayerContractData::SetUnlockedPlanningSlots(20);
    PlayerContractData::SetContractsToSignLimit(20);
    for (int i = 0; i < 9; ++i) {
        ContractInfo& charter = Offer("charter" + std::to_string(i), ContractType::Charter, 1);
        ASSERT_EQ(ContractDesk::Sign(charter), SignRefusal::None);
        ASSERT_TRUE(ContractDesk::PlanDrop(charter, *ramp_, DayStart(2) + i * (stay + 600)).Ok()) << i;
    }
    // Checks the setup itself: without more than 8 ghosts to show, the rest of the test would
    // prove nothing.
    ASSERT_GT(ramp_->RampPlanning.GetFutureFlightsGhosts(DayStart(1), regular).size(), 8u);
    Open();
    window_->ShowDay(1);
    engine::LogCapture log;
    window_->BeginContractDrag("regular");
    window_->DragTo(PointOf(0, 300));
    // Leaves the rows and comes back, so the ghosts are worked out again within the same drag. The
    // error must still be logged once.
    window_->DragTo({2, 2});
    window_->DragTo(PointOf(0, 400));
    int shown = 0;
    for (const engine::ui::Image* ghost : window_->PlanningRamps().at(0)->_ghosts) shown += ghost->gameObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8);
    const std::vector<std::string> errors = log.Messages(engine::LogType::Error);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string(UIPlanningManager::kTooManyGhostsLog)), 1);
    window_->CancelDrag();
}

TEST_F(PlanningWindow, TheForcedHourSnapsACloseDropAndRefusesAFarOne) {
    const int64_t day = DayStart(1);
    struct Case {
        const char* name;
        std::optional<float> forced;
        int64_t drop;
        std::optional<int64_t> expected;
    };
    // With 10:00 forced, 10:45 and 9:00 both become 10:00, so a full hour early still counts as
    // close. 11:01 is an hour and a minute late and is refused. With nothing forced, 7:15 comes
    // back unchanged.
    const std::vector<Case> cases{
        {"none", std::nullopt, day + 7 * 3600 + 900, day + 7 * 3600 + 900},
        {"close", 10.0f, day + 10 * 3600 + 45 * 60, day + 10 * 3600},
        {"an hour before", 10.0f, day + 9 * 3600, day + 10 * 3600},
        {"far", 10.0f, day + 11 * 3600 + 60, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because resolving a drop uses the forcing up even when the drop
        // is refused.
        if (c.forced) UIPlanningManager::ForcePlanNextFlight(*c.forced);
        EXPECT_EQ(UIPlanningManager::ResolveDrop(day, c.drop), c.expected);
        EXPECT_FALSE(UIPlanningManager::ForcedHour().has_value()) << "either way the forcing ends";
    }
}

TEST_F(PlanningWindow, AFlownFlightShowsItsStatusFromTheSave) {
    ContractInfo& offer = Offer("flown", ContractType::Charter, 1);
    ASSERT_EQ(ContractDesk::Sign(offer), SignRefusal::None);
    ASSERT_TRUE(ContractDesk::PlanDrop(offer, *ramp_, DayStart(1) + 3600).Ok());
    PAXFlight& flight = *ContractDesk::PlannedFlights(offer).front();
    // The words looked for here and below are English, which is why the fixture sets the language.
    EXPECT_NE(UIPlanningManager::FlightDetails(flight).find("planned"), std::string::npos) << UIPlanningManager::FlightDetails(flight);
    flight.SetRealTakeOffEndTime(flight.TheoreticalTakeOffEndTime());
    // The row is tied to the flight by its id, which is how the details find the status once the
    // flight has its real take-off end time.
    auto record = std::make_shared<FlightPerformanceRow>(flight.FlightId(), offer.Id(), 1);
    record->SetCompletionStatus(FlightCompletionStatus::Good);
    ASSERT_TRUE(UserSaveManager::UserSave()->AddFlightPerformance(record));
    const std::string details = UIPlanningManager::FlightDetails(flight);
    EXPECT_NE(details.find("Good"), std::string::npos) << details;
}

TEST_F(PlanningWindow, TheUnlockButtonBuysTheNextSlotAndTellsItsSlot) {
    const PlanningSlotsConfig* slots = Player::PlanningSlots();
    ASSERT_NE(slots, nullptr);
    PlayerContractData::SetUnlockedPlanningSlots(slots->StartingPlanningSlotsCount());
    Open();
    // Slots are counted from 0, so with n unlocked the one at index n is the first locked slot,
    // the next to be bought.
    UIPlanningSlot* locked = window_->GetParts().slots.at(static_cast<size_t>(slots->StartingPlanningSlotsCount()));
    EXPECT_EQ(locked->CurrentState(), UIPlanningSlot::State::Locked);
    std::vector<bool> told;
    auto listening = locked->OnUnlock().Subscribe([&told](const bool& ok) { told.push_back(ok); });
    CurrencyManager::SetAmount(CurrencyManager::GetCurrency(slots->Currency()), 0);
    // A purchase that cannot be paid for returns false and also tells the slot so, which is where
    // the failure in told comes from.
    EXPECT_FALSE(window_->UnlockSlot());
    CurrencyManager::SetAmount(CurrencyManager::GetCurrency(slots->Currency()), 1000);
    EXPECT_TRUE(window_->UnlockSlot());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    // The slot's shown state is read after a refresh, not straight after the purchase.
    window_->Refresh();
    EXPECT_EQ(locked->CurrentState(), UIPlanningSlot::State::Free);
    listening.Dispose();
}

TEST_F(PlanningWindow, ABrokenContractKeepsItsFirstCountAndShowsTheIcon) {
    Open();
    EXPECT_FALSE(window_->GetParts().brokenContractIcon->ActiveSelf());
    UIPlanningManager::AddBrokenContract("broken", 3);
    // A second report for the same contract does not overwrite the first, so the count stays 3 and
    // not 5.
    UIPlanningManager::AddBrokenContract("broken", 5);
    EXPECT_EQ(UIPlanningManager::BrokenContracts().at("broken"), 3);
    // The broken contracts are kept apart from the window, and the refresh brings the icon and its
    // text up to date.
    window_->Refresh();
    EXPECT_TRUE(window_->GetParts().brokenContractIcon->ActiveSelf());
    EXPECT_NE(window_->GetParts().brokenContracts->text().find("broken: 3"), std::string::npos) << window_->GetParts().brokenContracts->text();
}

}  // namespace planning_window_tests
}  // namespace airport
