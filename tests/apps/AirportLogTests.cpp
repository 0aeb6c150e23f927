// What a run prints: the game's own lines at the default level, the save's SQL only when verbose,
// and never a rich-text tag outside a terminal (the tests read a pipe and the log file).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

using engine::testing::TempFolder;

// The log's lines, a multi-line message's continuation lines joined to their first line.
std::vector<std::string> Entries(const std::string& text) {
    static const std::regex kStart(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[[a-z]+\] .*)");
    std::vector<std::string> entries;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, kStart) || entries.empty()) entries.push_back(line);
        else entries.back() += "\n" + line;
    }
    return entries;
}

TEST(AirportLog, AFreshStartShowsOnlyTheGamesOwnLines) {
    TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "0.2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string file = TempFolder::Read(dir / "data/airport.log");
    // A game line is information, a warning or an error and starts with its component's tag, or is
    // one of the design's fixed untagged texts (the passenger arrival of the first planned flight,
    // the touch camera's creation).
    const std::regex kGameLine(
        R"(^\[[^\]]+\] \[(info|warning|error)\] (\[[A-Za-z][A-Za-z0-9 ._-]*\] |Start Passengers Arrival\n|A Device Camera has been created\.$)[\s\S]*)");
    // A service that only says it started says so in the verbose log: the start's lines stay as
    // few however many services come.
    const std::regex kInitializedLine(R"(initiali[sz]ed)", std::regex::icase);
    for (const std::string* output : {&run.err, &file}) {
        const auto entries = Entries(*output);
        EXPECT_GE(entries.size(), 3u) << *output;
        // A bound, not a count: a fresh start logs a few dozen lines (the analytics' start-up and
        // daily report lines, the notifications handed over at the stop among them), never the
        // statements or the frames.
        EXPECT_LT(entries.size(), 80u);
        std::vector<std::string> others;
        std::vector<std::string> initialized;
        for (const auto& entry : entries) {
            if (!std::regex_match(entry, kGameLine)) others.push_back(entry);
            if (std::regex_search(entry, kInitializedLine)) initialized.push_back(entry);
        }
        EXPECT_TRUE(others.empty()) << others.size() << " other lines, the first:\n" << (others.empty() ? "" : others.front());
        EXPECT_TRUE(initialized.empty()) << initialized.size() << " start-up lines at the default level, the first:\n"
                                         << (initialized.empty() ? "" : initialized.front());
        EXPECT_EQ(output->find("Execute Command"), std::string::npos);
        EXPECT_EQ(output->find("CREATE TABLE"), std::string::npos);
    }
    EXPECT_NE(run.err.find("[Airport] Save created"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Airport] Stopped after"), std::string::npos) << run.err;
}

TEST(AirportLog, VerboseAddsTheSaveStatementsWithoutMarkup) {
    TempFolder dir;
    const auto run = RunAirport({"--data-dir", dir / "data", "--run-for", "0.1", "--verbose"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string file = TempFolder::Read(dir / "data/airport.log");
    for (const std::string* output : {&run.err, &file}) {
        EXPECT_NE(output->find("[debug] [Database] - Execute Command:\nCREATE TABLE"), std::string::npos);
        // The save's "[Database]" tag is coloured markup in the message; a pipe and a file get it bare.
        EXPECT_EQ(output->find("<color"), std::string::npos);
        EXPECT_EQ(output->find("</color>"), std::string::npos);
        EXPECT_EQ(output->find('\x1b'), std::string::npos);
    }
}

}  // namespace
}  // namespace airport::testing
