// The airline-pass reward popup as a player reaches it: with pass experience given (the debug
// panel's field), O lists the partners, the profile's pass tab shows the reached rank, and its
// collect button collects the reward and opens the popup; headless through the same taps, and in
// the window (SDL's dummy driver) with its panel, its gold lines and the reward's dollar icon.
// While it shows, the list under it takes no tap.
#include <gtest/gtest.h>

#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace airline_pass_reward_popup_app_tests {

using engine::testing::TempFolder;

#if AIRPORT_DEV_TOOLS

// Experience for every pass's first two ranks, then the taps to the first collect button.
constexpr const char* kCollectScript =
    "5 debug AddAirlinePassExperienceInputField 350\n"
    "10 key O\n"
    "30 click ui:_profileButton\n"
    "40 click ui:AirlinePassTab\n"
    "50 click ui:_collectRankButton\n";
constexpr const char* kOpened = "[UIManager] The airline-pass reward popup opens (rank 1 of ";

TEST(AirlinePassRewardPopupApp, CollectingARankHeadlessOpensThePopupWhichHoldsTheListUntilContinued) {
    TempFolder folder;
    const std::string script = Write(folder, "collect.txt",
                                     std::string(kCollectScript) +
                                         "60 click ui:_collectRankButton\n"  // on the popup: nothing collected
                                         "70 click ui:_button\n"             // its continue
                                         "80 click ui:_collectRankButton\n");
    const AirportRun run = RunAirport({"--run-for", "3", "--seed", "1", "--data-dir", folder / "data", "--input-script", script}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("--input-script:"), std::string::npos) << run.err;
    const size_t first = run.err.find("[AirlinePass] Collected pass_airline_horizon_RANK_1 (");
    const size_t opened = run.err.find(kOpened);
    ASSERT_NE(first, std::string::npos) << run.err;
    ASSERT_NE(opened, std::string::npos) << run.err;
    EXPECT_LT(first, opened) << "collected and saved before the popup shows it";
    const size_t second = run.err.find("[AirlinePass] Collected pass_airline_horizon_RANK_2 (");
    ASSERT_NE(second, std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[UIManager] The airline-pass reward popup opens (rank 2 of ", second), std::string::npos) << run.err;
    // The tap on the popup collected nothing: rank 2 once.
    EXPECT_EQ(run.err.find("[AirlinePass] Collected pass_airline_horizon_RANK_2 (", second + 1), std::string::npos) << run.err;
}

TEST(AirlinePassRewardPopupApp, TheWindowDrawsThePopupWithItsLinesAndTheRewardsIcon) {
    DummyVideoDriver driver;
    TempFolder folder;
    WindowRun how;
    how.frame = 110;
    how.inputScript = kCollectScript;
    const WindowShot shot = ShootWindow(folder, "pass", how);
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    EXPECT_NE(shot.run.err.find(kOpened), std::string::npos) << shot.run.err;
    const PngImage& image = shot.image;
    ASSERT_EQ(image.width, 1280);
    // The panel (760 by 520, centred): its ground at two corners.
    const int left = (1280 - 760) / 2, top = (720 - 520) / 2;
    const PngImage::Pixel panel{31, 51, 92, 255};
    EXPECT_TRUE(PixelNear(image.At(left + 8, top + 8), panel, 14));
    EXPECT_TRUE(PixelNear(image.At(left + 760 - 8, top + 300), panel, 14));
    // The gold lines in place across the panel, 64 and 424 down.
    const PngImage::Pixel gold{255, 214, 64, 255};
    EXPECT_GT(CountNear(image, gold, left + 60, top + 64, 640, 4, 20), 640 * 3);
    EXPECT_GT(CountNear(image, gold, left + 60, top + 424, 640, 4, 20), 640 * 3);
    // The first rank's dollars: the dollar's green glyph in the reward's square.
    EXPECT_GT(CountNear(image, PngImage::Pixel{89, 199, 102, 255}, left + 250, top + 100, 260, 260, 30), 200);
}

#endif

}  // namespace airline_pass_reward_popup_app_tests
}  // namespace airport::testing
