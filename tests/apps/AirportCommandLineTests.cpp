// The executable's command line: help, bad options, durations, log levels and a short clean run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
    // Exit code 2 marks a command line that is refused; a well-formed one whose folders cannot be
    // used ends with 1.
    EXPECT_EQ(run.exitCode, 2);
}

TEST(AirportCommandLine, ShortRunStartsAndStops) {
    engine::testing::TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "0.2"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

// A duration that never ends (or makes no sense) is refused before anything starts.
TEST(AirportCommandLine, RunForNeedsAFiniteDurationAboveZero) {
    // "1e999" is too large for a double, "5s" has text after its number, and "nan" fails every
    // ordered comparison, so a plain test for zero or less would not catch it.
    for (const std::string value : {"nan", "NaN", "inf", "-inf", "infinity", "1e999", "-1", "0", "-0.5", "abc", "5s"}) {
        // A new folder for each value, so a save left by one run cannot upset the check on the
        // next.
        engine::testing::TempFolder dir;
        const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", value}, 20.0);
        EXPECT_EQ(run.exitCode, 2) << value << "\n" << run.err;
        EXPECT_NE(run.err.find("--run-for"), std::string::npos) << value;
        EXPECT_FALSE(std::filesystem::exists(dir / "data/UserSave.db")) << value << ": refused before start-up";
    }
}

// Folders given on the command line that cannot be used stop start-up with a reason, never abort.
TEST(AirportCommandLine, UnusableFoldersAreRefused) {
    namespace fs = std::filesystem;
    engine::testing::TempFolder dir;
    // The links point at each other, so resolving either one fails with the system's "too many
    // levels" error. A link's target need not exist yet, which lets the first be made before the
    // second.
    fs::create_symlink(dir / "loopB", dir / "loopA");
    fs::create_symlink(dir / "loopA", dir / "loopB");
    engine::testing::TempFolder::Write(dir / "file", "not a folder");
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each case holds an option and its value, then a part of the reason expected in the error
    // output. The "missing" path is never created.
    const std::vector<Case> cases{
        {{"--content", dir / "loopA"}, "Too many levels of symbolic links"},
        {{"--content", dir / "file"}, "it is not a folder"},
        {{"--content", dir / "missing"}, "the content folder"},
        {{"--data-dir", dir / "loopA"}, "cannot create the data folder"},
        {{"--data-dir", dir / "file"}, "cannot create the data folder"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--run-for", "0.1"};
        // Cases about the content folder get a usable data folder, so only the content can stop
        // them. Cases about the data folder bring their own, and the option is not given twice.
        if (c.args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", dir / "data"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunAirport(args, 20.0);
        EXPECT_EQ(run.exitCode, 1) << c.args[0] << " " << c.args[1] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << c.args[1] << "\n" << run.err;
    }
}

TEST(AirportCommandLine, LogLevelOptions) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // A level together with --verbose is refused even where the two agree, and the upper-case
    // "WARNING" shows that case does not matter.
    const std::vector<Case> cases{
        {{"--log-level", "loud"}, 2},
        {{"--log-level", "verbose", "--verbose"}, 2},
        {{"--log-level", "WARNING"}, 0},
        {{"--log-level", "error"}, 0},
        {{"--verbose"}, 0},
    };
    for (const auto& c : cases) {
        engine::testing::TempFolder dir;
        std::vector<std::string> args{"--data-dir", dir / "data", "--run-for", "0.1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto run = RunAirport(args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << c.args.back() << "\n" << run.err;
        // Both accepted levels lie above information, so no such line may appear. The lone
        // --verbose case is left out, which also keeps args[1] within range.
        if (c.exitCode == 0 && c.args[0] == "--log-level") {
            EXPECT_EQ(run.err.find("[info]"), std::string::npos) << "no information lines at " << c.args[1];
        }
    }
}

}  // namespace
}  // namespace airport::testing
