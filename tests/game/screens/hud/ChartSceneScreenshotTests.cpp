// Charts and a stored picture drawn by the window library on SDL's screenless "dummy" video driver:
// an area under a line mesh with two stacked bars between them, beside a raw-image view that a
// texture container fills; touchable dots and bars with one of each tapped, under a legend of two
// rows. The pixels show each series where its values put it, the selection and the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/render/WindowBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/QuenbyGraph.h"
#include "game/services/content/TextureStorage.h"
#include "game/screens/support/DummyWindow.h"

namespace airport {
namespace chart_scene_screenshot_tests {

namespace ui = engine::ui;
constexpr int kWidth = 640, kHeight = 480;

struct Pixels {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;
    // x and y from the window's top left.
    bool Is(int x, int y, engine::Color c) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        auto near = [](unsigned char got, float want) { return std::abs(static_cast<int>(got) - static_cast<int>(want * 255.0f + 0.5f)) <= 3; };
        return near(rgba[i], c.r) && near(rgba[i + 1], c.g) && near(rgba[i + 2], c.b);
    }
    // A point of the panel whose lower-left corner is at (40, 40) from the window's bottom left.
    bool InPanel(float x, float y, engine::Color c) const { return Is(40 + static_cast<int>(x), kHeight - 40 - static_cast<int>(y) - 1, c); }
};

void Place(engine::GameObject* go, engine::Vector2 lowerLeft, engine::Vector2 size) {
    auto* rt = go->GetComponent<ui::RectTransform>();
    if (!rt) rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = lowerLeft;
    rt->sizeDelta = size;
}

// The window-sized canvas and the chart's panel, its lower-left corner at (40, 40), 400 × 300.
struct Scene {
    engine::GameObject* canvas;
    engine::GameObject* panel;
};
Scene ChartScene() {
    ui::Screen::SetResolution(kWidth, kHeight);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    Place(canvas, {0, 0}, {kWidth, kHeight});
    auto* panel = engine::GameObject::Create("Chart", canvas->transform());
    Place(panel, {40, 40}, {400, 300});
    return {canvas, panel};
}

// The window on the dummy driver; the error text in `opened` ("" when it opened).
std::unique_ptr<engine::IWindowBackend> OpenDummyWindow(std::string& opened) {
    std::unique_ptr<engine::IWindowBackend> backend = testing::OpenDummyWindow(kWidth, kHeight, opened);
    return backend;
}

TEST(ChartSceneScreenshot, SeriesAndAStoredPictureShowWhereTheirValuesPutThem) {
    std::string opened;
    std::unique_ptr<engine::IWindowBackend> backend = OpenDummyWindow(opened);
    ASSERT_EQ(opened, "");

    const Scene scene = ChartScene();
    engine::GameObject *canvas = scene.canvas, *panel = scene.panel;

    const engine::Color background(0.1f, 0.1f, 0.15f, 1), blue(0.2f, 0.4f, 0.9f, 1), red(0.9f, 0.2f, 0.2f, 1), green(0.2f, 0.8f, 0.3f, 1),
        yellow(0.95f, 0.85f, 0.1f, 1), magenta(0.8f, 0.1f, 0.7f, 1);
    QuenbyGraph::GraphStyleData style;
    style.DrawArea.Color = background;
    style.VerticalAxis.NTicks = 5;  // grid lines at 0, 75, 150, 225 and 300 units
    style.Grid.Thickness = 2;
    auto* graph = QuenbyGraph::Graph::Create(panel->transform(), style);
    graph->SetXRange(0, 4);
    graph->SetYRange(0, 10);  // 30 units a value

    QuenbyGraph::ChartStyleData area;
    area.Type = QuenbyGraph::ChartType::Area;
    area.Color = blue;
    graph->Draw(std::vector<engine::Vector2>{{0, 2}, {4, 2}}, &area);
    QuenbyGraph::ChartStyleData bars;
    bars.Type = QuenbyGraph::ChartType::Bar;
    bars.BarChartStyle.Type = QuenbyGraph::BarChartType::Stacked_Mesh;
    bars.BarChartStyle.AutoThickness = false;
    bars.BarChartStyle.Thickness = 40;
    bars.Color = red;
    graph->Draw(std::vector<engine::Vector2>{{1, 4}}, &bars);
    bars.Color = green;
    graph->Draw(std::vector<engine::Vector2>{{1, 3}}, &bars);
    QuenbyGraph::ChartStyleData line;
    line.Type = QuenbyGraph::ChartType::Line;
    line.LineChartStyle.Type = QuenbyGraph::LineChartType::Line_Mesh;
    line.LineChartStyle.LinkThickness = 6;
    line.Color = yellow;
    graph->Draw(std::vector<engine::Vector2>{{0, 9}, {4, 9}}, &line);

    // A stored picture in a raw-image view, through its texture container.
    auto* pictureObject = engine::GameObject::Create("Picture", canvas->transform());
    Place(pictureObject, {480, 40}, {100, 100});
    auto* picture = pictureObject->AddComponent<ui::RawImage>();
    auto* container = Glimmerby::TextureContainerExtensions::ToTextureContainer(picture, Glimmerby::AutoDisposeLifecycleEvent::WhenDestroyed);
    auto shared = Glimmerby::TexturesStorage::Instance().GetOrCreateSharedTexture("screenshot_pic.png", "pic.png", [magenta] {
        auto texture = std::make_shared<engine::Texture2D>(2, 2);
        const auto c = QuenbyGraph::ToColor32(magenta);
        texture->SetPixels(2, 2, std::vector<uint8_t>{c.r, c.g, c.b, 255, c.r, c.g, c.b, 255, c.r, c.g, c.b, 255, c.r, c.g, c.b, 255});
        return std::make_pair(texture, true);
    });
    container->SetTexture(shared);

    engine::DrawList drawList;
    engine::UiDrawCollector::Collect(drawList, kWidth, kHeight);
    backend->Draw(drawList, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
    Pixels pixels;
    ASSERT_TRUE(backend->KeptPixels(pixels.rgba, pixels.width, pixels.height));
    ASSERT_EQ(pixels.width, kWidth);

    EXPECT_TRUE(pixels.InPanel(300, 30, blue)) << "the area fills below 2 (60 units)";
    EXPECT_TRUE(pixels.InPanel(300, 100, background));
    EXPECT_TRUE(pixels.InPanel(100, 90, red)) << "the first bar: 0 to 120 units at x = 100";
    EXPECT_TRUE(pixels.InPanel(100, 160, green)) << "the second stacks on it: 120 to 210";
    EXPECT_TRUE(pixels.InPanel(100, 230, background));
    EXPECT_TRUE(pixels.InPanel(70, 160, background)) << "40 units wide";
    EXPECT_TRUE(pixels.InPanel(300, 270, yellow)) << "the line at 9 (270 units), 6 thick";
    EXPECT_TRUE(pixels.InPanel(300, 262, background));
    EXPECT_FALSE(pixels.InPanel(300, 75, background)) << "a grid line";
    EXPECT_TRUE(pixels.Is(530, kHeight - 90, magenta)) << "the stored picture";

    container->Dispose();
    engine::Object::DestroyImmediate(canvas);
    Glimmerby::TexturesStorage::Instance().Clear();
}

TEST(ChartSceneScreenshot, ATappedDotAndBarShowTheirSelectionUnderALegendOfTwoRows) {
    std::string opened;
    std::unique_ptr<engine::IWindowBackend> backend = OpenDummyWindow(opened);
    ASSERT_EQ(opened, "");

    const Scene scene = ChartScene();
    engine::GameObject *canvas = scene.canvas, *panel = scene.panel;

    const engine::Color background(0.1f, 0.1f, 0.15f, 1), blue(0.2f, 0.4f, 0.9f, 1), red(0.9f, 0.2f, 0.2f, 1), green(0.2f, 0.8f, 0.3f, 1),
        yellow(0.95f, 0.85f, 0.1f, 1), cyan(0.1f, 0.9f, 0.9f, 1);
    // Touchable templates: an image, its selection (a dot's value shown while selected), a label.
    auto touchable = [cyan](bool bar) {
        return engine::Prefab(bar ? "Bar" : "Dot", [bar, cyan](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>();
            root.AddComponent<ui::Image>();
            if (bar) {
                root.AddComponent<QuenbyGraph::InteractableSeriesBar>()->_selectedColor = cyan;
            } else {
                root.AddComponent<QuenbyGraph::InteractableSeriesDot>()->_selectedColor = cyan;
                root.AddComponent<QuenbyGraph::SeriesDotValueDisplayToggler>();
            }
            auto* label = engine::GameObject::Create("Label", root.transform());
            Place(label, {0, 24}, {40, 16});
            label->AddComponent<ui::Text>()->raycastTarget = false;
        });
    };
    const engine::Prefab dotTemplate = touchable(false), barTemplate = touchable(true);

    QuenbyGraph::GraphStyleData style;
    style.DrawArea.Color = background;
    style.Grid.IsHorizontalVisible = false;
    style.Legend.IsVisible = true;
    auto* graph = QuenbyGraph::Graph::Create(panel->transform(), style);
    graph->SetXRange(0, 4);  // 100 units a step
    graph->SetYRange(0, 10);  // 30 units a step
    QuenbyGraph::ChartStyleData bars;
    bars.Type = QuenbyGraph::ChartType::Bar;
    bars.BarChartStyle.Type = QuenbyGraph::BarChartType::Standard;
    bars.BarChartStyle.AutoThickness = false;
    bars.BarChartStyle.Thickness = 40;
    bars.BarChartStyle.BarPrefab = &barTemplate;
    bars.Color = green;
    graph->Draw(std::vector<engine::Vector2>{{1, 5}, {3, 5}}, &bars, -1, "Bars");
    QuenbyGraph::ChartStyleData dots;
    dots.Type = QuenbyGraph::ChartType::Line;
    dots.LineChartStyle.Type = QuenbyGraph::LineChartType::Dot;
    dots.LineChartStyle.DotPrefab = &dotTemplate;
    dots.LineChartStyle.DotSize = 16;
    dots.DisplayDataLabel = true;
    dots.Color = red;
    graph->Draw(std::vector<engine::Vector2>{{1, 8}, {2, 8}}, &dots, -1, "Dots");
    QuenbyGraph::ChartStyleData plain;
    plain.Color = blue;
    graph->Draw(std::vector<engine::Vector2>{{0, 0}, {0, 0}}, &plain, -1, "Blue");
    plain.Color = yellow;
    graph->Draw(std::vector<engine::Vector2>{{0, 0}, {0, 0}}, &plain, -1, "Yellow");  // the legend's fourth entry: a second row
    ASSERT_EQ(graph->LegendGrid().rows, 2);

    // Taps from the window's bottom left: the second dot (240, 280) and the first bar (140, 100).
    for (const engine::Vector2 at : {engine::Vector2{240, 280}, engine::Vector2{140, 100}}) {
        ui::Input::QueuePointerDown(at);
        engine::EngineLoop::Step();
        ui::Input::QueuePointerUp(at);
        engine::EngineLoop::Step();
    }

    engine::DrawList drawList;
    engine::UiDrawCollector::Collect(drawList, kWidth, kHeight);
    backend->Draw(drawList, engine::DrawView{0, 0, 1, kWidth, kHeight}, true);
    Pixels pixels;
    ASSERT_TRUE(backend->KeptPixels(pixels.rgba, pixels.width, pixels.height));

    EXPECT_TRUE(pixels.InPanel(200, 240, cyan)) << "the tapped dot in its selected colour";
    EXPECT_TRUE(pixels.InPanel(100, 240, red)) << "the other dot in the series colour";
    EXPECT_TRUE(pixels.InPanel(100, 60, cyan)) << "the tapped bar: 150 units tall at x = 100";
    EXPECT_TRUE(pixels.InPanel(300, 60, green)) << "the other bar";
    EXPECT_TRUE(pixels.InPanel(300, 160, background)) << "above the bars";
    // The legend above the chart: three entries of 133 units a row, 16 units a row; the icons
    // are 12 units square, 2 units in from the row's bottom.
    EXPECT_TRUE(pixels.InPanel(6, 324, green)) << "first row: Bars";
    EXPECT_TRUE(pixels.InPanel(139, 324, red)) << "first row: Dots";
    EXPECT_TRUE(pixels.InPanel(272, 324, blue)) << "first row: Blue";
    EXPECT_TRUE(pixels.InPanel(6, 308, yellow)) << "second row: Yellow";

    engine::Object::DestroyImmediate(canvas);
}

}  // namespace chart_scene_screenshot_tests
}  // namespace airport
