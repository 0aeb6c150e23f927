/*
 * Subscribes the icon to the number of open subwindows and headed windows; the callback captures
 * this, so the subscription is disposed on destruction.
 */
#include "game/screens/framework/BackButtonView.h"

#include "engine/ui/Graphic.h"
#include "game/data/orvelle/ScreenStack.h"

namespace airport {

void BackButtonView::Awake() {
    if (!stack_ || !image_) return;
    subscription_ = Orvelle::OpenedScreenCount(*stack_, {ScreenLayer::Subwindow, ScreenLayer::WindowWithHeader})
                        .Subscribe([this](const int& count) { image_->sprite = count > Threshold() ? backSprite_ : closeSprite_; });
}

}  // namespace airport
