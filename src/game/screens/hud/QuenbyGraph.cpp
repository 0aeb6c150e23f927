/*
 * Draws line, bar and area charts with axes, a grid and a legend out of UI objects and generated
 * meshes. Graph::Create builds the object tree and Init then finds its parts, links them and
 * applies the style. Draw stores values in the series of the given index, lets both axes refit
 * their ranges, and redraws either that series or all those with data. Each series turns values
 * into local points through the axes, so ranges and container insets must be settled before it
 * draws. Series, ticks and legend entries are rebuilt from scratch each time rather than updated.
 */
#include "game/screens/hud/QuenbyGraph.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace QuenbyGraph {

namespace ui = airport::engine::ui;
using engine::Vector2;

namespace {

// Adds the rectangle only when the object has none, so it can be called on the same object
// repeatedly.
ui::RectTransform* RectOf(engine::GameObject* object) {
    auto* rect = object->GetComponent<ui::RectTransform>();
    return rect ? rect : object->AddComponent<ui::RectTransform>();
}

// Stretches the rectangle over its parent's, inset by the four values (UI units).
void SetInsets(ui::RectTransform* rect, float left, float right, float top, float bottom) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->pivot = {0, 0};
    rect->anchoredPosition = {left, bottom};
    // With stretched anchors sizeDelta is relative to the parent's size, hence the minus signs. In
    // a parent 400 wide, insets of 30 left and 10 right give a width of 360.
    rect->sizeDelta = {-(left + right), -(top + bottom)};
}

// A child placed by a point of its parent's lower-left-based space, with its pivot there.
void PlaceAt(ui::RectTransform* rect, Vector2 point, Vector2 size, Vector2 pivot) {
    rect->anchorMin = rect->anchorMax = {0, 0};
    // The pivot decides which part of the child lies on the point: {0.5, 0.5} centres a dot on it,
    // {0.5, 0} stands a bar on it.
    rect->pivot = pivot;
    rect->anchoredPosition = point;
    rect->sizeDelta = size;
}

engine::GameObject* NewChild(const std::string& name, engine::Transform* parent) {
    auto* child = engine::GameObject::Create(name, parent);
    RectOf(child);
    return child;
}

// An element from its template, or a plain image with a "Label" text child.
engine::GameObject* FromTemplate(const engine::Prefab* prefab, const std::string& name, engine::Transform* parent) {
    // A template instance does not take the given name, so nothing may look these elements up by
    // it.
    if (prefab) {
        engine::GameObject* made = engine::Instantiate(*prefab, parent);
        RectOf(made);
        return made;
    }
    engine::GameObject* made = NewChild(name, parent);
    made->AddComponent<ui::Image>();
    engine::GameObject* label = NewChild("Label", made->transform());
    label->AddComponent<ui::Text>()->raycastTarget = false;  // a wide label must not take its neighbours' taps
    // Starts hidden; the code that fills in the label decides whether to show it.
    label->SetActive(false);
    return made;
}

// A text on the element itself wins over one on a child. The search includes inactive children,
// since the plain label is created inactive.
ui::Text* LabelOf(engine::GameObject* element) {
    if (auto* text = element->GetComponent<ui::Text>()) return text;
    return element->GetComponentInChildren<ui::Text>(true);
}

void DestroyChildren(engine::Transform* parent) {
    // The children are collected first because destroying one changes the list being walked.
    // Immediate destruction means the old ones are gone before the caller adds replacements.
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    for (auto* child : children) engine::Object::DestroyImmediate(child);
}

// The corners come as two opposite edges, a-b and c-d, not in order around the outline. The
// triangles are a, b, d and d, c, a, so passing the corners in outline order would fold the quad.
void AddQuad(ui::VertexHelper& vh, Vector2 a, Vector2 b, Vector2 c, Vector2 d, engine::Color32 color) {
    const int first = vh.currentVertCount();
    vh.AddVert(a.x, a.y, color);
    vh.AddVert(b.x, b.y, color);
    vh.AddVert(c.x, c.y, color);
    vh.AddVert(d.x, d.y, color);
    vh.AddTriangle(first, first + 1, first + 3);
    vh.AddTriangle(first + 3, first + 2, first);
}

// "{0}" or "{0:FORMAT}" in a composite format, replaced by the value's text.
std::string Composite(const std::string& format, double value) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        // Text outside the placeholder is copied as it is: "{0:0.0} k" with 2.5 gives "2.5 k". An
        // opening brace that is never closed is copied too.
        if (format.compare(i, 2, "{0") == 0) {
            const size_t close = format.find('}', i);
            if (close != std::string::npos) {
                const size_t colon = format.find(':', i);
                // The colon must lie before the closing brace, otherwise one in the text that
                // follows, as in "{0}: total", would be taken for the start of a format.
                const std::string spec = colon != std::string::npos && colon < close ? format.substr(colon + 1, close - colon - 1) : std::string{};
                try {
                    out += airport::NumberFormat::Format(value, spec);
                } catch (const std::exception&) {
                    // A format that the number formatter rejects with an exception falls back to
                    // the default text, so a bad style string does not stop the drawing.
                    out += airport::NumberFormat::Format(value);
                }
                i = close + 1;
                continue;
            }
        }
        out.push_back(format[i++]);
    }
    return out;
}

}  // namespace

engine::Color32 ToColor32(const engine::Color& color) {
    // Clamped before the cast, as a value outside 0 to 255 would not fit a byte: 1.2 becomes 255,
    // and 0.5 becomes 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return engine::Color32(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

std::string ValueFormatter::Format(double value, ValueFormattingType type, const std::string& personalized) const {
    const std::string format = personalized.empty() ? "{0}" : personalized;
    switch (type) {
        case ValueFormattingType::None:
            return airport::NumberFormat::Format(value);
        case ValueFormattingType::Personalized:
        case ValueFormattingType::SmartPersonalized:  // "{0:0}" of a text is the text itself
            return Composite(format, value);
        case ValueFormattingType::Smart:
        // An unlisted type is treated like Smart: a whole number, so 12.6 reads "13". The
        // personalized format plays no part here or for None.
        default:
            return Composite("{0:0}", value);
    }
}

// ---- axis ----

void GraphAxis::SetRange(double min, double max) {
    MinAuto = MaxAuto = false;
    // MinRange and MaxRange keep the fixed limits, which UpdateAutoRange puts back for an end that
    // is not automatic. Only the ticks are redone here; a series takes up the range when it is
    // next drawn.
    MinRange = Min = min;
    MaxRange = Max = max;
    RefreshTicks();
}
void GraphAxis::SetMin(double min) {
    MinAuto = false;
    MinRange = Min = min;
    RefreshTicks();
}
void GraphAxis::SetMax(double max) {
    MaxAuto = false;
    MaxRange = Max = max;
    RefreshTicks();
}
void GraphAxis::SetAutoRange(bool min, bool max, float marginMinPrc, float marginMaxPrc) {
    // The new flags and margins take effect at the next UpdateAutoRange; Min and Max stay as they
    // are until then.
    MinAuto = min;
    MaxAuto = max;
    AutoMarginMinPrc = marginMinPrc;
    AutoMarginMaxPrc = marginMaxPrc;
    RefreshTicks();
}

void GraphAxis::UpdateAutoRange(const std::vector<Series*>& series) {
    bool any = false;
    double dmin = 0, dmax = 0;
    auto take = [&](double value) {
        // The first value sets both ends. Starting from 0 instead would force 0 into the range of
        // data that never comes near it.
        if (!any) {
            dmin = dmax = value;
            any = true;
            return;
        }
        dmin = std::min(dmin, value);
        dmax = std::max(dmax, value);
    };
    std::vector<std::pair<float, double>> stackedTotals;  // x, the sum of the stacked bars' y there
    for (const Series* s : series) {
        if (!s->HasData()) continue;
        for (const Vector2& p : s->Values()) {
            if (_isHorizontal) {
                take(p.x);
            } else if (!Extensions::IsNaN(p.y)) {
                take(p.y);  // missing values pull neither end
            }
            if (!_isHorizontal && s->GetStyle().IsStackedBar() && !Extensions::IsNaN(p.y)) {
                // Bars stack only where their x values are exactly equal.
                auto found = std::find_if(stackedTotals.begin(), stackedTotals.end(), [&p](const auto& e) { return e.first == p.x; });
                if (found == stackedTotals.end()) stackedTotals.push_back({p.x, p.y});
                else found->second += p.y;
            }
        }
    }
    if (!any) return;  // nothing drawn: the range stays as it was
    // The totals widen the range beyond the single bars: stacked bars of 3 and 4 at one x need
    // room up to 7.
    for (const auto& total : stackedTotals) take(total.second);
    const double range = std::abs(dmax - dmin);
    // Equal values would leave a range of zero width, for which Map has no scale. If they are all
    // 5, automatic limits become 5 and 6.
    if (range < DrawArea::EPSILON) dmax += 1;
    // The margins are shares of the data's range. Data from 10 to 30 with margins of 0.1 gives
    // limits of 8 and 32.
    Min = MinAuto ? dmin - range * AutoMarginMinPrc : MinRange;
    Max = MaxAuto ? dmax + range * AutoMarginMaxPrc : MaxRange;
    RefreshTicks();
}

void GraphAxis::SetManualLabels(std::vector<std::string> labels) {
    // Entries go by tick position and are read only while the tick style asks for manual content;
    // positions past the end of the list get an empty label.
    _labelManualContents = std::move(labels);
    RefreshTicks();
}

void GraphAxis::SetTitle(const std::string& title) {
    if (_axisLabel) _axisLabel->SetText(title);
}

// Measured on the tick container, which DrawArea::SetStyle insets along this axis just like the
// series container. That is why the results of Map can serve as positions inside a series.
int GraphAxis::Length() const {
    if (!_axisTicksContainer) return 0;
    const auto* rect = _axisTicksContainer->gameObject()->GetComponent<ui::RectTransform>();
    if (!rect) return 0;
    const ui::Rect r = rect->ScreenRect();
    return static_cast<int>(_isHorizontal ? r.width : r.height);
}

float GraphAxis::Map(double value) const {
    if (Max == Min) return 0;
    // From 0 to 50 over a length of 300, the value 20 lands at 120. Values outside the range are
    // not clamped and land outside the area.
    return static_cast<float>((value - Min) / (Max - Min) * Length());
}

std::string GraphAxis::TickLabelOf(size_t index) const {
    const int n = _style.NTicks;
    if (_style.TickStyle.SetContentManually)
        return _labelManualContents && index < _labelManualContents->size() ? (*_labelManualContents)[index] : std::string{};
    // Manual labels have returned above, so the two hide flags bear on formatted labels only.
    // First and last mean the position on the axis, also when the values run in reverse.
    if (_style.HideFirstTickLabel && index == 0) return {};
    if (_style.HideLastTickLabel && static_cast<int>(index) == n - 1) return {};
    if (!_valueFormatter) {
        engine::Debug::LogWarning("Value formatter not defined, will assign the default one");
        static const ValueFormatter fallback;
        return fallback.Format(_tickValues[index], _style.TickStyle.FormattingType, _style.TickStyle.PersonalizedFormat);
    }
    return _valueFormatter->Format(_tickValues[index], _style.TickStyle.FormattingType, _style.TickStyle.PersonalizedFormat);
}

void GraphAxis::RefreshTicks() {
    // A negative tick count is treated as none.
    const int n = std::max(_style.NTicks, 0);
    _tickValues.assign(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        // Reversing changes the values, not the places: for 0 to 100 with five ticks the first
        // place reads 100 and the last 0.
        const int index = _reverseTickOrder ? n - 1 - i : i;
        // A single tick shows Min, which also avoids dividing by n - 1 = 0.
        _tickValues[static_cast<size_t>(i)] = n > 1 ? Min + (Max - Min) * index / (n - 1) : Min;
    }
    _tickLabels.clear();
    // Labels are worked out before the test for visible ticks, so the values and texts are up to
    // date even when no tick object is made.
    for (size_t i = 0; i < _tickValues.size(); ++i) _tickLabels.push_back(TickLabelOf(i));

    for (auto* tick : _ticks) engine::Object::DestroyImmediate(tick);
    _ticks.clear();
    if (!_style.ShowTicks || !_axisTicksContainer || n == 0) return;
    const float length = static_cast<float>(Length());
    const AxisTickStyle& tickStyle = _style.TickStyle;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* tick = FromTemplate(tickStyle.Prefab, "Tick", _axisTicksContainer);
        // Places run evenly from end to end: four ticks over a length of 300 stand at 0, 100, 200
        // and 300.
        const float along = n > 1 ? length * static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        auto* rect = RectOf(tick);
        // A horizontal axis hangs its ticks below the line by a pivot at their top; a vertical one
        // lets them reach left by a pivot at their right end.
        if (_isHorizontal)
            PlaceAt(rect, {along, 0}, {static_cast<float>(tickStyle.Thickness), static_cast<float>(tickStyle.Length)}, {0.5f, 1});
        else
            PlaceAt(rect, {0, along}, {static_cast<float>(tickStyle.Length), static_cast<float>(tickStyle.Thickness)}, {1, 0.5f});
        if (auto* image = tick->GetComponent<ui::Image>()) image->color = tickStyle.Color;
        if (ui::Text* label = LabelOf(tick)) {
            label->gameObject()->SetActive(!_tickLabels[static_cast<size_t>(i)].empty());
            label->SetText(_tickLabels[static_cast<size_t>(i)]);
            label->color = tickStyle.LabelColor;
            label->fontSize = static_cast<float>(tickStyle.FontSize);
            auto* labelRect = RectOf(label->gameObject());
            // The label is placed relative to the tick, centred on its left edge and below it. On
            // a vertical axis the offset of -64 with a width of 60 leaves a gap of 4 units before
            // the tick.
            if (_isHorizontal) PlaceAt(labelRect, {0, -static_cast<float>(tickStyle.FontSize) - 2}, {60, static_cast<float>(tickStyle.FontSize) + 4}, {0.5f, 0});
            else PlaceAt(labelRect, {-64, 0}, {60, static_cast<float>(tickStyle.FontSize) + 4}, {0, 0.5f});
        }
        _ticks.push_back(tick);
    }
}

// ---- meshes ----

void SeriesLineMeshDrawer::OnPopulateMesh(ui::VertexHelper& vh) {
    const engine::Color32 c = ToColor32(color);
    const float half = _thickness / 2;
    for (size_t k = 0; k + 1 < _localPoints.size(); ++k) {
        const Vector2 a = _localPoints[k], b = _localPoints[k + 1];
        // The direction of the segment plus 90 degrees, so the offset is perpendicular to the
        // line. A level segment gets {0, half} and is thickened up and down. Each segment is a
        // quad of its own, with no joint between neighbours.
        const double angle = (90.0 + std::atan2(b.y - a.y, b.x - a.x) * 180.0 / M_PI) * M_PI / 180.0;
        const Vector2 offset{static_cast<float>(std::cos(angle)) * half, static_cast<float>(std::sin(angle)) * half};
        AddQuad(vh, {a.x + offset.x, a.y + offset.y}, {a.x - offset.x, a.y - offset.y}, {b.x + offset.x, b.y + offset.y},
                {b.x - offset.x, b.y - offset.y}, c);
    }
}

void SeriesAreaMeshDrawer::OnPopulateMesh(ui::VertexHelper& vh) {
    const engine::Color32 c = ToColor32(color);
    for (const Vector2& p : _localPoints) {
        // Every point gives two vertices, the upper at index 2i and its foot at 2i + 1, which the
        // triangles below rely on. The foot lies at local y 0, which is the axis minimum and not
        // necessarily the value 0.
        vh.AddVert(p.x, p.y, c);
        vh.AddVert(p.x, 0, c);
    }
    for (int i = 0; i + 1 < static_cast<int>(_localPoints.size()); ++i) {
        vh.AddTriangle(2 * i, 2 * i + 1, 2 * i + 3);
        vh.AddTriangle(2 * i + 3, 2 * i + 2, 2 * i);
    }
}

void SeriesBarMeshDrawer::OnPopulateMesh(ui::VertexHelper& vh) {
    const engine::Color32 c = ToColor32(color);
    const float half = _thickness / 2;
    for (const Vector2& p : _localPoints) {
        // The bar starts at the summed heights of the lower bars at the same x: with 40 and 30
        // beneath it, the base is 70. Exact comparison works because equal values go through the
        // same mapping.
        float base = 0;
        for (const Vector2& b : _baseLocalPoints)
            if (b.x == p.x) base += b.y;
        AddQuad(vh, {p.x - half, base}, {p.x + half, base}, {p.x - half, base + p.y}, {p.x + half, base + p.y}, c);
    }
}

void GraphGrid::OnPopulateMesh(ui::VertexHelper& vh) {
    const auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    if (!rect) return;
    const ui::Rect r = rect->ScreenRect();
    const float w = r.width, h = r.height, half = static_cast<float>(_style.Thickness) / 2;
    const engine::Color32 c = ToColor32(_style.Color);
    // Horizontal lines follow the vertical axis's ticks, and vertical ones the horizontal axis's.
    // Fewer than two ticks draw no line, which also keeps n - 1 from being 0.
    if (_style.IsHorizontalVisible && _nTickVerticalAxis > 1) {
        const int n = _nTickVerticalAxis;
        for (int i = 0; i < n; ++i) {
            // The grid covers the whole draw area, so the padding is taken out here to meet the
            // ticks. With a height of 200, 20 below, 10 above and three ticks, the lines lie at
            // 20, 105 and 190.
            const float y = (h - static_cast<float>(_drawAreaStyle.PaddingTop + _drawAreaStyle.PaddingBottom)) * static_cast<float>(i) /
                                static_cast<float>(n - 1) +
                            static_cast<float>(_drawAreaStyle.PaddingBottom);
            AddQuad(vh, {0, y - half}, {w, y - half}, {0, y + half}, {w, y + half}, c);
        }
    }
    if (_style.IsVerticalVisible && _nTickHorizontalAxis > 1) {
        const int n = _nTickHorizontalAxis;
        for (int i = 0; i < n; ++i) {
            const float x = (w - static_cast<float>(_drawAreaStyle.PaddingLeft + _drawAreaStyle.PaddingRight)) * static_cast<float>(i) /
                                static_cast<float>(n - 1) +
                            static_cast<float>(_drawAreaStyle.PaddingLeft);
            AddQuad(vh, {x - half, 0}, {x + half, 0}, {x - half, h}, {x + half, h}, c);
        }
    }
}

// ---- template elements ----

void SeriesValueElement::Init(float value, const ChartStyleData& style, DrawArea* drawArea, const ValueFormatter* formatter) {
    _value = value;
    _style = style;
    _drawArea = drawArea;
    if (!_label) _label = LabelOf(gameObject());
    if (!formatter) {
        engine::Debug::LogWarning("Value formatter not defined, will assign the default one");
        static const ValueFormatter fallback;
        formatter = &fallback;
    }
    if (_label) {
        _label->color = style.DataLabelColor;
        _label->fontSize = static_cast<float>(style.DataLabelFontSize);
        // With manual labels the text is left alone, to be set through SetLabelContent.
        if (!style.SetDataLabelManually) _label->SetText(formatter->Format(value, style.FormattingType, style.PersonalizedFormat));
    }
    ApplyColor();
    ShowLabel(style.DisplayDataLabel);
    // Last, because a subclass may overrule what was just applied: a dot with a display toggler
    // shows its label by selection, whatever the style says.
    OnInit();
}

void SeriesValueElement::ShowLabel(bool shown) {
    _labelShown = shown;
    if (!_label) return;
    // A label on the element's own object is switched alone: hiding the object would hide the element.
    if (_label->gameObject() == gameObject()) _label->SetEnabled(shown);
    else _label->gameObject()->SetActive(shown);
}

void SeriesValueElement::SetLabelContent(const std::string& text) {
    if (!_style.SetDataLabelManually) {
        engine::Debug::LogWarning("Set the label content of series data is only allowed in manual mode.");
        return;
    }
    if (_label) _label->SetText(text);
}

void SeriesValueElement::ApplyColor() {
    // DisplayColor is overridden by the interactable elements, so the same call serves for the
    // first colouring and after a change of selection.
    if (auto* image = GetComponent<ui::Image>()) image->color = DisplayColor();
}

void GraphInteractableElement::Hook() {
    if (_hooked) return;
    _hooked = true;
    auto* trigger = GetComponent<ui::EventTrigger>();
    if (!trigger) trigger = gameObject()->AddComponent<ui::EventTrigger>();
    trigger->AddListener(ui::EventTriggerType::PointerClick, [this](const ui::PointerEventData&) { Click(); });
}

void InteractableSelection::SetSelected(bool selected) {
    // Setting the same state again raises no event. On a real change the colour is applied first,
    // so listeners find the element already updated.
    if (selected == _selected) return;
    _selected = selected;
    SelectionApplied();
    SelectionChanged.Invoke(selected);
}

void InteractableSelection::HookClicks(engine::GameObject& element) {
    // Init can run more than once on an element. A second listener would toggle the selection
    // twice per click and so cancel it.
    if (_clicksHooked) return;
    _clicksHooked = true;
    auto* click = element.GetComponent<GraphInteractableElement>();
    if (!click) click = element.AddComponent<GraphInteractableElement>();
    click->Hook();
    click->OnClick.AddListener([this] { ToggleSelection(); });  // both live on the element: no listener outlives this
}

engine::Color InteractableSeriesDot::DisplayColor() const {
    return IsSelected() && _changeColorOnSelection ? _selectedColor : SeriesDot::DisplayColor();
}
void InteractableSeriesDot::OnInit() {
    HookClicks(*gameObject());
    if (auto* toggler = GetComponent<SeriesDotValueDisplayToggler>()) toggler->Bind(*this);
}
void InteractableSeriesDot::SelectionApplied() { ApplyColor(); }

engine::Color InteractableSeriesBar::DisplayColor() const {
    return IsSelected() && _changeColorOnSelection ? _selectedColor : SeriesBar::DisplayColor();
}
void InteractableSeriesBar::OnInit() { HookClicks(*gameObject()); }
void InteractableSeriesBar::SelectionApplied() { ApplyColor(); }

void SeriesDotValueDisplayToggler::Bind(InteractableSeriesDot& dot) {
    // The listener is added once per dot, but the label is synchronised on every call, since Init
    // has just set it from the style.
    if (_dot != &dot) {
        _dot = &dot;
        dot.SelectionChanged.AddListener([this](bool selected) { _dot->ShowLabel(selected); });
    }
    dot.ShowLabel(dot.IsSelected());
}

engine::Vector2 LegendLayout::CellOrigin(int i) const {
    if (columns <= 0) return {0, 0};
    const int column = i % columns, row = i / columns;
    // Entries fill rows from the top, while y counts from the bottom. With five entries in two
    // columns of height 14 there are three rows, and entry 3 sits in column 1 at y 14.
    return {static_cast<float>(column * cellWidth), static_cast<float>((rows - 1 - row) * cellHeight)};
}

LegendLayout LayOutLegend(int legendWidth, const std::vector<Vector2>& entrySizes) {
    LegendLayout layout;
    if (entrySizes.empty()) return layout;
    const int n = static_cast<int>(entrySizes.size());
    int widest = 0;
    for (const Vector2& size : entrySizes) {
        widest = std::max(widest, static_cast<int>(size.x));
        layout.cellHeight = std::max(layout.cellHeight, static_cast<int>(size.y));
    }
    // Without a usable width the entries go in one row, each as wide as the widest.
    if (legendWidth <= 0 || widest <= 0) {
        layout.columns = n;
        layout.cellWidth = widest;
    } else {
        // As many columns as fit the widest entry, but at least one and no more than there are
        // entries. A width of 400 with entries 124 wide gives 3 columns of 133; five entries then
        // need 2 rows.
        layout.columns = std::clamp(legendWidth / widest, 1, n);
        layout.cellWidth = static_cast<int>(std::nearbyint(static_cast<double>(legendWidth) / layout.columns));
    }
    layout.rows = (n + layout.columns - 1) / layout.columns;
    return layout;
}

// ---- series ----

void Series::Init(Graph* graph, DrawArea* drawArea, int index, const ChartStyleData& style, std::string title) {
    _graph = graph;
    _drawArea = drawArea;
    Index = index;
    _style = style;
    Title = std::move(title);
}

void Series::Show(bool shown) { gameObject()->SetActive(shown); }

void Series::Clear() {
    // Empties the series but leaves it in the graph's list, so a later Draw with its index fills
    // it again.
    _values.clear();
    DestroyChildren(transform());
}

namespace {
template <class F>
float Extreme(const std::vector<Vector2>& values, F pick, bool skipMissing, bool smallest) {
    if (values.empty()) {
        engine::Debug::LogError("No Values in the series");
        return 0;
    }
    bool any = false;
    float best = 0;
    for (const Vector2& p : values) {
        const float v = pick(p);
        if (skipMissing && Extensions::IsNaN(v)) continue;
        // The first value counted is taken whatever it is; comparing with the initial 0 would hide
        // the minimum of purely positive data.
        if (!any || (smallest ? v < best : v > best)) best = v;
        any = true;
    }
    return best;
}
}  // namespace

float Series::GetMin_X() const { return Extreme(_values, [](Vector2 p) { return p.x; }, false, true); }
float Series::GetMax_X() const { return Extreme(_values, [](Vector2 p) { return p.x; }, false, false); }
float Series::GetMin_Y() const { return Extreme(_values, [](Vector2 p) { return p.y; }, true, true); }
float Series::GetMax_Y() const { return Extreme(_values, [](Vector2 p) { return p.y; }, false, false); }

std::vector<Vector2> Series::LocalPoints() const {
    std::vector<Vector2> points;
    points.reserve(_values.size());
    // One point per value in the same order, so the drawing methods can use one index for both.
    for (const Vector2& p : _values) points.push_back({_graph->HorizontalAxis()->Map(p.x), _graph->VerticalAxis()->Map(p.y)});
    return points;
}

engine::GameObject* Series::Child(const std::string& name) {
    engine::GameObject* child = NewChild(name, transform());
    // Stretched over the series without insets, so mesh coordinates equal the series' local
    // points.
    SetInsets(RectOf(child), 0, 0, 0, 0);
    return child;
}

float Series::BarThickness(size_t count) const {
    const BarChartStyle& bars = _style.BarChartStyle;
    if (!bars.AutoThickness) return static_cast<float>(bars.Thickness);
    // The automatic width is a share of the slot per value, taken from the full draw area with its
    // padding: a share of 0.5 of 400 units for 10 values gives 20.
    return count == 0 ? 0 : bars.AutoTicknessPrc * static_cast<float>(_drawArea->Width()) / static_cast<float>(count);
}

SeriesValueElement* Series::ValueElement(engine::GameObject* element, bool bar, float value) {
    auto* valueElement = element->GetComponent<SeriesValueElement>();
    // A template may bring its own element type, such as an interactable one, and that is kept;
    // the plain type is added only when there is none.
    if (!valueElement) {
        if (bar) valueElement = element->AddComponent<SeriesBar>();
        else valueElement = element->AddComponent<SeriesDot>();
    }
    valueElement->Init(value, _style, _drawArea, _graph->Formatter());
    return valueElement;
}

void Series::DrawLinks(const std::vector<Vector2>& points) {
    const LineChartStyle& line = _style.LineChartStyle;
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const Vector2 a = points[k], b = points[k + 1];
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        engine::GameObject* link = FromTemplate(line.LinkPrefab, "Link", transform());
        // The link is centred between its two points and then rotated about that centre. Its
        // length is cut to a whole unit.
        PlaceAt(RectOf(link), {(a.x + b.x) / 2, (a.y + b.y) / 2}, {std::trunc(distance), static_cast<float>(line.LinkThickness)}, {0.5f, 0.5f});
        // The clamp catches rounding that would push the ratio just past 1, where acos gives no
        // number. Two points in the same place get angle 0 instead of a division by zero.
        const float degrees = distance > 0 ? static_cast<float>(std::acos(std::clamp(dx / distance, -1.0f, 1.0f)) * 180.0 / M_PI) : 0.0f;
        // acos knows only angles from 0 to 180, so the sign comes from dy. For dx 30 and dy -40
        // the angle is about -53 degrees.
        link->transform()->SetLocalEulerAngles({0, 0, dy < 0 ? -degrees : degrees});
        if (auto* image = link->GetComponent<ui::Image>()) image->color = _style.Color;
        if (ui::Text* label = LabelOf(link)) label->gameObject()->SetActive(false);
    }
}

void Series::DrawDots(const std::vector<Vector2>& points) {
    const LineChartStyle& line = _style.LineChartStyle;
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject* dot = FromTemplate(line.DotPrefab, "Dot", transform());
        PlaceAt(RectOf(dot), points[i], {static_cast<float>(line.DotSize), static_cast<float>(line.DotSize)}, {0.5f, 0.5f});
        // The position uses the mapped point, but the element gets the raw value for its label.
        ValueElement(dot, false, _values[i].y);
    }
}

void Series::DrawBars(const std::vector<Vector2>& points) {
    if (_style.BarChartStyle.Horizontal) engine::Debug::LogWarning("Horizontal bar mode is not managed yet. Setting will not work properly.");
    const float thickness = BarThickness(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        engine::GameObject* bar = FromTemplate(_style.BarChartStyle.BarPrefab, "Bar", transform());
        // The bar stands on the area's lower edge at its x, with its height rounded to a whole
        // unit.
        PlaceAt(RectOf(bar), {points[i].x, 0}, {thickness, std::nearbyint(points[i].y)}, {0.5f, 0});
        ValueElement(bar, true, _values[i].y);
    }
}

void Series::DrawOn() {
    // Done before the test for values, so a series that has become empty also loses its old
    // drawing.
    DestroyChildren(transform());
    if (_values.empty()) {
        engine::Debug::LogError("Values are not initialized");
        return;
    }
    const std::vector<Vector2> points = LocalPoints();
    switch (_style.Type) {
        case ChartType::Line:
            switch (_style.LineChartStyle.Type) {
                case LineChartType::Line:
                    DrawLinks(points);
                    break;
                case LineChartType::Dot:
                    DrawDots(points);
                    break;
                case LineChartType::LineAndDot:
                    // Links are created first, which makes the dots later siblings that lie over
                    // the line ends.
                    DrawLinks(points);
                    DrawDots(points);
                    break;
                case LineChartType::Line_Mesh:
                case LineChartType::Line_Mesh_AndDot: {
                    auto* drawer = Child("LineMeshDrawer")->AddComponent<SeriesLineMeshDrawer>();
                    drawer->color = _style.Color;
                    drawer->raycastTarget = false;
                    drawer->_localPoints = points;
                    drawer->_thickness = static_cast<float>(_style.LineChartStyle.LinkThickness);
                    if (_style.LineChartStyle.Type == LineChartType::Line_Mesh_AndDot) DrawDots(points);
                    break;
                }
            }
            break;
        case ChartType::Bar:
            if (_style.BarChartStyle.Type == BarChartType::Standard) {
                DrawBars(points);
            } else {
                auto* drawer = Child("BarMeshDrawer")->AddComponent<SeriesBarMeshDrawer>();
                drawer->color = _style.Color;
                drawer->raycastTarget = false;
                drawer->_localPoints = points;
                drawer->_thickness = BarThickness(points.size());
                if (_style.BarChartStyle.Type == BarChartType::Stacked_Mesh) {
                    for (Series* other : _drawArea->_seriesList) {
                        // Only active stacked series with a lower index carry this one, so the
                        // third rests on the first two. Their points are mapped afresh with the
                        // current axes, so all the heights share one scale.
                        if (other == this || other->Index >= Index || !other->gameObject()->ActiveSelf() || !other->GetStyle().IsStackedBar()) continue;
                        const auto base = other->LocalPoints();
                        drawer->_baseLocalPoints.insert(drawer->_baseLocalPoints.end(), base.begin(), base.end());
                    }
                }
            }
            break;
        case ChartType::Area: {
            auto* drawer = Child("AreaMeshDrawer")->AddComponent<SeriesAreaMeshDrawer>();
            drawer->color = _style.Color;
            drawer->raycastTarget = false;
            drawer->_localPoints = points;
            break;
        }
    }
}

// ---- draw area and graph ----

void DrawArea::SetStyle(const DrawAreaStyle& style) {
    _style = style;
    const float l = static_cast<float>(style.PaddingLeft), r = static_cast<float>(style.PaddingRight);
    const float t = static_cast<float>(style.PaddingTop), b = static_cast<float>(style.PaddingBottom);
    if (_seriesContainer) SetInsets(RectOf(_seriesContainer->gameObject()), l, r, t, b);
    // Tick containers share the series' insets along their own axis only, which keeps ticks in
    // line with the data while they stay at the edge of the area.
    if (_horizontalTickContainer) SetInsets(RectOf(_horizontalTickContainer->gameObject()), l, r, 0, 0);
    if (_verticalTickContainer) SetInsets(RectOf(_verticalTickContainer->gameObject()), 0, 0, t, b);
    if (_background) _background->color = style.Color;
}

int DrawArea::Width() const {
    const auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    return rect ? static_cast<int>(rect->ScreenRect().width) : 0;
}

Graph* Graph::Create(engine::Transform* parent, const GraphStyleData& style, const ChartStyleData& defaultSeriesStyle) {
    engine::GameObject* root = NewChild("Graph", parent);
    SetInsets(RectOf(root), 0, 0, 0, 0);
    auto* graph = root->AddComponent<Graph>();
    graph->_style = style;
    graph->_defaultSeriesStyle = defaultSeriesStyle;

    engine::GameObject* area = NewChild("DrawArea", root->transform());
    SetInsets(RectOf(area), 0, 0, 0, 0);
    auto* drawArea = area->AddComponent<DrawArea>();
    drawArea->_background = area->AddComponent<ui::Image>();
    drawArea->_background->raycastTarget = false;
    engine::GameObject* grid = NewChild("Grid", area->transform());
    SetInsets(RectOf(grid), 0, 0, 0, 0);
    grid->AddComponent<GraphGrid>()->raycastTarget = false;
    drawArea->_seriesContainer = NewChild("Series", area->transform())->transform();
    drawArea->_horizontalTickContainer = NewChild("HorizontalTicks", area->transform())->transform();
    drawArea->_verticalTickContainer = NewChild("VerticalTicks", area->transform())->transform();

    for (const bool horizontal : {true, false}) {
        engine::GameObject* axisObject = NewChild(horizontal ? "HorizontalAxis" : "VerticalAxis", root->transform());
        SetInsets(RectOf(axisObject), 0, 0, 0, 0);
        auto* axis = axisObject->AddComponent<GraphAxis>();
        // Has to be set before Init, which tells the two axes apart by this flag.
        axis->_isHorizontal = horizontal;
        axis->_axisTicksContainer = horizontal ? drawArea->_horizontalTickContainer : drawArea->_verticalTickContainer;
        engine::GameObject* title = NewChild("AxisTitle", axisObject->transform());
        axis->_axisLabel = title->AddComponent<ui::Text>();
        title->SetActive(false);
    }
    // The legend: a strip as wide as the chart along its top edge, as tall as its rows.
    engine::GameObject* legend = NewChild("Legend", root->transform());
    auto* legendRect = RectOf(legend);
    legendRect->anchorMin = {0, 1};
    legendRect->anchorMax = {1, 1};
    // The pivot at the bottom puts the strip's lower edge on the chart's top edge, so it grows
    // upwards when RebuildLegend sets its height.
    legendRect->pivot = {0, 0};
    legendRect->anchoredPosition = {0, 0};
    legendRect->sizeDelta = {0, 0};
    legend->SetActive(false);
    engine::GameObject* title = NewChild("Title", root->transform());
    title->AddComponent<ui::Text>();
    title->SetActive(false);
    // Runs last because it looks the parts up in the finished tree, the legend and the title by
    // their object names.
    graph->Init();
    return graph;
}

void Graph::Init(const ValueFormatter* valueFormatter) {
    // The lookup happens once; calling Init again only changes the formatter, sets both axes back
    // to automatic ranges and reapplies the style.
    if (!_componentsLoaded) {
        _componentsLoaded = true;
        _drawArea = gameObject()->GetComponentInChildren<DrawArea>(true);
        _grid = gameObject()->GetComponentInChildren<GraphGrid>(true);
        for (GraphAxis* axis : gameObject()->GetComponentsInChildren<GraphAxis>(true)) (axis->_isHorizontal ? _horizontalAxis : _verticalAxis) = axis;
        for (int i = 0; i < transform()->ChildCount(); ++i) {
            engine::GameObject* child = transform()->GetChild(i)->gameObject();
            if (child->Name() == "Legend") _legend = child->transform();
            if (child->Name() == "Title") _graphTitle = child->GetComponent<ui::Text>();
        }
    }
    _valueFormatter = valueFormatter ? valueFormatter : &_defaultFormatter;
    for (GraphAxis* axis : {_horizontalAxis, _verticalAxis}) {
        if (!axis) continue;
        axis->SetValueFormatter(_valueFormatter);
        axis->MinAuto = axis->MaxAuto = true;
    }
    if (_drawArea) {
        _drawArea->_horizontalAxis = _horizontalAxis;
        _drawArea->_verticalAxis = _verticalAxis;
    }
    ApplyCurrentStyle();
}

void Graph::ApplyCurrentStyle() {
    // Comes before the axes, since it sets the insets of the tick containers and RefreshTicks
    // measures those to space the ticks.
    if (_drawArea) _drawArea->SetStyle(_style.DrawArea);
    if (_graphTitle) {
        _graphTitle->gameObject()->SetActive(_style.Title.IsVisible);
        _graphTitle->color = _style.Title.Color;
        _graphTitle->fontSize = static_cast<float>(_style.Title.FontSize);
    }
    if (_horizontalAxis) {
        _horizontalAxis->SetStyle(_style.HorizontalAxis);
        _horizontalAxis->RefreshTicks();
    }
    if (_verticalAxis) {
        _verticalAxis->SetStyle(_style.VerticalAxis);
        _verticalAxis->RefreshTicks();
    }
    for (GraphAxis* axis : {_horizontalAxis, _verticalAxis}) {
        if (!axis || !axis->_axisLabel) continue;
        axis->_axisLabel->gameObject()->SetActive(axis->Style().IsTitleVisible);
        axis->_axisLabel->color = axis->Style().TitleColor;
        axis->_axisLabel->fontSize = static_cast<float>(axis->Style().FontSize);
    }
    if (_grid) {
        _grid->_style = _style.Grid;
        _grid->_drawAreaStyle = _style.DrawArea;
        // The grid gets the same tick counts and padding as the axes; if these differed, its lines
        // would miss the ticks.
        _grid->_nTickHorizontalAxis = _style.HorizontalAxis.NTicks;
        _grid->_nTickVerticalAxis = _style.VerticalAxis.NTicks;
        _grid->SetVerticesDirty();
    }
    RebuildLegend();
}

const std::vector<Series*>& Graph::SeriesList() const {
    static const std::vector<Series*> none;
    return _drawArea ? _drawArea->_seriesList : none;
}

Series* Graph::Draw(const std::vector<float>& data, const ChartStyleData* chartStyle, int index, const std::string& title) {
    std::vector<Vector2> points;
    for (size_t i = 0; i < data.size(); ++i) points.push_back({static_cast<float>(i), data[i]});
    return Draw(points, chartStyle, index, title);
}

Series* Graph::Draw(const std::vector<float>& x, const std::vector<float>& y, const ChartStyleData* chartStyle, int index, const std::string& title) {
    std::vector<Vector2> points;
    // The shorter list decides: values without a partner are left out.
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) points.push_back({x[i], y[i]});
    return Draw(points, chartStyle, index, title);
}

Series* Graph::Draw(const std::vector<Vector2>& data, const ChartStyleData* chartStyle, int index, const std::string& title) {
    auto& list = _drawArea->_seriesList;
    // A negative index asks for a new series, one past the highest in use: with 0 and 3 present it
    // becomes 4.
    if (index < 0) {
        index = 0;
        for (const Series* s : list) index = std::max(index, s->Index + 1);
    }
    Series* series = nullptr;
    for (Series* s : list)
        if (s->Index == index) series = s;
    if (!series) {
        engine::GameObject* object = NewChild("Series_" + std::to_string(index), _drawArea->_seriesContainer);
        SetInsets(RectOf(object), 0, 0, 0, 0);
        series = object->AddComponent<Series>();
        // Style and title are used only when the series is created; drawing again with an existing
        // index replaces the values and keeps both.
        series->Init(this, _drawArea, index, chartStyle ? *chartStyle : _defaultSeriesStyle, title);
        list.push_back(series);
        // Kept in index order, which is also the order of the legend entries.
        std::stable_sort(list.begin(), list.end(), [](const Series* a, const Series* b) { return a->Index < b->Index; });
    }
    // Stored before the axes are updated, because they compute their ranges from the values in the
    // list.
    series->SetValues(data);

    const Vector2 lowBefore{static_cast<float>(_horizontalAxis->Min), static_cast<float>(_verticalAxis->Min)};
    const Vector2 highBefore{static_cast<float>(_horizontalAxis->Max), static_cast<float>(_verticalAxis->Max)};
    _horizontalAxis->UpdateAutoRange(list);
    _verticalAxis->UpdateAutoRange(list);
    // Compares squared distances, so shifts smaller than about 0.00001 do not cause a full redraw.
    auto moved = [](Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) >= 1e-10f; };
    // A changed stacked bar moves those resting on it even when the range stays the same, so one
    // stacked series is enough to redraw them all.
    const bool stacked = std::any_of(list.begin(), list.end(), [](const Series* s) { return s->GetStyle().IsStackedBar(); });
    if (stacked || moved(lowBefore, {static_cast<float>(_horizontalAxis->Min), static_cast<float>(_verticalAxis->Min)}) ||
        moved(highBefore, {static_cast<float>(_horizontalAxis->Max), static_cast<float>(_verticalAxis->Max)})) {
        // The other series were mapped through the old range and would no longer match the ticks.
        for (Series* s : list)
            if (s->HasData()) s->DrawOn();
    } else {
        series->DrawOn();
    }
    RebuildLegend();
    return series;
}

Series* Graph::Draw(const std::vector<float>& data, Series* series) {
    // Passing no style is fine here because the series already exists and keeps its own.
    return series ? Draw(data, nullptr, series->Index, series->Title) : nullptr;
}
Series* Graph::Draw(const std::vector<Vector2>& data, Series* series) {
    return series ? Draw(data, nullptr, series->Index, series->Title) : nullptr;
}

void Graph::Clear() {
    if (!_drawArea) return;
    DestroyChildren(_drawArea->_seriesContainer);
    // The list holds plain pointers to the objects just destroyed, so it is emptied with them.
    // Series pointers that Draw returned earlier must not be used after this.
    _drawArea->_seriesList.clear();
}

void Graph::SetXRange(double min, double max) { _horizontalAxis->SetRange(min, max); }
void Graph::SetYRange(double min, double max) { _verticalAxis->SetRange(min, max); }
void Graph::SetXMin(double value) { _horizontalAxis->SetMin(value); }
void Graph::SetXMax(double value) { _horizontalAxis->SetMax(value); }
void Graph::SetYMin(double value) { _verticalAxis->SetMin(value); }
void Graph::SetYMax(double value) { _verticalAxis->SetMax(value); }
void Graph::SetXAutoRange(bool min, bool max, float a, float b) { _horizontalAxis->SetAutoRange(min, max, a, b); }
void Graph::SetYAutoRange(bool min, bool max, float a, float b) { _verticalAxis->SetAutoRange(min, max, a, b); }
void Graph::SetTitle(const std::string& title) {
    if (_graphTitle) _graphTitle->SetText(title);
}
void Graph::SetHorizontalAxisTitle(const std::string& title) { _horizontalAxis->SetTitle(title); }
void Graph::SetVerticalAxisTitle(const std::string& title) { _verticalAxis->SetTitle(title); }
void Graph::SetHorizontalAxisTicksLabels(std::vector<std::string> labels) { _horizontalAxis->SetManualLabels(std::move(labels)); }
void Graph::SetVerticalAxisTicksLabels(std::vector<std::string> labels) { _verticalAxis->SetManualLabels(std::move(labels)); }

void Graph::RebuildLegend() {
    if (!_legend) return;
    _legend->gameObject()->SetActive(_style.Legend.IsVisible);
    // Old entries and layout are dropped before the visibility test, so a hidden legend keeps
    // neither.
    DestroyChildren(_legend);
    _legendLayout = {};
    if (!_style.Legend.IsVisible || !_drawArea) return;
    const LegendStyle& style = _style.Legend;
    const float plainHeight = static_cast<float>(std::max(12, style.FontSize + 2));
    std::vector<engine::GameObject*> elements;
    std::vector<Vector2> sizes;
    for (const Series* s : _drawArea->_seriesList) {
        engine::GameObject* element = nullptr;
        if (style.LegendElementPrefab) {
            element = FromTemplate(style.LegendElementPrefab, "LegendElement", _legend);
        } else {
            // The plain entry: a square icon and the title beside it.
            element = NewChild("LegendElement", _legend);
            PlaceAt(RectOf(element), {0, 0}, {124, plainHeight}, {0, 0});
            engine::GameObject* icon = NewChild("Icon", element->transform());
            icon->AddComponent<ui::Image>()->raycastTarget = false;
            engine::GameObject* label = NewChild("Label", element->transform());
            label->AddComponent<ui::Text>()->raycastTarget = false;
        }
        auto* rect = RectOf(element);
        const ui::Rect bounds = rect->ScreenRect();
        // Sizes are taken before the entries are fitted into cells, since the widest and the
        // tallest decide the cell size. A plain entry counts as 124 wide; at font size 12 it is 14
        // high.
        sizes.push_back({std::trunc(bounds.width), std::trunc(bounds.height)});
        if (auto* icon = element->GetComponentInChildren<ui::Image>(true)) icon->color = s->GetStyle().Color;
        if (ui::Text* label = LabelOf(element)) {
            label->gameObject()->SetActive(true);
            label->SetText(s->Title);
            label->fontSize = static_cast<float>(style.FontSize);
            label->color = style.Color;
        }
        elements.push_back(element);
    }
    // The grid's cells across the legend's own width (its rectangle spans the chart's).
    const auto* legendRect = RectOf(_legend->gameObject());
    _legendLayout = LayOutLegend(static_cast<int>(legendRect->ScreenRect().width), sizes);
    // The height follows from the rows, so a legend that wraps into more rows becomes taller.
    RectOf(_legend->gameObject())->sizeDelta.y = static_cast<float>(_legendLayout.rows * _legendLayout.cellHeight);
    const Vector2 cell{static_cast<float>(_legendLayout.cellWidth), static_cast<float>(_legendLayout.cellHeight)};
    for (size_t i = 0; i < elements.size(); ++i) {
        engine::GameObject* element = elements[i];
        PlaceAt(RectOf(element), _legendLayout.CellOrigin(static_cast<int>(i)), cell, {0, 0});
        // A template entry is resized to its cell but arranges its own contents.
        if (style.LegendElementPrefab) continue;
        const float side = std::min(12.0f, cell.y);
        // Child 0 is the icon and child 1 the label, in the order they were created above. The
        // icon is at most 12 units and centred vertically: in a cell 14 high it starts at y 1.
        PlaceAt(RectOf(element->transform()->GetChild(0)->gameObject()), {0, (cell.y - side) / 2}, {side, side}, {0, 0});
        // The text starts at 16, 4 units after a full-size icon, and its width stops at 0 in a
        // cell narrower than that.
        PlaceAt(RectOf(element->transform()->GetChild(1)->gameObject()), {16, 0}, {std::max(0.0f, cell.x - 16), cell.y}, {0, 0});
    }
}

}  // namespace QuenbyGraph
