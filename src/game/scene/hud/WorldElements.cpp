/*
 * Drives the interface elements that hover over buildables, vehicles, aircraft and passengers. An
 * element is initialised, bound to its target by a content method and shown; while it is visible,
 * Update calls Follow, which reads the target again, moves the element over it and, in several
 * kinds, hides it once its reason has ended. The base keeps the binding and the shared parts, and
 * parts may be null, so they are tested before use. MicroInformationBuilderBubble stands apart,
 * with its own Update and a canvas group instead of a canvas.
 */
#include "game/scene/hud/WorldElements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MicroUIConfig.h"
#include "game/data/core/Colors.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/StringExtensions.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableWithEngineEquivalent.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EngineObject.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

const engine::Color kRed{1, 0, 0, 1};
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kCyan{0, 1, 1, 1};
const engine::Color kTransparent{1, 1, 1, 0};

std::string Separated(int64_t value) { return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(value); }

float Dt() { return engine::Time::DeltaTime(); }

// Maps 0..1 to 0..1, slow at both ends: 0.25 gives 0.0625 and 0.5 gives 0.5.
float InOutCubic(float t) { return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2; }
// Fast at first, then settling: 0.2 already gives about 0.67.
float OutQuint(float t) { return 1 - std::pow(1 - t, 5.0f); }

}  // namespace

// ---- The common base ----

std::string WorldCanvasElement::ShownText() const { return parts.label ? parts.label->text() : std::string(); }

// A hidden element does not follow, so the timers counted in Follow stand still while it is
// hidden.
void WorldCanvasElement::Update() {
    if (IsVisible()) Follow();
}

// Two records of the same target: binding_ is the bare address, and buildable_ the handle that is
// resolved at each use. The const is cast away because taps later call methods that change the
// buildable, such as Activate.
void WorldCanvasElement::BindBuildable(const Buildable* buildable) {
    binding_ = buildable;
    buildable_ = engine::Ref<Buildable>(const_cast<Buildable*>(buildable));
}

// A null binding_ is enough to give null here, whatever buildable_ still holds.
Buildable* WorldCanvasElement::BoundBuildable() const { return binding_ ? buildable_.Get() : nullptr; }

void WorldCanvasElement::Unbind() {
    binding_ = nullptr;
    buildable_.Reset();
}

// Follow methods pass their text every frame, often unchanged; the comparison spares the label a
// rewrite.
void WorldCanvasElement::SetText(const std::string& text) {
    if (parts.label && parts.label->text() != text) parts.label->SetText(text);
}

// ---- Builder menu ----

UIElementBuildableInteractiveMenu::Actions& UIElementBuildableInteractiveMenu::PlacerActions() {
    // One set of actions shared by every menu and made at the first call. It is returned by
    // reference, so assigning to a field sets what the menus' buttons run.
    static Actions actions;
    return actions;
}

// The angle is in degrees, counterclockwise from the right. Radius 80 at 120 degrees around the
// origin gives about (-40, 69.3).
engine::Vector3 UIElementBuildableInteractiveMenu::PositionInUiCircle(engine::Vector3 center, float radius, float angle) {
    const float radians = angle * 3.14159265358979f / 180.0f;
    return {center.x + radius * std::cos(radians), center.y + radius * std::sin(radians), center.z};
}

namespace {
void PlaceButton(engine::ui::Button* button, engine::Vector3 at) {
    if (!button) return;
    if (auto* rect = button->gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition = {at.x, at.y};
}
}  // namespace

void UIElementBuildableInteractiveMenu::Initialize() {
    Unbind();
    auto* rect = gameObject()->GetComponent<RectTransform>();
    // The radius has to be known before CanRotate, which places the buttons with it. Without a
    // rectangle it is 0 and the buttons meet at the centre.
    radius_ = rect ? rect->ScreenRect().height : 0.0f;
    CanRotate(true);
    // The listener holds a pointer to the field, not the function in it, so an action assigned
    // after Initialize is still the one run. An empty action is skipped.
    auto wire = [](engine::ui::Button* button, std::function<void()> Actions::*action) {
        if (!button) return;
        // Initialize can run again on the same element; without this removal one tap would run the
        // action once for each run.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([action] {
            if (const auto& run = PlacerActions().*action) run();
        });
    };
    wire(parts.button, &Actions::rotate);
    wire(parts.secondButton, &Actions::cancel);
    wire(parts.thirdButton, &Actions::confirm);
}

// Keeps the visible buttons symmetric about the top of the circle: rotate, cancel and confirm at
// 120, 90 and 60 degrees, or cancel and confirm alone at 105 and 75.
void UIElementBuildableInteractiveMenu::CanRotate(bool canRotate) {
    if (parts.button) parts.button->gameObject()->SetActive(canRotate);
    PlaceButton(parts.button, PositionInUiCircle({}, radius_, 120));
    PlaceButton(parts.secondButton, PositionInUiCircle({}, radius_, canRotate ? 90.0f : 105.0f));
    PlaceButton(parts.thirdButton, PositionInUiCircle({}, radius_, canRotate ? 60.0f : 75.0f));
}

void UIElementBuildableInteractiveMenu::CanPlace(bool canPlace) {
    if (parts.thirdButton) parts.thirdButton->interactable = canPlace;
}

void UIElementBuildableInteractiveMenu::Follow() {
    // The scene object, which the finger drags: a kind's twin only takes its place once it is placed.
    if (Buildable* buildable = BoundBuildable()) PlaceOver(buildable->transform()->Position());
}

// ---- Hold circle ----

void UIElementBuildableHoldFeedback::Initialize() {
    if (parts.gauge) parts.gauge->fillAmount = 0;
}

void UIElementBuildableHoldFeedback::SetPosition(engine::Vector2 newScreenPosition) {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    const float height = rect ? rect->ScreenRect().height : 0.0f;
    // Lifted by the circle's own height, clear of the point being held: with a height of 56, a
    // point at y 300 puts the circle at 356.
    WorldCanvasElement::SetPosition({newScreenPosition.x, newScreenPosition.y + height});
}

void UIElementBuildableHoldFeedback::UpdateImageFill(float fillPercentage) {
    // The small addition makes a sliver show from the very start. ShownFill returns the raised
    // value, so an input of 0.5 reads back as 0.52.
    if (parts.gauge) parts.gauge->fillAmount = fillPercentage + 0.02f;
}

float UIElementBuildableHoldFeedback::ShownFill() const { return parts.gauge ? parts.gauge->fillAmount : 0.0f; }

// ---- Expansion menu ----

void UIElementEquipmentExpansionInteractiveMenu::Initialize() {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    // Confirm goes to the right and cancel to the left, each two thirds of the height from the
    // centre.
    const float radius = rect ? rect->ScreenRect().height * 2.0f / 3.0f : 0.0f;
    PlaceButton(parts.thirdButton, {radius, 0, 0});
    PlaceButton(parts.secondButton, {-radius, 0, 0});
}

// Replaces whatever the two buttons did before. An empty function leaves its button without an
// action rather than with the old one.
void UIElementEquipmentExpansionInteractiveMenu::OverrideButtonActions(std::function<void()> confirm, std::function<void()> cancel) {
    if (parts.thirdButton) {
        parts.thirdButton->onClick.RemoveAllListeners();
        if (confirm) parts.thirdButton->onClick.AddListener(std::move(confirm));
    }
    if (parts.secondButton) {
        parts.secondButton->onClick.RemoveAllListeners();
        if (cancel) parts.secondButton->onClick.AddListener(std::move(cancel));
    }
}

void UIElementEquipmentExpansionInteractiveMenu::CanPlace(bool canPlace) {
    if (parts.thirdButton) parts.thirdButton->interactable = canPlace;
}

// ---- Name tag ----

void UIElementBuildableName::UpdateContent(const Buildable* buildable) {
    BindBuildable(buildable);
    SetText(buildable ? buildable->BuildableName() : std::string());
}

// ---- Construction timer ----

void UIElementBuildableConstructionTimer::Initialize() {
    Unbind();
    SetText("");
    status_ = BuilderStatus::None;
    // A negative time means that no ad animation is running. The gauge is enabled again below
    // because a running animation would have left it disabled.
    adTime_ = -1;
    if (parts.gauge) {
        parts.gauge->fillAmount = 0;
        parts.gauge->SetEnabled(true);
    }
    if (parts.adGauge) parts.adGauge->fillAmount = 0;
    if (parts.button) {
        parts.button->onClick.RemoveAllListeners();
        // The buildable is looked up at the tap, not captured, so a tap after the binding has
        // ended does nothing.
        parts.button->onClick.AddListener([this] {
            if (Buildable* buildable = BoundBuildable()) buildable->Activate();
        });
    }
}

void UIElementBuildableConstructionTimer::SetConstructionContent(const Buildable* buildable, BuilderStatus status, const std::string& timer,
                                                                 float gaugeFill) {
    // Bound first, because ApplyStatus asks the bound buildable whether feedback may be shown.
    BindBuildable(buildable);
    SetText(timer);
    if (parts.gauge) parts.gauge->fillAmount = gaugeFill;
    ApplyStatus(status);
}

void UIElementBuildableConstructionTimer::RefreshContent() {
    Buildable* buildable = BoundBuildable();
    if (!buildable) return;
    SetText(buildable->ConstructionTimeLeftAsString());
    if (parts.gauge) parts.gauge->fillAmount = buildable->ConstructionTimeLeftAsFill();
    ApplyStatus(buildable->CurrentBuilderStatus());
}

// Shows the button group when ready to activate and the gauge group during construction. With
// feedback off, both are transparent but the element stays visible and bound, so it keeps
// following and reappears when feedback returns. Any other status hides and resets the element.
void UIElementBuildableConstructionTimer::ApplyStatus(BuilderStatus status) {
    status_ = status;
    const Buildable* buildable = BoundBuildable();
    const bool feedback = buildable && buildable->EnableUiFeedback();
    // Blocking of taps follows interactable, so a transparent group does not catch taps meant for
    // the group it overlaps.
    auto set = [](engine::ui::CanvasGroup* group, float alpha, bool interactable) {
        if (!group) return;
        group->alpha = alpha;
        group->interactable = interactable;
        group->blocksRaycasts = interactable;
    };
    if (status == BuilderStatus::ReadyToActivate) {
        set(parts.secondGroup, feedback ? 1.0f : 0.0f, feedback);
        set(parts.group, 0.0f, false);
        if (parts.button) parts.button->interactable = feedback;
    } else if (status == BuilderStatus::BeingConstructed) {
        set(parts.group, feedback ? 1.0f : 0.0f, false);
        set(parts.secondGroup, 0.0f, false);
        if (parts.button) parts.button->interactable = false;
    } else {
        SetVisible(false);
        // This also unbinds, so a caller must not count on the binding after ApplyStatus returns.
        Initialize();
    }
}

void UIElementBuildableConstructionTimer::PlayAdGaugeAnimation(float startingValue, float endValue) {
    // The normal gauge is only disabled: RefreshContent keeps writing its fill, so it is up to
    // date when Follow enables it again after one second.
    if (parts.gauge) parts.gauge->SetEnabled(false);
    adFrom_ = startingValue;
    adTo_ = endValue;
    adTime_ = 0;
    if (parts.adGauge) parts.adGauge->fillAmount = startingValue;
}

float UIElementBuildableConstructionTimer::ShownFill() const { return parts.gauge ? parts.gauge->fillAmount : 0.0f; }

void UIElementBuildableConstructionTimer::Follow() {
    // Comes before the buildable test, so the animation finishes even when the binding is gone.
    // Going from 0.2 to 0.7, the ad gauge stands at about 0.54 after 0.2 seconds.
    if (adTime_ >= 0) {
        adTime_ = std::min(1.0f, adTime_ + Dt());
        if (parts.adGauge) parts.adGauge->fillAmount = adFrom_ + (adTo_ - adFrom_) * OutQuint(adTime_);
        if (adTime_ >= 1.0f) {
            adTime_ = -1;
            if (parts.gauge) parts.gauge->SetEnabled(true);
            if (parts.adGauge) parts.adGauge->fillAmount = 0;
        }
    }
    Buildable* buildable = BoundBuildable();
    if (!buildable) return;
    // Placing comes before refreshing because the refresh may find construction over, hide the
    // element and unbind it.
    PlaceOver(buildable->GetBuildablePosition());
    RefreshContent();
}

// ---- Followers over buildings ----

void UIElementBuildableFollower::Follow() {
    if (Buildable* buildable = BoundBuildable()) PlaceOver(buildable->GetBuildablePosition());
}

void UIElementBuildableFocusHint::ResetEffect() {
    if (!radarWavesParticleSystem || !radarWavesParticleSystem->IsAlive()) return;
    radarWavesParticleSystem->Stop();
}

void UIElementBuildableFocusHint::Initialize() {
    Unbind();
    ResetEffect();
}

void UIElementBuildableFocusHint::SetContent(const Buildable* buildable) {
    BindBuildable(buildable);
    ResetEffect();
}

void UIElementBuildableFocusHint::SetVisible(bool visible) {
    // The base call comes first and is made in every case; the waves are then started or stopped
    // to match, if there are any.
    UIElementBuildableFollower::SetVisible(visible);
    if (!radarWavesParticleSystem || !radarWavesParticleSystem->IsAlive()) return;
    if (visible)
        radarWavesParticleSystem->Play();
    else
        radarWavesParticleSystem->Stop();
}

void UIElementFuelStationSupply::SetSupplyContent(const Buildable* buildable, int32_t amountOfSuppliers) {
    BindBuildable(buildable);
    suppliers_ = amountOfSuppliers;
    SetText(std::to_string(amountOfSuppliers));
    // No supplier is shown in red, one or more in green.
    const engine::Color color = amountOfSuppliers < 1 ? kRed : kGreen;
    if (parts.label) parts.label->color = color;
    if (parts.image) parts.image->color = color;
}

engine::Color UIElementFuelStationSupply::ShownColor() const { return parts.label ? parts.label->color : kRed; }

void UIElementFuelDepotStock::SetContent(const Buildable* fuelDepot) {
    BindBuildable(fuelDepot);
    UpdateContent();
}

void UIElementFuelDepotStock::UpdateContent() {
    // The cast gives null both for an unbound element and for a buildable that is not a depot; the
    // last text and colours then stay.
    const auto* depot = dynamic_cast<const FuelDepot*>(BoundBuildable());
    if (!depot) return;
    const float fuel = depot->Twin().CurrentFuel().Value();
    // The text is rounded down while the tests below use the exact amount: 0.4 units still count
    // as stock and read +0, and 1234.9 shows 1234.
    SetText("+" + Separated(static_cast<int64_t>(std::floor(fuel))));
    if (parts.label) parts.label->color = fuel > 0 ? kGreen : engine::Color{0, 0, 0, 0};
    if (positiveStockCanvas) positiveStockCanvas->SetEnabled(fuel > 0);
    if (emptyStockCanvas) emptyStockCanvas->SetEnabled(fuel <= 0);
}

engine::Color UIElementFuelDepotStock::ShownColor() const { return parts.label ? parts.label->color : kTransparent; }

void UIElementFuelDepotStock::Follow() {
    UpdateContent();
    UIElementBuildableFollower::Follow();
}

// ---- Grey-mode bubble ----

void UIElementGreyModeBubbleInfo::SetGreyModeContent(const Buildable* buildable, bool expiring) {
    BindBuildable(buildable);
    SetText(buildable ? buildable->GetGreyModeBubbleInfoText() : std::string());
    expiring_ = expiring;
    // Only an expiring bubble restarts the countdown; for any other, Follow never looks at the
    // timer.
    if (expiring) timer_ = 0;
}

void UIElementGreyModeBubbleInfo::Follow() {
    Buildable* buildable = BoundBuildable();
    if (!buildable) return;
    const std::string text = buildable->GetGreyModeBubbleInfoText();
    SetText(text);
    // An empty text is how the buildable ends the bubble, and it releases the binding, unlike the
    // countdown below.
    if (text.empty()) {
        SetVisible(false);
        Unbind();
        return;
    }
    PlaceOver(buildable->GetBuildablePosition());
    if (!expiring_) return;
    // Tested before the time is added, so the bubble is hidden on the frame after the total
    // reaches the limit.
    if (timer_ >= InnerDisplayTimer) {
        SetVisible(false);  // the binding stays
        return;
    }
    timer_ += Dt();
}

// ---- Hygiene bubble ----

void UIElementHygieneBubble::SetVisible(bool visible) {
    WorldCanvasElement::SetVisible(visible);
    // Hiding also releases the buildable, so showing the bubble again needs a new SetContent.
    if (!visible) Unbind();
}

void UIElementHygieneBubble::SetContent(const Buildable* buildable) {
    BindBuildable(buildable);
    UpdateBubble();
}

void UIElementHygieneBubble::UpdateBubble() {
    auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(BoundBuildable());
    IEngineBuildable* twin = withTwin ? withTwin->GetEngineBuildable() : nullptr;
    if (!twin) return;
    const int32_t value = twin->HygieneValue();
    // Only the size is written and the colour carries the sign: -3 is a red 3, 3 a cyan 3, and 0
    // is red. Widening to 64 bits first lets the lowest 32-bit value be negated without overflow.
    SetText(std::to_string(std::abs(static_cast<int64_t>(value))));
    if (parts.label) parts.label->color = value <= 0 ? kRed : kCyan;
}

engine::Color UIElementHygieneBubble::ShownColor() const { return parts.label ? parts.label->color : kRed; }

void UIElementHygieneBubble::Follow() {
    Buildable* buildable = BoundBuildable();
    if (!buildable) {
        SetVisible(false);
        return;
    }
    UpdateBubble();
    PlaceOver(buildable->GetBuildablePosition());
}

// ---- Area-of-effect warning ----

void UIElementOutsideAoeWarning::SetColor(engine::Color color) {
    if (parts.image) parts.image->color = color;
}

void UIElementOutsideAoeWarning::UpdateAoeContent(const Buildable* buildable) {
    BindBuildable(buildable);
    // Placed in the same call, so the warning does not wait for a later frame to reach its
    // buildable.
    if (Buildable* bound = BoundBuildable()) PlaceOver(bound->BuildableTransform().Position());
}

engine::Color UIElementOutsideAoeWarning::ShownColor() const { return parts.image ? parts.image->color : kTransparent; }

// ---- Money-earning pop-up ----

void UIElementMoneyEarningFeedback::Initialize() {
    // Undoes what an earlier run left behind, as the animation ends with the label faded out. The
    // negative time keeps Follow idle until a launch.
    transform()->SetLocalScale({1, 1, 1});
    if (parts.label) parts.label->color = {1, 1, 1, 1};
    time_ = -1;
}

// The element must already stand at its place, because the start is taken from its current
// position. The small random shift and the random rise keep pop-ups launched from one point from
// lying exactly over each other.
void UIElementMoneyEarningFeedback::LaunchAnimation(int64_t moneyEarned) {
    auto* rect = gameObject()->GetComponent<RectTransform>();
    const engine::Vector2 at = rect ? rect->anchoredPosition : engine::Vector2{};
    start_ = {at.x + static_cast<float>(engine::Random::Range(-5, 5)), at.y + static_cast<float>(engine::Random::Range(-5, 5))};
    if (rect) rect->anchoredPosition = start_;
    rise_ = static_cast<float>(engine::Random::Range(80, 150));
    // Has to come before time_ is set to 0 below, since it sets time_ to -1.
    Initialize();
    amount_ = moneyEarned;
    const std::string sprite = SpriteAtlasExtensions::ToSpriteTag(0, true);
    // An amount of zero shows the currency icon alone, without a plus sign or a number.
    SetText(moneyEarned != 0 ? "+" + Separated(moneyEarned) + sprite : sprite);
    time_ = 0;
}

void UIElementMoneyEarningFeedback::Follow() {
    if (time_ < 0) return;
    time_ = std::min(TweenAnimationDuration, time_ + Dt());
    const float t = time_ / TweenAnimationDuration;
    // The rise is linear while the fade is eased: a quarter of the way through, the label has made
    // a quarter of its climb but is still about 94 percent opaque.
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition = {start_.x, start_.y + rise_ * t};
    if (parts.label) parts.label->color.a = 1.0f - InOutCubic(t);
    // The punch: a swing of the scale that settles back within 0.5 s.
    const float punchT = std::min(1.0f, time_ / 0.5f);
    // Two full swings whose reach shrinks to nothing. At one eighth of the punch the scale is 1 +
    // 0.2 * 0.875, or 1.175; at the end it is exactly 1.
    const float swing = 0.2f * std::sin(punchT * 4.0f * 3.14159265f) * (1.0f - punchT);
    transform()->SetLocalScale({1 + swing, 1 + swing, 1});
    if (time_ >= TweenAnimationDuration) {
        time_ = -1;
        SetVisible(false);
    }
}

// ---- Builder cost and gain bubble ----

namespace {
// Without a config the default timings are used, from one shared instance that lives as long as
// the program, so returning a reference is valid.
const MicroUIConfig& Timings(const MicroUIConfig* config) {
    static const MicroUIConfig defaults;
    return config ? *config : defaults;
}
}  // namespace

// The raycast flag stands for being in use, apart from opacity: a bubble that has just started
// counts as visible although its alpha is still 0.
bool MicroInformationBuilderBubble::IsVisible() const { return parts.group && parts.group->blocksRaycasts; }

void MicroInformationBuilderBubble::SetVisible(bool visible) {
    if (parts.group) parts.group->blocksRaycasts = visible;
}

void MicroInformationBuilderBubble::Initialize() {
    if (parts.label) parts.label->SetText("");
    if (parts.group) parts.group->alpha = 0;
    time_ = -1;
}

float MicroInformationBuilderBubble::Opacity() const { return parts.group ? parts.group->alpha : 0.0f; }

std::string MicroInformationBuilderBubble::ShownText() const { return parts.label ? parts.label->text() : std::string(); }

void MicroInformationBuilderBubble::SetContent(const Buildable* buildable) {
    if (!buildable || !buildable->Configuration()) return;
    const CurrencyOperationInfo& price = buildable->Configuration()->Price();
    if (price.Value() == 0) return;  // nothing to show: the element stays free
    SetVisible(true);
    binding_ = buildable;
    // A price is shown as a loss, so its sign is turned: a price of 500 gives -500, written in
    // red.
    amount_ = -price.Value();
    const int sprite = price.Currency() ? price.Currency()->SpriteAtlasIndex() : 0;
    if (parts.label)
        parts.label->SetText(SpriteAtlasExtensions::ToSpriteTag(sprite, true) + "<color=#FF0C0C>" + Separated(-price.Value()) + "</color>");
    Play(UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(buildable->GetBuildablePosition()));
}

void MicroInformationBuilderBubble::SetGainContent(engine::Vector3 worldPosition, int64_t amountToDisplay) {
    if (amountToDisplay == 0) return;
    SetVisible(true);
    // A gain belongs to a place in the world and not to a buildable, so nothing is bound.
    binding_ = nullptr;
    amount_ = amountToDisplay;
    const Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    const int sprite = dollar && dollar->Info() ? dollar->Info()->SpriteAtlasIndex() : 0;
    if (parts.label)
        parts.label->SetText(SpriteAtlasExtensions::ToSpriteTag(sprite, true) + StringExtensions::ToColored("+", Colors::PositiveValue) + " " +
                             StringExtensions::ToColored(Separated(amountToDisplay), Colors::PositiveValue));
    Play(UIElementsDisplayer::WorldSpaceCoordinatesToScreenPosition(worldPosition));
}

void MicroInformationBuilderBubble::Play(engine::Vector2 screenPoint) {
    const engine::Vector2 offset = Timings(config).MicroInfoBuilderInitialOffset();
    // The start is kept because Update measures the drift from it. The screen point is worked out
    // once, so the bubble does not follow the world position when the camera moves.
    start_ = {screenPoint.x + offset.x, screenPoint.y + offset.y};
    SetPosition(start_);
    if (parts.group) parts.group->alpha = 0;
    time_ = 0;
}

void MicroInformationBuilderBubble::Update() {
    // Both conditions are needed: a content method sets the flag and then Play starts the clock,
    // and the end of the run clears both.
    if (time_ < 0 || !IsVisible()) return;
    const MicroUIConfig& timings = Timings(config);
    // Negative durations count as zero. With no fade-in the test below is never true, so nothing
    // is divided by zero. With 0.5 seconds in and 1 second out, the alpha is 0.5 at 0.25 seconds
    // and 0.6 at 0.9 seconds, with 40 percent of the drift done.
    const float fadeIn = std::max(0.0f, timings.MicroInfoBuilderAnimationDuration());
    const float fadeOut = std::max(0.0f, timings.MicroInfoBuilderDisplayTime());
    time_ += Dt();
    if (time_ < fadeIn) {
        if (parts.group) parts.group->alpha = time_ / fadeIn;
        return;
    }
    // Hide: fades out while it drifts by the end offset.
    const float t = fadeOut > 0 ? std::min(1.0f, (time_ - fadeIn) / fadeOut) : 1.0f;
    if (parts.group) parts.group->alpha = 1.0f - t;
    const engine::Vector2 end = timings.MicroInfoBuilderEndOffset();
    SetPosition({start_.x + end.x * t, start_.y + end.y * t});
    if (t >= 1.0f) {
        time_ = -1;
        SetVisible(false);  // the binding stays
    }
}

// ---- Vehicle bubble ----

void UIElementVehicleBubbleInfo::Initialize() {
    binding_ = nullptr;
    // Clearing the vehicle is what stops Follow from reading it.
    vehicle_ = nullptr;
    if (parts.secondLabel) parts.secondLabel->SetText("");
    if (parts.gauge) parts.gauge->fillAmount = 0;
    timer_ = 0;
}

void UIElementVehicleBubbleInfo::SetVehicleContent(IVehicleBubbleSource* truck, const std::string& formattedInfo, float gaugeFill) {
    // A bare pointer that Follow calls into every visible frame, so the source must stay alive
    // until the element is initialised or given another one.
    vehicle_ = truck;
    binding_ = truck;
    if (parts.secondLabel) parts.secondLabel->SetText(truck ? truck->GetLevelInfo() : std::string());
    SetText(formattedInfo);
    if (parts.gauge) parts.gauge->fillAmount = gaugeFill;
    timer_ = 0;
}

float UIElementVehicleBubbleInfo::ShownFill() const { return parts.gauge ? parts.gauge->fillAmount : 0.0f; }

void UIElementVehicleBubbleInfo::Follow() {
    if (!vehicle_) return;
    // The bubble lasts for a fixed visible time after the latest content, as setting content
    // restarts the timer. Hiding here leaves the vehicle bound.
    if (timer_ >= InnerDisplayTimer) {
        SetVisible(false);
        return;
    }
    SetText(vehicle_->GetFormattedCurrentLoadBubbleInfo());
    if (parts.gauge) parts.gauge->fillAmount = vehicle_->GetBubbleInfoGaugeFill();
    engine::Vector3 at;
    // When the vehicle gives no position, the bubble stays where it was last placed.
    if (vehicle_->TwinPosition(at)) PlaceOver(at);
    timer_ += Dt();
}

// ---- Aircraft delay tag ----

std::string UIScreenAircraftDelay::DelayText(int64_t delaySeconds) {
    // The player's own decimal separator ("2,5min" in French).
    return NumberFormat::Format(static_cast<float>(delaySeconds) / 60.0f, "F1", CultureInfo::CurrentCulture()) + "min";
}

void UIScreenAircraftDelay::Initialize() {
    binding_ = nullptr;
    aircraft_ = nullptr;
    delay_ = 0;
    SetText("");
}

// The position is not part of the aircraft interface, hence the cast to EngineObject; an aircraft
// that is not one gets its text but is not placed. A delay of 150 seconds reads as 2.5 minutes.
void UIScreenAircraftDelay::UpdateDelayContent(const IEngineAircraft* aircraft, int64_t delay) {
    binding_ = aircraft;
    aircraft_ = aircraft;
    delay_ = delay;
    SetText(DelayText(delay));
    // Placed at once, as the other bound kinds are: shown from a status change after this frame's
    // follow ran, it would otherwise sit a frame at the screen's corner.
    if (const auto* placed = dynamic_cast<const EngineObject*>(aircraft_)) PlaceOver(placed->Position());
}

void UIScreenAircraftDelay::Follow() {
    if (!aircraft_) return;
    // The delay passed in at binding only serves the first display; from here on the aircraft's
    // current one replaces it.
    delay_ = aircraft_->GetCurrentDelay();
    SetText(DelayText(delay_));
    if (const auto* placed = dynamic_cast<const EngineObject*>(aircraft_)) PlaceOver(placed->Position());
}

// ---- Pins ----

float PinBounce::Step(float dt) {
    // A stopped bounce rests at 20. A running one climbs to 40 in one second and returns in the
    // next: 30 at 0.5 seconds, 40 at 1, 30 at 1.5, 20 at 2. Rounding keeps the pin on whole units.
    if (time_ < 0) return 20.0f;
    time_ += dt;
    const float phase = std::fmod(time_, 2.0f);
    const float t = phase <= 1.0f ? phase : 2.0f - phase;
    return std::round(20.0f + 20.0f * t);
}

namespace {
void BounceImage(ElementParts& parts, PinBounce& bounce) {
    if (!parts.image) return;
    // Only the height is written, so the horizontal place given by the template stays.
    if (auto* rect = parts.image->gameObject()->GetComponent<RectTransform>()) rect->anchoredPosition.y = bounce.Step(Dt());
}
}  // namespace

void UIElementGeneralAviationTapToLeave::Initialize() {
    binding_ = nullptr;
    aircraft_ = nullptr;
}

void UIElementGeneralAviationTapToLeave::SetVisible(bool visible) {
    WorldCanvasElement::SetVisible(visible);
    if (visible) return;
    // Hiding ends the bounce and drops the aircraft, so the next display has to pass through
    // SetGeneralAviationContent.
    bounce_.Kill();
    binding_ = nullptr;
    aircraft_ = nullptr;
}

void UIElementGeneralAviationTapToLeave::SetGeneralAviationContent(IGeneralAviationPinSource* aircraft) {
    binding_ = aircraft;
    aircraft_ = aircraft;
    if (parts.image) parts.image->SetEnabled(UIManager::IsExteriorView().Value());
    engine::Vector3 ramp;
    if (aircraft && aircraft->RampPosition(ramp)) PlaceOver(ramp);
    if (parts.button) {
        // The listener below captures the aircraft itself, so the old one must go first; otherwise
        // a tap would also send off the aircraft bound before.
        parts.button->onClick.RemoveAllListeners();
        parts.button->onClick.AddListener([aircraft] {
            if (aircraft) aircraft->ForceGoToRunway();
        });
    }
    bounce_.Start();
}

void UIElementGeneralAviationTapToLeave::Follow() {
    if (!aircraft_) {
        SetVisible(false);
        return;
    }
    // Read again each frame, so the pin comes and goes with the exterior view while its binding
    // and its bounce carry on.
    if (parts.image) parts.image->SetEnabled(UIManager::IsExteriorView().Value());
    engine::Vector3 ramp;
    if (aircraft_->RampPosition(ramp)) PlaceOver(ramp);
    BounceImage(parts, bounce_);
    // Any status after waiting for pushback means the aircraft is leaving. This relies on the
    // numeric order of the statuses.
    if (aircraft_->Status() > static_cast<int>(AircraftStatus::WaitingForPushback)) {
        Initialize();
        SetVisible(false);
    }
}

void UIElementShopTapToCollect::SetVisible(bool visible) {
    WorldCanvasElement::SetVisible(visible);
    // Only the bounce ends here; this override leaves the shop bound.
    if (!visible) bounce_.Kill();
}

void UIElementShopTapToCollect::SetContent(const Buildable* shop) {
    BindBuildable(shop);
    Buildable* bound = BoundBuildable();
    if (parts.button) {
        parts.button->onClick.RemoveAllListeners();
        // The shop is looked up at the tap, so a binding that has ended or is not a shop makes the
        // tap do nothing.
        parts.button->onClick.AddListener([this] {
            if (auto* boundShop = dynamic_cast<Shop*>(BoundBuildable())) boundShop->CollectAccumulatedGains();
        });
    }
    if (parts.image && bound) parts.image->SetEnabled(bound->EnableUiFeedback());
    if (bound) PlaceOver(bound->GetBuildablePosition());
    bounce_.Start();
}

void UIElementShopTapToCollect::Follow() {
    auto* shop = dynamic_cast<Shop*>(BoundBuildable());
    if (!shop) {
        SetVisible(false);
        return;
    }
    if (parts.image) parts.image->SetEnabled(shop->EnableUiFeedback());
    PlaceOver(shop->GetBuildablePosition());
    BounceImage(parts, bounce_);
    // Once the gains are no longer ready, for instance after being collected, the pin resets and
    // hides by itself.
    if (!shop->ReadyToCollectGains()) {
        Initialize();
        SetVisible(false);
    }
}

// ---- Passenger thought ----

UIElementPaxThought::~UIElementPaxThought() { _exteriorViewDisposable.Dispose(); }

void UIElementPaxThought::OnDestroy() {
    _exteriorViewDisposable.Dispose();
    // The listener points back to this element, so it must not outlive it. The button may have
    // been destroyed first, hence the test before touching it.
    if (listening_ && parts.button && parts.button->IsAlive()) parts.button->onClick.RemoveListener(clickListener_);
    listening_ = false;
}

void UIElementPaxThought::OnBubbleClicked() {
    // In the hygiene view a tap on a thought does not select the passenger.
    if (UIManager::CurrentHomepageMode().Value() == HomepageMode::Hygiene) return;
    Passenger* passenger = passenger_.Get();
    if (passenger && passenger->Selectable()) ObjectFocuser::SetObjectSelected(passenger->Selectable());
}

void UIElementPaxThought::Initialize() {
    binding_ = nullptr;
    passenger_.Reset();
    // The template gives the button after the element is made: it is wired here, once.
    if (parts.button && !listening_) {
        clickListener_ = parts.button->onClick.AddListener([this] { OnBubbleClicked(); });
        listening_ = true;
    }
}

void UIElementPaxThought::SetVisible(bool visible) {
    WorldCanvasElement::SetVisible(visible);
    // Cleared and not disposed, because the element is shown again later and a new subscription is
    // then set. This also runs from within that subscription's own callback when the exterior view
    // opens.
    if (!visible) _exteriorViewDisposable.Clear();
}

bool UIElementPaxThought::IsBoundToPassengerOf(const PassengerThoughtViewInfo& info) const {
    // Only addresses are compared, so the passenger is not accessed. An unbound element matches
    // nothing, not even a null passenger.
    return binding_ && binding_ == static_cast<const void*>(info.passenger);
}

void UIElementPaxThought::SetThoughtContent(const PassengerThoughtViewInfo& info) {
    // Without an action icon or a living passenger there is nothing to show; the return comes
    // before the binding is changed.
    if (info.iconAction.empty() || !engine::IsAlive(info.passenger)) {
        SetVisible(false);
        return;
    }
    binding_ = info.passenger;
    passenger_ = engine::Ref<Passenger>(info.passenger);
    if (parts.image) {
        parts.image->sprite = info.iconAction;
        parts.image->color = {1, 1, 1, 1};
    }
    if (stateIcon) {
        stateIcon->sprite = info.iconState;
        // With no state icon the image is made fully transparent instead of being disabled.
        stateIcon->color = info.iconState.empty() ? engine::Color{0, 0, 0, 0} : info.iconStateColor;
    }
    RefreshPosition();
    // Seen only in the interior view: hidden at once when the exterior shows now, else whenever
    // it comes to show.
    if (UIManager::IsExteriorView().Value()) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    _exteriorViewDisposable.Set(UIManager::IsExteriorView().Subscribe([this](const bool& exterior) {
        if (exterior) SetVisible(false);
    }));
}

bool UIElementPaxThought::GetTargetWordPosition(engine::Vector3& position) const {
    Passenger* passenger = passenger_.Get();
    // On false the position is left untouched, and RefreshPosition then leaves the bubble where it
    // is.
    if (!passenger) return false;
    position = passenger->transform()->Position() + BubbleOffset;
    return true;
}

void UIElementPaxThought::RefreshPosition() {
    engine::Vector3 at;
    if (GetTargetWordPosition(at)) PlaceOver(at);
}

void UIElementPaxThought::Follow() {
    Passenger* passenger = passenger_.Get();
    // The passenger keeps its bubble's time: once up (or the passenger back in its pool), it goes.
    if (!passenger || !passenger->ShownThought()) {
        SetVisible(false);
        return;
    }
    // Repeated every frame because the passenger moves under its bubble.
    RefreshPosition();
}

}  // namespace airport
