// The daily-rewards popup as a player meets it, on a device clock the test sets: a new game's
// first window run shows it after the grant, a second run of the same data folder on the same day
// does not; a scripted run confirms every track (in December after opening today's gift) and the
// popup closes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace daily_rewards_app_tests {

using engine::testing::TempFolder;

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The popup's content panel (1000 by 640, centred in 1280 by 720) in its stand-in colour.
bool PopupShown(const PngImage& image) {
    const PngImage::Pixel content{28, 36, 61, 255};
    return PixelNear(image.At(1280 / 2 - 480, 720 / 2 + 250), content, 14) && PixelNear(image.At(1280 / 2 + 480, 720 / 2 - 200), content, 14);
}

TEST(DailyRewardsPopupApp, AFirstRunShowsThePopupAfterTheGrantAndTheSecondRunThatDayDoesNot) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    for (int run = 0; run < 2; ++run) {
        const std::string shot = folder / ("run" + std::to_string(run) + ".png");
        const AirportRun result = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "400", "--fast-for", "14400", "--seed", "1",
                                              "--data-dir", data, "--device-time", run == 0 ? "2026-03-15T09:00:00" : "2026-03-15T11:00:00"},
                                             120.0);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        if (run == 0) {
            EXPECT_NE(result.err.find("[DailyRewards] granted welcome 1, monthly 1, streak 1"), std::string::npos) << result.err;
            EXPECT_TRUE(PopupShown(image)) << "the grant's popup over the homepage";
        } else {
            EXPECT_EQ(result.err.find("[DailyRewards] granted"), std::string::npos) << "the same day grants nothing";
            EXPECT_FALSE(PopupShown(image));
        }
    }
}

// Frames counted from GameReady; the popup opens once the first funnel has ended.
TEST(DailyRewardsPopupApp, AScriptedRunConfirmsEveryTrackAndClosesThePopup) {
    struct Case {
        const char* time;
        const char* script;
    };
    const Case cases[] = {
        {"2026-03-15T09:00:00", "300 click ui:_confirmButton\n310 click ui:_confirmButton\n320 click ui:_confirmButton\n"},
        {"2026-12-10T09:00:00",
         "300 click ui:_confirmButton\n310 click ui:ChristmasGift_10\n360 click ui:_continueButton\n380 click ui:_confirmButton\n"
         "390 click ui:_confirmButton\n"},
    };
    for (const Case& c : cases) {
        DummyVideoDriver driver;
        TempFolder folder;
        const std::string script = Write(folder, "daily.txt", c.script);
        // Without the tutorial: its mandatory funnels play ahead of the popup.
        SwitchTutorialOff(folder / "data");
        const AirportRun run = RunAirport({"--window", "--run-for", "12", "--fast-for", "14400", "--seed", "1", "--data-dir", folder / "data",
                                           "--device-time", c.time, "--input-script", script, "--event-log", folder / "events.txt"},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << c.time << "\n" << run.err;
        EXPECT_EQ(run.err.find("--input-script:"), std::string::npos) << c.time << "\n" << run.err;
        std::ifstream events(folder / "events.txt");
        const std::string log((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
        EXPECT_EQ(Count(log, "daily rewards popup opened (automatic)"), 1u) << c.time << "\n" << log;
        EXPECT_EQ(Count(log, "daily rewards popup closed"), 1u) << c.time << "\n" << log;
    }
}

}  // namespace daily_rewards_app_tests
}  // namespace airport::testing
