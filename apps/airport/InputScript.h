#pragma once
// --input-script FILE: input fed as the window feeds it (the mouse is the first finger), headless
// or with --window. One event a line, "FRAME ACTION [POINTS]", frames counted from GameReady (the
// first frame of play is 1), "#" starts a comment:
//   key NAME       a key down that frame, up the next (A to Z, escape, return, space)
//   press P / move P / release [P] / click P (down that frame, up the next)
//   type TEXT      the focused text field's text replaced by TEXT (the rest of the line), a
//                  keystroke a character; no focused field stops the run
//   drag P Q N     press at P, move every frame by at least 3 pixels straight to Q, then by 3
//                  pixels about Q, release N frames after the press
//   debug NAME [TEXT]  (development builds only) TEXT (the rest of the line) typed in the debug
//                  item's field and the item clicked, as on the debug panel; an item that does not
//                  exist stops the run
// Points: "X,Y" (window pixels from the top left), "world:X,Z" or "world:X,Y,Z" (Y 0 when left
// out), "ui:NAME" (the first active UI object so named), "held" or "held:DX,DZ" (the buildable
// being placed or moved, moved by DX, DZ), "aircraft" (the first aircraft on the airfield). A line that cannot be read refuses the script before
// start-up; a point that names nothing, or lies off the screen, when its frame comes stops the
// run with the reason logged.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vector2.h"

namespace airport::app {

struct ScriptPoint {
    enum class Kind { Pixels, World, Ui, Held, Aircraft };
    Kind kind = Kind::Pixels;
    float x = 0, y = 0, z = 0;  // pixels: x, y; world: x, y, z; held: dx in x, dz in z
    std::string name;           // ui
};

struct ScriptEvent {
    enum class Action { Key, Press, Move, Release, Click, Drag, Type, Debug };
    int64_t frame = 0;
    Action action = Action::Key;
    std::string key;  // key: its name; type: the text; debug: the item's name
    std::string text;  // debug: the text typed in the item's field
    std::vector<ScriptPoint> points;
    int64_t frames = 0;  // drag: the frames from the press to the release
    int line = 0;
};

// The events of a script's text, or none with the reason (line number first) in `error`.
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, std::string& error);

class InputScript {
public:
    explicit InputScript(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
    // Headless, the script also ends each frame's one-frame key changes, which the window does
    // with its own events.
    void SetHeadless(bool headless) { headless_ = headless; }
    // After each frame: queues what comes due for the next one. False (with `error`) when a point
    // could not be found.
    bool AfterFrame(std::string& error);
    bool Done() const;

private:
    std::optional<engine::Vector2> Resolve(const ScriptPoint& point, std::string& error) const;

    struct ActiveDrag {
        const ScriptEvent* event = nullptr;
        int64_t pressFrame = 0;
        engine::Vector2 at;
        engine::Vector2 target;
        bool reached = false;
        int jitter = 0;
    };
    std::vector<ScriptEvent> events_;
    std::vector<ActiveDrag> drags_;
    std::vector<std::pair<int64_t, std::string>> keysUp_;
    std::vector<std::pair<int64_t, engine::Vector2>> pointerUps_;
    int64_t frame_ = 0;
    bool headless_ = false;
};

}  // namespace airport::app
