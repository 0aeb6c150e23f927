#pragma once
// A full-screen window. Display closes every popup and pushes the window (into the current flow
// or a new one); when it becomes visible the popups close again, the container records it as the
// current window and sets the header and background from the window's flags, then the shown
// steps run. The tutorial's screen markers and the configuration's open and close events come
// with the tutorial and the screen configurations.
#include <string>
#include <vector>

#include "game/screens/framework/UIScreen.h"

namespace airport {

class UIWindowContainer;

class UIWindow : public UIScreen {
public:
    using UIScreen::UIScreen;

    std::string IconName;
    bool ShowHeader = true;
    bool ShowBackground = true;

    virtual void Display(bool inNewFlow);
    virtual void Hide() { CloseElement(); }
    static UIWindowContainer* Container();

protected:
    void CustomOnEnable() override;
    void CustomOnDisable() override;
};

}  // namespace airport
