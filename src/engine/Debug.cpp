#include "engine/Debug.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include <spdlog/details/log_msg.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "base/RuntimeRegistry.h"
#include "base/TimeZoneInfo.h"
#include "engine/Clock.h"

namespace airport::engine {

// The one sink. Everything is guarded by one mutex, so the single-threaded spdlog sinks are safe
// and a line is never interleaved with another.
class LogSinkAccess {
public:
    struct State {
        std::vector<LogCapture*> captures;
        std::shared_ptr<spdlog::sinks::stderr_sink_st> standardError;
        std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file;
        LogType minimum = LogType::Log;
        bool standardErrorEnabled = true;
        Debug::ContextNameHook contextName;
    };
    static State& S() {
        static State state;
        return state;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    static constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
    static std::unique_ptr<spdlog::formatter> Formatter() {
        return std::make_unique<spdlog::pattern_formatter>(kPattern, spdlog::pattern_time_type::utc);
    }

    static spdlog::level::level_enum LevelOf(LogType type) {
        switch (type) {
            case LogType::Log: return spdlog::level::info;
            case LogType::Warning: return spdlog::level::warn;
            default: return spdlog::level::err;
        }
    }
    static bool Passes(LogType type, LogType minimum) {
        if (type == LogType::Exception) return true;
        return static_cast<int>(type) <= static_cast<int>(minimum);
    }

    static void Write(LogType type, std::string_view message, const Object* context) {
        // The game's local time (device clock plus the process's zone), read outside the lock.
        // spdlog is told the time is UTC so that it adds no zone of its own.
        const int64_t unixTicks =
            Clock::UtcNowTicks() + TimeZoneInfo::LocalUtcOffset().Ticks() - Clock::kUnixEpochTicks;
        std::lock_guard lock(Mutex());
        State& s = S();
        if (!Passes(type, s.minimum)) return;
        for (auto* capture : s.captures) capture->entries_.push_back({type, std::string(message), context});

        std::string decorated;
        std::string_view text = message;
        if (context && s.contextName) {
            decorated = std::string(message) + " (context: " + s.contextName(context) + ")";
            text = decorated;
        }
        const auto time = spdlog::log_clock::time_point(
            std::chrono::duration_cast<spdlog::log_clock::duration>(std::chrono::nanoseconds(unixTicks * 100)));
        spdlog::details::log_msg msg(time, spdlog::source_loc{}, "airport", LevelOf(type),
                                     spdlog::string_view_t(text.data(), text.size()));
        try {
            if (s.standardErrorEnabled) {
                if (!s.standardError) {
                    s.standardError = std::make_shared<spdlog::sinks::stderr_sink_st>();
                    s.standardError->set_formatter(Formatter());
                }
                s.standardError->log(msg);
            }
            if (s.file) {
                s.file->log(msg);
                // Flushed at once so the lines before a crash are on disk.
                s.file->flush();
            }
        } catch (const std::exception& e) {
            // A failing sink (disk full, closed descriptor) must never take the game down.
            std::fprintf(stderr, "[log sink failure] %s\n", e.what());
        }
    }
};

namespace {

const RuntimeReset kReset("engine.Debug", [] {
    std::lock_guard lock(LogSinkAccess::Mutex());
    auto& s = LogSinkAccess::S();
    s.file.reset();
    s.minimum = LogType::Log;
    s.standardErrorEnabled = true;
    // Captures belong to their owners (they unregister themselves); the context hook is wiring.
});

}  // namespace

void Debug::Log(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Error, message, context); }
void Debug::LogAssertion(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Assert, message, context); }
void Debug::LogException(const std::exception& exception, const Object* context) {
    LogSinkAccess::Write(LogType::Exception, exception.what(), context);
}
void Debug::LogException(std::exception_ptr exception, const Object* context) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
        return;
    } catch (...) {
    }
    LogSinkAccess::Write(LogType::Exception, kUnknownExceptionText, context);
}

bool Debug::OpenLogFile(const std::string& path) {
    std::shared_ptr<spdlog::sinks::rotating_file_sink_st> file;
    try {
        const std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        // rotate_on_open keeps the previous run as the one backup.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxLogFileBytes, 1, true);
        file->set_formatter(LogSinkAccess::Formatter());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[log] cannot open log file %s: %s\n", path.c_str(), e.what());
        return false;
    }
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().file = std::move(file);
    return true;
}

void Debug::CloseLogFile() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().file.reset();
}

void Debug::SetMinimumLevel(LogType minimum) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().minimum = minimum;
}
LogType Debug::MinimumLevel() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    return LogSinkAccess::S().minimum;
}
void Debug::SetStandardErrorEnabled(bool enabled) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().standardErrorEnabled = enabled;
}
void Debug::SetContextNameHook(ContextNameHook hook) {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().contextName = std::move(hook);
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::S().captures.push_back(this);
}
LogCapture::~LogCapture() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    auto& captures = LogSinkAccess::S().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}
std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    return entries_;
}
std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    std::vector<std::string> out;
    for (const auto& entry : entries_)
        if (entry.type == type) out.push_back(entry.message);
    return out;
}
bool LogCapture::Contains(LogType type, std::string_view message) const {
    std::lock_guard lock(LogSinkAccess::Mutex());
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}
void LogCapture::Clear() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    entries_.clear();
}

}  // namespace airport::engine
