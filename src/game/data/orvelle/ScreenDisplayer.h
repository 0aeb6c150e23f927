#pragma once
// Shows or hides a canvas from its element's visibility: with a canvas group, alpha, interaction
// and ray blocking; with a canvas, its enabled flag (both when both are set); with neither, its
// own object's active flag.
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport::engine::ui {
class Canvas;
class CanvasGroup;
}  // namespace airport::engine::ui

namespace airport::Orvelle {

class ScreenElement;

class IScreenDisplayer {
public:
    virtual ~IScreenDisplayer() = default;
    virtual ScreenElement* Element() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class ScreenDisplayer : public engine::MonoBehaviour, public IScreenDisplayer {
public:
    ScreenDisplayer(ScreenElement* element, engine::ui::Canvas* canvas = nullptr, engine::ui::CanvasGroup* group = nullptr)
        : element_(element), canvas_(canvas), group_(group) {}
    ~ScreenDisplayer() override { subscription_.Dispose(); }
    ScreenElement* Element() const override { return element_; }
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    void Set(bool visible);
    ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    engine::ui::CanvasGroup* group_;
    rx::Disposable subscription_;
};

}  // namespace airport::Orvelle
