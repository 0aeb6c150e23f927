#include "engine/Debug.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace airport::engine {

// Minimal sink; the spdlog-backed sink with the log file replaces this.
class LogSinkAccess {
public:
    static std::vector<LogCapture*>& Captures() {
        static std::vector<LogCapture*> captures;
        return captures;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    static void Write(LogType type, std::string_view message, const Object* context) {
        std::lock_guard lock(Mutex());
        for (auto* capture : Captures()) capture->entries_.push_back({type, std::string(message), context});
        std::cerr << message << '\n';
    }
};

void Debug::Log(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Warning, message, context); }
void Debug::LogError(std::string_view message, const Object* context) { LogSinkAccess::Write(LogType::Error, message, context); }
void Debug::LogException(const std::exception& exception, const Object* context) {
    LogSinkAccess::Write(LogType::Exception, exception.what(), context);
}
void Debug::LogException(std::exception_ptr exception, const Object* context) {
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        LogSinkAccess::Write(LogType::Exception, "Unknown exception", context);
    }
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    LogSinkAccess::Captures().push_back(this);
}
LogCapture::~LogCapture() {
    std::lock_guard lock(LogSinkAccess::Mutex());
    auto& captures = LogSinkAccess::Captures();
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}
std::vector<std::string> LogCapture::Messages(LogType type) const {
    std::vector<std::string> out;
    for (const auto& entry : entries_)
        if (entry.type == type) out.push_back(entry.message);
    return out;
}
bool LogCapture::Contains(LogType type, std::string_view message) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}

}  // namespace airport::engine
