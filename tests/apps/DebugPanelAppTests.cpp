// The development build's debug panel as a developer reaches it: headless, the input script's
// "debug NAME [TEXT]" grants typed dollars (the save ends 5,000 dollars above the same run
// without it) and stores the typed user name; an item the panel lacks stops the run. In the window
// (SDL's dummy driver) --open-screen debug and debug-inventory, and the homepage's button, show
// the panel drawn over the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace debug_panel_app_tests {

using engine::testing::TempFolder;

// Dear ImGui's dark style: the window's background (0.06 grey at 94 % over the game's ground) and
// the title bar of the focused window (0.16, 0.29, 0.48).
const PngImage::Pixel kPanelBackground{25, 26, 25, 255};
const PngImage::Pixel kTitleBar{41, 74, 122, 255};
// Where the panel opens (16, 96; 520 by 560): a patch inside it, right of its read-outs' texts.
constexpr int kPatchLeft = 380, kPatchTop = 380, kPatchWidth = 130, kPatchHeight = 60;

long Dollars(const std::string& data) { return std::strtol(ReadSql(data + "/UserSave.db", "SELECT value FROM currency WHERE id = 'dollar';").c_str(), nullptr, 10); }

TEST(DebugPanelHeadless, TheScriptsTypedGrantAndUserNameChangeTheGameAsTheirItemsDo) {
    TempFolder folder;
    const std::string with = folder / "with", without = folder / "without";
    const std::string grant = Write(folder, "grant.txt",
                                    "1 debug GrantDollarsInputField 5000\n"
                                    "2 debug UsernameRegister bar-user\n"
                                    "3 debug GrantDollarsInputField five thousand\n");
    const std::string nothing = Write(folder, "nothing.txt", "# the same run without the panel\n");
    const AirportRun granted = RunAirport({"--fast-for", "3600", "--seed", "1", "--data-dir", with, "--input-script", grant}, 120.0);
    ASSERT_EQ(granted.exitCode, 0) << granted.err;
    const AirportRun plain = RunAirport({"--fast-for", "3600", "--seed", "1", "--data-dir", without, "--input-script", nothing}, 120.0);
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(Dollars(with) - Dollars(without), 5000);
    EXPECT_NE(granted.err.find("[Debug] GrantDollarsInputField: Added 5000 Dollar"), std::string::npos) << granted.err;
    // A text that is no number is refused in the panel; nothing changes and the run goes on.
    EXPECT_NE(granted.err.find("\"five thousand\" is not a whole number"), std::string::npos) << granted.err;
    EXPECT_EQ(ReadSql(with + "/UserSave.db", "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'BusinessAngelBank';"), "1");

    const nlohmann::json prefs = nlohmann::json::parse(Read(with + "/prefs.json"));
    std::string userName;
    for (const auto& entry : prefs.at("entries"))
        if (entry.at("key") == "Username") userName = entry.at("value").get<std::string>();
    EXPECT_EQ(userName, "bar-user");
}

TEST(DebugPanelHeadless, AnItemThePanelLacksStopsTheRunWithTheReason) {
    TempFolder folder;
    const std::string script = Write(folder, "unknown.txt", "2 debug NoSuchButton 1\n");
    const AirportRun run = RunAirport({"--run-for", "5", "--data-dir", folder / "data", "--input-script", script}, 60.0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no debug item is named \"NoSuchButton\""), std::string::npos) << run.err;
}

// The panel's pixels over the game: ImGui's window background inside it, its title bar above.
void ExpectPanel(const std::string& shot, const std::string& what) {
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_GT(image.width, 0) << error;
    EXPECT_GT(CountNear(image, kPanelBackground, kPatchLeft, kPatchTop, kPatchWidth, kPatchHeight, 10), kPatchWidth * kPatchHeight / 2)
        << what << ": the panel's background";
    EXPECT_GT(CountNear(image, kTitleBar, 100, 97, 300, 14, 8), 1000) << what << ": the panel's title bar";
}

TEST(DebugPanelWindow, OpenScreenDebugAndDebugInventoryDrawThePanelOverTheGame) {
    DummyVideoDriver driver;
    for (const std::string screen : {"debug", "debug-inventory"}) {
        TempFolder folder;
        const std::string shot = folder / "panel.png";
        const AirportRun run = RunAirport({"--window", "--open-screen", screen, "--screenshot", shot, "--screenshot-frame", "30", "--run-for", "10",
                                           "--data-dir", folder / "data"},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectPanel(shot, screen);
    }
    // Without it the same place shows the game.
    TempFolder folder;
    const std::string shot = folder / "game.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "30", "--run-for", "10", "--data-dir", folder / "data"}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_GT(image.width, 0) << error;
    EXPECT_LT(CountNear(image, kPanelBackground, kPatchLeft, kPatchTop, kPatchWidth, kPatchHeight, 10), kPatchWidth * kPatchHeight / 10);
}

TEST(DebugPanelWindow, TheHomepagesDebugButtonOpensThePanel) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "button.png";
    const std::string script = Write(folder, "open.txt", "150 click ui:OpenDebugButton\n");
    // The screen under test, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(folder / "data");
    const AirportRun run = RunAirport({"--window", "--input-script", script, "--screenshot", shot, "--screenshot-frame", "180", "--run-for", "20",
                                       "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectPanel(shot, "the button");
}

TEST(DebugPanelWindow, DebugPaxListShowsThePassengersAndSelectsARow) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "paxlist.png";
    const std::string script = Write(folder, "paxlist.txt", "20 debug PaxList\n80 debug PaxList select 1\n");
    // Without the tutorial, whose overlay would lie over the list while its mandatory funnels play.
    SwitchTutorialOff(folder / "data");
    const AirportRun run = RunAirport({"--window", "--seed", "1", "--fast-for", "5400", "--input-script", script, "--screenshot", shot,
                                       "--screenshot-frame", "120", "--data-dir", folder / "data"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE((run.out + run.err).find("Passenger list opened"), std::string::npos) << run.err;
    EXPECT_NE((run.out + run.err).find("Selected passenger"), std::string::npos) << run.err;
    ExpectPanel(shot, "the passenger list");
    // The first row, the selected passenger's, outlined in yellow; the next one is not.
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_GT(image.width, 0) << error;
    const PngImage::Pixel yellow{255, 235, 4, 255};
    EXPECT_GT(CountNear(image, yellow, 20, 178, 500, 26, 24), 1000) << "the selected row";
    EXPECT_EQ(CountNear(image, yellow, 20, 206, 500, 20, 24), 0) << "the next row";
    EXPECT_GT(CountNear(image, PngImage::Pixel{0, 0, 0, 255}, 20, 206, 500, 20, 10), 200) << "the next row's black outline";
}

TEST(SelfCheckHeadless, FourHoursOfPlayRunTheSelfCheckAtLeastTwiceWithoutAnError) {
    TempFolder folder;
    const AirportRun run = RunAirport({"--self-check", "--seed", "1", "--fast-for", "14400", "--data-dir", folder / "data"}, 200.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string all = run.out + run.err;
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
        return n;
    };
    const size_t runs = count("__________Ending Unit Testing__________");
    EXPECT_GE(runs, 2u) << all;
    EXPECT_EQ(count("Unit Testing ended successfully without any error!"), runs) << all;
    EXPECT_EQ(count("Error Count: "), 0u) << all;
}

}  // namespace debug_panel_app_tests
}  // namespace airport::testing
