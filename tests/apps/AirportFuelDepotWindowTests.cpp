// The fuel depot's content in the window: opened as the selection bar's information button does
// (--test-input's open-popup), a tap on the counter's "+" and one on "Order" place an order, and
// the delivery panel is drawn in place of the form: its gauge and its two buttons (hard currency,
// rewarded ad). SDL's screenless "dummy" driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace fuel_depot_window_tests {

using engine::testing::TempFolder;

// The information popup's 760 by 520 panel centred in a 1280 by 720 window; its pages start 196
// below its top, and the fuel depot's order form and delivery panel stand 390 right and 8 down.
constexpr int kPanelLeft = (1280 - 760) / 2, kPanelTop = (720 - 520) / 2;
constexpr int kBlockLeft = kPanelLeft + 390, kBlockTop = kPanelTop + 196 + 8;
const PngImage::Pixel kFormButton{51, 82, 128, 255};    // the counter and "Order"
const PngImage::Pixel kHardCurrency{140, 77, 166, 255};  // the instant delivery
const PngImage::Pixel kAd{51, 140, 89, 255};             // the rewarded ad
const PngImage::Pixel kFuel{242, 178, 51, 255};          // the delivery gauge

int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height) {
    return testing::CountNear(image, colour, left, top, width, height, 10);
}

// The window 72 frames into an hour of a new game with those test inputs.
PngImage Shot(const TempFolder& folder, const std::string& name, std::vector<std::string> input) {
    WindowShot shot = ShootWindow(folder, name, {.frame = 72, .fastFor = 3600, .testInputs = std::move(input)});
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_EQ(shot.error, "");
    return std::move(shot.image);
}

TEST(AirportFuelDepotWindow, AnOrderPlacedByTapsShowsTheDeliveryPanel) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string increase = std::to_string(kBlockLeft + 264) + "," + std::to_string(kBlockTop + 60);
    const std::string order = std::to_string(kBlockLeft + 177) + "," + std::to_string(kBlockTop + 182);

    // The form alone: "Order" and the counter's buttons, no delivery buttons.
    const PngImage form = Shot(folder, "form", {"60:open-popup:fuel_depot:General"});
    ASSERT_EQ(form.width, 1280);
    EXPECT_GT(CountNear(form, kFormButton, kBlockLeft + 12, kBlockTop + 160, 330, 44), 330 * 44 / 2);
    EXPECT_LT(CountNear(form, kHardCurrency, kBlockLeft + 12, kBlockTop + 126, 160, 52), 160 * 52 / 20);

    // "+" then "Order": the delivery panel with its full gauge and both buttons.
    const PngImage delivery = Shot(folder, "delivery",
                                   {"60:open-popup:fuel_depot:General", "62:click:" + increase, "65:click:" + order});
    EXPECT_GT(CountNear(delivery, kHardCurrency, kBlockLeft + 12, kBlockTop + 126, 160, 52), 160 * 52 / 2);
    EXPECT_GT(CountNear(delivery, kAd, kBlockLeft + 182, kBlockTop + 126, 160, 52), 160 * 52 / 2);
    EXPECT_GT(CountNear(delivery, kFuel, kBlockLeft + 12, kBlockTop + 96, 330, 16), 330 * 16 / 2);
    EXPECT_LT(CountNear(delivery, kFormButton, kBlockLeft + 12, kBlockTop + 160, 330, 44), 330 * 44 / 10);
}

}  // namespace fuel_depot_window_tests
}  // namespace airport::testing
