// The hygiene heat map in the window: in the interior view the homepage's hygiene button, or the
// Y key, lays the map's tiles over the terminal floor in the ramp's neutral colour (a new game's
// terminal has no cleaning buildable and no dirt); without the hygiene view the floor shows none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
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

int NeutralPixels(const std::string& shot) {
    std::string error;
    const PngImage image = ReadPng(shot, error);
    EXPECT_EQ(error, "");
    return error.empty() ? CountNear(image, kNeutral, kLeft, kTop, kWidth, kHeight, 10) : -1;
}

// Without the tutorial: its mandatory funnels play over the first clicks, and its hygiene funnel's
// dialog would cover the floor.
std::vector<std::string> Args(const std::string& dataDir, const std::string& shot) {
    SwitchTutorialOff(dataDir);
    return {"--window", "--screenshot", shot, "--screenshot-frame", "350", "--fast-for", "7200", "--seed", "1", "--data-dir", dataDir};
}

std::string Click(int frame, int x, int y) { return std::to_string(frame) + ":click:" + std::to_string(x) + "," + std::to_string(y); }

TEST(AirportHeatMapWindow, TheHygieneViewLaysTheHeatMapOverTheTerminalFloor) {
    DummyVideoDriver driver;
    TempFolder folder;
    const int area = kWidth * kHeight;

    // Interior view only: the floor, no tiles.
    const std::string plain = folder / "plain.png";
    std::vector<std::string> args = Args(folder / "plain", plain);
    args.insert(args.end(), {"--test-input", Click(150, kSwitchX, kButtonsY)});
    const AirportRun floorOnly = RunAirport(args, 120.0);
    ASSERT_EQ(floorOnly.exitCode, 0) << floorOnly.err;
    EXPECT_LT(NeutralPixels(plain), area / 100);

    // The hygiene button: tiles over most of the floor (gaps of a tenth between them).
    const std::string button = folder / "button.png";
    args = Args(folder / "button", button);
    args.insert(args.end(), {"--test-input", Click(150, kSwitchX, kButtonsY), "--test-input", Click(330, kHygieneX, kButtonsY)});
    const AirportRun byButton = RunAirport(args, 120.0);
    ASSERT_EQ(byButton.exitCode, 0) << byButton.err;
    EXPECT_GT(NeutralPixels(button), area * 6 / 10);

    // The Y key does the same.
    const std::string script = folder / "keys.txt";
    std::ofstream(script) << "150 click " << kSwitchX << "," << kButtonsY << "\n330 key Y\n";
    const std::string key = folder / "key.png";
    args = Args(folder / "key", key);
    args.insert(args.end(), {"--input-script", script});
    const AirportRun byKey = RunAirport(args, 120.0);
    ASSERT_EQ(byKey.exitCode, 0) << byKey.err;
    EXPECT_GT(NeutralPixels(key), area * 6 / 10);
}

}  // namespace heat_map_window_app_tests
}  // namespace airport::testing
