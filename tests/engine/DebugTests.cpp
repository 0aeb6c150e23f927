#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "support/TempFolder.h"

namespace airport::engine {
namespace {

using testing::TempFolder;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ServicesDebug, CaptureRecordsExactMessageAndType) {
    LogCapture capture;
    Debug::Log("plain line");
    Debug::LogWarning("careful: 50% done {braces} stay");
    Debug::LogError("broken");
    Debug::LogAssertion("assertion failed");
    Debug::LogException(std::runtime_error("boom"));
    Debug::LogException(std::make_exception_ptr(std::logic_error("from ptr")));
    Debug::LogException(std::make_exception_ptr(42));

    const std::vector<std::pair<LogType, std::string>> expected{
        {LogType::Log, "plain line"},
        {LogType::Warning, "careful: 50% done {braces} stay"},
        {LogType::Error, "broken"},
        {LogType::Assert, "assertion failed"},
        {LogType::Exception, "boom"},
        {LogType::Exception, "from ptr"},
        {LogType::Exception, std::string(Debug::kUnknownExceptionText)},
    };
    ASSERT_EQ(capture.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(capture.Entries()[i].type, expected[i].first) << i;
        EXPECT_EQ(capture.Entries()[i].message, expected[i].second) << i;
    }
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"boom", "from ptr", "Unknown exception"}));
    EXPECT_TRUE(capture.Contains(LogType::Error, "broken"));
    EXPECT_FALSE(capture.Contains(LogType::Log, "broken"));
}

TEST(ServicesDebug, CaptureOnlySeesLinesWhileAlive) {
    Debug::Log("before");
    LogCapture outer;
    {
        LogCapture inner;
        Debug::Log("both");
        EXPECT_EQ(inner.Messages(LogType::Log), std::vector<std::string>{"both"});
    }
    Debug::Log("outer only");
    EXPECT_EQ(outer.Messages(LogType::Log), (std::vector<std::string>{"both", "outer only"}));
}

TEST(ServicesDebug, MinimumLevelFiltersAsTheEngine) {
    struct Case {
        LogType minimum;
        std::vector<LogType> kept;
    };
    const std::vector<Case> cases{
        {LogType::Log, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}},
        {LogType::Warning, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Exception}},
        {LogType::Error, {LogType::Error, LogType::Exception}},
    };
    for (const auto& c : cases) {
        Debug::SetMinimumLevel(c.minimum);
        LogCapture capture;
        Debug::LogError("e");
        Debug::LogAssertion("a");
        Debug::LogWarning("w");
        Debug::Log("l");
        Debug::LogException(std::runtime_error("x"));
        std::vector<LogType> kept;
        for (const auto& entry : capture.Entries()) kept.push_back(entry.type);
        EXPECT_EQ(kept, c.kept) << static_cast<int>(c.minimum);
    }
}

TEST(ServicesDebug, FileGetsDecoratedLinesWithDeviceClockTime) {
    TempFolder folder;
    const std::string path = folder / "data/airport.log";  // folder is created
    // 2026-03-04 05:06:07.123 UTC, shown in the local zone.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(-1, -30, 0));
    Clock::SetManual(DateTime(2026, 3, 4, 5, 6, 7, 123, DateTimeKind::Utc));
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::SetContextNameHook([](const Object*) { return std::string("Runway 1"); });
    Debug::Log("hello world");
    Debug::LogWarning("mind the gap");
    Debug::LogError("with context", reinterpret_cast<const Object*>(&folder));
    Debug::LogException(std::runtime_error("kaboom"));
    Debug::SetContextNameHook(nullptr);

    const auto lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), 4u);
    const std::string time = R"(\[2026-03-04 03:36:07\.123\] )";
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(time + R"(\[info\] hello world)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(time + R"(\[warning\] mind the gap)"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(time + R"(\[error\] with context \(context: Runway 1\))")))
        << lines[2];
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(time + R"(\[error\] kaboom)"))) << lines[3];
}

TEST(ServicesDebug, ReopeningKeepsThePreviousRunAsBackup) {
    TempFolder folder;
    const std::string path = folder / "airport.log";
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::Log("first run");
    Debug::CloseLogFile();
    Debug::Log("not in any file");
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::Log("second run");
    Debug::CloseLogFile();

    const std::string current = TempFolder::Read(path);
    const std::string previous = TempFolder::Read(folder.Path() / "airport.1.log");
    EXPECT_NE(current.find("second run"), std::string::npos);
    EXPECT_EQ(current.find("first run"), std::string::npos);
    EXPECT_NE(previous.find("first run"), std::string::npos);
    EXPECT_EQ((current + previous).find("not in any file"), std::string::npos);
}

TEST(ServicesDebug, UnopenableFileIsReportedNotThrown) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "blocker", "a file where a folder is needed");
    EXPECT_FALSE(Debug::OpenLogFile(folder / "blocker/airport.log"));
    LogCapture capture;
    Debug::Log("still logging");
    EXPECT_TRUE(capture.Contains(LogType::Log, "still logging"));
}

TEST(ServicesDebug, LinesFromManyThreadsStayWhole) {
    TempFolder folder;
    const std::string path = folder / "airport.log";
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::SetStandardErrorEnabled(false);
    LogCapture capture;
    constexpr int kThreads = 4, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (auto& thread : threads) thread.join();
    Debug::CloseLogFile();

    EXPECT_EQ(capture.Entries().size(), static_cast<size_t>(kThreads * kLines));
    const auto lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    const std::regex whole(R"(\[[^\]]+\] \[info\] thread \d line \d+)");
    for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

}  // namespace
}  // namespace airport::engine
