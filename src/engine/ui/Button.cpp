/*
 * Turns presses and releases of the left mouse button into clicks, polled in Update. The pointer
 * is tested against the object's screen rectangle, which is worked out from a screen size all
 * buttons share; pressed_ carries the start of the press over to the frame of the release.
 */
#include "engine/ui/Button.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {
namespace {

const Vector2 kDefaultScreen{1280, 720};
Vector2 g_screen = kDefaultScreen;
const RuntimeReset kReset("engine.ui.Button", [] { g_screen = kDefaultScreen; });

}  // namespace

void Button::SetScreenSize(Vector2 size) { g_screen = size; }
Vector2 Button::ScreenSize() { return g_screen; }

void Button::Click() {
    if (!interactable) return;
    // A listener may add listeners: only those present at the click run.
    const auto listeners = onClick_;
    for (const auto& listener : listeners) listener();
}

void Button::Update() {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Vector3 mouse = Input::MousePosition();
    const bool over = rect->ScreenRect(g_screen.x, g_screen.y).Contains({mouse.x, mouse.y});
    // The press is handled before the release, so both falling in one frame still make a click.
    if (Input::GetMouseButtonDown(0)) pressed_ = over && interactable;
    if (Input::GetMouseButtonUp(0)) {
        const bool click = pressed_ && over;
        pressed_ = false;
        if (click) Click();
    }
}

}  // namespace airport::engine::ui
