#pragma once
// How a control looks in each state: a button style is a sprite, the button's colour and the
// colour of its text and icon; a selector holds the normal, selected and locked styles.
#include <string>

#include "engine/Color.h"

namespace airport {

struct UIButtonStyle {
    std::string sprite;
    engine::Color buttonColor{1, 1, 1, 1};
    engine::Color textColor{1, 1, 1, 1};
};

struct UIButtonSelector {
    UIButtonStyle normal;
    UIButtonStyle selected;
    UIButtonStyle locked;
};

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Sets the background's sprite and colour and the icon's and text's colour; a missing one is skipped.
void ApplyButtonStyle(const UIButtonStyle& style, engine::ui::Image* background, engine::ui::Image* icon, engine::ui::Text* text);

}  // namespace airport
