#pragma once
// A button's look in one state (its sprite, colour and text colour) and the three states a
// selector holds.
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

}  // namespace airport
