/*
 * Switches the button between its back and close sprites by how many subwindows and headed windows
 * are open; exactly Threshold() still shows close.
 */
#include "ui/framework/BackButtonView.h"

#include "engine/ui/Graphic.h"
#include "foundation/orvelle/ScreenStack.h"

namespace airport {

void BackButtonView::Awake() {
    if (!stack_ || !image_) return;
    subscription_ = Orvelle::OpenedScreenCount(*stack_, {ScreenLayer::Subwindow, ScreenLayer::WindowWithHeader})
                        .Subscribe([this](const int& count) { image_->sprite = count > Threshold() ? backSprite_ : closeSprite_; });
}

}  // namespace airport
