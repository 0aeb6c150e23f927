/*
 * Turns queued key and pointer events into a snapshot for each frame. The Queue functions only
 * append to one shared queue; BeginFrame drains it in order into the key sets and the touch list,
 * and the getters read those until the next BeginFrame. An event is therefore invisible to the
 * getters until that call.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "base/RuntimeRegistry.h"

namespace airport::engine::ui {
namespace {

enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp };
struct Queued {
    Kind kind;
    KeyCode key = KeyCode::None;
    Vector2 position;
    int finger = 0;
};

struct State {
    std::vector<Queued> queue;
    std::set<KeyCode> held, down, up;
    std::vector<Touch> touches;
};
State& S() {
    static State state;
    return state;
}
// The reset replaces the whole state, so events still queued are dropped along with held keys and
// touches.
const RuntimeReset kReset("engine.ui.Input", [] { S() = State{}; });

// The result points into the vector, so adding or erasing a touch can invalidate it; BeginFrame
// looks the touch up afresh for each event.
Touch* FindTouch(std::vector<Touch>& touches, int finger) {
    for (auto& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().down.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return S().up.contains(key); }
bool Input::GetKey(KeyCode key) { return S().held.contains(key); }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) throw std::out_of_range("Input::GetTouch: no touch of that index");
    return S().touches[index];
}

void Input::QueueKeyDown(KeyCode key) { S().queue.push_back({Kind::KeyDown, key, {}, 0}); }
void Input::QueueKeyUp(KeyCode key) { S().queue.push_back({Kind::KeyUp, key, {}, 0}); }
void Input::QueuePointerDown(Vector2 position, int fingerId) { S().queue.push_back({Kind::PointerDown, KeyCode::None, position, fingerId}); }
void Input::QueuePointerMove(Vector2 position, int fingerId) { S().queue.push_back({Kind::PointerMove, KeyCode::None, position, fingerId}); }
void Input::QueuePointerUp(Vector2 position, int fingerId) { S().queue.push_back({Kind::PointerUp, KeyCode::None, position, fingerId}); }

void Input::BeginFrame() {
    State& s = S();
    s.down.clear();
    s.up.clear();
    // Touches that ended last frame are gone; the others stand still unless moved now.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Taking the queue out first lets a deferred release be pushed onto s.queue while the loop
    // runs; clear() makes sure the moved-from vector is empty.
    const auto queue = std::move(s.queue);
    s.queue.clear();
    for (const Queued& q : queue) {
        switch (q.kind) {
            case Kind::KeyDown:
                // Only a press that newly enters held counts, so a repeated key-down does not
                // raise GetKeyDown again. A press and release in one frame leave the key in both
                // down and up, but not in held.
                if (s.held.insert(q.key).second) s.down.insert(q.key);
                break;
            case Kind::KeyUp:
                if (s.held.erase(q.key) > 0) s.up.insert(q.key);
                break;
            case Kind::PointerDown:
                if (!FindTouch(s.touches, q.finger)) s.touches.push_back(Touch{q.finger, q.position, {}, TouchPhase::Began});
                break;
            case Kind::PointerMove:
                if (Touch* t = FindTouch(s.touches, q.finger)) {
                    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a
                    // delta of 4 + 6 = 10.
                    t->deltaPosition = t->deltaPosition + (q.position - t->position);
                    t->position = q.position;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            case Kind::PointerUp:
                if (Touch* t = FindTouch(s.touches, q.finger)) {
                    t->deltaPosition = t->deltaPosition + (q.position - t->position);
                    t->position = q.position;
                    // A press and release queued for one frame still began: it ends next frame.
                    if (t->phase == TouchPhase::Began) {
                        // Next frame the touch turns Stationary before this release is replayed,
                        // so the other branch ends it. It is first in the emptied queue, and its
                        // position is already applied, so it adds no delta.
                        s.queue.push_back(q);
                    } else {
                        t->phase = TouchPhase::Ended;
                    }
                }
                break;
        }
    }
}

}  // namespace airport::engine::ui
