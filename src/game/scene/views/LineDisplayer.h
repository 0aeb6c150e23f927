#pragma once
// Makes and removes line objects in the scene: each line is a copy of the template line (world
// space) under the lines parent, with its own colour, width and points. The window draws them.
#include <vector>

#include "engine/Color.h"
#include "engine/LineRenderer.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class LineDisplayer : public Tinkerholt::Singleton<LineDisplayer> {
public:
    // Makes the displayer's object with its template line and its lines parent.
    static LineDisplayer* CreateInScene();

    // A copy of the template under the lines parent, coloured and as wide at both ends, through
    // the points in order. Not added to the known lines.
    engine::LineRenderer* CreateLine(const std::vector<engine::Vector3>& worldPositions, engine::Color lineColor, float lineWidth);
    // Forgets the line (if known) and destroys it.
    void RemoveLine(const engine::Ref<engine::LineRenderer>& line);
    // Forgets every line of the list, then destroys each.
    void RemoveLines(const std::vector<engine::Ref<engine::LineRenderer>>& lines);
    // Forgets every known line and destroys every child of the lines parent, last child first.
    void ClearAllLines();

    engine::Transform* LinesParent() const { return _linesParent; }
    static std::vector<engine::Ref<engine::LineRenderer>>& CurrentLines();

protected:
    void Awake() override;

private:
    engine::LineRenderer* _lineTemplate = nullptr;
    engine::Transform* _linesParent = nullptr;
};

}  // namespace airport
