#pragma once
// The element classes the displayer pools (UIElementsDisplayer), and their templates: each an
// object with a rectangle, its own canvas (hidden = canvas disabled), a label and an image, built
// in code until the designers' templates exist. While shown and bound, an element with a frame
// update follows its object through the main camera.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "rx/SerialDisposable.h"
#include "game/scene/ui/UIElement.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/WorldUIElement.h"

namespace airport {
namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class MicroUIConfig;
class Passenger;

// The parts a template gives an element; any may be null.
struct ElementParts {
    engine::ui::Text* label = nullptr;
    engine::ui::Text* secondLabel = nullptr;
    engine::ui::Image* image = nullptr;     // the background or the kind's picture
    engine::ui::Image* gauge = nullptr;     // a filled image
    engine::ui::Image* adGauge = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Button* secondButton = nullptr;
    engine::ui::Button* thirdButton = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::CanvasGroup* secondGroup = nullptr;
};

class WorldCanvasElement : public CanvasUIElement, public WorldUIElement {
public:
    explicit WorldCanvasElement(engine::ui::Canvas* canvas) : CanvasUIElement(canvas) {}
    ElementParts parts;
    const void* Binding() const override { return binding_; }
    std::string ShownText() const override;

protected:
    void Update() override;
    // Each frame while shown.
    virtual void Follow() {}
    void PlaceOver(engine::Vector3 world) { SetPosition(UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(world)); }
    // A buildable binding: its identity, and the buildable while it lives.
    void BindBuildable(const Buildable* buildable);
    Buildable* BoundBuildable() const;
    void Unbind();
    void SetText(const std::string& text);

    const void* binding_ = nullptr;

private:
    engine::Ref<Buildable> buildable_;
};

// ---- Builder ----
class UIElementBuildableInteractiveMenu : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    // The placer's operations behind the three buttons; the builder sets them once it has them
    // (rotate by 90 degrees, cancel the placing, try to place), until then a button does nothing.
    struct Actions {
        std::function<void()> rotate, cancel, confirm;
    };
    static Actions& PlacerActions();
    static engine::Vector3 PositionInUiCircle(engine::Vector3 center, float radius, float angle);
    void Initialize() override;
    void SetBuildable(const Buildable* buildable) override { BindBuildable(buildable); }
    void CanRotate(bool canRotate) override;
    void CanPlace(bool canPlace) override;

protected:
    void Follow() override;

private:
    float radius_ = 0;
};

class UIElementBuildableHoldFeedback : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void SetPosition(engine::Vector2 newScreenPosition) override;
    void UpdateImageFill(float fillPercentage) override;
    float ShownFill() const override;
};

class UIElementEquipmentExpansionInteractiveMenu : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void OverrideButtonActions(std::function<void()> confirm, std::function<void()> cancel) override;
    void CanPlace(bool canPlace) override;
};

class UIElementBuildableName : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { SetText(""); }
    void UpdateContent(const Buildable* buildable);
};

class UIElementBuildableConstructionTimer : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void SetConstructionContent(const Buildable* buildable, BuilderStatus status, const std::string& timer, float gaugeFill) override;
    void PlayAdGaugeAnimation(float startingValue, float endValue) override;
    void RefreshContent();
    float ShownFill() const override;
    int64_t ShownAmount() const override { return static_cast<int64_t>(status_); }
    bool AdGaugePlaying() const { return adTime_ >= 0; }

protected:
    void Follow() override;

private:
    void ApplyStatus(BuilderStatus status);
    BuilderStatus status_ = BuilderStatus::None;
    float adFrom_ = 0, adTo_ = 0, adTime_ = -1;
};

// ---- Over buildings ----
// The focus hint, the missing-truck and closed bubbles: bound and following their buildable.
class UIElementBuildableFollower : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { Unbind(); }
    void SetContent(const Buildable* buildable) override { BindBuildable(buildable); }

protected:
    void Follow() override;
};
// The radar waves play while the hint is shown, from the start again at each new buildable.
class UIElementBuildableFocusHint : public UIElementBuildableFollower {
public:
    using UIElementBuildableFollower::UIElementBuildableFollower;
    engine::ParticleSystem* radarWavesParticleSystem = nullptr;
    void Initialize() override;
    void SetContent(const Buildable* buildable) override;
    void SetVisible(bool visible) override;

private:
    void ResetEffect();
};
class UIElementTruckNotAssigned : public UIElementBuildableFollower {
public:
    using UIElementBuildableFollower::UIElementBuildableFollower;
};
class UIElementBuidableClosed : public UIElementBuildableFollower {
public:
    using UIElementBuildableFollower::UIElementBuildableFollower;
};

class UIElementFuelStationSupply : public UIElementBuildableFollower {
public:
    using UIElementBuildableFollower::UIElementBuildableFollower;
    void SetSupplyContent(const Buildable* buildable, int32_t amountOfSuppliers) override;
    int64_t ShownAmount() const override { return suppliers_; }
    engine::Color ShownColor() const override;

private:
    int32_t suppliers_ = 0;
};

// "+" and the whole units of fuel, green on the positive canvas; transparent on the empty one.
class UIElementFuelDepotStock : public UIElementBuildableFollower {
public:
    using UIElementBuildableFollower::UIElementBuildableFollower;
    engine::ui::Canvas* positiveStockCanvas = nullptr;
    engine::ui::Canvas* emptyStockCanvas = nullptr;
    void SetContent(const Buildable* fuelDepot) override;
    // Read from the depot's twin: at SetContent and each frame while shown.
    void UpdateContent();
    engine::Color ShownColor() const override;

protected:
    void Follow() override;
};

class UIElementGreyModeBubbleInfo : public WorldCanvasElement {
public:
    static constexpr float InnerDisplayTimer = 3.0f;
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { Unbind(); }
    void SetGreyModeContent(const Buildable* buildable, bool expiring) override;

protected:
    void Follow() override;

private:
    bool expiring_ = false;
    float timer_ = 0;
};

class UIElementHygieneBubble : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { Unbind(); }
    void SetVisible(bool visible) override;
    void SetContent(const Buildable* buildable) override;
    void UpdateBubble();
    engine::Color ShownColor() const override;

protected:
    void Follow() override;
};

class UIElementOutsideAoeWarning : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { Unbind(); }
    void SetColor(engine::Color color) override;
    // Binds and places the warning over the buildable.
    void UpdateAoeContent(const Buildable* buildable) override;
    engine::Color ShownColor() const override;
};

// ---- Money ----
class UIElementMoneyEarningFeedback : public WorldCanvasElement {
public:
    static constexpr float TweenAnimationDuration = 0.8f;
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void LaunchAnimation(int64_t moneyEarned) override;
    int64_t ShownAmount() const override { return amount_; }

protected:
    void Follow() override;

private:
    int64_t amount_ = 0;
    float time_ = -1, rise_ = 0;
    engine::Vector2 start_;
};

// The builder's cost and gain bubble: shown while its canvas group blocks input; it fades in,
// then drifts away and fades out, and is free again at the end.
class MicroInformationBuilderBubble : public UIElement, public WorldUIElement {
public:
    ElementParts parts;
    const MicroUIConfig* config = nullptr;  // the pack's; null: the built-in timings
    bool IsVisible() const override;
    void SetVisible(bool visible) override;
    void Initialize() override;
    void SetContent(const Buildable* buildable) override;
    void SetGainContent(engine::Vector3 worldPosition, int64_t amountToDisplay) override;
    const void* Binding() const override { return binding_; }
    std::string ShownText() const override;
    int64_t ShownAmount() const override { return amount_; }
    float Opacity() const;

protected:
    void Update() override;

private:
    void Play(engine::Vector2 screenPoint);
    const void* binding_ = nullptr;
    int64_t amount_ = 0;
    float time_ = -1;
    engine::Vector2 start_;
};

// ---- Vehicles, aircraft, passengers ----
class UIElementVehicleBubbleInfo : public WorldCanvasElement {
public:
    static constexpr float InnerDisplayTimer = 3.0f;
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void SetVehicleContent(IVehicleBubbleSource* truck, const std::string& formattedInfo, float gaugeFill) override;
    float ShownFill() const override;

protected:
    void Follow() override;

private:
    IVehicleBubbleSource* vehicle_ = nullptr;
    float timer_ = 0;
};

class UIScreenAircraftDelay : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void UpdateDelayContent(const IEngineAircraft* aircraft, int64_t delay) override;
    int64_t ShownAmount() const override { return delay_; }
    // "{0:F1}min" of the delay in minutes, in the current culture.
    static std::string DelayText(int64_t delaySeconds);

protected:
    void Follow() override;

private:
    const IEngineAircraft* aircraft_ = nullptr;
    int64_t delay_ = 0;
};

// The bounce of the pins: the image's local y jumps to 20, then goes to 40 over 1 s and back, on
// whole units, for as long as it plays.
class PinBounce {
public:
    void Start() { time_ = 0; }
    void Kill() { time_ = -1; }
    bool Playing() const { return time_ >= 0; }
    // The image's local y after dt more seconds.
    float Step(float dt);

private:
    float time_ = -1;
};

class UIElementGeneralAviationTapToLeave : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override;
    void SetVisible(bool visible) override;
    void SetGeneralAviationContent(IGeneralAviationPinSource* aircraft) override;
    bool Bouncing() const { return bounce_.Playing(); }

protected:
    void Follow() override;

private:
    IGeneralAviationPinSource* aircraft_ = nullptr;
    PinBounce bounce_;
};

class UIElementShopTapToCollect : public WorldCanvasElement {
public:
    using WorldCanvasElement::WorldCanvasElement;
    void Initialize() override { Unbind(); }
    void SetVisible(bool visible) override;
    void SetContent(const Buildable* shop) override;
    bool Bouncing() const { return bounce_.Playing(); }

protected:
    void Follow() override;

private:
    PinBounce bounce_;
};

// A passenger's thought, 1.5 units above it, seen only in the interior view: shown, it hides as
// soon as the exterior view shows. A tap selects the passenger, except in hygiene mode. Its parts:
// the action icon (parts.image), the state icon and its own button (parts.button).
class UIElementPaxThought : public WorldCanvasElement {
public:
    static inline const engine::Vector3 BubbleOffset{0, 1.5f, 0};
    using WorldCanvasElement::WorldCanvasElement;
    ~UIElementPaxThought() override;
    engine::ui::Image* stateIcon = nullptr;
    void Initialize() override;
    void SetVisible(bool visible) override;
    void SetThoughtContent(const PassengerThoughtViewInfo& info) override;
    bool IsBoundToPassengerOf(const PassengerThoughtViewInfo& info) const override;
    void RefreshPosition();
    // The passenger's position plus the offset; false without a living passenger.
    bool GetTargetWordPosition(engine::Vector3& position) const;
    // The button's action.
    void OnBubbleClicked();

protected:
    void Follow() override;
    void OnDestroy() override;

private:
    engine::Ref<Passenger> passenger_;
    rx::SerialDisposable _exteriorViewDisposable;
    int clickListener_ = 0;
    bool listening_ = false;
};

class WorldElementTemplates {
public:
    // The templates of the twenty kinds.
    static std::array<UIElementsDisplayer::Template, UIElementsDisplayer::kKinds> Default(const MicroUIConfig* micro = nullptr);
    // A displayer with the default templates, its container over the whole screen on an overlay
    // canvas, under `parent` (none: a root). Its elements are made at game ready.
    static UIElementsDisplayer* CreateInScene(float thoughtRangeMaximum, const MicroUIConfig* micro = nullptr,
                                              engine::Transform* parent = nullptr);
};

}  // namespace airport
