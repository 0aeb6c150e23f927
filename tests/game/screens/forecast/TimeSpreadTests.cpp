// The time-spread window's parts without drawing: the week timeline's dates, selection and
// events, the saturation markers' runs, the charge levels, the footer's and popups' texts and
// colours, the rows' fold messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/Colors.h"
#include "game/screens/forecast/TimeSpreadModel.h"
#include "game/screens/forecast/UITimeSpread.h"
#include "game/screens/forecast/UITimeline.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

using AircraftFlowSimulator::SaturationTemporalData;

// 2026-06-10, a Wednesday, at 08:30 UTC.
constexpr int64_t kWednesday = 1'781'080'200;

// One record per charge, padded with zeros up to total; a list already longer than total is kept
// whole. Charges({0, 2, 2, 0}, 144) gives 144 records of which two are charged.
std::vector<SaturationTemporalData> Charges(const std::vector<int32_t>& charges, size_t total = 0) {
    std::vector<SaturationTemporalData> data;
    for (int32_t c : charges) data.push_back({c, 0, 0});
    while (data.size() < total) data.push_back({0, 0, 0});
    return data;
}

// A timeline with seven day cells and a counter of its selection events, for tests that drive it
// by direct calls. It owns the object tree and destroys it at the end of the test.
struct Timeline {
    Timeline() {
        object = engine::GameObject::Create("Timeline");
        // Inactive before the component is added, so the timeline gets its cells first and the
        // tests decide when Initialize and Refresh run.
        object->SetActive(false);
        timeline = object->AddComponent<UITimeline>();
        for (int i = 0; i < 7; ++i) {
            engine::GameObject* cell = engine::GameObject::Create("Day" + std::to_string(i), object->transform());
            // The order of the cells is the order of the week: the first is Monday and the last is
            // Sunday.
            timeline->_days.push_back(cell->AddComponent<UITimelineDay>());
        }
        // The callback keeps this struct's address, so a Timeline must stay where it was made and
        // not be copied.
        timeline->SubscribeSelectedDayChanged([this] { ++changes; });
    }
    ~Timeline() { engine::GameObject::DestroyImmediate(object); }
    std::vector<int> Days() const {
        std::vector<int> days;
        for (const UITimelineDay* day : timeline->Days()) days.push_back(day->Date().Day());
        return days;
    }
    int Selected() const { return timeline->SelectedDate().Day(); }

    engine::GameObject* object = nullptr;
    UITimeline* timeline = nullptr;
    int changes = 0;
};

TEST(UITimeline, TheWeekFromMondayAndOneWeekEitherWay) {
    GameEngine::InitGameDate(kWednesday);
    Timeline t;
    t.timeline->Initialize(DateTime(2026, 6, 10, 8, 30, 0, DateTimeKind::Utc));
    t.timeline->Refresh();
    // The 10th is a Wednesday, so its week runs from Monday the 8th to Sunday the 14th.
    EXPECT_EQ(t.Days(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(t.Selected(), 10);
    // Initialize and Refresh together report a single change, not one each.
    EXPECT_EQ(t.changes, 1);
    EXPECT_TRUE(t.timeline->IsInitialDateSelected());

    t.timeline->OnNextWeekButtonClicked();
    EXPECT_EQ(t.Days(), (std::vector<int>{15, 16, 17, 18, 19, 20, 21}));
    // Going forward selects the Monday and not the same weekday, which would be the 17th.
    EXPECT_EQ(t.Selected(), 15);
    EXPECT_EQ(t.changes, 2);
    EXPECT_FALSE(t.timeline->IsInitialDateSelected());
    t.timeline->OnNextWeekButtonClicked();  // the limit
    EXPECT_EQ(t.timeline->CurrentWeekOffset(), 1);
    // A click at the limit leaves the week alone and reports nothing, so listeners do not reload
    // the same day.
    EXPECT_EQ(t.changes, 2);

    t.timeline->OnPreviousWeekButtonClicked();  // back to this week: Wednesday again
    // Back at offset 0 the initial date wins over the cell just selected: the 10th, not Monday the
    // 8th.
    EXPECT_EQ(t.Selected(), 10);
    EXPECT_EQ(t.changes, 3);
    t.timeline->OnPreviousWeekButtonClicked();  // the same cell, a week earlier
    EXPECT_EQ(t.Days(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Going back from the current week keeps the Wednesday cell: 10 - 7 = 3.
    EXPECT_EQ(t.Selected(), 3);
    EXPECT_EQ(t.changes, 4);
    t.timeline->OnPreviousWeekButtonClicked();  // the limit
    EXPECT_EQ(t.timeline->CurrentWeekOffset(), -1);
    EXPECT_EQ(t.changes, 4);
    // No language is loaded here: the texts are their keys.
    EXPECT_EQ(t.timeline->GetWeekDisplayText(), "Time/PreviousWeek");
    t.timeline->_displayWeekNumber = true;
    EXPECT_EQ(t.timeline->GetWeekDisplayText(), "Time/PreviousWeek (24)");
}

TEST(UITimeline, ASundayShowsTheWeekBeforeAndADayChangeMovesTheSelectionOnce) {
    GameEngine::InitGameDate(kWednesday);
    Timeline t;
    // The 14th is a Sunday, the last cell of its week, so the next day has to cross into a new
    // week.
    t.timeline->Initialize(DateTime(2026, 6, 14, DateTimeKind::Utc));
    t.timeline->Refresh();
    EXPECT_EQ(t.Days(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(t.Selected(), 14);
    // Initialising has already raised events, so the day change is measured against this count.
    const int before = t.changes;
    // Sunday's cell to Monday's, then the week is dated again from the new Monday.
    t.timeline->OnEngineDayChanged();
    // The selection moves to another cell and the cells get new dates, yet listeners must hear of
    // one change and not two.
    EXPECT_EQ(t.changes, before + 1);
    EXPECT_EQ(t.Days(), (std::vector<int>{15, 16, 17, 18, 19, 20, 21}));
    EXPECT_EQ(t.Selected(), 15);
    // Compares cell pointers: the selected cell is the first one itself, not merely one with the
    // same date.
    EXPECT_EQ(t.timeline->SelectedDay(), t.timeline->Days()[0]);
    // The initial date moves on with the day, so the new Monday counts as the initial date.
    EXPECT_TRUE(t.timeline->IsInitialDateSelected());
    // Saturday is the last value of the enumeration in .NET order, so the next day has to wrap
    // round to Sunday.
    EXPECT_EQ(UITimeline::GetNextDayOfWeek(DayOfWeek::Saturday), DayOfWeek::Sunday);
}

TEST(TimeSpreadMarkers, OneMarkerPerRunOfEqualNonZeroCharge) {
    const TimeSpreadEquipment runway{"RW1", "Runway", true};
    const DateTime day(2026, 6, 10, DateTimeKind::Utc);
    struct Case {
        std::vector<int32_t> charges;
        size_t total;
        std::vector<std::pair<int, int>> minutes;  // start and end, minutes from midnight
        std::vector<int32_t> markerCharges;
    };
    // A day of 144 records has 10 minutes per record. Charges at positions 1 and 2 therefore cover
    // minutes 10 to 30, as one marker when equal and as two meeting at minute 20 when they differ.
    // A list of just two charged records gives no marker, nor does an empty one.
    const std::vector<Case> cases{
        {{0, 2, 2, 0}, 144, {{10, 30}}, {2}},
        {{0, 2, 3, 0}, 144, {{10, 20}, {20, 30}}, {2, 3}},
        {{2, 2}, 2, {}, {}},
        {{}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const auto runs = TimeSpreadCharges::MarkerRuns(runway, Charges(c.charges, c.total), day);
        // Stops the test on a wrong count, because the loop below uses the same index for the
        // expected lists.
        ASSERT_EQ(runs.size(), c.minutes.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].start, day.AddMinutes(c.minutes[i].first));
            // The end is where the last record of the run ends, not where it starts: the record at
            // position 2 starts at minute 20 and ends at 30.
            EXPECT_EQ(runs[i].end, day.AddMinutes(c.minutes[i].second));
            EXPECT_EQ(runs[i].charge, c.markerCharges[i]);
            EXPECT_EQ(runs[i].equipment.uid, "RW1");
        }
    }
}

TEST(TimeSpreadCharges, LevelsColoursDurationsAndGauge) {
    // Both thresholds are inclusive: 3 is already a warning and 4 already a danger, and larger
    // charges stay at danger.
    for (auto [charge, level] : {std::pair{0, ChargeLevel::Normal}, std::pair{2, ChargeLevel::Normal}, std::pair{3, ChargeLevel::Warning},
                                 std::pair{4, ChargeLevel::Danger}, std::pair{9, ChargeLevel::Danger}})
        EXPECT_EQ(TimeSpreadCharges::Level(charge, 3, 4), level) << charge;
    EXPECT_EQ(TimeSpreadCharges::LevelColor(ChargeLevel::Warning), Colors::NeutralValue);

    AircraftTimeSpreadConfig config;
    config._simulationRecordInterval = 600;
    // At 600 seconds per record the results stand for two, one and two records. They add up to 50
    // minutes, so one of the six records is counted in none of them.
    const auto durations = TimeSpreadCharges::InformationDurations(Charges({0, 1, 2, 3, 4, 5}), config);
    EXPECT_EQ(durations.runwayDailyDuration, "20mn");
    EXPECT_EQ(durations.peekTimeDuration, "10mn");
    EXPECT_EQ(durations.flightDelayRisk, "20mn");
    // The interval is cut to whole minutes before it is multiplied: 59 seconds give 0, so 7
    // records give 0, although 7 * 59 = 413 seconds is more than 6 minutes.
    EXPECT_EQ(TimeSpreadCharges::FormattedCharge(7, 59), "0mn");
    EXPECT_EQ(TimeSpreadCharges::GaugeText(37), "37%");

    AircraftFlowSimulator::AircraftFlowSimulationResult result;
    result.TotalSaturation = {{"RW1", 0.999f}, {"TW1", 0.5f}};
    // The share is cut and not rounded, so 0.999 reads as 99 and 100 is kept for a full
    // saturation.
    EXPECT_EQ(TimeSpreadCharges::ChargePercentage(result, "RW1"), 99);
    EXPECT_EQ(TimeSpreadCharges::ChargePercentage(result, "TW1"), 50);
    // An equipment the result does not know counts as 0 and is no error.
    EXPECT_EQ(TimeSpreadCharges::ChargePercentage(result, "none"), 0);
}

TEST(TimeSpreadCharges, TheSaturationPopupsSentences) {
    const DateTime day(2026, 6, 10, DateTimeKind::Utc);
    // From 09:10 to 09:40 with a charge equal to the warning threshold, the lowest that opens the
    // popup.
    SaturationInfo info{{"RW1", "Runway", true}, day.AddMinutes(9 * 60 + 10), day.AddMinutes(9 * 60 + 40), 3};
    EXPECT_FALSE(TimeSpreadCharges::OpensPopup(2, 3));
    EXPECT_TRUE(TimeSpreadCharges::OpensPopup(3, 3));
    auto texts = TimeSpreadCharges::SaturationPopupTexts(info, 3, 4);
    EXPECT_TRUE(texts.lowRiskImage);
    EXPECT_FALSE(texts.highRiskImage);
    EXPECT_EQ(texts.title, "Alert Runway saturation");
    EXPECT_EQ(texts.saturationProjection, "<color=#F59C17FF>Saturation Projection: 3 aircraft</color>");
    EXPECT_EQ(texts.saturationInformation,
              "This <color=#FFE400FF>Wednesday</color> between <color=#FFE400FF>09h10</color> and <color=#FFE400FF>09h40</color> there is a "
              "<color=#F59C17FF>low risk</color> of saturation for the Runway");
    EXPECT_EQ(texts.riskInformation, "");
    // One more aircraft reaches the danger threshold of 4, which swaps the image, the colour and
    // the wording together.
    info.charge = 4;
    texts = TimeSpreadCharges::SaturationPopupTexts(info, 3, 4);
    EXPECT_FALSE(texts.lowRiskImage);
    EXPECT_TRUE(texts.highRiskImage);
    EXPECT_EQ(texts.saturationProjection, "<color=#FF0C0CFF>Saturation Projection: 4 aircraft</color>");
    EXPECT_NE(texts.saturationInformation.find("<color=#FF0C0CFF>high risk</color>"), std::string::npos);
    // Below both thresholds the colour is plain white.
    EXPECT_EQ(TimeSpreadCharges::LevelRiskColor(1, 3, 4), (engine::Color{1, 1, 1, 1}));
}

TEST(TimeUtility, PositionsAndWidthsOnTheDayAxis) {
    // The axis covers 24 hours, so 960 wide is 40 per hour and 08:30 lies at 8.5 * 40 = 340. The
    // date does not count, just the time of day.
    EXPECT_FLOAT_EQ(TimeUtility::GetPositionFromTime(int64_t{kWednesday}, 960), 8.5f * 40);
    // Here the argument is a duration in seconds: 3600 is one hour, or 40.
    EXPECT_FLOAT_EQ(TimeUtility::GetWidth(3600.0f, 960), 40);
    engine::LogCapture log;
    const DateTime day(2026, 6, 10, DateTimeKind::Utc);
    // A start after the end is reported as an error and still gives a width, minus one hour or
    // -40, so callers must be ready for a negative value.
    EXPECT_FLOAT_EQ(TimeUtility::GetWidth(day.AddHours(2), day.AddHours(1), 960), -40);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TimeUtility::kStartAfterEndError));
}

TEST(UITimeSpreadEquipment, ARowWithoutRampsIgnoresItsFoldButtonAndARowWithOneTellsItsState) {
    engine::GameObject* object = engine::GameObject::Create("Row");
    auto* row = object->AddComponent<UITimeSpreadEquipment>();
    row->SetEquipment({"TW1", "Taxiway", false});
    std::vector<std::string> messages;
    // The expanded message carries the row that sent it, which lets a listener tell the rows
    // apart; the folded message carries nothing.
    const auto expanded = platform::Messenger::AddListener<UITimeSpreadEquipment*>(
        BroadcastEvents::TimeSpreadEquipmentExpanded, [&](UITimeSpreadEquipment* r) { messages.push_back(r == row ? "expanded" : "other"); });
    const auto folded = platform::Messenger::AddListener<>(BroadcastEvents::TimeSpreadEquipmentFolded, [&] { messages.push_back("folded"); });
    // With no ramps there is nothing to unfold, so the click changes no state and sends no
    // message.
    row->OnExpandButtonClicked();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(row->Unfolded);

    AircraftSimuData record;
    record.FlightId = "F1";
    record.RampUID = "R1";
    // The taxiway is this row's own equipment, and the ramp id is the one registered just below.
    // Both links are needed for the flight to appear under this row.
    record.TaxiwayUID = "TW1";
    // Without a scene, the registry's ramps.
    EngineRamp ramp;
    ramp.SetUID("R1");
    // Registered before SetFlights, which looks up the record's ramp by its id.
    SimulationEngine::AddNewEngineBuildable(&ramp);
    row->SetFlights({record});
    ASSERT_EQ(row->Ramps().size(), 1u);
    EXPECT_EQ(row->Ramps()[0]->GetFlights().size(), 1u);
    // Receiving flights makes the ramp rows but leaves the row folded until the button is clicked.
    EXPECT_FALSE(row->Unfolded);
    row->OnExpandButtonClicked();
    EXPECT_TRUE(row->Unfolded);
    row->OnExpandButtonClicked();
    // One message per click, in the order of the clicks, and none from the first click or from
    // SetFlights.
    EXPECT_EQ(messages, (std::vector<std::string>{"expanded", "folded"}));
    // The messenger is shared and both listeners refer to local variables, so they are removed
    // before the test returns.
    platform::Messenger::RemoveListener(BroadcastEvents::TimeSpreadEquipmentExpanded, expanded);
    platform::Messenger::RemoveListener(BroadcastEvents::TimeSpreadEquipmentFolded, folded);
    engine::GameObject::DestroyImmediate(object);
}

}  // namespace
}  // namespace airport
