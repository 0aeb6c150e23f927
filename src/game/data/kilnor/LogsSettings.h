#pragma once
// The designer-maintained switches of the keyed logs: one configuration per log key, found by the
// name "LogsSettings" in the built-in resources (data/config/LogsSettings.json):
//   {"$type": "LogsSettings",
//    "Constants": {"Introduce": ": ", "Separate": " | ", "Cut": "[...]"},
//    "Configs": [{"Key": "CDNUploadResult", "Tag": {"Name": "CDN", "Color": "#33AA33"},
//                 "Displayability": ["Default", "Warning", "Error"], "Isolated": false}]}
// Displayability is a list of flag names or the flags' integer sum.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ScriptableObject.h"

namespace Kilnor {

enum class LogDisplayability : uint32_t {
    None = 0,
    Default = 1,
    DefaultRelease = 4,
    Warning = 8,
    WarningRelease = 16,
    Error = 32,
    ErrorRelease = 64,
    Exception = 128,
    ExceptionRelease = 256,
};
constexpr LogDisplayability operator|(LogDisplayability a, LogDisplayability b) {
    return static_cast<LogDisplayability>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(LogDisplayability flags, LogDisplayability flag) {
    return (static_cast<uint32_t>(flags) & static_cast<uint32_t>(flag)) != 0;
}

struct LogConstants {
    std::string Introduce = ": ";
    std::string Separate = " | ";
    std::string Cut = "[...]";
};

struct LogTag {
    std::string Name;
    std::string Color;
};

struct LogConfig {
    std::string Key;
    LogTag Tag;
    LogDisplayability Displayability = LogDisplayability::None;
    bool Isolated = false;
};

class LogsSettings : public airport::engine::ScriptableObject {
public:
    static constexpr const char* kAssetName = "LogsSettings";

    LogConstants Constants;
    std::vector<LogConfig> Configs;

    // The configuration of a key, or null. A later entry with the same key replaces an earlier one.
    const LogConfig* operator[](const std::string& key) const;
    bool HasIsolatedElement() const;

    void FromJson(const nlohmann::json& data) override;
    // Rebuilds the lookup from Configs (done when the asset is enabled).
    void RebuildIndex();

protected:
    void OnEnable() override { RebuildIndex(); }

private:
    std::unordered_map<std::string, std::size_t> configByKey_;
};

}  // namespace Kilnor
