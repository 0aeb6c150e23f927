#pragma once
// The game's reading of the frame's input: the back key (Escape), the R key and the first touch
// (a mouse is the first touch on the desktop).
#include "engine/Vector2.h"

namespace airport {

class Inputs {
public:
    static bool EscapePressed();
    static bool RkeyPressed();
    // The first touch's position, or the zero point without a touch.
    static engine::Vector2 CursorPosition();
    static float CursorPositionX() { return CursorPosition().x; }
    static float CursorPositionY() { return CursorPosition().y; }
    static bool CursorPressed();
    static bool CursorReleased();
};

}  // namespace airport
