/*
 * Copies a ramp's name into local text through one subscription, which Init replaces on each call.
 */
#include "game/scene/buildables/airfield/RampReactiveText.h"

namespace airport {

void RampReactiveText::Init(const rx::ReactiveProperty<std::string>& rampName) {
    subscription_.Clear();
    rampName.Subscribe([this](const std::string& name) { text_ = name; }).AddTo(subscription_);
}

}  // namespace airport
