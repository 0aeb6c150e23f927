/*
 * Loads the log switches from JSON and answers lookups by key. FromJson refills Configs and then
 * rebuilds a map from key to position, which operator[] reads, while HasIsolatedElement scans the
 * list itself. Code that changes Configs directly must call RebuildIndex afterwards, or lookups
 * use stale positions.
 */
#include "game/data/kilnor/LogsSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace Kilnor {
namespace {

const airport::engine::AssetTypeRegistration<LogsSettings> kAssetType("LogsSettings");

LogDisplayability FlagNamed(const std::string& name) {
    static const std::pair<const char*, LogDisplayability> kFlags[] = {
        {"Default", LogDisplayability::Default},     {"DefaultRelease", LogDisplayability::DefaultRelease},
        {"Warning", LogDisplayability::Warning},     {"WarningRelease", LogDisplayability::WarningRelease},
        {"Error", LogDisplayability::Error},         {"ErrorRelease", LogDisplayability::ErrorRelease},
        {"Exception", LogDisplayability::Exception}, {"ExceptionRelease", LogDisplayability::ExceptionRelease},
    };
    for (const auto& [flagName, flag] : kFlags)
        if (name == flagName) return flag;
    // Names match exactly, letter case included; an unknown one ends the whole load with an
    // exception.
    throw std::invalid_argument("unknown LogDisplayability flag \"" + name + "\"");
}

}  // namespace

const LogConfig* LogsSettings::operator[](const std::string& key) const {
    auto it = configByKey_.find(key);
    // The pointer leads into the Configs vector, so it must not be kept across a change to that
    // list.
    return it == configByKey_.end() ? nullptr : &Configs[it->second];
}

bool LogsSettings::HasIsolatedElement() const {
    for (const auto& config : Configs)
        if (config.Isolated) return true;
    return false;
}

void LogsSettings::RebuildIndex() {
    configByKey_.clear();
    // Of two entries with one key the map keeps the later position, but both stay in Configs, so
    // an isolated earlier one still counts in HasIsolatedElement.
    for (std::size_t i = 0; i < Configs.size(); ++i) configByKey_[Configs[i].Key] = i;
}

void LogsSettings::FromJson(const nlohmann::json& data) {
    if (auto c = data.find("Constants"); c != data.end()) {
        // The current value is the fallback, so an absent member leaves its constant as it was.
        Constants.Introduce = c->value("Introduce", Constants.Introduce);
        Constants.Separate = c->value("Separate", Constants.Separate);
        Constants.Cut = c->value("Cut", Constants.Cut);
    }
    Configs.clear();
    if (auto list = data.find("Configs"); list != data.end()) {
        for (const auto& entry : *list) {
            LogConfig config;
            // Key is the one required member: at() throws without it, while the others fall back
            // to defaults.
            config.Key = entry.at("Key").get<std::string>();
            if (auto tag = entry.find("Tag"); tag != entry.end()) {
                config.Tag.Name = tag->value("Name", std::string());
                config.Tag.Color = tag->value("Color", std::string());
            }
            if (auto flags = entry.find("Displayability"); flags != entry.end()) {
                if (flags->is_number_unsigned() || flags->is_number_integer()) {
                    // The sum 41 = 1 + 8 + 32 means Default, Warning and Error, the same as
                    // listing those three names.
                    config.Displayability = static_cast<LogDisplayability>(flags->get<uint32_t>());
                } else {
                    for (const auto& name : *flags)
                        config.Displayability = config.Displayability | FlagNamed(name.get<std::string>());
                }
            }
            config.Isolated = entry.value("Isolated", false);
            Configs.push_back(std::move(config));
        }
    }
    RebuildIndex();
}

}  // namespace Kilnor
