/*
 * Runs the popup's shared elements: selling, upgrade rows, daily cost, speed, performance, wear
 * and repair, and the open/closed switch. A caller hands an element its buildable or upgrade; the
 * element writes its labels, wires its buttons and reads the state again after an action instead
 * of keeping a copy. Actions that can be refused return a bool to the pressed button and leave the
 * view as it was on failure. The elements are reused for one buildable after another, so setting
 * one up again first drops the old listener or subscription. An upgrade row also refreshes the
 * sell price, since a purchase can change the refund.
 */
#include "game/screens/buildables/BuildablePopupElements.h"

#include <algorithm>
#include <cmath>

#include "base/Rounding.h"
#include "base/StringUtils.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/core/RankingExtensions.h"
#include "game/data/core/Utils.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/UIAirlineItem.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/IUpgrade.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

// Compares with the object's own flag first, so repeated calls with the same state don't activate
// or deactivate it again.
void SetActive(engine::GameObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}
void SetText(engine::ui::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
void EnableCanvas(engine::ui::Canvas* canvas, bool enabled) {
    if (canvas) canvas->SetEnabled(enabled);
}
// A null buildable gives null, so callers need one test for both "nothing bound" and "not
// equipment".
IEquipment* AsEquipment(Buildable* buildable) { return dynamic_cast<IEquipment*>(buildable); }

}  // namespace

// ---- PopupInfoDismantle ----

void PopupInfoDismantle::Init(Buildable* buildable) {
    _buildable = buildable;
    UpdateSellPrice();
    if (_openButton) {
        // Init runs again for each buildable shown. Without the removal the listeners would pile
        // up, and one click would call Open several times.
        if (_openListener) _openButton->onClick.RemoveListener(_openListener);
        _openListener = _openButton->onClick.AddListener([this] { Open(); });
    }
    if (_cancelButton) {
        if (_cancelListener) _cancelButton->onClick.RemoveListener(_cancelListener);
        _cancelListener = _cancelButton->onClick.AddListener([this] { Close(); });
    }
    if (_confirmButton) _confirmButton->SetCallback([this] { return Sell(); });
    // Ends in the closed state, so a confirmation left open for the previous buildable doesn't
    // carry over to this one.
    Close();
}

// Also called by PopupInfoUpgrade after a purchase, to read the refund again. When the buildable
// is gone the old text stays.
void PopupInfoDismantle::UpdateSellPrice() {
    Buildable* buildable = _buildable.Get();
    if (!buildable) return;
    SetText(_sellPrice, "+ " + Utils::DisplayDollarValue(buildable->GetRefundOperation().Value(), AbbreviationMode::None));
}

void PopupInfoDismantle::Open() {
    SetActive(_dismantleValidation, true);
    // The vehicle count is hidden through its alpha, so its object stays active; Close makes it
    // visible again.
    if (_assignedVehicleCount) _assignedVehicleCount->alpha = 0.0f;
}

void PopupInfoDismantle::Close() {
    SetActive(_dismantleValidation, false);
    if (_assignedVehicleCount) _assignedVehicleCount->alpha = 1.0f;
}

// Read from the validation panel itself, so there is no separate flag to keep in step with Open
// and Close.
bool PopupInfoDismantle::IsConfirming() const { return _dismantleValidation && _dismantleValidation->ActiveSelf(); }

bool PopupInfoDismantle::Sell() {
    Buildable* buildable = _buildable.Get();
    // The sale can be refused; the popup then stays open and the button learns of the failure.
    if (!buildable || !buildable->TrySell()) return false;
    UIManager::CloseBuildableInformationPopup();
    return true;
}

// ---- PopupInfoUpgrade ----

void PopupInfoUpgrade::Init(IUpgrade* upgrade, PopupInfoDismantle* sellButton, FinancialOperationCategory category,
                            bool isVehicleUpgrade) {
    _upgrade = upgrade;
    _sellButton = sellButton;
    _isVehicleUpgrade = isVehicleUpgrade;
    // Disposed before the null test, so a row set up with no upgrade stops following its former
    // one.
    _subscription.Dispose();
    if (!upgrade) return;
    // The callback holds the upgrade as a plain pointer, so the upgrade must outlive the button's
    // use of it.
    if (_button)
        _button->SetCallback([upgrade, category] {
            // Nothing is redrawn here: a purchase changes the upgrade count, and the subscription
            // below then updates the row and the sell price.
            if (upgrade->TryUpgrade(category)) return true;
            // The currency manager has shown its not-enough-currency popup; the log says why.
            if (!upgrade->IsLastUpgrade()) engine::Debug::Log(Localization::Translate(kFundsErrorKey));
            return false;
        });
    _subscription = upgrade->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) {
        UpdateValues(_upgrade);
        if (PopupInfoDismantle* sell = _sellButton.Get()) sell->UpdateSellPrice();
    });
    // The first drawing; the subscription covers the later changes.
    UpdateValues(upgrade);
}

void PopupInfoUpgrade::UpdateValues(IUpgrade* upgrade) {
    if (!upgrade) return;
    SetText(_upgradeName, upgrade->Title());
    // A vehicle upgrade fills only the name and the gain text; the sliders, cost and button below
    // are handled alike for both kinds.
    if (_isVehicleUpgrade) {
        SetText(_upgradeGain, upgrade->GetVehicleUpgradeDescription());
    } else {
        SetText(_upgradeCurrentValue, upgrade->GetCurrentUpgradeValue());
        SetText(_descriptionText, upgrade->GetUpgradeDescription());
        SetText(_additionalDailyCosts, upgrade->GetUpgradeAdditionalDailyCosts());
        const std::string gain = upgrade->GetUpgradeGainDescription();
        // With no gain to describe, the gain text and the arrow are hidden rather than left
        // showing another upgrade's values.
        if (gain.empty()) {
            if (_upgradeGain) SetActive(_upgradeGain->gameObject(), false);
            SetActive(_arrowObject, false);
        } else if (_upgradeGain) {
            SetActive(_upgradeGain->gameObject(), true);
            _upgradeGain->SetText(gain);
        }
    }
    // At least 1, because both slider values are divided by it. At index 2 of 5 the current slider
    // stands at 0.4 and the next one, at index 3, at 0.6.
    const int total = std::max(1, upgrade->GetTotalUpgradeCount());
    // The value is set without notification, so drawing the row doesn't fire the slider's change
    // event.
    if (_currentSlider) _currentSlider->SetValueWithoutNotify(static_cast<float>(upgrade->GetCurrentUpgradeIndex()) / static_cast<float>(total));
    // At the last level the cost and the button give way to the maximum sign. The other branch
    // undoes each of these, because the same row may show another upgrade later.
    if (upgrade->IsLastUpgrade()) {
        if (_upgradeCost) SetActive(_upgradeCost->gameObject(), false);
        SetActive(_maxUpgradeParent, true);
        if (_button) SetActive(_button->gameObject(), false);
        if (_nextSlider) _nextSlider->SetValueWithoutNotify(0.0f);
    } else {
        if (_nextSlider) _nextSlider->SetValueWithoutNotify(static_cast<float>(upgrade->GetNextUpgradeIndex()) / static_cast<float>(total));
        if (_upgradeCost) {
            SetActive(_upgradeCost->gameObject(), true);
            const CurrencyOperationInfo* cost = upgrade->GetNextCost();
            // Without a cost the label is emptied, so no earlier price remains.
            _upgradeCost->SetText(cost ? cost->Format(AbbreviationMode::Short) : std::string());
        }
        SetActive(_maxUpgradeParent, false);
        if (_button) SetActive(_button->gameObject(), true);
    }
}

// ---- EquipmentCostDisplay ----

void EquipmentCostDisplay::DisplayCostPerDay(const IEquipment& equipment) {
    // Closed equipment is shown as costing 0 a day, whatever its DailyCost says.
    const int64_t cost = equipment.ClosedState().Value() ? 0 : equipment.DailyCost();
    SetText(_equipmentCost, StringUtils::Replace(Localization::Translate(CostPerDayKey), "#COST",
                                                 Utils::DisplayDollarValue(cost, AbbreviationMode::None)));
}

// Writes into the same label and with the same text as DisplayCostPerDay, so whichever was called
// last is what shows. The closed flag isn't considered here.
void EquipmentCostDisplay::DisplayRepairCostPerDay(const IEquipment& equipment) {
    SetText(_equipmentCost, StringUtils::Replace(Localization::Translate(CostPerDayKey), "#COST",
                                                 Utils::DisplayDollarValue(int64_t{equipment.RepairDailyCost()}, AbbreviationMode::None)));
}

// ---- EquipmentSpeedDisplay ----

int64_t EquipmentSpeedDisplay::DisplayedSpeed(float speed, int actionPoints) {
    // Fewer than two action points count as one. A speed of 0.5 shows 30 with 0 or 1 points and 90
    // with 3.
    const double value = actionPoints < 2 ? static_cast<double>(speed) * 60.0 : static_cast<double>(speed) * actionPoints * 60.0;
    // Halves go away from zero, so a speed of 0.375 gives 22.5 and shows 23.
    return static_cast<int64_t>(Rounding::Round(value, MidpointRounding::AwayFromZero));
}

void EquipmentSpeedDisplay::InitSpeedDisplay(std::function<float(int64_t)> speedAt, IUpgrade* speedUpgrade, int actionPoints) {
    _speedAt = std::move(speedAt);
    _actionPoints = actionPoints;
    // The former upgrade's subscription ends first, or its purchases would keep redrawing this
    // display.
    _subscription.Dispose();
    if (speedUpgrade) _subscription = speedUpgrade->UpgradeTimes().ObserveCountChanged().Subscribe([this](const int&) { UpdateSpeed(); });
    // Drawn directly as well, since a null upgrade leaves no subscription to do it.
    UpdateSpeed();
}

void EquipmentSpeedDisplay::UpdateSpeed() {
    // No speed function is set, so there is nothing to ask and the label keeps its text.
    if (!_speedAt) return;
    const float speed = _speedAt(GameEngine::GetTime());
    SetText(_equipmentSpeed, StringUtils::Replace(Localization::Translate(DisplayKey), "#SPEED",
                                                  std::to_string(DisplayedSpeed(speed, _actionPoints))));
}

// ---- EquipmentPerformanceDisplay ----

void EquipmentPerformanceDisplay::SetInfo(const IEquipment& equipment) {
    if (!equipment.HasPerformanceRating()) {
        SetNoPerformance();
        return;
    }
    const Ranking rating = equipment.GetPerformanceRating();
    SetText(_performance, RankingExtensions::Convert(rating));
    // Turns the rating around for the gradient: rating 0 is evaluated at 1.0, rating 2 at 0.6 and
    // rating 5 at 0.
    const engine::Color colour = _performanceGradient.Evaluate((5.0f - static_cast<float>(rating)) / 5.0f);
    if (_performance) _performance->color = colour;
    if (_performanceBorder) _performanceBorder->color = colour;
}

void EquipmentPerformanceDisplay::SetNoPerformance() {
    SetText(_performance, "-");
    // Multiplies colours channel by channel, so the present colour is tinted rather than replaced:
    // an alpha of 1.0 times 0.5 gives 0.5.
    auto times = [this](engine::Color c) {
        return engine::Color{c.r * _transparentColor.r, c.g * _transparentColor.g, c.b * _transparentColor.b, c.a * _transparentColor.a};
    };
    if (_performance) _performance->color = times(_performance->color);
    if (_performanceBorder) _performanceBorder->color = times(_performanceBorder->color);
}

// ---- EquipmentRepairDisplay ----

int32_t EquipmentRepairDisplay::Condition(float wear) {
    // Rounds up, so nearly worn-out equipment doesn't yet read 0: a wear of 0.995 leaves 0.5,
    // shown as 1, and a wear of 0.25 shows 75. The tiny subtraction keeps arithmetic noise just
    // above a whole number from lifting it to the next.
    return static_cast<int32_t>(std::ceil((1.0 - static_cast<double>(wear)) * 100.0 - 1e-9));
}

IEquipment* EquipmentRepairDisplay::Equipment() const { return AsEquipment(_equipment.Get()); }

void EquipmentRepairDisplay::Initialize(bool fromAirportScreen) {
    _fromAirportScreen = fromAirportScreen;
    // On the airport screen the repair button acts directly, so the confirmation buttons aren't
    // wired.
    if (fromAirportScreen) return;
    if (_repairButtonConfirm) _repairButtonConfirm->SetCallback([this] { return TryRepair(); });
    // Added once only: the handler just switches canvases and doesn't depend on the buildable, so
    // later calls keep it.
    if (_repairButtonCancel && !_cancelListener) _cancelListener = _repairButtonCancel->onClick.AddListener([this] { HideRepairDetails(); });
}

void EquipmentRepairDisplay::SetRepairAction(Buildable* buildable) {
    IEquipment* equipment = AsEquipment(buildable);
    if (!equipment || !equipment->CanWearOut()) {
        engine::Debug::LogError("Attempted to set repair actions on an equipment that cannot wear out!");
        return;
    }
    // Stored after the wear test, so refused equipment doesn't replace the current one, and before
    // the button test, because TryRepair needs it even without this button.
    _equipment = buildable;
    if (!_repairButton) return;
    if (_repairListener) _repairButton->onClick.RemoveListener(_repairListener);
    // The airport screen repairs on the first click; the popup shows the confirmation first.
    if (_fromAirportScreen)
        _repairListener = _repairButton->onClick.AddListener([this] { Repair(); });
    else
        _repairListener = _repairButton->onClick.AddListener([this] { ShowRepairDetails(); });
}

void EquipmentRepairDisplay::UpdateWearInfo(Buildable* buildable) {
    IEquipment* equipment = AsEquipment(buildable);
    // Must be set before UpdateRepairButton, which reads the equipment through this reference.
    _equipment = buildable;
    if (!equipment || !equipment->CanWearOut()) {
        engine::Debug::LogError("Attempted to update wear infos on an equipment that cannot wear out!");
        return;
    }
    // Runs before the arrow is coloured, because the arrow's colour depends on whether the button
    // is interactable.
    UpdateRepairButton();
    const float wear = equipment->WearPercentage();
    SetText(_wearValueText, std::to_string(Condition(wear)) + " %");
    SetText(_priceRepairText, Utils::DisplayDollarValue(int64_t{equipment->RepairCost()}, AbbreviationMode::None));
    // The slider shows what is left, not what is worn: a wear of 0.25 fills it to 0.75, and the
    // gradient is evaluated at 0.75 too.
    if (_fillSlider) _fillSlider->SetValueWithoutNotify(1.0f - wear);
    if (_fillImage) _fillImage->color = _wearPercentageGradient.Evaluate((100.0f - wear * 100.0f) / 100.0f);
    if (_smallArrowImage) _smallArrowImage->color = _repairButton && _repairButton->interactable ? _normalColor : _transparentColor;
    // Each update returns the popup to its normal view, and this is also what closes the
    // confirmation after a successful repair.
    if (!_fromAirportScreen) {
        EnableCanvas(_canvasValidation, false);
        EnableCanvas(_canvasNormal, true);
    }
}

void EquipmentRepairDisplay::UpdateRepairButton() {
    IEquipment* equipment = Equipment();
    if (!_repairButton || !equipment) return;
    // A repair cost below 1 means there is nothing to repair, so the button is disabled.
    const bool usable = equipment->RepairCost() >= 1;
    if (_repairButton->interactable != usable) _repairButton->interactable = usable;
}

void EquipmentRepairDisplay::ShowRepairDetails() {
    EnableCanvas(_canvasNormal, false);
    EnableCanvas(_canvasValidation, true);
}

void EquipmentRepairDisplay::HideRepairDetails() {
    EnableCanvas(_canvasValidation, false);
    EnableCanvas(_canvasNormal, true);
}

bool EquipmentRepairDisplay::TryRepair() {
    IEquipment* equipment = Equipment();
    // On refusal the wear isn't redrawn and the confirmation stays open.
    if (!equipment || !equipment->RepairEquipment()) return false;
    UpdateWearInfo(_equipment.Get());
    return true;
}

// Lets a plain click listener, which has no use for a result, start the same repair.
void EquipmentRepairDisplay::Repair() { TryRepair(); }

// ---- SwitchActivationButton ----

namespace {
// Moves the knob toward its target over the tween's duration, on unscaled time.
class KnobMover : public engine::MonoBehaviour {
public:
    engine::ui::RectTransform* knob = nullptr;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    bool running = false;
    void Start(float target, float seconds) {
        if (!knob) return;
        // Starts from where the knob is now, so a click during a move turns it round without a
        // jump.
        from = knob->anchoredPosition.x;
        to = target;
        duration = seconds;
        elapsed = 0;
        running = seconds > 0;
        // A duration of 0 places the knob at once and never reaches the division in Update.
        if (!running) knob->anchoredPosition.x = target;
    }
    void Update() override {
        if (!running || !knob) return;
        // Unscaled time keeps the knob moving when the game's time scale is 0.
        elapsed += engine::Time::UnscaledDeltaTime();
        // Capped at 1, so a long last frame can't carry the knob past its target. From -20 to 20,
        // a t of 0.25 puts it at -10.
        const float t = std::min(1.0f, elapsed / duration);
        knob->anchoredPosition.x = from + (to - from) * t;
        if (t >= 1.0f) running = false;
    }
    std::string TypeName() const override { return "KnobMover"; }
};
}  // namespace

void SwitchActivationButton::Awake() {
    _button = gameObject()->GetComponent<BooleanButton>();
    if (_button) _button->SetCallback([this] { return OnClick(); });
}

void SwitchActivationButton::Init(Buildable* equipment) {
    // The type chosen by the last Init decides which branch OnClick takes.
    Type = ButtonType::Buildable;
    _equipment = equipment;
    IEquipment* asEquipment = AsEquipment(equipment);
    // Shown without animation, since this is the state found and not a change. Something that
    // isn't equipment is drawn as open.
    UpdateButtonVisual(asEquipment && asEquipment->ClosedState().Value(), false);
}

void SwitchActivationButton::Init(UIAirlineItem* airlineItem, bool active) {
    Type = ButtonType::Airline;
    _airlineItem = airlineItem;
    // The visual works with closed, the opposite of active, hence the negation.
    UpdateButtonVisual(!active, false);
}

void SwitchActivationButton::UpdateButtonVisual(bool closed, bool animate) {
    if (_stateBackgroundImage) _stateBackgroundImage->color = closed ? _closedColor : _openColor;
    if (!_buttonRect) return;
    // The two positions mirror each other around the anchor: closed at minus the offset, open at
    // plus.
    const float target = closed ? -_sliderPositionX : _sliderPositionX;
    // The mover is attached to the knob on first use and found again later, so a new move replaces
    // the running one.
    auto* mover = _buttonRect->gameObject()->GetComponent<KnobMover>();
    if (!mover) {
        mover = _buttonRect->gameObject()->AddComponent<KnobMover>();
        mover->knob = _buttonRect;
    }
    mover->Start(target, animate ? _tweenDuration : 0.0f);
}

bool SwitchActivationButton::OnClick() {
    switch (Type) {
        case ButtonType::Airline: {
            if (!_airlineItem) return false;
            const bool active = !_airlineItem->IsActivated();
            _airlineItem->SetActivated(active);
            UpdateButtonVisual(!active, true);
            return true;
        }
        case ButtonType::Buildable: {
            Buildable* buildable = _equipment.Get();
            IEquipment* equipment = AsEquipment(buildable);
            if (!equipment) return false;
            // These four kinds can't be switched while in use; the player gets a message instead.
            // Other equipment goes straight to the toggle.
            const bool queuedDesk = dynamic_cast<CheckInDesk*>(buildable) || dynamic_cast<SecurityGate*>(buildable) ||
                                    dynamic_cast<PoliceControl*>(buildable) || dynamic_cast<BoardingDesk*>(buildable);
            if (queuedDesk && equipment->IsUsed()) {
                UIManager::OpenGenericFeedbackPopup(Localization::Translate(CloseUsedEquipmentKey));
                return false;
            }
            // The toggle can be refused; the knob then stays where it is.
            if (!equipment->ToggleClose(!equipment->ClosedState().Value(), GameEngine::GetTime())) return false;
            // The flag is read again after the toggle, so the knob shows the state actually
            // reached.
            UpdateButtonVisual(equipment->ClosedState().Value(), true);
            return true;
        }
    }
    return false;
}

}  // namespace airport
