// Every localization key the game asks for has its English text in the default content pack: the
// keys written in the game's sources (the literals of the key form, "Logs/History/NoFuel") and
// those the configuration assets name (members ending in "Key"). A key built at run time from a
// prefix and a name is not found here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = AIRPORT_SOURCE_CONTENT_DIR;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key literals of the game's folders (the platform layer below it names no game text).
// Asset names share the form and are left out by their folders.
std::set<std::string> KeysInSources() {
    static const std::regex kKey(R"re("([A-Z][A-Za-z]*(/[A-Za-z][A-Za-z0-9_]*)+)")re");
    static const std::regex kComment(R"(//.*)");
    static const std::set<std::string> kNotTexts = {"Icons", "BigIcons", "Sprites", "Effects", "PaxSatIcons", "Common",
                                                       "Custom",   // "Custom/...": shader names
                                                       "Assets"};  // "Assets/...": the engine project's folders
    static const std::set<std::string> kPlatform = {"base", "rx", "engine", "platform"};
    std::set<std::string> keys;
    const fs::path src = kContent.parent_path() / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        if (kPlatform.count(relative.begin()->string())) continue;
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::istringstream lines(Read(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            line = std::regex_replace(line, kComment, "");
            for (std::sregex_iterator it(line.begin(), line.end(), kKey), end; it != end; ++it) {
                const std::string key = (*it)[1].str();
                // A last part "SP_..." names a sprite ("Homepage/SP_ManagementList_Normal").
                const bool sprite = key.compare(key.rfind('/') + 1, 3, "SP_") == 0;
                if (!sprite && !kNotTexts.count(key.substr(0, key.find('/')))) keys.insert(key);
            }
        }
    }
    return keys;
}

void CollectAssetKeys(const nlohmann::json& node, std::set<std::string>& keys) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            // "nameKey", "descriptionKey", ...; a member named "Key" is a log setting's id.
            const bool keyMember = name.size() > 3 && name.ends_with("Key") && std::islower(static_cast<unsigned char>(name[0]));
            if (keyMember && value.is_string() && !value.get<std::string>().empty()) keys.insert(value.get<std::string>());
            CollectAssetKeys(value, keys);
        }
    } else if (node.is_array()) {
        for (const auto& value : node) CollectAssetKeys(value, keys);
    }
}

std::set<std::string> KeysInAssets() {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / "config"))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            CollectAssetKeys(nlohmann::json::parse(Read(entry.path())), keys);
    return keys;
}

TEST(LocalizationKeys, EveryKeyTheGameAsksForHasItsEnglishText) {
    engine::Application::SetContentPath(kContent.string());
    platform::Localization::SetLanguage("English");
    const std::set<std::string> inSources = KeysInSources();
    const std::set<std::string> inAssets = KeysInAssets();
    // The scan finds the keys it must (a broken scan would pass vacuously).
    EXPECT_TRUE(inSources.count("Logs/History/TooFewFuelTrucks"));
    EXPECT_TRUE(inSources.count("Logs/History/TooFewCateringTrucks"));
    EXPECT_TRUE(inSources.count("Loading/Simulation/SavingWear"));
    EXPECT_TRUE(inAssets.count("Config/Upgrades/Speed/Title"));
    for (const std::set<std::string>* keys : {&inSources, &inAssets})
        for (const std::string& key : *keys) EXPECT_TRUE(platform::Localization::HasKey(key)) << key;
}

}  // namespace
}  // namespace airport
