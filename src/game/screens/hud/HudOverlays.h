#pragma once
// The HUD overlays that follow a flag: the view switch (a toggle) and the icon of the view in
// use, the simulation overlay of the in-game loading (the back key cannot close it), the canvas
// shown while the offline simulation runs.
#include <optional>
#include <string>

#include "engine/Color.h"

#include "game/data/core/ScreenLayer.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/data/orvelle/ComponentWithReactiveProperty.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class Transform;
}
namespace engine::ui {
class Canvas;
class Image;
class Text;
}  // namespace engine::ui
namespace Orvelle {
class ScreenElement;
}

// The toggle flips the view through the manager and clears the world selection; its two canvases
// show the view the player can switch to (the inside one in the exterior view).
class SwitchViewButton : public Orvelle::BaseToggle {
public:
    SwitchViewButton(engine::ui::Canvas* insideImage, engine::ui::Canvas* outsideImage)
        : insideImage_(insideImage), outsideImage_(outsideImage) {}
    ~SwitchViewButton() override { view_.Dispose(); }

protected:
    void OnValueChanged(bool value) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool viewChangePending_ = false;
    engine::ui::Canvas* insideImage_;
    engine::ui::Canvas* outsideImage_;
    rx::Disposable view_;
};

// The icon of the view in use: the inside image in the interior view, the outside one in the exterior.
class SwitchIconFromView : public engine::MonoBehaviour {
public:
    SwitchIconFromView(engine::ui::Image* insideImage, engine::ui::Image* outsideImage)
        : insideImage_(insideImage), outsideImage_(outsideImage) {}
    ~SwitchIconFromView() override { view_.Dispose(); }

protected:
    void Awake() override;
    void OnDestroy() override { view_.Dispose(); }

private:
    engine::ui::Image* insideImage_;
    engine::ui::Image* outsideImage_;
    rx::Disposable view_;
};

// Opens its element in a new flow on its layer while the in-game loading runs, with a pop guard
// that always refuses; closes it when the loading ends.
class SimulationOverlayActivator : public engine::MonoBehaviour {
public:
    SimulationOverlayActivator(Orvelle::ScreenElement* screenElement, ScreenLayer layer)
        : screenElement_(screenElement), layer_(layer) {}
    ~SimulationOverlayActivator() override {
        loading_.Dispose();
        overScreens_.Dispose();
    }
    void Open();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override {
        loading_.Dispose();
        overScreens_.Dispose();
    }

private:
    // A flow of its own only for requests that hide the screens; requests drawn over the screens
    // (InGameLoading::ShownOverScreens) leave the stack as it is.
    void Refresh();
    Orvelle::ScreenElement* screenElement_;
    ScreenLayer layer_;
    rx::Disposable loading_;
    rx::Disposable overScreens_;
};

// The simulation overlay's animation, following the in-game loading (the value at subscription
// skipped, each change acted on at the end of the next frame): shown, it resets and plays (the
// text only when the loading has one); hidden, it resets. Played on unscaled frame time.
class SimulationOverlayAnimator : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::Image* backgroundImage = nullptr;
        engine::Transform* planetImage = nullptr;
        engine::ui::Image* circleImage = nullptr;
        engine::ui::Text* loadingText = nullptr;
    };
    explicit SimulationOverlayAnimator(Parts parts) : parts_(parts) {}
    ~SimulationOverlayAnimator() override { loading_.Dispose(); }

    engine::Color whiteTransparent{1, 1, 1, 0};
    void StartAnimation(bool showText);
    void StopAnimation() { KillAnimation(); }
    // Back to the start: transparent, the planet at scale 0, nothing playing.
    void KillAnimation();
    bool IsPlaying() const { return playing_; }
    // The state at `seconds` into the play (what Update applies).
    void ApplyAt(float seconds);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { loading_.Dispose(); }

private:
    Parts parts_;
    bool playing_ = false;
    bool showText_ = false;
    float elapsed_ = 0;
    std::optional<bool> pending_;
    int pendingFrame_ = 0;
    rx::Disposable loading_;
};

// The canvas of its object, enabled exactly while the offline simulation runs.
class SimulationRunningActivator : public Orvelle::CanvasEnabler {
protected:
    rx::Observable<bool> PropertyToObserve() override;
};

}  // namespace airport
