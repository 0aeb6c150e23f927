#pragma once
// A line through points, drawn with its own material (the renderer's first material), in its
// object's local space unless it uses world space. Headless: the window reads the points.
#include <vector>

#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace airport::engine {

class LineRenderer : public Renderer {
public:
    LineRenderer() : positions_(2) {}
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
    // An index outside the points changes nothing (and reads the zero vector).
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = position;
    }
    Vector3 GetPosition(int index) const { return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{}; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
    // The material the line draws with, made on first use.
    Material* OwnMaterial() { return GetMaterial() ? GetMaterial() : AddMaterial("Line-Material"); }
    std::string TypeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> positions_;
    bool useWorldSpace_ = false;
};

}  // namespace airport::engine
