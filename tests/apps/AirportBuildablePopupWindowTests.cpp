// The buildable information popup in the window: the runway's popup opened as the selection bar's
// information button does (--test-input's open-popup), drawn centred with its name band, the
// General tab selected and the sell band; Escape closes it again. SDL's screenless "dummy" driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace buildable_popup_window_tests {

using engine::testing::TempFolder;

// BuildableInformationPopupUi's layout in a 1280 by 720 window: the 760 by 520 panel centred.
constexpr int kPanelLeft = (1280 - 760) / 2, kPanelTop = (720 - 520) / 2;
constexpr int kHeaderHeight = 72;
constexpr int kTabLeft = kPanelLeft + 16, kTabTop = kPanelTop + 150, kTabWidth = 150, kTabHeight = 36;
constexpr int kSellTop = kPanelTop + 520 - 56;
const PngImage::Pixel kHeader{59, 74, 140, 255};     // the name band
const PngImage::Pixel kSelectedTab{242, 178, 51, 255};
const PngImage::Pixel kSellButton{158, 64, 51, 255};

int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height) {
    return testing::CountNear(image, colour, left, top, width, height, 10);
}

// The window 70 frames into an hour of a new game with those test inputs.
PngImage Shot(const TempFolder& folder, const std::string& name, std::vector<std::string> input) {
    WindowShot shot = ShootWindow(folder, name, {.frame = 70, .fastFor = 3600, .testInputs = std::move(input)});
    EXPECT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_EQ(shot.error, "");
    return std::move(shot.image);
}

TEST(AirportBuildablePopupWindow, TheRunwaysPopupIsDrawnWithItsBandsAndTabAndEscapeClosesIt) {
    DummyVideoDriver driver;
    TempFolder folder;
    const PngImage open = Shot(folder, "open", {"60:open-popup:runway:General"});
    ASSERT_EQ(open.width, 1280);
    // The name band across the panel's top (the picture and the texts cover a part of it).
    EXPECT_GT(CountNear(open, kHeader, kPanelLeft, kPanelTop, 760, kHeaderHeight), 760 * kHeaderHeight / 2);
    // The General tab in its selected colour, the next tab not.
    EXPECT_GT(CountNear(open, kSelectedTab, kTabLeft, kTabTop, kTabWidth, kTabHeight), kTabWidth * kTabHeight / 2);
    EXPECT_LT(CountNear(open, kSelectedTab, kTabLeft + kTabWidth + 8, kTabTop, kTabWidth, kTabHeight), kTabWidth * kTabHeight / 10);
    // The sell button at the right of the sell band.
    EXPECT_GT(CountNear(open, kSellButton, kPanelLeft + 760 - 176, kSellTop + 8, 160, 40), 160 * 40 / 2);

    // Without the popup, or with the back key after it, none of it is drawn.
    const PngImage closed = Shot(folder, "closed", {"60:open-popup:runway:General", "64:key:escape"});
    EXPECT_LT(CountNear(closed, kHeader, kPanelLeft, kPanelTop, 760, kHeaderHeight), 760 * kHeaderHeight / 20);
    EXPECT_LT(CountNear(closed, kSelectedTab, kTabLeft, kTabTop, kTabWidth, kTabHeight), kTabWidth * kTabHeight / 10);
}

TEST(AirportBuildablePopupWindow, ABadOpenPopupInputIsRefused) {
    TempFolder folder;
    for (const char* bad : {"3:open-popup:runway", "3:open-popup:runway:Sideways", "3:open-popup::General"}) {
        const AirportRun run = RunAirport({"--test-input", bad, "--data-dir", folder / "data"}, 30.0);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("--test-input"), std::string::npos) << run.err;
    }
}

}  // namespace buildable_popup_window_tests
}  // namespace airport::testing
