// The track-record window over a new save and the default pack: a contract's history read from
// the save and the live flights (each flight once), its general table's rows, order and outcome
// filters, the break-down lines of a broken contract, the airline filters as the player and the
// tutorial select them, and the contract details marking their feature used.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/contracts/TrackRecordHistory.h"
#include "game/screens/contracts/UITrackRecord.h"
#include "game/screens/framework/NavigationButtons.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/UsedFeatureRow.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/RampPlanning.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "platform/localization/Localization.h"
#include "game/screens/support/EnglishTexts.h"

namespace airport {
namespace track_record_window_tests {
namespace {

// Times in these tests are in seconds.
constexpr int64_t kHour = 3600;

// Opens a new save, loads the default pack and builds the running UI with a track-record window in
// it. The fixture owns the contracts, flights and planning, because the game's managers are handed
// plain pointers to them.
class TrackRecordWindow : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        // The pack comes first: the aircraft model below and the airlines that Sign looks up are
        // read from it.
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        testing::LoadEnglishTexts();
        platform::Localization::SetLanguage("English");
        rig = std::make_unique<testing::EngineRig>();
        model = dynamic_cast<AircraftModel*>(ContentPack::Current()->Find("aircraft_model_regional_72"));
        ASSERT_NE(model, nullptr);
        // The feature starts as unused, so a test can see the moment the contract details mark it
        // used.
        PlayerData::SetFeatureRows({UsedFeatureRow(UITrackRecord::kUsedFeature, false)});
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        window = UITrackRecord::CreateInScene(ui->transform());
        engine::EngineLoop::Step(2);
    }
    void TearDown() override {
        // The planning was given pointers to the flights, so it goes before them. The contracts
        // stay until the fixture itself is destroyed, after the save has been torn down.
        planning.reset();
        flights.clear();
        OpenSave::TearDown();
    }

    // A signed charter of the airline with that many flights.
    std::shared_ptr<PlayerContractRow> Sign(const std::string& id, const std::string& airline, int32_t flightCount) {
        // The contract pays 2 a passenger and 500 a flight, the figures behind the earnings that
        // Perform writes.
        auto contract = std::make_unique<ContractInfo>(id, model, airline, 500, 2.0, flightCount, GameData::GetAirline(airline));
        contract->SetContractType(ContractType::Charter);
        // The manager gets a plain pointer, through which Plan and Perform later find the contract
        // by id. Moving the unique_ptr into the vector below does not move the contract, so that
        // pointer stays valid.
        ContractManager::Register(contract.get());
        EXPECT_TRUE(PlayerContractData::AddSignedContract(*contract));
        contracts.push_back(std::move(contract));
        return PlayerContractData::GetContractRowById(id);
    }
    // Planned flights of the contract (their rows written), landing an hour apart from `firstLanding`;
    // flown ones carry a take-off end.
    std::vector<PAXFlight*> Plan(const std::string& contractId, int count, int64_t firstLanding, bool flown) {
        std::vector<PAXFlight*> planned;
        for (int i = 0; i < count; ++i) {
            // With a first landing ten hours before now and four flights, the landings fall 10, 9,
            // 8 and 7 hours before it.
            const int64_t landing = firstLanding + i * kHour;
            // A flown flight gets its landing time a second time and an end half an hour after it;
            // for any other both are 0, meaning not yet happened.
            flights.push_back(std::make_unique<PAXFlight>(std::string(), "ramp_1", ContractManager::GetContract(contractId), landing,
                                                          flown ? landing : 0, flown ? landing + 1800 : 0));
            // The pointers handed back stay good when the vector grows, since only the unique_ptrs
            // move. They last until TearDown clears the flights.
            planned.push_back(flights.back().get());
        }
        // One planning serves the whole test, so a later call adds its flights beside the earlier
        // ones.
        if (!planning) planning = std::make_unique<RampPlanning>();
        EXPECT_TRUE(planning->AddNewFlightsToPlanning(planned));
        return planned;
    }
    // Its earnings: 2 a passenger and 500 a take-off.
    void Perform(const PAXFlight& flight, const std::string& contractId, int32_t number, FlightCompletionStatus status, int64_t boarded = 100,
                 int64_t breakPenalty = 0, int32_t breakCancelled = 0) {
        auto row = std::make_shared<FlightPerformanceRow>(flight.FlightId(), contractId, number);
        row->SetCompletionStatus(status);
        // The default 100 passengers earn 2 * 100 + 500 = 700, and 500 passengers earn 1,500.
        row->SetEarnings(boarded, *ContractManager::GetContract(contractId), 0, 0);
        // Break info is set only when asked for, so an ordinary performance carries none.
        if (breakPenalty > 0 || breakCancelled > 0) row->SetContractBreakInfo(breakPenalty, breakCancelled);
        ASSERT_TRUE(save->AddFlightPerformance(row));
    }
    // Reads one cell of every visible row from top to bottom, so filters and sorting show in the
    // result. Cell 0 is the flight number, 1 the state and 3 the earnings.
    static std::vector<std::string> Column(const UITrackRecord& window, int cell) {
        std::vector<std::string> out;
        for (const TrackRecordGeneralRow* row : window.Table()->VisibleRows()) out.push_back(row->Data().cells[cell]);
        return out;
    }
    void Click(CustomToggle* toggle) {
        // A null toggle fails the test and leaves only this helper, before the pointer is used;
        // the test body goes on.
        ASSERT_NE(toggle, nullptr);
        toggle->OnPointerClick();
    }

    std::unique_ptr<testing::EngineRig> rig;
    AircraftModel* model = nullptr;
    RunningGameUi* ui = nullptr;
    UITrackRecord* window = nullptr;
    std::vector<std::unique_ptr<ContractInfo>> contracts;
    std::vector<std::unique_ptr<PAXFlight>> flights;
    std::unique_ptr<RampPlanning> planning;
};

TEST_F(TrackRecordWindow, AContractsFlightsShowOnceInOrderWithTheOneInProgressTheNextPlannedAndTheFirstUnplanned) {
    const auto contract = Sign("C1", "airline_horizon", 10);
    // A fixed moment that the flights are placed around, so the landings do not depend on when the
    // test runs.
    const int64_t now = 1'700'000'000;
    const std::vector<PAXFlight*> flown = Plan("C1", 4, now - 10 * kHour, true);
    // The fifth has landed: its aircraft is in the airport.
    PAXFlight* landed = Plan("C1", 1, now - kHour, false).front();
    EngineAircraft aircraft(*landed, nullptr, engine::Vector3());
    // The engine is given the address of a local aircraft, so it is removed again at the end of
    // the test, before the aircraft goes out of scope.
    SimulationEngine::AddAircraft(&aircraft);
    // Flights 6 and 7 of the contract. Both count as planned, but only the nearer one gets a row.
    Plan("C1", 2, now + 5 * kHour, false);
    Perform(*flown[0], "C1", 1, FlightCompletionStatus::Good);
    // 500 passengers set this flight's earnings apart from the others; the earnings column is
    // checked against it below.
    Perform(*flown[1], "C1", 2, FlightCompletionStatus::Perfect, 500);
    Perform(*flown[2], "C1", 3, FlightCompletionStatus::Warning);
    Perform(*flown[3], "C1", 4, FlightCompletionStatus::Cancelled, 0);

    // Opened by its button, as from the management list.
    engine::GameObject* buttonObject = engine::GameObject::Create("OpenTrackRecordButton");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    buttonObject->AddComponent<OpenTrackRecordButton>();
    // Gives the new button component a frame before the click is sent.
    engine::EngineLoop::Step(1);
    button->onClick.Invoke();
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(window->IsWindowVisible());
    ASSERT_EQ(window->Contracts().size(), 1u);
    // Opening the list is not enough to mark the feature; showing one contract's details does it.
    EXPECT_FALSE(PlayerData::GetFeatureRow(UITrackRecord::kUsedFeature)->HasBeenUsed().Value()) << "no details yet";

    ASSERT_TRUE(window->ShowContractDetails("C1"));
    EXPECT_TRUE(PlayerData::GetFeatureRow(UITrackRecord::kUsedFeature)->HasBeenUsed().Value());
    const TrackRecordHistory& history = window->Table()->History();
    EXPECT_EQ(history.past.size(), 4u);
    EXPECT_EQ(history.current.size(), 1u);
    EXPECT_EQ(history.planned.size(), 2u) << "the flown and the landed flights are not planned";
    // 10 - (4 + 1 + 2) = 3. A flight counted in two of the lists would make this too low.
    EXPECT_EQ(history.remainingFlights, 3) << "10 flights, 7 of them planned, in progress or flown";
    // Four flown, one in progress, the next planned (flight 6), the first still to plan (10 - 3 + 1 = 8).
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"#1", "#2", "#3", "#4", "#5", "#6", "#8"}));
    // Seven rows stand for ten flights: the second planned flight and the last two still to plan
    // get none.
    EXPECT_EQ(Column(*window, 1), (std::vector<std::string>{"Good", "Perfect", "Warning", "Cancelled", "In progress", "Planned", "To plan"}));
    EXPECT_EQ(window->Table()->Rows()[4]->Data().contract, contract.get()) << "the table's own contract";
    // The second row is the flight with 500 passengers: 2 * 500 + 500 = 1,500.
    EXPECT_EQ(Column(*window, 3)[1], "<sprite=0>1,500");

    // The outcome filters, as the player taps them; the all filter brings every row back.
    const auto& filters = window->GetParts()._outcomeFilters;
    // One toggle for each outcome filter, indexed by the TrackRecordFilters constants; their order
    // in the list has to match those values.
    ASSERT_EQ(filters.size(), 4u);
    Click(filters[TrackRecordFilters::Success]);
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"#1", "#2"}));
    // Choosing one outcome switches the all toggle off, so the toggles act as one group.
    EXPECT_FALSE(filters[TrackRecordFilters::All]->Selected());
    Click(filters[TrackRecordFilters::Neutral]);
    // Only the Warning flight is neutral. Rows in progress, planned or still to plan have no
    // outcome and drop out of all three outcome filters.
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"#3"}));
    Click(filters[TrackRecordFilters::Failure]);
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"#4"}));
    // Shown again, the table keeps the filter and reads the history anew.
    window->ShowContractDetails("C1");
    EXPECT_EQ(Column(*window, 0), (std::vector<std::string>{"#4"}));
    Click(filters[TrackRecordFilters::All]);
    EXPECT_EQ(Column(*window, 0).size(), 7u);
    // The rows stand one under the other in their order.
    const auto rows = window->Table()->VisibleRows();
    // The positions are read only after another frame, which lets the layout place the rows that
    // came back with the filter.
    engine::EngineLoop::Step(1);
    // The first row sits at the top edge, and y falls going down, so the second row's y is the
    // smaller one.
    EXPECT_LT(rows[0]->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, 0.5f);
    EXPECT_LT(rows[1]->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y, rows[0]->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y);

    // The flight column sorts: its first tap shows the latest flight first.
    const auto& columns = window->Table()->_header->_columnHeaders;
    ASSERT_FALSE(columns.empty());
    // The first tap sorts downwards, which puts the unplanned flight, #8, on top.
    columns[0]->_button->onClick.Invoke();
    EXPECT_EQ(Column(*window, 0).front(), "#8");

    // Once its flight has a performance, the aircraft still leaving counts as flown only: the
    // shown details read it within a second.
    Perform(*landed, "C1", 5, FlightCompletionStatus::Good);
    // Two steps of 0.25 make half a second, too short for the next reading; three more bring the
    // total to 1.25 seconds, past the one-second interval.
    engine::EngineLoop::Step(2, 0.25);
    EXPECT_EQ(window->Table()->History().current.size(), 1u) << "not read yet";
    engine::EngineLoop::Step(3, 0.25);
    // The aircraft is still registered with the engine here, so it is the stored performance that
    // takes the flight out of the current list.
    EXPECT_EQ(window->Table()->History().current.size(), 0u);
    EXPECT_EQ(window->Table()->History().past.size(), 5u);
    // Still seven: five flown, none in progress, one planned and one still to plan.
    EXPECT_EQ(window->Table()->RowCount(), 7);
    SimulationEngine::RemoveAircraft(&aircraft);
    engine::Object::Destroy(buttonObject);
}

TEST_F(TrackRecordWindow, ABrokenContractShowsItsBreakDownLinesLastAndARowTheSaveCannotReadIsLeftOut) {
    const auto contract = Sign("C2", "airline_horizon", 6);
    const int64_t now = 1'700'000'000;
    // Three of the six flights are flown; the other three are never planned.
    const std::vector<PAXFlight*> flown = Plan("C2", 3, now - 10 * kHour, true);
    Perform(*flown[0], "C2", 1, FlightCompletionStatus::Good);
    // The break carries a penalty of 1500 and 2 cancelled flights, from which the two closing
    // lines are built.
    Perform(*flown[1], "C2", 2, FlightCompletionStatus::Break, 0, 1500, 2);
    Perform(*flown[2], "C2", 3, FlightCompletionStatus::Danger);
    // The end is saved on the contract before it is listed among the completed ones.
    contract->SaveContractEnd(true, now, 0, 0, 2);
    PlayerContractData::AddCompletedContract(contract, true);
    // A stored status this build cannot read: the save reports the row and skips it.
    Sql("UPDATE flight_performance SET flight_completion_status = 'Sideways' WHERE flight_id = '" + flown[2]->FlightId() + "'");

    // The window opens after the stored row was changed, so the history it reads already lacks the
    // third flight.
    UIManager::OpenTrackRecordScreen(true);
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(window->ShowContractDetails("C2"));
    // 6 flights less the 2 readable ones would leave some to plan; the ended contract sets this to
    // 0, so no "To plan" row appears either.
    EXPECT_EQ(window->Table()->History().remainingFlights, 0) << "an ended contract has nothing to plan";
    const std::vector<std::string> states = Column(*window, 1);
    // Two readable flights and the two closing lines.
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], "Good");
    EXPECT_EQ(states[1], "Broken down");
    EXPECT_EQ(states[2], "Contract broken: <sprite=0>1,500 penalty");
    EXPECT_EQ(states[3], "2 flights cancelled");
    EXPECT_EQ(Column(*window, 0)[1], "#2");
    const auto& filters = window->GetParts()._outcomeFilters;
    Click(filters[TrackRecordFilters::Failure]);
    // Both closing lines count as failures and stay below the flight that broke the contract.
    EXPECT_EQ(Column(*window, 1), (std::vector<std::string>{"Broken down", "Contract broken: <sprite=0>1,500 penalty", "2 flights cancelled"}));
    Click(filters[TrackRecordFilters::Neutral]);
    // No flight with a Warning is left, so the filter gives an empty table rather than falling
    // back to all rows.
    EXPECT_TRUE(Column(*window, 1).empty());
}

TEST_F(TrackRecordWindow, TheAirlineFiltersFollowThePlayerAndTheTutorialsActiveAirline) {
    Sign("H1", "airline_horizon", 3);
    // Swiftjet gets two contracts, so the test can see that an airline has one toggle however many
    // contracts it has.
    Sign("S1", "airline_swiftjet", 3);
    Sign("S2", "airline_swiftjet", 3);
    // Before the window was ever shown, the tutorial picks an airline: its toggle is there.
    window->SetTrackRecordAirline("airline_swiftjet");
    EXPECT_EQ(window->ActiveAirline(), "airline_swiftjet");
    UIManager::OpenTrackRecordScreen(true);
    engine::EngineLoop::Step(2);
    std::vector<std::string> filters = window->AirlineFilters();
    // The all filter, whose id is the empty string, and one for each of the two airlines.
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0], "");
    // The all filter has to stand first; the order of the airlines after it is not fixed here, so
    // only that part is sorted before comparing.
    std::sort(filters.begin() + 1, filters.end());
    EXPECT_EQ(filters[1], "airline_horizon");
    EXPECT_EQ(filters[2], "airline_swiftjet");
    EXPECT_EQ(window->ActiveAirline(), "airline_swiftjet") << "the opening keeps the selected airline";
    ASSERT_EQ(window->Contracts().size(), 2u);
    for (const auto& contract : window->Contracts()) EXPECT_EQ(contract->Info()->GetAirline()->Id(), "airline_swiftjet");

    // An airline without a contract has no toggle: nothing changes.
    window->SetActiveAirline(GameData::GetAirline("airline_oceania"));
    // A null airline would have switched to all airlines, as the next block shows, so the
    // unchanged filter means the airline was found but has no toggle.
    EXPECT_EQ(window->ActiveAirline(), "airline_swiftjet");
    // An unknown id is ignored; it does not count as choosing none.
    window->SetTrackRecordAirline("no_such_airline");
    EXPECT_EQ(window->ActiveAirline(), "airline_swiftjet");
    // None: all airlines.
    window->SetActiveAirline(nullptr);
    EXPECT_EQ(window->ActiveAirline(), "");
    // One contract of Horizon and two of Swiftjet.
    EXPECT_EQ(window->Contracts().size(), 3u);

    // The player's tap on an airline's toggle; the all toggle goes off.
    ASSERT_TRUE(window->ShowContractDetails("S1"));
    engine::Transform* holder = window->GetParts()._airlineFilters;
    CustomToggle* horizon = nullptr;
    CustomToggle* all = nullptr;
    // The toggles are found by object name: the prefix "TrackRecordAirline_" with the airline's
    // id, and a constant for the all toggle. Renaming these objects breaks the search.
    for (int i = 0; i < holder->ChildCount(); ++i) {
        engine::GameObject* child = holder->GetChild(i)->gameObject();
        if (child->Name() == "TrackRecordAirline_airline_horizon") horizon = child->GetComponent<CustomToggle>();
        if (child->Name() == UITrackRecord::kAllAirlinesToggle) all = child->GetComponent<CustomToggle>();
    }
    ASSERT_NE(all, nullptr);
    Click(horizon);
    EXPECT_EQ(window->ActiveAirline(), "airline_horizon");
    EXPECT_FALSE(all->Selected());
    // Only H1 belongs to Horizon, so S1, whose details were showing, leaves the list.
    ASSERT_EQ(window->Contracts().size(), 1u);
    EXPECT_EQ(window->DetailedContract(), "") << "the detailed contract is not listed any more";
    // Details open only for a contract that the current filter lists.
    EXPECT_FALSE(window->ShowContractDetails("S1"));
}

TEST(TrackRecordHistory, AFlightReadTwiceCountsOnce) {
    std::vector<FlightPerformanceRow> rows;
    rows.emplace_back("f2", "c", 2);
    rows.emplace_back("f1", "c", 1);
    rows.emplace_back("f2", "c", 2);
    // The double is dropped and the rest comes back in flight order: f2 was read first, yet f1
    // leads the result.
    const std::vector<FlightPerformanceRow> once = TrackRecordHistory::OncePerFlight(rows);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].FlightId(), "f1");
    EXPECT_EQ(once[1].FlightId(), "f2");
}

}  // namespace
}  // namespace track_record_window_tests
}  // namespace airport
