#pragma once
// Collects the UI trees for the window: each enabled Canvas of the loaded scenes (lower sorting
// order first), and below it, depth-first, every enabled Image as a rectangle and every enabled
// Text as its rich-text runs, at their RectTransforms' screen rectangles.
#include "engine/render/DrawList.h"

namespace airport::engine {

class UiDrawCollector {
public:
    static void Collect(DrawList& list, int screenWidth, int screenHeight);
};

}  // namespace airport::engine
