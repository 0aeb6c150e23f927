// The offline replay: chunk planning from the device memory and the landing times, the eleven
// steps spread over frames with their progress texts, the daily costs of the whole days covered,
// the hand-over to the live engine and the flags the live mechanisms read.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineLoop.h"
#include "platform/device/DeviceMemory.h"
#include "simulation/AircraftGenerator.h"
#include "simulation/support/GameClockTestSupport.h"
#include "simulation/GameDate.h"
#include "simulation/GameEngineActionsManager.h"
#include "simulation/GeneralAviationFlight.h"
#include "simulation/IEngineAircraft.h"
#include "simulation/LightSimulation.h"
#include "simulation/PAXFlight.h"
#include "simulation/SimulationEngine.h"
#include "simulation/SimulationResult.h"
#include "simulation/support/SimulationTestSupport.h"
#include "airlines/ContractInfo.h"

namespace airport {
namespace {

using testing::Utc;

// Evenly spaced times starting at from: Range(10, 3, 100) gives 10, 110 and 210. A count of zero
// gives an empty list.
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
    // Every landing in the cases lies before now; the latest is 10 + 699 * 1000 = 699010.
    const int64_t saved = 0, now = 1'000'000;
    const std::vector<int64_t> ends = LightSimulation::PlanChunkEndDates(saved, now, c.landings, c.memory);
    EXPECT_EQ(ends.size(), c.expectedChunks) << c.name;
    EXPECT_EQ(ends.back(), now);
    // Sorting alone would let equal neighbours through, so the next check rules them out. Together
    // they require strictly ascending ends, which means no empty chunk.
    EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));
    EXPECT_EQ(std::adjacent_find(ends.begin(), ends.end()), ends.end()) << "no duplicate end date";
}

// At 4096, 300 flights fit in one chunk but 350 do not: 700 are halved to 350, still too many,
// then to 175, which makes 4 chunks. Twice the memory takes 600 at once. With the tiny figure, 8
// flights are halved three times, down to one each.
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
        // GoogleTest accepts only letters, digits and underscores in these names, so every other
        // character is replaced: "no flights" becomes no_flights. Labels must stay distinct after
        // the replacement.
        std::string name = info.param.name;
        // The cast matters because isalnum is undefined for negative char values.
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

TEST(ChunkPlanningTest, SplitsEachChunkAtTheMedianLandingOfItsFlights) {
    // 4 flights, limit 1: first pass splits at the median of all, the second pass each half.
    const std::vector<int64_t> ends = LightSimulation::PlanChunkEndDates(0, 100, {10, 20, 30, 40}, 1);
    // An even number of landings takes the mean of the middle two, (20 + 30) / 2 = 25. The last
    // end is now, not a median, and each of the four chunks holds one landing.
    EXPECT_EQ(ends, (std::vector<int64_t>{15, 25, 35, 100}));  // medians 25, then 15 and 35
}

// Runs replays over flights that the fixture owns. SimulationEngine's flight list and the contract
// links hold bare pointers into it, so flights and contract must outlive the replay.
class LightSimulationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig_ = std::make_unique<testing::EngineRig>(60);
        // The 500 is the payment for one flight, which the single chunk test finds again as
        // Income.
        contract_ = std::make_unique<ContractInfo>("C1", pack_.Model("aircraft_model_regional_72"), "Blue", 500, 2.0, 1000);
    }
    // The engine's list gets a bare pointer while flights_ keeps ownership. Growth of the vector
    // moves only the unique pointers, so a returned flight stays valid when more are added. The
    // number in the name is the size before the insertion, so the first flight is R0.
    PAXFlight* AddPax(int64_t landing) {
        flights_.push_back(std::make_unique<PAXFlight>("", "R" + std::to_string(flights_.size()), contract_.get(), landing, 0, 0));
        SimulationEngine::FlightList().push_back(flights_.back().get());
        return static_cast<PAXFlight*>(flights_.back().get());
    }
    // Starts a replay from saved to now with a fresh result, recording the progress texts.
    void Run(int64_t saved, int64_t now) {
        // The date, the fresh result and the subscription all come before the start, so that the
        // replay finds them in place and its first progress text is not missed.
        rig_->Date().Init(now);
        LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
        texts_ = LightSimulation::SimulationState().Subscribe([this](const std::string& text) {
            // Empty texts are left out, so shown_ holds only what a player could read.
            if (!text.empty()) shown_.push_back(text);
        });
        LightSimulation::RunSimulations(saved, now, [this] { ++completed_; });
    }
    bool Shown(const std::string& part) const {
        return std::any_of(shown_.begin(), shown_.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    testing::CurrentPack pack_;
    std::unique_ptr<testing::EngineRig> rig_;
    std::unique_ptr<ContractInfo> contract_;
    // Declared after contract_, so the flights are destroyed before the contract they point to.
    std::vector<std::unique_ptr<IFlight>> flights_;
    rx::Disposable texts_;
    std::vector<std::string> shown_;
    int completed_ = 0;
};

TEST_F(LightSimulationTest, AReplayRunsItsChunksOverFramesWithTimeStillAndNoActions) {
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 4, 0);
    // The last of the 700 lands 139860 seconds after the save, well inside the two days. As in the
    // planning cases, 700 flights make 4 chunks.
    for (int i = 0; i < 700; ++i) AddPax(saved + 60 + i * 200);
    testing::CostEquipment equipment(10);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    // Lands 5 seconds after now, so the replay must leave it to the live game. It is added last,
    // which lets the check of flown flights below leave it out with end() - 1.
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
    // The frame limit keeps a replay that never ends from hanging the test; the check after the
    // loop then fails.
    while (LightSimulation::SimulationIsRunning().Value() && frames < 1000) {
        engine::EngineLoop::Step(1, 1.0);  // a whole real second a frame: a minute of game time if it ran
        ++frames;
        if (LightSimulation::SimulationIsRunning().Value()) {
            EXPECT_EQ(GameEngine::GetTime(), now);
            // Saving is checked as blocked only while chunks remain. Once the fourth is counted,
            // the replay may still be running for a while, and nothing is required of the flag
            // then.
            if (LightSimulation::SimulationsCount() < 4) {
                EXPECT_FALSE(LightSimulation::SaveAuthorized().Value());
            }
        }
    }
    EXPECT_GT(frames, 4 * 11);  // every step of every chunk takes at least one frame
    EXPECT_FALSE(LightSimulation::SimulationIsRunning().Value());
    EXPECT_TRUE(LightSimulation::SaveAuthorized().Value());
    EXPECT_EQ(completed_, 1);
    // The action was armed and frames kept passing, yet the landing did not fire, because the game
    // date stood still.
    EXPECT_EQ(landings, 0);
    for (const char* counter : {"(1/4)", "(2/4)", "(3/4)", "(4/4)"}) EXPECT_TRUE(Shown(counter)) << counter;
    // One setup for each of the 4 chunks, and a reset only in the 3 gaps between them.
    EXPECT_EQ(equipment.setups, 4);
    EXPECT_EQ(equipment.resets, 3);  // between chunks only
    // Every flight landed before now has flown; each chunk counts the landings it replayed.
    EXPECT_TRUE(std::all_of(flights_.begin(), flights_.end() - 1, [](const auto& f) { return f->IsFlown(); }));
    EXPECT_GE(LightSimulation::GetSimulationResult()->CommercialFlightsLandingCount, 700);
    EXPECT_GT(LightSimulation::GetSimulationResult()->Income, 0);
    EXPECT_TRUE(LightSimulation::GetSimulationResult()->NewFinancialOperations.empty());  // the last chunk's reset
    // The game goes on afterwards: the due landing runs at the next date change.
    engine::EngineLoop::Step(1, 0.1);
    // A tenth of a real second at 60 game seconds each moves the date by 6 seconds, just past the
    // landing at now + 5.
    EXPECT_EQ(landings, 1);
}

// Four flights cover the possible outcomes: one has come and gone, one is on the ground at now,
// one lands after now and one is cancelled. Only the grounded one may reach the live engine.
TEST_F(LightSimulationTest, OneChunkShowsNoCounterAndHandsStillFlyingAircraftToTheLiveEngine) {
    const int64_t saved = Utc(2025, 6, 2, 8), now = Utc(2025, 6, 2, 12);
    PAXFlight* gone = AddPax(saved + 600);
    PAXFlight* grounded = AddPax(now - 300);  // still on the airport at now
    PAXFlight* later = AddPax(now + 600);
    PAXFlight* cancelled = AddPax(saved + 900);
    cancelled->SetIsCancelled(true);
    Run(saved, now);
    // Stops the test if the replay did not end, since the checks below read its final state.
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_EQ(LightSimulation::SimulationEndDates(), std::vector<int64_t>{now});
    EXPECT_FALSE(Shown("(1/1)"));
    EXPECT_TRUE(gone->IsFlown());
    EXPECT_FALSE(grounded->IsFlown());
    // The landing is replayed and its time kept, although the flight has not taken off and so is
    // not flown.
    EXPECT_EQ(grounded->RealLandingStartTime(), now - 300);
    EXPECT_FALSE(later->IsFlown());
    ASSERT_EQ(SimulationEngine::EngineAircraftList().size(), 1u);
    EXPECT_EQ(SimulationEngine::EngineAircraftList()[0]->GetFlight(), grounded);
    EXPECT_EQ(LightSimulation::HandedOverAircraft().size(), 1u);
    const SimulationResult& result = *LightSimulation::GetSimulationResult();
    // The departed and the grounded flight both landed, but only the departed one earned its 500.
    EXPECT_EQ(result.CommercialFlightsLandingCount, 2);
    EXPECT_EQ(result.Income, 500);  // one take-off payment
    EXPECT_TRUE(LightSimulation::AllAircraftToSimulateList().empty());
}

// The 300 ordinary flights fit in one chunk. The 300 general aviation flights, the 50 cancelled
// ones or both would push the number over the limit if they counted, and the replay would be
// split.
TEST_F(LightSimulationTest, GeneralAviationAndCancelledFlightsNeverChangeTheChunks) {
    const int64_t saved = Utc(2025, 6, 2, 0), now = Utc(2025, 6, 3, 0);
    for (int i = 0; i < 300; ++i) AddPax(saved + 100 + i * 60);
    std::vector<std::unique_ptr<GeneralAviationFlight>> ga;
    for (int i = 0; i < 300; ++i) {
        ga.push_back(std::make_unique<GeneralAviationFlight>("", "general_" + std::to_string(i), 0, pack_.GaModel(), saved + 50 + i, 0, 0));
        SimulationEngine::FlightList().push_back(ga.back().get());
    }
    for (int i = 0; i < 50; ++i) AddPax(saved + 200 + i)->SetIsCancelled(true);
    // Landed and took off before the save, so there is nothing left of it to replay.
    PAXFlight* flownBefore = AddPax(saved - 4000);
    flownBefore->SetRealTakeOffEndTime(saved - 100);
    EXPECT_EQ(LightSimulation::CountedLandingTimes(saved, now).size(), 300u);
    Run(saved, now);
    EXPECT_EQ(LightSimulation::SimulationEndDates().size(), 1u);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
}

// One replay span and the exact times at which the equipment must be charged, in order.
struct DailyCase {
    const char* name;
    int64_t saved;
    int64_t now;
    std::vector<int64_t> expected;
};
// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class LightSimulationDailyCosts : public LightSimulationTest, public ::testing::WithParamInterface<DailyCase> {};

// A day is charged if its 23:59 comes after the save and the day is over by now. The equipment
// records the time of each charge, so the comparison covers number, order and moment.
TEST_P(LightSimulationDailyCosts, ChargedAt2359OfEachWholeDayCovered) {
    const DailyCase& c = GetParam();
    testing::CostEquipment equipment(25);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    Run(c.saved, c.now);
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    EXPECT_EQ(equipment.times, c.expected) << c.name;
    // Each charge costs 25, so the two day case must show a loss of 50.
    EXPECT_EQ(LightSimulation::GetSimulationResult()->Loss, 25 * static_cast<int64_t>(c.expected.size()));
}

// The day of now is never charged, even at 23:59:30. A save at exactly 23:59:00 counts as already
// charged, while one second earlier the charge is still due.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightSimulationDailyCosts,
    ::testing::Values(DailyCase{"two days", Utc(2025, 6, 2, 10), Utc(2025, 6, 4, 5), {Utc(2025, 6, 2, 23, 59), Utc(2025, 6, 3, 23, 59)}},
                      DailyCase{"same day", Utc(2025, 6, 2, 10), Utc(2025, 6, 2, 23, 59, 30), {}},
                      // Saved after the day's live processing: that day is not charged again.
                      DailyCase{"saved after 23:59", Utc(2025, 6, 2, 23, 59, 30), Utc(2025, 6, 4, 5), {Utc(2025, 6, 3, 23, 59)}},
                      DailyCase{"saved at 23:59:00", Utc(2025, 6, 2, 23, 59), Utc(2025, 6, 3, 5), {}},
                      DailyCase{"saved just before", Utc(2025, 6, 2, 23, 58, 59), Utc(2025, 6, 3, 5), {Utc(2025, 6, 2, 23, 59)}}),
    [](const ::testing::TestParamInfo<DailyCase>& info) {
        std::string name = info.param.name;
        std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
        return name;
    });

// The 700 landings spread over about six and a half of the seven days, so chunk ends fall among
// the daily charges. A charge lost or repeated at such an end would change the recorded times.
TEST_F(LightSimulationTest, TheChunksDailyCostsSplitAtChunkEndsWithoutChargingADayTwice) {
    testing::CostEquipment equipment(25);
    SimulationEngine::AddNewEngineBuildable(&equipment);
    const int64_t saved = Utc(2025, 6, 2, 10), now = Utc(2025, 6, 9, 10);
    for (int i = 0; i < 700; ++i) AddPax(saved + 1000 + i * 800);
    Run(saved, now);
    // Without more than one chunk the test would prove nothing about chunk ends.
    ASSERT_GT(LightSimulation::SimulationEndDates().size(), 1u);
    ASSERT_GT(testing::StepUntilReplayEnds(2000), 0);
    std::vector<int64_t> expected;
    // Seven charges, for days 2 to 8. The replay stops at 10:00 on day 9, before that day is over.
    for (int day = 2; day <= 8; ++day) expected.push_back(Utc(2025, 6, day, 23, 59));
    EXPECT_EQ(equipment.times, expected);
}

TEST_F(LightSimulationTest, ASecondReplayWhileOneRunsIsIgnoredAndTheMemoryFigureSizesChunks) {
    Run(Utc(2025, 6, 2), Utc(2025, 6, 2, 1));
    // The capture begins after the first replay has started, so the error it finds comes from the
    // second request.
    engine::LogCapture logs;
    int second = 0;
    LightSimulation::RunSimulations(0, 10, [&] { ++second; });
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, "[LightSimulation] A replay is already running: the new one is ignored"));
    ASSERT_GT(testing::StepUntilReplayEnds(), 0);
    // The ignored request never calls its callback, not even when the running replay ends, and the
    // first one completes exactly once.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(completed_, 1);
    EXPECT_FLOAT_EQ(LightSimulation::MinimumFlightsMultiplierFromMemory(), 1.0f);
}

}  // namespace
}  // namespace airport
