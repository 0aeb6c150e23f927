/*
 * Draws a progress ring as a mesh and runs a popup's opening and closing tweens around it. Opening
 * stores the remaining time, stops whatever still runs, puts the parts in their start state and
 * then builds its tweens, in that order, because the colour tween takes its start from the image.
 * Closing uses the same remaining share as the starting point for the percentage and the ring's
 * colour, and its sequence ends by closing the popup. The tweens hold raw pointers to these
 * objects, so destruction kills them.
 */
#include "game/screens/time/ReconnectionPopupAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/ReconnectionPopupAnimationInfo.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/screens/framework/UIPopup.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::ToPercentageDisplay;
using platform::Tweening;

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(engine::ui::Graphic* graphic, bool shown) {
    if (graphic) graphic->gameObject()->SetActive(shown);
}

// A colour tween of an image, through a 0..1 value between the colour it has and `to`.
std::shared_ptr<platform::Tween> ColorTo(engine::ui::Image* image, engine::Color to, float duration) {
    // The start colour is read when the tween is built, not when it begins to play. Callers
    // therefore put the image in its start state first.
    const engine::Color from = image->color;
    // The getter and setter share this float, which is the tween's position between the two
    // colours; the image itself has no single number to read back.
    auto t = std::make_shared<float>(0.0f);
    return Tweening::To(
        image, [t] { return *t; },
        [image, from, to, t](float v) {
            *t = v;
            image->color = engine::Color::Lerp(from, to, v);
        },
        1.0f, duration);
}

}  // namespace

// ---- the ring ----

void ReconnectionGauge::SetFloat(const char* name, float value) {
    // The mesh is built from the material's values, so a write has to mark the vertices dirty or
    // the ring would keep its old shape.
    _material.SetFloat(name, value);
    SetVerticesDirty();
}

void ReconnectionGauge::SetColor(const char* name, engine::Color value) {
    _material.SetColor(engine::Shader::PropertyToID(name), value);
    SetVerticesDirty();
}

void ReconnectionGauge::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    const engine::ui::Rect r = rectTransform()->ScreenRect();
    const float cx = r.width / 2, cy = r.height / 2;
    // The ring fits the shorter side: a 100 by 80 rect gives an outer radius of 40 and an inner
    // one of 28.8.
    const float outer = std::min(r.width, r.height) / 2;
    const float inner = outer * 0.72f;
    // The share written here comes from Progress(), which doesn't clamp; without the clamp a value
    // above 1 would wind the arc past a full turn.
    const float progress = std::clamp(_material.GetFloat(kProgress), 0.0f, 1.0f);
    const bool invert = _material.GetFloat(kInvertGradient) >= 0.5f;
    const engine::Color fill = _material.GetColor(engine::Shader::PropertyToID(kOuterCircleColor));
    const engine::Color track{color.r * 0.25f, color.g * 0.25f, color.b * 0.3f, color.a};
    // Clockwise from the top: the whole ring's track, then the filled arc over it.
    const auto arc = [&](float from, float to, auto shade) {
        if (to <= from) return;
        // The segment count follows the arc's length, so short and long arcs are equally smooth. A
        // share of 0.25 gives 12 steps, 0.01 rounds up to 1.
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) * kSegments)));
        const int first = vh.currentVertCount();
        for (int i = 0; i <= steps; ++i) {
            const float share = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
            // Share 0 is at the top (pi/2) and the angle falls as the share grows: 0.25 gives
            // angle 0, the right-hand side.
            const float angle = std::numbers::pi_v<float> / 2 - share * 2 * std::numbers::pi_v<float>;
            const engine::Color c = shade(share);
            vh.AddVert(cx + std::cos(angle) * outer, cy + std::sin(angle) * outer, c);
            vh.AddVert(cx + std::cos(angle) * inner, cy + std::sin(angle) * inner, c);
        }
        for (int i = 0; i < steps; ++i) {
            // Vertices come in outer and inner pairs, so a and a+1 belong to one step and a+2 and
            // a+3 to the next. The two triangles close the quad between them, which is why the
            // loop above adds one pair more than there are steps.
            const int a = first + 2 * i;
            vh.AddTriangle(a, a + 1, a + 3);
            vh.AddTriangle(a + 3, a + 2, a);
        }
    };
    arc(0.0f, 1.0f, [&](float) { return track; });
    arc(0.0f, progress, [&](float share) {
        // Brightest at the leading end (inverted) or at the start.
        const float along = progress > 0 ? share / progress : 0.0f;
        // The light runs from 0.6 to 1. Halfway along the filled arc it is 0.8 in both directions;
        // at the leading end it is 1 when inverted and 0.6 when not.
        const float light = 0.6f + 0.4f * (invert ? along : 1.0f - along);
        return engine::Color{fill.r * light, fill.g * light, fill.b * light, fill.a * color.a};
    });
}

// ---- the animation ----

void ReconnectionPopupAnimation::Awake() { _canvasGroup = gameObject()->GetComponent<engine::ui::CanvasGroup>(); }

void ReconnectionPopupAnimation::OnDestroy() { KillTweens(); }

void ReconnectionPopupAnimation::KillTweens() {
    // Two passes: first the handles kept here, then tweens found by their target. Clearing the
    // handles also lets the next CloseAnimation get past its test for a closing still in play.
    for (auto* tween : {&_opening, &_closing, &_gaugeFill, &_gaugeColor}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
    for (engine::Object* target : std::initializer_list<engine::Object*>{_fadeBackgroundImage, _panelRectTransform, _closeRectTransform})
        if (target) Tweening::Kill(target);
}

float ReconnectionPopupAnimation::Progress() const {
    // A limit set on this object wins over the engine's. With 3600 seconds left of 7200 the share
    // is 0.5; a limit of zero or less gives 0 instead of a division by zero.
    const int64_t limit = _durationLimit > 0 ? _durationLimit : GameEngine::SimulationDurationLimit();
    return limit > 0 ? static_cast<float>(_remainingTimeIRL) / static_cast<float>(limit) : 0.0f;
}

void ReconnectionPopupAnimation::OpenAnimation(int64_t remainingTimeIRL) {
    // Stored before InitAnimation, which computes the gauge and the percentage from it.
    _remainingTimeIRL = remainingTimeIRL;
    InitAnimation();
    const ReconnectionPopupAnimationInfo* info = _reconnectionPopupAnimationInfo;
    const float duration = info ? info->OpenFadeDuration() : 0.0f;
    auto sequence = Tweening::CreateSequence();
    // All three tweens start at 0 and run together. Without the info the duration is 0 and the
    // background keeps its present colour.
    if (_fadeBackgroundImage) sequence->Insert(0, ColorTo(_fadeBackgroundImage, info ? info->FadeBackgroundColorShow() : _fadeBackgroundImage->color, duration));
    if (_panelRectTransform) sequence->Insert(0, Tweening::AnchorPos(_panelRectTransform, {0, 0}, duration));
    if (_closeRectTransform) sequence->Insert(0, Tweening::AnchorPos(_closeRectTransform, {0, 0}, duration));
    _opening = sequence;
}

// Undoes what an earlier close left behind, such as the hidden close control, the faded content
// and the text's scale, so that the same object can be opened again.
void ReconnectionPopupAnimation::InitAnimation() {
    KillTweens();
    if (_closeRectTransform) _closeRectTransform->gameObject()->SetActive(true);
    // Has to come before OpenAnimation builds its colour tween, which starts from whatever colour
    // the image has then.
    if (_fadeBackgroundImage && _reconnectionPopupAnimationInfo) _fadeBackgroundImage->color = _reconnectionPopupAnimationInfo->FadeBackgroundColorHide();
    const float below = static_cast<float>(engine::ui::Screen::height());
    if (_panelRectTransform) _panelRectTransform->anchoredPosition = {_panelRectTransform->anchoredPosition.x, below};
    if (_closeRectTransform) _closeRectTransform->anchoredPosition = {_closeRectTransform->anchoredPosition.x, below};
    const float p = Progress();
    if (_progressText) {
        _progressText->SetText(ToPercentageDisplay(p));
        // A punch killed halfway can leave the text scaled.
        _progressText->transform()->SetLocalScale(engine::Vector3::one());
        SetShown(_progressText, false);
    }
    if (_gaugeMaterial) {
        _gaugeMaterial->SetFloat(ReconnectionGauge::kProgress, p);
        _gaugeMaterial->SetFloat(ReconnectionGauge::kInvertGradient, 1);
        _gaugeMaterial->SetColor(ReconnectionGauge::kOuterCircleColor, _gaugeGradient.Evaluate(p));
    }
    if (_canvasGroup) _canvasGroup->alpha = 1;
}

void ReconnectionPopupAnimation::CloseAnimation() {
    if (_closing && _closing->IsActive()) return;  // a second tap while it plays
    // The opening has to stop before the tweens below are built: it moves the same background
    // colour that the closing fade starts from.
    if (_opening) _opening->Kill(true);
    const ReconnectionPopupAnimationInfo* info = _reconnectionPopupAnimationInfo;
    const float fill = info ? info->GaugeFillDuration() : 0.0f;
    const float punch = info ? info->PunchScaleDuration() : 0.0f;
    const float fade = info ? info->CloseFadeDuration() : 0.0f;
    const float delay = info ? info->DelayAfterPunchScale() : 0.0f;

    if (_closeRectTransform) _closeRectTransform->gameObject()->SetActive(false);
    SetShown(_stoppedSimulationText, false);
    SetShown(_clockTime, false);
    SetShown(_clockLeft, false);
    const float p = Progress();
    if (_progressText) {
        SetShown(_progressText, true);
        _progressText->SetText(ToPercentageDisplay(p));
    }
    ReconnectionGauge* gauge = _gaugeMaterial;
    if (gauge) {
        // The fill restarts from empty, while the colour and the percentage start from p. With p
        // at 0.4 the ring goes from 0 to 1 as the text goes from 40 to 100 percent, over the same
        // duration.
        gauge->SetFloat(ReconnectionGauge::kProgress, 0);
        gauge->SetFloat(ReconnectionGauge::kInvertGradient, 1);
        // Side by side: the fill to full, and the outer colour along the gradient from p.
        _gaugeFill = Tweening::To(
            gauge, [gauge] { return gauge->material().GetFloat(ReconnectionGauge::kProgress); },
            [gauge](float v) { gauge->SetFloat(ReconnectionGauge::kProgress, v); }, 1.0f, fill);
        auto shade = std::make_shared<float>(p);
        // Points into this component, so the colour tween must not outlive it; OnDestroy kills it
        // through _gaugeColor.
        const engine::Gradient* gradient = &_gaugeGradient;
        _gaugeColor = Tweening::To(
            gauge, [shade] { return *shade; },
            [gauge, shade, gradient](float v) {
                *shade = v;
                gauge->SetColor(ReconnectionGauge::kOuterCircleColor, gradient->Evaluate(v));
            },
            1.0f, fill);
    }

    // The percentage counts up and punches; then the content fades out and, after a pause, the
    // background; then the popup closes.
    auto sequence = Tweening::CreateSequence();
    engine::ui::Text* text = _progressText;
    if (text) {
        auto shown = std::make_shared<float>(p);
        sequence->Append(Tweening::To(
            text, [shown] { return *shown; },
            [text, shown](float v) {
                *shown = v;
                text->SetText(ToPercentageDisplay(v));
            },
            1.0f, fill));
        sequence->Append(Tweening::PunchScale(text->transform(), {kPunch, kPunch, kPunch}, punch, 0, 0));
    } else {
        // The gauge tweens aren't part of this sequence, so without a text the sequence still has
        // to wait for them.
        sequence->AppendInterval(fill + punch);
    }
    auto out = Tweening::CreateSequence();
    if (engine::ui::CanvasGroup* group = _canvasGroup) {
        engine::GameObject* owner = gameObject();
        out->Insert(0, Tweening::To(
                           owner, [group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 0.0f, fade));
    }
    // The delay counts from the start of the content's fade, not its end. With a fade of 0.2 and a
    // delay of 0.5 the background fades from 0.5 to 0.7 after the punch.
    if (_fadeBackgroundImage && info) out->Insert(delay, ColorTo(_fadeBackgroundImage, info->FadeBackgroundColorHide(), fade));
    out->AppendInterval(0);  // a sequence of nothing still ends
    sequence->Append(out);
    UIPopup* popup = _reconnectionPopup;
    sequence->OnComplete([popup] {
        if (popup) popup->Close();
    });
    _closing = sequence;
}

}  // namespace airport
