#pragma once
// A button: a left click released over its rectangle (pressed over it too) while it is
// interactable calls its listeners in the order they were added. It reads Input each frame;
// the UI framework's event system takes over the dispatch (which element is on top, drags).
#include <functional>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"

namespace airport::engine::ui {

class Button : public MonoBehaviour {
public:
    Button() = default;
    bool interactable = true;
    void AddOnClick(std::function<void()> listener) { onClick_.push_back(std::move(listener)); }
    // Calls the listeners as a click would (and nothing when not interactable).
    void Click();
    bool Pressed() const { return pressed_; }
    std::string TypeName() const override { return "Button"; }

    // The screen the window shows, for the hit test (the window sets it; 1280x720 until then).
    static void SetScreenSize(Vector2 size);
    static Vector2 ScreenSize();

protected:
    void Update() override;

private:
    std::vector<std::function<void()>> onClick_;
    bool pressed_ = false;
};

}  // namespace airport::engine::ui
