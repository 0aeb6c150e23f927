#pragma once
// Test use only: UI input queued at given frames (--test-input), so that the window's tests can
// click the HUD. An event reads "FRAME:click:X,Y" (window pixels from the top left: the pointer
// goes down after that frame and up after the next) or "FRAME:key:escape" (the back key, the same
// way), or "FRAME:open-popup:ID:TAB" (after that frame, what the selection bar's information button
// does for the first placed buildable of configuration id ID: its information popup on the tab, a
// BuildableInfoPopupTab name).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace airport::app {

struct TestInputEvent {
    enum class Kind { Click, Escape, OpenPopup };
    int64_t frame = 0;
    Kind kind = Kind::Click;
    float x = 0, y = 0;
    std::string buildableId;
    int tab = 0;
};

// The event of one text, or none with the reason in `error`.
std::optional<TestInputEvent> ParseTestInput(const std::string& text, std::string& error);

class TestInput {
public:
    explicit TestInput(std::vector<TestInputEvent> events) : events_(std::move(events)) {}
    // After each frame: queues what comes due (the frame just ended counted from 1).
    void AfterFrame();

private:
    std::vector<TestInputEvent> events_;
    int64_t frame_ = 0;
};

}  // namespace airport::app
