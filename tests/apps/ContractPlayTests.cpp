// The running game plays a signed contract: a new game writes the offers it drew, the signing and
// the flights it planned to the event log, the same lines for the same seed every run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace contract_play_tests {

std::string EventsOf(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The contract lines of a run's event log: offers, signings and planned flights.
std::string ContractLines(const std::string& events) {
    std::istringstream in(events);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        const std::string what = line.size() > 20 ? line.substr(20) : std::string();
        if (what.rfind("offered ", 0) == 0 || what.rfind("signed ", 0) == 0 || what.rfind("planned ", 0) == 0) lines += line + "\n";
    }
    return lines;
}

TEST(ContractPlay, ASeededNewGameSignsAndPlansTheSameContractEveryRun) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        engine::testing::TempFolder dir;
        const std::string events = dir / "events.txt";
        const auto result = RunAirport({"--data-dir", dir / "data", "--fast-for", "600", "--seed", "7", "--event-log", events}, 600.0);
        ASSERT_EQ(result.exitCode, 0) << result.err.substr(0, 4000);
        const std::string lines = ContractLines(EventsOf(events));
        EXPECT_NE(lines.find(" signed contract "), std::string::npos) << lines;
        EXPECT_NE(lines.find(" planned flight of "), std::string::npos) << lines;
        if (run == 0) first = lines;
        else EXPECT_EQ(lines, first);
    }
}

}  // namespace contract_play_tests
}  // namespace airport::testing
