#pragma once
// The stand-in window header: a strip along the top of the screen, below the HUD's bar, with a
// row of header buttons and the current window's icon; set on the window container when made.
#include <string>

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/WindowLayout.h"

namespace airport {
namespace engine {
class Transform;
}
class HeaderButton;
class UIWindowHeader;

namespace WindowHeaderUi {
// The strip's layout, in UI pixels: below the HUD's two bars, in the band every full-screen
// window leaves free above its content (window_layout).
inline constexpr float kTop = window_layout::kHeaderTop;
inline constexpr float kHeight = window_layout::kHeaderHeight;
inline constexpr float kMargin = 16.0f;
inline constexpr float kButtonWidth = 160.0f;

// The strip, the current window's icon and the header's X (back to the homepage), off until a
// window shows them.
UIWindowHeader* CreateInScene(engine::Transform* parent);
inline constexpr const char* kCloseButtonName = "HeaderQuitToHomepageButton";
// A header button labelled `text` that opens the window (in the current flow), after the ones
// there; hidden until a window shows it.
HeaderButton* AddButton(UIWindowHeader& header, const std::string& name, const std::string& text, UIWindowId window);
// Gives the windows made so far their header: each its icon, and the windows of a group the
// group's buttons (each window's own selected). Run once every window is made; a window not
// registered is left as it is.
void LinkWindows(UIWindowHeader& header);
}  // namespace WindowHeaderUi

}  // namespace airport
