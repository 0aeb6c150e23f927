#pragma once
// A full-screen window. Display closes every popup and pushes the window (into the current flow
// or a new one); when it becomes visible the popups close again, the container records it as the
// current window and sets the header and background from the window's flags, then the shown
// steps run. The tutorial's screen markers and the configuration's open and close events come
// with the tutorial and the screen configurations.
#include <string>
#include <vector>

#include <optional>

#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/UIScreen.h"

namespace airport {
namespace engine::ui {
class Canvas;
}

class HeaderButton;
class UIWindowContainer;

class UIWindow : public UIScreen, public IUIWindow {
public:
    using UIScreen::UIScreen;
    ~UIWindow() override;

    std::string IconName;
    // The header's button that stands for this window (selected while it shows; may be none) and
    // the header buttons shown while it is open.
    HeaderButton* AssociatedButton = nullptr;
    std::vector<HeaderButton*> RelatedHeaderButtons;
    bool ShowHeader = true;
    bool ShowBackground = true;
    // Whether the window's element is one of the window container's (set before it wakes): every
    // full-screen window is, so that leaving for the homepage closes it; the builder's window,
    // which the builder closes itself, is not.
    bool JoinsWindowContainer = true;
    // The window's canvas: the one set here, else the canvas on its own object (none for a window
    // drawn by its children's canvases).
    engine::ui::Canvas* windowCanvas = nullptr;
    engine::ui::Canvas* WindowCanvas() const;

    void Display(bool inNewFlow) override;
    void Hide() override { CloseElement(); }
    bool IsWindowVisible() const override { return IsVisible(); }
    static UIWindowContainer* Container();
    // The name the UI manager opens this window by (a screen registers its window when made).
    void RegisterAs(UIWindowId id);

protected:
    void Awake() override;
    void CustomOnEnable() override;
    void CustomOnDisable() override;
    void OnDestroy() override;

private:
    void LeaveWindowContainer();

    std::optional<UIWindowId> registeredAs_;
    UIWindowContainer* joined_ = nullptr;
};

}  // namespace airport
