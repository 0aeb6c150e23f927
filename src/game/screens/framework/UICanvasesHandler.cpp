/*
 * Keeps two process-wide lists, the canvases now shown and the updatable registered for a canvas,
 * and matches them by canvas pointer. Showing or hiding changes the first list and calls the
 * matching hook; the frame step looks up each shown canvas's updatable again. Initialize empties
 * both lists, so a registration has to come after it to last.
 */
#include "game/screens/framework/UICanvasesHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/screens/framework/UIPopup.h"
#include "game/screens/framework/UIWindow.h"

namespace airport {
namespace {

struct Entry {
    engine::Ref<engine::ui::Canvas> canvas;
    IUpdatableCanvas* updatable = nullptr;
};

struct State {
    std::vector<engine::Ref<engine::ui::Canvas>> shown;
    std::vector<Entry> registry;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("screens.UICanvasesHandler", [] { S() = State{}; });

// The canvas must not be null: an entry whose canvas has been freed also yields null and would
// match it.
IUpdatableCanvas* UpdatableOf(const engine::ui::Canvas* canvas) {
    for (const Entry& entry : S().registry)
        if (entry.canvas.Get() == canvas) return entry.updatable;
    return nullptr;
}

}  // namespace

void UICanvasesHandler::Initialize(const std::vector<UIWindow*>& windows, const std::vector<UIPopup*>& popups) {
    State& s = S();
    s.shown.clear();
    s.registry.clear();
    // Only room is made here, 17 places for 12 windows and 5 popups; the lists stay empty until
    // canvases are shown or registered.
    s.shown.reserve(windows.size() + popups.size());
    s.registry.reserve(windows.size() + popups.size());
    for (const UIWindow* window : windows)
        if (window && !window->WindowCanvas()) engine::Debug::LogError("[UICanvasesHandler] " + window->gameObject()->Name() + " has a Missing canvas !");
    engine::Debug::LogVerbose("[UICanvasesHandler] " + std::to_string(windows.size()) + "UI Windows, " + std::to_string(popups.size()) +
                              "UI Popups and " + std::to_string(s.registry.size()) + " updateable canvases found and added.");
}

void UICanvasesHandler::CanvasOnEnable(engine::ui::Canvas* canvas) {
    if (!canvas) return;
    // Nothing checks for a canvas already listed: shown twice, it stands in the list twice and is
    // updated twice a frame, so each show needs its own hide.
    S().shown.emplace_back(canvas);
    if (IUpdatableCanvas* updatable = UpdatableOf(canvas)) updatable->CustomOnEnable();
}

void UICanvasesHandler::CanvasOnDisable(engine::ui::Canvas* canvas) {
    if (!canvas) return;
    auto& shown = S().shown;
    // Takes off the first listing only. The disable hook below runs even when the canvas was not
    // listed.
    if (auto at = std::find_if(shown.begin(), shown.end(), [canvas](const auto& ref) { return ref.Get() == canvas; }); at != shown.end())
        shown.erase(at);
    if (IUpdatableCanvas* updatable = UpdatableOf(canvas)) updatable->CustomOnDisable();
}

void UICanvasesHandler::ShowCanvas(engine::ui::Canvas* canvas) {
    if (!canvas) return;
    // The enable hook runs before the canvas itself is switched on, so it still sees the earlier
    // enabled state.
    CanvasOnEnable(canvas);
    canvas->SetEnabled(true);
}

void UICanvasesHandler::HideCanvas(engine::ui::Canvas* canvas) {
    if (!canvas) return;
    CanvasOnDisable(canvas);
    canvas->SetEnabled(false);
}

void UICanvasesHandler::ToggleCanvas(engine::ui::Canvas* canvas) {
    if (canvas) canvas->SetEnabled(!canvas->Enabled());
}

void UICanvasesHandler::Register(engine::ui::Canvas* canvas, IUpdatableCanvas* updatable) {
    if (!canvas || !updatable) return;
    // A canvas has one updatable at most: registering again replaces the earlier one without
    // calling a hook.
    for (Entry& entry : S().registry)
        if (entry.canvas.Get() == canvas) {
            entry.updatable = updatable;
            return;
        }
    S().registry.push_back({engine::Ref<engine::ui::Canvas>(canvas), updatable});
}

void UICanvasesHandler::Unregister(const IUpdatableCanvas* updatable) {
    // Drops every entry of this updatable, since one object may serve several canvases; the
    // canvases stay in the shown list.
    std::erase_if(S().registry, [updatable](const Entry& entry) { return entry.updatable == updatable; });
}

int UICanvasesHandler::RegisteredCount() { return static_cast<int>(S().registry.size()); }

// The result is a separate vector, so a caller may show or hide canvases while walking it.
std::vector<engine::ui::Canvas*> UICanvasesHandler::ShownCanvases() {
    std::vector<engine::ui::Canvas*> alive;
    for (const auto& ref : S().shown)
        if (engine::ui::Canvas* canvas = ref.Get()) alive.push_back(canvas);
    return alive;
}

void UICanvasesHandler::Update() {
    // A hook may show or hide canvases: the frame walks the list as it was.
    for (engine::ui::Canvas* canvas : ShownCanvases())
        if (IUpdatableCanvas* updatable = UpdatableOf(canvas)) updatable->CustomUpdate();
}

}  // namespace airport
