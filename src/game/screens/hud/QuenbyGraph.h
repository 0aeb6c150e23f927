#pragma once
// The chart library: a Graph draws numeric series inside a UI rectangle, with a horizontal and a
// vertical axis (automatic or fixed ranges, ticks with formatted labels), a background grid, an
// optional legend and title. Series are lines, dots, bars (template, mesh or stacked mesh) or
// filled areas. Mesh series fill a MeshGraphic's vertices when it is rebuilt; template series
// place UI objects made from object templates. Main thread only.
//
// Values map to UI units measured from the draw area's lower-left corner (inside its paddings).
// An axis whose range is empty (maximum equal to minimum) maps every value to 0.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Color32.h"
#include "engine/MonoBehaviour.h"
#include "engine/Prefab.h"
#include "engine/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIEvent.h"

namespace airport::engine::ui {
class RectTransform;
class Text;
}  // namespace airport::engine::ui

namespace QuenbyGraph {

namespace engine = airport::engine;

enum class ChartType { Line = 0, Bar = 1, Area = 2 };
enum class LineChartType { Line = 0, Dot = 1, LineAndDot = 2, Line_Mesh = 3, Line_Mesh_AndDot = 4 };
enum class BarChartType { Standard = 0, Standard_Mesh = 1, Stacked_Mesh = 2 };
enum class ValueFormattingType { None = 0, Smart = 1, Personalized = 2, SmartPersonalized = 3 };

struct Constants {
    // A y value equal to this marks a missing value.
    static constexpr float NaN = -std::numeric_limits<float>::infinity();
};
namespace Extensions {
inline bool IsNaN(float value) { return value == Constants::NaN; }
}  // namespace Extensions

struct DrawAreaStyle {
    engine::Color Color{1, 1, 1, 0};
    int32_t PaddingLeft = 0, PaddingRight = 0, PaddingTop = 0, PaddingBottom = 0;
};
struct AxisTickStyle {
    const engine::Prefab* Prefab = nullptr;  // none: a plain mark with a label
    engine::Color Color{1, 1, 1, 1};
    int Length = 6;
    int Thickness = 2;
    engine::Color LabelColor{1, 1, 1, 1};
    int FontSize = 14;
    bool SetContentManually = false;
    ValueFormattingType FormattingType = ValueFormattingType::Smart;
    std::string PersonalizedFormat;
};
struct AxisStyle {
    bool IsVisible = true;
    engine::Color AxisColor{1, 1, 1, 1};
    bool IsTitleVisible = false;
    engine::Color TitleColor{1, 1, 1, 1};
    int FontSize = 14;
    bool ShowTicks = true;
    int NTicks = 5;
    AxisTickStyle TickStyle;
    bool HideFirstTickLabel = false;
    bool HideLastTickLabel = false;
};
struct GridStyle {
    bool IsHorizontalVisible = true;
    bool IsVerticalVisible = false;
    engine::Color Color{1, 1, 1, 0.25f};
    int Thickness = 1;
};
struct LegendStyle {
    bool IsVisible = false;
    engine::Color Color{1, 1, 1, 1};
    const engine::Prefab* LegendElementPrefab = nullptr;
    int FontSize = 14;
};
struct TitleStyle {
    bool IsVisible = false;
    engine::Color Color{1, 1, 1, 1};
    int FontSize = 18;
};
struct GraphStyleData {
    DrawAreaStyle DrawArea;
    AxisStyle HorizontalAxis;
    AxisStyle VerticalAxis;
    GridStyle Grid;
    LegendStyle Legend;
    TitleStyle Title;
};
struct LineChartStyle {
    LineChartType Type = LineChartType::Line_Mesh;
    const engine::Prefab* DotPrefab = nullptr;
    const engine::Prefab* LinkPrefab = nullptr;
    int DotSize = 8;
    int LinkThickness = 2;
};
struct BarChartStyle {
    BarChartType Type = BarChartType::Standard_Mesh;
    const engine::Prefab* BarPrefab = nullptr;
    bool AutoThickness = true;
    int Thickness = 10;
    float AutoTicknessPrc = 0.5f;
    bool Horizontal = false;  // not managed: bars are drawn vertical (a warning is logged)
};
struct ChartStyleData {
    ChartType Type = ChartType::Line;
    engine::Color Color{1, 1, 1, 1};
    bool DisplayDataLabel = false;
    engine::Color DataLabelColor{1, 1, 1, 1};
    int DataLabelFontSize = 12;
    bool SetDataLabelManually = false;
    ValueFormattingType FormattingType = ValueFormattingType::Smart;
    std::string PersonalizedFormat;
    struct LineChartStyle LineChartStyle;
    struct BarChartStyle BarChartStyle;

    bool IsLineMesh() const {
        return LineChartStyle.Type == LineChartType::Line_Mesh || LineChartStyle.Type == LineChartType::Line_Mesh_AndDot;
    }
    bool IsBarMesh() const {
        return BarChartStyle.Type == BarChartType::Standard_Mesh || BarChartStyle.Type == BarChartType::Stacked_Mesh;
    }
    bool IsStackedBar() const { return Type == ChartType::Bar && BarChartStyle.Type == BarChartType::Stacked_Mesh; }
};

// A colour as the meshes' 8-bit channels: each clamped to [0, 1], times 255, rounded half to even.
engine::Color32 ToColor32(const engine::Color& color);

class ValueFormatter {
public:
    explicit ValueFormatter(std::string culture = "en-US") : _currentCulture(std::move(culture)) {}
    // The text of a value for a formatting kind; `format` is a composite format ("{0}", "{0:0.0} %").
    std::string Format(double value, ValueFormattingType type, const std::string& format) const;
    const std::string& Culture() const { return _currentCulture; }

private:
    std::string _currentCulture;
};

class Graph;
class DrawArea;
class Series;

class GraphAxis : public engine::MonoBehaviour {
public:
    bool _isHorizontal = true;
    bool _reverseTickOrder = false;
    engine::ui::Text* _axisLabel = nullptr;
    engine::Transform* _axisTicksContainer = nullptr;
    bool MinAuto = true, MaxAuto = true;
    float AutoMarginMinPrc = 0, AutoMarginMaxPrc = 0;
    double MinRange = 0, MaxRange = 1;
    double Min = 0, Max = 1;

    void SetStyle(const AxisStyle& style) { _style = style; }
    const AxisStyle& Style() const { return _style; }
    void SetValueFormatter(const ValueFormatter* formatter) { _valueFormatter = formatter; }
    void SetRange(double min, double max);
    void SetMin(double min);
    void SetMax(double max);
    void SetAutoRange(bool min, bool max, float marginMinPrc, float marginMaxPrc);
    // The automatic ends from the series that have values (none: the range stays as it was).
    void UpdateAutoRange(const std::vector<Series*>& series);
    void SetManualLabels(std::vector<std::string> labels);
    void SetTitle(const std::string& title);
    // The tick values and their label texts, recomputed; the tick objects rebuilt when shown.
    void RefreshTicks();
    const std::vector<double>& TickValues() const { return _tickValues; }
    const std::vector<std::string>& TickLabels() const { return _tickLabels; }
    // The axis's length in whole UI units (its tick container's width or height).
    int Length() const;
    // A value in UI units along the axis.
    float Map(double value) const;

private:
    std::string TickLabelOf(size_t index) const;
    AxisStyle _style;
    const ValueFormatter* _valueFormatter = nullptr;
    std::optional<std::vector<std::string>> _labelManualContents;
    std::vector<double> _tickValues;
    std::vector<std::string> _tickLabels;
    std::vector<engine::GameObject*> _ticks;
};

// The meshes the series draw.
class SeriesLineMeshDrawer : public engine::ui::MeshGraphic {
public:
    std::vector<engine::Vector2> _localPoints;
    float _thickness = 2;
    std::string TypeName() const override { return "SeriesLineMeshDrawer"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};
class SeriesAreaMeshDrawer : public engine::ui::MeshGraphic {
public:
    std::vector<engine::Vector2> _localPoints;
    std::string TypeName() const override { return "SeriesAreaMeshDrawer"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};
class SeriesBarMeshDrawer : public engine::ui::MeshGraphic {
public:
    std::vector<engine::Vector2> _localPoints;
    std::vector<engine::Vector2> _baseLocalPoints;
    float _thickness = 10;
    std::string TypeName() const override { return "SeriesBarMeshDrawer"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};
class GraphGrid : public engine::ui::MeshGraphic {
public:
    GridStyle _style;
    DrawAreaStyle _drawAreaStyle;
    int _nTickHorizontalAxis = 0;
    int _nTickVerticalAxis = 0;
    std::string TypeName() const override { return "GraphGrid"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;
};

// A dot or a bar of a template series: the value it stands for (its point's y), its label and
// whether the label shows. The series initialises it at each drawing (templates may carry it or
// one of the kinds below; the plain elements carry SeriesDot or SeriesBar).
class SeriesValueElement : public engine::MonoBehaviour {
public:
    engine::ui::Text* _label = nullptr;  // the first text of the element when the template leaves it empty

    void Init(float value, const ChartStyleData& style, DrawArea* drawArea, const ValueFormatter* formatter);
    float Value() const { return _value; }
    const ChartStyleData& Style() const { return _style; }
    engine::ui::Text* Label() const { return _label; }
    bool IsLabelShown() const { return _labelShown; }
    void ShowLabel(bool shown);
    // The label's text by hand: only when the series style sets data labels manually (otherwise a
    // warning is logged and the label keeps its text).
    void SetLabelContent(const std::string& text);
    std::string TypeName() const override { return "SeriesValueElement"; }

protected:
    // The colour the element's image shows: the series colour.
    virtual engine::Color DisplayColor() const { return _style.Color; }
    void ApplyColor();
    virtual void OnInit() {}

private:
    float _value = 0;
    ChartStyleData _style;
    DrawArea* _drawArea = nullptr;
    bool _labelShown = false;
};
class SeriesDot : public SeriesValueElement {
public:
    std::string TypeName() const override { return "SeriesDot"; }
};
class SeriesBar : public SeriesValueElement {
public:
    std::string TypeName() const override { return "SeriesBar"; }
};

// The click of a chart element: a tap on its rectangle (or a child's) raises OnClick.
class GraphInteractableElement : public engine::MonoBehaviour {
public:
    engine::ui::UIEvent<> OnClick;
    // Listens to the object's taps; once however often it is called.
    void Hook();
    void Click() { OnClick.Invoke(); }
    std::string TypeName() const override { return "GraphInteractableElement"; }

private:
    bool _hooked = false;
};

// The selection of a touchable dot or bar: a click toggles it; while selected the element shows
// `_selectedColor` when `_changeColorOnSelection`. SelectionChanged gives the new state.
class InteractableSelection {
public:
    bool _changeColorOnSelection = true;
    engine::Color _selectedColor{1, 1, 1, 1};
    engine::ui::UIEvent<bool> SelectionChanged;

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);
    void ToggleSelection() { SetSelected(!_selected); }

protected:
    virtual ~InteractableSelection() = default;
    virtual void SelectionApplied() = 0;
    // Hooks the element's clicks to the toggle (a GraphInteractableElement added when missing).
    void HookClicks(engine::GameObject& element);

private:
    bool _selected = false;
    bool _clicksHooked = false;
};
class InteractableSeriesDot : public SeriesDot, public InteractableSelection {
public:
    std::string TypeName() const override { return "InteractableSeriesDot"; }

protected:
    engine::Color DisplayColor() const override;
    void OnInit() override;
    void SelectionApplied() override;
};
class InteractableSeriesBar : public SeriesBar, public InteractableSelection {
public:
    std::string TypeName() const override { return "InteractableSeriesBar"; }

protected:
    engine::Color DisplayColor() const override;
    void OnInit() override;
    void SelectionApplied() override;
};
// Beside an InteractableSeriesDot: its label shows only while the dot is selected.
class SeriesDotValueDisplayToggler : public engine::MonoBehaviour {
public:
    void Bind(InteractableSeriesDot& dot);
    std::string TypeName() const override { return "SeriesDotValueDisplayToggler"; }

private:
    InteractableSeriesDot* _dot = nullptr;
};

// The legend's grid: as many columns as the widest entry allows across the legend's width (at
// least one, so an entry wider than the legend has a row of its own), the entries in reading
// order, rows from the top. Cells are the width over the columns (rounded half to even) by the
// tallest entry. A legend of no width yet keeps every entry on one row.
struct LegendLayout {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    // The lower-left corner of entry i from the legend's lower-left corner.
    engine::Vector2 CellOrigin(int i) const;
};
LegendLayout LayOutLegend(int legendWidth, const std::vector<engine::Vector2>& entrySizes);

class Series : public engine::MonoBehaviour {
public:
    std::string Title;
    int Index = 0;

    void Init(Graph* graph, DrawArea* drawArea, int index, const ChartStyleData& style, std::string title);
    void SetValues(std::vector<engine::Vector2> values) { _values = std::move(values); }
    const std::vector<engine::Vector2>& Values() const { return _values; }
    bool HasData() const { return !_values.empty(); }
    const ChartStyleData& GetStyle() const { return _style; }
    void Show(bool shown);
    void Show() { Show(true); }
    void Hide() { Show(false); }
    void Clear();
    float GetMin_X() const;
    float GetMax_X() const;
    float GetMin_Y() const;  // missing values (negative infinity) left out
    float GetMax_Y() const;
    // Draws the series afresh with the axes' current ranges.
    void DrawOn();
    // The points in UI units of the draw area.
    std::vector<engine::Vector2> LocalPoints() const;
    std::string TypeName() const override { return "Series"; }

private:
    engine::GameObject* Child(const std::string& name);
    void DrawLinks(const std::vector<engine::Vector2>& points);
    void DrawDots(const std::vector<engine::Vector2>& points);
    void DrawBars(const std::vector<engine::Vector2>& points);
    SeriesValueElement* ValueElement(engine::GameObject* element, bool bar, float value);
    float BarThickness(size_t count) const;

    ChartStyleData _style;
    std::vector<engine::Vector2> _values;
    Graph* _graph = nullptr;
    DrawArea* _drawArea = nullptr;
};

class DrawArea : public engine::MonoBehaviour {
public:
    static constexpr double EPSILON = 0.0001;
    engine::ui::Image* _background = nullptr;
    engine::Transform* _seriesContainer = nullptr;
    engine::Transform* _horizontalTickContainer = nullptr;
    engine::Transform* _verticalTickContainer = nullptr;
    GraphAxis* _horizontalAxis = nullptr;
    GraphAxis* _verticalAxis = nullptr;
    std::vector<Series*> _seriesList;  // sorted by index

    void SetStyle(const DrawAreaStyle& style);
    const DrawAreaStyle& Style() const { return _style; }
    int Width() const;  // the draw area's width in whole UI units

private:
    DrawAreaStyle _style;
};

class Graph : public engine::MonoBehaviour {
public:
    // Builds a chart (draw area, axes with their tick containers, grid, legend and title) filling
    // `parent`'s rectangle, then initialises it with the style.
    static Graph* Create(engine::Transform* parent, const GraphStyleData& style, const ChartStyleData& defaultSeriesStyle = {});

    void Init(const ValueFormatter* valueFormatter = nullptr);
    Series* Draw(const std::vector<float>& data, const ChartStyleData* chartStyle = nullptr, int index = -1, const std::string& title = {});
    Series* Draw(const std::vector<float>& x, const std::vector<float>& y, const ChartStyleData* chartStyle = nullptr, int index = -1,
                 const std::string& title = {});
    Series* Draw(const std::vector<engine::Vector2>& data, const ChartStyleData* chartStyle = nullptr, int index = -1,
                 const std::string& title = {});
    Series* Draw(const std::vector<float>& data, Series* series);
    Series* Draw(const std::vector<engine::Vector2>& data, Series* series);
    void Clear();

    void SetXRange(double min, double max);
    void SetYRange(double min, double max);
    void SetXMin(double value);
    void SetXMax(double value);
    void SetYMin(double value);
    void SetYMax(double value);
    void SetXAutoRange(bool min, bool max, float marginMinPrc, float marginMaxPrc);
    void SetYAutoRange(bool min, bool max, float marginMinPrc, float marginMaxPrc);
    void SetTitle(const std::string& title);
    void SetHorizontalAxisTitle(const std::string& title);
    void SetVerticalAxisTitle(const std::string& title);
    void SetHorizontalAxisTicksLabels(std::vector<std::string> labels);
    void SetVerticalAxisTicksLabels(std::vector<std::string> labels);
    void ApplyCurrentStyle();
    GraphStyleData& Style() { return _style; }

    GraphAxis* HorizontalAxis() const { return _horizontalAxis; }
    GraphAxis* VerticalAxis() const { return _verticalAxis; }
    DrawArea* Area() const { return _drawArea; }
    GraphGrid* Grid() const { return _grid; }
    // The legend's object (a strip along the chart's top edge, as wide as the chart) and the grid
    // its entries were last laid out in.
    engine::Transform* Legend() const { return _legend; }
    const LegendLayout& LegendGrid() const { return _legendLayout; }
    const std::vector<Series*>& SeriesList() const;
    const ValueFormatter* Formatter() const { return _valueFormatter; }
    std::string TypeName() const override { return "Graph"; }

    GraphStyleData _style;
    ChartStyleData _defaultSeriesStyle;

private:
    void RebuildLegend();
    GraphAxis* _horizontalAxis = nullptr;
    GraphAxis* _verticalAxis = nullptr;
    DrawArea* _drawArea = nullptr;
    engine::Transform* _legend = nullptr;
    LegendLayout _legendLayout;
    GraphGrid* _grid = nullptr;
    engine::ui::Text* _graphTitle = nullptr;
    const ValueFormatter* _valueFormatter = nullptr;
    ValueFormatter _defaultFormatter;
    bool _componentsLoaded = false;
};

}  // namespace QuenbyGraph
