#pragma once
// A popup. It opens on its own (Open, OpenIfNot) or through the popup container, which lists the
// active popups; closing takes it off the list. Its hooks neither close other popups nor touch the
// header or the background.
#include "game/screens/framework/UIScreen.h"

namespace airport {

class UIPopupContainer;

class UIPopup : public UIScreen {
public:
    using UIScreen::UIScreen;

    virtual void Open() { OpenElement(); }
    virtual void OpenIfNot() {
        if (!IsInStack()) OpenElement();
    }
    virtual void Close();
    static UIPopupContainer* Container();

protected:
    void CustomOnEnable() override { RunShownSteps(); }
    void CustomOnDisable() override { RunHiddenSteps(); }
};

}  // namespace airport
