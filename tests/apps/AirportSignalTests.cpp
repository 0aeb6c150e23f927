// A stop signal is honoured from the start: sent as soon as the game has created its data folder
// (its first start-up step, long before the save is open and the frames run), the game finishes
// the step it is in and exits 0 instead of dying half-way through creating the save.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

TEST(AirportSignals, AStopSignalDuringStartUpEndsTheRunCleanly) {
    for (const int signal : {SIGTERM, SIGINT}) {
        engine::testing::TempFolder dir;
        // No --run-for: only the signal can end this run before the time-out.
        const auto run = RunAirportSignalled({"--data-dir", dir / "data"}, signal, dir / "data", 30.0);
        EXPECT_EQ(run.exitCode, 0) << "signal " << signal << "\n" << run.err;
        EXPECT_NE(run.err.find("[Airport] Stopped after"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("ERROR: AddressSanitizer"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace airport::testing
