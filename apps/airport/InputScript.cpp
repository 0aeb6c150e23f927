/*
 * Reads a script of timed input and plays it into the input queues. ParseInputScript turns the
 * text into events ordered by frame and leaves their points symbolic. AfterFrame, called once
 * after each frame, counts the frame, finishes what earlier calls began (key ups, pointer ups,
 * drags under way) and then starts the events due. Resolve turns a point into screen pixels
 * counted from the bottom left only when they are needed, because the camera or a UI element may
 * have moved since the script was read.
 */
#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Camera.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuildablePlacer.h"
#include "game/scene/views/aircraft/Aircraft.h"
#if AIRPORT_DEV_TOOLS
#include "game/screens/debug/UIDebugPanel.h"
#endif

namespace airport::app {
namespace {

// Bounds both an event's frame and a drag's N, which keeps sums such as frame_ + 1 far from
// int64_t's limit.
constexpr int64_t kMaxFrame = 100000000;
// Largest absolute value of a coordinate, for pixels, world positions and held offsets alike.
constexpr float kMaxCoordinate = 1000000.0f;
// In pixels: the least a drag moves per frame, the distance at which it counts as arrived, and how
// far it then swings about the target.
constexpr float kStep = 3.0f;

// The whole text must be one number: "12a" and "+5" fail, "1e3" gives 1000. from_chars also reads
// "nan" and "inf", hence the isfinite test. On false, out may already hold a rejected value.
bool Number(std::string_view text, float& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

// Refuses trailing characters and values that overflow int64_t, but sets no range of its own; the
// callers check that.
bool Integer(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Keeps empty parts, so "1,,2" gives three parts and an empty text gives one empty part. Number
// refuses these, which is how a doubled or trailing comma makes a point unreadable.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Checks only the form of a point. Whether it names something, or lies on the screen, is decided
// by Resolve when its frame comes. The prefixed forms are tried first, and what matches none of
// them must be a pixel pair.
std::optional<ScriptPoint> ParsePoint(std::string_view text, std::string& error) {
    ScriptPoint point;
    // Appends to out, so the caller passes an empty vector. The count is checked after the
    // parsing, which lets world: accept two or three numbers.
    auto numbers = [&](std::string_view list, size_t least, size_t most, std::vector<float>& out) {
        for (std::string_view part : Split(list, ',')) {
            float value = 0;
            if (!Number(part, value)) return false;
            out.push_back(value);
        }
        return out.size() >= least && out.size() <= most;
    };
    std::vector<float> values;
    if (text.starts_with("world:")) {
        point.kind = ScriptPoint::Kind::World;
        if (!numbers(text.substr(6), 2, 3, values)) {
            error = "\"" + std::string(text) + "\" is not world:X,Z or world:X,Y,Z";
            return std::nullopt;
        }
        point.x = values[0];
        point.y = values.size() == 3 ? values[1] : 0.0f;
        // The last value is Z in both forms: "world:10,20" gives 10, 0, 20 and "world:10,5,20"
        // gives 10, 5, 20.
        point.z = values.back();
        return point;
    }
    if (text.starts_with("ui:")) {
        point.kind = ScriptPoint::Kind::Ui;
        point.name = std::string(text.substr(3));
        if (point.name.empty()) {
            error = "\"ui:\" names no UI object";
            return std::nullopt;
        }
        return point;
    }
    if (text == "held") {
        point.kind = ScriptPoint::Kind::Held;
        return point;
    }
    if (text == "aircraft") {
        point.kind = ScriptPoint::Kind::Aircraft;
        return point;
    }
    if (text.starts_with("held:")) {
        point.kind = ScriptPoint::Kind::Held;
        if (!numbers(text.substr(5), 2, 2, values)) {
            error = "\"" + std::string(text) + "\" is not held:DX,DZ";
            return std::nullopt;
        }
        point.x = values[0];
        point.z = values[1];
        return point;
    }
    // Negative pixels are refused here; the upper limit depends on the screen size and is left to
    // Resolve.
    if (!numbers(text, 2, 2, values) || values[0] < 0 || values[1] < 0) {
        error = "\"" + std::string(text) + "\" is not a point (X,Y in pixels, world:, ui:, held or aircraft)";
        return std::nullopt;
    }
    point.x = values[0];
    point.y = values[1];
    return point;
}

// Also serves as the parser's check of key names, so a name added here is accepted in scripts at
// once. The word names are case-sensitive.
std::optional<engine::KeyCode> KeyOf(const std::string& name) {
    // Both cases of a letter give one key: the cast takes a letter's key code to be its lowercase
    // character, so "Q" and "q" both become 'q'.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<engine::KeyCode>(name[0] - 'A' + 'a');
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<engine::KeyCode>(name[0]);
    if (name == "escape") return engine::KeyCode::Escape;
    if (name == "return") return engine::KeyCode::Return;
    if (name == "space") return engine::KeyCode::Space;
    return std::nullopt;
}

// An unknown name does nothing, but ParseInputScript has already refused such names.
void SetKey(const std::string& name, bool down) {
    const auto key = KeyOf(name);
    if (!key) return;
    engine::Input::SetKey(*key, down);
    // The back key of a phone reaches the UI's event system through its queue, as in the window.
    if (*key == engine::KeyCode::Escape) {
        if (down)
            engine::ui::Input::QueueKeyDown(engine::ui::KeyCode::Escape);
        else
            engine::ui::Input::QueueKeyUp(engine::ui::KeyCode::Escape);
    }
}

// A single disabled canvas on the element or on an ancestor hides it, so the walk goes up to the
// root. Objects without a canvas do not count against it.
bool CanvasesEnabled(const engine::Transform* t) {
    for (; t; t = t->Parent())
        if (const auto* canvas = t->gameObject()->GetComponent<engine::ui::Canvas>(); canvas && !canvas->Enabled()) return false;
    return true;
}

}  // namespace

// The first bad line refuses the whole script. A text with only blanks and comments gives an empty
// list, not a failure. The error must be empty on entry, because the point checks below read a
// filled one as a reason already given.
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // The cut comes before any parsing, so the text of a type or debug line cannot contain
        // "#".
        if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        // Blank lines are skipped after being counted, so reported line numbers match the script.
        if (parts.empty()) continue;
        auto fail = [&](const std::string& reason) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return std::nullopt;
        };
        ScriptEvent event;
        event.line = lineNumber;
        if (!Integer(parts[0], event.frame) || event.frame < 1 || event.frame > kMaxFrame)
            return fail("the frame must be a whole number from 1 to " + std::to_string(kMaxFrame));
        if (parts.size() < 2) return fail("an action is missing");
        const std::string& action = parts[1];
        // False has two meanings: a wrong number of points leaves error untouched, while an
        // unreadable point fills it. The callers tell them apart by error.empty() and add their
        // own message only in the first case.
        auto points = [&](size_t least, size_t most) -> bool {
            const size_t given = parts.size() - 2;
            if (given < least || given > most) return false;
            for (size_t i = 2; i < parts.size(); ++i) {
                std::string reason;
                auto point = ParsePoint(parts[i], reason);
                if (!point) {
                    error = "line " + std::to_string(lineNumber) + ": " + reason;
                    return false;
                }
                event.points.push_back(*point);
            }
            return true;
        };
        if (action == "key") {
            event.action = ScriptEvent::Action::Key;
            if (parts.size() != 3 || !KeyOf(parts[2])) return fail("key needs one key name (A to Z, escape, return, space)");
            event.key = parts[2];
        } else if (action == "press" || action == "move" || action == "click") {
            event.action = action == "press" ? ScriptEvent::Action::Press : action == "move" ? ScriptEvent::Action::Move : ScriptEvent::Action::Click;
            if (!points(1, 1)) return error.empty() ? fail(action + " needs one point") : std::nullopt;
        } else if (action == "release") {
            event.action = ScriptEvent::Action::Release;
            if (!points(0, 1)) return error.empty() ? fail("release takes at most one point") : std::nullopt;
        } else if (action == "drag") {
            event.action = ScriptEvent::Action::Drag;
            if (parts.size() != 5) return fail("drag needs P Q N");
            // N is checked while it is still the last word; the points helper would otherwise try
            // to read it as a point.
            if (!Integer(parts[4], event.frames) || event.frames < 1 || event.frames > kMaxFrame) return fail("drag's N must be a whole number of frames, 1 or more");
            // With N removed, exactly P and Q remain, so the helper can fail only on an unreadable
            // point and has then set the error.
            parts.pop_back();
            if (!points(2, 2)) return std::nullopt;
        } else if (action == "type") {
            // The rest of the line, blanks around it dropped, is the text.
            event.action = ScriptEvent::Action::Type;
            // Only the frame's digits stand before the action, so the first match is the action
            // word itself, even when the text to type contains "type" again. Searching raw instead
            // of joining the words keeps the blanks inside the text.
            const size_t at = raw.find("type");
            std::string text = raw.substr(at + 4);
            const size_t first = text.find_first_not_of(" \t\r");
            text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
            if (text.size() > engine::ui::InputField::kDefaultCharacterLimit)
                return fail("type's text is longer than " + std::to_string(engine::ui::InputField::kDefaultCharacterLimit) + " bytes");
            event.key = std::move(text);
#if AIRPORT_DEV_TOOLS
        } else if (action == "debug") {
            // The item's name, then the rest of the line (blanks around it dropped) as its text.
            event.action = ScriptEvent::Action::Debug;
            if (parts.size() < 3) return fail("debug needs the name of a debug item");
            event.key = parts[2];
            // The search starts behind the action word so that a name contained in "debug" is not
            // found inside it. For "12 debug bug 5" it starts at 8, finds "bug" at 9 and leaves "
            // 5", trimmed to "5".
            const size_t at = raw.find(parts[2], raw.find("debug") + 5) + parts[2].size();
            std::string text = raw.substr(at);
            const size_t first = text.find_first_not_of(" \t\r");
            event.text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
            if (event.text.size() > engine::ui::InputField::kDefaultCharacterLimit)
                return fail("debug's text is longer than " + std::to_string(engine::ui::InputField::kDefaultCharacterLimit) + " bytes");
#endif
        } else {
            return fail("unknown action \"" + action + "\" (key, press, move, release, click, drag, type" +
#if AIRPORT_DEV_TOOLS
                        ", debug" +
#endif
                        ")");
        }
        events.push_back(std::move(event));
    }
    // Lines may stand in any frame order, and those of one frame keep their script order, which
    // decides what is queued first. Done relies on the last event having the highest frame.
    std::stable_sort(events.begin(), events.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return events;
}

// Gives UI pixels with Y running up from the bottom edge. Each kind of point either fails with its
// own reason or reaches the screen check at the end.
std::optional<engine::Vector2> InputScript::Resolve(const ScriptPoint& point, std::string& error) const {
    const float width = static_cast<float>(engine::ui::Screen::width()), height = static_cast<float>(engine::ui::Screen::height());
    std::optional<engine::Vector2> at;
    auto project = [&](engine::Vector3 world) -> std::optional<engine::Vector2> {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) {
            error = "no main camera to project " + std::to_string(world.x) + "," + std::to_string(world.z) + " with";
            return std::nullopt;
        }
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        // Tested before x and y are used, since a point that is not in front of the camera has no
        // usable place on the screen.
        if (screen.z <= 0) {
            error = "the world point lies behind the camera";
            return std::nullopt;
        }
        return engine::Vector2{screen.x, screen.y};
    };
    switch (point.kind) {
    // Script pixels run down from the top: on a screen 720 high, Y 100 becomes 620.
    case ScriptPoint::Kind::Pixels: at = engine::Vector2{point.x, height - point.y}; break;
    case ScriptPoint::Kind::World:
        at = project({point.x, point.y, point.z});
        if (!at) return std::nullopt;
        break;
    case ScriptPoint::Kind::Held: {
        Buildable* held = BuildablePlacer::CurrentBuildable();
        if (!held) {
            error = "no buildable is being placed or moved";
            return std::nullopt;
        }
        // The offset moves along the ground axes only; the height stays the buildable's own.
        at = project(held->transform()->Position() + engine::Vector3(point.x, 0, point.z));
        if (!at) return std::nullopt;
        break;
    }
    case ScriptPoint::Kind::Aircraft: {
        // The first aircraft object that follows a twin, at its model's middle.
        Aircraft* first = nullptr;
        for (Aircraft* aircraft : engine::Object::FindObjectsOfType<Aircraft>())
            if (aircraft && aircraft->EngineAircraft() && aircraft->gameObject()->ActiveInHierarchy()) {
                first = aircraft;
                break;
            }
        if (!first) {
            error = "no aircraft is on the airfield";
            return std::nullopt;
        }
        at = project(first->transform()->Position());
        if (!at) return std::nullopt;
        break;
    }
    case ScriptPoint::Kind::Ui:
        // The first one so named that is shown; of several, the first on the screen (pooled
        // elements wait off the screen).
        for (engine::ui::RectTransform* rect : engine::Object::FindObjectsOfType<engine::ui::RectTransform>()) {
            if (!rect || rect->gameObject()->Name() != point.name || !rect->gameObject()->ActiveInHierarchy() || !CanvasesEnabled(rect->transform()))
                continue;
            const engine::Vector2 centre = rect->ScreenRect().center();
            // With this variable set, logs the layout of each candidate and its ancestors, to show
            // why a named element is not where a script expects it.
            if (std::getenv("AIRPORT_SCRIPT_DEBUG"))
                for (const engine::Transform* t = rect->transform(); t; t = t->Parent())
                    if (const auto* r = t->gameObject()->GetComponent<engine::ui::RectTransform>())
                        engine::Debug::Log("[Window] " + t->gameObject()->Name() + " anchored " + std::to_string(r->anchoredPosition.x) + "," +
                                           std::to_string(r->anchoredPosition.y) + " size " + std::to_string(r->sizeDelta.x) + "," +
                                           std::to_string(r->sizeDelta.y) + " screen " + std::to_string(r->ScreenRect().x) + "," +
                                           std::to_string(r->ScreenRect().y) + " min " + std::to_string(r->anchorMin.x) + "," +
                                           std::to_string(r->anchorMin.y) + " max " + std::to_string(r->anchorMax.x) + "," + std::to_string(r->anchorMax.y));
            // Keeps the first match as a fallback. If no match is on the screen, the failure then
            // says that the point lies off the screen, not that the name is unknown.
            if (!at) at = centre;
            if (centre.x >= 0 && centre.y >= 0 && centre.x <= width && centre.y <= height) {
                at = centre;
                break;
            }
        }
        if (!at) {
            error = "no active UI object is named \"" + point.name + "\"";
            return std::nullopt;
        }
        break;
    }
    // The edges themselves count as on the screen.
    if (at->x < 0 || at->y < 0 || at->x > width || at->y > height) {
        // Turns Y back to the script's direction: on a screen 720 high, a Y of -80 is reported as
        // 800.
        error = "the point " + std::to_string(at->x) + "," + std::to_string(height - at->y) + " lies off the screen";
        return std::nullopt;
    }
    return at;
}

// True once the last event's frame has been reached and no release or drag is pending. An empty
// script is done from the start.
bool InputScript::Done() const { return drags_.empty() && keysUp_.empty() && pointerUps_.empty() && (events_.empty() || events_.back().frame <= frame_); }

// Call it exactly once per frame, as frame_ is the script's only clock. Releases come before new
// events, so a click at frame 10 lets go before a press at frame 11 goes down. On false, events
// handled earlier in the same call have already been queued.
bool InputScript::AfterFrame(std::string& error) {
    ++frame_;
    // Runs before the SetKey calls below, so that it does not end the key changes made in this
    // call before the next frame can see them.
    if (headless_) engine::Input::NextFrame();
    using engine::ui::Input;
    // Keys pressed last frame come up (the engine's key state holds until set again).
    for (auto it = keysUp_.begin(); it != keysUp_.end();) {
        // A key pressed in call 10 is stored with frame 11 and comes up in call 11.
        if (it->first <= frame_) {
            SetKey(it->second, false);
            it = keysUp_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = pointerUps_.begin(); it != pointerUps_.end();) {
        if (it->first <= frame_) {
            Input::QueuePointerUp(it->second);
            it = pointerUps_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = drags_.begin(); it != drags_.end();) {
        ActiveDrag& drag = *it;
        // With a press at frame 10 and N 5, calls 11 to 14 move the pointer and call 15 releases
        // it where the last move left it. With N 1 the release follows without any move.
        if (frame_ - drag.pressFrame >= drag.event->frames) {
            Input::QueuePointerUp(drag.at);
            it = drags_.erase(it);
            continue;
        }
        // A world or held target is found again each frame: the camera may still be moving.
        {
            // If the target cannot be found in this frame, the drag goes on to the last known one
            // and the reason is dropped. Only a failure at the press stops the run.
            std::string reason;
            if (auto target = Resolve(drag.event->points[1], reason)) drag.target = *target;
        }
        const engine::Vector2 delta = drag.target - drag.at;
        const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        if (!drag.reached && distance > kStep) {
            // Straight on, at least 3 pixels a frame (a twentieth of the way, for long drags).
            const float step = std::max(kStep, distance / 20.0f);
            drag.at = distance <= step ? drag.target : drag.at + delta * (step / distance);
        } else {
            // Stays set, so from here on the pointer keeps to the target even if that moves away.
            // About x 200 it goes to 203, 197, 203 and so on, and the release falls on one of
            // these side points.
            drag.reached = true;
            // About the target, 3 pixels either side, so the finger keeps moving.
            drag.at = drag.target + engine::Vector2{(drag.jitter++ % 2 == 0) ? kStep : -kStep, 0};
        }
        Input::QueuePointerMove(drag.at);
        ++it;
    }
    // Comes after the drag loop, so a drag started here makes its first move in the next call.
    for (const ScriptEvent& event : events_) {
        if (event.frame != frame_) continue;
        // All points are found before anything is queued: a drag whose second point fails never
        // presses at its first.
        std::vector<engine::Vector2> at;
        for (const ScriptPoint& point : event.points) {
            std::string reason;
            auto resolved = Resolve(point, reason);
            if (!resolved) {
                error = "line " + std::to_string(event.line) + " (frame " + std::to_string(event.frame) + "): " + reason;
                return false;
            }
            at.push_back(*resolved);
        }
        engine::Debug::Log("[Window] Script line " + std::to_string(event.line) + " at frame " + std::to_string(frame_));
        switch (event.action) {
        case ScriptEvent::Action::Key:
            SetKey(event.key, true);
            keysUp_.push_back({frame_ + 1, event.key});
            break;
        case ScriptEvent::Action::Press: Input::QueuePointerDown(at[0]); break;
        case ScriptEvent::Action::Move: Input::QueuePointerMove(at[0]); break;
        case ScriptEvent::Action::Release:
            // Without a point the first touch is released where it is; with no touch down the
            // position falls back to 0,0.
            Input::QueuePointerUp(at.empty() ? engine::ui::Input::touchCount() > 0 ? engine::ui::Input::GetTouch(0).position : engine::Vector2{} : at[0]);
            break;
        case ScriptEvent::Action::Click:
            Input::QueuePointerDown(at[0]);
            // The up uses the position found for the down, so an element that moves in between
            // does not shift it.
            pointerUps_.push_back({frame_ + 1, at[0]});
            break;
        case ScriptEvent::Action::Type:
            if (!engine::ui::InputField::ReplaceFocusedText(event.key)) {
                error = "line " + std::to_string(event.line) + " (frame " + std::to_string(event.frame) + "): no text field has the focus";
                return false;
            }
            break;
        case ScriptEvent::Action::Drag:
            Input::QueuePointerDown(at[0]);
            // Keeps a pointer into events_, so that vector must not be changed while a drag runs.
            // The pointer starts at P and has not reached Q.
            drags_.push_back({&event, frame_, at[0], at[1], false, 0});
            break;
        // Without the development tools the parser refuses "debug", so no such event arrives here.
        case ScriptEvent::Action::Debug: {
#if AIRPORT_DEV_TOOLS
            UIDebugPanel* panel = UIDebugPanel::Instance();
            // Reported as it stands when there is no panel, because RunItem is then not called.
            std::string reason = "the game has no debug panel";
            if (!panel || !panel->RunItem(event.key, event.text, reason)) {
                error = "line " + std::to_string(event.line) + " (frame " + std::to_string(event.frame) + "): " + reason;
                return false;
            }
#endif
            break;
        }
        }
    }
    return true;
}

}  // namespace airport::app
