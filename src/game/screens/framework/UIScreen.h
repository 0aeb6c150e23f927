#pragma once
// The bases of every full-screen window (UIWindow) and popup (UIPopup): a scene component bound to
// its navigation element. When made, a screen follows its element's visibility, skipping the
// value already published, and turns each change into its shown and hidden hooks. Opening goes
// through the element, with no pop handler and no animation.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "game/data/core/ScreenLayer.h"
#include "rx/Disposable.h"

namespace airport::Orvelle {
class ScreenElement;
}
namespace airport::platform {
class Tween;
}

namespace airport {

enum class ShowMethod { Open = 0, Replace = 1 };

class UIScreen : public engine::MonoBehaviour {
public:
    // The designer's settings: the element (required), its layer and how it opens.
    UIScreen(Orvelle::ScreenElement* element, ScreenLayer layer = ScreenLayer::Popup, ShowMethod showMethod = ShowMethod::Open);
    ~UIScreen() override;

    Orvelle::ScreenElement* Element() const { return element_; }
    ScreenLayer Layer() const { return layer_; }
    bool IsVisible() const;
    bool IsInStack() const;
    bool Initialized() const { return initialized_; }

    // Replace: within the current flow; Open: pushed into it.
    void OpenElement();
    void OpenInNewFlow();
    void CloseElement();

protected:
    virtual void CustomOnEnable() = 0;
    virtual void CustomOnDisable() = 0;
    virtual void InitializeActions() {}
    virtual void OpenActions() {}
    virtual void CloseActions() {}
    // A returned tween plays by itself (the tweening library starts what it makes).
    virtual std::shared_ptr<platform::Tween> OpenAnimation() { return nullptr; }
    virtual std::shared_ptr<platform::Tween> CloseAnimation() { return nullptr; }
    // What the shown hook does for every screen kind: the first time InitializeActions, then
    // OpenActions and OpenAnimation; hidden (only once initialised): CloseActions, CloseAnimation.
    void RunShownSteps();
    void RunHiddenSteps();

    void Awake() override;
    void OnDestroy() override;

private:
    Orvelle::ScreenElement* element_;
    ScreenLayer layer_;
    ShowMethod showMethod_;
    bool initialized_ = false;
    rx::Disposable visibility_;
};

}  // namespace airport
