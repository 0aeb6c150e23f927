#pragma once
// Delivers the frame's touches to the UI: a ray from the touch point hits the topmost drawn
// graphic that catches rays (canvases by sorting order, then drawing order; canvas groups that
// block no rays let it through). A press and release on the same object is a tap (a button's
// click, a toggle's flip, an event trigger's PointerClick); a press held still for
// kLongPressSeconds of real time is a long press (no tap follows it); moving more than
// kDragThreshold pixels starts a drag of the nearest scroll view or trigger that takes drags.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector2.h"

namespace airport::engine {
class GameObject;
}

namespace airport::engine::ui {

class Graphic;

enum class EventTriggerType {
    PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4, Drag = 5, Drop = 6,
    Scroll = 7, UpdateSelected = 8, Select = 9, Deselect = 10, Move = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16,
    LongPress = 100,  // this system's own: the press held still
};

struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    GameObject* pointerPress = nullptr;  // the object the press went down on
    bool dragging = false;
};

// The listeners of one object by event type (the engine's event trigger).
class EventTrigger : public Behaviour {
public:
    using Callback = std::function<void(const PointerEventData&)>;
    void AddListener(EventTriggerType type, Callback callback) { entries_.push_back({type, std::move(callback)}); }
    bool Handles(EventTriggerType type) const;
    void Invoke(EventTriggerType type, const PointerEventData& data) const;
    std::string TypeName() const override { return "EventTrigger"; }

private:
    struct Entry {
        EventTriggerType type;
        Callback callback;
    };
    std::vector<Entry> entries_;
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10.0f;
    static constexpr double kLongPressSeconds = 0.5;

    // The topmost graphic a ray at the screen point hits; null for none (the world is below).
    static Graphic* RaycastTop(Vector2 screenPoint);
    // Every graphic the ray hits, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // True while the first touch is over the UI (so world taps can be ignored).
    static bool IsPointerOverGameObject();

    // Called by the frame loop once a frame, after the input was applied.
    static void ProcessFrame();
};

}  // namespace airport::engine::ui
