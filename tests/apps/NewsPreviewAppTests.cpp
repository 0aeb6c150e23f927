// The designers' news preview run as a player's machine runs it: the family, items and picture
// addresses of each demo body logged, the malformed one refused with exit 1, hostile addresses
// refused, and in the window the demo page's built screen with its texts and buttons, closed by
// its close button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace news_preview_app_tests {

using engine::testing::TempFolder;

std::string FixturePath(const std::string& name) { return SourceContentDir() + "/../tests/fixtures/news/" + name; }

AirportRun Preview(TempFolder& folder, const std::string& fixture, std::vector<std::string> extra = {}) {
    std::vector<std::string> args{"--data-dir", folder / "data", "--news-preview", FixturePath(fixture)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunAirport(args, 60.0);
}

TEST(NewsPreviewApp, LogsTheFamilyOfEachDemoBodyAndRefusesTheMalformedOne) {
    TempFolder folder;
    const AirportRun demo = Preview(folder, "jsontoui-demo.json");
    EXPECT_EQ(demo.exitCode, 0) << demo.err;
    EXPECT_NE((demo.out + demo.err).find("[WordOfTheDay]: preview: jsontoui, 8 items, images: https://127.0.0.1:9/news/banner.png"), std::string::npos)
        << demo.out << demo.err;
    // The game itself did not start.
    EXPECT_EQ((demo.out + demo.err).find("[Airport] Started"), std::string::npos);

    const AirportRun older = Preview(folder, "older-demo.json");
    EXPECT_EQ(older.exitCode, 0) << older.err;
    EXPECT_NE((older.out + older.err).find("preview: older, 3 items, images: https://127.0.0.1:9/news/summer.png"), std::string::npos);

    const AirportRun hostile = Preview(folder, "jsontoui-hostile.json");
    EXPECT_EQ(hostile.exitCode, 0) << hostile.err;
    const std::string hostileLog = hostile.out + hostile.err;
    EXPECT_NE(hostileLog.find("preview: refused picture address (not an absolute http or https address): file:///etc/passwd"), std::string::npos);
    EXPECT_NE(hostileLog.find("preview: refused web address (not an absolute http or https address): javascript:alert(1)"), std::string::npos);

    const AirportRun malformed = Preview(folder, "malformed.json");
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_NE((malformed.out + malformed.err).find("preview: neither family reads it: jsontoui: Invalid Json"), std::string::npos);

    const AirportRun missing = RunAirport({"--data-dir", folder / "data", "--news-preview", folder / "none.json"}, 60.0);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("--news-preview: cannot read"), std::string::npos);
}

// The page (720 x 560) centred in the 1280 x 720 window: x 280..1000, y 80..640 from the top.
bool Near(PngImage::Pixel p, int r, int g, int b) { return std::abs(p.r - r) <= 4 && std::abs(p.g - g) <= 4 && std::abs(p.b - b) <= 4; }
bool Light(PngImage::Pixel p) { return p.r > 180 && p.g > 180 && p.b > 180; }

TEST(NewsPreviewApp, TheWindowShowsTheBuiltPageAndItsCloseButtonEndsThePreview) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "news.png";
    const AirportRun run = Preview(folder, "jsontoui-demo.json", {"--window", "--screenshot", shot, "--screenshot-frame", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, 1280);
    // The banner, the icon and the two buttons in their colours.
    EXPECT_TRUE(Near(image.At(640, 250), 0x3A, 0x7B, 0xD5));
    EXPECT_TRUE(Near(image.At(350, 530), 0xFF, 0xB0, 0x00));
    EXPECT_TRUE(Near(image.At(950, 540), 0x2E, 0x8B, 0x57));
    EXPECT_TRUE(Near(image.At(700, 610), 0xC0, 0x39, 0x2B));
    // The title's and the buttons' texts: light glyphs where they are drawn.
    int title = 0, close = 0;
    for (int y = 100; y < 130; ++y)
        for (int x = 310; x < 700; ++x) title += Light(image.At(x, y)) ? 1 : 0;
    for (int y = 570; y < 600; ++y)
        for (int x = 525; x < 600; ++x) close += Light(image.At(x, y)) ? 1 : 0;
    EXPECT_GT(title, 300);
    EXPECT_GT(close, 40);

    // A click on Close ends the preview (and names the deep link it carries).
    const AirportRun closed = Preview(folder, "jsontoui-demo.json", {"--window", "--test-input", "5:click:640,590", "--run-for", "20"});
    EXPECT_EQ(closed.exitCode, 0) << closed.err;
    const std::string log = closed.out + closed.err;
    EXPECT_NE(log.find("preview: closed"), std::string::npos);
    EXPECT_NE(log.find("preview: deep link Shop"), std::string::npos);
}

}  // namespace news_preview_app_tests
}  // namespace airport::testing
