/*
 * Binds list rows to buildables and keeps their layout, mask and figures in step with them.
 * Initialize drops the old binding, hands the buildable to the overlay and the locate button, then
 * calls the virtual SetEquipment, where derived rows add their own parts. From there, status and
 * closed-state notifications drive UpdateLayout, which swaps the normal content for the
 * construction overlay and picks the mask colour. Values that move continuously, such as gauge,
 * price and wear, are polled in Update instead. Callbacks hold weak references and check them
 * before use, because rows and buildables can disappear independently.
 */
#include "game/screens/maintenance/MaintenanceItems.h"

#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/AdOrigin.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/save/usersave/IEquipment.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/views/camera/PlayerCamera.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/RewardedAdButtons.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Ease.h"
#include "platform/tweening/Tween.h"
#include "platform/tweening/Tweening.h"

namespace airport {

namespace {

// The cast goes sideways from Buildable to the interface, so it yields null for a buildable that
// is no equipment as well as for null.
IEquipment* AsEquipment(Buildable* buildable) { return buildable ? dynamic_cast<IEquipment*>(buildable) : nullptr; }

void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}
void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Hides the group while its object stays active. Alpha alone would leave an invisible group that
// still takes presses, so input is switched along with it.
void SetVisible(engine::ui::CanvasGroup* group, bool visible) {
    if (!group) return;
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

// Active with equipment that still lacks what it needs (a passenger ramp without a boarding desk).
bool NeedsEquipment(Buildable* buildable) {
    IEquipment* equipment = AsEquipment(buildable);
    return buildable && buildable->CurrentBuilderStatus() == BuilderStatus::Active && equipment && !equipment->IsOperative();
}

bool FunnelInProgress() {
    FunnelManager* funnels = FunnelManager::Instance();
    // Without a manager no funnel counts as running, so rows keep updating.
    return funnels && funnels->AFunnelIsInProgress().Value();
}

}  // namespace

// ---- MaskLayout ----

engine::Color MaskLayout::ColorOf(ColorState state) const {
    switch (state) {
        case ColorState::Normal: return _normalColor;
        case ColorState::Validate: return _validateColor;
        case ColorState::AddMissingEquipment: return _addMissingEquipmentColor;
        case ColorState::Disabled: return _disabledColor;
        case ColorState::Special: return _speedUpColor;
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new state is left out.
    return _normalColor;
}

void MaskLayout::SetColor(ColorState state) {
    // The state is kept even without an image, so State() still answers for a row that has no mask
    // graphic.
    state_ = state;
    if (_maskLayout) _maskLayout->color = ColorOf(state);
}

// ---- BuildableConstructionIcon ----

void BuildableConstructionIcon::SetBuildable(Buildable* buildable) { _buildable = buildable; }
void EquipmentConstructionGauge::SetBuildable(Buildable* buildable) { _buildable = buildable; }
void GoToBuildableButton::SetBuildable(Buildable* buildable) { _buildable = buildable; }

void BuildableConstructionIcon::Refresh() {
    Buildable* buildable = _buildable.Get();
    if (!buildable || !_image) return;
    const BuilderStatus status = buildable->CurrentBuilderStatus();
    if (status == BuilderStatus::BeingConstructed)
        _image->sprite = _inConstructionIcon;
    else if (status == BuilderStatus::Active) {
        // An active buildable that lacks nothing keeps the sprite it had.
        if (NeedsEquipment(buildable)) _image->sprite = _actionRequiredIcon;
    } else
        _image->sprite = _doneIcon;
}

// ---- EquipmentConstructionGauge ----

void EquipmentConstructionGauge::Show(float value) {
    // The silent setter keeps the gauge from raising its value-changed event for a change no
    // player made.
    if (_gauge) _gauge->SetValueWithoutNotify(value);
    if (_gaugeFill) _gaugeFill->color = _gaugeGradient.Evaluate(value);
}

void EquipmentConstructionGauge::Refresh() {
    Buildable* buildable = _buildable.Get();
    if (!buildable) return;
    const BuilderStatus status = buildable->CurrentBuilderStatus();
    if (status == BuilderStatus::Active) {
        // Active and operative equipment needs no gauge, so the last text and value are left
        // alone.
        if (!NeedsEquipment(buildable)) return;
        if (_constructionTimeLeft) _constructionTimeLeft->SetText(kRequireBoardingDesk);
        // The bar is full but takes the colour of the gradient's start, unlike Show, which uses
        // one value for both. That sets a missing desk apart from a finished construction, where
        // bar and colour are both at 1.
        if (_gauge) _gauge->SetValueWithoutNotify(1.0f);
        if (_gaugeFill) _gaugeFill->color = _gaugeGradient.Evaluate(0.0f);
    } else if (status == BuilderStatus::BeingConstructed) {
        if (_constructionTimeLeft) _constructionTimeLeft->SetText(buildable->ConstructionTimeLeftAsString());
        Show(buildable->ConstructionTimeLeftAsFill());
    } else {
        if (_constructionTimeLeft) _constructionTimeLeft->SetText(kDone);
        Show(1.0f);
    }
}

void EquipmentConstructionGauge::PlayAdGaugeAnimation(float /*startingValue*/, float endValue) {
    if (_adSlider) _adSlider->SetValueWithoutNotify(endValue);
    if (!_gauge) return;
    // A second ad within the animation time would otherwise leave two tweens writing to the same
    // gauge.
    platform::Tweening::Kill(_gauge);
    // The completion runs about a second later, when this gauge may be gone, so it holds a weak
    // reference and looks the ad slider up again.
    engine::Ref<EquipmentConstructionGauge> self(this);
    engine::ui::Slider* gauge = _gauge;
    platform::Tweening::To(
        _gauge, [gauge] { return gauge->value(); }, [gauge](float x) { gauge->SetValueWithoutNotify(x); }, endValue, kAdAnimationSeconds)
        ->SetEase(platform::Ease::OutQuint)
        .OnComplete([self] {
            if (EquipmentConstructionGauge* g = self.Get(); g && g->_adSlider) g->_adSlider->SetValueWithoutNotify(0.0f);
        });
}

// ---- GoToBuildableButton ----

void GoToBuildableButton::OnClick() {
    Buildable* buildable = _buildable.Get();
    PlayerCamera* camera = PlayerCamera::Instance();
    if (buildable && camera) camera->MoveToBuildable(buildable);
}

// ---- UIMaintenantItemConstructionOverlay ----

UIMaintenantItemConstructionOverlay::~UIMaintenantItemConstructionOverlay() { _adSpeedupDisposable.Dispose(); }

void UIMaintenantItemConstructionOverlay::OnDestroy() {
    _adSpeedupDisposable.Dispose();
    if (_validateButton && _validateListener) _validateButton->onClick.RemoveListener(_validateListener);
    // Zero means no listener is registered; SetBuildable tests for it before adding one.
    _validateListener = 0;
}

std::string UIMaintenantItemConstructionOverlay::CostText(int32_t cost) { return std::to_string(cost) + SpriteAtlas::GetHardCurrencySpriteTag(); }

void UIMaintenantItemConstructionOverlay::SetBuildable(Buildable* buildable) {
    _buildable = buildable;
    // The button keeps its callback for longer than the buildable is sure to live. A vanished
    // buildable makes the callback return false, the same answer as a speed-up that did not
    // happen.
    engine::Ref<Buildable> weak(buildable);
    if (_speedUpButton)
        _speedUpButton->SetCallback([weak] {
            Buildable* b = weak.Get();
            return b && b->TrySpeedUp();
        });
    // Added once and kept over later bindings: ValidateConstruction reads _buildable at the press,
    // so it acts on the current one. Adding it at each binding would activate the buildable
    // several times per press.
    if (_validateButton && !_validateListener) _validateListener = _validateButton->onClick.AddListener([this] { ValidateConstruction(); });
    if (_addEquipmentButton) _addEquipmentButton->SetBuildable(buildable);
    if (_constructionIcon) _constructionIcon->SetBuildable(buildable);
    if (_constructionGauge) _constructionGauge->SetBuildable(buildable);
    // The old subscription must end before a new one starts, or one watched ad would shorten the
    // construction twice on a row bound twice.
    _adSpeedupDisposable.Dispose();
    if (_speedUpBuildableWithAdButton) {
        _speedUpBuildableWithAdButton->SetAdOrigin(AdOrigin::BuildableConstructionSpeedUp);
        engine::Ref<UIMaintenantItemConstructionOverlay> self(this);
        _adSpeedupDisposable = _speedUpBuildableWithAdButton->RewardedAdSeen().Subscribe([self](const rx::Unit&) {
            UIMaintenantItemConstructionOverlay* overlay = self.Get();
            // One ad shortens this row's construction once and counts once.
            if (overlay && overlay->PartialSpeedup()) VeilmarkAdManager::TagBuildableAdAsSeen();
        });
    }
}

void UIMaintenantItemConstructionOverlay::Refresh() {
    if (_constructionIcon) _constructionIcon->Refresh();
    Buildable* buildable = _buildable.Get();
    const BuilderStatus status = buildable ? buildable->CurrentBuilderStatus() : BuilderStatus::None;
    const bool c = status == BuilderStatus::BeingConstructed;
    const bool s = _showInConstruction;
    // During construction the overlay has two layouts. The usual one shows the gauge, the ad
    // button and the group that offers the speed-up; the other shows the speed-up panel in their
    // place. The speed-up button itself is active in both. Outside construction all of these are
    // off, whichever layout was chosen, and a missing buildable counts as status None, which hides
    // every action.
    SetVisible(_showSpeedUpButtonObject, c && !s);
    SetActive(_speedUpButton, c);
    SetActive(_validateButton, status == BuilderStatus::ReadyToActivate);
    SetActive(_addEquipmentButton, status == BuilderStatus::Active);
    SetActive(_constructionGauge, c && !s);
    SetActive(_speedUpBuildableWithAdButton, c && !s);
    SetActive(_speedUpConstruction, c && s);
}

// Switches between the two construction layouts. The flag is set first because the closing Refresh
// reads it, and Refresh has the last word on what is active. For example, show = false on a
// buildable that is ready to activate turns on the gauge, the validate button and the add button,
// then Refresh leaves only the validate button. The mask colour is not touched by Refresh and
// stays as set here.
void UIMaintenantItemConstructionOverlay::SetSpeedUpLayout(bool show) {
    _showInConstruction = show;
    SetActive(_constructionGauge, !show);
    SetActive(_validateButton, !show);
    SetActive(_addEquipmentButton, !show);
    SetVisible(_showSpeedUpButtonObject, !show);
    SetActive(_speedUpConstruction, show);
    SetActive(_speedUpButton, show);
    if (_maskLayout) _maskLayout->SetColor(show ? MaskLayout::ColorState::Special : MaskLayout::ColorState::Disabled);
    Refresh();
}

void UIMaintenantItemConstructionOverlay::ValidateConstruction() {
    if (Buildable* buildable = _buildable.Get()) buildable->Activate();
}

// The buildable and the validate listener stay; only SetBuildable subscribes to ads again.
void UIMaintenantItemConstructionOverlay::Clear() { _adSpeedupDisposable.Dispose(); }

void UIMaintenantItemConstructionOverlay::Update() {
    if (_constructionGauge) _constructionGauge->Refresh();
    Buildable* buildable = _buildable.Get();
    if (!buildable) return;
    // The price is asked for each frame, so the labels follow it as construction goes on. Both
    // labels show the same amount in different sizes.
    const std::string costText = CostText(buildable->GetSpeedUpCost());
    using platform::Localization;
    if (_speedUpCost) _speedUpCost->SetText(Localization::Translate(kFinishConstructionKey) + "\n<size=55>" + costText + "</size>");
    if (_speedUpButtonText) _speedUpButtonText->SetText(Localization::Translate(kSpeedUpKey) + "\n<size=44>" + costText + "</size>");
}

// Returns true only when time was removed, and the subscriber counts the ad only then. The count
// therefore still stands at the ads seen before this one while the next value is looked up here.
bool UIMaintenantItemConstructionOverlay::PartialSpeedup() {
    Buildable* buildable = _buildable.Get();
    if (!buildable) return false;
    // Taken before any time is removed, because the test below compares the ad's value with the
    // time that was left when the ad ended.
    const double secondsLeft = buildable->ConstructionTimeSpanLeft().TotalSeconds();
    const std::optional<int32_t> seconds = VeilmarkAdManager::NextBuildableAdSeconds();
    if (!seconds) {
        // A list shortened by downloaded content, or a reward arriving after the limit.
        engine::Debug::LogError(kAdPastList + std::to_string(VeilmarkAdManager::BuildableAdsSeenToday().Value()));
        return false;
    }
    const float before = buildable->ConstructionTimeLeftAsFill();
    buildable->RemoveTimeFromSpeedUp(*seconds);
    // With 90 seconds left and an ad worth 120, the ad covers the rest, so the construction is
    // finished through TrySpeedUp and the overlay is refreshed for the new status. With 300 left,
    // 90 <= 120 has no counterpart: 300 <= 120 is false and only the 120 seconds come off.
    if (secondsLeft <= static_cast<double>(*seconds)) {
        buildable->TrySpeedUp();
        Refresh();
    }
    // The end value is read after the removal, so the gauge runs to the new fill.
    if (_constructionGauge) _constructionGauge->PlayAdGaugeAnimation(before, buildable->ConstructionTimeLeftAsFill());
    return true;
}

// ---- UIMaintenanceItem ----

UIMaintenanceItem::~UIMaintenanceItem() { _subscriptions.Dispose(); }

void UIMaintenanceItem::OnDestroy() { _subscriptions.Dispose(); }

// The equipment found at binding, while its buildable lives (read by every row each frame).
IEquipment* UIMaintenanceItem::Equipment() const { return _hasEquipment && _buildable.Get() ? _equipment : nullptr; }

void UIMaintenanceItem::Initialize(Buildable* buildable) {
    // The old handlers go first. They reach the row rather than a particular buildable, so a late
    // notification from the old one would lay out the row with the wrong status.
    _subscriptions.Clear();
    if (_constructionLayout) _constructionLayout->Clear();
    _hasEquipment = false;
    _equipment = nullptr;
    _buildable = buildable;
    if (_equipmentName) _equipmentName->SetText(buildable ? buildable->BuildableName() : std::string());
    if (_constructionLayout) _constructionLayout->SetBuildable(buildable);
    if (_locateButton) _locateButton->SetBuildable(buildable);
    // This comes last because SetEquipment and its overrides read _buildable. A buildable that is
    // no equipment gets its name, overlay and locate button, but no subscriptions, so its layout
    // does not follow its status.
    if (IEquipment* equipment = AsEquipment(buildable)) SetEquipment(*equipment);
}

// Expects _buildable to be set and alive already, as Initialize ensures; it is used here without a
// test.
void UIMaintenanceItem::SetEquipment(IEquipment& equipment) {
    _hasEquipment = true;
    _equipment = &equipment;
    Buildable* buildable = _buildable.Get();
    engine::Ref<UIMaintenanceItem> self(this);
    _subscriptions.Add(buildable->ObserveCurrentBuilderStatus().Subscribe([self](const BuilderStatus& status) {
        if (UIMaintenanceItem* row = self.Get()) row->UpdateLayout(status);
    }));
    // This notification carries only the open or closed flag, so the status is read back from the
    // buildable to run the same layout step.
    _subscriptions.Add(equipment.ClosedState().Subscribe([self](const bool&) {
        UIMaintenanceItem* row = self.Get();
        if (row && row->GetBuildable()) row->UpdateLayout(row->GetBuildable()->CurrentBuilderStatus());
    }));
    if (_costPerDay) _costPerDay->DisplayCostPerDay(equipment);
    if (_stateButton) _stateButton->Init(buildable);
    if (_performance) _performance->SetInfo(equipment);
}

void UIMaintenanceItem::UpdateLayout(BuilderStatus status) {
    IEquipment* equipment = Equipment();
    if (!equipment) return;
    const bool operative = equipment->IsOperative();
    // Inactive counts as normal whether or not the equipment is operative; Active does so only
    // when it is operative. An active ramp without its desk therefore shows the overlay.
    const bool normal = (status == BuilderStatus::Active && operative) || status == BuilderStatus::Inactive;
    MaskLayout::ColorState mask = normal ? MaskLayout::ColorState::Normal : MaskLayout::ColorState::Disabled;
    SetActive(_normalLayout, normal);
    if (_constructionLayout) {
        if (normal) {
            _constructionLayout->Clear();
            _constructionLayout->gameObject()->SetActive(false);
        } else {
            _constructionLayout->gameObject()->SetActive(true);
            // Refreshed on each status change, since the overlay can stay visible while its
            // actions change, as from being constructed to ready to activate.
            _constructionLayout->Refresh();
        }
    }
    // The first match wins, and the starting colour stands when none does. Being constructed
    // matches nothing and stays Disabled; active but not operative gives AddMissingEquipment even
    // when closed; active, operative and closed gives Disabled over the normal layout.
    if (status == BuilderStatus::ReadyToActivate)
        mask = MaskLayout::ColorState::Validate;
    else if (status != BuilderStatus::BeingConstructed && !operative)
        mask = MaskLayout::ColorState::AddMissingEquipment;
    else if (equipment->ClosedState().Value() && status == BuilderStatus::Active)
        mask = MaskLayout::ColorState::Disabled;
    if (_maskLayout) _maskLayout->SetColor(mask);
}

// ---- UIAirportItem ----

void UIAirportItem::SetEquipment(IEquipment& equipment) {
    // The base stores the equipment that Equipment() returns, so it runs before the wear or
    // service part is set up.
    UIMaintenanceItem::SetEquipment(equipment);
    if (equipment.CanWearOut())
        SetWearable();
    else
        SetService();
}

void UIAirportItem::SetWearable() {
    SetActive(_wearParent, true);
    SetActive(_detailsParent, false);
    // A new binding shows its wear at the next frame whatever the last one showed.
    _shownWear = -1.0f;
    _shownRepairCost = -1;
    if (!_repairDisplay) return;
    _repairDisplay->Initialize(true);
    _repairDisplay->UpdateWearInfo(GetBuildable());
    _repairDisplay->SetRepairAction(GetBuildable());
}

void UIAirportItem::SetService() {
    SetActive(_wearParent, false);
    SetActive(_detailsParent, true);
}

void UIAirportItem::UpdateLayout(BuilderStatus status) {
    UIMaintenanceItem::UpdateLayout(status);
    // The base step does nothing for a row whose equipment is gone, so the pointer is asked for
    // again here.
    if (IEquipment* equipment = Equipment()) SetCanvasGroupAlpha(equipment->ClosedState().Value());
}

void UIAirportItem::SetCanvasGroupAlpha(bool isClosed) {
    const float dimmed = isClosed ? kClosedAlpha : 1.0f;
    // Name, repair and state groups stay at full strength when the equipment is closed, and only
    // the figures are dimmed. Both lists are written on each call, so reopening restores the
    // dimmed groups.
    for (engine::ui::CanvasGroup* group : {_equipmentCanvasGroup, _wearRepairCanvasGroup, _stateCanvasGroup})
        if (group) group->alpha = 1.0f;
    for (engine::ui::CanvasGroup* group : {_performanceCanvasGroup, _saturationCanvasGroup, _costCanvasGroup, _wearGaugeCanvasGroup, _detailsCanvasGroup})
        if (group) group->alpha = dimmed;
}

void UIAirportItem::UpdateFrame() {
    IEquipment* equipment = Equipment();
    Buildable* buildable = GetBuildable();
    if (!equipment || !buildable) return;
    if (equipment->CanWearOut()) {
        const float wear = equipment->WearPercentage();
        const int32_t cost = equipment->RepairCost();
        // Exact comparison is enough, as the stored wear is a copy of an earlier reading. If only
        // the cost moves, say from 40 to 45 at the same wear, the line is still formatted again.
        if (wear == _shownWear && cost == _shownRepairCost) return;
        _shownWear = wear;
        _shownRepairCost = cost;
        if (_repairDisplay) _repairDisplay->UpdateWearInfo(buildable);
    } else if (buildable->IsActive() && _detailsText) {
        // This line has no cache: the details of an active row are formatted every frame, while an
        // inactive row keeps its last text.
        _detailsText->SetText(equipment->GetFormattedPerformanceDetail());
    }
}

void UIAirportItem::Update() {
    // Skipped frames lose nothing: the remembered wear and cost stay old, so the first frame after
    // the funnel shows any change.
    if (!FunnelInProgress()) UpdateFrame();
}

// ---- Terminal rows ----

void UITerminalItem::SetEquipment(IEquipment& equipment) {
    UIMaintenanceItem::SetEquipment(equipment);
    // The speed belongs to the engine-side counterpart, not to the scene buildable. Each cast
    // gives null if its step is missing, and the label then keeps its text.
    auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(GetBuildable());
    auto* queued = withTwin ? dynamic_cast<IEngineEquipmentWithQueue*>(withTwin->GetEngineBuildable()) : nullptr;
    if (queued && _speed) _speed->SetText(queued->GetFormattedSpeed());
}

void UITerminalItemService::SetEquipment(IEquipment& equipment) {
    UITerminalItem::SetEquipment(equipment);
    if (_performance) _performance->SetInfo(equipment);
}

void UITerminalItemDutyFree::SetEquipment(IEquipment& equipment) {
    UITerminalItem::SetEquipment(equipment);
    auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(GetBuildable());
    auto* shop = withTwin ? dynamic_cast<EngineShop*>(withTwin->GetEngineBuildable()) : nullptr;
    // Without a shop counterpart both figures are emptied, so a row bound again does not show the
    // previous shop's numbers.
    if (_attractiveness) _attractiveness->SetText(shop ? shop->GetFormattedAttractiveness() : std::string());
    if (_dailyCustomer) _dailyCustomer->SetText(shop ? shop->GetFormattedDailyCustomers() : std::string());
}

}  // namespace airport
