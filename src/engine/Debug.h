#pragma once
// The engine log. Every line goes through one sink (standard error and the log file in the data
// folder); tests capture it with LogCapture to check exact lines.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace airport::engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    LogType type;
    std::string message;
    const Object* context;  // may be null; not owned, only for identification during capture
};

class Debug {
public:
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    // Logs the exception's type-independent message (what()); an unknown exception logs a fixed text.
    static void LogException(std::exception_ptr exception, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
};

// While alive, records every log entry (in addition to the normal sink).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    std::vector<std::string> Messages(LogType type) const;
    bool Contains(LogType type, std::string_view message) const;
    void Clear() { entries_.clear(); }

private:
    friend class LogSinkAccess;
    std::vector<LogEntry> entries_;
};

}  // namespace airport::engine
