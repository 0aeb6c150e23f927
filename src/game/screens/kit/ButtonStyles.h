#pragma once
// Applies a button style (the content's UIButtonStyle: a sprite, the button's colour and the
// colour of its text and icon) to a control's parts.
#include "game/data/config/UIButtonStyle.h"

namespace airport {

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Sets the background's sprite and colour and the icon's and text's colour; a missing one is skipped.
void ApplyButtonStyle(const UIButtonStyle& style, engine::ui::Image* background, engine::ui::Image* icon, engine::ui::Text* text);

}  // namespace airport
