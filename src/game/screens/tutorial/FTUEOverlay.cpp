/*
 * Draws the tutorial's guidance over a UI element and runs the hint behaviours that ask for it. A
 * behaviour is bound to its settings, triggered at once or after a delay, and then calls the
 * overlay controller, keeping the highlight or arrow frame it gets back so that Clear can close
 * it. The highlight turns the element's screen rectangle into material values, and LayOutVeil
 * reads them back to place four dark pieces around it. Tweens change only the background and
 * contour images, whose colours are copied to the drawn pieces each frame. The highlight and the
 * arrow frame both need Initialize before use.
 */
#include "game/screens/tutorial/FTUEOverlay.h"

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/screens/tutorial/FTUEController.h"
#include "game/services/tutorial/FunnelUIComponent.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"
#include "rx/TimeOperators.h"

namespace airport {

const int FTUEHighlight::Width = engine::Shader::PropertyToID("_Width");
const int FTUEHighlight::Height = engine::Shader::PropertyToID("_Height");
const int FTUEHighlight::RectWidth = engine::Shader::PropertyToID("_RectWidth");
const int FTUEHighlight::RectHeight = engine::Shader::PropertyToID("_RectHeight");
const int FTUEHighlight::RectPosX = engine::Shader::PropertyToID("_RectPosX");
const int FTUEHighlight::RectPosY = engine::Shader::PropertyToID("_RectPosY");
const int FTUEHighlight::MaskAnimation = engine::Shader::PropertyToID("_MaskAnimation");

// ---- highlight ----

FTUEHighlight::FTUEHighlight(const Parts& parts) : _parts(parts) {
    // Without this material _maskMaterial stays null, and OpenHighlight logs an error and shows
    // nothing.
    if (_parts.withMaterial) _ownMaterial = std::make_unique<engine::Material>("FTUEHighlightMask");
}

FTUEHighlight::~FTUEHighlight() = default;

void FTUEHighlight::OnDestroy() { StopContourTweens(); }

// Tweens are killed by the object they animate: the contour's transform for scale, the two images
// for fades.
void FTUEHighlight::StopContourTweens() {
    if (_parts.highlightContour) platform::Tweening::Kill(_parts.highlightContour->transform());
    if (_parts.highlightContourImage) platform::Tweening::Kill(_parts.highlightContourImage);
    if (_parts.backgroundImage) platform::Tweening::Kill(_parts.backgroundImage);
}

// The screen size is read only here, so later openings work with the size found at this point.
void FTUEHighlight::Initialize() {
    _maskMaterial = _ownMaterial.get();
    _screenWidth = static_cast<float>(engine::ui::Screen::width());
    _screenHeight = static_cast<float>(engine::ui::Screen::height());
    // Both colours must be saved before HideHighlight sets the images' alpha to zero; otherwise
    // each opening would restore a transparent colour.
    if (_parts.highlightContourImage) _highlightContourColor = _parts.highlightContourImage->color;
    if (_parts.backgroundImage) _fadeColor = _parts.backgroundImage->color;
    HideHighlight();
}

// Needs a non-null target, which is dereferenced while measuring. The canvas group is made visible
// last, when the contour and the veil are already in place, and an early return leaves it as it
// was.
void FTUEHighlight::OpenHighlight(engine::ui::RectTransform* target, bool animate, bool focus) {
    if (!_maskMaterial) {
        engine::Debug::LogError(kNoMaterialError, this);
        return;
    }
    if (_screenWidth <= 0 || _screenHeight <= 0) {
        engine::Debug::LogError(kScreenSizeError, this);
        return;
    }
    _target = target;
    const MaskRect rect = SetHighlightContourRect();
    if (animate) {
        OpenFtueHighlightAreaAnimation(focus);
        SetMaterialProperties(rect);
    } else {
        OpenFtueHighlightArea(focus);
        SetMaterialProperties(rect);
    }
    if (_parts.canvasGroup) UiGroupExtensions::SetVisible(*_parts.canvasGroup, true);
}

// Returns the clear rectangle as centre and size, and lays the contour around it with a margin. A
// 200 by 100 target centred at (400, 300) gives a mask of 200 by 100 and a contour of 235 by 130
// on the same centre.
FTUEHighlight::MaskRect FTUEHighlight::SetHighlightContourRect() {
    // UI units are screen pixels here (the UI's global scale is 1): the target's rectangle centred
    // on it whatever its pivot.
    const engine::ui::Rect screen = _target->ScreenRect();
    MaskRect r{screen.center().x, screen.center().y, screen.width, screen.height};
    if (_parts.highlightContour) {
        // With both anchors in the parent's lower left corner and a central pivot, the anchored
        // position is the centre itself and sizeDelta is the full size.
        _parts.highlightContour->anchorMin = _parts.highlightContour->anchorMax = {0, 0};
        _parts.highlightContour->pivot = {0.5f, 0.5f};
        _parts.highlightContour->anchoredPosition = {r.x, r.y};
        _parts.highlightContour->sizeDelta = {screen.width + kContourMarginWidth, screen.height + kContourMarginHeight};
    }
    return r;
}

void FTUEHighlight::SetMaterialProperties(MaskRect maskRect) {
    _maskMaterial->SetFloat(Width, _screenWidth);
    _maskMaterial->SetFloat(Height, _screenHeight);
    _maskMaterial->SetFloat(RectWidth, maskRect.width);
    _maskMaterial->SetFloat(RectHeight, maskRect.height);
    _maskMaterial->SetFloat(RectPosX, maskRect.x);
    _maskMaterial->SetFloat(RectPosY, maskRect.y);
    // Places the pieces now, so the new rectangle does not wait for the next LateUpdate.
    LayOutVeil();
}

void FTUEHighlight::ResetMaterialProperties() {
    if (!_maskMaterial) return;
    _maskMaterial->SetFloat(Width, _screenWidth);
    _maskMaterial->SetFloat(Height, _screenHeight);
    // A zero rectangle at the origin makes the upper veil piece cover the whole screen, so hiding
    // relies on the background's alpha being zero, not on the layout.
    for (int id : {RectWidth, RectHeight, RectPosX, RectPosY}) _maskMaterial->SetFloat(id, 0.0f);
    LayOutVeil();
}

void FTUEHighlight::ResetHighlightContour() {
    if (!_parts.highlightContour) return;
    // A scale tween left running would overwrite the scale set below.
    platform::Tweening::Kill(_parts.highlightContour->transform());
    if (_parts.highlightContourImage) platform::Tweening::Kill(_parts.highlightContourImage);
    _parts.highlightContour->transform()->SetLocalScale(engine::Vector3::one());
}

// Undoes the zero alpha left by HideHighlight, so each opening starts from the colours saved in
// Initialize.
void FTUEHighlight::InitializeHighlight() {
    if (_parts.highlightContourImage) _parts.highlightContourImage->color = _highlightContourColor;
    if (_parts.backgroundImage) _parts.backgroundImage->color = _fadeColor;
    ResetHighlightContour();
}

// Fades the contour from its current alpha to 0.5 and back without end; a saved alpha of 1 swings
// between 1 and 0.5. Only killing the image's tween stops it.
void FTUEHighlight::StartPulse() {
    if (!_parts.highlightContourImage) return;
    platform::Tweening::Fade(_parts.highlightContourImage, IdleFade, IdleScaleSpeed)
        ->SetEase(platform::Ease::InOutSine)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void FTUEHighlight::OpenFtueHighlightArea(bool focus) {
    InitializeHighlight();
    // Without focus the surroundings stay undimmed, while the contour still shows and pulses.
    if (_parts.backgroundImage) _parts.backgroundImage->SetAlpha(focus ? _fadeColor.a : 0.0f);
    if (_parts.highlightContour) _parts.highlightContour->transform()->SetLocalScale(ContourScaleAnimation);
    StartPulse();
}

// Shrinks the contour from five times its size to ContourScaleAnimation while the darkening fades
// in, if focus is set. The pulse waits for the shrink to complete.
void FTUEHighlight::OpenFtueHighlightAreaAnimation(bool focus) {
    InitializeHighlight();
    if (_parts.highlightContour) _parts.highlightContour->transform()->SetLocalScale({kOpeningScale, kOpeningScale, kOpeningScale});
    if (_parts.backgroundImage) {
        if (focus) {
            _parts.backgroundImage->SetAlpha(0.0f);
            platform::Tweening::Fade(_parts.backgroundImage, _fadeColor.a, kOpeningDuration);
        } else {
            _parts.backgroundImage->SetAlpha(0.0f);
        }
    }
    // The completion callback holds a reference it can test, because the highlight may be gone by
    // the time the tween ends.
    engine::Ref<FTUEHighlight> self(this);
    if (!_parts.highlightContour) return;
    platform::Tweening::Scale(_parts.highlightContour->transform(), ContourScaleAnimation, kOpeningDuration)
        ->SetEase(platform::Ease::Linear)
        .OnComplete([self] {
            FTUEHighlight* highlight = self.Get();
            if (!highlight) return;
            if (highlight->_maskMaterial) highlight->_maskMaterial->SetFloat(MaskAnimation, 0.0f);
            highlight->StartPulse();
        });
}

void FTUEHighlight::HideHighlight() {
    if (_parts.canvasGroup) UiGroupExtensions::SetVisible(*_parts.canvasGroup, false);
    if (_maskMaterial) _maskMaterial->SetFloat(MaskAnimation, 0.0f);
    // Tweens must stop before the alphas are zeroed, or a running fade would bring the images
    // back.
    StopContourTweens();
    if (_parts.highlightContourImage) _parts.highlightContourImage->SetAlpha(0.0f);
    if (_parts.backgroundImage) _parts.backgroundImage->SetAlpha(0.0f);
    // Comes after the alphas are zeroed, because laying out the veil copies the background's
    // colour to the pieces.
    ResetMaterialProperties();
    ResetHighlightContour();
}

void FTUEHighlight::CloseHighlight() { HideHighlight(); }

void FTUEHighlight::SetSortingOrder(int order) {
    if (!_parts.canvas) return;
    // A nested canvas follows its parent's order unless it overrides sorting, so the order below
    // needs this flag.
    _parts.canvas->overrideSorting = true;
    _parts.canvas->sortingOrder = order;
}

// Repeats the layout each frame because the fades alter only the two source images, and the drawn
// pieces must pick up their current colours.
void FTUEHighlight::LateUpdate() { LayOutVeil(); }

void FTUEHighlight::LayOutVeil() {
    // The mask drawn as four rectangles of the background's colour around the clear one.
    for (engine::ui::Image* piece : _parts.ring)
        if (piece && _parts.highlightContourImage) piece->color = _parts.highlightContourImage->color;
    if (!_maskMaterial) return;
    const float w = _maskMaterial->GetFloat(Width), h = _maskMaterial->GetFloat(Height);
    const float rw = _maskMaterial->GetFloat(RectWidth), rh = _maskMaterial->GetFloat(RectHeight);
    const float cx = _maskMaterial->GetFloat(RectPosX), cy = _maskMaterial->GetFloat(RectPosY);
    const float left = cx - rw / 2, right = cx + rw / 2, bottom = cy - rh / 2, top = cy + rh / 2;
    // The lower and upper pieces span the full width and the side pieces only the clear
    // rectangle's height, so translucent pieces do not overlap and darken twice. On a 1000 by 600
    // screen, a 200 by 100 rectangle centred at (400, 300) gives strips of height 250 below and
    // above, and sides 300 and 500 wide. The max calls keep a size from going negative when the
    // element reaches past the screen's edge.
    const engine::ui::Rect pieces[4] = {
        {0, 0, w, std::max(0.0f, bottom)},
        {0, top, w, std::max(0.0f, h - top)},
        {0, bottom, std::max(0.0f, left), rh},
        {right, bottom, std::max(0.0f, w - right), rh},
    };
    for (int i = 0; i < 4; ++i) {
        engine::ui::Image* piece = _parts.veil[i];
        if (!piece) continue;
        if (_parts.backgroundImage) piece->color = _parts.backgroundImage->color;
        if (auto* rect = piece->GetComponent<engine::ui::RectTransform>()) {
            // Anchors and pivot in the lower left corner let the piece's x and y be used directly
            // as its position.
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->pivot = {0, 0};
            rect->anchoredPosition = {pieces[i].x, pieces[i].y};
            rect->sizeDelta = {pieces[i].width, pieces[i].height};
        }
    }
}

// ---- arrows ----

void FTUEArrowFrame::Initialize() {
    // Must run before SetDirection: with an empty map no arrow is found and nothing is shown.
    _directionArrows = {{Direction::Top, _parts.topArrow},           {Direction::Bottom, _parts.bottomArrow},
                        {Direction::Left, _parts.leftArrow},         {Direction::Right, _parts.rightArrow},
                        {Direction::TopLeft, _parts.topLeftArrow},   {Direction::TopRight, _parts.topRightArrow},
                        {Direction::BottomLeft, _parts.bottomLeftArrow}, {Direction::BottomRight, _parts.bottomRightArrow}};
    for (auto& [direction, arrow] : _directionArrows) SetVisible(arrow, false);
}

void FTUEArrowFrame::SetTarget(engine::ui::RectTransform* target) {
    // A canvas nested in the target's would draw under the highlight's darkening: the frame stays
    // in the overlay and lies over the target's rectangle each frame instead of becoming its child.
    _followed = target;
    if (_parts.target) RectLayoutExtensions::Reset(*_parts.target);
    // Covers the target at once, so the frame is not seen at its old place first.
    LateUpdate();
}

void FTUEArrowFrame::LateUpdate() { RectFollower::Cover(GetComponent<engine::ui::RectTransform>(), _followed.Get()); }

// Does nothing if either rectangle is missing, so a follower whose target is gone stays where it
// last was.
void RectFollower::Cover(engine::ui::RectTransform* own, const engine::ui::RectTransform* target) {
    if (!own || !target) return;
    const engine::ui::Rect screen = target->ScreenRect();
    own->anchorMin = own->anchorMax = {0, 0};
    own->pivot = {0, 0};
    own->anchoredPosition = {screen.x, screen.y};
    own->sizeDelta = {screen.width, screen.height};
}

void RectFollower::LateUpdate() { Cover(GetComponent<engine::ui::RectTransform>(), followed.Get()); }

// Shows one arrow and hides none, so arrows shown earlier stay visible.
void FTUEArrowFrame::SetDirection(Direction direction) { SetVisible(ArrowOf(direction), true); }

void FTUEArrowFrame::SetVisible(FTUEArrow* arrow, bool visible) {
    if (arrow) arrow->gameObject()->SetActive(visible);
}

// Gives null for a direction not in the map, which SetVisible accepts.
FTUEArrow* FTUEArrowFrame::ArrowOf(Direction direction) const {
    auto found = _directionArrows.find(direction);
    return found == _directionArrows.end() ? nullptr : found->second;
}

// ---- hint behaviours ----

FTUEShowHintBehaviour::~FTUEShowHintBehaviour() { _disposable.Dispose(); }

void FTUEShowHintBehaviour::OnDestroy() { _disposable.Dispose(); }

// Has to come before Trigger, which otherwise runs with the defaults: arrow from the top,
// animated, focused and without delay.
void FTUEShowHintBehaviour::Bind(const ActionBehaviourInfo& info) {
    Direction = info.GetDirection();
    Animate = info.Animate();
    Focus = info.Focus();
    DelayDuration = info.DelayDuration();
}

void FTUEShowHintBehaviour::Trigger(FunnelUIComponentAbstract* target) {
    if (DelayDuration > 0) {
        // Both the behaviour and the hooked element can be destroyed during the wait; the
        // references let the callback notice that and do nothing.
        engine::Ref<FTUEShowHintBehaviour> self(this);
        engine::Ref<FunnelUIComponentAbstract> hook(target);
        // A second Trigger during the wait replaces the first timer, so the hint starts once,
        // counted from the later call.
        _disposable.Dispose();
        _disposable = rx::Timer(TimeSpan::FromSeconds(DelayDuration)).Take(1).Subscribe([self, hook](const int64_t&) {
            if (FTUEShowHintBehaviour* behaviour = self.Get(); behaviour && hook) behaviour->ExecuteBehaviour(hook.Get());
        });
        return;
    }
    ExecuteBehaviour(target);
}

void FTUEShowHintBehaviour::Kill() {
    if (!IsAlive() || !gameObject() || !gameObject()->IsAlive()) return;
    // The timer goes first so that a pending start cannot show the hint again after Clear. Destroy
    // comes last because Clear still uses this component's fields.
    _disposable.Dispose();
    Clear();
    engine::Object::Destroy(this);
}

namespace {
engine::ui::RectTransform* RectOf(FunnelUIComponentAbstract* target) {
    return target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
}
}  // namespace

void FTUEShowHintHighlightBehaviour::ExecuteBehaviour(FunnelUIComponentAbstract* target) {
    if (FTUEController* overlay = FTUEController::Instance()) _highlightInstance = overlay->Highlight(RectOf(target), Animate, Focus);
}

// May run before anything was shown, for example when Kill cuts the delay short; the instance is
// then still null.
void FTUEShowHintHighlightBehaviour::Clear() {
    if (FTUEController* overlay = FTUEController::Instance()) overlay->CloseHighlight(_highlightInstance);
    _highlightInstance = nullptr;
}

void FTUEShowHintArrowBehaviour::ExecuteBehaviour(FunnelUIComponentAbstract* target) {
    // The rectangle from the first run is kept, so a later call with another target still points
    // at the first one.
    if (!_rectTransform) _rectTransform = RectOf(target);
    if (FTUEController* overlay = FTUEController::Instance()) _arrowFrameInstance = overlay->ShowArrow(_rectTransform, Direction);
}

void FTUEShowHintArrowBehaviour::Clear() {
    if (FTUEController* overlay = FTUEController::Instance()) overlay->CloseArrowFrame(_arrowFrameInstance);
    _arrowFrameInstance = nullptr;
}

// Keeps no instance, unlike the other two hints, so Clear stops the overlay's waves as a whole.
void FTUEShowHintRadarWaveBehaviour::ExecuteBehaviour(FunnelUIComponentAbstract* target) {
    if (FTUEController* overlay = FTUEController::Instance()) overlay->StartRadarWaves(RectOf(target));
}

void FTUEShowHintRadarWaveBehaviour::Clear() {
    if (FTUEController* overlay = FTUEController::Instance()) overlay->StopRadarWaves();
}

// Returns a function that adds the component, not the component itself. For None or an unlisted
// value the function is empty, and a caller must test it first, since calling an empty
// std::function throws.
FTUEBehaviourComponents::Factory FTUEBehaviourComponents::ComponentOf(ShowHintBehaviourType type) {
    switch (type) {
    case ShowHintBehaviourType::Highlight:
        return [](engine::GameObject& object) -> FTUEShowHintBehaviour* { return object.AddComponent<FTUEShowHintHighlightBehaviour>(); };
    case ShowHintBehaviourType::Arrow:
        return [](engine::GameObject& object) -> FTUEShowHintBehaviour* { return object.AddComponent<FTUEShowHintArrowBehaviour>(); };
    case ShowHintBehaviourType::RadarWaves:
        return [](engine::GameObject& object) -> FTUEShowHintBehaviour* { return object.AddComponent<FTUEShowHintRadarWaveBehaviour>(); };
    case ShowHintBehaviourType::None: break;
    }
    return {};
}

}  // namespace airport
