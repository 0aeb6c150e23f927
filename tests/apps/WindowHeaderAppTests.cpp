// The window header and the credits in the window, on SDL's screenless "dummy" driver with
// scripted input: the M key opens the missions window under the header (its icon and X drawn),
// the header's X brings the homepage back; the settings window's credits button lays the credits
// over everything, and their back button takes them down.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace window_header_app_tests {

using engine::testing::TempFolder;

// The layout in a 1280 by 720 window (WindowHeaderUi, RunningGameUi, CreditsUi).
constexpr int kWidth = 1280, kHeight = 720;
const PngImage::Pixel kIcon{230, 191, 51};     // the current window's icon
const PngImage::Pixel kButton{51, 82, 128};    // stand_in::kButton, the header's X and the bar's buttons
const PngImage::Pixel kCreditsGround{10, 13, 20};
const PngImage::Pixel kSettingsPanel{33, 39, 47};  // its ground over the airfield's
// A bare part of the settings panel (600 by 560, centred), right of its rows.
constexpr int kPanelSpotLeft = kWidth / 2 + 300 - 18, kPanelSpotTop = 150;
constexpr int kIconLeft = kWidth - 16 - 40, kXLeft = kWidth - 32 - 40 - 40, kHeaderTop = 90;
// The settings button at the bottom bar's right end.
constexpr int kSettingsLeft = kWidth - 8 - 160, kSettingsTop = kHeight - 8 - 48;

std::string Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

struct Shot {
    AirportRun run;
    PngImage image;
};
Shot RunWithShot(TempFolder& folder, const std::string& name, const std::string& script, int frame) {
    const std::string shot = folder / (name + ".png");
    Shot result;
    result.run = RunAirport({"--window", "--data-dir", folder / ("data-" + name), "--input-script", Write(folder / (name + ".txt"), script),
                             "--screenshot", shot, "--screenshot-frame", std::to_string(frame), "--fast-for", "7200"},
                            180.0);
    std::string error;
    if (result.run.exitCode == 0) result.image = ReadPng(shot, error);
    EXPECT_EQ(error, "") << name;
    return result;
}

TEST(WindowHeaderApp, TheHeadersXTakesTheMissionsWindowBackToTheHomepage) {
    DummyVideoDriver driver;
    TempFolder folder;
    // Past the opening camera sweep, which shows the homepage at its end.
    const Shot open = RunWithShot(folder, "open", "150 key M\n", 170);
    ASSERT_EQ(open.run.exitCode, 0) << open.run.err;
    ASSERT_EQ(open.image.width, kWidth);
    EXPECT_GT(CountNear(open.image, kIcon, kIconLeft + 4, kHeaderTop + 4, 32, 32, 12), 32 * 32 / 2) << "the window's icon";
    EXPECT_GT(CountNear(open.image, kButton, kXLeft + 2, kHeaderTop + 2, 8, 36, 12), 8 * 36 / 2) << "the header's X";

    const Shot closed = RunWithShot(folder, "closed", "150 key M\n170 click ui:HeaderQuitToHomepageButton\n", 190);
    ASSERT_EQ(closed.run.exitCode, 0) << closed.run.err;
    EXPECT_NE((closed.run.out + closed.run.err).find("[UIWindowContainer] Quit to homepage"), std::string::npos);
    EXPECT_LT(CountNear(closed.image, kIcon, kIconLeft + 4, kHeaderTop + 4, 32, 32, 12), 32 * 32 / 10) << "the header is off";
    EXPECT_GT(CountNear(closed.image, kButton, kSettingsLeft + 4, kSettingsTop + 4, 20, 40, 12), 20 * 40 / 2) << "the homepage's bar";
}

TEST(WindowHeaderApp, TheSettingsCreditsCoverTheScreenUntilTheirBackButton) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string open = "150 click ui:OpenSettingsButton\n165 click ui:OpenCreditsButton\n";
    const Shot shown = RunWithShot(folder, "shown", open, 185);
    ASSERT_EQ(shown.run.exitCode, 0) << shown.run.err;
    EXPECT_NE(shown.run.err.find("[Analytics] credits_displayed"), std::string::npos) << shown.run.err;
    // The ground over the bottom bar and beside the page, the back button under the text.
    EXPECT_GT(CountNear(shown.image, kCreditsGround, kSettingsLeft, kSettingsTop, 160, 48, 12), 160 * 48 / 2);
    EXPECT_GT(CountNear(shown.image, kCreditsGround, 20, 200, 200, 300, 12), 200 * 300 / 2);
    EXPECT_GT(CountNear(shown.image, kButton, kWidth / 2 - 70, 604, 20, 36, 12), 20 * 36 / 2);

    const Shot left = RunWithShot(folder, "left", open + "190 click ui:ExitCreditsButton\n", 205);
    ASSERT_EQ(left.run.exitCode, 0) << left.run.err;
    // The settings window is back where the credits' ground was.
    EXPECT_LT(CountNear(shown.image, kSettingsPanel, kPanelSpotLeft, kPanelSpotTop, 12, 100, 8), 12 * 100 / 10);
    EXPECT_GT(CountNear(left.image, kSettingsPanel, kPanelSpotLeft, kPanelSpotTop, 12, 100, 8), 12 * 100 / 2) << "the credits are down";
}

}  // namespace window_header_app_tests
}  // namespace airport::testing
