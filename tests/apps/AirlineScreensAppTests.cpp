// The contract shop and the airline-unlock screen as a player reaches them, through
// --input-script: C opens the shop, "SpeedUp" pays the refresh price in hard currency and
// "Refresh" draws new offers; A opens the airline-unlock screen, which marks its feature used in
// the save, and closing it stores each airline's relationship in the preferences. In the window
// (SDL's dummy driver) the list shows a locked and an unlocked cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace airline_screens_app_tests {

using engine::testing::TempFolder;

TEST(AirlineScreensApp, TheShopsSpeedUpAndRefreshAndTheAirlineScreenReachTheSaveAndThePreferences) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "script.txt",
                                     "# the contract shop: pay the cooldown away, then refresh\n"
                                     "100 key C\n"
                                     "130 click ui:SpeedUp\n"
                                     "160 click ui:Refresh\n"
                                     "190 click ui:HeaderQuitToHomepageButton\n"
                                     "# the airline-unlock screen, opened and closed\n"
                                     "220 key A\n"
                                     "260 click ui:HeaderQuitToHomepageButton\n");
    // The screen under test, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(data);
    const AirportRun run = RunAirport({"--fast-for", "86400", "--seed", "1", "--data-dir", data, "--input-script", script}, 240.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Window] Key C: opening the contract shop"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[ContractShop] The refresh cooldown was ended by payment"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[ContractShop] Offers refreshed: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Window] Key A: opening the airline-unlock screen"), std::string::npos) << run.err;

    const std::string save = data + "/UserSave.db";
    EXPECT_EQ(ReadSql(save, "SELECT currency_id || ' ' || value FROM financial_operation WHERE operation_id = 'ContractShopRefresh';"),
              "hard_currency -10");
    EXPECT_EQ(ReadSql(save, "SELECT has_been_used FROM used_feature WHERE feature_id = 'unlock_airline_window';"), "True");
    EXPECT_EQ(ReadSql(save, "SELECT has_been_used FROM used_feature WHERE feature_id = 'shop_window';"), "False")
        << "a new save stores the configuration's feature rows";
    const std::string prefs = Read(data + "/prefs.json");
    for (const char* airline : {"airline_horizon", "airline_swiftjet", "airline_oceania"})
        EXPECT_NE(prefs.find(std::string("\"AirlineRelationship_") + airline + "\""), std::string::npos) << airline << "\n" << prefs;
}

int Count(const PngImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            n += std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance ? 1 : 0;
        }
    return n;
}

TEST(AirlineScreensWindow, TheAirlineListShowsALockedAndAnUnlockedCell) {
    DummyVideoDriver driver;
    TempFolder folder;
    const auto shot = [&folder](const std::string& name, const std::string& script) {
        const std::string path = folder / (name + ".png");
        const AirportRun run = RunAirport({"--window", "--screenshot", path, "--screenshot-frame", "160", "--fast-for", "86400", "--seed", "1",
                                           "--data-dir", folder / name, "--input-script", Write(folder, name + ".txt", script)},
                                          240.0);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::string error;
        PngImage image = ReadPng(path, error);
        EXPECT_EQ(error, "");
        return image;
    };
    const PngImage closed = shot("closed", "# nothing opened\n");
    const PngImage open = shot("open", "100 key A\n");
    ASSERT_GT(open.width, 0);
    // The locked cells' (0.2, 0.16, 0.16) and the unlocked cell's (0.14, 0.17, 0.23) backgrounds.
    const int locked = Count(open, 51, 41, 41, 3);
    const int unlocked = Count(open, 36, 43, 59, 3);
    EXPECT_GE(locked, 300 * 60) << "two locked cells";
    EXPECT_GE(unlocked, 300 * 60) << "one unlocked cell";
    EXPECT_LT(Count(closed, 51, 41, 41, 3), 2000);
    EXPECT_LT(Count(closed, 36, 43, 59, 3), 2000);
}

}  // namespace airline_screens_app_tests
}  // namespace airport::testing
