// The executable starts through the start-up sequence: with --verbose each step shows with its
// progress, and a remote configuration that cannot be read stops start-up with exit code 1 and a
// clear message instead of waiting on the loading screen.
#include <gtest/gtest.h>

#include <string>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

using engine::testing::TempFolder;

TEST(StartUpSequence, VerboseShowsEachStepWithItsProgressInOrder) {
    TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "0.1", "--verbose"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    size_t at = 0;
    for (const char* line : {"[Loading] 0% Loading airport...", "[LiveOps] Fetching remote config", "[Loading] 63% ",
                             "[Loading] 75% ", "[Airport] Save created", "[Loading] 88% Running simulation...",
                             "[Airport] Started"}) {
        const size_t found = run.err.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.err;
        at = found;
    }
    EXPECT_EQ(run.err.find("OnLoginError"), std::string::npos) << run.err;
}

TEST(StartUpSequence, ARemoteConfigurationThatCannotBeReadStopsStartUp) {
    TempFolder dir;
    TempFolder::Write(dir.Path() / "data" / "RemoteConfig.json", R"({"available_funnels": {"_items": "tutorial"}})");
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "5"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("airport: cannot fetch the remote configuration: the remote key \"available_funnels\": \"_items\" is not a list"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("[Airport] Save created"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace airport::testing
