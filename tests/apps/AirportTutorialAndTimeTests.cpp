// The pack's first funnel played by the game and resumed from its checkpoint, a scripted free skip
// from the homepage's panel, the open panel drawn in the window, and the offline-progress popup
// drawn after an absence.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace tutorial_and_time_tests {

using engine::testing::TempFolder;

bool Logged(const AirportRun& run, const std::string& line) { return run.err.find(line) != std::string::npos || run.out.find(line) != std::string::npos; }

TEST(AirportTutorial, TheFirstFunnelPlaysOnANewGameAndResumesFromItsCheckpoint) {
    TempFolder folder;
    const std::string data = folder / "data";
    AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_first_launch")) << run.err;
    EXPECT_TRUE(Logged(run, "Checkpoint funnel_first_launch ; block_first_launch_checkpoint")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_first_launch is completed")) << run.err;
    // The tutorial's end follows it, started by its completion.
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_tutorial_01_planning_flow_invisible is completed")) << run.err;
    const std::string save = data + "/UserSave.db";
    const std::string recorded = "SELECT group_concat(funnel_id, ' ') FROM (SELECT funnel_id FROM funnel ORDER BY funnel_id);";
    EXPECT_EQ(ReadSql(save, recorded), "funnel_first_launch funnel_tutorial_01_planning_flow_invisible");

    // The rows gone and the checkpoint preferences set: the funnel resumes at its block (no start
    // of its own), and the tutorial's end plays after it again.
    RunSql(save, "DELETE FROM funnel;");
    nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(data + "/prefs.json"));
    prefs["entries"].push_back({{"key", "CurrentFunnel"}, {"type", "string"}, {"value", "funnel_first_launch"}});
    prefs["entries"].push_back({{"key", "CurrentBlock"}, {"type", "string"}, {"value", "block_first_launch_checkpoint"}});
    std::ofstream(data + "/prefs.json") << prefs.dump(1);
    run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "Going to checkpoint")) << run.err;
    EXPECT_FALSE(Logged(run, "funnel_tutorial_id_started  - (funnel_id, funnel_first_launch)")) << run.err;
    EXPECT_TRUE(Logged(run, "funnel_tutorial_id_started  - (funnel_id, funnel_tutorial_01_planning_flow_invisible)")) << run.err;
    EXPECT_EQ(ReadSql(save, recorded), "funnel_first_launch funnel_tutorial_01_planning_flow_invisible");
}

// A new game played at its own pace stays paused until the tutorial's end unpauses it: a session
// stopped before then has played no game time, and its restart (the mandatory funnels still to
// do) replays no absence; once they are done, the game runs.
TEST(AirportTutorial, ANewGameIsPausedUntilTheTutorialsEnd) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    AirportRun run = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string start = ReadSql(save, "SELECT game_date FROM date;");
    EXPECT_FALSE(Logged(run, "[Funnel] funnel_tutorial_01_planning_flow_invisible is completed")) << run.err;
    RunSql(save, "UPDATE date SET irl_date = irl_date - 3600;");
    run = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadSql(save, "SELECT game_date FROM date;"), start) << "no absence replayed, no game time played";
    run = RunAirport({"--data-dir", data, "--run-for", "10", "--seed", "1"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_tutorial_01_planning_flow_invisible is completed")) << run.err;
    EXPECT_GT(std::stoll(ReadSql(save, "SELECT game_date FROM date;")), std::stoll(start)) << "the game runs after the tutorial's end";
}

// A save played on a build whose only mandatory funnel was the first launch (no row for the
// tutorial's end): its player is past the first session, so its first start on this build replays
// the absence and runs the game, and the tutorial's end does not play.
TEST(AirportTutorial, ASavePastTheFirstLaunchWithoutTheTutorialsEndReplaysItsAbsence) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    RunSql(save, "DELETE FROM funnel WHERE funnel_id <> 'funnel_first_launch';");
    RunSql(save, "UPDATE date SET irl_date = irl_date - 3600;");
    const long long before = std::stoll(ReadSql(save, "SELECT game_date FROM date;"));
    run = RunAirport({"--data-dir", data, "--run-for", "1", "--seed", "1"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "the mandatory funnels it has not recorded count as done")) << run.err;
    EXPECT_FALSE(Logged(run, "[Funnel] Triggered funnel_tutorial_01_planning_flow_invisible")) << run.err;
    EXPECT_GT(std::stoll(ReadSql(save, "SELECT game_date FROM date;")), before + 600) << "the absence is replayed";
}

TEST(AirportSkipTimePanel, AScriptedFreeSkipCountsOneAndStartsADayLongPeriod) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "skip.txt", "200 click ui:_openCloseSkipTimeButton\n260 click ui:_skipButtonFree\n");
    // Without the tutorial: the panel refuses skips while its mandatory funnels play.
    SwitchTutorialOff(data);
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const AirportRun run = RunAirport({"--data-dir", data, "--run-for", "7", "--seed", "1", "--input-script", script}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Analytics] time_skipped  - (seconds_skipped, 3600) | (skip_time_index, 1) | (skip_time_type, Free)")) << run.err;
    const std::string save = data + "/UserSave.db";
    EXPECT_EQ(ReadSql(save, "SELECT counter FROM skip_time;"), "1");
    const int64_t reset = std::stoll(ReadSql(save, "SELECT irl_reset_date FROM skip_time;"));
    EXPECT_GE(reset, before + 86400);
    EXPECT_LE(reset, static_cast<int64_t>(std::time(nullptr)) + 86400);
}

TEST(AirportSkipTimePanel, TheFoldButtonOpensThePanelWithItsFreeButton) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "panel.png";
    const std::string script = Write(folder, "open.txt", "200 click ui:_openCloseSkipTimeButton\n");
    // The panel, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(folder / "data");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "260", "--run-for", "10", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The panel (12 in, from y 320, 204 by 195 open) on its dark ground, the free button's green
    // across it below the label.
    const PngImage::Pixel ground{26, 31, 43, 255}, green{64, 158, 92, 255};
    EXPECT_GT(CountNear(image, ground, 190, 440, 20, 60, 24), 20 * 60 / 2) << "the panel's lower part: open";
    EXPECT_GT(CountNear(image, green, 40, 392, 120, 28, 20), 120 * 28 / 2);
}

TEST(AirportReconnectionPopup, AStartTenHoursAfterTheLastSaveShowsThePopupOverTheHomepage) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    // Without the tutorial: a restart before its mandatory funnels are done replays no absence.
    SwitchTutorialOff(data);
    ASSERT_EQ(RunAirport({"--data-dir", data, "--run-for", "3", "--seed", "1"}, 120.0).exitCode, 0);
    RunSql(save, "UPDATE date SET irl_date = " + std::to_string(static_cast<int64_t>(std::time(nullptr)) - 10 * 3600) + ";");
    const std::string shot = folder / "popup.png";
    const AirportRun run =
        RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "240", "--run-for", "10", "--seed", "1", "--data-dir", data}, 600.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    EXPECT_TRUE(Logged(run, "Get Next Notification : EventNotification[Priority=100| Method=ReconnectionPopupManager.OpenReconnectionPopupObservable]"))
        << run.err.substr(0, 4000);
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The panel (680 by 420, centred) slid in to the middle; the gauge's empty ring (no offline
    // time was left) at its top right, centre (901, 225), 40 to 55 out, in the track's grey; the
    // scene behind darkened by the background's fade (the ground's 190, 206, 196 at 0.45).
    const PngImage::Pixel panel{31, 38, 56, 255}, track{64, 64, 77, 255}, veiled{85, 92, 88, 255};
    EXPECT_GT(CountNear(image, panel, 310, 400, 200, 100, 12), 200 * 100 / 2) << "the panel's lower left";
    EXPECT_GT(CountNear(image, panel, 880, 205, 40, 40, 12), 40 * 40 * 9 / 10) << "inside the ring";
    EXPECT_GT(CountNear(image, track, 895, 172, 12, 10, 14), 12 * 10 / 2) << "the ring's top";
    EXPECT_GT(CountNear(image, track, 848, 219, 10, 12, 14), 10 * 12 / 2) << "the ring's left";
    EXPECT_GT(CountNear(image, veiled, 1150, 100, 100, 30, 12), 100 * 30 / 2) << "the veil over the scene";
}

}  // namespace tutorial_and_time_tests
}  // namespace airport::testing
