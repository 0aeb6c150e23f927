/*
 * Drives the log through its three outputs, an in-memory LogCapture, a file in a temporary folder
 * and standard error, and compares what each one keeps. A capture holds the message as it was
 * passed, with its LogType; the file and a pipe get it without markup, and a terminal gets colour
 * codes instead. The minimum level, the context hook, the standard-error switch and the open file
 * are state of Debug as a whole, not of a capture, so a setting made in a test acts on every later
 * log call until it is changed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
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

// Splits at '\n' without a trailing empty entry: "a\nb\n" gives two lines and empty text gives
// none, so the size can be compared directly with the number of log calls.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ServicesDebug, CaptureRecordsExactMessageAndType) {
    LogCapture capture;
    Debug::Log("plain line");
    // The percent sign and the braces would be changed or rejected if the message were ever used
    // as a format string; it has to arrive character for character.
    Debug::LogWarning("careful: 50% done {braces} stay");
    Debug::LogError("broken");
    Debug::LogAssertion("assertion failed");
    Debug::LogException(std::runtime_error("boom"));
    Debug::LogException(std::make_exception_ptr(std::logic_error("from ptr")));
    // An int has no what(), so the log falls back on a fixed text instead of letting the rethrown
    // value escape.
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
    // Must stop the test on a mismatch, because the loop below indexes the captured entries by the
    // size of the expected list.
    ASSERT_EQ(capture.Entries().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(capture.Entries()[i].type, expected[i].first) << i;
        EXPECT_EQ(capture.Entries()[i].message, expected[i].second) << i;
    }
    // The literal pins the wording of the fallback; the table above uses the constant and would
    // follow any change to it.
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"boom", "from ptr", "Unknown exception"}));
    EXPECT_TRUE(capture.Contains(LogType::Error, "broken"));
    EXPECT_FALSE(capture.Contains(LogType::Log, "broken"));
}

TEST(ServicesDebug, CaptureOnlySeesLinesWhileAlive) {
    // Logged before any capture exists; a capture does not replay earlier lines, so this one is
    // missing from the final list.
    Debug::Log("before");
    LogCapture outer;
    {
        // A nested capture listens beside the outer one and takes nothing from it: "both" must
        // appear in each.
        LogCapture inner;
        Debug::Log("both");
        EXPECT_EQ(inner.Messages(LogType::Log), std::vector<std::string>{"both"});
    }
    Debug::Log("outer only");
    EXPECT_EQ(outer.Messages(LogType::Log), (std::vector<std::string>{"both", "outer only"}));
}

TEST(ServicesDebug, VerboseLinesAreOffByDefault) {
    LogCapture capture;
    Debug::LogVerbose("detail");
    EXPECT_TRUE(capture.Entries().empty());
    // The level is checked when a line is logged, so the same capture that missed the first
    // verbose line receives the second.
    Debug::SetMinimumLevel(LogType::Verbose);
    Debug::LogVerbose("detail");
    EXPECT_TRUE(capture.Contains(LogType::Verbose, "detail"));
}

TEST(ServicesDebug, MinimumLevelFiltersAsTheEngine) {
    struct Case {
        LogType minimum;
        std::vector<LogType> kept;
    };
    // The kept types stand in the order of the log calls below, since the lists are compared
    // element by element. Exceptions pass at each of these levels, while an assertion passes at
    // Warning and is dropped at Error, so it ranks below an error here.
    const std::vector<Case> cases{
        {LogType::Verbose,
         {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Verbose, LogType::Exception}},
        {LogType::Log, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}},
        {LogType::Warning, {LogType::Error, LogType::Assert, LogType::Warning, LogType::Exception}},
        {LogType::Error, {LogType::Error, LogType::Exception}},
    };
    for (const auto& c : cases) {
        Debug::SetMinimumLevel(c.minimum);
        // A new capture for each case, created after the level is set, so entries of the previous
        // case cannot leak into the comparison.
        LogCapture capture;
        Debug::LogError("e");
        Debug::LogAssertion("a");
        Debug::LogWarning("w");
        Debug::Log("l");
        Debug::LogVerbose("v");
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
    // With the local offset of -1:30 set above, 05:06:07.123 UTC must be written as 03:36:07.123.
    // The manual clock keeps the time the same for all four lines.
    Clock::SetManual(DateTime(2026, 3, 4, 5, 6, 7, 123, DateTimeKind::Utc));
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::SetContextNameHook([](const Object*) { return std::string("Runway 1"); });
    Debug::Log("hello world");
    Debug::LogWarning("mind the gap");
    // The address only has to be non-null to count as a context; the hook above ignores its
    // argument and gives a fixed name.
    Debug::LogError("with context", reinterpret_cast<const Object*>(&folder));
    Debug::LogException(std::runtime_error("kaboom"));
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the hook set for later tests.
    Debug::SetContextNameHook(nullptr);

    // The file is read while still open, so each line must have been written through by the time
    // its log call returned.
    const auto lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), 4u);
    const std::string time = R"(\[2026-03-04 03:36:07\.123\] )";
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(time + R"(\[info\] hello world)"))) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(time + R"(\[warning\] mind the gap)"))) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], std::regex(time + R"(\[error\] with context \(context: Runway 1\))")))
        << lines[2];
    // The file has no level of its own for exceptions: they are written as [error], although a
    // capture types them as LogType::Exception.
    EXPECT_TRUE(std::regex_match(lines[3], std::regex(time + R"(\[error\] kaboom)"))) << lines[3];
}

TEST(ServicesDebug, ReopeningKeepsThePreviousRunAsBackup) {
    TempFolder folder;
    const std::string path = folder / "airport.log";
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::Log("first run");
    Debug::CloseLogFile();
    // Logged between the two runs, with no file open. It must be dropped, not held back and
    // written to the next file.
    Debug::Log("not in any file");
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::Log("second run");
    Debug::CloseLogFile();

    const std::string current = TempFolder::Read(path);
    // The second open moves the existing airport.log to airport.1.log; the number goes before the
    // extension.
    const std::string previous = TempFolder::Read(folder.Path() / "airport.1.log");
    EXPECT_NE(current.find("second run"), std::string::npos);
    EXPECT_EQ(current.find("first run"), std::string::npos);
    EXPECT_NE(previous.find("first run"), std::string::npos);
    EXPECT_EQ((current + previous).find("not in any file"), std::string::npos);
}

TEST(ServicesDebug, UnopenableFileIsReportedNotThrown) {
    TempFolder folder;
    TempFolder::Write(folder.Path() / "blocker", "a file where a folder is needed");
    // The parent of the log file is itself a regular file, so no folder can be made there and
    // opening must fail by returning false.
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
    // All writers must end before the file is closed, otherwise their late lines would be missing
    // from it and the count of 4 * 200 = 800 would fail.
    for (auto& thread : threads) thread.join();
    Debug::CloseLogFile();

    EXPECT_EQ(capture.Entries().size(), static_cast<size_t>(kThreads * kLines));
    const auto lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    // Has to match the entire line, so two messages run together or one cut in half fail. The
    // order between threads is left open.
    const std::regex whole(R"(\[[^\]]+\] \[info\] thread \d line \d+)");
    for (const auto& line : lines) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

TEST(ServicesDebug, RichTextIsRemovedOrBecomesTerminalColours) {
    struct Case {
        std::string message;
        std::string plain;
        std::string terminal;
    };
    // Ends text whose style was left open. A colour that is closed properly ends with the narrower
    // "\x1b[39m", which leaves other styles alone.
    const std::string reset = "\x1b[0m";
    // Red and blue use the short codes 31 and 34; hex values and orange use the 38;2;r;g;b form.
    // #FF8000FF gives 255;128;0, the last pair being dropped, and the short #0f0 doubles each
    // digit to 0;255;0.
    const std::vector<Case> cases{
        {"no markup at all", "no markup at all", "no markup at all"},
        {"<color=red>alert</color> done", "alert done", "\x1b[31malert\x1b[39m done"},
        {"<color=#FF8000FF>[Database]</color> - ok", "[Database] - ok", "\x1b[38;2;255;128;0m[Database]\x1b[39m - ok"},
        {"<color=#0f0>x</color>", "x", "\x1b[38;2;0;255;0mx\x1b[39m"},
        {"<color=\"orange\">o</color>", "o", "\x1b[38;2;255;165;0mo\x1b[39m"},
        // A closing tag restores the enclosing colour.
        {"<color=red>a<color=blue>b</color>c</color>", "abc", "\x1b[31ma\x1b[34mb\x1b[31mc\x1b[39m"},
        {"<b>bold</b> <i>it</i> <u>u</u> <s>s</s>", "bold it u s",
         "\x1b[1mbold\x1b[22m \x1b[3mit\x1b[23m \x1b[4mu\x1b[24m \x1b[9ms\x1b[29m"},
        {"<B>loud</B>", "loud", "\x1b[1mloud\x1b[22m"},
        // Markup without a terminal meaning is only removed; a style left open is closed.
        {"<size=20>big</size> <sprite=2>$", "big $", "big $"},
        {"<color=red>open", "open", "\x1b[31mopen" + reset},
        {"</color>stray</b>", "stray", "stray"},
        // Anything that is not the engine's markup stays.
        {"a < b and c > d", "a < b and c > d", "a < b and c > d"},
        {"<unknown>tag</unknown> <color=>e <color", "<unknown>tag</unknown> <color=>e <color",
         "<unknown>tag</unknown> <color=>e <color"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Debug::PlainText(c.message), c.plain) << c.message;
        EXPECT_EQ(Debug::TerminalText(c.message), c.terminal) << c.message;
    }
}

TEST(ServicesDebug, CapturesKeepMarkupAndTheFileGetsPlainText) {
    TempFolder folder;
    const std::string path = folder / "airport.log";
    ASSERT_TRUE(Debug::OpenLogFile(path));
    Debug::SetStandardErrorEnabled(false);
    LogCapture capture;
    Debug::LogWarning("<color=yellow>[Tag]</color> <b>careful</b>");
    Debug::CloseLogFile();
    // The capture must still hold the tags: markup is removed for each output separately, not from
    // the message before it is handed out.
    EXPECT_TRUE(capture.Contains(LogType::Warning, "<color=yellow>[Tag]</color> <b>careful</b>"));
    const auto lines = Lines(TempFolder::Read(path));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\[[^\]]+\] \[warning\] \[Tag\] careful)"))) << lines[0];
}

// Standard error redirected for the duration of `log` to a pseudo-terminal or a pipe; gives
// what arrived at the other end, up to the end of the first line.
std::string StandardErrorOf(bool terminal, const std::function<void()>& log) {
    int readEnd = -1;
    int writeEnd = -1;
    if (terminal) {
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        readEnd = ::posix_openpt(O_RDWR | O_NOCTTY);
        // The other end can be opened only after grantpt and unlockpt. A failure is returned as
        // text, so the caller's expectation fails and prints the reason.
        if (readEnd < 0 || ::grantpt(readEnd) != 0 || ::unlockpt(readEnd) != 0) return "<no pseudo-terminal>";
        writeEnd = ::open(::ptsname(readEnd), O_RDWR | O_NOCTTY);
    } else {
        int fds[2];
        if (::pipe(fds) != 0) return "<no pipe>";
        readEnd = fds[0];
        writeEnd = fds[1];
    }
    // Text still buffered from earlier must go to the real standard error, not into the redirected
    // one.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(writeEnd, STDERR_FILENO);
    // Nobody reads while this runs; that works because a short line fits into the buffer of the
    // pipe or terminal. Much longer output could block here for good.
    log();
    // Pushes out what the log call left buffered before the descriptor is switched back; otherwise
    // it would land on the real standard error.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(writeEnd);
    // A terminal's line discipline may pass the bytes on a moment later.
    std::string out;
    char buffer[4096];
    pollfd ready{readEnd, POLLIN, 0};
    // Ends at the first newline, after five seconds without data, or when read reports the end or
    // an error, so a missing line fails the test instead of hanging it.
    while (out.find('\n') == std::string::npos && ::poll(&ready, 1, 5000) > 0) {
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(readEnd);
    return out;
}

TEST(ServicesDebug, StandardErrorColoursOnlyATerminal) {
    // The same call runs first on a terminal and then on a pipe in one process, so the choice of
    // colours must follow what standard error is at that moment, not a result remembered from the
    // first run.
    const auto log = [] { Debug::Log("<color=red>[Alarm]</color> ring"); };
    const std::string onTerminal = StandardErrorOf(true, log);
    const std::string onPipe = StandardErrorOf(false, log);
    // No newline in the expected text: a terminal by default turns "\n" into "\r\n", while the
    // pipe below passes it unchanged.
    EXPECT_NE(onTerminal.find("[info] \x1b[31m[Alarm]\x1b[39m ring"), std::string::npos) << onTerminal;
    EXPECT_NE(onPipe.find("[info] [Alarm] ring\n"), std::string::npos) << onPipe;
    EXPECT_EQ(onPipe.find('\x1b'), std::string::npos) << onPipe;
}

}  // namespace
}  // namespace airport::engine
