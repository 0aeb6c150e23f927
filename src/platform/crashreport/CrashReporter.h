#pragma once
// The crash-reporting service stand-in: it takes non-fatal reports of caught exceptions and
// custom keys, as the real service's client does, and keeps them on this machine.
//
// Reports and keys live in memory for the run (tests read them back); when the data folder is set
// (engine::Application::PersistentDataPath) each report is also appended as one JSON line to
// "<data>/crash_reports.jsonl", with the custom keys current at that moment. Nothing is uploaded.
// Main thread only.
#include <cstddef>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace airport::platform {

struct CrashReport {
    std::string type;     // the exception's type name, demangled
    std::string message;  // what()
    std::map<std::string, std::string> customKeys;
};

class CrashReporter {
public:
    static constexpr std::string_view kReportsFileName = "crash_reports.jsonl";

    // A non-fatal report of a caught exception. Never throws: a report that cannot be written to
    // the file stays in memory and the failure goes to the engine log as a warning.
    static void LogException(const std::exception& exception);
    static void SetCustomKey(std::string key, std::string value);

    static const std::vector<CrashReport>& Reports();
    static const std::map<std::string, std::string>& CustomKeys();
};

}  // namespace airport::platform
