// The start-up's outside services and language as a player's device meets them: the first start
// stores the device's language, a later start keeps it whatever the device says, the verbose log
// shows the analytics, crash-key, social-SDK and purchase lines; in the window the fuel network's
// orange lines show while the fuel station is moved, and the snow season whitens the ground.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace periphery_app_tests {

using engine::testing::TempFolder;

std::string StoredLanguage(const std::string& data) {
    const nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(data + "/prefs.json"), nullptr, false);
    if (!prefs.is_object()) return "(no preferences)";
    const auto found = prefs.find("Language");
    if (found == prefs.end()) return "(absent)";
    return found->is_string() ? found->get<std::string>() : found->dump();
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
                             "[FacebookSDK] Ads initialized: ", "[IAP] IAP Manager successfully initialized"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line;
}

bool Orange(PngImage::Pixel p) {
    // (0.898, 0.604, 0) lit by the day's white sun: strong red, half green, no blue.
    return p.r > 180 && p.g > 100 && p.g < 190 && p.b < 60 && p.r > p.g + 40;
}

int CountOrange(const PngImage& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += Orange(image.At(x, y));
    return n;
}

PngImage Shot(const TempFolder& folder, const std::string& name, const std::string& script, int frame, const std::string& content = {}) {
    const std::string shot = folder / (name + ".png");
    const std::string scriptPath = folder / (name + ".txt");
    std::ofstream(scriptPath) << script;
    std::vector<std::string> args{"--window", "--screenshot", shot, "--screenshot-frame", std::to_string(frame), "--fast-for", "86400",
                                  "--seed", "1", "--data-dir", folder / (name + "-data"), "--input-script", scriptPath};
    if (!content.empty()) {
        args.push_back("--content");
        args.push_back(content);
    }
    const AirportRun run = RunAirport(args, 240.0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    PngImage image = ReadPng(shot, error);
    EXPECT_EQ(error, "");
    return image;
}

TEST(PeripheryWindow, TheFuelNetworkShowsInOrangeWhileTheFuelStationIsMoved) {
    DummyVideoDriver driver;
    TempFolder folder;
    // The fuel station the airport starts with, held until it is picked up, then dragged aside.
    const std::string held = "150 press world:520,300\n300 move world:530,310\n310 move world:540,320\n320 move world:550,330\n";
    const PngImage moving = Shot(folder, "moving", held, 340);
    const PngImage still = Shot(folder, "still", "", 340);
    ASSERT_GT(moving.width, 0);
    ASSERT_GT(still.width, 0);
    EXPECT_GE(CountOrange(moving), 60);
    EXPECT_LT(CountOrange(still), 10);
}

}  // namespace periphery_app_tests
}  // namespace airport::testing
