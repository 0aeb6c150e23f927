/*
 * Checks how the traffic on the taxiway is counted and how a count turns into a delay. Entry and
 * leaving times go into shared lists, one per direction for the taxiway and for the taxilane, and
 * a count at a date is worked out from them. The delay follows from that count, the settings
 * installed through LightSimulation and a registered control tower, and is rounded last. Settings
 * have to be installed first, as without them a delay request ends in a report and no delay.
 */
#include "game/simulation/airside/TaxiwayTrafficComputer.h"

#include <gtest/gtest.h>

#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"

namespace airport {
namespace {

using Traffic = TaxiwayTrafficComputer;

class TaxiwayTrafficTest : public ::testing::Test {
protected:
    // Threshold 4, delay = 1.2 + n² × 0.5, tower multiplier 0.7, totally saturated at 12.
    void SetUp() override {
        config_ = testing::MakeConfig<SimulationEngineInfo>(testing::SimulationFields({3600}));
        LightSimulation::Init(config_.get());
    }
    // Replaces the settings in the middle of a test. c1 is multiplied by n² and c2 is the constant
    // part. The registry is reset before the new settings go in, so a control tower registered
    // earlier has to be registered again.
    void WithCoefficients(double c1, double c2, double tower = 0.7) {
        nlohmann::json fields = testing::SimulationFields({3600});
        fields["saturationCoefficient1"] = c1;
        fields["saturationCoefficient2"] = c2;
        fields["atcSaturationImpactMultiplier"] = tower;
        config_ = testing::MakeConfig<SimulationEngineInfo>(fields);
        RuntimeRegistry::ResetAll();
        LightSimulation::Init(config_.get());
    }
    // Init receives a raw pointer, so the fixture keeps the settings alive for the length of the
    // test.
    std::unique_ptr<SimulationEngineInfo> config_;
};

TEST_F(TaxiwayTrafficTest, CountsEventsAtOrBeforeTheTimeWhateverTheirOrder) {
    // Registered in simulation order, not date order: a late aircraft first.
    Traffic::RegisterAircraftEnteredTaxiwayIn(500);
    Traffic::RegisterAircraftLeftTaxiwayIn(900);
    Traffic::RegisterAircraftEnteredTaxiwayIn(100);
    Traffic::RegisterAircraftLeftTaxiwayIn(300);
    Traffic::RegisterAircraftEnteredTaxiwayOut(200);
    struct Case { int64_t time; int32_t in, out; };
    // An event counts from its own time on. At 300 one aircraft has entered (100) and one has left
    // (300), so the inbound count is 0; at 500 the late one enters and it is 1 again.
    for (const Case& c : {Case{99, 0, 0}, Case{100, 1, 0}, Case{200, 1, 1}, Case{300, 0, 1}, Case{500, 1, 1},
                          Case{899, 1, 1}, Case{900, 0, 1}}) {
        EXPECT_EQ(Traffic::GetTaxiwayInAircraftCount(c.time), c.in) << c.time;
        EXPECT_EQ(Traffic::GetTaxiwayOutAircraftCount(c.time), c.out) << c.time;
        EXPECT_EQ(Traffic::GetTaxiwayTotalAircraftCount(c.time), c.in + c.out) << c.time;
    }
    // The taxilane lists are kept apart from the taxiway ones.
    Traffic::RegisterAircraftEnteredTaxilaneIn(100);
    Traffic::RegisterAircraftEnteredTaxilaneOut(100);
    Traffic::RegisterAircraftLeftTaxilaneOut(150);
    EXPECT_EQ(Traffic::GetTaxiwayAircraftCount(1000, Traffic::TaxilaneInAircraftCount()), 1);
    EXPECT_EQ(Traffic::GetTaxiwayAircraftCount(1000, Traffic::TaxilaneOutAircraftCount()), 0);
    EXPECT_EQ(Traffic::GetTaxiwayInAircraftCount(1000), 0);
}

TEST_F(TaxiwayTrafficTest, DelayAppliesFromTheThresholdAndRoundsHalvesToEven) {
    struct Case { int32_t count; int64_t delay; };
    // With the default settings 4 aircraft give 9.2, so 9, and 10 give 51.2, so 51. Three stay
    // below the threshold and get no delay at all, not even the constant 1.2.
    for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{4, 9} /* 1.2 + 8 */, Case{5, 14} /* 13.7 */, Case{10, 51}})
        EXPECT_EQ(Traffic::GetTaxiwayDelay(c.count), c.delay) << c.count;

    WithCoefficients(0.5, 0.0);  // n² / 2: 12.5 and 24.5 are halves
    EXPECT_EQ(Traffic::GetTaxiwayDelay(5), 12);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(7), 24);
    // 3.5 goes up to 4 and 2.5 goes down to 2, which rules out both cutting off and rounding
    // halves up.
    WithCoefficients(0.0, 3.5);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(4), 4);
    WithCoefficients(0.0, 2.5);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(4), 2);
}

TEST_F(TaxiwayTrafficTest, AControlTowerScalesTheDelayBeforeItIsMadeWhole) {
    EngineATC tower;
    SimulationEngine::AddNewEngineBuildable(&tower);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(4), 6);  // (1.2 + 8) × 0.7 = 6.44
    // The threshold applies to the count, with or without a tower.
    EXPECT_EQ(Traffic::GetTaxiwayDelay(3), 0);
    // 2.5 × 1.5 = 3.75 -> 4; made whole before the multiplication it would be 2 × 1.5 = 3.
    WithCoefficients(0.0, 2.5, 1.5);
    SimulationEngine::AddNewEngineBuildable(&tower);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(4), 4);
    // 5 × 0.5 = 2.5 -> 2, the even neighbour.
    WithCoefficients(0.0, 5.0, 0.5);
    SimulationEngine::AddNewEngineBuildable(&tower);
    EXPECT_EQ(Traffic::GetTaxiwayDelay(4), 2);
}

// Four outbound aircraft reach the threshold for their own direction only. One second before they
// enter, the outbound count is 0 and so is the delay.
TEST_F(TaxiwayTrafficTest, DelaysFollowTheCountOfTheirDirection) {
    for (int i = 0; i < 4; ++i) Traffic::RegisterAircraftEnteredTaxiwayOut(10);
    EXPECT_EQ(Traffic::GetTaxiwayInDelay(10), 0);
    EXPECT_EQ(Traffic::GetTaxiwayOutDelay(10), 9);
    EXPECT_EQ(Traffic::GetTaxiwayOutDelay(9), 0);
    EXPECT_EQ(Traffic::TaxiwayTotallySaturatedThreshold(), 12);
}

TEST_F(TaxiwayTrafficTest, ResetEmptiesEveryList) {
    // Six per list is above the threshold of 4, so a delay of 0 afterwards shows that the events
    // are really gone.
    for (int i = 0; i < 6; ++i) {
        Traffic::RegisterAircraftEnteredTaxiwayIn(0);
        Traffic::RegisterAircraftEnteredTaxiwayOut(0);
        Traffic::RegisterAircraftEnteredTaxilaneIn(0);
        Traffic::RegisterAircraftEnteredTaxilaneOut(0);
    }
    Traffic::Reset();
    EXPECT_EQ(Traffic::GetTaxiwayTotalAircraftCount(100), 0);
    EXPECT_EQ(Traffic::GetTaxiwayInDelay(100), 0);
    EXPECT_TRUE(Traffic::TaxilaneInAircraftCount().empty());
    EXPECT_TRUE(Traffic::TaxilaneOutAircraftCount().empty());
}

TEST_F(TaxiwayTrafficTest, WithoutSettingsThereIsNoDelayAndNoSaturation) {
    // Takes away the settings that SetUp installed.
    RuntimeRegistry::ResetAll();
    const size_t before = platform::CrashReporter::Reports().size();
    EXPECT_EQ(Traffic::GetTaxiwayDelay(100), Traffic::NoSaturation);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);
    // The largest possible value, so no count can exceed it.
    EXPECT_EQ(Traffic::TaxiwayTotallySaturatedThreshold(), std::numeric_limits<int32_t>::max());
}

TEST_F(TaxiwayTrafficTest, AnOffTheScaleDelayIsReportedAndNotApplied) {
    WithCoefficients(3.0e38, 0.0);  // n² × 3e38 overflows the seconds
    const size_t before = platform::CrashReporter::Reports().size();
    // The count of 1000000 gives 10^12 × 3e38 = 3e50, far beyond what 64-bit seconds can hold. The
    // result is the no-delay value, with one report.
    EXPECT_EQ(Traffic::GetTaxiwayDelay(1000000), Traffic::NoSaturation);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);
}

}  // namespace
}  // namespace airport
