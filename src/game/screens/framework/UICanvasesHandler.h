#pragma once
// The shown canvases of the windows and popups, and the updatable objects registered for some of
// them: showing a canvas enables it and runs its updatable's enable hook, hiding it the disable
// hook; every frame each shown canvas's updatable gets its update hook (UICanvasesHandlerDriver
// runs that step). Nothing in the game registers an updatable yet; canvases are held weakly, so a
// freed one is skipped. Main thread only.
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"

namespace airport {
namespace engine::ui {
class Canvas;
}

class UIPopup;
class UIWindow;

// An object updated while its canvas is shown. Whoever registers one unregisters it before it dies.
class IUpdatableCanvas {
public:
    virtual ~IUpdatableCanvas() = default;
    virtual void CustomOnEnable() = 0;
    virtual void CustomOnDisable() = 0;
    virtual void CustomUpdate() = 0;
};

class UICanvasesHandler {
public:
    // Starts both lists empty, reports each window without a canvas, then logs the counts.
    static void Initialize(const std::vector<UIWindow*>& windows, const std::vector<UIPopup*>& popups);
    static void ShowCanvas(engine::ui::Canvas* canvas);
    // Nothing for no canvas.
    static void HideCanvas(engine::ui::Canvas* canvas);
    // Flips the canvas's enabled state (the shown list is left as it is).
    static void ToggleCanvas(engine::ui::Canvas* canvas);
    // The list and the hooks without touching the canvas (for a canvas enabled or disabled by
    // its owner).
    static void CanvasOnEnable(engine::ui::Canvas* canvas);
    static void CanvasOnDisable(engine::ui::Canvas* canvas);

    static void Register(engine::ui::Canvas* canvas, IUpdatableCanvas* updatable);
    static void Unregister(const IUpdatableCanvas* updatable);
    static int RegisteredCount();
    // The shown canvases still alive, in the order shown.
    static std::vector<engine::ui::Canvas*> ShownCanvases();

    // The per-frame step: each shown canvas's updatable, in list order.
    static void Update();
};

// Runs the handler's per-frame step; placed once in the running game's UI.
class UICanvasesHandlerDriver : public engine::MonoBehaviour {
protected:
    void Update() override { UICanvasesHandler::Update(); }
};

}  // namespace airport
