#pragma once
// The widget kinds of the tutorial's UI hooks (the generic levels: services/tutorial/
// FunnelUIComponent.h) and the screen hook. A hook is added to the widget's object with the
// reference it answers for (or given one later with SetReference):
//   FunnelUIButton, FunnelUIToggle, FunnelUICustomToggle   presses raise ButtonClicked; follow Interactable
//   FunnelUIGraphicRaycaster   a whole canvas's input on and off (its canvas group's rays)
//   FunnelUIScrollView         one scroll direction on and off; ScrollToLast scrolls to the bottom
//   FunnelUIImage, FunnelUIRectTransform   hints only
// FunnelGameScreen on a window or popup sets its reference's Opened while the screen is enabled,
// logs "gamescreen_opened" and sets the crash key "Screen".
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/services/tutorial/FunnelUIComponent.h"

namespace airport {

class FunnelGameScreenReference;

class FunnelUIButton : public FunnelUISelectable<engine::ui::Button> {
public:
    using FunnelUISelectable::FunnelUISelectable;
    rx::Observable<rx::Unit> OnClickListener() override;
    std::string TypeName() const override { return "FunnelUIButton"; }
};

class FunnelUIToggle : public FunnelUISelectable<engine::ui::Toggle> {
public:
    using FunnelUISelectable::FunnelUISelectable;
    // Its changes to on only.
    rx::Observable<rx::Unit> OnClickListener() override;
    std::string TypeName() const override { return "FunnelUIToggle"; }
};

class FunnelUICustomToggle : public FunnelUISelectable<CustomToggle> {
public:
    using FunnelUISelectable::FunnelUISelectable;
    bool IsInteractable() const override;
    void EnableComponent() override;
    void DisableComponent() override;
    rx::Observable<rx::Unit> OnClickListener() override;
    std::string TypeName() const override { return "FunnelUICustomToggle"; }
};

// The canvas's input catcher is its group's ray blocking here.
class FunnelUIGraphicRaycaster : public FunnelDeactivatableUIComponent<engine::ui::CanvasGroup, FunnelDeactivatableUIComponentReference> {
public:
    using FunnelDeactivatableUIComponent::FunnelDeactivatableUIComponent;
    bool IsInteractable() const override;
    void EnableComponent() override;
    void DisableComponent() override;
    std::string TypeName() const override { return "FunnelUIGraphicRaycaster"; }
};

class FunnelUIScrollView : public FunnelDeactivatableUIComponent<engine::ui::ScrollRect, FunnelUIListReference> {
public:
    FunnelUIScrollView(FunnelUIListReference* reference = nullptr, bool isHorizontal = false)
        : FunnelDeactivatableUIComponent(reference), _isHorizontal(isHorizontal) {}
    bool IsInteractable() const override;
    void EnableComponent() override;
    void DisableComponent() override;
    bool IsHorizontal() const { return _isHorizontal; }
    std::string TypeName() const override { return "FunnelUIScrollView"; }

protected:
    void RegisterHintListeners() override;
    void OnDestroy() override;

private:
    bool _isHorizontal = false;
    rx::Disposable _scrollDisposable;
    int _scrollListener = 0;  // the scroll changes' relay to the reference
};

class FunnelUIImage : public FunnelUIComponent<engine::ui::Image, FunnelUIComponentReference> {
public:
    using FunnelUIComponent::FunnelUIComponent;
    std::string TypeName() const override { return "FunnelUIImage"; }
};

class FunnelGameScreen : public engine::MonoBehaviour {
public:
    explicit FunnelGameScreen(FunnelGameScreenReference* reference = nullptr) : funnelGameScreenReference(reference) {}
    FunnelGameScreenReference* funnelGameScreenReference = nullptr;
    std::string Id() const;
    void Open();
    void Close();
    void SetCrashlyticsScreenKey();
    std::string TypeName() const override { return "FunnelGameScreen"; }

protected:
    // On a window or popup (a UIScreen on the same object) the screen's visibility opens and closes
    // it; on any other object its own enabling and disabling do.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _followsScreen = false;
    rx::Disposable _visibility;
};

}  // namespace airport
