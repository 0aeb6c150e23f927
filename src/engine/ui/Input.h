#pragma once
// Input as the frame loop delivers it. A platform (the desktop window, a test) queues what
// happened; at the start of the next frame the queue becomes this frame's state: keys that went
// down or up in the frame and the touches with their phases (a mouse is finger 0). Then the event
// system (EventSystem.h) delivers taps, long presses and drags to the UI. Main thread only.
#include <vector>

#include "engine/Vector2.h"

namespace airport::engine::ui {

enum class KeyCode { None = 0, Escape, R, Space, Return, Backspace };
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // This frame's state.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    static int touchCount();
    static Touch GetTouch(int index);  // std::out_of_range for a bad index

    // What the platform saw since the last frame, applied in order at the next frame's start.
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    static void QueuePointerDown(Vector2 position, int fingerId = 0);
    static void QueuePointerMove(Vector2 position, int fingerId = 0);
    static void QueuePointerUp(Vector2 position, int fingerId = 0);

    // Called by the frame loop at the start of a frame.
    static void BeginFrame();
};

}  // namespace airport::engine::ui
