// The executable's command line: help, bad options and a short clean run.
#include <gtest/gtest.h>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

TEST(AirportCommandLine, HelpExitsCleanly) {
    const auto run = RunAirport({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--run-for"), std::string::npos);
}

TEST(AirportCommandLine, UnknownOptionIsAUsageError) {
    const auto run = RunAirport({"--no-such-option"});
    EXPECT_EQ(run.exitCode, 2);
}

TEST(AirportCommandLine, ShortRunStartsAndStops) {
    engine::testing::TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "0.2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
}  // namespace airport::testing
