// The fuel network's lines in the window, as a player meets them: a long press on the fuel station
// (the airfield's ground is at y -5) picks it up, a drag moves it, and its link to the fuel depot,
// orange and 5 wide, follows it; the menu's "Cancel" ends edit mode and the lines go. SDL's
// screenless "dummy" driver.
#include <gtest/gtest.h>

#include <string>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace fuel_lines_window_tests {

using engine::testing::TempFolder;

// The lines' colour (0.898, 0.604, 0) in the morning's full light; the level badge of the top bar,
// the only other orange, is above the airfield's part of the window.
const PngImage::Pixel kFuelLine{229, 154, 0, 255};
constexpr int kAirfieldTop = 90, kAirfieldBottom = 650;

// The camera's opening move, a pan to the station (520, 300), its pick-up, then its drag by
// (40, 40) with the finger held until frame 440.
const std::string kMoveStation =
    "120 drag 1000,450 300,450 40\n"
    "200 press world:520,-5,300\n"
    "340 release\n"
    "360 drag held held:40,40 80\n";

int OrangeOnTheAirfield(const TempFolder& folder, const std::string& name, const std::string& script, int frame) {
    // Without the tutorial, whose mandatory funnels and the daily rewards after them come while the
    // station is moved.
    const WindowShot shot = ShootWindow(folder, name, {.frame = frame, .fastFor = 86400, .inputScript = script, .tutorialOff = true, .timeoutSeconds = 240.0});
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_NE(shot.run.err.find("[Builder] Builder screen opened"), std::string::npos) << "the long press picked nothing up";
    EXPECT_EQ(shot.error, "");
    if (shot.image.width == 0) return -1;
    return CountNear(shot.image, kFuelLine, 0, kAirfieldTop, shot.image.width, kAirfieldBottom - kAirfieldTop, 30);
}

TEST(AirportFuelLinesWindow, TheStationsLinkShowsWhileItIsMovedAndGoesWithEditMode) {
    DummyVideoDriver driver;
    TempFolder folder;
    // Moved: its link to the depot, over a hundred pixels long (about 460 pixels of it in full colour).
    EXPECT_GE(OrangeOnTheAirfield(folder, "moving", kMoveStation, 430), 300);
    // Put back with "Cancel" once the finger is up: edit mode ends, and no line is left.
    EXPECT_EQ(OrangeOnTheAirfield(folder, "cancelled", kMoveStation + "460 click ui:Cancel\n", 500), 0);
}

}  // namespace fuel_lines_window_tests
}  // namespace airport::testing
