// The pack's view-switch funnel played through the game's own input: a tap on the view switch
// starts it, two taps on the dialog panel end its dialog, a tap on the lit hygiene button completes
// it; a run without input never starts it. In the window, the dialog with its character over the
// airport, then the darkened screen with the lit button and its arrow.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace tutorial_screen_tests {

using engine::testing::TempFolder;

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
}

bool Logged(const AirportRun& run, const std::string& line) { return run.err.find(line) != std::string::npos || run.out.find(line) != std::string::npos; }

// After the first-launch funnel (about two seconds from the start of play).
constexpr const char* kTaps =
    "300 click ui:SwitchViewButton\n"
    "420 click ui:FTUEDialogPanel\n"
    "470 click ui:FTUEDialogPanel\n";

TEST(AirportTutorialScreens, TheViewSwitchFunnelPlaysOnTapsAndIsRecorded) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "taps.txt", std::string(kTaps) + "600 click ui:HygieneModeButton\n");
    const AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1", "--input-script", script}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_view_switch")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Block completed block_view_switch_dialog")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Block completed block_view_switch_hygiene")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_view_switch is completed")) << run.err;
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT funnel_id FROM funnel WHERE funnel_id = 'funnel_view_switch';"), "funnel_view_switch");
}

TEST(AirportTutorialScreens, TheDialogWaitsForItsTapsAndARunWithoutInputNeverStartsTheFunnel) {
    TempFolder folder;
    // The view switched, the dialog left untapped: the funnel waits in its first block.
    const std::string waiting = Write(folder, "switch.txt", "300 click ui:SwitchViewButton\n");
    AirportRun run = RunAirport({"--data-dir", folder / "a", "--fast-for", "14400", "--seed", "1", "--input-script", waiting}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_view_switch")) << run.err;
    EXPECT_FALSE(Logged(run, "[Funnel] Block completed block_view_switch_dialog")) << run.err;

    run = RunAirport({"--data-dir", folder / "b", "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(Logged(run, "funnel_view_switch")) << run.err;
    EXPECT_EQ(ReadSql(folder / "b/UserSave.db", "SELECT count(*) FROM funnel WHERE funnel_id = 'funnel_view_switch';"), "0");
}

TEST(AirportTutorialScreens, TheDialogShowsItsCharacterOverTheAirport) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "dialog.png";
    const std::string script = Write(folder, "switch.txt", "300 click ui:SwitchViewButton\n");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "420", "--run-for", "60", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The text panel (from x 180, 150 high above the bar), the character's lit backdrop at the
    // left, the name in the name colour; the sky above still the game's.
    const PngImage::Pixel panel{24, 29, 44, 255}, backdrop{255, 255, 255, 255}, name{255, 212, 0, 255}, sky{190, 206, 196, 255};
    EXPECT_GT(CountNear(image, panel, 480, 560, 300, 40, 12), 300 * 40 / 2) << "the dialog's panel";
    EXPECT_GT(CountNear(image, backdrop, 40, 560, 100, 50, 10), 100 * 50 / 2) << "the character's backdrop";
    EXPECT_GT(CountNear(image, name, 215, 488, 80, 26, 40), 20) << "the character's name";
    EXPECT_TRUE(PixelNear(image.At(640, 70), sky, 12));
}

TEST(AirportTutorialScreens, TheHighlightDarkensTheScreenAroundTheHygieneButtonWithItsArrow) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "hint.png";
    const std::string script = Write(folder, "taps.txt", kTaps);
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "580", "--run-for", "60", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The sky darkened; the button (176 in, 8 up, 160 by 48) lit in its own colour; the arrow above
    // the button in the hint's yellow, the contour around it in that yellow as it pulses.
    const PngImage::Pixel darkSky{56, 61, 58, 255}, button{51, 82, 128, 255}, yellow{255, 219, 0, 255};
    EXPECT_TRUE(PixelNear(image.At(640, 70), darkSky, 12));
    EXPECT_GT(CountNear(image, button, 200, 690, 120, 16, 10), 120 * 16 / 2) << "the lit button";
    EXPECT_GT(CountNear(image, yellow, 230, 615, 50, 30, 40), 40) << "the arrow";
    const PngImage::Pixel pulsing{200, 170, 30, 255};
    EXPECT_GT(CountNear(image, pulsing, 160, 648, 190, 8, 75), 190 * 2) << "the contour's top";
}

}  // namespace tutorial_screen_tests
}  // namespace airport::testing
