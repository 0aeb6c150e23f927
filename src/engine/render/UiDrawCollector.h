#pragma once
// Collects the UI trees for the window: each enabled Canvas of the loaded scenes (lower sorting
// order first), and below it, depth-first, every enabled Image as a rectangle and every enabled
// Text as its rich-text runs, at their RectTransforms' screen rectangles. Before its children are
// read, an object's layout group places them and its size fitter sizes it (the engine's layout
// pass before drawing). Canvas groups multiply the alpha below them; a RectMask2D cuts what lies
// below it to its rectangle (rectangles are cut here, texts carry the clip); a Filled image shows
// only its fill amount.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace airport::engine {

class UiDrawCollector {
public:
    static void Collect(DrawList& list, int screenWidth, int screenHeight);
    // The texts of the list whose shown box (cut by their mask) straddles the screen's edge by more
    // than a pixel: a window laid out past the edge, a label cut in half. A text wholly past the
    // edge shows nothing and is not counted (a panel slid out of view).
    static std::vector<const DrawUiText*> TextsOutside(const DrawList& list, int screenWidth, int screenHeight);
    // A text's runs as one line of plain text (for logs and tests).
    static std::string PlainText(const DrawUiText& text);
};

}  // namespace airport::engine
