#pragma once
// The keys, mouse buttons and pointer the player uses, as the engine's input reads them: held
// state, and "down"/"up" for the one frame after the change. Headless it stays idle; the window
// feeds it (the back key of a phone is KeyCode::Escape, as the engine maps it). Positions are
// screen pixels with the origin at the bottom left. Main thread only.
#include <cstdint>

#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace airport::engine {

enum class KeyCode : int32_t {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Plus = 43,
    Minus = 45,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Equals = 61,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Mouse0 = 323, Mouse1, Mouse2,
};

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 MousePosition();
    // The wheel's movement since the last frame (y: away from the player is positive).
    static Vector2 MouseScrollDelta();
    static bool AnyKey();

    // What the window (or a test) feeds in. A key pressed and released between two frames still
    // reads "down" and "up" for the next frame.
    static void SetKey(KeyCode key, bool pressed);
    static void SetMouseButton(int button, bool pressed);
    static void SetMousePosition(Vector3 position);
    static void AddMouseScroll(Vector2 delta);
    // Drops the one-frame changes once a frame has read them (the feeder calls it before feeding
    // the next frame's events).
    static void NextFrame();
};

}  // namespace airport::engine
