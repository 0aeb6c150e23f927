// The demo page document built into the preview screen and drawn by the window library on SDL's
// screenless "dummy" driver: the banner and icon in their colours where the layout puts them,
// the two buttons in theirs, and the title's and buttons' texts drawn over them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/data/jsontoui/TrellisanParser.h"
#include "game/screens/news/Instantiator.h"
#include "game/screens/news/NewsPreview.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace news_preview_screenshot_tests {
namespace {

constexpr int kWidth = 800, kHeight = 600;

struct Pixels {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    bool Is(int x, int y, engine::Color c) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        auto near = [](unsigned char got, float want) { return std::abs(static_cast<int>(got) - static_cast<int>(want * 255.0f + 0.5f)) <= 3; };
        return near(rgba[i], c.r) && near(rgba[i + 1], c.g) && near(rgba[i + 2], c.b);
    }
    int Count(int x0, int y0, int x1, int y1, engine::Color c) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Is(x, y, c) ? 1 : 0;
        return n;
    }
};

engine::Color Html(unsigned rgb) {
    return engine::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, 1);
}

TEST(NewsPreviewScreenshot, TheDemoPageShowsItsPicturesButtonsAndTexts) {
    engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string());
    std::ifstream file(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR) / ".." / "tests" / "fixtures" / "news" / "jsontoui-demo.json");
    std::stringstream text;
    text << file.rdbuf();
    auto document = jsontoui::TrellisanParser::ParseAll(text.str());
    ASSERT_FALSE(document.Failed()) << document.error;

    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    ASSERT_EQ(opened, "");
    engine::ui::Screen::SetResolution(kWidth, kHeight);

    int closed = 0;
    NewsPreviewScreen* screen = NewsPreviewScreen::CreateInScene(*document.value, [&] { ++closed; });
    ASSERT_NE(screen->Builder()->CurrentRoot(), nullptr);

    engine::DrawList drawList;
    engine::UiDrawCollector::Collect(drawList, kWidth, kHeight);
    backend->Draw(drawList, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
    Pixels pixels;
    ASSERT_TRUE(backend->KeptPixels(pixels.rgba, pixels.width, pixels.height));
    ASSERT_EQ(pixels.width, kWidth);

    // The page (720 x 560) is centred: x 40..760, y 20..580 from the top. The banner hangs 70 px
    // below its top: y 90..290, x 70..730.
    const engine::Color banner = Html(0x3A7BD5), icon = Html(0xFFB000), readMore = Html(0x2E8B57), close = Html(0xC0392B);
    EXPECT_GT(pixels.Count(70, 90, 730, 290, banner), 650 * 195);
    EXPECT_EQ(pixels.Count(0, 0, kWidth, 88, banner), 0);
    // The body's box: y 310..490, x 70..730; the icon in its lower left, the button in its lower right.
    EXPECT_GT(pixels.Count(70, 410, 150, 490, icon), 78 * 78);
    EXPECT_GT(pixels.Count(490, 434, 730, 490, readMore), 200 * 40);
    // The close button: centred, 20 px above the page's bottom: y 504..560, x 280..520.
    EXPECT_GT(pixels.Count(280, 504, 520, 560, close), 200 * 30);
    // Texts are drawn: the buttons' labels change pixels inside them, the title's above the banner.
    EXPECT_GT(56 * 240 - pixels.Count(280, 504, 520, 560, close), 40);
    EXPECT_GT(56 * 240 - pixels.Count(490, 434, 730, 490, readMore), 40);
    const engine::Color pageColor(0.13f, 0.16f, 0.22f, 1);
    EXPECT_GT(40 * 660 - pixels.Count(70, 40, 730, 80, pageColor), 100);
    EXPECT_EQ(closed, 0);
    engine::Object::DestroyImmediate(screen->gameObject());
}

}  // namespace
}  // namespace news_preview_screenshot_tests
}  // namespace airport
