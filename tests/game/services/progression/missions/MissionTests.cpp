// The mission bases: starting progress, completion announced on the next frame (never for a
// mission complete from its start), listening ended at completion, restore of retroactive
// missions, progress queued once while the offline replay runs, the ordering weight and the
// notification types.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/rows/ObjectiveRow.h"
#include "game/save/support/OpenSave.h"
#include "game/services/progression/MissionManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/services/progression/missions/MissionTestKind.h"
#include "rx/FrameLoop.h"

namespace airport::testing {
namespace mission_bases {
namespace {

class MissionTest : public OpenSave {
protected:
    // The kind has to be registered before a test calls CreateRuntimeObject or FromRow on a
    // counted definition, as it supplies the runtime class and the retroactive starting value.
    void SetUp() override {
        OpenSave::SetUp();
        InstallCountedKind();
        announced_ = MissionManager::OnMissionCompleted().Subscribe([this](const MissionData* data) { announced.push_back(data->Id()); });
    }
    // The handler captures this fixture, so the subscription has to end before the fixture is
    // destroyed.
    void TearDown() override { announced_.Dispose(); }
    // The frame number goes up before BeginFrame, so each call presents a new frame to whatever
    // was put off until the next one.
    void Frame() {
        frame_.frameCount += 1;
        rx::FrameLoop::BeginFrame(frame_);
        rx::FrameLoop::Update();
    }
    // Joins the three columns into one string, such as "1.0 False False" for progress 1 that is
    // neither completed nor collected.
    std::string Row(const std::string& id) {
        return One("SELECT progress || ' ' || completed || ' ' || reward_collected FROM active_mission WHERE objective_id = '" + id + "';");
    }

    std::vector<std::string> announced;
    rx::Disposable announced_;
    rx::FrameInfo frame_;
};

// The goal is 3: after 2 the mission is still open, and the further 1 completes it. The completed
// flag changes at once, while the announcement waits for Frame().
TEST_F(MissionTest, ACompletionIsAnnouncedOnTheNextFrameAndEndsTheListening) {
    auto data = Definition("build_three", 3);
    auto mission = data->CreateRuntimeObject();
    mission->RegisterListeners();
    Events().OnNext(2);
    EXPECT_FALSE(mission->IsCompleted().Value());
    Events().OnNext(1);
    EXPECT_TRUE(mission->IsCompleted().Value());
    EXPECT_TRUE(announced.empty());
    Frame();
    EXPECT_EQ(announced, std::vector<std::string>{"build_three"});
    Events().OnNext(5);  // no longer counted
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 3.0f);
    EXPECT_EQ(mission->ProgressToString(), "3");
    // 9 of 3 would be a ratio of 3, so the result is capped at 1.
    EXPECT_FLOAT_EQ(data->GetCompletion(9.0f), 1.0f);
}

TEST_F(MissionTest, ARetroactiveMissionCompleteAtItsStartIsNotAnnounced) {
    // This value is static and survives the test, so a test that depends on it sets it first.
    WorldHolds() = 4;
    auto retroactive = Definition("retro", 3, MissionType::Main, 1, 99, true);
    auto plain = Definition("plain", 3);
    auto mission = retroactive->CreateRuntimeObject();
    EXPECT_TRUE(mission->IsCompleted().Value());
    // -1 is the weight of a mission that is complete but not yet collected, which sorts it to the
    // front.
    EXPECT_EQ(mission->GetWeight(), -1);
    // Without the retroactive flag the 4 held by the world is ignored and progress starts at 0.
    EXPECT_FLOAT_EQ(plain->CreateRuntimeObject()->Progress().Value(), 0.0f);
    // An announcement put off by one frame would arrive in the first of these, and the second
    // catches one that comes a frame later.
    Frame();
    Frame();
    EXPECT_TRUE(announced.empty());
}

TEST_F(MissionTest, ARestoredRetroactiveMissionResumesAtWhatTheWorldHolds) {
    WorldHolds() = 5;
    auto retroactive = Definition("retro", 10, MissionType::Main, 1, 99, true);
    auto plain = Definition("plain", 10);
    // The row says 2 but the world holds 5, and 5 wins. The collected flag and the start time of
    // 77 still come from the row.
    auto resumed = Mission::FromRow(*retroactive, MissionRow("retro", 2, false, true, 77));
    EXPECT_FLOAT_EQ(resumed->Progress().Value(), 5.0f);
    EXPECT_TRUE(resumed->IsCollected().Value());
    EXPECT_EQ(resumed->StartTime(), 77);
    auto kept = Mission::FromRow(*plain, MissionRow("plain", 2, false, false, 77));
    EXPECT_FLOAT_EQ(kept->Progress().Value(), 2.0f);
    // FromRow registers the listeners itself, exactly once. A mission from CreateRuntimeObject
    // needs the explicit call that the other tests make.
    EXPECT_EQ(static_cast<CountedMission&>(*kept).registrations, 1);
    // A restored complete mission does not listen.
    auto done = Mission::FromRow(*plain, MissionRow("plain", 10, true, false, 77));
    EXPECT_EQ(static_cast<CountedMission&>(*done).registrations, 0);
}

TEST_F(MissionTest, ProgressIsWrittenInPlayAndQueuedOnceWhileTheReplayRuns) {
    auto data = Definition("count", 100);
    auto mission = data->CreateRuntimeObject();
    // The row has to exist before progress is made, since the checks below read it back from
    // active_mission.
    save->AddActiveMission(mission->Save());
    mission->RegisterListeners();
    Events().OnNext(1);
    EXPECT_EQ(Row("count"), "1.0 False False");

    // The result object is set before the flag goes up, so the progress made during the replay has
    // somewhere to be queued.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    for (int i = 0; i < 3; ++i) Events().OnNext(2);
    LightSimulation::SimulationIsRunning().SetValue(false);
    // The mission in memory has moved on, but the row keeps the value from before the replay, even
    // after the flag is lowered.
    EXPECT_EQ(Row("count"), "1.0 False False");
    const auto& queued = LightSimulation::GetSimulationResult()->MissionsToUpdate.Entries();
    ASSERT_EQ(queued.size(), 1u);
    // The single entry carries the final progress, 1 + 3 * 2 = 7, and not that of the first queued
    // change.
    EXPECT_FLOAT_EQ(queued[0].second->Progress(), 7.0f);
}

TEST_F(MissionTest, SortingPutsMissionsReadyToCollectFirstAndCollectedLast) {
    auto data = Definition("m", 1);
    auto collected = data->CreateRuntimeObject();
    collected->SetProgress(1);
    collected->SetCollected();
    auto inProgress = data->CreateRuntimeObject();
    auto ready = data->CreateRuntimeObject();
    ready->SetProgress(1);
    // The input is the exact reverse of the expected order, so a comparison that treats all three
    // as equal cannot pass.
    std::vector<Mission*> list{collected.get(), inProgress.get(), ready.get()};
    std::sort(list.begin(), list.end(), [](const Mission* l, const Mission* r) { return l->CompareTo(*r) < 0; });
    EXPECT_EQ(list, (std::vector<Mission*>{ready.get(), inProgress.get(), collected.get()}));

    // Secondary missions share the badge of the main ones, while the other types listed keep their
    // own.
    for (auto [type, badge] : std::vector<std::pair<MissionType, MissionType>>{{MissionType::Main, MissionType::Main},
                                                                              {MissionType::Secondary, MissionType::Main},
                                                                              {MissionType::Daily, MissionType::Daily},
                                                                              {MissionType::Event, MissionType::Event}})
        EXPECT_EQ(MissionTypeHelper::GetNotificationType(type), badge);
}

}  // namespace
}  // namespace mission_bases
}  // namespace airport::testing
