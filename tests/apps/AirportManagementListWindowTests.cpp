// The HUD's management list in the window (SDL's screenless "dummy" driver): a click on the
// bottom bar's toggle unfolds the row of management buttons above the bar and lights the toggle's
// star; the L key unfolds it and, pressed again, folds it away.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace management_list_window_tests {

using engine::testing::TempFolder;

// In a 1280 by 720 window (RunningGameUi's bar, ManagementListUi's row): the toggle left of the
// builder's button, the row's first button above the airline and contract buttons, the star in the
// toggle's top-right corner.
constexpr int kToggleRight = 1280 - 344;
constexpr int kToggleX = kToggleRight - 60, kToggleY = 720 - 8 - 24;
constexpr int kButtonLeft = kToggleRight - 8 - 150, kButtonTop = 720 - 140 - 8 - 48, kButtonWidth = 150, kButtonHeight = 48;
constexpr int kStarX = kToggleRight - 14, kStarY = 678;
const PngImage::Pixel kButtonColour{51, 82, 128, 255};
const PngImage::Pixel kStarYellow{255, 228, 0, 255};

PngImage Shoot(const WindowRun& how, std::string& err) {
    TempFolder folder;
    WindowRun quiet = how;
    quiet.tutorialOff = true;  // the list, not the first session's welcome page over it
    WindowShot shot = ShootWindow(folder, "shot", quiet);
    err = shot.run.err;
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_EQ(shot.error, "");
    return std::move(shot.image);
}

int ButtonPixels(const PngImage& image) { return CountNear(image, kButtonColour, kButtonLeft, kButtonTop, kButtonWidth, kButtonHeight, 8); }

TEST(AirportManagementListWindow, TheTogglesClickUnfoldsTheRowAndTheLKeyFoldsItAgain) {
    DummyVideoDriver driver;
    std::string err;
    const PngImage before = Shoot({.frame = 200}, err);
    ASSERT_GT(before.width, 0);
    EXPECT_LT(ButtonPixels(before), 100) << "folded at the start";

    const PngImage unfolded =
        Shoot({.frame = 200, .testInputs = {"150:click:" + std::to_string(kToggleX) + "," + std::to_string(kToggleY)}}, err);
    ASSERT_GT(unfolded.width, 0);
    EXPECT_GT(ButtonPixels(unfolded), kButtonWidth * kButtonHeight / 2) << "the first button of the row";
    EXPECT_TRUE(PixelNear(unfolded.At(kStarX, kStarY), kStarYellow, 8)) << "the star lit";

    const PngImage folded = Shoot({.frame = 260, .inputScript = "150 key L\n200 key L\n"}, err);
    ASSERT_GT(folded.width, 0);
    EXPECT_LT(ButtonPixels(folded), 100) << "L unfolded it at frame 150, L again folded it";
    EXPECT_FALSE(PixelNear(folded.At(kStarX, kStarY), kStarYellow, 8));
}

}  // namespace management_list_window_tests
}  // namespace airport::testing
