// The homepage's bottom bar in the window: switched to the interior view, a click on the
// hygiene-mode button shows the hygiene overlay, its gauge and percentage in the band's colour
// where the overlay puts them, below the HUD's rows; Escape closes it again. Clicks are queued with --test-input on
// SDL's screenless "dummy" driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace hud_window_app_tests {

using engine::testing::TempFolder;

// The layout of the bar and the overlay (RunningGameUi's), in a 1280 by 720 window.
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSwitchX = 8 + 80, kHygieneX = 8 + 160 + 8 + 80, kButtonsY = kHeight - 8 - 24;
constexpr int kOverlayLeft = kWidth / 2 - 220, kOverlayTop = 44;
constexpr int kGaugeLeft = kOverlayLeft + 20, kGaugeTop = kOverlayTop + 56, kGaugeWidth = 400, kGaugeHeight = 28;
constexpr int kPercentLeft = kOverlayLeft + 20, kPercentTop = kOverlayTop + 96;

PngImage::Pixel BandColour(int percent) {
    if (percent >= 75) return {224, 212, 15, 255};
    if (percent >= 50) return {255, 168, 0, 255};
    if (percent >= 25) return {245, 87, 20, 255};
    return {255, 13, 13, 255};
}

bool Near(PngImage::Pixel a, PngImage::Pixel b, int tolerance = 8) { return PixelNear(a, b, tolerance); }

int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height) {
    return testing::CountNear(image, colour, left, top, width, height, 8);
}

std::string Click(int frame, int x, int y) { return std::to_string(frame) + ":click:" + std::to_string(x) + "," + std::to_string(y); }


TEST(AirportHudWindow, TheHygieneOverlayShowsTheTerminalsHygieneInItsColourAndEscapeClosesIt) {
    DummyVideoDriver driver;
    TempFolder folder;
    // The view switch once the camera's opening move is over (about 1.7 s from game ready, some 100
    // frames), then, once the camera's switch has brought the homepage back, the hygiene-mode
    // button that the interior view shows, once the "Mission reward" message of the morning's
    // flight missions (their rewards collected about frame 113) has left the top of the screen.
    // Without the tutorial: its mandatory funnels play then, and its hygiene funnel's dialog
    // would cover the overlay.
    SwitchTutorialOff(folder / "data-hygiene");
    SwitchTutorialOff(folder / "data-closed");
    const WindowShot shot = ShootWindow(folder, "hygiene", {.frame = 350, .testInputs = {Click(150, kSwitchX, kButtonsY), Click(330, kHygieneX, kButtonsY)}});
    const AirportRun& run = shot.run;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.err, m, std::regex(R"(\[HygieneMode\] Overall hygiene shown: ([0-9]+) %)"))) << run.err;
    const int percent = std::stoi(m[1]);
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // The gauge fills its share of the track from the left in the band's colour.
    const PngImage::Pixel colour = BandColour(percent);
    const int filled = kGaugeWidth * percent / 100;
    if (filled > 4) {
        EXPECT_TRUE(Near(image.At(kGaugeLeft + 2, kGaugeTop + kGaugeHeight / 2), colour)) << percent;
    }
    if (filled < kGaugeWidth - 4) {
        EXPECT_FALSE(Near(image.At(kGaugeLeft + kGaugeWidth - 2, kGaugeTop + kGaugeHeight / 2), colour)) << percent;
    }
    EXPECT_NEAR(CountNear(image, colour, kGaugeLeft, kGaugeTop, kGaugeWidth, kGaugeHeight), filled * kGaugeHeight, 2 * kGaugeHeight);
    // The percentage below it, in the same colour: a few glyphs' worth, not a filled box.
    const int glyphs = CountNear(image, colour, kPercentLeft, kPercentTop, 200, 30);
    EXPECT_GE(glyphs, 40);
    EXPECT_LT(glyphs, 200 * 30 / 3);
    // Elsewhere the band's colour is not drawn (the ground, the status bar).
    EXPECT_EQ(CountNear(image, colour, 0, 300, 300, 300), 0);
    // The overlay stands below the HUD's rows: the progression strip's hard-currency icon (its
    // diamond glyph about 440 to 464, 8 to 32, along the window's top) shows above it.
    EXPECT_GE(CountNear(image, {179, 115, 242, 255}, 434, 10, 20, 20), 80) << "the strip's currency icon";

    // Escape closes it: the same new game with the back key after the click.
    const WindowShot closed = ShootWindow(
        folder, "closed", {.frame = 350, .testInputs = {Click(150, kSwitchX, kButtonsY), Click(330, kHygieneX, kButtonsY), "340:key:escape"}});
    ASSERT_EQ(closed.run.exitCode, 0) << closed.run.err;
    ASSERT_EQ(closed.error, "");
    const PngImage& after = closed.image;
    EXPECT_LT(CountNear(after, colour, kGaugeLeft, kGaugeTop, kGaugeWidth, kGaugeHeight), kGaugeHeight);
    EXPECT_EQ(CountNear(after, colour, kPercentLeft, kPercentTop, 200, 30), 0);
}

TEST(AirportHud, TheHeadlessGameCreatesTheBadgeDatabase) {
    TempFolder folder;
    const AirportRun run = RunAirport({"--fast-for", "60", "--data-dir", folder / "data"}, 60.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "data" / "NotificationBadges.db"));
}

TEST(AirportHudWindow, ABadTestInputIsRefused) {
    TempFolder folder;
    for (const char* bad : {"x:click:1,2", "0:click:1,2", "3:click:1", "3:key:space", "3:tap:1,2"}) {
        const AirportRun run = RunAirport({"--test-input", bad, "--data-dir", folder / "data"}, 30.0);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("--test-input"), std::string::npos) << run.err;
    }
}

}  // namespace hud_window_app_tests
}  // namespace airport::testing
