#pragma once
// The engine log. Every line goes through one sink (standard error and the log file in the data
// folder); tests capture it with LogCapture to check exact lines. Rich-text markup in a line
// ("<color=red>", "<color=#FF8000FF>", "<b>", ...) becomes terminal colours on a terminal and is
// removed everywhere else (pipes, the log file); captures keep the line as logged.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace airport::engine {

class Object;

// The engine's log types, plus Verbose: detail (such as every SQL statement) that only a verbose
// run wants; it is the lowest level and is filtered out by default.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4, Verbose = 5 };

struct LogEntry {
    LogType type;
    std::string message;
    const Object* context;  // may be null; not owned, only for identification during capture
};

// Thread-safe: lines from any thread are written whole, in the order they were logged.
// On standard error and in the file a line reads "[time] [level] message", the time being the
// device clock's time in the process's local zone (base TimeZoneInfo); captures keep only the
// message text and its type.
class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogVerbose(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    // Logs the exception's type-independent message (what()); an unknown exception logs a fixed text.
    static void LogException(std::exception_ptr exception, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void LogAssertion(std::string_view message, const Object* context = nullptr);

    // Text logged for an exception that is not a std::exception.
    static constexpr std::string_view kUnknownExceptionText = "Unknown exception";

    // Opens (creating folders as needed) the log file, usually "<data>/airport.log". The previous
    // run's file is kept as "airport.1.log" (one backup); a file that grows past
    // kMaxLogFileBytes rotates the same way, so the log never takes more than twice that.
    // Returns false (and logs the reason to standard error) when the file cannot be opened.
    static bool OpenLogFile(const std::string& path);
    static void CloseLogFile();
    static constexpr std::size_t kMaxLogFileBytes = 5 * 1024 * 1024;

    // As the engine's log filter: a type passes when it is at or below the minimum in the
    // order Error, Assert, Warning, Log, Verbose, so LogType::Error keeps only errors,
    // LogType::Log (the default) everything but verbose lines and LogType::Verbose everything.
    // Exceptions always pass. Filtered lines reach neither the sink nor captures.
    static void SetMinimumLevel(LogType minimum);
    static LogType MinimumLevel();

    // On by default; a noisy test may silence standard error (captures and the file still work).
    static void SetStandardErrorEnabled(bool enabled);

    // The text of a line without its rich-text markup, as the file and a pipe get it. Only the
    // engine's tags are removed; any other "<" stays ("a < b", "<unknown>").
    static std::string PlainText(std::string_view message);
    // The same line with the markup as ANSI escapes, as a terminal gets it: colours (names and
    // #RGB, #RRGGBB, #RRGGBBAA as 24-bit colour), bold, italic, underline and strikethrough;
    // closing tags restore the enclosing style and a line never leaves a style open.
    static std::string TerminalText(std::string_view message);

    // Names a context object in the written line as " (context: <name>)"; set once by the object
    // model. It is wiring, not state, so a runtime reset keeps it. Captures never include it.
    using ContextNameHook = std::function<std::string(const Object*)>;
    static void SetContextNameHook(ContextNameHook hook);
};

// While alive, records every log entry (in addition to the normal sink). Safe to read while other
// threads log: the readers take the log's lock and give copies.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(LogType type, std::string_view message) const;
    void Clear();

private:
    friend class LogSinkAccess;
    std::vector<LogEntry> entries_;  // guarded by the log's lock
};

}  // namespace airport::engine
