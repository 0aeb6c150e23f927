// A purchase left open with the store when the game starts, in the window: once granted, the
// purchase-done popup shows over the homepage with its line (the gems doubled by the
// first-purchase bonus) and its continue button, and waits there for the player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace store_purchase_done_popup_app_tests {
namespace {

TEST(StorePurchaseDonePopupApp, APurchasePendingAtStartShowsThePurchaseDonePopup) {
    DummyVideoDriver driver;
    engine::testing::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data-pending";
    std::filesystem::create_directories(data);
    std::ofstream(data / "Store.json") << R"({"prices": {"hc_small": "1.99 EUR"}, "pending": [{"productId": "hc_small", "transactionId": "T-7"}]})";
    const WindowShot shot = ShootWindow(folder, "pending", {.frame = 200});
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err.substr(0, 4000);
    ASSERT_EQ(shot.error, "");
    const std::string log = shot.run.out + shot.run.err;
    EXPECT_NE(log.find("[UIManager] The purchase-done popup opens (\"You received Handful of gems\", with the first-purchase bonus)"),
              std::string::npos)
        << log.substr(0, 6000);
    // The panel (760 by 520, centred), its reward line at the top of the bottom column and the
    // green continue button near its foot, in their stand-in colours.
    const PngImage::Pixel panel{31, 51, 92, 255};
    const PngImage::Pixel line{48, 74, 120, 255};
    const PngImage::Pixel button{43, 158, 51, 255};
    EXPECT_TRUE(PixelNear(shot.image.At(300, 450), panel, 12));
    EXPECT_TRUE(PixelNear(shot.image.At(980, 200), panel, 12));
    EXPECT_TRUE(PixelNear(shot.image.At(760, 290), line, 12));
    EXPECT_TRUE(PixelNear(shot.image.At(700, 590), button, 12));
}

}  // namespace
}  // namespace store_purchase_done_popup_app_tests
}  // namespace airport::testing
