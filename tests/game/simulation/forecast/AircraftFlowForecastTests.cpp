// The aircraft-flow forecast on the small airfield: the model it copies, the day loop's steps and
// records, the runway queues, the taxiway's nodes and one-way taxilane, the ramps' parkings, the
// general-aviation cycle, and a whole planned day against its golden file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/simulation/core/AircraftConfigData.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"
#include "game/simulation/forecast/ForecastDump.h"
#include "game/simulation/forecast/support/ForecastAirfield.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using namespace AircraftFlowSimulator;
using testing::ForecastAirfield;

constexpr int64_t D = ForecastAirfield::kDay;
constexpr int64_t kSixAm = 6 * 3600;

AircraftFlowSimulationResult RunDay(const ForecastAirfield& field, int64_t step = 10, int64_t interval = 600) {
    return AircraftFlowSimulationMain::Run(D, step, interval, field.Schedule());
}

const AircraftSimuData* Record(const AircraftFlowSimulationResult& result, const std::string& flightId) {
    for (const AircraftSimuData& data : result.AircraftSimuDatas)
        if (data.FlightId == flightId) return &data;
    return nullptr;
}

int32_t Peak(const AircraftFlowSimulationResult::SaturationList& list) {
    int32_t peak = 0;
    for (const SaturationTemporalData& record : list) peak = std::max(peak, record.MaxAircraft);
    return peak;
}

TEST(AircraftFlowForecast, SecondRunwayAndTaxiwayAreModelledButStayAtZero) {
    ForecastAirfield field;
    EngineRunway second;
    second.SetUID("RW2");
    EngineTaxiway secondTaxiway;
    secondTaxiway.SetUID("TW2");
    SimulationEngine::AddNewEngineBuildable(&second);
    SimulationEngine::AddNewEngineBuildable(&secondTaxiway);
    field.PlanDay();

    const AircraftFlowSimulationResult result = RunDay(field);
    ASSERT_EQ(result.SaturationData.size(), 4u);
    EXPECT_EQ(result.SaturationData[0].first, "RW1");
    EXPECT_EQ(result.SaturationData[1].first, "RW2");
    EXPECT_EQ(result.SaturationData[2].first, "TW1");
    EXPECT_EQ(result.SaturationData[3].first, "TW2");
    EXPECT_GT(Peak(*result.FindSaturation("TW1")), 0);
    for (const char* idle : {"RW2", "TW2"}) {
        for (const SaturationTemporalData& record : *result.FindSaturation(idle)) {
            EXPECT_EQ(record.MaxAircraft, 0) << idle;
            EXPECT_EQ(record.AircraftDelayed, 0) << idle;
            EXPECT_EQ(record.AircraftTotalDelayInSec, 0) << idle;
        }
        EXPECT_EQ(*result.FindTotalSaturation(idle), 0.0f) << idle;
    }

    const Airport airport({}, AircraftConfigData::GetAircraftSpeedInfo(), AircraftConfigData::GetGeneralAviationInfo());
    EXPECT_EQ(airport.GetSaturationElement("TW2"), airport.GetTaxiway("TW2"));
    EXPECT_EQ(airport.GetSaturationElement("RW1"), airport.GetRunway("RW1"));
    EXPECT_EQ(airport.GetSaturationElement("nowhere"), nullptr);
    // Every taxiway shares the airport's ramp list and the first runway.
    EXPECT_EQ(&airport.GetTaxiways()[1]->Ramps(), &airport.GenericRamps());
    EXPECT_EQ(airport.GetTaxiways()[1]->FirstRunway(), airport.GetRunway("RW1"));
    ASSERT_EQ(airport.GenericRamps().size(), 3u);
    EXPECT_EQ(airport.GenericRamps()[2]->UID(), "GA1");  // passenger ramps first
}

TEST(AircraftFlowForecast, RampEntriesAndNodesAreCopiedAtConstruction) {
    ForecastAirfield field;
    const Airport airport({}, AircraftConfigData::GetAircraftSpeedInfo(), AircraftConfigData::GetGeneralAviationInfo());
    field.r2Entry.SetPosition({0, 0, 999});
    field.graph.links[0]->SetPosition({1, 2, 3});
    EXPECT_EQ(airport.GetRamps()[1]->EnterPosition(), (engine::Vector3{520, 0, 100}));
    EXPECT_TRUE(airport.GetRamps()[0]->IsOnTaxiLane());
    EXPECT_FALSE(airport.GetRamps()[1]->IsOnTaxiLane());

    const auto& nodes = airport.GetTaxiways()[0]->Nodes();
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[0]->Position(), (engine::Vector3{600, 0, 40}));
    // X A H T E Y: only H waits before the taxilane, only E ends it for outbound aircraft.
    const std::vector<std::pair<bool, bool>> flags{{false, false}, {false, false}, {true, false},
                                                   {false, false}, {false, true},  {false, false}};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->IsNodeBeforeTaxilaneIn(), flags[i].first) << i;
        EXPECT_EQ(nodes[i]->IsEndOfTaxilaneOut(), flags[i].second) << i;
    }
    const TaxiwayNode none(nullptr);
    EXPECT_FALSE(none.IsNodeBeforeTaxilaneIn());
    EXPECT_FALSE(none.IsEndOfTaxilaneOut());
}

TEST(AircraftFlowForecast, NodeErrorsAreLoggedAndLeaveTheNodeAsItWas) {
    ForecastAirfield field;
    TaxiwayNode node(field.graph.links[0].get());
    ForecastRunContext context;
    PAXFlight& flight = field.Flight("F1", "R1", 0);
    AircraftFlowSimulator::Aircraft first(nullptr, flight, "a");
    AircraftFlowSimulator::Aircraft second(nullptr, flight, "b");
    engine::LogCapture log;
    node.AddAircraftOnNode(&first);
    node.AddAircraftOnNode(&second);
    EXPECT_EQ(node.CurrentAircraft(), &first);
    node.RemoveAircraftFromNode(&second);
    EXPECT_EQ(node.CurrentAircraft(), &first);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TaxiwayNode::kOccupiedError));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, TaxiwayNode::kNotMatchingError));
}

TEST(AircraftFlowForecast, TheLoopRecordsFromTheDayStartToTheNextMidnight) {
    // No flights and no general-aviation ramp: every record is empty.
    ForecastAirfield field(false);
    struct Case {
        int64_t step, interval;
        size_t records;
    };
    for (const Case& c : {Case{60, 900, 97}, Case{10, 600, 145}, Case{600, 600, 145}}) {
        const AircraftFlowSimulationResult result = RunDay(field, c.step, c.interval);
        ASSERT_EQ(result.TimeStamps.size(), c.records) << c.step;
        for (size_t i = 0; i < c.records; ++i) EXPECT_EQ(result.TimeStamps[i], D + static_cast<int64_t>(i) * c.interval);
        for (const auto& [uid, list] : result.SaturationData) {
            EXPECT_EQ(list.size(), c.records) << uid;
            EXPECT_EQ(Peak(list), 0) << uid;
        }
        EXPECT_TRUE(result.AircraftSimuDatas.empty());
        EXPECT_TRUE(result.GeneralAviationAircraftSimuDatas.empty());
    }
}

TEST(AircraftFlowForecast, TotalSaturationIsTheShareOfBusyRecords) {
    ForecastAirfield field;
    field.PlanDay();
    const AircraftFlowSimulationResult result = RunDay(field, 60, 900);
    ASSERT_EQ(result.TimeStamps.size(), 97u);
    for (const auto& [uid, list] : result.SaturationData) {
        int busy = 0;
        for (const SaturationTemporalData& record : list) busy += record.MaxAircraft > 0;
        EXPECT_FLOAT_EQ(*result.FindTotalSaturation(uid), static_cast<float>(busy) / 97.0f) << uid;
    }
    EXPECT_GT(*result.FindTotalSaturation("TW1"), 0.0f);
}

TEST(AircraftFlowForecast, TwoLandingsInOneStepQueueAndTaxiThroughTheTaxilane) {
    ForecastAirfield field(false);
    field.Flight("F1", "R1", kSixAm);  // through the taxilane
    field.Flight("F2", "R2", kSixAm);
    const int64_t L = D + kSixAm;
    const AircraftFlowSimulationResult result = RunDay(field);
    const AircraftSimuData* f1 = Record(result, "F1");
    const AircraftSimuData* f2 = Record(result, "F2");
    ASSERT_NE(f1, nullptr);
    ASSERT_NE(f2, nullptr);
    // The first takes the runway in its step; the second waits a step in the landing queue.
    EXPECT_EQ(f1->LandingStartTime, L);
    EXPECT_EQ(f1->LandingEndTime, L);
    EXPECT_EQ(f2->LandingStartTime, L);
    EXPECT_EQ(f2->LandingEndTime, L + 10);
    // One node a step: F1 X A H T, F2 X A one step behind; both park at the end of their arrival step.
    EXPECT_EQ(f1->ParkingStartTime, L + 40);
    EXPECT_EQ(f2->ParkingStartTime, L + 30);
    // They leave at the planned taxi-out (landing + 60 + 120 + 1500) and F1 waits behind F2 on E.
    EXPECT_EQ(f1->ParkingEndTime, L + 1680);
    EXPECT_EQ(f2->ParkingEndTime, L + 1680);
    EXPECT_EQ(f2->TakeOffStartTime, L + 1730);
    EXPECT_EQ(f2->TakeOffEndTime, L + 1730);
    EXPECT_EQ(f1->TakeOffStartTime, L + 1770);
    EXPECT_EQ(f1->TakeOffEndTime, L + 1770);
    EXPECT_EQ(f1->RunwayUID, "RW1");
    EXPECT_EQ(f1->TaxiwayUID, "TW1");
    EXPECT_EQ(f1->RampUID, "R1");
    // Recorded in the order of their take-off ends.
    ASSERT_EQ(result.AircraftSimuDatas.size(), 2u);
    EXPECT_EQ(result.AircraftSimuDatas[0].FlightId, "F2");
    // The record of 06:10 holds the queued F2 on the runway.
    const auto& runway = *result.FindSaturation("RW1");
    EXPECT_EQ(runway[kSixAm / 600 + 1].MaxAircraft, 1);
    EXPECT_EQ(runway[kSixAm / 600 + 1].AircraftDelayed, 0);
}

TEST(AircraftFlowForecast, AnInboundAircraftHoldsBeforeTheTaxilaneWhileAnOutboundOneIsOnIt) {
    ForecastAirfield field(false);
    // F1 leaves R1 (on the taxilane) at 06:28 and is on the lane from T to E; F2 reaches H meanwhile.
    field.Flight("F1", "R1", kSixAm);
    const int64_t out = D + kSixAm + 1680;
    field.Flight("F2", "R1", kSixAm + 1680 - 10);
    const AircraftFlowSimulationResult result = RunDay(field);
    const AircraftSimuData* f1 = Record(result, "F1");
    const AircraftSimuData* f2 = Record(result, "F2");
    ASSERT_NE(f1, nullptr);
    ASSERT_NE(f2, nullptr);
    // F1 enters the lane at T at 06:28 and leaves it when it takes Y (E → Y), at out + 40 (E
    // reached at out + 40 after the 215-unit leg from T).
    // F2 lands at out - 10, is at H by out + 20 and may only take T once the lane is empty.
    EXPECT_EQ(f1->ParkingEndTime, out);
    EXPECT_EQ(f2->ParkingStartTime, out + 60);
}

TEST(AircraftFlowForecast, WithTheTaxilaneFreeTheInboundAircraftGoesOnAtOnce) {
    ForecastAirfield alone(false);
    const int64_t out = D + kSixAm + 1680;
    alone.Flight("F2", "R1", kSixAm + 1680 - 10);
    const AircraftFlowSimulationResult result = RunDay(alone);
    const AircraftSimuData* free = Record(result, "F2");
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->ParkingStartTime, out + 30);
}

TEST(AircraftFlowForecast, OverlappingStaysOnOneRampRefuseTheSecondAircraft) {
    ForecastAirfield field(false);
    field.Flight("F1", "R2", kSixAm);
    field.Flight("F2", "R2", kSixAm + 600);
    engine::LogCapture log;
    const AircraftFlowSimulationResult result = RunDay(field);
    EXPECT_NE(Record(result, "F1"), nullptr);
    EXPECT_EQ(Record(result, "F2"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Aircraft cannot access to already occupied ramp R2. Shouldnt happen !"));
}

TEST(AircraftFlowForecast, AParkingWhoseEndHasPassedEndsAtItsStart) {
    ForecastAirfield field(false);
    // F3 lands at 23:59:30: created in the last step, it cannot take off before the loop ends.
    field.Flight("F3", "R1", 86400 - 30);
    // A flight whose planned taxi-out has passed when it parks: its planned stage times are moved
    // back (taxi-out 20 s before its landing), its landing stays at 06:00.
    PAXFlight& late = field.Flight("LATE", "R2", kSixAm);
    late.UpdateTimes(D + kSixAm - 1700);
    const AircraftFlowSimulationResult result = RunDay(field);
    const AircraftSimuData* record = Record(result, "LATE");
    ASSERT_NE(record, nullptr) << "a late parking must not hold the ramp for the rest of the day";
    EXPECT_EQ(record->ParkingStartTime, D + kSixAm + 20);
    EXPECT_EQ(record->ParkingEndTime, record->ParkingStartTime);
    EXPECT_EQ(Record(result, "F3"), nullptr);
}

TEST(AircraftFlowForecast, GeneralAviationCyclesWithItsOwnIdsAndReseedsTheGenerator) {
    ForecastAirfield field;
    const AircraftFlowSimulationResult result = RunDay(field);
    // First flight at the day start, then each 7200 s (the mean of the deltas) after the last left.
    ASSERT_GE(result.GeneralAviationAircraftSimuDatas.size(), 2u);
    const GeneralAviationAircraftSimuData& first = result.GeneralAviationAircraftSimuDatas[0];
    EXPECT_EQ(first.RampUID, "GA1");
    EXPECT_EQ(first.LandingStartTime, D);
    EXPECT_EQ(first.ParkingStartTime, D + 20);
    // (60 + 240) / 2 minutes + 540 s.
    EXPECT_EQ(first.ParkingEndTime, D + 20 + 9000 + 540);
    const GeneralAviationAircraftSimuData& second = result.GeneralAviationAircraftSimuDatas[1];
    EXPECT_EQ(second.LandingStartTime, first.ParkingEndTime + 7200 - 10);

    // The flights' ids name ramp, model and landing.
    const Airport airport({}, AircraftConfigData::GetAircraftSpeedInfo(), AircraftConfigData::GetGeneralAviationInfo());
    GeneralAviationRamp& ramp = *airport.GetGeneralAviationRamps()[0];
    const GeneralAviationFlight* flight = ramp.GenerateFlightIfPossible(D, D, 7200);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->FlightId(), "GA1_Single Prop 4_" + std::to_string(D));
    EXPECT_EQ(ramp.GenerateFlightIfPossible(D, D + 10, 7200), nullptr);  // one flight at a time

    // Whatever the generator held before, a run leaves it in the same state.
    engine::Random::InitState(1);
    RunDay(field);
    const int32_t afterOne = engine::Random::Range(0, 1'000'000);
    engine::Random::InitState(2);
    RunDay(field);
    EXPECT_EQ(engine::Random::Range(0, 1'000'000), afterOne);
}

TEST(AircraftFlowForecast, WithoutARunwayNoRuleRunsAndEveryElementGetsItsRecords) {
    ForecastAirfield field;
    field.PlanDay();
    SimulationEngine::RemoveEquipment(&field.runway);
    const AircraftFlowSimulationResult result = RunDay(field);
    ASSERT_EQ(result.SaturationData.size(), 1u);
    EXPECT_EQ(result.SaturationData[0].first, "TW1");
    EXPECT_EQ(result.SaturationData[0].second.size(), 145u);
    EXPECT_EQ(Peak(result.SaturationData[0].second), 0);
    EXPECT_TRUE(result.AircraftSimuDatas.empty());
    EXPECT_TRUE(result.GeneralAviationAircraftSimuDatas.empty());
}

TEST(AircraftFlowForecast, UnknownRampsAndNoSpeedAreReportedNotFatal) {
    ForecastAirfield field(false);
    field.Flight("LOST", "R9", kSixAm);
    field.Flight("F1", "R2", kSixAm + 3600);
    const size_t before = testing::ReportsOf("ForecastCustomException");
    const AircraftFlowSimulationResult result = RunDay(field);
    EXPECT_EQ(Record(result, "LOST"), nullptr);
    EXPECT_NE(Record(result, "F1"), nullptr);
    EXPECT_EQ(testing::ReportsOf("ForecastCustomException"), before + 1);

    // Speeds of 0: reported once, and every movement takes no time.
    const AircraftSpeedInfo stopped;
    const AircraftFlowSimulationResult still =
        AircraftFlowSimulationMain::Run(D, 10, 600, field.Schedule(), &stopped, AircraftConfigData::GetGeneralAviationInfo());
    EXPECT_EQ(testing::ReportsOf("ForecastCustomException"), before + 1 + 1 + 1);  // the lost ramp again, then the speed
    const AircraftSimuData* f1 = Record(still, "F1");
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->ParkingStartTime, D + kSixAm + 3600 + 20);  // one node a step still

    // A step of 0 would never end: nothing is simulated.
    const AircraftFlowSimulationResult none = AircraftFlowSimulationMain::Run(D, 0, 600, field.Schedule());
    EXPECT_TRUE(none.TimeStamps.empty());
    EXPECT_EQ(*none.FindTotalSaturation("TW1"), 0.0f);
}

TEST(AircraftFlowForecast, PerAircraftLinesOnlyAtVerboseLevel) {
    ForecastAirfield field;
    field.PlanDay();
    engine::LogCapture log;
    RunDay(field);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "There is 10 flight that will be computed."));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "There is 1 general aviation ramps that will be computed."));
    EXPECT_TRUE(log.Messages(engine::LogType::Verbose).empty());
    engine::Debug::SetMinimumLevel(engine::LogType::Verbose);
    log.Clear();
    RunDay(field);
    engine::Debug::SetMinimumLevel(engine::LogType::Log);
    bool coloured = false;
    for (const std::string& line : log.Messages(engine::LogType::Verbose))
        coloured = coloured || line.rfind("<color=green>[Aircraft]Aircraft ", 0) == 0;
    EXPECT_TRUE(coloured);
}

// The whole planned day, as the dump writes it (without its run time).
TEST(AircraftFlowForecast, APlannedDayMatchesItsGoldenFile) {
    ForecastAirfield field;
    field.PlanDay();
    AircraftFlowSimulationResult result = RunDay(field);
    result.ElapsedMs = 0;
    const std::string text = ForecastDump::Json(result, D, 10, 600);
    const fs::path golden = fs::path(AIRPORT_SOURCE_CONTENT_DIR).parent_path() / "tests" / "game" / "simulation" / "forecast" / "golden" /
                            "small_airfield_day.json";
    if (std::getenv("AIRPORT_REWRITE_GOLDEN")) {
        fs::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << text;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file: run with AIRPORT_REWRITE_GOLDEN=1 to write it";
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str());
}

}  // namespace
}  // namespace airport
