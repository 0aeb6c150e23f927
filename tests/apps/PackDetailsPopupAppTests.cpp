// The pack-details popup as a player reaches it in the window (SDL's dummy driver): the HUD's
// shop button opens the packs, the first pack's "Details" button opens its popup over the shop,
// with one row per item and its buy button; the back key closes it and leaves the shop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

int CountColour(const PngImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            n += std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance ? 1 : 0;
        }
    return n;
}

TEST(PackDetailsPopupWindow, APacksDetailsButtonOpensItsRowsOverTheShop) {
    DummyVideoDriver driver;
    engine::testing::TempFolder folder;
    WindowRun how;
    // The HUD's shop button shows with the homepage, once the opening camera move ends; the
    // tutorial's welcome page would take the taps then.
    how.frame = 250;
    how.tutorialOff = true;
    how.inputScript = "150 click ui:GoToShopButton\n";
    const WindowShot shop = ShootWindow(folder, "shop", how);
    how.inputScript = "150 click ui:GoToShopButton\n190 click ui:UIPackDetailsButton\n";
    const WindowShot details = ShootWindow(folder, "details", how);
    ASSERT_GT(details.image.width, 0) << details.error << details.run.err.substr(0, 4000);
    ASSERT_GT(shop.image.width, 0) << shop.error;
    // The rows' colour (0.19, 0.23, 0.32): the starter pack's three rows of 560 by 58.
    EXPECT_GE(CountColour(details.image, 48, 59, 82, 3), 3 * 500 * 50) << "the pack's rows";
    EXPECT_LT(CountColour(shop.image, 48, 59, 82, 3), 2000) << "no rows before the details are opened";
    // The popup's buy button green (0.17, 0.62, 0.2), not under the veil.
    EXPECT_GE(CountColour(details.image, 43, 158, 51, 3), 200 * 40) << "its buy button";

    // The back key takes it off the screen stack: it fades out over the shop, which stays.
    how.inputScript = "150 click ui:GoToShopButton\n190 click ui:UIPackDetailsButton\n220 key escape\n";
    const WindowShot back = ShootWindow(folder, "back", how);
    ASSERT_GT(back.image.width, 0) << back.error << back.run.err.substr(0, 4000);
    EXPECT_LT(CountColour(back.image, 48, 59, 82, 3), 2000) << "no rows once closed";
    EXPECT_GE(CountColour(back.image, 38, 46, 64, 3), 250 * 100) << "the shop's cells still shown";
}

}  // namespace
}  // namespace airport::testing
