#include "platform/ads/RewardedAds.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;
constexpr std::size_t kMaxFileBytes = 64 * 1024;
// A delay past this would leave the player waiting on a button for nothing.
constexpr double kMaxDelaySeconds = 60.0;
constexpr const char* kLogPrefix = "[Ads] ";

struct State {
    // While set, this hides the file completely; empty means the file is consulted.
    std::optional<RewardedAds::StandIn> forced;
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.RewardedAds", [] { Get() = State(); });

// Compares against AnswerName, so reading and writing share one spelling; the match is exact, and
// "completed" is not accepted.
std::optional<AdAnswer> AnswerFromName(const std::string& name) {
    for (AdAnswer answer : {AdAnswer::Completed, AdAnswer::Skipped, AdAnswer::Failed})
        if (name == RewardedAds::AnswerName(answer)) return answer;
    return std::nullopt;
}

// Only logs; the caller must itself return the untouched defaults.
void Refuse(const std::string& path, const std::string& reason) {
    engine::Debug::LogWarning(std::string(kLogPrefix) + path + " " + reason + ": the stand-in keeps its defaults");
}

}  // namespace

const char* RewardedAds::AnswerName(AdAnswer answer) {
    switch (answer) {
        case AdAnswer::Completed:
            return "Completed";
        case AdAnswer::Skipped:
            return "Skipped";
        case AdAnswer::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enum, since every named answer returns above.
    return "Failed";
}

RewardedAds::StandIn RewardedAds::LoadStandIn() {
    if (Get().forced) return *Get().forced;
    StandIn standIn;
    const std::string folder = engine::Application::PersistentDataPath();
    if (folder.empty()) return standIn;
    const std::string path = (std::filesystem::path(folder) / kFileName).string();
    // The error_code overloads report file system trouble here instead of throwing.
    std::error_code error;
    // A missing file is the normal case and gives the defaults without a warning.
    if (!std::filesystem::exists(path, error)) return standIn;
    // The size is checked before reading, so an oversized file is never pulled into memory.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxFileBytes || error) {
        Refuse(path, "is not a small file");
        return standIn;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text parses to a discarded value, which the object
    // test below rejects.
    const json data = json::parse(text.str(), nullptr, false);
    if (!data.is_object()) {
        Refuse(path, "is not a JSON object");
        return standIn;
    }
    // Fields gather in a separate copy, so {"answer": "Skipped", "delaySeconds": 90} returns plain
    // defaults and not a skipped answer with the default delay. A field left out keeps its
    // default.
    StandIn read;
    if (data.contains("answer")) {
        const std::optional<AdAnswer> answer = data["answer"].is_string() ? AnswerFromName(data["answer"].get<std::string>()) : std::nullopt;
        if (!answer) {
            Refuse(path, "has an \"answer\" other than \"Completed\", \"Skipped\" or \"Failed\"");
            return standIn;
        }
        read.answer = *answer;
    }
    if (data.contains("delaySeconds")) {
        const json& delay = data["delaySeconds"];
        if (!delay.is_number() || delay.get<double>() < 0.0 || delay.get<double>() > kMaxDelaySeconds) {
            Refuse(path, "has a \"delaySeconds\" that is not a number from 0 to 60");
            return standIn;
        }
        read.delaySeconds = delay.get<double>();
    }
    if (data.contains("loadErrorCode")) {
        const json& code = data["loadErrorCode"];
        // The value is compared as 64 bits first, so 3000000000 is refused rather than wrapped by
        // the cast to int.
        if (!code.is_number_integer() || code.get<int64_t>() < INT32_MIN || code.get<int64_t>() > INT32_MAX) {
            Refuse(path, "has a \"loadErrorCode\" that is not a whole number");
            return standIn;
        }
        read.loadErrorCode = static_cast<int>(code.get<int64_t>());
    }
    if (data.contains("noFill")) {
        if (!data["noFill"].is_boolean()) {
            Refuse(path, "has a \"noFill\" that is not true or false");
            return standIn;
        }
        // An explicit code wins: with "loadErrorCode" -1009 and "noFill" true the code stays
        // -1009. A false "noFill" changes nothing.
        if (data["noFill"].get<bool>() && !read.loadErrorCode) read.loadErrorCode = kNoFillErrorCode;
    }
    return read;
}

// Passing an empty optional lifts the override and returns to the file.
void RewardedAds::SetStandIn(std::optional<StandIn> standIn) { Get().forced = standIn; }

// Codes without a name of their own share "UNSPECIFIED" with -1, so the name alone does not
// identify the code.
const char* RewardedAds::ErrorCodeName(int code) {
    switch (code) {
        case kNoFillErrorCode:
            return "NO_FILL";
        case -1009:
            return "NO_NETWORK";
        case -1001:
            return "FULLSCREEN_AD_LOAD_TIMEOUT";
        case -1000:
            return "NETWORK_ERROR";
        case -5001:
            return "AD_LOAD_FAILED";
        case -1:
            return "UNSPECIFIED";
    }
    return "UNSPECIFIED";
}

}  // namespace airport::platform
