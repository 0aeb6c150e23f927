#include "platform/tweening/Ease.h"

#include <tweeny/easing.h>

namespace airport::platform {

float EaseValue(Ease ease, float p) {
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return E::linear.run(p, 0.0f, 1.0f);
        case Ease::InSine: return E::sinusoidalIn.run(p, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(p, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(p, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(p, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(p, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuint: return E::quinticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuint: return E::quinticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuint: return E::quinticInOut.run(p, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(p, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(p, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(p, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(p, 0.0f, 1.0f);
        case Ease::OutExpo: return E::exponentialOut.run(p, 0.0f, 1.0f);
        case Ease::InBack: return E::backIn.run(p, 0.0f, 1.0f);
    }
    return p;
}

}  // namespace airport::platform
