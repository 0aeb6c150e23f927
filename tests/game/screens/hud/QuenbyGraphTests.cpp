/*
 * Checks the chart library by drawing small series into a panel of known size and comparing axes,
 * meshes, placed objects and colours with values worked out by hand. The usual path is a style, a
 * Graph made from it, fixed or automatic ranges, then Draw, whose Series carries the drawer
 * component that holds the geometry. Ranges are mostly fixed before drawing, because they decide
 * how many UI units a value takes. Later tests tap dots and bars through queued pointer input and
 * lay out the legend, and the last two drive the separate sample renderers. All share one fixture
 * that rebuilds the canvas for each test.
 */
#include "game/screens/hud/QuenbyGraph.h"

#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/UIGraphRenderers.h"

namespace QuenbyGraph {
namespace {

namespace ui = airport::engine::ui;
using engine::Vector2;

// A chart filling a 400 x 300 rectangle (no paddings: one UI unit a pixel along each axis).
class GraphTest : public ::testing::Test {
protected:
    // The panel's lower-left corner is at (40, 40) on the screen, so a chart point becomes a
    // screen point by adding 40 to both coordinates. The tap and legend tests depend on this.
    void SetUp() override {
        ui::Screen::SetResolution(640, 480);
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<ui::Canvas>();
        Place(canvas_, {0, 0}, {640, 480});
        panel_ = engine::GameObject::Create("Panel", canvas_->transform());
        Place(panel_, {40, 40}, {400, 300});
        // Five ticks make four equal steps, so the label lists below have five entries and the
        // second tick lies a quarter of the way up.
        style_.VerticalAxis.NTicks = 5;
        style_.HorizontalAxis.NTicks = 3;
    }
    // The panel and the graphs are descendants of the canvas and go with it, so a test need not
    // destroy the graphs it leaves behind.
    void TearDown() override { engine::Object::DestroyImmediate(canvas_); }
    // With anchors and pivot all in the lower-left corner, anchoredPosition is the offset of that
    // corner and sizeDelta is the real size. Other anchors would make both depend on the parent's
    // rectangle. An existing RectTransform is reused, as an object may already have one.
    static void Place(engine::GameObject* go, Vector2 lowerLeft, Vector2 size) {
        auto* rt = go->GetComponent<ui::RectTransform>();
        if (!rt) rt = go->AddComponent<ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = lowerLeft;
        rt->sizeDelta = size;
    }
    // Reads style_ at the time of the call, so a test sets its axis or legend options first.
    Graph* MakeGraph() { return Graph::Create(panel_->transform(), style_); }
    template <class T>
    static T* Drawer(Series* series) {
        // Finds the drawer on the series object or below it. A redraw can replace the drawer, so
        // the tests ask again after each Draw instead of keeping the pointer.
        return series->gameObject()->GetComponentInChildren<T>();
    }
    // Automatic thickness is switched off to make bar edges predictable: a bar 10 thick around x =
    // 100 reaches from 95 to 105.
    static ChartStyleData Style(ChartType type, LineChartType line = LineChartType::Line_Mesh, BarChartType bar = BarChartType::Standard_Mesh) {
        ChartStyleData style;
        style.Type = type;
        style.LineChartStyle.Type = line;
        style.BarChartStyle.Type = bar;
        style.BarChartStyle.AutoThickness = false;
        style.BarChartStyle.Thickness = 10;
        return style;
    }

    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* panel_ = nullptr;
    GraphStyleData style_;
};

// Each case gets a fresh graph, since the automatic range takes in all series drawn on it. A
// constant series of 4 would have no height, so its maximum goes up to 5; a NaN is left out.
// Stacked series count by their totals, 1 + 3 = 4 and 2 + 4 = 6, so the maximum is 6, while the
// minimum stays at the smallest single value, 1.
TEST_F(GraphTest, AutomaticRangesFollowTheDrawnValues) {
    const auto nan = Constants::NaN;
    const struct {
        const char* name;
        std::vector<std::vector<float>> series;
        bool stacked;
        double min, max;
    } cases[] = {
        {"constant", {{4, 4, 4}}, false, 4, 5},
        {"missing values", {{2, nan, 6}}, false, 2, 6},
        {"two series", {{1, 2}, {-3, 8}}, false, -3, 8},
        {"stacked totals", {{1, 2}, {3, 4}}, true, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Graph* graph = MakeGraph();
        const ChartStyleData style = c.stacked ? Style(ChartType::Bar, LineChartType::Line, BarChartType::Stacked_Mesh) : Style(ChartType::Line);
        for (const auto& values : c.series) graph->Draw(values, &style);
        EXPECT_DOUBLE_EQ(graph->VerticalAxis()->Min, c.min);
        EXPECT_DOUBLE_EQ(graph->VerticalAxis()->Max, c.max);
        engine::Object::DestroyImmediate(graph->gameObject());
    }
    Graph* graph = MakeGraph();
    // The two numbers are margins as a share of the data's span. The values 0 to 10 span 10, so
    // the minimum becomes 0 - 0.1 * 10 = -1 and the maximum 10 + 0.5 * 10 = 15.
    graph->SetYAutoRange(true, true, 0.1f, 0.5f);
    graph->Draw(std::vector<float>{0, 10});
    EXPECT_NEAR(graph->VerticalAxis()->Min, -1, 1e-6);
    EXPECT_NEAR(graph->VerticalAxis()->Max, 15, 1e-6);
    // Values given without an x are placed at their positions 0, 1 and so on, so two of them end
    // at 1.
    EXPECT_DOUBLE_EQ(graph->HorizontalAxis()->Max, 1);
    // An empty fixed range maps everything to 0 instead of dividing by zero.
    graph->SetYRange(3, 3);
    EXPECT_EQ(graph->VerticalAxis()->Map(7), 0);
}

// Smart labels are whole numbers: 50.4 in four steps gives 12.6, 25.2, 37.8 and 50.4, shown as 13,
// 25, 38 and 50. The personalized format keeps one decimal and rounds 0.25 up to 0.3 and 0.75 up
// to 0.8. A hidden first label leaves an empty string, so the labels still line up with the ticks.
TEST_F(GraphTest, TicksTakeEvenValuesAndFormattedLabels) {
    const struct {
        const char* name;
        ValueFormattingType type;
        std::string format;
        bool hideFirst;
        double min, max;
        std::vector<std::string> labels;
    } cases[] = {
        {"smart rounds", ValueFormattingType::Smart, "", false, 0, 50.4, {"0", "13", "25", "38", "50"}},
        {"first hidden", ValueFormattingType::Smart, "", true, 0, 100, {"", "25", "50", "75", "100"}},
        {"personalized", ValueFormattingType::Personalized, "{0:0.0} %", false, 0, 1, {"0.0 %", "0.3 %", "0.5 %", "0.8 %", "1.0 %"}},
        {"plain", ValueFormattingType::None, "", false, 0, 2, {"0", "0.5", "1", "1.5", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        style_.VerticalAxis.TickStyle.FormattingType = c.type;
        style_.VerticalAxis.TickStyle.PersonalizedFormat = c.format;
        style_.VerticalAxis.HideFirstTickLabel = c.hideFirst;
        Graph* graph = MakeGraph();
        graph->SetYRange(c.min, c.max);
        EXPECT_EQ(graph->VerticalAxis()->TickLabels(), c.labels);
        // Only the label is rounded, not the tick: in the first case the value stays 12.6 under
        // the label "13".
        EXPECT_DOUBLE_EQ(graph->VerticalAxis()->TickValues()[1], c.min + (c.max - c.min) / 4);
        engine::Object::DestroyImmediate(graph->gameObject());
    }
    style_.VerticalAxis.TickStyle.SetContentManually = true;
    Graph* graph = MakeGraph();
    // Three labels for five ticks: the empty one in the middle keeps its place and the ticks left
    // over get empty strings.
    graph->SetVerticalAxisTicksLabels({"low", "", "mid"});
    EXPECT_EQ(graph->VerticalAxis()->TickLabels(), (std::vector<std::string>{"low", "", "mid", "", ""}));
    // The flag by itself is a plain field. Setting the range afterwards works out the ticks anew,
    // now from the maximum down.
    graph->VerticalAxis()->_reverseTickOrder = true;
    graph->SetYRange(0, 4);
    EXPECT_EQ(graph->VerticalAxis()->TickValues(), (std::vector<double>{4, 3, 2, 1, 0}));
}

// Both axes take 100 units a step here, 400 / 4 and 300 / 3, so the expected coordinates are the
// values times 100.
TEST_F(GraphTest, MeshesHoldTheSeriesVerticesAndTriangles) {
    Graph* graph = MakeGraph();
    graph->SetXRange(0, 4);
    graph->SetYRange(0, 3);
    ChartStyleData line = Style(ChartType::Line);
    line.LineChartStyle.LinkThickness = 4;
    line.Color = engine::Color(1, 0.5f, 0, 1);
    const auto& lineMesh = Drawer<SeriesLineMeshDrawer>(graph->Draw(std::vector<float>{0, 0, 3}, &line))->Mesh();
    // Segment 0 runs along x (100 units a step): offsets of 2 straight up and down.
    ASSERT_EQ(lineMesh.vertices.size(), 8u);
    EXPECT_NEAR(lineMesh.vertices[0].y, 2, 1e-4);
    EXPECT_NEAR(lineMesh.vertices[1].y, -2, 1e-4);
    EXPECT_NEAR(lineMesh.vertices[2].x, 100, 1e-4);
    // Each segment is a quad of its own with two triangles, and neighbouring segments share no
    // vertices. Three points give two segments, eight vertices and twelve indices, the second six
    // being the first six plus 4.
    EXPECT_EQ(lineMesh.indices, (std::vector<int>{0, 1, 3, 3, 2, 0, 4, 5, 7, 7, 6, 4}));
    EXPECT_EQ(lineMesh.vertices[0].color, engine::Color32(255, 128, 0, 255)) << "127.5 rounds to even";

    // The area puts two vertices at each point, the value first and its foot on the base line
    // second. Points share them, so two points need four vertices. The values 1 and 2 give tops at
    // (0, 100) and (100, 200).
    const ChartStyleData areaStyle = Style(ChartType::Area);
    const auto& area = Drawer<SeriesAreaMeshDrawer>(graph->Draw(std::vector<float>{1, 2}, &areaStyle))->Mesh();
    ASSERT_EQ(area.vertices.size(), 4u);
    EXPECT_EQ((Vector2{area.vertices[0].x, area.vertices[0].y}), (Vector2{0, 100}));
    EXPECT_EQ((Vector2{area.vertices[1].x, area.vertices[1].y}), (Vector2{0, 0}));
    EXPECT_EQ((Vector2{area.vertices[2].x, area.vertices[2].y}), (Vector2{100, 200}));
    EXPECT_EQ(area.indices, (std::vector<int>{0, 1, 3, 3, 2, 0}));
}

// The last argument of Draw is the series index, and it decides what lies below what, not the
// order of drawing. Index 3 is drawn before 1 and 2 to show this. A value takes 300 / 30 = 10
// units and a step along x 100.
TEST_F(GraphTest, StackedBarsRestOnTheLowerStackedSeriesAtTheSameX) {
    Graph* graph = MakeGraph();
    graph->SetXRange(0, 4);
    graph->SetYRange(0, 30);
    const ChartStyleData stacked = Style(ChartType::Bar, LineChartType::Line, BarChartType::Stacked_Mesh);
    graph->Draw(std::vector<Vector2>{{1, 5}, {2, 5}}, &stacked, 0);
    graph->Draw(std::vector<Vector2>{{1, 10}}, &stacked, 3);  // above: not a base of index 2
    graph->Draw(std::vector<Vector2>{{1, 3}, {3, 3}}, &stacked, 1);
    // Index 2 has bars at x = 1 and x = 3 but none at 2, so bases must be matched by x and not by
    // position in the list.
    Series* top = graph->Draw(std::vector<Vector2>{{1, 2}, {3, 1}}, &stacked, 2);
    const auto& mesh = Drawer<SeriesBarMeshDrawer>(top)->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    // x = 1 sits on 5 + 3 (index 0 and 1) = 80 units; x = 3 on 3 alone = 30 units.
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, 95);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, 80);
    // Vertices 0 and 3 of a bar lie on its bottom and top edges. The first bar runs from 80 to 80
    // + 2 * 10 = 100, the second from 30 to 30 + 1 * 10 = 40.
    EXPECT_FLOAT_EQ(mesh.vertices[3].y, 100);
    EXPECT_FLOAT_EQ(mesh.vertices[4].y, 30);
    EXPECT_FLOAT_EQ(mesh.vertices[7].y, 40);
}

// A series that is redrawn gets a new drawer component, so a changed instance id stands for a
// redraw and an equal one for a series left alone.
TEST_F(GraphTest, SeriesAreRedrawnOnlyWhenTheRangeMovesOrBarsStack) {
    Graph* graph = MakeGraph();
    const ChartStyleData line = Style(ChartType::Line);
    Series* first = graph->Draw(std::vector<float>{0, 10});
    EXPECT_EQ(first->Index, 0);
    // By instance id, not address: a redrawn series' new drawer may take its freed one's place.
    const int firstDrawer = Drawer<SeriesLineMeshDrawer>(first)->GetInstanceID();
    Series* inside = graph->Draw(std::vector<float>{5, 6}, &line);
    EXPECT_EQ(inside->Index, 1);
    EXPECT_EQ(Drawer<SeriesLineMeshDrawer>(first)->GetInstanceID(), firstDrawer) << "inside the range: untouched";
    graph->Draw(std::vector<float>{0, 20}, &line);
    EXPECT_NE(Drawer<SeriesLineMeshDrawer>(first)->GetInstanceID(), firstDrawer) << "the range widened: redrawn";
    // With the range now 0 to 20, the value 10 lies halfway up the 300 units, at 150; under the
    // old range it was at the top.
    EXPECT_FLOAT_EQ(Drawer<SeriesLineMeshDrawer>(first)->_localPoints[1].y, 150);

    Graph* bars = MakeGraph();
    const ChartStyleData stacked = Style(ChartType::Bar, LineChartType::Line, BarChartType::Stacked_Mesh);
    // The range is fixed so that it cannot move, which leaves stacking as the reason for the
    // redraw checked below.
    bars->SetYRange(0, 100);
    Series* low = bars->Draw(std::vector<float>{1, 1}, &stacked);
    const int lowDrawer = Drawer<SeriesBarMeshDrawer>(low)->GetInstanceID();
    bars->Draw(std::vector<float>{1, 1}, &stacked);
    EXPECT_NE(Drawer<SeriesBarMeshDrawer>(low)->GetInstanceID(), lowDrawer) << "stacked bars: all redrawn";

    // A fixed range set after drawing changes the labels at once and the bars at the next draw.
    Graph* later = MakeGraph();
    later->SetYRange(0, 10);
    const ChartStyleData bar = Style(ChartType::Bar);
    Series* s = later->Draw(std::vector<float>{5}, &bar);
    EXPECT_FLOAT_EQ(Drawer<SeriesBarMeshDrawer>(s)->_localPoints[0].y, 150);
    later->SetYRange(0, 20);
    EXPECT_EQ(later->VerticalAxis()->TickLabels().back(), "20");
    EXPECT_FLOAT_EQ(Drawer<SeriesBarMeshDrawer>(s)->_localPoints[0].y, 150);
    // Passing an existing series instead of a style draws new values into that series. The same
    // value 5 now stands at 5 / 20 * 300 = 75 and no longer at 5 / 10 * 300 = 150.
    later->Draw(std::vector<float>{5}, s);
    EXPECT_FLOAT_EQ(Drawer<SeriesBarMeshDrawer>(s)->_localPoints[0].y, 75);
}

// These chart types place one object for each dot, link or bar instead of building a mesh, so the
// test reads RectTransforms. A step takes 200 units along x and 100 along y.
TEST_F(GraphTest, TemplateSeriesPlaceDotsBarsAndLinks) {
    Graph* graph = MakeGraph();
    graph->SetXRange(0, 2);
    graph->SetYRange(0, 3);
    ChartStyleData dots = Style(ChartType::Line, LineChartType::LineAndDot);
    dots.DisplayDataLabel = true;
    dots.LineChartStyle.DotSize = 6;
    Series* series = graph->Draw(std::vector<float>{0, 1.5f, 3}, &dots);
    std::vector<engine::GameObject*> links, placed;
    // Links and dots are children of the same series object, so they are told apart by name. Three
    // points need three dots and two links.
    for (int i = 0; i < series->transform()->ChildCount(); ++i) {
        engine::GameObject* child = series->transform()->GetChild(i)->gameObject();
        (child->Name() == "Link" ? links : placed).push_back(child);
    }
    ASSERT_EQ(links.size(), 2u);
    ASSERT_EQ(placed.size(), 3u);
    // The middle point, x = 1 and value 1.5, goes to 1 * 200 = 200 and 1.5 * 100 = 150.
    const auto* dot = placed[1]->GetComponent<ui::RectTransform>();
    EXPECT_EQ(dot->anchoredPosition, (Vector2{200, 150}));
    EXPECT_EQ(dot->sizeDelta, (Vector2{6, 6}));
    EXPECT_EQ(placed[1]->GetComponentInChildren<ui::Text>()->text(), "2") << "1.5 as a whole number";
    const auto* link = links[0]->GetComponent<ui::RectTransform>();
    EXPECT_EQ(link->sizeDelta.x, 250) << "the distance from (0,0) to (200,150)";
    // The link is stretched to the distance between its points, sqrt(200^2 + 150^2) = 250, and
    // turned by atan(150 / 200), about 36.87 degrees.
    EXPECT_NEAR(links[0]->transform()->LocalEulerAngles().z, 36.87, 0.01);

    Graph* barGraph = MakeGraph();
    barGraph->SetXRange(0, 4);
    barGraph->SetYRange(0, 10);
    const ChartStyleData bars = Style(ChartType::Bar, LineChartType::Line, BarChartType::Standard);
    // The bar is 10 wide as set in Style and 2.5 / 10 * 300 = 75 high.
    Series* barSeries = barGraph->Draw(std::vector<float>{2.5f}, &bars);
    const auto* bar = barSeries->transform()->GetChild(0)->gameObject()->GetComponent<ui::RectTransform>();
    EXPECT_EQ(bar->sizeDelta, (Vector2{10, 75}));
}

// ---- touchable dots and bars, the legend's rows ----

// A touchable dot or bar as a designer makes one: an image, the selection (and for a dot the
// toggler that shows its value while selected), a label child.
engine::Prefab TouchableTemplate(bool bar, engine::Color selected) {
    // The builder lambda captures by value because it runs later, when the prefab is instantiated,
    // after this function has returned.
    return engine::Prefab(bar ? "Bar" : "Dot", [bar, selected](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        root.AddComponent<ui::Image>();
        if (bar) {
            root.AddComponent<InteractableSeriesBar>()->_selectedColor = selected;
        } else {
            root.AddComponent<InteractableSeriesDot>()->_selectedColor = selected;
            root.AddComponent<SeriesDotValueDisplayToggler>();
        }
        auto* label = engine::GameObject::Create("Label", root.transform());
        label->AddComponent<ui::RectTransform>();
        // Without this the text could take the touch meant for the image behind it.
        label->AddComponent<ui::Text>()->raycastTarget = false;
    });
}

// Down and up are handled in separate frames at the same point, which makes a complete click and
// leaves no pointer pressed for the next tap.
void Tap(Vector2 at) {
    ui::Input::QueuePointerDown(at);
    engine::EngineLoop::Step();
    ui::Input::QueuePointerUp(at);
    engine::EngineLoop::Step();
}

// Taps go through the real input path, so this covers hit areas as well as selection, colour,
// label and event.
TEST_F(GraphTest, TappedDotsAndBarsToggleTheirSelection) {
    const engine::Color red(1, 0, 0, 1), cyan(0, 1, 1, 1);
    const engine::Prefab dotTemplate = TouchableTemplate(false, cyan), barTemplate = TouchableTemplate(true, cyan);
    Graph* graph = MakeGraph();
    graph->SetXRange(0, 4);  // 100 units a step
    graph->SetYRange(0, 10);  // 30 units a step
    ChartStyleData dotStyle = Style(ChartType::Line, LineChartType::Dot);
    dotStyle.Color = red;
    dotStyle.DisplayDataLabel = true;
    // The style keeps a pointer to the prefab, so the template must live as long as something may
    // still draw with that style.
    dotStyle.LineChartStyle.DotPrefab = &dotTemplate;
    dotStyle.LineChartStyle.DotSize = 10;
    Series* dotSeries = graph->Draw(std::vector<Vector2>{{1, 5}, {2, 8}}, &dotStyle);
    ChartStyleData barStyle = Style(ChartType::Bar, LineChartType::Line, BarChartType::Standard);
    barStyle.Color = red;
    barStyle.BarChartStyle.BarPrefab = &barTemplate;
    Series* barSeries = graph->Draw(std::vector<Vector2>{{3, 4}}, &barStyle);
    const auto dots = dotSeries->gameObject()->GetComponentsInChildren<InteractableSeriesDot>();
    const auto bars = barSeries->gameObject()->GetComponentsInChildren<InteractableSeriesBar>();
    ASSERT_EQ(dots.size(), 2u);
    ASSERT_EQ(bars.size(), 1u);
    std::vector<std::pair<int, bool>> events;
    // The listeners note which dot changed and to what. The index is captured by value, as the
    // loop variable is gone by the time they run.
    for (int i = 0; i < 2; ++i) dots[static_cast<size_t>(i)]->SelectionChanged.AddListener([&events, i](bool on) { events.push_back({i, on}); });
    EXPECT_FALSE(dots[0]->IsLabelShown()) << "the toggler hides the value until the dot is selected";
    EXPECT_EQ(dots[0]->Label()->text(), "5");

    // Screen points (the panel's lower-left corner is at 40, 40): the dots at (140, 190) and
    // (240, 280), 10 units across; the bar from (335, 40) to (345, 160).
    const struct {
        const char* name;
        Vector2 at;
        bool first, second, bar;
    } taps[] = {
        {"the first dot", {140, 190}, true, false, false},
        {"the second dot: the first stays", {240, 280}, true, true, false},
        {"the first dot's edge: off again", {144, 194}, false, true, false},
        {"between the dots", {190, 235}, false, true, false},
        {"the bar", {340, 100}, false, true, true},
        {"above the bar", {340, 200}, false, true, true},
    };
    // The taps build on each other: a row lists the state after all taps so far, not the effect of
    // its own. Tapping an element toggles that one alone, and a tap beside the elements changes
    // nothing. The edge tap is 4 units off the centre, within the dot's half width of 5; the last
    // point, y = 200, lies above the bar's top at 160.
    for (const auto& t : taps) {
        SCOPED_TRACE(t.name);
        Tap(t.at);
        EXPECT_EQ(dots[0]->IsSelected(), t.first);
        EXPECT_EQ(dots[1]->IsSelected(), t.second);
        EXPECT_EQ(bars[0]->IsSelected(), t.bar);
        EXPECT_EQ(dots[0]->GetComponent<ui::Image>()->color, t.first ? cyan : red);
        EXPECT_EQ(dots[0]->IsLabelShown(), t.first);
        EXPECT_EQ(bars[0]->GetComponent<ui::Image>()->color, t.bar ? cyan : red);
    }
    // Three taps hit a dot and three events arrive; the taps on the bar and on empty ground add
    // none.
    EXPECT_EQ(events, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {0, false}}));
    EXPECT_EQ(dots[1]->Label()->text(), "8");

    // A label is set by hand only in manual mode; a colour change can be switched off.
    dots[1]->SetLabelContent("eight");
    EXPECT_EQ(dots[1]->Label()->text(), "8");
    dotStyle.SetDataLabelManually = true;
    // The bar is still selected from the taps, so it is deselected first to make the next call a
    // real change. With the colour change off it must end in the series' red although it is
    // selected.
    bars[0]->_changeColorOnSelection = false;
    bars[0]->SetSelected(false);
    bars[0]->SetSelected(true);
    EXPECT_EQ(bars[0]->GetComponent<ui::Image>()->color, red);
    // A new series is drawn with the changed style, under an index of its own, to get a dot whose
    // label may be set by hand.
    Series* manual = graph->Draw(std::vector<Vector2>{{1, 5}}, &dotStyle, 5);
    auto* manualDot = manual->gameObject()->GetComponentInChildren<InteractableSeriesDot>();
    manualDot->SetLabelContent("five");
    EXPECT_EQ(manualDot->Label()->text(), "five");
}

// The widest entry sets how many columns fit, at least one and no more than there are entries: 400
// / 124 gives 3. The cells then share the whole width, 400 / 3 = 133 when rounded, and the tallest
// entry sets the row height. A tie goes to the even number, so 405 / 2 = 202.5 becomes 202. With a
// width of 0 the entries stay in one row at their own width.
TEST_F(GraphTest, TheLegendWrapsItsEntriesIntoRowsAcrossItsWidth) {
    const struct {
        const char* name;
        int width;
        std::vector<Vector2> entries;
        int columns, rows, cellWidth, cellHeight;
    } cases[] = {
        {"three fit one row", 400, {{124, 16}, {124, 16}, {124, 16}}, 3, 1, 133, 16},
        {"a fourth starts a second row", 400, {{124, 16}, {124, 16}, {124, 16}, {124, 16}}, 3, 2, 133, 16},
        {"the widest and the tallest decide", 400, {{90, 16}, {150, 20}, {90, 16}}, 2, 2, 200, 20},
        {"wider than the legend: a row each", 100, {{124, 16}, {60, 16}}, 1, 2, 100, 16},
        {"fewer entries than would fit", 400, {{50, 16}}, 1, 1, 400, 16},
        {"halves round to even", 405, {{200, 16}, {200, 16}}, 2, 1, 202, 16},
        {"no width yet: one row", 0, {{124, 16}, {124, 16}}, 2, 1, 124, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LegendLayout layout = LayOutLegend(c.width, c.entries);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.cellWidth, c.cellWidth);
        EXPECT_EQ(layout.cellHeight, c.cellHeight);
        // Reading order, the first row on top.
        EXPECT_EQ(layout.CellOrigin(0), (Vector2{0, static_cast<float>((c.rows - 1) * c.cellHeight)}));
        // Rows are counted from the top but y grows upwards, so the last entry is in the row at y
        // = 0. With four entries in three columns, index 3 is in column 3 % 3 = 0.
        const int last = static_cast<int>(c.entries.size()) - 1;
        EXPECT_EQ(layout.CellOrigin(last), (Vector2{static_cast<float>(last % c.columns * c.cellWidth), 0}));
    }

    // A chart's legend spans the chart's width (400 units): four plain entries take two rows.
    style_.Legend.IsVisible = true;
    Graph* graph = MakeGraph();
    const engine::Color colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
    for (const engine::Color& color : colors) {
        ChartStyleData line = Style(ChartType::Line);
        line.Color = color;
        // The name uses the number of series before this draw, so the entries run from "Series 0"
        // to "Series 3".
        graph->Draw(std::vector<float>{1, 2}, &line, -1, "Series " + std::to_string(graph->SeriesList().size()));
    }
    EXPECT_EQ(graph->LegendGrid().columns, 3);
    EXPECT_EQ(graph->LegendGrid().rows, 2);
    const auto* legendRect = graph->Legend()->gameObject()->GetComponent<ui::RectTransform>();
    // The panel's top edge is at 40 + 300 = 340, and the legend stands on it with two rows of 16,
    // which makes the height 32.
    EXPECT_EQ(legendRect->ScreenRect().y, 340) << "along the chart's top edge";
    EXPECT_EQ(legendRect->ScreenRect().height, 32);
    ASSERT_EQ(graph->Legend()->ChildCount(), 4);
    engine::GameObject* fourth = graph->Legend()->GetChild(3)->gameObject();
    EXPECT_EQ(fourth->GetComponent<ui::RectTransform>()->ScreenRect().x, 40) << "the second row starts at the left";
    // The second row is the lower one, so its y equals the legend's own.
    EXPECT_EQ(fourth->GetComponent<ui::RectTransform>()->ScreenRect().y, 340);
    EXPECT_EQ(fourth->GetComponentInChildren<ui::Text>()->text(), "Series 3");
    EXPECT_EQ(fourth->GetComponentInChildren<ui::Image>()->color, colors[3]);
    // The third entry is in column 2, two cells of 133 from the legend's left edge at 40.
    EXPECT_EQ(graph->Legend()->GetChild(2)->gameObject()->GetComponent<ui::RectTransform>()->ScreenRect().x, 40 + 266);
}

// ---- the sample renderers ----

TEST_F(GraphTest, SampleBarsFollowTheirSwitchesAndStayInTheGrid) {
    // The object is 240 x 100 for a grid of 24 x 1, so a column is 10 units wide and a part's
    // value equals its height in units.
    auto* object = engine::GameObject::Create("Bars", panel_->transform());
    Place(object, {0, 0}, {240, 100});
    auto* bars = object->AddComponent<airport::UIGraphBarRenderer>();
    bars->DataColors = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1), engine::Color(0, 0, 1, 1)};
    // Each point has a column and the parts stacked in it. The three points hold 3 + 1 + 1 = 5
    // parts, and with four vertices a bar that makes 20. The columns -3 and 30 lie outside the
    // grid on purpose and are moved to 0 and 23, the latter at 23 * 10 = 230.
    const std::vector<airport::GraphData> data{{0, {50, 30, 20}}, {-3, {10}}, {30, {20}}};
    bars->GenerateGraph({24, 1}, &data);
    // Unit width 10, height 100, bars 0 units thick.
    const auto& mesh = bars->Mesh();
    ASSERT_EQ(mesh.vertices.size(), 20u);
    EXPECT_FLOAT_EQ(mesh.vertices[4].y, 50) << "medium haul on short haul";
    // The third part starts on the sum of the two below it, 50 + 30 = 80.
    EXPECT_FLOAT_EQ(mesh.vertices[8].y, 80);
    EXPECT_FLOAT_EQ(mesh.vertices[12].x, 0) << "a negative column in the first";
    EXPECT_FLOAT_EQ(mesh.vertices[16].x, 230) << "beyond the grid: the last column";
    EXPECT_EQ(mesh.indices.size(), 5u * 6u);
    // The first point's three bars use 3 * 6 = 18 indices, so index 18 opens the fourth bar.
    EXPECT_EQ(mesh.indices[18], 12) << "the second point's triangles start after the first's 12 vertices";
    // The call flips the switch between 1 and 0, and the mesh read next must follow without
    // another GenerateGraph. A part switched off keeps its four vertices at zero height, so vertex
    // 4 still belongs to the second part, which now starts at the bottom.
    bars->SetShPax();
    EXPECT_EQ(bars->ShowShPax, 0);
    const auto& off = bars->Mesh();
    EXPECT_FLOAT_EQ(off.vertices[2].y, 0) << "short haul switched off: no height";
    EXPECT_FLOAT_EQ(off.vertices[4].y, 0) << "medium haul from the bottom";
    bars->SetShPax();
    EXPECT_EQ(bars->ShowShPax, 1);

    // Empty data must clear the earlier bars rather than leave the last mesh standing.
    const std::vector<airport::GraphData> none;
    bars->GenerateGraph({24, 1}, &none);
    EXPECT_TRUE(bars->Mesh().vertices.empty());
}

// The manager makes the data and hands it to the curve renderer on the same object, so its
// renderer and grid size have to be set before the button method is called.
TEST_F(GraphTest, SampleCurveFillsUnderTheTotalsAndClosesAtTheGridEnd) {
    auto* object = engine::GameObject::Create("Curve", panel_->transform());
    Place(object, {0, 0}, {200, 100});
    auto* curve = object->AddComponent<airport::UIGraphRenderer>();
    auto* manager = object->AddComponent<airport::UIGraphManager>();
    manager->_uiGraphRenderer = curve;
    manager->_gridSize = {4, 2};
    manager->GenerateFakeDataButton();
    ASSERT_EQ(manager->Data().size(), 4u);
    // The generated values are not fixed, so only their limits are checked: one to three parts in
    // a column and a total below 200.
    for (const auto& column : manager->Data()) {
        EXPECT_GE(column.y.size(), 1u);
        EXPECT_LE(column.y.size(), 3u);
        float sum = 0;
        for (float v : column.y) sum += v;
        EXPECT_LT(sum, 200.0f);
    }
    // Copied by value, because the mesh is built again below and a reference would compare it with
    // itself. Four columns with two vertices each make eight; the last two close the area at the
    // grid's end, the first of them on the base line at x = 200.
    const auto first = curve->Mesh().vertices;
    ASSERT_EQ(first.size(), 10u);
    EXPECT_FLOAT_EQ(first[8].x, 200);
    EXPECT_FLOAT_EQ(first[8].y, 0);
    // Forces a second build from the same data. If drawing added the totals up in place, the
    // heights would differ this time.
    curve->SetVerticesDirty();
    const auto& again = curve->Mesh().vertices;
    ASSERT_EQ(again.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_FLOAT_EQ(again[i].y, first[i].y);
    EXPECT_EQ(manager->Data().size(), 4u) << "drawing changes no data";
}

}  // namespace
}  // namespace QuenbyGraph
