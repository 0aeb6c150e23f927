/*
 * Turns texts of the form FRAME:KIND:REST into events and replays them into the UI's input queue.
 * ParseTestInput checks one text completely, so replay needs no checks of its own.
 * TestInput::AfterFrame, called once after each frame, compares a frame counter with every event;
 * clicks and escape act in two successive calls, down and then up, while a popup opens in one.
 */
#include "TestInput.h"

#include <charconv>

#include "engine/Debug.h"
#include "engine/Vector2.h"
#include "game/data/core/BuildableInfoPopupTab.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngine.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace airport::app {
namespace {

// The whole text must be the number. "12a" is refused, though out then holds 12, and a value too
// large for T is refused as well.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The selection bar's information button for the first placed buildable of the id.
void OpenPopup(const TestInputEvent& event) {
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    if (registry)
        for (Buildable* buildable : std::as_const(registry->Buildables()))
            if (buildable && buildable->BuildableId() == event.buildableId) {
                UIManager::OpenBuildableInformationPopup(buildable, static_cast<BuildableInfoPopupTab>(event.tab));
                return;
            }
    // Also reached when there is no game engine or registry. It only warns, and the run goes on.
    engine::Debug::LogWarning("[TestInput] open-popup: no placed buildable of id " + event.buildableId);
}

}  // namespace

std::optional<TestInputEvent> ParseTestInput(const std::string& text, std::string& error) {
    const std::string_view all(text);
    const size_t first = all.find(':');
    const size_t second = first == std::string_view::npos ? first : all.find(':', first + 1);
    if (second == std::string_view::npos) {
        error = "\"" + text + "\" is not FRAME:click:X,Y or FRAME:key:escape";
        return std::nullopt;
    }
    TestInputEvent event;
    if (!ParseNumber(all.substr(0, first), event.frame) || event.frame < 1 || event.frame > 100000000) {
        error = "\"" + text + "\": the frame must be a whole number from 1 to 100000000";
        return std::nullopt;
    }
    // For "30:click:100,200" the colons are at 2 and 8, so kind is the 5 characters from 3,
    // "click", and rest is "100,200".
    const std::string_view kind = all.substr(first + 1, second - first - 1);
    const std::string_view rest = all.substr(second + 1);
    if (kind == "key" && rest == "escape") {
        event.kind = TestInputEvent::Kind::Escape;
        return event;
    }
    if (kind == "click") {
        const size_t comma = rest.find(',');
        int x = 0, y = 0;
        // Parsing into int refuses fractions. A second comma stays in the Y part and fails there.
        if (comma != std::string_view::npos && ParseNumber(rest.substr(0, comma), x) && ParseNumber(rest.substr(comma + 1), y) &&
            x >= 0 && y >= 0 && x <= 100000 && y <= 100000) {
            event.kind = TestInputEvent::Kind::Click;
            event.x = static_cast<float>(x);
            event.y = static_cast<float>(y);
            return event;
        }
        error = "\"" + text + "\": a click needs X,Y in whole pixels from 0 to 100000";
        return std::nullopt;
    }
    if (kind == "open-popup") {
        // The last colon separates the tab, so an id may contain colons itself: "a:b:General"
        // gives the id "a:b".
        const size_t colon = rest.rfind(':');
        const std::optional<BuildableInfoPopupTab> tab =
            colon == std::string_view::npos ? std::nullopt : ParseBuildableInfoPopupTab(rest.substr(colon + 1));
        // The colon's position is the id's length, so these tests refuse an empty id and one
        // longer than 200 characters.
        if (colon == 0 || !tab || colon > 200) {
            error = "\"" + text + "\": open-popup needs ID:TAB, TAB one of General, Upgrades, Details, Parking";
            return std::nullopt;
        }
        event.kind = TestInputEvent::Kind::OpenPopup;
        event.buildableId = std::string(rest.substr(0, colon));
        event.tab = static_cast<int>(*tab);
        return event;
    }
    error = "\"" + text + "\": the event is click:X,Y, key:escape or open-popup:ID:TAB";
    return std::nullopt;
}

// Events act in list order within a call. For clicks at frames 10 and 11, the one at 10 must be
// listed first if its up is to come before the other's down.
void TestInput::AfterFrame() {
    ++frame_;
    using engine::ui::Input;
    for (const TestInputEvent& event : events_) {
        // An event at frame 10 goes down in call 10 and up in call 11.
        const bool down = event.frame == frame_, up = event.frame + 1 == frame_;
        if (!down && !up) continue;
        if (event.kind == TestInputEvent::Kind::OpenPopup) {
            if (down) OpenPopup(event);
            continue;
        }
        // The UI's points run up from the bottom edge.
        const engine::Vector2 at{event.x, static_cast<float>(engine::ui::Screen::height()) - event.y};
        if (event.kind == TestInputEvent::Kind::Escape) {
            if (down) Input::QueueKeyDown(engine::ui::KeyCode::Escape);
            if (up) Input::QueueKeyUp(engine::ui::KeyCode::Escape);
        } else {
            if (down) Input::QueuePointerDown(at);
            if (up) Input::QueuePointerUp(at);
        }
    }
}

}  // namespace airport::app
