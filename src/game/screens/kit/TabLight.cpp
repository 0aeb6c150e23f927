#include "game/screens/kit/TabLight.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/screens/kit/DrawingKit.h"

namespace airport {

void TabLight::SetLit(bool lit) {
    lit_ = lit;
    if (image_) image_->color = lit ? kLit : stand_in::kButton;
}

void TabLight::Awake() {
    SetLit(toggle_ && toggle_->isOn());
    if (inUse_) following_ = inUse_->Subscribe([this](const bool& inUse) { SetLit(inUse); });
}

void TabLight::LateUpdate() {
    // A toggle set without notifying its listeners is read as it is.
    if (toggle_ && toggle_->isOn() != lit_) SetLit(toggle_->isOn());
}

}  // namespace airport
