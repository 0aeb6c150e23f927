#pragma once
// Where a full-screen window's own content may go. Every full-screen window shows the window
// header over its top (the strip of header buttons on the left, the header's X and the window's
// icon on the right, below the HUD's bars), so each window lays its panel out from
// `kContentTop` down: nothing of it lies under the header, and its own buttons stay reachable.
#include <string>

#include "engine/Color.h"
#include "game/screens/kit/DrawingKit.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Canvas;
class Image;
class RectTransform;
}  // namespace ui
}  // namespace engine

namespace window_layout {

// The header's band, in UI pixels from the screen's top: under the HUD's progression strip (0 to 40).
inline constexpr float kHeaderTop = 44.0f;
inline constexpr float kHeaderHeight = 44.0f;
// The first row of a full-screen window's content: just below the header's band (44 to 88).
inline constexpr float kContentTop = 96.0f;
// The room left under a window's panel at the screen's bottom.
inline constexpr float kContentBottomMargin = 20.0f;
static_assert(kContentTop >= kHeaderTop + kHeaderHeight, "a window's content begins below the header");

// The tallest panel that fits between the header and the bottom margin of a screen that high
// (604 in the 720-pixel window).
constexpr float ContentHeight(float screenHeight) { return screenHeight - kContentTop - kContentBottomMargin; }
inline constexpr float kReferenceScreenHeight = 720.0f;
inline constexpr float kContentHeight = ContentHeight(kReferenceScreenHeight);

// Places a window's panel of that size centred across the screen, its top at `kContentTop`
// (giving it its rectangle when it has none yet).
engine::ui::RectTransform* PlacePanelBelowHeader(engine::GameObject* panel, float width, float height);

// A full-screen window built in code: its root stretched over the parent, with a canvas at that
// sorting order left off until the window opens, and one child "Panel" of that size placed below
// the header and filled with `colour`.
struct WindowShell {
    engine::GameObject* root = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ui::Image* panelImage = nullptr;
};
WindowShell CreateWindowShell(const std::string& name, engine::Transform* parent, int sortingOrder, float width, float height,
                              engine::Color colour = stand_in::kPanel);

}  // namespace window_layout
}  // namespace airport
