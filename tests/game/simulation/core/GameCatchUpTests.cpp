// The fast-forward: the speed it runs at, the frame at which it ends, and what its end restores.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineLoop.h"
#include "platform/localization/Localization.h"
#include "game/services/startup/InGameLoading.h"
#include "game/simulation/core/GameCatchUp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/support/FocusTestSupport.h"

namespace airport {
namespace {

using testing::FocusRig;

struct EndCase {
    const char* name;
    int64_t startOffset;  // game date - saved date when it starts
    int64_t absence;
    int multiplier;
    double dt;
    int framesToEnd;
};

class GameCatchUpEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameCatchUpEnd, RunsAtTheMultipliedSpeedUntilTheTargetThenRestoresTheDefault) {
    const EndCase c = GetParam();
    FocusRig focus;
    focus.rig.Date().Init(FocusRig::kSaved + c.startOffset);
    GameFocusManager::GameIsPaused().SetValue(true);
    const int64_t target = FocusRig::kSaved + c.absence * 60;
    std::vector<float> speeds;
    GameEngine::SubscribeOnGameEngineSpeedChanged([&](float speed) { speeds.push_back(speed); });

    GameCatchUp::RunGameCatchUp(focus.Save(), c.absence, c.multiplier);
    EXPECT_EQ(InGameLoading::Text().Value(), platform::Localization::Translate(GameCatchUp::kCatchUpTextKey));
    for (int frame = 1; frame < c.framesToEnd; ++frame) {
        engine::EngineLoop::Step(1, c.dt);
        SCOPED_TRACE(frame);
        EXPECT_LT(GameEngine::GetTime(), target);
        EXPECT_EQ(GameEngine::Speed(), 60 * c.multiplier);
        EXPECT_TRUE(GameCatchUp::CatchUpIsRunning().Value());
        EXPECT_TRUE(InGameLoading::InProgress().Value());
        EXPECT_TRUE(GameFocusManager::GameIsPaused().Value());
    }
    engine::EngineLoop::Step(1, c.dt);
    EXPECT_GE(GameEngine::GetTime(), target);
    EXPECT_EQ(GameEngine::Speed(), 60);
    EXPECT_FALSE(GameCatchUp::CatchUpIsRunning().Value());
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
    EXPECT_EQ(speeds, (std::vector<float>{60.0f * c.multiplier, 60.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameCatchUpEnd,
    ::testing::Values(EndCase{"ThirtySecondsAtTenTimesSixty", 0, 30, 10, 0.25, 12},  // 150 a frame to +1800
                      EndCase{"EndsAtTheFirstFrameAtOrAfterTheTarget", 0, 30, 10, 0.32, 10},  // 192 a frame: 1920
                      EndCase{"AlreadyPastTheTargetEndsAtTheFirstCheck", 5000, 30, 10, 0.25, 1},
                      EndCase{"NoAbsenceEndsAtTheFirstCheck", 0, 0, 10, 0.25, 1},
                      EndCase{"AnotherMultiplier", 0, 30, 3, 0.25, 40}),  // 45 a frame
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(GameCatchUp, StartingOneWhileOneRunsEndsTheFirstAndItsCompletionNeverRuns) {
    FocusRig focus;
    GameFocusManager::GameIsPaused().SetValue(true);
    GameCatchUp::RunGameCatchUp(focus.Save(), 10, 10);  // target +600
    GameCatchUp::RunGameCatchUp(focus.Save(), 20, 10);  // target +1200
    engine::EngineLoop::Step(4, 0.25);                  // 150 a frame
    EXPECT_EQ(GameEngine::GetTime(), FocusRig::kSaved + 600);
    EXPECT_EQ(GameEngine::Speed(), 600) << "the first target passed without ending the second";
    EXPECT_TRUE(GameFocusManager::GameIsPaused().Value());
    engine::EngineLoop::Step(4, 0.25);
    EXPECT_EQ(GameEngine::Speed(), 60);
    EXPECT_FALSE(GameFocusManager::GameIsPaused().Value());
}

TEST(GameCatchUp, EndingWithNoneRunningChangesNothing) {
    FocusRig focus;
    GameEngine::UpdateGameSpeed(120);
    GameCatchUp::CatchUpIsRunning().SetValue(true);  // raised by someone else
    GameCatchUp::EndCatchUp();
    EXPECT_EQ(GameEngine::Speed(), 120);
    EXPECT_TRUE(GameCatchUp::CatchUpIsRunning().Value());
}

}  // namespace
}  // namespace airport
