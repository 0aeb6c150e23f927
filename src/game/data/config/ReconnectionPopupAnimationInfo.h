#pragma once
// The offline-progress popup's designed look: its fades, the gauge's fill, the punch of its
// percentage, the background's colours, and the share of the offline-time limit an absence must
// use for the popup to show.
//
// Content-pack fields: "openFadeDuration", "closeFadeDuration", "gaugeFillDuration",
// "punchScaleDuration", "delayAfterPunchScale" (seconds), "fadeBackgroundColorShow",
// "fadeBackgroundColorHide" ([r, g, b, a]), "showCutoffFactor" (0..1).
#include "engine/Color.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ReconnectionPopupAnimationInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    float OpenFadeDuration() const { return _openFadeDuration; }
    float CloseFadeDuration() const { return _closeFadeDuration; }
    float GaugeFillDuration() const { return _gaugeFillDuration; }
    float PunchScaleDuration() const { return _punchScaleDuration; }
    float DelayAfterPunchScale() const { return _delayAfterPunchScale; }
    engine::Color FadeBackgroundColorShow() const { return _fadeBackgroundColorShow; }
    engine::Color FadeBackgroundColorHide() const { return _fadeBackgroundColorHide; }
    float ShowCutoffFactor() const { return _showCutoffFactor; }

private:
    float _openFadeDuration = 0;
    float _closeFadeDuration = 0;
    float _gaugeFillDuration = 0;
    float _punchScaleDuration = 0;
    float _delayAfterPunchScale = 0;
    engine::Color _fadeBackgroundColorShow{0, 0, 0, 0.55f};
    engine::Color _fadeBackgroundColorHide{0, 0, 0, 0};
    float _showCutoffFactor = 0.5f;
};

}  // namespace airport
