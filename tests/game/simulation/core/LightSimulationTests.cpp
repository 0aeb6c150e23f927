// The offline replay: chunk planning from the device memory and the landing times, the eleven
// steps spread over frames with their progress texts, the daily costs of the whole days covered,
// the hand-over to the live engine and the flags the live mechanisms read.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/Debug.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/device/DeviceMemory.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/aircraft/EngineGeneralAviationRamp.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/LiveAircraftTwins.h"
#include "game/simulation/core/LightSimulationPassengers.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "engine/Application.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "game/save/rows/ContractDelayRow.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/data/config/ContractObjectiveData.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace {

using testing::Utc;

std::vector<int64_t> Range(int64_t from, int count, int64_t step) {
    std::vector<int64_t> out;
    for (int i = 0; i < count; ++i) out.push_back(from + i * step);
    return out;
}

struct PlanCase {
    const char* name;
    std::vector<int64_t> landings;
    int64_t memory;
    size_t expectedChunks;
};

class ChunkPlanning : public ::testing::TestWithParam<PlanCase> {};

TEST_P(ChunkPlanning, EndDatesAscendEndAtNowAndFollowTheLimit) {
    const PlanCase& c = GetParam();
    const int64_t saved = 0, now = 1'000'000;
    const std::vector<int64_t> ends = LightSimulation::PlanChunkEndDates(saved, now, c.landings, c.memory);
    EXPECT_EQ(ends.size(), c.expectedChunks) << c.name;
    EXPECT_EQ(ends.back(), now);
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));
    EXPECT_EQ(std::adjacent_find(ends.begin(), ends.end()), ends.end()) << "no duplicate end date";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChunkPlanning,
    ::testing::Values(PlanCase{"fits", Range(10, 300, 100), 4096, 1},
                      PlanCase{"700 flights, two passes", Range(10, 700, 1000), 4096, 4},
                      PlanCase{"twice the memory holds 600", Range(10, 600, 1000), 8192, 1},
                      PlanCase{"no flights", {}, 4096, 1},
                      // Every landing at one time: the first pass splits there, then nothing is left to split.
                      PlanCase{"one landing time", std::vector<int64_t>(1000, 5000), 4096, 2},
                      // A tiny figure still allows one flight per chunk: halving ends the planning.
                      PlanCase{"tiny memory", Range(10, 8, 1000), 1, 8},
                      // Landings before the save count but give no median.
                      PlanCase{"all before the save", Range(-5000, 400, 1), 4096, 1}),
    [](const ::testing::TestParamInfo<PlanCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(ChunkPlanningTest, SplitsEachChunkAtTheMedianLandingOfItsFlights) {
    // 4 flights, limit 1: first pass splits at the median of all, the second pass each half.
    const std::vector<int64_t> ends = LightSimulation::PlanChunkEndDates(0, 100, {10, 20, 30, 40}, 1);
    EXPECT_EQ(ends, (std::vector<int64_t>{15, 25, 35, 100}));  // medians 25, then 15 and 35
}

class LightSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The batch save of the last chunk writes to a save of its own.
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        UserSaveManager::OpenUserSave();
        rig_ = std::make_unique<testing::EngineRig>(60);
        contract_ = std::make_unique<ContractInfo>("C1", pack_.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 1000);
        // The airside the replayed aircraft fly through (without it they stay approaching).
        SimulationEngine::AddNewEngineBuildable(&runway_);
        SimulationEngine::AddNewEngineBuildable(&taxiway_);
        // The airport's own pushback truck, without which no replayed aircraft leaves its ramp.
        pushback_.SetIsDefaultPushback(true);
        SimulationEngine::SetDefaultPushbackTruck(&pushback_);
    }
    void TearDown() override {
        if (SimulationEngine::DefaultPushbackTruck() == &pushback_) SimulationEngine::SetDefaultPushbackTruck(nullptr);
    }
    PAXFlight* AddPax(int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>("", "R" + std::to_string(flights_.size()), contract_.get(), landing, 0, 0));
        SimulationEngine::FlightList().push_back(flights_.back().get());
        return static_cast<PAXFlight*>(flights_.back().get());
    }
    // Starts a replay from saved to now with a fresh result, recording the progress texts.
    void Run(int64_t saved, int64_t now) {
        rig_->Date().Init(now);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        texts_ = LightSimulation::SimulationState().Subscribe([this](const std::string& text) {
            if (!text.empty()) shown_.push_back(text);
        });
        LightSimulation::RunSimulations(saved, now, [this] { ++completed_; });
    }
    bool Shown(const std::string& part) const {
        return std::any_of(shown_.begin(), shown_.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    // The reports about the batch save since `from` (the minimal airside of these tests reports its
    // own gaps: no ramp, no route, no passenger generator).
    static int64_t BatchSaveReports(size_t from) {
        const auto& reports = platform::CrashReporter::Reports();
        return std::count_if(reports.begin() + static_cast<std::ptrdiff_t>(from), reports.end(),
                             [](const auto& r) { return r.message.find("batch save") != std::string::npos; });
    }
    static int64_t Count(const std::string& table) {
        return UserSaveManager::UserSave()->Database().Read<int64_t>("SELECT COUNT(*) FROM " + table + ";").front();
    }

    testing::TempFolder folder_;
    testing::CurrentPack pack_;
    // The money the replay books (its balance is written by the batch save).
    testing::Money money_{50000};
    EngineRunway runway_;
    EngineTaxiway taxiway_;
    EnginePushbackTruck pushback_;
    std::unique_ptr<testing::EngineRig> rig_;
    std::unique_ptr<ContractInfo> contract_;
    std::vector<std::unique_ptr<IFlight>> flights_;
    rx::Disposable texts_;
    std::vector<std::string> shown_;
    int completed_ = 0;
};

TEST_F(LightSimulationTest, AReplayRunsItsChunksOverFramesWithTimeStillAndNoActions) {
    // Flights far enough apart for the one runway and pushback truck to serve them all.
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 6, 0);
    for (int i = 0; i < 700; ++i) AddPax(saved + 60 + i * 400);
    testing::CostEquipment equipment(10);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    PAXFlight* due = AddPax(now + 5);
    GameEngineActionsManager& actions = rig_->engine->ActionsManager();
    actions.SubscribeToGameDate();
    int landings = 0;
    AircraftGenerator::SetLandingHandler([&](IFlight&) { ++landings; });
    actions.AddTriggerLandingAction(*due);

    Run(saved, now);
    ASSERT_EQ(LightSimulation::SimulationEndDates().size(), 4u);
    EXPECT_TRUE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_FALSE(LightSimulation::SaveAuthorized().Value());
    int frames = 0;
    while (LightSimulation::SimulationIsRunning().Value() && frames < 1000) {
        engine::EngineLoop::Step(1, 1.0);  // a whole real second a frame: a minute of game time if it ran
        ++frames;
        if (LightSimulation::SimulationIsRunning().Value()) {
            EXPECT_EQ(GameEngine::GetTime(), now);
            if (LightSimulation::SimulationsCount() < 4) {
                EXPECT_FALSE(LightSimulation::SaveAuthorized().Value());
            }
        }
    }
    EXPECT_GT(frames, 4 * 11);  // every step of every chunk takes at least one frame
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value());
    EXPECT_EQ(completed_, 1);
    EXPECT_EQ(landings, 0);
    for (const char* counter : {"(1/4)", "(2/4)", "(3/4)", "(4/4)"}) EXPECT_TRUE(Shown(counter)) << counter;
    EXPECT_EQ(equipment.setups, 4);
    EXPECT_EQ(equipment.resets, 3);  // between chunks only
    // Every flight landed before now has flown (or was cancelled for a runway that stayed booked);
    // each chunk counts the landings it replayed.
    EXPECT_TRUE(std::all_of(flights_.begin(), flights_.end() - 1, [](const auto& f) { return f->IsFlown() || f->IsCancelled(); }));
    EXPECT_GT(std::count_if(flights_.begin(), flights_.end() - 1, [](const auto& f) { return f->IsFlown(); }), 650);
    EXPECT_GE(LightSimulation::GetSimulationResult()->CommercialFlightsLandingCount, 700);
    EXPECT_GT(LightSimulation::GetSimulationResult()->Income, 0);
    EXPECT_TRUE(LightSimulation::GetSimulationResult()->NewFinancialOperations.empty());  // the last chunk's reset
    // The game goes on afterwards: the due landing runs at the next date change.
    engine::EngineLoop::Step(1, 0.1);
    EXPECT_EQ(landings, 1);
}

TEST_F(LightSimulationTest, OneChunkShowsNoCounterAndHandsStillFlyingAircraftToTheLiveEngine) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    PAXFlight* gone = AddPax(saved + 600);
    PAXFlight* grounded = AddPax(now - 300);  // still on the airport at now
    PAXFlight* later = AddPax(now + 600);
    PAXFlight* cancelled = AddPax(saved + 900);
    cancelled->SetIsCancelled(true);
    engine::LogCapture logs;
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    // The chunk's duration log stands out in red, its eight lines inside one colour tag.
    const std::vector<std::string> infos = logs.Messages(engine::LogType::Log);
    const auto duration =
        std::find_if(infos.begin(), infos.end(), [](const std::string& m) { return m.find("Simulation ended") != std::string::npos; });
    ASSERT_NE(duration, infos.end());
    EXPECT_EQ(duration->rfind("<color=#CC2222>Simulation ended\nDuration: ", 0), 0u) << *duration;
    EXPECT_NE(duration->find("In-game passed time: 14400s => 240min => 4h => "), std::string::npos) << *duration;
    EXPECT_NE(duration->find("PAX aircraft simulated: 2\n"), std::string::npos) << *duration;  // the cancelled one is not taken
    EXPECT_EQ(duration->substr(duration->size() - std::string("On arrival passengers simulated: 0</color>").size()),
              "On arrival passengers simulated: 0</color>");
    EXPECT_EQ(LightSimulation::SimulationEndDates(), std::vector<int64_t>{now});
    EXPECT_FALSE(Shown("(1/1)"));
    EXPECT_TRUE(gone->IsFlown());
    EXPECT_FALSE(grounded->IsFlown());
    EXPECT_EQ(grounded->RealLandingStartTime(), now - 300);
    EXPECT_FALSE(later->IsFlown());
    ASSERT_EQ(SimulationEngine::EngineAircraftList().size(), 1u);
    EXPECT_EQ(SimulationEngine::EngineAircraftList()[0]->GetFlight(), grounded);
    EXPECT_TRUE(LiveAircraftTwins::Holds(SimulationEngine::EngineAircraftList()[0])) << "play owns it now";
    const SimulationResult& result = *LightSimulation::GetSimulationResult();
    EXPECT_EQ(result.CommercialFlightsLandingCount, 2);
    EXPECT_EQ(result.Income, 500);  // one take-off payment
    EXPECT_TRUE(LightSimulation::AllAircraftToSimulateList().empty());
}

// The aircraft step waits a frame after aircraft 0 and then after every "count a frame" more (5
// here: after aircraft 0, 5 and 10 of 12); with no aircraft at all it shows no progress of its own.
TEST_F(LightSimulationTest, TheAircraftStepYieldsAfterTheFirstAircraftAndEveryCountAFrameMore) {
    nlohmann::json fields = testing::SimulationFields({3600});
    fields["maxAircraftCountComputedPerFrame"] = 5;
    const std::unique_ptr<SimulationEngineInfo> config = testing::MakeConfig<SimulationEngineInfo>(fields);
    LightSimulation::Init(config.get());
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);

    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    // The tests load no texts: each progress text shows as its key.
    EXPECT_TRUE(Shown("Loading/Simulation/DailyCosts")) << "the chunk ran";
    EXPECT_FALSE(Shown("Loading/Simulation/AircraftsSimulated")) << "no aircraft: the step ends at once";
    texts_.Dispose();

    for (int i = 0; i < 12; ++i) AddPax(saved + 600 + i * 900);
    Run(saved, now);
    ASSERT_EQ(LightSimulation::SimulationEndDates().size(), 1u);
    std::vector<int32_t> countsAtFrames;
    for (int frame = 0; frame < 500 && LightSimulation::SimulationIsRunning().Value(); ++frame) {
        engine::EngineLoop::Step(1, 1.0 / 60);
        const int32_t count = LightSimulation::AircraftSimulatedCount().Value();
        if (count > 0 && (countsAtFrames.empty() || countsAtFrames.back() != count)) countsAtFrames.push_back(count);
    }
    EXPECT_EQ(countsAtFrames, (std::vector<int32_t>{1, 6, 11, 12}));
    EXPECT_TRUE(Shown("Loading/Simulation/AircraftsSimulated"));
    LightSimulation::Init(rig_->simulationInfo.get());
}

// A passenger flight cancelled while its chunk runs (as a broken contract cancels its later
// flights) is not flown: it neither lands nor pays, though it counts in the progress.
TEST_F(LightSimulationTest, APassengerFlightCancelledDuringTheChunkIsNotFlown) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    PAXFlight* flown = AddPax(saved + 600);
    PAXFlight* cancelled = AddPax(saved + 1800);
    int32_t counted = 0;
    rx::Disposable cancel = LightSimulation::AircraftSimulatedCount().Subscribe([cancelled, &counted](int32_t count) {
        if (count == 1) cancelled->SetIsCancelled(true);
        if (count > 0) counted = count;
    });
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_TRUE(flown->IsFlown());
    EXPECT_EQ(cancelled->RealLandingStartTime(), 0);
    EXPECT_FALSE(cancelled->IsFlown());
    EXPECT_EQ(LightSimulation::GetSimulationResult()->Income, 500);  // one take-off payment
    EXPECT_EQ(counted, 2);
    EXPECT_TRUE(SimulationEngine::EngineAircraftList().empty());
    cancel.Dispose();
}

// What the equipment sees of the saved service progress when each chunk sets it up.
struct ProgressReadingEquipment : testing::CostEquipment {
    void SetupForSimulation() override {
        testing::CostEquipment::SetupForSimulation();
        std::vector<std::string> ids;
        for (const CurrentFlightStateRow& row : LightSimulation::CurrentFlightRows()) ids.push_back(row.FlightId());
        seen.push_back(ids);
    }
    std::vector<std::vector<std::string>> seen;
};

TEST_F(LightSimulationTest, EachChunkReadsTheSavedServiceProgressAndDropsItAtItsEnd) {
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 4, 0);
    for (int i = 0; i < 400; ++i) AddPax(saved + 60 + i * 400);
    CurrentFlightStateRow grounded;
    grounded._flightId = flights_.front()->FlightId();
    grounded._fuelWithdrawn = 120.0f;
    ASSERT_TRUE(UserSaveManager::UserSave()->UpdateCurrentFlightTable({grounded}));
    ProgressReadingEquipment equipment;
    SimulationEngine::AddNewEngineBuildable(&equipment);
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    ASSERT_GE(equipment.seen.size(), 2u);
    for (const std::vector<std::string>& ids : equipment.seen) EXPECT_EQ(ids, std::vector<std::string>{grounded.FlightId()});
    EXPECT_TRUE(LightSimulation::CurrentFlightRows().empty());
}

TEST_F(LightSimulationTest, GeneralAviationAndCancelledFlightsNeverChangeTheChunks) {
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 3, 0);
    for (int i = 0; i < 300; ++i) AddPax(saved + 100 + i * 60);
    std::vector<std::unique_ptr<GeneralAviationFlight>> ga;
    for (int i = 0; i < 300; ++i) {
        ga.push_back(std::make_unique<GeneralAviationFlight>("", "general_" + std::to_string(i), 0, pack_.GaModel(), saved + 50 + i, 0, 0));
        SimulationEngine::FlightList().push_back(ga.back().get());
    }
    for (int i = 0; i < 50; ++i) AddPax(saved + 200 + i)->SetIsCancelled(true);
    PAXFlight* flownBefore = AddPax(saved - 4000);
    flownBefore->SetRealTakeOffEndTime(saved - 100);
    EXPECT_EQ(LightSimulation::CountedLandingTimes(saved, now).size(), 300u);
    Run(saved, now);
    EXPECT_EQ(LightSimulation::SimulationEndDates().size(), 1u);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
}

struct DailyCase {
    const char* name;
    int64_t saved;
    int64_t booked;  // the last day whose costs the save holds (play's, or an earlier replay's)
    int64_t now;
    std::vector<int64_t> expected;
};
class LightSimulationDailyCosts : public LightSimulationTest, public ::testing::WithParamInterface<DailyCase> {};

int64_t Day(int64_t time) { return time / 86400; }

TEST_P(LightSimulationDailyCosts, ChargedAt2359OfEachWholeDayCoveredThatTheSaveHasNotBooked) {
    const DailyCase& c = GetParam();
    testing::CostEquipment equipment(25);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    UserSaveManager::UserSave()->Database().ExecuteWrite("UPDATE date SET daily_processing_day = " + std::to_string(Day(c.booked)) + ";");
    Run(c.saved, c.now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_EQ(equipment.times, c.expected) << c.name;
    EXPECT_EQ(LightSimulation::GetSimulationResult()->Loss, 25 * static_cast<int64_t>(c.expected.size()));
    // The batch save writes the balance the costs lowered with their rows and the day's record.
    const int64_t paid = 25 * static_cast<int64_t>(c.expected.size());
    EXPECT_EQ(Count("financial_operation"), static_cast<int64_t>(c.expected.size()));
    EXPECT_EQ(money_.Dollars(), 50000 - paid);
    EXPECT_EQ(UserSaveManager::UserSave()->Database().ReadStrings("SELECT value FROM currency WHERE id = 'dollar';").at(0).at(0),
              std::to_string(50000 - paid));
    EXPECT_EQ(UserSaveManager::UserSave()->DailyProcessingDay(), c.expected.empty() ? Day(c.booked) : Day(c.expected.back())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LightSimulationDailyCosts,
    ::testing::Values(DailyCase{"two days", Utc(2025, 6, 2, 10), Utc(2025, 6, 1), Utc(2025, 6, 4, 5), {Utc(2025, 6, 2, 23, 59), Utc(2025, 6, 3, 23, 59)}},
                      DailyCase{"same day", Utc(2025, 6, 2, 10), Utc(2025, 6, 1), Utc(2025, 6, 2, 23, 59, 30), {}},
                      // Saved after the day's live processing: that day is not charged again.
                      DailyCase{"saved after 23:59", Utc(2025, 6, 2, 23, 59, 30), Utc(2025, 6, 2), Utc(2025, 6, 4, 5), {Utc(2025, 6, 3, 23, 59)}},
                      DailyCase{"saved at 23:59:00", Utc(2025, 6, 2, 23, 59), Utc(2025, 6, 2), Utc(2025, 6, 3, 5), {}},
                      // Saved in the day's last minute before its processing landed (a stop in the
                      // middle of it left none of it): the day is booked now, not skipped for good.
                      DailyCase{"saved at 23:59 unbooked", Utc(2025, 6, 2, 23, 59, 30), Utc(2025, 6, 1), Utc(2025, 6, 3, 5), {Utc(2025, 6, 2, 23, 59)}},
                      DailyCase{"saved just before", Utc(2025, 6, 2, 23, 58, 59), Utc(2025, 6, 1), Utc(2025, 6, 3, 5), {Utc(2025, 6, 2, 23, 59)}},
                      // A day booked beyond the save's date (by a replay whose save was written) stays booked.
                      DailyCase{"booked ahead", Utc(2025, 6, 2, 10), Utc(2025, 6, 3), Utc(2025, 6, 5, 5), {Utc(2025, 6, 4, 23, 59)}}),
    [](const ::testing::TestParamInfo<DailyCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST_F(LightSimulationTest, TheChunksDailyCostsSplitAtChunkEndsWithoutChargingADayTwice) {
    testing::CostEquipment equipment(25);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    const int64_t saved = Utc(2025, 6, 2, 10), now = Utc(2025, 6, 9, 10);
    for (int i = 0; i < 700; ++i) AddPax(saved + 1000 + i * 800);
    Run(saved, now);
    ASSERT_GT(LightSimulation::SimulationEndDates().size(), 1u);
    ASSERT_GT(testing::StepUntilReplayEnds(2000), 0);
    std::vector<int64_t> expected;
    for (int day = 2; day <= 8; ++day) expected.push_back(Utc(2025, 6, day, 23, 59));
    EXPECT_EQ(equipment.times, expected);
}

// What a replay did, chunk by chunk: the flights each chunk's set-up took (in set-up order) and,
// at the batch save, the queued flight updates and money operations in the order they happened.
struct ReplayLog {
    std::vector<std::vector<IFlight*>> setUps;
    std::vector<IFlight*> flightsToUpdate;
    std::vector<std::pair<std::string, int64_t>> operations;  // operation id, date
};

// The flights of the registry that a chunk from `start` to `end` must replay, in list order: the
// whole list filtered as the set-up step says. (Read through Flights(): the writable accessor
// counts as a change of the list and would send every chunk back to a full scan.)
std::vector<IFlight*> WholeListFilter(int64_t start, int64_t end) {
    std::vector<IFlight*> out;
    for (IFlight* flight : SimulationEngine::Flights()) {
        if (!dynamic_cast<PAXFlight*>(flight) && !dynamic_cast<GeneralAviationFlight*>(flight)) continue;
        if (flight->IsCancelled() || flight->TheoreticalLandingStartTime() > end) continue;
        if (flight->RealTakeOffEndTime() != 0 && flight->RealTakeOffEndTime() <= start) continue;
        out.push_back(flight);
    }
    return out;
}

// Steps the running replay frame by frame to its end. At each chunk's set-up, checks that it took
// exactly the flights the whole-list filter gives (then calls `onSetUp` with the chunk number).
ReplayLog StepAndCheckEachChunk(int64_t saved, const std::function<void(int32_t)>& onSetUp = nullptr) {
    ReplayLog log;
    rx::Disposable save = LightSimulation::SaveAuthorized().Subscribe([&log](const bool& authorized) {
        if (!authorized || !LightSimulation::SimulationIsRunning().Value()) return;
        const SimulationResult& result = *LightSimulation::GetSimulationResult();
        log.flightsToUpdate = result.FlightsToUpdate;
        for (const FinancialOperationRow& operation : result.NewFinancialOperations)
            log.operations.emplace_back(operation._operationId, operation._date);
    });
    int32_t seen = 0;
    for (int frames = 0; LightSimulation::SimulationIsRunning().Value() && frames < 5000; ++frames) {
        if (LightSimulation::SimulationsCount() != seen) {
            seen = LightSimulation::SimulationsCount();
            const std::vector<int64_t>& ends = LightSimulation::SimulationEndDates();
            const int64_t start = seen == 1 ? saved : ends[static_cast<size_t>(seen) - 2];
            std::vector<IFlight*> taken;
            for (IEngineAircraft* aircraft : LightSimulation::AllAircraftToSimulateList()) taken.push_back(aircraft->GetFlight());
            EXPECT_EQ(taken, WholeListFilter(start, ends[static_cast<size_t>(seen) - 1])) << "chunk " << seen;
            log.setUps.push_back(taken);
            if (onSetUp) onSetUp(seen);
        }
        engine::EngineLoop::Step(1, 1.0 / 60);
    }
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    return log;
}

TEST_F(LightSimulationTest, AircraftStillOnTheAirportAtAChunkEndAreReplayedAgainInTheNextChunk) {
    platform::DeviceMemory::SetTotalMemory(14);  // one flight a chunk
    const int64_t saved = Utc(2025, 6, 2, 6);
    PAXFlight* probe = AddPax(saved);
    const int64_t stay = probe->TheoreticalTakeOffEndTime() - probe->TheoreticalLandingStartTime();
    ASSERT_GT(stay, 400);
    flights_.pop_back();
    SimulationEngine::FlightList().pop_back();
    // Four flights a stay apart; the chunks end half a stay after each landing, so every flight
    // lands in one chunk and takes off in the next; the last is still on the airport at now.
    const int64_t x1 = saved + stay / 2;
    PAXFlight* f1 = AddPax(x1);
    PAXFlight* f2 = AddPax(x1 + stay);
    PAXFlight* f3 = AddPax(x1 + 2 * stay);
    PAXFlight* f4 = AddPax(x1 + 3 * stay);
    const int64_t now = x1 + 3 * stay + stay / 2;
    // Under way at the save: counted by the planning, replayed in the first chunk only.
    PAXFlight* underWay = AddPax(saved - 200);
    underWay->SetRealLandingStartTime(saved - 200);
    // Planned in the first chunk but held until the third: approaching until then.
    auto held = std::make_unique<GeneralAviationFlight>("", "general_0", 0, pack_.GaModel(), x1 + 10, 0, 0);
    held->SetRealLandingStartTime(x1 + 2 * stay - 100);
    ASSERT_GT(held->TheoreticalTakeOffEndTime() - held->TheoreticalLandingStartTime(), 2 * stay) << "parked past now";
    SimulationEngine::FlightList().push_back(held.get());
    PAXFlight* cancelled = AddPax(x1 + 5);
    cancelled->SetIsCancelled(true);
    PAXFlight* flownBefore = AddPax(saved - 5000);
    flownBefore->SetRealTakeOffEndTime(saved - 100);
    PAXFlight* late = AddPax(now + 600);
    testing::FakeFlight unmanaged(x1);
    SimulationEngine::FlightList().push_back(&unmanaged);
    testing::FakeFlight notReached(now + 900);
    SimulationEngine::FlightList().push_back(&notReached);

    engine::LogCapture logs;
    Run(saved, now);
    const std::vector<int64_t> ends{x1 + stay / 2, x1 + stay + stay / 2, x1 + 2 * stay + stay / 2, now};
    ASSERT_EQ(LightSimulation::SimulationEndDates(), ends);
    const ReplayLog log = StepAndCheckEachChunk(saved);

    using Flights = std::vector<IFlight*>;
    ASSERT_EQ(log.setUps.size(), 4u);
    EXPECT_EQ(log.setUps[0], (Flights{f1, underWay, held.get()}));
    EXPECT_EQ(log.setUps[1], (Flights{f1, f2, held.get()}));
    EXPECT_EQ(log.setUps[2], (Flights{f2, f3, held.get()}));
    EXPECT_EQ(log.setUps[3], (Flights{f3, f4, held.get()}));
    // Each chunk queues its aircraft's flights in landing order (the held one at its real landing).
    EXPECT_EQ(log.flightsToUpdate,
              (Flights{underWay, f1, held.get(), f1, f2, held.get(), f2, held.get(), f3, held.get(), f3, f4}));
    // Each flight pays once, in the chunk in which it took off: the take-off money at its take-off
    // end (booked by the aircraft), the passenger charges at the end of its boarding.
    std::vector<std::pair<std::string, int64_t>> expected;
    for (PAXFlight* flight : {underWay, f1, f2, f3}) {
        const int64_t boardingEnd = std::max(flight->TheoreticalBoardingTime() + flight->AircraftType()->BoardingDuration(),
                                             flight->RealBoardingTime());
        expected.emplace_back("AircraftCharges", flight->RealTakeOffEndTime());
        expected.emplace_back("PaxCharges", boardingEnd);
    }
    EXPECT_EQ(log.operations, expected);

    for (PAXFlight* flight : {f1, f2, f3}) {
        EXPECT_EQ(flight->RealLandingStartTime(), flight->TheoreticalLandingStartTime());
        EXPECT_TRUE(flight->IsFlown());
    }
    EXPECT_EQ(held->RealLandingStartTime(), x1 + 2 * stay - 100);
    EXPECT_FALSE(held->IsFlown());
    EXPECT_EQ(f4->RealLandingStartTime(), f4->TheoreticalLandingStartTime());
    EXPECT_FALSE(f4->IsFlown());
    for (PAXFlight* untouched : {cancelled, late}) EXPECT_EQ(untouched->RealLandingStartTime(), 0);
    EXPECT_EQ(flownBefore->RealTakeOffEndTime(), saved - 100);
    // Handed over in landing order: the aircraft still on the airport at now.
    ASSERT_EQ(SimulationEngine::EngineAircraftList().size(), 2u);
    EXPECT_EQ(SimulationEngine::EngineAircraftList()[0]->GetFlight(), held.get());
    EXPECT_EQ(SimulationEngine::EngineAircraftList()[1]->GetFlight(), f4);
    // Aircraft past their landing, counted in every chunk that replayed them.
    EXPECT_EQ(LightSimulation::GetSimulationResult()->CommercialFlightsLandingCount, 2 + 2 + 2 + 2);
    EXPECT_EQ(LightSimulation::GetSimulationResult()->GAFlightFlightsLandingCount, 2);
    // The flight of no known kind is logged in every chunk and reset between chunks, like the
    // flights the chunks replayed; a flight no chunk reached is left alone.
    const auto entries = logs.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& e) { return e.message.find(LightSimulation::kUnmanagedFlightError) == 0; }),
              4);
    EXPECT_EQ(unmanaged.resets_, 3);
    EXPECT_EQ(notReached.resets_, 0);
}

TEST_F(LightSimulationTest, ChunksTakeTheFlightsTheWholeListGivesThemAlsoWhenTheListChangesDuringTheReplay) {
    platform::DeviceMemory::SetTotalMemory(400);  // 29 flights a chunk
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 4, 0);
    // Landings out of list order, many sharing a time, some before the save and some after now.
    for (int i = 0; i < 240; ++i) {
        const int64_t landing = saved - 3000 + (int64_t{i} * 7919 % 240) / 3 * 2250;
        PAXFlight* flight = AddPax(landing);
        if (i % 17 == 0) flight->SetRealLandingStartTime(landing + 2400);  // held
        if (i % 23 == 0) flight->SetIsCancelled(true);
        if (landing < saved && i % 2 == 0) flight->SetRealTakeOffEndTime(saved - 10);
    }
    std::vector<std::unique_ptr<GeneralAviationFlight>> ga;
    for (int i = 0; i < 20; ++i) {
        ga.push_back(std::make_unique<GeneralAviationFlight>("", "general_" + std::to_string(i), 0, pack_.GaModel(),
                                                             saved + (i * 37 % 20) * 8000, 0, 0));
        SimulationEngine::FlightList().push_back(ga.back().get());
    }
    PAXFlight* added = nullptr;
    IFlight* removed = nullptr;
    Run(saved, now);
    ASSERT_GE(LightSimulation::SimulationEndDates().size(), 8u);
    const std::vector<int64_t> ends = LightSimulation::SimulationEndDates();
    const ReplayLog log = StepAndCheckEachChunk(saved, [&](int32_t chunk) {
        if (chunk != 2) return;
        // While the second chunk runs, a flight joins the list (landing in a later chunk) and a
        // flight not reached yet leaves it.
        added = AddPax(ends[4] - 100);
        auto& list = SimulationEngine::FlightList();
        auto pending = std::find_if(list.begin(), list.end(), [&](IFlight* f) {
            return dynamic_cast<PAXFlight*>(f) && !f->IsCancelled() && f->TheoreticalLandingStartTime() > ends[3];
        });
        ASSERT_NE(pending, list.end());
        removed = *pending;
        list.erase(pending);
    });
    EXPECT_EQ(log.setUps.size(), ends.size());
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsFlown());
    EXPECT_EQ(removed->RealLandingStartTime(), 0);
    for (const auto& setUp : log.setUps) EXPECT_EQ(std::count(setUp.begin(), setUp.end(), removed), 0);
    // The added flight joins the chunk whose window holds its landing, and no earlier one.
    ASSERT_GT(log.setUps.size(), 4u);
    for (size_t chunk = 0; chunk <= 4; ++chunk)
        EXPECT_EQ(std::count(log.setUps[chunk].begin(), log.setUps[chunk].end(), added), chunk == 4 ? 1 : 0) << chunk;
}

TEST_F(LightSimulationTest, ASecondReplayWhileOneRunsIsIgnoredAndTheMemoryFigureSizesChunks) {
    Run(Utc(2025, 6, 2), Utc(2025, 6, 2, 1));
    engine::LogCapture logs;
    int second = 0;
    LightSimulation::RunSimulations(0, 10, [&] { ++second; });
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[LightSimulation] A replay is already running: the new one is ignored"));
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(completed_, 1);
    EXPECT_FLOAT_EQ(LightSimulation::MinimumFlightsMultiplierFromMemory(), 1.0f);
}

// ---- the batch save of the last chunk ----

TEST_F(LightSimulationTest, AThreeChunkReplaySavesOnlyAfterTheThirdAndLandsEveryQueuedOperation) {
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 3, 0);
    // 300 distinct landings, then 401 at one time: the second pass splits only the first half.
    for (int i = 0; i < 300; ++i) AddPax(saved + 100 + i);
    for (int i = 0; i < 401; ++i) AddPax(saved + 10000);
    Run(saved, now);
    ASSERT_EQ(LightSimulation::SimulationEndDates().size(), 3u);
    size_t queued = 0;
    int64_t listedFlown = 0;
    int64_t savedWhenAuthorized = -1;
    rx::Disposable authorized = LightSimulation::SaveAuthorized().Subscribe([&](const bool& value) {
        if (!value) return;
        EXPECT_EQ(LightSimulation::SimulationsCount(), 3);
        const SimulationResult& result = *LightSimulation::GetSimulationResult();
        queued = result.NewFinancialOperations.size();
        listedFlown = std::count_if(result.FlightsToUpdate.begin(), result.FlightsToUpdate.end(), [](const IFlight* f) { return f->IsFlown(); });
        // Raised once the batch has committed: a listener reading the save finds every queued row.
        EXPECT_FALSE(UserSaveManager::UserSave()->BatchTransactionOpen());
        savedWhenAuthorized = Count("financial_operation");
    });
    for (int frames = 0; LightSimulation::SimulationIsRunning().Value() && frames < 5000; ++frames) {
        if (LightSimulation::SimulationsCount() < 3) {
            ASSERT_FALSE(LightSimulation::SaveAuthorized().Value());
            ASSERT_EQ(Count("financial_operation"), 0);
        }
        engine::EngineLoop::Step(1, 1.0 / 60);
    }
    ASSERT_FALSE(LightSimulation::SimulationIsRunning().Value());
    // The 401 flights planned at one time cannot all land on one runway: those that wait too long
    // are cancelled. Every flight that left pays its take-off at least.
    const auto flown = std::count_if(flights_.begin(), flights_.end(), [](const auto& f) { return f->IsFlown(); });
    EXPECT_GT(flown, 0);
    EXPECT_GE(queued, static_cast<size_t>(flown));
    EXPECT_EQ(Count("financial_operation"), static_cast<int64_t>(queued));
    EXPECT_EQ(savedWhenAuthorized, static_cast<int64_t>(queued));
    EXPECT_EQ(Count("flight"), 701);
    // A flight replayed again in a later chunk is listed once per chunk, and counts once.
    EXPECT_GT(listedFlown, flown);
    EXPECT_EQ(UserSaveManager::UserSave()->Database().Read<int64_t>("SELECT flights_commercial FROM totals;").front(), flown);
    EXPECT_TRUE(LightSimulation::GetSimulationResult()->NewFinancialOperations.empty());
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
}

TEST_F(LightSimulationTest, WithNothingQueuedTheSaveShowsItsTextsInOrder) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    std::vector<std::string> saving;
    for (const std::string& text : shown_)
        if (text.find("Saving") != std::string::npos) saving.push_back(text.substr(text.rfind('/') + 1));
    EXPECT_EQ(saving, (std::vector<std::string>{"SavingWear", "SavingShopEarnings", "SavingCurrencies", "SavingExperience",
                                                "SavingFlights", "SavingPax", "SavingFlightPerformances", "SavingSatisfaction",
                                                "SavingObjectives", "SavingFuelDepots", "SavingCateringBuildings", "SavingTotals"}));
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value());
}

TEST_F(LightSimulationTest, AGeneralAviationFlightBothAddedAndUpdatedCountsOnceInTheTotals) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    AddPax(saved + 600);
    GeneralAviationFlight ga("general_1", "GA1", 0, pack_.GaModel(), saved + 900, 0, 0);
    SimulationEngine::FlightList().push_back(&ga);
    Run(saved, now);
    // Created during the replay by its ramp: queued to be added; the replay then updates it.
    LightSimulation::GetSimulationResult()->FlightsToAdd.push_back(&ga);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    ASSERT_TRUE(ga.IsFlown());
    auto& db = UserSaveManager::UserSave()->Database();
    EXPECT_EQ(db.Read<int64_t>("SELECT flights_commercial FROM totals;").front(), 1);
    EXPECT_EQ(db.Read<int64_t>("SELECT flights_general_aviation FROM totals;").front(), 1);
    EXPECT_EQ(db.Read<int64_t>("SELECT real_end_time FROM flight WHERE flight_id = 'general_1';"),
              std::vector<int64_t>{ga.RealTakeOffEndTime()});
}

TEST_F(LightSimulationTest, AtTheEndEachOpenGeneralAviationRampWithNothingLeftToFlyGetsItsNextFlightSaved) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    // Idle: no flight at all. Pending: a flight not flown yet. Closed: never gets one.
    EngineGeneralAviationRamp idle, pending, closed;
    idle.SetUID("ga_idle");
    pending.SetUID("ga_pending");
    closed.SetUID("ga_closed");
    closed.Closed().SetValue(true);
    for (EngineGeneralAviationRamp* ramp : {&idle, &pending, &closed}) SimulationEngine::AddNewEngineBuildable(ramp);
    GeneralAviationFlight* waiting = pending.CreateGeneralAviationFlight(saved - 36000);
    ASSERT_NE(waiting, nullptr);
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    ASSERT_TRUE(LightSimulation::SaveAuthorized().Value());
    ASSERT_EQ(idle.Flights.Count(), 1);
    const GeneralAviationFlight* next = *idle.Flights.begin();
    EXPECT_GE(next->TheoreticalLandingStartTime(), now) << "made for the replay's end";
    EXPECT_TRUE(idle.HasFlights);
    EXPECT_EQ(pending.Flights.Count(), 1) << "its flight is still to fly";
    EXPECT_EQ(closed.Flights.Count(), 0);
    auto& db = UserSaveManager::UserSave()->Database();
    EXPECT_EQ(db.Read<int64_t>("SELECT start_datetime FROM flight WHERE ramp_uid = 'ga_idle';"),
              std::vector<int64_t>{next->TheoreticalLandingStartTime()});
    EXPECT_EQ(db.Read<int64_t>("SELECT COUNT(*) FROM flight WHERE ramp_uid = 'ga_closed';").front(), 0);
}

// The estimate of late general-aviation traffic runs from the first general-aviation aircraft
// after the last passenger aircraft: that aircraft then lands at the estimate's end.
TEST_F(LightSimulationTest, LateGeneralAviationTrafficIsEstimatedOnceNoPassengerAircraftRemains) {
    nlohmann::json fields = testing::SimulationFields({3600});
    fields["lightGASimulationCoefficient1"] = 2.5;
    fields["lightGASimulationCoefficient2"] = -50.0;
    fields["lightGASimulationCoefficient3"] = 1.0;
    const std::unique_ptr<SimulationEngineInfo> config = testing::MakeConfig<SimulationEngineInfo>(fields);
    LightSimulation::Init(config.get());
    EngineGeneralAviationRamp ramp;
    ramp.SetUID("GA1");
    SimulationEngine::AddNewEngineBuildable(&ramp);
    struct Case {
        int64_t paxLanding, gaLanding;
        bool estimated;
    };
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    for (const Case c : {Case{saved + 600, saved + 3600, true}, Case{saved + 3600, saved + 600, false}}) {
        SCOPED_TRACE(c.estimated ? "after the passenger aircraft" : "before it");
        AddPax(c.paxLanding);
        GeneralAviationFlight ga("general_" + std::to_string(c.gaLanding), "GA1", 0, pack_.GaModel(), c.gaLanding, 0, 0);
        SimulationEngine::FlightList().push_back(&ga);
        Run(saved, now);
        ASSERT_GT(testing::StepUntilReplayEnds(), 0);
        const int64_t end = now - config->LightGASimulationEndTimeDelta();
        EXPECT_EQ(ga.TheoreticalLandingStartTime(), c.estimated ? end : c.gaLanding);
        auto& db = UserSaveManager::UserSave()->Database();
        // 625 a day (2.5 flights of 250) over the estimate's span, on its first day.
        const std::vector<int64_t> estimate =
            db.Read<int64_t>("SELECT value FROM financial_operation WHERE operation_id = 'GeneralAviation' AND date = " +
                             std::to_string(c.gaLanding) + ";");
        EXPECT_EQ(estimate, c.estimated ? std::vector<int64_t>{625 * (end - c.gaLanding) / 86400} : std::vector<int64_t>{});
        std::erase(SimulationEngine::FlightList(), static_cast<IFlight*>(&ga));
        texts_.Dispose();
    }
    SimulationEngine::RemoveEquipment(&ramp);
    LightSimulation::Init(rig_->simulationInfo.get());
}

TEST_F(LightSimulationTest, AFailedWriteInAMiddleGroupRollsEverythingBackAndKeepsTheResult) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    AddPax(saved + 600);
    GeneralAviationFlight ga("general_1", "GA1", 0, pack_.GaModel(), now + 900, 0, 0);
    // A row of that id already lies in the save: inserting the queued flight fails at the flights group.
    auto& db = UserSaveManager::UserSave()->Database();
    db.ExecuteWrite("INSERT INTO flight (flight_id) VALUES ('general_1');");
    Run(saved, now);
    LightSimulation::GetSimulationResult()->FlightsToAdd.push_back(&ga);
    std::vector<bool> authorizations;
    rx::Disposable authorized = LightSimulation::SaveAuthorized().Subscribe([&](const bool& value) { authorizations.push_back(value); });
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    // Nothing of the replay reached the save: the flag never rose, and the failure is one report.
    EXPECT_FALSE(LightSimulation::SaveAuthorized().Value());
    EXPECT_EQ(std::count(authorizations.begin(), authorizations.end(), true), 0);
    EXPECT_EQ(BatchSaveReports(reportsBefore), 1);
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_EQ(completed_, 1);
    // The financial operations written before the failure are rolled back with the rest.
    EXPECT_EQ(Count("financial_operation"), 0);
    EXPECT_EQ(Count("flight"), 1);
    const SimulationResult& result = *LightSimulation::GetSimulationResult();
    EXPECT_FALSE(result.NewFinancialOperations.empty());
    EXPECT_EQ(result.FlightsToAdd.size(), 1u);
    EXPECT_EQ(result.FlightsToUpdate.size(), 1u);
    ASSERT_TRUE(GameInitializationStatus::Error().Value());
    try {
        std::rethrow_exception(GameInitializationStatus::Error().Value());
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("INSERT INTO flight"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(UserSaveManager::UserSave()->BatchTransactionOpen());
    // The save goes on taking writes afterwards.
    EXPECT_TRUE(UserSaveManager::UserSave()->AddFlightsCommercialCount(3));
    EXPECT_EQ(db.Read<int64_t>("SELECT flights_commercial FROM totals;").front(), 3);
}

// The queued airline records are written whole with the rest of the batch (the queued missions
// and delays included), and nothing is reported.
TEST_F(LightSimulationTest, QueuedAirlineRecordsAreWrittenWithTheRestOfTheBatch) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    AddPax(saved + 600);
    Run(saved, now);
    SimulationResult& result = *LightSimulation::GetSimulationResult();
    result.MissionsToUpdate.AddOrReplace("mission_a", std::make_shared<MissionRow>("mission_a", 0.5f, false, false, saved));
    result.MissionsToUpdate.AddOrReplace("mission_b", std::make_shared<MissionRow>("mission_b", 1.0f, true, false, saved));
    result.PlayerAirlinesToUpdate.AddOrReplace("airline_horizon", std::make_shared<PlayerAirlineRow>("airline_horizon", true, 30));
    result.DelaysToInsert.push_back(std::make_shared<ContractDelayRow>("C1", 45));
    const size_t reportsBefore = platform::CrashReporter::Reports().size();
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value());
    auto& db = UserSaveManager::UserSave()->Database();
    EXPECT_EQ(db.Read<int64_t>("SELECT delay FROM delay WHERE contract_id = 'C1';"), std::vector<int64_t>{45});
    EXPECT_EQ(Count("flight"), 1);
    EXPECT_GT(Count("financial_operation"), 0);
    EXPECT_EQ(db.ReadStrings("SELECT objective_id, completed FROM active_mission ORDER BY objective_id;"),
              (std::vector<std::vector<std::string>>{{"mission_a", "False"}, {"mission_b", "True"}}));
    EXPECT_EQ(db.ReadStrings("SELECT relationship, unlocked FROM player_airline WHERE airline_id = 'airline_horizon';"),
              (std::vector<std::vector<std::string>>{{"30", "True"}}));
    EXPECT_EQ(BatchSaveReports(reportsBefore), 0);
}

// The batch save writes the shops' earnings, the player's progress, the queued missions, the fuel
// depots whose stock changed and the pending fuel order, and commits.
TEST_F(LightSimulationTest, TheSaveWritesShopsProgressMissionsDepotsAndTheFuelOrder) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    auto& db = UserSaveManager::UserSave()->Database();
    db.ExecuteWrite("INSERT INTO shop (buildable_uid, prefab_id, stashed) VALUES ('shop_1', 'shop', 'False');");
    db.ExecuteWrite("INSERT INTO fuel_depot (buildable_uid, prefab_id, stashed, current_fuel) VALUES ('depot_1', 'depot', 'False', 999);");
    EngineShop shop;
    shop.SetUID("shop_1");
    shop.TotalCashEarned.SetValue(700);
    shop.UncollectedEarnings.SetValue(90);
    SimulationEngine::AddNewEngineBuildable(&shop);
    EngineFuelDepot depot;
    depot.SetUID("depot_1");
    SimulationEngine::AddNewEngineBuildable(&depot);
    PlayerLevelManager::Experience().SetValue(80);
    PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>(500, 1'700'000'000));
    Run(saved, now);
    // The depot's stock changes during the replay (without a capacity it empties).
    depot.Refill(now);
    LightSimulation::GetSimulationResult()->MissionsToUpdate.AddOrReplace("m1", std::make_shared<MissionRow>("m1", 0.5f, false, false, saved));
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value());
    EXPECT_EQ(db.ReadStrings("SELECT cash_earned, uncollected_ingame_sales FROM shop;"), (std::vector<std::vector<std::string>>{{"700", "90"}}));
    EXPECT_EQ(db.ReadStrings("SELECT current_xp FROM player_progress;"), (std::vector<std::vector<std::string>>{{"80"}}));
    EXPECT_EQ(db.ReadStrings("SELECT objective_id FROM active_mission;"), (std::vector<std::vector<std::string>>{{"m1"}}));
    EXPECT_EQ(db.ReadStrings("SELECT current_fuel FROM fuel_depot;"), (std::vector<std::vector<std::string>>{{"0"}}));
    EXPECT_FALSE(depot.IsDirty());
    EXPECT_EQ(db.ReadStrings("SELECT fuel_quantity, delivery_time FROM fuel_order;"),
              (std::vector<std::vector<std::string>>{{"500", "1700000000"}}));
}

TEST_F(LightSimulationTest, TheSaveWritesTheQueuedDelaysPerformancesContractsAndObjectives) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    ContractInfo contract("C1", nullptr, "Blue Air", 100, 1.0, 10);
    ContractManager::Register(&contract);
    auto& db = UserSaveManager::UserSave()->Database();
    db.ExecuteWrite("INSERT INTO player_contract_objective (objective_id, progress, completed, contract_id) VALUES ('on_time', 0, 'False', 'C1');");
    Run(saved, now);
    SimulationResult& result = *LightSimulation::GetSimulationResult();
    result.DelaysToInsert.push_back(std::make_shared<ContractDelayRow>("C1", 45));
    result.FlightPerformancePaxNeedsToInsert.push_back(std::make_shared<FlightPerformancePaxNeedsRow>("F1", "food", 0.75f));
    result.ContractsToUpdate.AddOrReplace("C1", std::make_shared<PlayerContractRow>(contract, 20));
    result.ContractObjectivesToUpdate.AddOrReplace({"C1", "on_time"}, std::make_shared<ContractObjectiveRow>("on_time", 0.5f, true, "C1"));
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
    EXPECT_EQ(db.Read<int64_t>("SELECT delay FROM delay WHERE contract_id = 'C1';"), std::vector<int64_t>{45});
    EXPECT_EQ(db.ReadStrings("SELECT service_tag FROM flight_performance_pax_needs WHERE flight_id = 'F1';").size(), 1u);
    EXPECT_EQ(db.Read<int64_t>("SELECT relationship FROM player_contract WHERE contract_id = 'C1';"), std::vector<int64_t>{20});
    const auto objective = db.ReadStrings("SELECT progress, completed FROM player_contract_objective WHERE contract_id = 'C1';");
    ASSERT_EQ(objective.size(), 1u);
    EXPECT_EQ(objective[0], (std::vector<std::string>{"0.5", "True"}));
    // Saved, so emptied with the rest at the end of the replay.
    EXPECT_TRUE(LightSimulation::GetSimulationResult()->DelaysToInsert.empty());
}

// A contract objective kind that follows nothing: its progress moves only as the replay's save sets it.
class ReplayedObjective : public ContractObjective {
public:
    using ContractObjective::ContractObjective;
    void RegisterListeners() override {}
    void UnregisterListeners() override {}
};
class ReplayedObjectiveData : public ContractObjectiveData {
public:
    std::shared_ptr<ContractObjective> CreateRuntimeObject(const ContractInfo& contract) const override {
        return std::make_shared<ReplayedObjective>(this, &contract);
    }
    std::unique_ptr<ContractObjectiveData> Clone() const override {
        auto copy = engine::ScriptableObject::CreateInstance<ReplayedObjectiveData>();
        copy->CopyContractObjectiveFields(*this);
        return copy;
    }
};

TEST_F(LightSimulationTest, TheSaveSetsAChangedContractsObjectivesToTheAverageCompletionOfItsFlights) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    auto definition = engine::ScriptableObject::CreateInstance<ReplayedObjectiveData>();
    definition->FromJson({{"id", "on_time"}});
    ContractInfo contract("C1", nullptr, "Blue Air", 100, 1.0, 10);
    contract.GetObjectives().push_back(ContractInfo::CreateObjective(*definition, 1.0f));
    ContractManager::Register(&contract);
    auto& db = UserSaveManager::UserSave()->Database();
    db.ExecuteWrite("INSERT INTO player_contract_objective (objective_id, progress, completed, contract_id) VALUES ('on_time', 0, 'False', 'C1');");
    Run(saved, now);
    SimulationResult& result = *LightSimulation::GetSimulationResult();
    GameInitializationStatus::SaveFileLoaded().Raise();  // objectives save their changes from now on
    auto record = std::make_shared<PlayerContractRow>(contract, 20);
    ASSERT_EQ(record->Objectives.size(), 1u);
    result.ContractsToUpdate.AddOrReplace("C1", record);
    // Two flights of the contract flown in the replay, still queued, with completions 0.25 and 0.75.
    for (const auto& [flight, completion] : std::vector<std::pair<std::string, float>>{{"F1", 0.25f}, {"F2", 0.75f}}) {
        result.FlightPerformancesToInsert.push_back(std::make_shared<FlightPerformanceRow>(flight, "C1", 1));
        result.FlightPerformanceObjectivesToInsert.push_back(std::make_shared<FlightPerformanceObjectiveCompletionRow>(flight, "on_time", completion, 0.0f));
    }
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_FALSE(GameInitializationStatus::Error().Value());
    EXPECT_EQ(record->Objectives[0]->Progress().Value(), 0.5f);
    EXPECT_EQ(db.ReadStrings("SELECT progress, completed FROM player_contract_objective WHERE contract_id = 'C1';"),
              (std::vector<std::vector<std::string>>{{"0.5", "False"}}));
}

TEST_F(LightSimulationTest, EachGoneFlightIsProcessedOnceOverTheChunksOfAReplay) {
    // Four chunks, each replaying the flights from the start: a flight whose take-off ended in an
    // earlier chunk (or before the save) is not processed again. None of these flights has a
    // passenger past security (no terminal): each is processed after the shopping queue.
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 6, 0);
    for (int i = 0; i < 700; ++i) AddPax(saved + 60 + i * 400);
    // The replay tells each flight it processes as taken off, right after its performance.
    std::map<const IFlight*, int> processed;
    const auto listener = platform::Messenger::AddListener<IFlight*>(BroadcastEvents::FlightTookOff,
                                                                     [&](IFlight* const& flight) { ++processed[flight]; });
    Run(saved, now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    platform::Messenger::RemoveListener(BroadcastEvents::FlightTookOff, listener);
    ASSERT_EQ(LightSimulation::SimulationEndDates().size(), 4u);
    const auto flown = std::count_if(flights_.begin(), flights_.end(), [](const auto& f) { return f->IsFlown(); });
    EXPECT_GT(flown, 650);
    EXPECT_EQ(static_cast<long>(processed.size()), static_cast<long>(flown));
    for (const auto& [flight, times] : processed) {
        EXPECT_EQ(times, 1) << flight->FlightId();
        EXPECT_TRUE(flight->IsFlown()) << flight->FlightId();
    }
}

TEST(ShoppingQueue, FeedsBatchesOfAThousandRefilledBelowHalfAndServesTheLastInsertedOfEqualTimesFirst) {
    using light_simulation_passengers::ShoppingQueue;
    std::vector<std::pair<int64_t, EnginePassenger*>> exits;
    for (int64_t i = 0; i < 2600; ++i) exits.emplace_back(i, nullptr);
    ShoppingQueue queue(exits);
    EXPECT_EQ(queue.Size(), 1000u);
    std::vector<size_t> sizesAfterRefill;
    while (!queue.Empty()) {
        queue.PopFront();
        const size_t before = queue.Fed();
        queue.RefillIfNeeded();
        if (queue.Fed() != before) sizesAfterRefill.push_back(queue.Size());
    }
    // Below 500 (499 left): another 1000, then the last 600.
    EXPECT_EQ(sizesAfterRefill, (std::vector<size_t>{1499, 1099}));
    EXPECT_EQ(queue.Fed(), 2600u);

    EnginePassenger* const first = reinterpret_cast<EnginePassenger*>(0x10);
    EnginePassenger* const second = reinterpret_cast<EnginePassenger*>(0x20);
    ShoppingQueue ties({{5, first}});
    ties.Insert(5, second);
    ties.Insert(9, first);
    EXPECT_EQ(ties.Front(), std::make_pair(int64_t{5}, second));
    ties.PopFront();
    EXPECT_EQ(ties.Front(), std::make_pair(int64_t{5}, first));
}

}  // namespace
}  // namespace airport
