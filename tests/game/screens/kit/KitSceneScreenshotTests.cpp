// A scene of the UI kit drawn by the window library on SDL's screenless "dummy" video driver (its
// software renderer): a recycled list in a masked scroll view, a table laid out by its vertical
// layout group, and a tab group with one panel shown. The pixels show the cells only inside the
// viewport, the rows where the layout put them and only the selected tab's panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/TabGroup.h"
#include "game/screens/kit/support/RecyclerScene.h"
#include "game/screens/kit/tables/ExampleContractTable.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace kit_scene_screenshot_tests {

namespace ui = engine::ui;

constexpr int kWidth = 640, kHeight = 480;

struct Pixels {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // y from the top, as the window's pixels are.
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

ui::RectTransform* Place(engine::GameObject* go, engine::Vector2 lowerLeft, engine::Vector2 size) {
    auto* rt = go->GetComponent<ui::RectTransform>();
    if (!rt) rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = lowerLeft;
    rt->sizeDelta = size;
    return rt;
}

ui::Image* Panel(const std::string& name, engine::Transform* parent, engine::Vector2 lowerLeft, engine::Vector2 size, engine::Color color) {
    auto* go = engine::GameObject::Create(name, parent);
    Place(go, lowerLeft, size);
    auto* image = go->AddComponent<ui::Image>();
    image->color = color;
    return image;
}

TEST(KitSceneScreenshot, CellsShowOnlyInsideTheViewportBesideATableAndTabs) {
    std::string opened;
    const std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    ASSERT_EQ(opened, "");

    ui::Screen::SetResolution(kWidth, kHeight);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Place(canvas, {0, 0}, {kWidth, kHeight});

    // The list: a 200 x 200 viewport whose lower-left corner is at (20, 100), scrolled 25 px in.
    kit_test_support::ListOptions options;
    options.parent = canvas->transform();
    options.viewport = {200, 200};
    options.position = {20, 100};
    options.spacing = 4;
    kit_test_support::RecyclerScene list(options, std::vector<int>(100, 0));
    const engine::Color cellColor(0.2f, 0.6f, 0.9f, 1);

    // The table: three rows of 30 px stacked by the container's layout group from its top.
    auto* tableObject = engine::GameObject::Create("Table", canvas->transform());
    tableObject->SetActive(false);
    Place(tableObject, {300, 200}, {200, 200});
    auto* rows = engine::GameObject::Create("Rows", tableObject->transform());
    Place(rows, {0, 0}, {200, 200});
    rows->AddComponent<ui::VerticalLayoutGroup>()->spacing = 5;
    auto* table = tableObject->AddComponent<ExampleContractTable>();
    table->_rowContainer = rows->transform();
    const engine::Color rowColor(0.9f, 0.3f, 0.2f, 1);
    table->_rowPrefab = engine::Prefab("Row", [rowColor](engine::GameObject& row) {
        row.AddComponent<ui::RectTransform>()->sizeDelta = {200, 30};
        row.AddComponent<ui::Image>()->color = rowColor;
        row.AddComponent<ExampleContractRow>();
    });
    tableObject->SetActive(true);

    // The tabs: two panels side by side, the first tab selected.
    auto* tabsObject = engine::GameObject::Create("Tabs", canvas->transform());
    tabsObject->SetActive(false);
    Place(tabsObject, {300, 40}, {200, 60});
    auto* tabs = tabsObject->AddComponent<TabGroup>();
    const engine::Color panelColors[2] = {engine::Color(0.3f, 0.8f, 0.3f, 1), engine::Color(0.8f, 0.8f, 0.2f, 1)};
    for (int i = 0; i < 2; ++i) {
        auto* tabObject = engine::GameObject::Create("Tab" + std::to_string(i), tabsObject->transform());
        tabObject->AddComponent<ui::Toggle>();
        auto* tab = tabObject->AddComponent<TabToggle>();
        ui::Image* panel = Panel("Panel" + std::to_string(i), tabsObject->transform(), {100.0f * static_cast<float>(i), 0}, {90, 60}, panelColors[i]);
        tabs->_tabPairs.push_back({tab, panel->gameObject()->AddComponent<ui::CanvasGroup>()});
        if (i == 0) tabs->_firstSelectedTab = tab;
    }
    tabsObject->SetActive(true);

    list.Start();
    for (float value : {1.0f, 2.0f, 3.0f}) {
        ExampleContractRowData data;
        data.firstValue = value;
        table->AddRow(data);
    }
    list.ScrollTo(25);
    ASSERT_GT(list.Cells().size(), 4u);

    engine::DrawList drawList;
    engine::UiDrawCollector::Collect(drawList, kWidth, kHeight);
    backend->Draw(drawList, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
    Pixels pixels;
    ASSERT_TRUE(backend->KeptPixels(pixels.rgba, pixels.width, pixels.height));
    ASSERT_EQ(pixels.width, kWidth);

    // The viewport spans screen rows 180 to 380 from the top. The first cell starts 25 px above
    // it and the fifth ends 41 px below it: none of that may show.
    EXPECT_GT(pixels.Count(20, 180, 220, 380, cellColor), 200 * 150);
    EXPECT_EQ(pixels.Count(20, 120, 220, 180, cellColor), 0);
    EXPECT_EQ(pixels.Count(20, 380, 220, 440, cellColor), 0);
    // The first cell is cut by the viewport's top: 25 px of it are above.
    EXPECT_TRUE(pixels.Is(120, 181, cellColor));
    EXPECT_FALSE(pixels.Is(120, 206, cellColor));  // the spacing below the first cell

    // Rows from the container's top (screen row 80): 80-110, 115-145, 150-180, then nothing.
    EXPECT_TRUE(pixels.Is(400, 95, rowColor));
    EXPECT_TRUE(pixels.Is(400, 130, rowColor));
    EXPECT_TRUE(pixels.Is(400, 165, rowColor));
    EXPECT_FALSE(pixels.Is(400, 112, rowColor));
    EXPECT_EQ(pixels.Count(300, 185, 500, 280, rowColor), 0);

    // Only the first tab's panel (screen rows 380 to 440).
    EXPECT_EQ(pixels.Count(300, 380, 390, 440, panelColors[0]), 90 * 60);
    EXPECT_EQ(pixels.Count(400, 380, 490, 440, panelColors[1]), 0);
}

}  // namespace kit_scene_screenshot_tests
}  // namespace airport
