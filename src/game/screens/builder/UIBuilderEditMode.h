#pragma once
// The bar shown while the placer's edit mode is on, on a layer over the builder window: its
// "Stash" button stashes the buildable being moved; it is hidden for a kind placed for the first
// time (empty uid) and for a stashed one. Closing the bar's element while a buildable is held
// cancels the placement (the placer watches it).
#include "engine/MonoBehaviour.h"
#include "game/data/core/ScreenLayer.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class Buildable;
namespace engine::ui {
class Canvas;
class Button;
}  // namespace engine::ui

class UIBuilderEditModeStashButton : public engine::MonoBehaviour {
public:
    explicit UIBuilderEditModeStashButton(engine::ui::Button* button) : _button(button) {}
    void Initialize(Buildable* buildable);

protected:
    void Awake() override;

private:
    engine::ui::Button* _button;
};

class UIBuilderEditMode : public engine::MonoBehaviour {
public:
    UIBuilderEditMode(engine::ui::Canvas* canvas, UIBuilderEditModeStashButton* stashButton, bool allowStashing, ScreenLayer layer)
        : _canvas(canvas), _stashButton(stashButton), _allowStashing(allowStashing), _layer(layer) {}
    ~UIBuilderEditMode() override { _subscriptions.Dispose(); }
    static UIBuilderEditMode* CreateInScene();

    virtual void Show();
    virtual void Hide();
    virtual void SetVisible(bool visible);

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void OnOpen();

    engine::ui::Canvas* _canvas;
    UIBuilderEditModeStashButton* _stashButton;
    bool _allowStashing;
    ScreenLayer _layer;
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport
