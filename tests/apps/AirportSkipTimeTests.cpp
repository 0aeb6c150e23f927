// The time skip from the command line: bad spans refused, and a game day skipped from a new game
// with a fixed seed, whose events (written by the replay and its batch save) and state dump are
// the same in every run and are those of the golden replayed day.
//
// The golden log changes whenever the replay does; write it again with AIRPORT_REWRITE_GOLDEN=1
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FirstDifferentLine(const std::string& a, const std::string& b) {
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

fs::path GoldenReplayedDay() { return fs::path(SourceContentDir()).parent_path() / "tests/apps/golden/event_log_replayed_day.txt"; }

TEST(AirportSkipTime, BadSpansAreRefusedBeforeStartUp) {
    for (const std::string value : {"0", "-5", "nan", "1e300", "abc"}) {
        engine::testing::TempFolder dir;
        const auto run = RunAirport({"--data-dir", dir / "data", "--skip-time", value}, 20.0);
        EXPECT_EQ(run.exitCode, 2) << value << "\n" << run.err;
        EXPECT_NE(run.err.find("--skip-time"), std::string::npos) << value;
        EXPECT_FALSE(fs::exists(dir / "data/UserSave.db")) << value;
    }
}

struct SkippedDay {
    std::string events;
    std::string dump;
};

SkippedDay SkipOneDay() {
    engine::testing::TempFolder dir;
    const std::string events = dir / "events.txt";
    const std::string dump = dir / "dump.txt";
    const auto run = RunAirport(
        {"--data-dir", dir / "data", "--skip-time", "86400", "--seed", "1", "--event-log", events, "--state-dump", dump}, 600.0);
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    return {ReadText(events), ReadText(dump)};
}

TEST(AirportSkipTime, AReplayedDayIsTheSameInEveryRunAndIsTheGoldenOne) {
    const SkippedDay first = SkipOneDay();
    const SkippedDay second = SkipOneDay();
    EXPECT_EQ(FirstDifferentLine(first.events, second.events), "") << "two replays from the same seed differ";
    EXPECT_EQ(FirstDifferentLine(first.dump, second.dump), "") << "two replays from the same seed leave different states";
    EXPECT_NE(first.dump.find("flight "), std::string::npos) << first.dump.substr(0, 2000);
    EXPECT_NE(first.dump.find("money AircraftCharges"), std::string::npos) << "replayed flights took off and paid\n"
                                                                          << first.dump.substr(0, 4000);
    const char* rewrite = std::getenv("AIRPORT_REWRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(GoldenReplayedDay()) << first.events;
        GTEST_SKIP() << "golden log written to " << GoldenReplayedDay();
    }
    ASSERT_TRUE(fs::exists(GoldenReplayedDay())) << "no golden log: run with AIRPORT_REWRITE_GOLDEN=1 to write it";
    EXPECT_EQ(FirstDifferentLine(first.events, ReadText(GoldenReplayedDay())), "")
        << "this run | the golden log " << GoldenReplayedDay() << "; if the change is intended, rewrite it with AIRPORT_REWRITE_GOLDEN=1";
}

// A state dump read back: each flight's fields by name, and the money lines.
struct Dump {
    std::map<std::string, std::map<std::string, std::string>> flights;
    std::map<std::string, long> money;
};

Dump ReadDump(const std::string& text) {
    Dump dump;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "flight") {
            std::string id, key, value;
            words >> id;
            auto& fields = dump.flights[id];
            while (words >> key) {
                if (key == "position") {
                    std::string y, z;
                    words >> value >> y >> z;
                    value += " " + y + " " + z;
                } else {
                    words >> value;
                }
                fields[key] = value;
            }
        } else if (kind == "money") {
            std::string id, currency;
            long value = 0;
            words >> id >> currency >> value;
            dump.money[id + " " + currency] = value;
        }
    }
    return dump;
}

long Field(const std::map<std::string, std::string>& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found == fields.end() ? -1 : std::strtol(found->second.c_str(), nullptr, 10);
}

// The replay of an absence against the same span played: the starting airport from one seed, the
// span skipped in one run and played unthrottled in the other, the state dumps compared. The
// aircraft side is compared (landings, take-off times, that the flights that left paid their
// take-off); the passengers and services are not replayed offline yet, so boardings, passenger
// charges and service revenues are left out.
struct AgreementCase {
    const char* name;
    const char* seconds;
};

class AirportReplayAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(AirportReplayAgreement, TheReplayedSpanEndsAsThePlayedOne) {
    const AgreementCase& c = GetParam();
    std::map<std::string, Dump> dumps;
    for (const std::string mode : {"--skip-time", "--fast-for"}) {
        engine::testing::TempFolder dir;
        const std::string dump = dir / "dump.txt";
        const auto run = RunAirport({"--data-dir", dir / "data", mode, c.seconds, "--seed", "1", "--state-dump", dump}, 900.0);
        ASSERT_EQ(run.exitCode, 0) << mode << "\n" << run.err.substr(0, 4000);
        dumps[mode] = ReadDump(ReadText(dump));
    }
    const Dump& replayed = dumps["--skip-time"];
    const Dump& played = dumps["--fast-for"];
    ASSERT_FALSE(played.flights.empty());
    // One frame per movement leg at the top speed (20 game seconds: a live mover ends its frame on
    // its target), for the about forty legs of a stay in the starting airport (landing, the taxi
    // links in and out, parking, pushback, take-off), plus the offline landing's padding.
    constexpr long kTakeOffTolerance = 20 * 40 + 100;
    int leftInBoth = 0;
    for (const auto& [id, live] : played.flights) {
        const auto found = replayed.flights.find(id);
        ASSERT_NE(found, replayed.flights.end()) << id;
        const auto& offline = found->second;
        EXPECT_EQ(Field(offline, "cancelled"), Field(live, "cancelled")) << id;
        const long liveEnd = Field(live, "take_off_end"), offlineEnd = Field(offline, "take_off_end");
        if (liveEnd > 0 && offlineEnd > 0) {
            ++leftInBoth;
            EXPECT_LE(std::labs(liveEnd - offlineEnd), kTakeOffTolerance) << id;
        }
        const long liveLanding = Field(live, "landing"), offlineLanding = Field(offline, "landing");
        EXPECT_EQ(liveLanding == 0, offlineLanding == 0) << id << ": landed in one run only";
        if (liveLanding > 0 && offlineLanding > 0) {
            EXPECT_LE(std::labs(liveLanding - offlineLanding), kTakeOffTolerance) << id;
        }
    }
    if (leftInBoth > 0) {
        const auto charges = [](const Dump& dump) {
            long sum = 0;
            for (const auto& [key, value] : dump.money)
                if (key.rfind("AircraftCharges ", 0) == 0) sum += value;
            return sum;
        };
        EXPECT_GT(charges(played), 0);
        EXPECT_GT(charges(replayed), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Absences, AirportReplayAgreement,
                         // Longer absences are not compared yet: in play each flight of the starting airport
                         // leaves about 140 s later than the one before (the services, which the replay does
                         // not yet run, hold it), so after nine hours the flights differ by more than the
                         // frames allow.
                         ::testing::Values(AgreementCase{"three_hours", "10800"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport::testing
