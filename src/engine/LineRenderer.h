#pragma once
// A line through points, drawn with its own material (the renderer's first material), in its
// object's local space unless it uses world space. Headless: the window reads the points.
#include <vector>

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace airport::engine {

class LineRenderer final : public Renderer {
public:
    LineRenderer() : positions_(2) {}
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // An index outside the points changes nothing (and reads the zero vector).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const { return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{}; }
    // Colours and widths at the line's two ends. A colour never set (alpha 0) leaves the line in
    // its material's colour; a width of 0 draws the window's thin default line.
    engine::Color StartColor() const { return startColor_; }
    engine::Color EndColor() const { return endColor_; }
    void SetStartColor(engine::Color color) { startColor_ = color; }
    void SetEndColor(engine::Color color) { endColor_ = color; }
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    void SetStartWidth(float width) { startWidth_ = width < 0 ? 0 : width; }
    void SetEndWidth(float width) { endWidth_ = width < 0 ? 0 : width; }
    // All points at once.
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    // The material the line draws with, made on first use.
    Material* OwnMaterial() { return GetMaterial() ? GetMaterial() : AddMaterial("Line-Material"); }
    std::string TypeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = false;
    engine::Color startColor_{0, 0, 0, 0};
    engine::Color endColor_{0, 0, 0, 0};
    float startWidth_ = 0.0f;
    float endWidth_ = 0.0f;
};

}  // namespace airport::engine
