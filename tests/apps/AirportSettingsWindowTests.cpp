// The settings window in the window: a click on the homepage's settings button shows the panel
// with its rows and the "ID ..." text where the window puts them; Escape over the bare homepage
// shows the quit confirmation. Input is queued with --test-input on SDL's screenless "dummy" driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace settings_window_app_tests {

using engine::testing::TempFolder;

// The layout (RunningGameUi's bar, SettingsUi's panel) in a 1280 by 720 window: the panel 600
// by 560 centred across below the window header (from y 96).
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSettingsX = kWidth - 8 - 80, kButtonsY = kHeight - 8 - 24;
constexpr int kPanelLeft = kWidth / 2 - 300, kPanelTop = 96;
constexpr int kRowLeft = kPanelLeft + 24;
constexpr int RowTop(int row) { return kPanelTop + 64 + 64 * row; }
constexpr int kQuitLeft = kWidth / 2 - 210, kQuitTop = kHeight / 2 - 90;

bool Dark(PngImage::Pixel p) { return p.r < 60 && p.g < 60 && p.b < 70; }
bool Light(PngImage::Pixel p) { return p.r > 180 && p.g > 180 && p.b > 180; }

int Count(const PngImage& image, bool (*test)(PngImage::Pixel), int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) n += test(image.At(x, y)) ? 1 : 0;
    return n;
}

TEST(AirportSettingsWindow, TheSettingsButtonShowsTheWindowWithItsRowsAndThePlayersId) {
    DummyVideoDriver driver;
    TempFolder folder;
    const WindowShot shot =
        ShootWindow(folder, "settings", {.frame = 170, .testInputs = {"150:click:" + std::to_string(kSettingsX) + "," + std::to_string(kButtonsY)},
                                           .tutorialOff = true});
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    ASSERT_EQ(image.width, kWidth);
    // The panel's dark ground where the ground's green was.
    EXPECT_TRUE(Dark(image.At(kPanelLeft + 10, kPanelTop + 10)));
    EXPECT_TRUE(Dark(image.At(kPanelLeft + 590, kPanelTop + 550)));
    // The "ID ..." text in its row: a line of glyphs, not a filled box; nothing light where no row is.
    const int glyphs = Count(image, Light, kRowLeft, RowTop(3) + 6, 300, 30);
    EXPECT_GE(glyphs, 60);
    EXPECT_LT(glyphs, 300 * 30 / 3);
    EXPECT_EQ(Count(image, Light, kPanelLeft + 200, RowTop(6) + 4, 350, 40), 0);
    // The row buttons' blue (music, sign-in, reset), the selected language's amber.
    for (int row : {0, 4, 6}) {
        const PngImage::Pixel p = image.At(kRowLeft + (row == 0 ? 200 : 0) + 150, RowTop(row) + 40);
        EXPECT_TRUE(p.b > p.r + 40) << row;
    }
    const PngImage::Pixel english = image.At(kRowLeft + 200 + 150, RowTop(2) + 40);
    EXPECT_TRUE(english.r > english.b + 80);
}

TEST(AirportSettingsWindow, EscapeOverTheHomepageShowsTheQuitConfirmation) {
    DummyVideoDriver driver;
    TempFolder folder;
    // Escape goes to the tutorial while its first funnel plays: it is pressed once that has ended.
    const WindowShot shot = ShootWindow(folder, "quit", {.frame = 320, .fastFor = 14400, .testInputs = {"300:key:escape"}});
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    EXPECT_TRUE(Dark(image.At(kQuitLeft + 10, kQuitTop + 10)));
    EXPECT_GE(Count(image, Light, kQuitLeft + 20, kQuitTop + 20, 300, 30), 40) << "its question";
    EXPECT_FALSE(Dark(image.At(kQuitLeft - 20, kQuitTop + 10))) << "only the popup, not the settings window";
}

}  // namespace settings_window_app_tests
}  // namespace airport::testing
