// The JSON-to-UI news popup over two pages of the demo document, drawn by the window library on
// SDL's screenless "dummy" driver: the first page's banner where the page area puts it, the
// gauge row over it, the navigation buttons under it, and nothing of the second page.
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
#include "engine/ScriptableObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/data/jsontoui/TrellisanParser.h"
#include "game/screens/news/Instantiator.h"
#include "game/screens/news/WordOfTheDayPopup.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace news_popup_screenshot_tests {
namespace {

constexpr int kWidth = 1024, kHeight = 768;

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

TEST(NewsPopupScreenshot, TheJsonToUiPopupShowsItsFirstPageGaugesAndButtons) {
    engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string());
    std::ifstream file(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR) / ".." / "tests" / "fixtures" / "news" / "jsontoui-demo.json");
    std::stringstream text;
    text << file.rdbuf();
    auto pages = engine::ScriptableObject::CreateInstance<WordOfTheDayPages>();
    pages->SetValue({std::make_shared<WordOfTheDayParsingData>(text.str(), "demo1"), std::make_shared<WordOfTheDayParsingData>(text.str(), "demo2")});

    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    ASSERT_EQ(opened, "");
    engine::ui::Screen::SetResolution(kWidth, kHeight);

    auto* displayer = engine::GameObject::Create("Displayer")->AddComponent<WordOfTheDay::WordOfTheDayDisplayer>();
    displayer->Configure(pages.get(), WordOfTheDay::PopupTemplate(pages.get()), nullptr);
    ASSERT_TRUE(displayer->TryToDisplay());
    ASSERT_NE(displayer->Current(), nullptr);
    ASSERT_NE(displayer->Current()->Tab(0), nullptr);

    engine::DrawList drawList;
    engine::UiDrawCollector::Collect(drawList, kWidth, kHeight);
    backend->Draw(drawList, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
    Pixels pixels;
    ASSERT_TRUE(backend->KeptPixels(pixels.rgba, pixels.width, pixels.height));
    ASSERT_EQ(pixels.width, kWidth);

    // The frame (720 x 640) is centred: x 152..872, y 64..704; its page area 40 px below its top,
    // y 104..664. The demo's banner hangs 70 px into the page: x 182..842, y 174..374, once.
    const engine::Color banner = Html(0x3A7BD5);
    EXPECT_GT(pixels.Count(182, 174, 842, 374, banner), 650 * 195);
    EXPECT_LT(pixels.Count(0, 0, kWidth, kHeight, banner), 660 * 205);
    // The previous and next buttons sit under the page: y 676..708, x 152..272 and 752..872.
    const engine::Color button(0.20f, 0.32f, 0.50f, 1);
    EXPECT_GT(pixels.Count(152, 676, 272, 708, button), 100 * 24);
    EXPECT_GT(pixels.Count(752, 676, 872, 708, button), 100 * 24);
    // The gauge row's tracks over the page's top (y 84..90): lighter than the darkened background.
    auto red = [&](int x, int y) { return static_cast<int>(pixels.rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4]); };
    int lit = 0;
    for (int x = 162; x < 862; ++x) lit += red(x, 87) > red(100, 87) + 20 ? 1 : 0;
    EXPECT_GT(lit, 600);
    displayer->Current()->Close();
}

}  // namespace
}  // namespace news_popup_screenshot_tests
}  // namespace airport
