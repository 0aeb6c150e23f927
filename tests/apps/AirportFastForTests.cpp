// The unthrottled run of game time, its seed and its event log: refusals of bad values and paths,
// a few game hours with flights landing and taking off, and one game day's events against the
// stored golden log.
//
// The golden log changes whenever the simulation does. To write it again from the current build,
// run this test with AIRPORT_REWRITE_GOLDEN=1 in the environment, then read the diff before
// committing it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after `key` in the last final status line ("... flights landed 3, took off 2, ...").
long StatusCount(const std::string& err, const std::string& key) {
    const std::string status = "[Airport] Game date ";
    const size_t line = err.rfind(status);
    if (line == std::string::npos) return -1;
    const size_t at = err.find(key + " ", line);
    if (at == std::string::npos) return -1;
    return std::strtol(err.c_str() + at + key.size() + 1, nullptr, 10);
}

// "line 12: <a's line> | <b's line>" for the first line that differs; empty when none does.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool hasLeft = static_cast<bool>(std::getline(left, l));
        const bool hasRight = static_cast<bool>(std::getline(right, r));
        if (!hasLeft && !hasRight) return {};
        if (hasLeft != hasRight || l != r)
            return "line " + std::to_string(line) + ": " + (hasLeft ? l : "(end)") + " | " + (hasRight ? r : "(end)");
    }
}

// The dollar balance of a new game (data/config/currencies/dollar.json).
constexpr long kStartingDollars = 50000;

fs::path GoldenDayLog() { return fs::path(SourceContentDir()).parent_path() / "tests/apps/golden/event_log_first_day.txt"; }

TEST(AirportFastFor, BadSpansAreRefusedBeforeStartUp) {
    for (const std::string value : {"0", "-1", "-0.5", "0.5", "nan", "inf", "-inf", "1e300", "400000000", "abc", "1h"}) {
        engine::testing::TempFolder dir;
        const auto run = RunAirport({"--data-dir", dir / "data", "--fast-for", value}, 20.0);
        EXPECT_EQ(run.exitCode, 2) << value << "\n" << run.err;
        EXPECT_NE(run.err.find("--fast-for"), std::string::npos) << value;
        EXPECT_FALSE(fs::exists(dir / "data/UserSave.db")) << value << ": refused before start-up";
    }
}

TEST(AirportFastFor, BadSeedsAndEventLogPathsAreRefused) {
    engine::testing::TempFolder dir;
    fs::create_directories(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const std::vector<Case> cases{
        {{"--seed", "abc"}, "--seed"},
        {{"--seed", "99999999999"}, "--seed"},
        {{"--event-log", dir / "folder"}, "it is a folder"},
        // Refused at once: nobody reads the FIFO, and the open must not wait for a reader.
        {{"--event-log", dir / "fifo"}, "it is not a regular file"},
        {{"--event-log", dir / "missing/events.txt"}, "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--data-dir", dir / "data", "--fast-for", "60"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunAirport(args, 20.0);
        EXPECT_EQ(run.exitCode, 2) << c.args.back() << "\n" << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args.back() << "\n" << run.err;
    }
}

// The default contract's flights land, are served and take off within a few game hours. Each
// landing and take-off is a line of the event log, and of the terminal only when verbose.
TEST(AirportFastFor, AFewGameHoursLandAndTakeOffFlights) {
    engine::testing::TempFolder dir;
    const std::string events = dir / "events.txt";
    const auto run = RunAirport(
        {"--data-dir", dir / "data", "--fast-for", "10800", "--run-for", "300", "--event-log", events, "--log-level", "verbose"}, 320.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    // Three hours of game time, not of real time: the run is over long before --run-for.
    EXPECT_NE(run.err.find("[Airport] Game date 2025-06-02 09:00:"), std::string::npos);
    EXPECT_GE(StatusCount(run.err, "flights landed"), 1);
    EXPECT_TRUE(std::regex_search(run.err, std::regex(R"(\[Flights\] Flight \S+ landed at 2025-06-02 06:05:00)")));
    EXPECT_GE(StatusCount(run.err, "took off"), 1);
    EXPECT_GE(StatusCount(run.err, "passengers boarded"), 1);
    EXPECT_GE(StatusCount(run.err, "arrived"), 1);
    EXPECT_TRUE(std::regex_search(run.err, std::regex(R"(\[Flights\] Flight \S+ took off at 2025-06-02 \d\d:\d\d:\d\d)")));
    const std::string log = ReadFile(events);
    EXPECT_NE(log.find("2025-06-02 06:05:00 landed flight of "), std::string::npos) << log.substr(0, 2000);
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(2025-06-02 \d\d:\d\d:\d\d took off flight of )")));
}

struct GameDayRun {
    std::string events;    // the event log
    std::string terminal;  // standard error at the default level
    // What the save holds at the end, each as one number.
    std::map<std::string, long> saved;
};

// The save's figures that the final status also reports.
std::map<std::string, long> SavedFigures(const std::string& save) {
    const std::map<std::string, std::string> queries = {
        {"dollars", "SELECT value FROM currency WHERE id = 'dollar';"},
        {"earned", "SELECT IFNULL(SUM(value), 0) FROM financial_operation WHERE value > 0 AND currency_id = 'dollar';"},
        {"paid", "SELECT IFNULL(-SUM(value), 0) FROM financial_operation WHERE value < 0 AND currency_id = 'dollar';"},
        {"took off", "SELECT flights_commercial + flights_general_aviation FROM totals;"},
        {"boarded", "SELECT boarded_pax FROM pax;"},
        {"total pax", "SELECT total_pax FROM pax;"},
        {"scored", "SELECT COUNT(*) FROM flight_performance;"},
    };
    std::map<std::string, long> figures;
    for (const auto& [name, sql] : queries) {
        const std::string value = ReadSql(save, sql);
        figures[name] = value.empty() ? -1 : std::strtol(value.c_str(), nullptr, 10);
    }
    return figures;
}

// Two runs of one game day from a new game with the same seed, made once for the tests below.
const std::vector<GameDayRun>& TwoGameDays() {
    static const std::vector<GameDayRun> runs = [] {
        std::vector<GameDayRun> made;
        for (int i = 0; i < 2; ++i) {
            engine::testing::TempFolder dir;
            const std::string events = dir / "events.txt";
            const auto run =
                RunAirport({"--data-dir", dir / "data", "--fast-for", "86400", "--seed", "1234", "--event-log", events}, 600.0);
            EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
            made.push_back({ReadFile(events), run.err, SavedFigures(dir / "data/UserSave.db")});
        }
        return made;
    }();
    return runs;
}

std::vector<std::string> TwoGameDayLogs() {
    std::vector<std::string> logs;
    for (const GameDayRun& run : TwoGameDays()) {
        logs.push_back(run.events);
        EXPECT_FALSE(logs.back().empty());
    }
    return logs;
}

// A game day at the default level reads well: start-up, the placed airport, the contract, an
// hourly status and the final one, about a hundred lines. Landings, take-offs and the flows'
// diagnostics are in the event log or at the verbose level; the apron walks log nothing, and a
// warning or error is never said twice.
TEST(AirportFastFor, OneGameDayReadsWellOnTheTerminal) {
    ASSERT_FALSE(TwoGameDays().empty());
    const std::string& terminal = TwoGameDays().front().terminal;
    std::vector<std::string> lines;
    std::istringstream in(terminal);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // A new game also plays the pack's two mandatory tutorial funnels, the first launch and the
    // tutorial's end (about thirty lines of the funnels, the scheduler and their analytics).
    EXPECT_LE(lines.size(), 190u) << terminal.substr(0, 6000);
    EXPECT_GE(lines.size(), 25u) << terminal;  // at least the hourly status of the day
    EXPECT_EQ(terminal.find("Invalid path"), std::string::npos);
    EXPECT_EQ(terminal.find("landed at"), std::string::npos);
    EXPECT_EQ(terminal.find("Start Disembarkation"), std::string::npos);
    EXPECT_EQ(terminal.find("Start Passengers Arrival"), std::string::npos);
    // The same warning or error twice (its text after the time stamp and level) is noise.
    std::map<std::string, int> said;
    static const std::regex kNotice(R"(^\[[^\]]+\] \[(warning|error)\] (.*)$)");
    for (const std::string& line : lines) {
        std::smatch match;
        if (std::regex_match(line, match, kNotice)) ++said[match[2].str()];
    }
    for (const auto& [text, count] : said) EXPECT_EQ(count, 1) << text;
    EXPECT_NE(terminal.find("[Airport] Game date 2025-06-03 06:00:"), std::string::npos) << "the final status";
}

// After one game day the save holds what the final status reports: the money earned and paid in
// the ledger, the balance that leaves, the flights that took off and the passengers.
TEST(AirportFastFor, OneGameDayLeavesTheSaveAsTheFinalStatusReportsIt) {
    ASSERT_FALSE(TwoGameDays().empty());
    const GameDayRun& run = TwoGameDays().front();
    const long earned = StatusCount(run.terminal, "money earned");
    const long paid = StatusCount(run.terminal, "paid");
    ASSERT_GT(earned, 0) << run.terminal.substr(run.terminal.size() > 2000 ? run.terminal.size() - 2000 : 0);
    EXPECT_EQ(run.saved.at("earned"), earned);
    EXPECT_EQ(run.saved.at("paid"), paid);
    EXPECT_EQ(run.saved.at("dollars"), kStartingDollars + earned - paid);
    EXPECT_EQ(run.saved.at("took off"), StatusCount(run.terminal, "took off"));
    EXPECT_GT(StatusCount(run.terminal, "took off"), 0);
    // The boarded total is written as each aircraft takes off: the passengers of the flights that
    // took off, of the status's boarded passengers (the last flight may still be at its gate).
    std::set<std::string> tookOff;
    static const std::regex kTookOff(R"(^\S+ \S+ took off (flight of .*)$)");
    static const std::regex kBoarded(R"(^\S+ \S+ boarded passenger \d+ of (flight of .*)$)");
    std::istringstream events(run.events);
    std::vector<std::string> lines;
    for (std::string line; std::getline(events, line);) lines.push_back(line);
    for (const std::string& line : lines)
        if (std::smatch match; std::regex_match(line, match, kTookOff)) tookOff.insert(match[1].str());
    long boardedOnFlightsThatLeft = 0;
    for (const std::string& line : lines)
        if (std::smatch match; std::regex_match(line, match, kBoarded) && tookOff.count(match[1].str())) ++boardedOnFlightsThatLeft;
    EXPECT_GT(boardedOnFlightsThatLeft, 0);
    EXPECT_EQ(run.saved.at("boarded"), boardedOnFlightsThatLeft);
    EXPECT_LE(boardedOnFlightsThatLeft, StatusCount(run.terminal, "passengers boarded"));
    EXPECT_GT(run.saved.at("total pax"), 0);
    // Each scored flight is a record of the save, a line of the log and one of the status's count.
    long scoredLines = 0;
    for (const std::string& line : lines) scoredLines += line.find(" scored flight of ") != std::string::npos;
    EXPECT_GT(StatusCount(run.terminal, "scored"), 0);
    EXPECT_EQ(run.saved.at("scored"), StatusCount(run.terminal, "scored"));
    EXPECT_EQ(scoredLines, StatusCount(run.terminal, "scored"));
}

// The daily rewards follow the device's date, not the game's (in December the monthly track
// gives nothing): their lines are left out of the golden comparison.
std::string WithoutDeviceDateLines(const std::string& log) {
    std::istringstream in(log);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find(" CalendarDailyReward ") == std::string::npos && line.find(" daily reward granted ") == std::string::npos &&
            line.find(" daily rewards popup ") == std::string::npos)
            out += line + "\n";
    return out;
}

// One game day from a new game with a fixed seed writes the same events in every run, and they
// are those of the golden log.
TEST(AirportFastFor, OneGameDayWritesTheGoldenEventLog) {
    const std::vector<std::string> logs = TwoGameDayLogs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(FirstDifference(logs[0], logs[1]), "") << "two runs from the same seed differ";
    const std::string simulated = WithoutDeviceDateLines(logs[0]);
    const char* rewrite = std::getenv("AIRPORT_REWRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(GoldenDayLog()) << simulated;
        GTEST_SKIP() << "golden log written to " << GoldenDayLog();
    }
    ASSERT_TRUE(fs::exists(GoldenDayLog())) << "no golden log: run with AIRPORT_REWRITE_GOLDEN=1 to write it";
    EXPECT_EQ(FirstDifference(simulated, ReadFile(GoldenDayLog())), "")
        << "this run | the golden log " << GoldenDayLog() << "; if the change is intended, rewrite it with AIRPORT_REWRITE_GOLDEN=1";
}

}  // namespace
}  // namespace airport::testing
