/*
 * Turns lists of column values into triangle meshes, as a filled area under the column totals and
 * as stacked bars. GenerateGraph only stores the grid and a pointer to the list and marks the
 * vertices dirty; the geometry is built in OnPopulateMesh. The manager owns the random sample list
 * that both renderers point to, so it has to outlive their use of it.
 */
#include "game/screens/hud/UIGraphRenderers.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/hud/QuenbyGraph.h"

namespace airport {

namespace {
engine::ui::Rect OwnRect(engine::ui::Graphic& graphic) { return graphic.rectTransform()->ScreenRect(); }
}  // namespace

// The list is not copied: it must stay alive at the same address for as long as the mesh may be
// rebuilt. A null or empty list draws nothing.
void UIGraphRenderer::GenerateGraph(GridSize gridSize, const std::vector<GraphData>* graphDataList) {
    _gridSize = gridSize;
    _graphDataList = graphDataList;
    SetVerticesDirty();
}

void UIGraphRenderer::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    // Besides skipping empty data, this keeps the divisions by the grid size below from dividing
    // by zero.
    if (!_graphDataList || _graphDataList->empty() || _gridSize.x <= 0 || _gridSize.y <= 0) return;
    const engine::ui::Rect r = OwnRect(*this);
    _width = r.width;
    _height = r.height;
    _unitWidth = _width / static_cast<float>(_gridSize.x);
    _unitHeight = _height / static_cast<float>(_gridSize.y);
    const engine::Color32 c = QuenbyGraph::ToColor32(color);
    // The curve closes at x = columns with a single 0 (the shared list itself is not changed).
    std::vector<GraphData> points = *_graphDataList;
    points.push_back(GraphData{static_cast<float>(_gridSize.x), {0.0f}});
    for (const GraphData& point : points) {
        float sum = 0;
        for (const float v : point.y) sum += v;
        // Values of 120, 80 and 50 sum to 250, which is 2.5 rows, half the height of a five-row
        // grid.
        const float v = sum / 100.0f;
        // Each point adds two vertices, the even index on the curve and the odd one on the
        // baseline; the triangle indices below rely on this order.
        vh.AddVert(_unitWidth * point.x, _unitHeight * v, c);
        vh.AddVert(_unitWidth * point.x, 0, c);
    }
    // Each pair of neighbouring points spans one strip of two triangles: points 0 and 1 use
    // vertices 0, 1, 3 and 3, 2, 0.
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        vh.AddTriangle(2 * i, 2 * i + 1, 2 * i + 3);
        vh.AddTriangle(2 * i + 3, 2 * i + 2, 2 * i);
    }
}

void UIGraphBarRenderer::GenerateGraph(GridSize gridSize, const std::vector<GraphData>* graphDataList) {
    _gridSize = gridSize;
    _graphDataList = graphDataList;
    SetVerticesDirty();
}

// The switch is a factor of 1 or 0 that multiplies the value, so a bar switched off keeps its
// place in the data with no height.
void UIGraphBarRenderer::SetShPax() {
    ShowShPax = ShowShPax == 1 ? 0 : 1;
    SetVerticesDirty();
}
void UIGraphBarRenderer::SetMhPax() {
    ShowMhPax = ShowMhPax == 1 ? 0 : 1;
    SetVerticesDirty();
}
void UIGraphBarRenderer::SetLhPax() {
    ShowLhPax = ShowLhPax == 1 ? 0 : 1;
    SetVerticesDirty();
}

void UIGraphBarRenderer::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    if (!_graphDataList || _graphDataList->empty() || _gridSize.x <= 0 || _gridSize.y <= 0) return;
    const engine::ui::Rect r = OwnRect(*this);
    _width = r.width;
    _height = r.height;
    _unitWidth = _width / static_cast<float>(_gridSize.x);
    _unitHeight = _height / static_cast<float>(_gridSize.y);
    // Leaves 10 units between neighbouring bars. Bars are centred on column * _unitWidth, so a
    // correction of 0.5 puts them in the middle of their column and 0 on its left boundary.
    _thickness = _unitWidth - 10;
    _offset = 0;
    const int switches[3] = {ShowShPax, ShowMhPax, ShowLhPax};
    // Only the first three values have a switch; further ones are drawn unchanged.
    auto switched = [&switches](const std::vector<float>& values, size_t j) {
        return j < 3 ? values[j] * static_cast<float>(switches[j]) : values[j];
    };
    const auto& list = *_graphDataList;
    for (size_t i = 0; i < list.size(); ++i) {
        const GraphData& point = list[i];
        // With 24 columns and no correction, an x of 30 ends up in column 23. The grid check above
        // keeps the lower bound from exceeding the upper one, which std::clamp requires.
        const float column = std::clamp(std::nearbyint(point.x) + XPosCorrection, XPosCorrection,
                                        XPosCorrection + static_cast<float>(_gridSize.x - 1));
        _finalXGridPos = column;
        const float cx = column * _unitWidth;
        float base = 0;
        for (size_t j = 0; j < point.y.size(); ++j) {
            // The base grows by the switched heights, so bars above a hidden one drop down: for
            // 100, 50 and 25 with the second off, the bases are 0, 1 and 1 rows.
            if (j >= 1) base += switched(point.y, j - 1) / 100.0f * _unitHeight;
            const float height = switched(point.y, j) / 100.0f * _unitHeight;
            const engine::Color32 c = QuenbyGraph::ToColor32(j < DataColors.size() ? DataColors[j] : color);
            // The four corners go in as bottom left, bottom right, top left, top right. Hidden
            // bars add theirs too, which keeps the index arithmetic below valid.
            vh.AddVert(cx - _thickness / 2, base, c);
            vh.AddVert(cx + _thickness / 2, base, c);
            vh.AddVert(cx - _thickness / 2, base + height, c);
            vh.AddVert(cx + _thickness / 2, base + height, c);
        }
        // First vertex of this column, summed from the preceding ones because columns may hold
        // different numbers of values: after columns of 3 and 2 values it is 12 + 8 = 20.
        if (i > 0) _offset += 4 * static_cast<int>(list[i - 1].y.size());
        for (size_t k = 0; k < point.y.size(); ++k) {
            const int b = _offset + 4 * static_cast<int>(k);
            vh.AddTriangle(b, b + 1, b + 3);
            vh.AddTriangle(b + 3, b + 2, b);
        }
    }
}

void UIGraphManager::GenerateFakeDataButton() { GenerateFakeData(); }

void UIGraphManager::GenerateFakeData() {
    _graphData.clear();
    for (int i = 0; i < _gridSize.x; ++i) {
        // Five rows give an upper bound of 500; the max keeps the bound above 0 for a grid without
        // rows.
        const int total = engine::Random::Range(0, std::max(_gridSize.y * 100, 1));
        const int count = engine::Random::Range(1, DataAmount + 1);
        float rest = static_cast<float>(total);
        GraphData data{static_cast<float>(i), {}};
        for (int j = 0; j < count; ++j) {
            // Each value takes a fraction of what is left, so the column cannot exceed its total:
            // 400 with three fractions of 0.5 gives 200, 100 and 50, and the last 50 is dropped.
            const float value = rest * std::min(engine::Random::value(), 0.99999994f);  // a fraction in [0, 1)
            data.y.push_back(value);
            rest -= value;
        }
        _graphData.push_back(std::move(data));
    }
    // The list is refilled in place, so the renderers must be called again to mark their meshes
    // dirty.
    if (_uiGraphRenderer) _uiGraphRenderer->GenerateGraph(_gridSize, &_graphData);
    if (_uiGraphBarRenderer) _uiGraphBarRenderer->GenerateGraph(_gridSize, &_graphData);
}

}  // namespace airport
