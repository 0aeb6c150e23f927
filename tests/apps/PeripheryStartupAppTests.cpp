// The start-up's outside services and language as a player's device meets them: the first start
// stores the device's language, a later start keeps it whatever the device says, the verbose log
// shows the analytics, crash-key, social-SDK and purchase lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace periphery_app_tests {

using engine::testing::TempFolder;

// The preferences file holds {"entries": [{"key", "type", "value"}, ...]}.
std::string StoredLanguage(const std::string& data) {
    const nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(data + "/prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("entries") || !prefs["entries"].is_array()) return "(no preferences)";
    for (const nlohmann::json& entry : prefs["entries"])
        if (entry.is_object() && entry.value("key", "") == "Language") return entry.value("value", "(not a text)");
    return "(absent)";
}

TEST(PeripheryStartUp, TheFirstStartStoresTheDeviceLanguageAndALaterOneKeepsIt) {
    TempFolder folder;
    ScopedEnvironment all("LC_ALL", std::nullopt);
    ScopedEnvironment messages("LC_MESSAGES", std::nullopt);
    struct Case {
        const char* lang;
        const char* data;
        const char* stored;
    };
    for (const Case& c : {Case{"fr_FR.UTF-8", "first", "French"}, Case{"de_DE.UTF-8", "first", "French"}, Case{"it_IT.UTF-8", "second", "English"}}) {
        ScopedEnvironment lang("LANG", c.lang);
        const AirportRun run = RunAirport({"--data-dir", folder / c.data, "--fast-for", "600", "--seed", "1"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(StoredLanguage(folder / c.data), c.stored) << c.lang;
        // No table for French in the pack: the English texts, never the raw keys.
        if (std::string(c.lang) == "fr_FR.UTF-8") {
            EXPECT_NE(run.err.find("The content pack has no French texts"), std::string::npos) << run.err;
        }
    }
}

TEST(PeripheryStartUp, TheVerboseLogShowsTheOutsideServicesStartingUp) {
    TempFolder folder;
    const AirportRun run = RunAirport({"--data-dir", folder / "data", "--fast-for", "600", "--seed", "1", "--log-level", "verbose"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* line : {"[Firebase] Firebase was initialized correctly", "[Crashlytics] Setting Crashlytics key ", "[FacebookSDK] Init successful",
                             "[FacebookSDK] Ads initialized: ", "[IAP] IAP Manager successfully initialized", "ImageStorage initialized",
                             "Ads initialized", "[Ads] Audience network data processing: LDU 1/1000"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line;
}

}  // namespace periphery_app_tests
}  // namespace airport::testing
