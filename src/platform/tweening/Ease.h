#pragma once
// The standard easing curves by name; each maps progress 0..1 to eased progress (0 at 0, 1 at 1).
namespace airport::platform {

enum class Ease {
    Linear = 0,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuint, OutQuint, InOutQuint,
    InQuart, OutQuart, InOutQuart,
    OutBack, OutExpo,
    InBack,
};

float EaseValue(Ease ease, float progress);

}  // namespace airport::platform
