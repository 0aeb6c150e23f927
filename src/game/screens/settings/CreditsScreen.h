#pragma once
// The credits: a full-screen page that scrolls the game's credits text by itself (the pack's
// "Menus/Credits/Text") and a button back. The settings window offers them; each click of its
// credits button makes a fresh page from the template, which goes when its back button is pressed
// or the settings window hides.
#include "engine/Prefab.h"

namespace airport {
namespace engine {
class Transform;
}
namespace Orvelle {
class ScreenElement;
}
class OpenCreditsButton;

namespace CreditsUi {
inline constexpr const char* kOpenButtonName = "OpenCreditsButton";
inline constexpr const char* kExitButtonName = "ExitCreditsButton";
inline constexpr int kSortingOrder = 32;  // over the windows (25) and their header (30)
inline constexpr float kFontSize = 20.0f;
inline constexpr float kLineHeight = 28.0f;

// The page: its canvas over everything, the dark ground, the title, the scrolled text with its
// AutoScroll, and the back button (ExitCreditsButton on the page itself).
const engine::Prefab& Template();
// The credits button at (left, top) of `parent`'s top left, making pages under `holder`; the
// pages go when `window` hides.
OpenCreditsButton* AddOpenButton(engine::Transform* parent, float left, float top, float width, float height, engine::Transform* holder,
                                 Orvelle::ScreenElement* window);
}  // namespace CreditsUi

}  // namespace airport
