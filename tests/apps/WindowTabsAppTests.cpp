// The tabs of three windows' bars light the one in use, the same way (TabLight), in the window
// (SDL's dummy driver): the shop's section tab (the gem shortcut lights the gems tab), the airline
// list's filter ("All" once it opens) and the contract shop's sort (none until one is tapped).
#include <gtest/gtest.h>

#include <string>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

// The lit tab's (0.32, 0.5, 0.78).
const PngImage::Pixel kLit{82, 128, 199};

int LitPixels(const WindowShot& shot) { return CountNear(shot.image, kLit, 0, 0, shot.image.width, shot.image.height, 3); }

TEST(WindowTabs, EachBarLightsTheTabInUse) {
    DummyVideoDriver driver;
    engine::testing::TempFolder folder;
    const auto shoot = [&folder](const std::string& name, const std::string& script, int frame) {
        WindowRun how;
        how.frame = frame;
        how.inputScript = script;
        how.timeoutSeconds = 180.0;
        how.tutorialOff = true;  // the tabs, not the first session's welcome page over them
        WindowShot shot = ShootWindow(folder, name, how);
        EXPECT_EQ(shot.run.exitCode, 0) << name << shot.run.err.substr(0, 3000);
        EXPECT_GT(shot.image.width, 0) << name << shot.error;
        return shot;
    };
    // One tab of 180 by 40 lit (less its label), in the shop's bar.
    const WindowShot gems = shoot("gems", "150 click ui:GoToShopButtonHC\n", 200);
    EXPECT_GE(LitPixels(gems), 180 * 40 / 2) << "the gems tab";
    EXPECT_LT(LitPixels(gems), 2 * 180 * 40) << "that tab alone";
    // The airline list's "All" filter (150 by 34).
    const WindowShot airlines = shoot("airlines", "150 key A\n", 200);
    EXPECT_GE(LitPixels(airlines), 150 * 34 / 2) << "the All filter";
    EXPECT_LT(LitPixels(airlines), 2 * 150 * 34);
    // The contract shop's sorts (140 by 36): none lit, then the tapped one.
    const WindowShot unsorted = shoot("unsorted", "150 key C\n", 200);
    EXPECT_LT(LitPixels(unsorted), 140 * 36 / 4) << "no sort in use";
    const WindowShot sorted = shoot("sorted", "150 key C\n170 click ui:Sort1\n", 200);
    EXPECT_GE(LitPixels(sorted), 140 * 36 / 2) << "the reward sort";
    EXPECT_LT(LitPixels(sorted), 2 * 140 * 36);
}

}  // namespace
}  // namespace airport::testing
