#pragma once
// The offline-progress popup's animation. Opening: the background fades in and the panel and its
// close control slide up from below the screen, while the gauge shows the share of the offline
// time left. Closing (the close control): the time texts give way to the percentage, the gauge
// fills from empty to full as its outer colour runs along the gradient and the percentage counts up
// to 100 %, punches, then the content fades out and, after a pause, the background; the popup
// then closes. Durations and colours come from the pack's ReconnectionPopupAnimationInfo (none:
// everything at once).
//
// The gauge is a ring drawn from its material's "_Progress" (the filled share, 0..1),
// "_OuterCircleColor" (the fill's colour) and "_InvertGradient" (1: the fill is brightest at its
// leading end, 0: at its start).
#include <cstdint>
#include <memory>

#include "engine/Gradient.h"
#include "engine/Material.h"
#include "engine/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine
namespace platform {
class Tween;
}

class ReconnectionPopupAnimationInfo;
class UIPopup;

class ReconnectionGauge : public engine::ui::MeshGraphic {
public:
    static constexpr const char* kProgress = "_Progress";
    static constexpr const char* kInvertGradient = "_InvertGradient";
    static constexpr const char* kOuterCircleColor = "_OuterCircleColor";
    static constexpr int kSegments = 48;

    engine::Material& material() { return _material; }
    const engine::Material& material() const { return _material; }
    // Writes a parameter and redraws the ring.
    void SetFloat(const char* name, float value);
    void SetColor(const char* name, engine::Color value);
    std::string TypeName() const override { return "ReconnectionGauge"; }

protected:
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

private:
    engine::Material _material{"ReconnectionGauge"};
};

class ReconnectionPopupAnimation : public engine::MonoBehaviour {
public:
    static constexpr float kPunch = 1.15f;

    UIPopup* _reconnectionPopup = nullptr;
    engine::ui::RectTransform* _panelRectTransform = nullptr;
    engine::ui::RectTransform* _closeRectTransform = nullptr;
    ReconnectionGauge* _gaugeMaterial = nullptr;
    engine::ui::Image* _fadeBackgroundImage = nullptr;
    const ReconnectionPopupAnimationInfo* _reconnectionPopupAnimationInfo = nullptr;
    engine::Gradient _gaugeGradient;
    engine::GameObject* _stoppedSimulationText = nullptr;
    engine::GameObject* _clockTime = nullptr;
    engine::GameObject* _clockLeft = nullptr;
    engine::ui::Text* _progressText = nullptr;

    void OpenAnimation(int64_t remainingTimeIRL);
    void InitAnimation();
    // The close control's action: the closing animation, then the popup's Close.
    void CloseAnimation();
    // The share of the offline-time limit left, as the gauge starts.
    float Progress() const;
    // The offline-time limit (real seconds) the share is taken of; 0: the engine's.
    void SetDurationLimit(int64_t seconds) { _durationLimit = seconds; }
    // The closing animation's sequence while it plays (tests step it).
    const std::shared_ptr<platform::Tween>& Closing() const { return _closing; }
    std::string TypeName() const override { return "ReconnectionPopupAnimation"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillTweens();
    int64_t _remainingTimeIRL = 0;
    int64_t _durationLimit = 0;
    engine::ui::CanvasGroup* _canvasGroup = nullptr;
    std::shared_ptr<platform::Tween> _opening, _closing, _gaugeFill, _gaugeColor;
};

}  // namespace airport
