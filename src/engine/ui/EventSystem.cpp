/*
 * Turns the frame's touches into presses, drags, long presses and taps on UI objects. ProcessFrame
 * keeps one Press per finger from the touch's start to its end; a raycast through the sorted
 * canvases picks the object, and events then climb from it to the nearest ancestor that handles
 * them. Listeners run in the middle of this and may destroy objects, so the state between steps is
 * held in handles and copies.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::engine::ui {

bool EventTrigger::Handles(EventTriggerType type) const {
    return std::any_of(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
}

void EventTrigger::Invoke(EventTriggerType type, const PointerEventData& data) const {
    if (!IsActiveAndEnabled()) return;
    // The loop runs over a copy, so a callback may add listeners without invalidating it; those
    // added run from the next event on.
    const auto entries = entries_;
    for (const auto& e : entries)
        if (e.type == type && e.callback) e.callback(data);
}

namespace {

// A press lasts several frames, and what it went down on may be destroyed meanwhile (a popup closed
// by a timer, a list rebuilt): the objects are held by handle and re-read before each use.
struct Press {
    // The raw pointerPress in here is refreshed from the handle below on each later touch update.
    PointerEventData data;
    Ref<GameObject> pressed;
    Ref<GameObject> dragTarget;
    double startTime = 0;
    // Makes the long press fire once and rules out a tap at the release.
    bool longPressed = false;
};
struct State {
    // Keyed by finger id, so several fingers press and drag independently.
    std::map<int, Press> presses;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("engine.ui.EventSystem", [] { S() = State{}; });

// Appends hits in hierarchy order, a parent before its children and earlier siblings before later
// ones; RaycastAll reverses the list. Each early return drops the whole subtree, not just this
// object.
void Collect(Transform* t, Vector2 point, std::vector<Graphic*>& hits) {
    GameObject* go = t->gameObject();
    if (!go->ActiveSelf()) return;
    if (auto* canvas = go->GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    // A mask hides what lies outside it from rays as well as from the eye.
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->Enabled())
        if (auto* rt = go->GetComponent<RectTransform>(); rt && !rt->ScreenRect().Contains(point)) return;
    for (Graphic* g : go->GetComponents<Graphic>()) {
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        // Skips only this graphic and not the subtree: a group further down with
        // ignoreParentGroups can block rays again.
        if (!EffectiveGroupState(*g).blocksRaycasts) continue;
        if (g->rectTransform()->ScreenRect().Contains(point)) hits.push_back(g);
    }
    for (int i = 0; i < t->ChildCount(); ++i) Collect(t->GetChild(i), point, hits);
}

// Walks up from the object to the first that answers.
template <class F>
GameObject* FindUp(GameObject* from, F answers) {
    // The search starts at the object itself; a null start gives null.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->Parent())
        if (answers(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Only the nearest object whose trigger lists this event type gets the event; it does not climb on
// to triggers higher up.
void Send(GameObject* target, EventTriggerType type, const PointerEventData& data) {
    if (!target) return;
    if (GameObject* owner = FindUp(target, [type](GameObject* go) {
            auto* trigger = go->GetComponent<EventTrigger>();
            return trigger && trigger->Handles(type);
        }))
        owner->GetComponent<EventTrigger>()->Invoke(type, data);
}

// The nearest object with any kind of tap handler takes the tap, so a button inside a larger
// tappable panel wins over the panel. All handlers on that one object respond, in the order below.
void Tap(GameObject* target, const PointerEventData& data) {
    GameObject* handler = FindUp(target, [](GameObject* go) {
        auto* trigger = go->GetComponent<EventTrigger>();
        return go->GetComponent<Button>() || go->GetComponent<Toggle>() || go->GetComponent<InputField>() ||
               (trigger && trigger->Handles(EventTriggerType::PointerClick));
    });
    if (!handler) return;
    if (auto* field = handler->GetComponent<InputField>()) field->Press();
    if (auto* button = handler->GetComponent<Button>()) button->Press();
    if (auto* toggle = handler->GetComponent<Toggle>()) toggle->Press();
    if (auto* trigger = handler->GetComponent<EventTrigger>()) trigger->Invoke(EventTriggerType::PointerClick, data);
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 point) {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because Collect reaches them through their root; listing them
    // too would report their graphics twice.
    for (Canvas* c : Canvas::All())
        if (c->IsActiveAndEnabled() && c->RootCanvas() == c) roots.push_back(c);
    // Stable, so canvases of equal order stay in creation order. With A at order 5 and B and C at
    // 0, created in that sequence, the result is B, C, A; after the reversal A's graphics come
    // first, then C's, then B's.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<Graphic*> hits;
    for (Canvas* c : roots) Collect(c->transform(), point, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* EventSystem::RaycastTop(Vector2 point) {
    const auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    return Input::touchCount() > 0 && RaycastTop(Input::GetTouch(0).position) != nullptr;
}

void EventSystem::ProcessFrame() {
    State& s = S();
    const double now = Time::RealtimeSinceStartupAsDouble();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began) {
            Press press;
            Graphic* hit = RaycastTop(touch.position);
            press.data.position = press.data.pressPosition = touch.position;
            press.data.pointerPress = hit ? hit->gameObject() : nullptr;
            press.pressed = press.data.pointerPress;
            press.startTime = now;
            // Stored before any listener runs, replacing whatever this finger id still held.
            s.presses[touch.fingerId] = press;
            // A press anywhere but on the focused text field ends its typing.
            if (InputField* focused = InputField::Focused())
                if (!press.data.pointerPress || !press.data.pointerPress->transform()->IsChildOf(focused->transform()))
                    InputField::ClearFocus();
            Send(press.data.pointerPress, EventTriggerType::PointerDown, press.data);
            continue;
        }
        auto found = s.presses.find(touch.fingerId);
        // A touch whose start was not recorded, for example because the state was reset meanwhile,
        // is ignored until it begins anew.
        if (found == s.presses.end()) continue;
        Press& press = found->second;
        press.data.delta = touch.deltaPosition;
        press.data.position = touch.position;
        press.data.pointerPress = press.pressed.Get();
        // The distance is measured from the press point, not from the last frame. From (100,100),
        // a move to (106,108) is exactly 10 and no drag yet; (107,108) is about 10.6 and starts
        // one. Once set, dragging stays set, so moving back does not bring the tap back. A press
        // on nothing never drags.
        if (!press.data.dragging && (touch.position - press.data.pressPosition).Magnitude() > kDragThreshold && press.pressed) {
            press.data.dragging = true;
            // Chosen once and kept for the whole drag, so the target goes on receiving it after
            // the finger has left its rectangle.
            press.dragTarget = FindUp(press.pressed.Get(), [](GameObject* go) {
                auto* trigger = go->GetComponent<EventTrigger>();
                return go->GetComponent<ScrollRect>() || (trigger && trigger->Handles(EventTriggerType::Drag)) ||
                       (trigger && trigger->Handles(EventTriggerType::BeginDrag));
            });
            if (GameObject* target = press.dragTarget.Get())
                if (auto* scroll = target->GetComponent<ScrollRect>()) scroll->BeginDrag(press.data);
            Send(press.dragTarget.Get(), EventTriggerType::BeginDrag, press.data);
        }
        // Also runs in the frame the drag starts, but passes on only that frame's movement: what
        // was moved before the threshold is not scrolled.
        if (press.data.dragging && touch.deltaPosition.SqrMagnitude() > 0) {
            if (GameObject* target = press.dragTarget.Get())
                if (auto* scroll = target->GetComponent<ScrollRect>()) scroll->Scroll(touch.deltaPosition);
            Send(press.dragTarget.Get(), EventTriggerType::Drag, press.data);
        }
        // Checked after the drag, so moving past the threshold in the same frame wins, and before
        // the release, so a press from 12.0 first seen ending at 12.5 is a long press and not a
        // tap. A drag may still follow a long press.
        if (!press.data.dragging && !press.longPressed && now - press.startTime >= kLongPressSeconds) {
            press.longPressed = true;
            Send(press.pressed.Get(), EventTriggerType::LongPress, press.data);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            PointerEventData data = press.data;
            // A cancelled touch still sends PointerUp and, if dragging, EndDrag, but never taps.
            const bool tap = !data.dragging && !press.longPressed && touch.phase == TouchPhase::Ended;
            // Copied out because the erase below destroys the entry that press refers to.
            const Ref<GameObject> pressed = press.pressed, dragTarget = press.dragTarget;
            s.presses.erase(found);
            // Each listener may destroy what the next one is sent to.
            data.pointerPress = pressed.Get();
            Send(pressed.Get(), EventTriggerType::PointerUp, data);
            if (data.dragging)
                if (GameObject* target = dragTarget.Get())
                    if (auto* scroll = target->GetComponent<ScrollRect>()) scroll->EndDrag(data);
            if (data.dragging) Send(dragTarget.Get(), EventTriggerType::EndDrag, data);
            data.pointerPress = pressed.Get();
            if (tap && pressed) {
                // A tap counts when released over the object pressed (or a child of it).
                Graphic* over = RaycastTop(touch.position);
                if (over && over->transform()->IsChildOf(pressed->transform())) Tap(pressed.Get(), data);
            }
        }
    }
}

}  // namespace airport::engine::ui
