// The player profile as a player reaches it: the U key opens it, the airport name is typed into
// its field (stored as the preference at each keystroke) and a coupon the backend does not know
// is sent, which the failure toast and the failure event report. In the window (SDL's dummy
// driver) the window is drawn with its licences and level badge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace profile_window_app_tests {

using engine::testing::TempFolder;

// The layout (PlayerProfileUi) in a 1280 by 720 window: the panel 1160 by 604, centred across
// below the window header (from y 96); the player panel 16 in and 52 down; the licences 160 down
// it, 136 apart.
constexpr int kPanelLeft = (1280 - 1160) / 2, kPanelTop = 96;
constexpr int kPlayerLeft = kPanelLeft + 16, kPlayerTop = kPanelTop + 52;
constexpr int kLicenceTop = kPlayerTop + 160;
constexpr int LicenceLeft(int index) { return kPlayerLeft + 16 + 136 * index; }

TEST(AirportProfileWindow, TheUKeyOpensItTheTypedAirportNameIsStoredAndAnUnknownCouponFails) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string shot = folder / "toast.png";
    const std::string script = Write(folder, "profile.txt",
                                     "10 key U\n"
                                     "20 click ui:_airportInfoNameInput\n"
                                     "24 type Harbour Field\n"
                                     "40 click ui:_couponInput\n"
                                     "44 type NOPE\n"
                                     "60 click ui:_couponButton\n");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "150", "--run-for", "10", "--seed", "1",
                                       "--data-dir", data, "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Window] Key U: opening the player profile"), std::string::npos) << run.err;
    // The services' icons the pack names are in the pack.
    EXPECT_EQ((run.out + run.err).find("Tried to load"), std::string::npos) << run.err;
    const nlohmann::json prefs = nlohmann::json::parse(Read((std::filesystem::path(data) / "prefs.json").string()), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << Read((std::filesystem::path(data) / "prefs.json").string());
    EXPECT_EQ(prefs.dump().find("Harbour Field") != std::string::npos, true) << prefs.dump();
    // The embedded backend's title has no coupons: the code is refused as invalid.
    const auto sent = run.err.find("coupon_code_sent");
    const auto failed = run.err.find("coupon_code_failed");
    ASSERT_NE(sent, std::string::npos) << run.err;
    ASSERT_NE(failed, std::string::npos) << run.err;
    const std::string failure = run.err.substr(failed, run.err.find('\n', failed) - failed);
    EXPECT_NE(failure.find("(code, NOPE)"), std::string::npos) << failure;
    EXPECT_NE(failure.find("(reason, InvalidCode)"), std::string::npos) << failure;
    // The failure toast at the top centre, with its text's glyphs.
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    int light = 0;
    for (int y = 14; y < 44; ++y)
        for (int x = 640 - 260 + 54; x < 640 - 260 + 54 + 360; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            light += p.r > 180 && p.g > 180 && p.b > 180 ? 1 : 0;
        }
    EXPECT_GT(light, 40) << "the toast's text";
}

TEST(AirportProfileWindow, TheWindowIsDrawnWithTheShortLicenceHeldTheLongOneNotAndTheLevelBadge) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "profile.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "60", "--run-for", "10", "--seed", "1",
                                       "--data-dir", folder / "data", "--open-screen", "profile"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, 1280);
    // The panel's dark ground at its corners.
    const PngImage::Pixel panel{26, 31, 41, 255};
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 6, kPanelTop + 6), panel, 12));
    EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 1160 - 6, kPanelTop + 604 - 6), panel, 12));
    // The short-haul licence: a green contour round an opaque white picture.
    const PngImage::Pixel green{0, 255, 0, 255}, white{255, 255, 255, 255};
    EXPECT_GT(CountNear(image, green, LicenceLeft(0), kLicenceTop, 120, 4, 20), 100) << "the contour's top edge";
    EXPECT_GT(CountNear(image, white, LicenceLeft(0) + 10, kLicenceTop + 8, 90, 20, 12), 90 * 20 / 2);
    // The long-haul licence: translucent white, no green, no white.
    EXPECT_EQ(CountNear(image, green, LicenceLeft(2), kLicenceTop, 120, 4, 60), 0);
    EXPECT_EQ(CountNear(image, white, LicenceLeft(2) + 10, kLicenceTop + 8, 90, 20, 12), 0);
    const PngImage::Pixel greyed = image.At(LicenceLeft(2) + 50, kLicenceTop + 15);
    EXPECT_GT(greyed.r, 120);
    EXPECT_LT(greyed.r, 200);
    // The level badge's yellow beside the name field.
    const PngImage::Pixel badge = image.At(kPlayerLeft + 330 + 42, kPlayerTop + 36 + 28);
    EXPECT_TRUE(badge.r > 200 && badge.g > 160 && badge.b < 80) << int(badge.r) << "," << int(badge.g) << "," << int(badge.b);
}

}  // namespace profile_window_app_tests
}  // namespace airport::testing
