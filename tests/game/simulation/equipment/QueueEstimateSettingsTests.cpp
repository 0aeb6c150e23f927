// The passenger settings of the queue estimates come from the loaded content pack: the middle of
// PassengerInfo's speed range and PaxSatisfactionConfig's density factor, which the desks' offline
// averages and density estimates then use.
#include "game/simulation/equipment/QueueEstimateSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/data/config/support/TestPack.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"
#include "game/simulation/equipment/StartingTerminal.h"

namespace airport {
namespace {

using airport::testing::TestPack;
using nlohmann::json;

TEST(QueueEstimateSettingsFromPack, TheSpeedRangeAndDensityFactorAreThePacks) {
    TestPack edited;
    edited.Edit("PassengerInfo.json", [](json& info) {
        info["minimumSpeed"] = 1.0;
        info["maximumSpeed"] = 3.0;
    });
    edited.Edit("PaxSatisfactionConfig.json", [](json& config) { config["densitySimulationDelta"] = 0.5; });
    const auto pack = ContentPack::Load(edited.Root());
    QueueEstimateSettings::LoadConfiguration(*pack);
    EXPECT_FLOAT_EQ(QueueEstimateSettings::AveragePassengerSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(QueueEstimateSettings::DensitySimulationDelta(), 0.5f);

    // The default check-in desk: waiting point 4 ahead of two positions 1.5 to each side, exit 4
    // behind them, entry 2 before the waiting point; its level-0 speed serves 2 a minute (30 s).
    const auto terminal = StartingTerminal::Build(*pack->Get<BuilderConfigInfo>()->DefaultBuildables(), 0);
    ASSERT_EQ(terminal->CheckInDesks().size(), 1u);
    EngineCheckInDesk& desk = *terminal->CheckInDesks()[0];
    const float leg = std::sqrt(1.5f * 1.5f + 4.0f * 4.0f) / 2.0f;  // 2.136 s at speed 2
    const int32_t service = desk.TimeAtActionPoint(GameEngine::GetTime());
    EXPECT_EQ(service, 30);
    EXPECT_EQ(desk.AverageProcessWithoutEntryPointTime(), static_cast<int32_t>(std::nearbyint(leg + service / 2.0f + leg)));
    EXPECT_EQ(desk.AverageFullProcessTime(), desk.AverageProcessWithoutEntryPointTime() + 1) << "2 units at speed 2";

    // A queue of 3 with no neighbours: (1 + 3) × 0.5.
    desk.SetupForSimulation();
    desk.SetLastFreedTime(1000 + 3 * desk.AverageProcessWithoutEntryPointTime());
    EXPECT_EQ(desk.GetQueueFromWaitingTime(1000), 3);
    EXPECT_EQ(desk.GetDensityFromWaitingTime(1000), 2);
}

TEST(QueueEstimateSettingsFromPack, TheDefaultPackSetsBoth) {
    const auto pack = ContentPack::Load(testing::DefaultContentRoot().string());
    QueueEstimateSettings::LoadConfiguration(*pack);
    EXPECT_FLOAT_EQ(QueueEstimateSettings::AveragePassengerSpeed(), (1.2f + 1.8f) * 0.5f);
    EXPECT_FLOAT_EQ(QueueEstimateSettings::DensitySimulationDelta(), 1.0f);
}

}  // namespace
}  // namespace airport
