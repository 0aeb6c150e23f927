// A run ending while the skip-time panel's free skip replays its span (the window's screenshot
// frame a few frames after the tap, or a stop signal) finishes the replay before the process ends:
// the save holds the replayed flight and its money, never the skip's end date without them.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace quit_during_replay_tests {
namespace {

using engine::testing::TempFolder;

constexpr const char* kSkipScript = "200 click ui:_openCloseSkipTimeButton\n260 click ui:_skipButtonFree\n";
constexpr const char* kUnauthorisedWrite = "Trying to update the save during the simulation";

// What the save holds of the skip: its counter, the flights it scored and the money.
struct SavedSkip {
    std::string counter, performances, dollars;
};
SavedSkip ReadSkip(const std::string& data) {
    const std::string save = data + "/UserSave.db";
    return {ReadSql(save, "SELECT counter FROM skip_time;"), ReadSql(save, "SELECT COUNT(*) FROM flight_performance;"),
            ReadSql(save, "SELECT value FROM currency WHERE id = 'dollar';")};
}

// The run stopped after the tap, its replay let finish: the replayed flight is in the save.
void ExpectTheSkipSaved(const AirportRun& run, const std::string& data) {
    const std::string log = run.out + run.err + Read(data + "/airport.log");
    ASSERT_NE(log.find("finishing it first"), std::string::npos) << "the run ended during the replay";
    ASSERT_NE(log.find("Simulation ended"), std::string::npos) << log;
    EXPECT_EQ(log.find(kUnauthorisedWrite), std::string::npos);
    const SavedSkip skip = ReadSkip(data);
    EXPECT_EQ(skip.counter, "1");
    EXPECT_EQ(skip.performances, "1") << "the flight the skip replayed";
    // A new game's balance with its welcome grants and no replay is 53400: the skip earned more.
    EXPECT_GT(std::stoll(skip.dollars), 53400);
}

TEST(QuitDuringReplay, TheWindowsLastFrameDuringTheSkipsReplayLetsItFinishAndSaveIt) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    SwitchTutorialOff(data);
    const std::string script = Write(folder, "skip.txt", kSkipScript);
    const AirportRun run = RunAirport({"--window", "--screenshot", folder / "skip.png", "--screenshot-frame", "265", "--seed", "1",
                                       "--data-dir", data, "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectTheSkipSaved(run, data);
}

TEST(QuitDuringReplay, AStopSignalDuringTheSkipsReplayLetsItFinishAndSaveIt) {
    TempFolder folder;
    const std::string data = folder / "data";
    SwitchTutorialOff(data);
    const std::string script = Write(folder, "skip.txt", kSkipScript);
    const AirportRun run = RunAirportSignalledOnLog({"--seed", "1", "--data-dir", data, "--input-script", script, "--run-for", "60"}, SIGTERM,
                                                    "Used memory at start of simulation", 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectTheSkipSaved(run, data);
}

}  // namespace
}  // namespace quit_during_replay_tests
}  // namespace airport::testing
