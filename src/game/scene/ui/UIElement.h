#pragma once
// The world-anchored UI elements' interface and bases: an element is shown or hidden, placed at a
// screen point over its world object, and publishes each visibility it is given. A canvas element
// is shown while its own canvas is enabled.
#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "rx/Observable.h"
#include "rx/Subject.h"

namespace airport {
namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual bool IsVisible() const = 0;
    // Back to empty; called once after creation.
    virtual void Initialize() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(engine::Vector2 newScreenPosition) = 0;
    virtual rx::Observable<bool> OnVisibilityChanged() = 0;
    // The element as its kind's class; null for another class.
    template <class T>
    T* GetBehavior() {
        return dynamic_cast<T*>(this);
    }
};

class UIElement : public engine::MonoBehaviour, public IUIElement {
public:
    rx::Observable<bool> OnVisibilityChanged() override { return visibilityChanged_; }
    void SetVisible(bool visible) override { visibilityChanged_.OnNext(visible); }
    // The element's transform goes to (x, y, 0) in world space (a screen-space canvas's pixels),
    // and its rectangle's pivot to that screen point.
    void SetPosition(engine::Vector2 position) override;

protected:
    void Awake() override;
    engine::ui::RectTransform* Rect() const { return rect_; }

private:
    engine::ui::RectTransform* rect_ = nullptr;
    rx::Subject<bool> visibilityChanged_;
};

class CanvasUIElement : public UIElement {
public:
    explicit CanvasUIElement(engine::ui::Canvas* canvas = nullptr) : canvas_(canvas) {}
    // Publishes even without a canvas.
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    engine::ui::Canvas* Canvas() const { return canvas_; }

private:
    engine::ui::Canvas* canvas_;
};

}  // namespace airport
