// The window header and the credits in the window, on SDL's screenless "dummy" driver with
// scripted input: the M key opens the missions window under the header (its icon and X drawn),
// the header's X brings the homepage back; every full-screen window lays its content out below
// the header's band; the settings window's credits button lays the credits over everything, and
// their back button takes them down.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace window_header_app_tests {

using engine::testing::TempFolder;

// The layout in a 1280 by 720 window (WindowHeaderUi, RunningGameUi, CreditsUi).
constexpr int kWidth = 1280, kHeight = 720;
// The current window's icon: its glyph of the icon table over the airfield, in the glyph's colour.
// Its pixels are those of the icon's box that differ from the airfield just left of it.
int IconPixels(const PngImage& image, int left, int top, int width, int height) {
    const PngImage::Pixel airfield = image.At(left - 10, top + height / 2);
    int count = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) count += PixelNear(image.At(x, y), airfield, 40) ? 0 : 1;
    return count;
}
const PngImage::Pixel kButton{51, 82, 128};    // stand_in::kButton, the header's X and the bar's buttons
const PngImage::Pixel kCreditsGround{10, 13, 20};
const PngImage::Pixel kSettingsPanel{33, 39, 47};  // its ground over the airfield's
// A bare part of the settings panel (600 by 560, centred across from y 96), right of its rows and
// below its Close.
constexpr int kPanelSpotLeft = kWidth / 2 + 300 - 18, kPanelSpotTop = 200;
constexpr int kIconLeft = kWidth - 16 - 40, kXLeft = kWidth - 32 - 40 - 40, kHeaderTop = 46;
// The header's band (the strip's rows, 44 to 88, just under the HUD's progression strip along the
// window's top) and the first row a window's content may use.
constexpr int kBandTop = 44, kContentTop = 96;
const PngImage::Pixel kStrip{20, 25, 35};  // the strip's (0.06, 0.08, 0.12) at 95 % over the airfield
// The settings button at the bottom bar's right end.
constexpr int kSettingsLeft = kWidth - 8 - 160, kSettingsTop = kHeight - 8 - 48;

struct Shot {
    AirportRun run;
    PngImage image;
};
Shot RunWithShot(TempFolder& folder, const std::string& name, const std::string& script, int frame) {
    WindowShot shot = ShootWindow(folder, name, {.frame = frame, .seed = std::nullopt, .inputScript = script, .tutorialOff = true, .timeoutSeconds = 180.0});
    if (shot.run.exitCode == 0) {
        EXPECT_EQ(shot.error, "") << name;
    }
    return {std::move(shot.run), std::move(shot.image)};
}

TEST(WindowHeaderApp, TheHeadersXTakesTheMissionsWindowBackToTheHomepage) {
    DummyVideoDriver driver;
    TempFolder folder;
    // Past the opening camera sweep, which shows the homepage at its end.
    const Shot open = RunWithShot(folder, "open", "150 key M\n", 170);
    ASSERT_EQ(open.run.exitCode, 0) << open.run.err;
    ASSERT_EQ(open.image.width, kWidth);
    EXPECT_GT(IconPixels(open.image, kIconLeft, kHeaderTop, 40, 40), 150) << "the window's icon";
    EXPECT_GT(CountNear(open.image, kButton, kXLeft + 2, kHeaderTop + 2, 8, 36, 12), 8 * 36 / 2) << "the header's X";

    const Shot closed = RunWithShot(folder, "closed", "150 key M\n170 click ui:HeaderQuitToHomepageButton\n", 190);
    ASSERT_EQ(closed.run.exitCode, 0) << closed.run.err;
    EXPECT_NE((closed.run.out + closed.run.err).find("[UIWindowContainer] Quit to homepage"), std::string::npos);
    EXPECT_LT(IconPixels(closed.image, kIconLeft, kHeaderTop, 40, 40), 30) << "the header is off";
    EXPECT_GT(CountNear(closed.image, kButton, kSettingsLeft + 4, kSettingsTop + 4, 20, 40, 12), 20 * 40 / 2) << "the homepage's bar";
}

// Each full-screen window as a player opens it.
struct FullScreenWindow {
    const char* name;
    const char* script;
    int stripButtons;  // the header buttons of its group: the strip spans 2 × 16 + 160 each
};
void PrintTo(const FullScreenWindow& window, std::ostream* out) { *out << window.name; }

const FullScreenWindow kWindows[] = {
    {"missions", "150 key M\n", 2},
    {"daily", "150 key D\n", 2},
    {"finances", "150 key F\n", 2},
    {"activity", "150 key F\n160 click ui:FinanceActivityHeaderButton\n", 2},
    {"profile", "150 key U\n", 0},
    {"settings", "150 click ui:OpenSettingsButton\n", 0},
    {"airlines", "150 key A\n", 4},
    {"partners", "150 key O\n", 4},
    {"contracts", "150 key C\n", 4},
    {"planning", "150 key T\n", 4},
    {"airport-maintenance", "150 key N\n", 2},
    {"terminal-maintenance", "150 key N\n160 click ui:TerminalHeaderButton\n", 2},
    {"track-record", "140 key L\n170 click ui:OpenTrackRecordButton\n", 0},
};

class FullScreenWindowLayout : public ::testing::TestWithParam<FullScreenWindow> {};

TEST_P(FullScreenWindowLayout, NothingOfTheWindowLiesUnderTheHeaderAndItsContentBeginsBelowIt) {
    const FullScreenWindow& window = GetParam();
    DummyVideoDriver driver;
    TempFolder folder;
    const Shot shot = RunWithShot(folder, window.name, window.script, 180);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.image.width, kWidth);
    // The header's X is the header's own colour, whole: nothing is drawn over it (the X's glyph, 8
    // to 20 in, left out); the window's icon shows its glyph.
    EXPECT_EQ(CountNear(shot.image, kButton, kXLeft + 2, kHeaderTop + 2, 6, 36, 1), 6 * 36) << "the header's X, left of its glyph";
    EXPECT_EQ(CountNear(shot.image, kButton, kXLeft + 22, kHeaderTop + 2, 16, 36, 1), 16 * 36) << "the header's X, right of its glyph";
    EXPECT_GT(IconPixels(shot.image, kIconLeft, kHeaderTop, 40, 40), 150) << "the window's icon";
    // The strip's margin left of its buttons: its dark blue, the 5 % it lets through aside.
    if (window.stripButtons > 0) {
        EXPECT_EQ(CountNear(shot.image, kStrip, 2, kHeaderTop + 4, 12, 36, 10), 12 * 36) << "the header's strip";
    }
    // The window's ground (its panel over the airfield, which the season tints) in the middle of
    // the first row a window's content may use: a dark blue, not the airfield's.
    const PngImage::Pixel ground = shot.image.At(kWidth / 2, kContentTop + 3);
    EXPECT_TRUE(ground.r < 60 && ground.g < 60 && ground.b < 70 && ground.b >= ground.r + 8)
        << "the window's ground at its top, " << int(ground.r) << " " << int(ground.g) << " " << int(ground.b);
    // The header's band beside the strip, the X and the icon, and the rows down to the content's
    // top, show the airfield: neither the window's ground nor a button of its own (its Close clear
    // of the header's X).
    const int stripRight = window.stripButtons > 0 ? 2 * 16 + 160 * window.stripButtons : 0;
    int windowPixels = 0;
    for (int y = kBandTop; y < kContentTop; ++y)
        for (int x = stripRight; x < kWidth; ++x) {
            if ((x >= kXLeft && x < kXLeft + 40) || (x >= kIconLeft && x < kIconLeft + 40)) continue;
            const PngImage::Pixel p = shot.image.At(x, y);
            if (PixelNear(p, ground, 4) || PixelNear(p, kButton, 4)) {
                if (windowPixels++ == 0) ADD_FAILURE() << "the first at (" << x << ", " << y << ")";
            }
        }
    EXPECT_EQ(windowPixels, 0) << "the window's own pixels in the header's band";
    // Its content's first rows, just below the band, are its ground across the middle.
    EXPECT_GT(CountNear(shot.image, ground, 400, kContentTop + 1, 480, 6, 6), 480 * 6 * 9 / 10) << "the window's top rows";
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, FullScreenWindowLayout, ::testing::ValuesIn(kWindows), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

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
