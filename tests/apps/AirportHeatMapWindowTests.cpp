// The hygiene heat map in the window: in the interior view the homepage's hygiene button, or the
// Y key, lays the map's tiles over the terminal floor in the ramp's neutral colour (a new game's
// terminal has no cleaning buildable and no dirt); without the hygiene view the floor shows none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace heat_map_window_app_tests {

using engine::testing::TempFolder;

// RunningGameUi's bar in a 1280 by 720 window: the view switch, then the hygiene button.
constexpr int kSwitchX = 8 + 80, kHygieneX = 8 + 160 + 8 + 80, kButtonsY = 720 - 8 - 24;
// The pack's ramp at the neutral u (0.91): data/config/ui/hygiene_heat_map.json.
constexpr PngImage::Pixel kNeutral{245, 219, 77, 255};
// A stretch of the terminal floor below the hygiene overlay, in the interior view.
constexpr int kLeft = 300, kTop = 260, kWidth = 680, kHeight = 360;

// The neutral tiles over the floor in a shot of the window 350 frames into two game hours, without
// the tutorial: its mandatory funnels play over the first clicks, and its hygiene funnel's dialog
// would cover the floor.
int NeutralPixels(const TempFolder& folder, const std::string& name, WindowRun how) {
    how.frame = 350;
    how.tutorialOff = true;
    const WindowShot shot = ShootWindow(folder, name, how);
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_EQ(shot.error, "") << name;
    return shot.error.empty() ? CountNear(shot.image, kNeutral, kLeft, kTop, kWidth, kHeight, 10) : -1;
}

std::string Click(int frame, int x, int y) { return std::to_string(frame) + ":click:" + std::to_string(x) + "," + std::to_string(y); }

TEST(AirportHeatMapWindow, TheHygieneViewLaysTheHeatMapOverTheTerminalFloor) {
    DummyVideoDriver driver;
    TempFolder folder;
    const int area = kWidth * kHeight;

    // Interior view only: the floor, no tiles.
    EXPECT_LT(NeutralPixels(folder, "plain", {.testInputs = {Click(150, kSwitchX, kButtonsY)}}), area / 100);
    // The hygiene button: tiles over most of the floor (gaps of a tenth between them).
    EXPECT_GT(NeutralPixels(folder, "button", {.testInputs = {Click(150, kSwitchX, kButtonsY), Click(330, kHygieneX, kButtonsY)}}), area * 6 / 10);
    // The Y key does the same.
    const std::string script = "150 click " + std::to_string(kSwitchX) + "," + std::to_string(kButtonsY) + "\n330 key Y\n";
    EXPECT_GT(NeutralPixels(folder, "key", {.inputScript = script}), area * 6 / 10);
}

}  // namespace heat_map_window_app_tests
}  // namespace airport::testing
