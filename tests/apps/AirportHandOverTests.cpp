// After a replayed absence play goes on: every aircraft the replay left on the airport, and every
// one that lands afterwards, ends its stay and takes off, and the trucks come home between stays;
// a state dump that cannot be written fails the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/BusierSave.h"
#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace hand_over {

namespace fs = std::filesystem;

// Each dump line's words after its kind, by kind.
std::multimap<std::string, std::vector<std::string>> DumpLines(const std::string& path) {
    std::ifstream in(path);
    std::multimap<std::string, std::vector<std::string>> lines;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        std::vector<std::string> rest;
        for (std::string word; words >> word;) rest.push_back(word);
        lines.emplace(kind, rest);
    }
    return lines;
}

long After(const std::vector<std::string>& words, const std::string& key) {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == key) return std::strtol(words[i + 1].c_str(), nullptr, 10);
    return -1;
}

// A new game from one seed, its contract given a flight every 90 minutes (a stay takes about 36),
// its general-aviation ramp closed; three and three-quarter hours replayed (the stop finds an aircraft
// on the ground), then play to 80 minutes after the fourth added flight landed: between two stays.
TEST(AirportHandOver, EveryAircraftLeftOnTheAirportByTheReplayTakesOffAndTheTrucksComeHome) {
    engine::testing::TempFolder folder;
    const std::string data = folder / "data";
    // Without the tutorial: its unfinished mandatory funnels would keep the restart from replaying.
    SwitchTutorialOff(data);
    ASSERT_EQ(RunAirport({"--data-dir", data, "--run-for", "0.1", "--seed", "1"}, 120.0).exitCode, 0);
    const long first = std::strtol(ReadSql(data + "/UserSave.db", "SELECT MIN(start_datetime) FROM flight;").c_str(), nullptr, 10);
    ASSERT_EQ(AddContractFlights(data + "/UserSave.db", "hand_over_", 6), "");

    // Where the replay stops (start-up catches the game date up first), from a copy of the save.
    const long skipped = 13500;
    const std::string probeData = folder / "probe";
    fs::copy(data, probeData, fs::copy_options::recursive);
    const std::string probeDump = folder / "probe.txt";
    ASSERT_EQ(RunAirport({"--data-dir", probeData, "--skip-time", std::to_string(skipped), "--seed", "1", "--state-dump", probeDump}, 900.0)
                  .exitCode,
              0);
    long stop = 0;
    int handedOver = 0;
    for (const auto& [kind, words] : DumpLines(probeDump)) {
        if (kind == "time" && !words.empty()) stop = std::strtol(words[0].c_str(), nullptr, 10);
        if (kind == "flight" && After(words, "status") >= 0) ++handedOver;
    }
    ASSERT_GT(handedOver, 0) << "the replay leaves an aircraft on the airport";
    const long end = first + 4 * 5400 + 80 * 60;
    ASSERT_GT(stop, first + 5400) << "the replay covers a stay";
    ASSERT_LT(stop, end);

    const std::string dump = folder / "dump.txt";
    const auto run = RunAirport({"--data-dir", data, "--skip-time", std::to_string(skipped), "--fast-for", std::to_string(end - stop), "--seed",
                                 "1", "--state-dump", dump},
                                900.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    const auto lines = DumpLines(dump);
    int landed = 0;
    for (const auto& [kind, words] : lines) {
        if (kind != "flight") continue;
        const long landing = After(words, "landing");
        if (landing <= 0) continue;
        ++landed;
        EXPECT_GT(After(words, "take_off_end"), landing) << words[0] << " is still on the airport";
        EXPECT_EQ(After(words, "status"), -1) << words[0] << " still has an aircraft";
    }
    EXPECT_GE(landed, 5) << "the first flight and four added ones";
    int trucks = 0;
    for (const auto& [kind, words] : lines) {
        if (kind != "pushback_truck" && kind != "stair_truck") continue;
        ++trucks;
        const long status = After(words, "status");
        EXPECT_TRUE(status == 0 || status == 6) << kind << " status " << status << ": home or on its way home";
    }
    EXPECT_GT(trucks, 0);
}

// A state dump that cannot be written fails the run (exit 1), as an unwritable event log does.
TEST(AirportStateDump, ADumpThatCannotBeWrittenFailsTheRun) {
    engine::testing::TempFolder folder;
    const std::string into = folder / "missing/folder/dump.txt";
    const auto run = RunAirport({"--data-dir", folder / "data", "--fast-for", "600", "--seed", "1", "--state-dump", into}, 120.0);
    EXPECT_EQ(run.exitCode, 1) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("--state-dump"), std::string::npos) << run.err.substr(0, 2000);
    EXPECT_FALSE(fs::exists(into));
}

}  // namespace hand_over
}  // namespace airport::testing
