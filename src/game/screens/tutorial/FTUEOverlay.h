#pragma once
// The overlay's guidance around a UI element: the highlight (the screen darkened around the
// element, a pulsing contour ringing it), the arrow frames (an arrow pointing at the element from
// one of eight directions) and the hint behaviours that a UI hook adds to its element while its
// reference's hint is up (each asks the overlay for a highlight, an arrow or the radar waves).
//
// The darkening is a mask: its seven values ("_Width", "_Height", "_RectWidth", "_RectHeight",
// "_RectPosX", "_RectPosY", "_MaskAnimation") live on the highlight's material, and the highlight
// draws them as four dark rectangles around a clear one (the renderer's plain shapes; no shader).
#include <functional>
#include <map>
#include <memory>

#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/services/tutorial/FunnelUIComponent.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class Canvas;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui
namespace platform {
class Tween;
}

class FTUEHighlight;
class FTUEArrowFrame;

class FTUEHighlight : public engine::MonoBehaviour {
public:
    static constexpr float IdleFade = 0.5f;
    static constexpr float IdleScaleSpeed = 1.15f;
    static constexpr float kOpeningScale = 5.0f;
    static constexpr float kOpeningDuration = 0.6f;
    static constexpr float kContourMarginWidth = 35.0f;
    static constexpr float kContourMarginHeight = 30.0f;
    static constexpr const char* kNoMaterialError = "No material found for the FTUE Highlight, will not launch the mask + animation";
    static constexpr const char* kScreenSizeError = "Screen size for the FTUE Highlight can't be 0 or negative";
    static const int Width, Height, RectWidth, RectHeight, RectPosX, RectPosY, MaskAnimation;

    struct Parts {
        engine::ui::Canvas* canvas = nullptr;
        engine::ui::CanvasGroup* canvasGroup = nullptr;
        engine::ui::Image* backgroundImage = nullptr;  // the dimming colour; drawn by the four below
        engine::ui::Image* veil[4] = {};               // below, above, left and right of the clear rectangle
        engine::ui::RectTransform* highlightContour = nullptr;
        engine::ui::Image* highlightContourImage = nullptr;  // the contour's colour; drawn by its ring
        engine::ui::Image* ring[4] = {};
        bool withMaterial = true;  // a template without its mask material (tests)
    };
    explicit FTUEHighlight(const Parts& parts);
    ~FTUEHighlight() override;

    engine::Vector3 ContourScaleAnimation{1, 1, 1};

    void Initialize();
    void OpenHighlight(engine::ui::RectTransform* target, bool animate, bool focus);
    void CloseHighlight();
    void SetSortingOrder(int order);
    void HideHighlight();
    void ResetHighlightContour();

    engine::Material* MaskMaterial() const { return _maskMaterial; }
    const Parts& GetParts() const { return _parts; }
    engine::ui::RectTransform* Target() const { return _target; }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct MaskRect {
        float x = 0, y = 0, width = 0, height = 0;
    };
    MaskRect SetHighlightContourRect();
    void SetMaterialProperties(MaskRect maskRect);
    void ResetMaterialProperties();
    void InitializeHighlight();
    void OpenFtueHighlightArea(bool focus);
    void OpenFtueHighlightAreaAnimation(bool focus);
    void StartPulse();
    void StopContourTweens();
    void LayOutVeil();

    Parts _parts;
    std::unique_ptr<engine::Material> _ownMaterial;
    engine::Material* _maskMaterial = nullptr;
    float _screenWidth = 0, _screenHeight = 0;
    engine::Color _highlightContourColor;
    engine::Color _fadeColor;
    engine::ui::RectTransform* _target = nullptr;
};

// Lies over another rectangle's place on the screen, each frame (an overlay piece that follows a
// UI element of another canvas).
class RectFollower : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::RectTransform> followed;
    static void Cover(engine::ui::RectTransform* own, const engine::ui::RectTransform* target);

protected:
    void LateUpdate() override;
};

// Marks one arrow picture of a frame.
class FTUEArrow : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "FTUEArrow"; }
};

class FTUEArrowFrame : public engine::MonoBehaviour {
public:
    struct Parts {
        engine::ui::RectTransform* target = nullptr;  // the inner rectangle the arrows stand around
        FTUEArrow* topArrow = nullptr;
        FTUEArrow* leftArrow = nullptr;
        FTUEArrow* rightArrow = nullptr;
        FTUEArrow* bottomArrow = nullptr;
        FTUEArrow* topLeftArrow = nullptr;
        FTUEArrow* topRightArrow = nullptr;
        FTUEArrow* bottomLeftArrow = nullptr;
        FTUEArrow* bottomRightArrow = nullptr;
    };
    explicit FTUEArrowFrame(const Parts& parts) : _parts(parts) {}

    void Initialize();
    void SetTarget(engine::ui::RectTransform* target);
    void SetDirection(Direction direction);
    void SetVisible(FTUEArrow* arrow, bool visible);
    FTUEArrow* ArrowOf(Direction direction) const;
    engine::ui::RectTransform* Followed() const { return _followed.Get(); }

protected:
    void LateUpdate() override;

private:
    Parts _parts;
    engine::Ref<engine::ui::RectTransform> _followed;
    std::map<Direction, FTUEArrow*> _directionArrows;
};

// A hint behaviour on the hooked element while its hint shows.
class FTUEShowHintBehaviour : public engine::MonoBehaviour, public IFunnelHintBehaviour {
public:
    ~FTUEShowHintBehaviour() override;
    ::airport::Direction Direction = ::airport::Direction::Top;
    bool Animate = true;
    bool Focus = true;
    float DelayDuration = 0.0f;

    void Bind(const ActionBehaviourInfo& info) override;
    // After the delay (tied to this component), or at once without one.
    void Trigger(FunnelUIComponentAbstract* target) override;
    // Cancels a pending start, clears what it showed and removes the component.
    void Kill() override;
    engine::Object* AsObject() override { return this; }
    virtual void ExecuteBehaviour(FunnelUIComponentAbstract* target) = 0;
    virtual void Clear() = 0;

protected:
    void OnDestroy() override;

private:
    rx::Disposable _disposable;
};

class FTUEShowHintHighlightBehaviour : public FTUEShowHintBehaviour {
public:
    void ExecuteBehaviour(FunnelUIComponentAbstract* target) override;
    void Clear() override;
    FTUEHighlight* Instance() const { return _highlightInstance; }

private:
    FTUEHighlight* _highlightInstance = nullptr;
};

class FTUEShowHintArrowBehaviour : public FTUEShowHintBehaviour {
public:
    void ExecuteBehaviour(FunnelUIComponentAbstract* target) override;
    void Clear() override;
    FTUEArrowFrame* Instance() const { return _arrowFrameInstance; }

private:
    engine::ui::RectTransform* _rectTransform = nullptr;
    FTUEArrowFrame* _arrowFrameInstance = nullptr;
};

class FTUEShowHintRadarWaveBehaviour : public FTUEShowHintBehaviour {
public:
    void ExecuteBehaviour(FunnelUIComponentAbstract* target) override;
    void Clear() override;
};

// The behaviour component kind of each hint type (the table of flags is the content's:
// BehaviourMetaData): adds one to the object, or none for None.
class FTUEBehaviourComponents {
public:
    using Factory = std::function<FTUEShowHintBehaviour*(engine::GameObject&)>;
    static Factory ComponentOf(ShowHintBehaviourType type);
};

}  // namespace airport
