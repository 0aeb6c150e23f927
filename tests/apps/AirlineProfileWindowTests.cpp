// The partner airlines, the airline profile and the aircraft popup as a player reaches them in
// the window (SDL's dummy driver): O lists the partners, an item's profile button opens the
// profile, drawn with the airline's colour and its General tab selected; tapping the first
// aircraft on the airfield opens its popup, drawn on the right with its timer lines.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace airline_profile_window_tests {

using engine::testing::TempFolder;

// The profile's layout (UIAirlineProfile) in a 1280 by 720 window: the panel 1160 by 604, centred
// across below the window header (from y 96); the logo 20 in and 14 down; the tabs 96 down,
// 178 apart.
constexpr int kPanelLeft = (1280 - 1160) / 2, kPanelTop = 96;

TEST(AirlineProfileWindow, TheOKeyListsThePartnersAndAProfileButtonOpensTheProfileDrawnOnItsGeneralTab) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "profile.png";
    const std::string script = Write(folder, "profile.txt",
                                     "10 key O\n"
                                     "30 click ui:_profileButton\n");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "70", "--run-for", "10", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Window] Key O: opening the partner airlines"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("--input-script:"), std::string::npos) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, 1280);
    // The panel's dark ground at its corners.
    const PngImage::Pixel panel{26, 31, 43, 255};
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 6, kPanelTop + 556), panel, 14));
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 1160 - 6, kPanelTop + 140), panel, 14));
    // The starting partner's colour in its logo square (Horizon Air: 0.15, 0.45, 0.85).
    EXPECT_GT(CountNear(image, PngImage::Pixel{38, 115, 217, 255}, kPanelLeft + 24, kPanelTop + 18, 56, 56, 10), 56 * 56 / 2);
    // The General tab selected, the Pax tab not.
    const PngImage::Pixel selected{64, 115, 191, 255}, normal{51, 61, 82, 255};
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 20 + 4, kPanelTop + 96 + 4), selected, 14));
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 20 + 178 + 4, kPanelTop + 96 + 4), normal, 14));
}

TEST(AirlineProfileWindow, TappingAnAircraftOpensItsPopupWithItsTimerLines) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "aircraft.png";
    const std::string script = Write(folder, "aircraft.txt", "110 click aircraft\n");
    // The screen under test, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(folder / "data");
    const AirportRun run = RunAirport({"--window", "--fast-for", "3600", "--screenshot", shot, "--screenshot-frame", "118", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("--input-script:"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[AircraftPopup] Showing the aircraft of flight "), std::string::npos) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The popup at the top right (620 wide, 20 from the edge, from y 96): its ground at its top
    // corners, and the parking line's grey-blue icon first among the timer lines.
    const int right = 1280 - 20, left = right - 620, top = 96;
    const PngImage::Pixel panel{26, 31, 43, 255};
    EXPECT_TRUE(PixelNear(image.At(left + 6, top + 6), panel, 14));
    EXPECT_TRUE(PixelNear(image.At(right - 140, top + 160), panel, 14));
    EXPECT_GT(CountNear(image, PngImage::Pixel{140, 153, 178, 255}, left + 20, top + 176, 26, 34, 12), 26 * 20);
}

}  // namespace airline_profile_window_tests
}  // namespace airport::testing
