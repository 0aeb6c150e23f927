#pragma once
// The game's two sample chart renderers over a grid of columns and rows (a row is 100 units of
// value): UIGraphBarRenderer stacks up to three bars a column (short-, medium- and long-haul
// values, each switchable), UIGraphRenderer fills the curve of the column totals. UIGraphManager
// fills both from random sample data. Both are mesh graphics rebuilt on request; main thread only.
#include <vector>

#include "engine/Color.h"
#include "engine/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace airport {

struct GraphData {
    float x = 0;
    std::vector<float> y;
};

struct GridSize {
    int x = 24;  // columns
    int y = 5;   // rows
};

class UIGraphRenderer : public engine::ui::MeshGraphic {
public:
    void GenerateGraph(GridSize gridSize, const std::vector<GraphData>* graphDataList);
    std::string TypeName() const override { return "UIGraphRenderer"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    float _width = 0, _height = 0, _unitWidth = 0, _unitHeight = 0;
    GridSize _gridSize;
    const std::vector<GraphData>* _graphDataList = nullptr;
};

class UIGraphBarRenderer : public engine::ui::MeshGraphic {
public:
    float XPosCorrection = 0;
    std::vector<engine::Color> DataColors;
    int ShowShPax = 1, ShowMhPax = 1, ShowLhPax = 1;

    void GenerateGraph(GridSize gridSize, const std::vector<GraphData>* graphDataList);
    void SetShPax();
    void SetMhPax();
    void SetLhPax();
    std::string TypeName() const override { return "UIGraphBarRenderer"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    float _width = 0, _height = 0, _unitWidth = 0, _unitHeight = 0, _thickness = 0, _finalXGridPos = 0;
    int _offset = 0;
    GridSize _gridSize;
    const std::vector<GraphData>* _graphDataList = nullptr;
};

class UIGraphManager : public engine::MonoBehaviour {
public:
    static constexpr int DataAmount = 3;
    UIGraphRenderer* _uiGraphRenderer = nullptr;
    UIGraphBarRenderer* _uiGraphBarRenderer = nullptr;
    GridSize _gridSize;

    // For a UI button: new sample data, both renderers redrawn.
    void GenerateFakeDataButton();
    const std::vector<GraphData>& Data() const { return _graphData; }

private:
    void GenerateFakeData();
    std::vector<GraphData> _graphData;
};

}  // namespace airport
