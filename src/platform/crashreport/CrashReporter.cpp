/*
 * Records caught exceptions with the custom keys of that moment, in memory and, when a data folder
 * is set, as lines of a JSON file. LogException builds the report, stores it and then appends it,
 * while both lists live in one state that a registered reset empties.
 */
#include "platform/crashreport/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

struct State {
    std::vector<CrashReport> reports;
    std::map<std::string, std::string> customKeys;
};
// Built on first use, so it is ready even when called while other static objects are still being
// set up.
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.CrashReporter", [] { S() = State{}; });

// The reference is to a polymorphic type, so typeid gives the class actually thrown, not
// std::exception. The demangled text comes from malloc, hence std::free; if demangling fails the
// raw name is used.
std::string TypeNameOf(const std::exception& exception) {
    const char* mangled = typeid(exception).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void AppendToFile(const CrashReport& report) {
    const std::string& folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return;
    nlohmann::json line = {{"type", report.type}, {"message", report.message}, {"customKeys", report.customKeys}};
    const std::filesystem::path path = std::filesystem::path(folder) / CrashReporter::kReportsFileName;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 is replaced rather than failing the whole report.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) engine::Debug::LogWarning("[CrashReporter] Could not write the report to " + path.string());
}

}  // namespace

void CrashReporter::LogException(const std::exception& exception) {
    try {
        CrashReport report{TypeNameOf(exception), exception.what(), S().customKeys};
        // Kept in memory before the file is tried, so trouble with the file does not lose the
        // report.
        S().reports.push_back(report);
        AppendToFile(report);
    } catch (...) {
        // A report must never fail its caller.
    }
}

void CrashReporter::SetCustomKey(std::string key, std::string value) { S().customKeys[std::move(key)] = std::move(value); }

const std::vector<CrashReport>& CrashReporter::Reports() { return S().reports; }
const std::map<std::string, std::string>& CrashReporter::CustomKeys() { return S().customKeys; }

}  // namespace airport::platform
