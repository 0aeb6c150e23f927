#pragma once
// The small elements the buildable screens share: the sell element with its confirmation, one
// upgrade row, the daily-cost, speed, performance and repair lines, and the open/closed switch of
// an equipment (or an airline's activation in the airline lists). Each is a scene component whose
// parts are the UI objects the screen built; references to buildables are weak, so a sold one is
// never reached. Every subscription an element makes when bound ends when it is bound again or
// destroyed. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Canvas;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class Buildable;
class BooleanButton;
class IEquipment;
class IEngineBuildable;
class IUpgrade;
class UIAirlineItem;

// The sell element: the refund, a first click asks for confirmation, the confirmation sells.
class PopupInfoDismantle : public engine::MonoBehaviour {
public:
    engine::ui::Button* _openButton = nullptr;
    engine::GameObject* _dismantleValidation = nullptr;
    BooleanButton* _confirmButton = nullptr;
    engine::ui::Button* _cancelButton = nullptr;
    engine::ui::Text* _sellPrice = nullptr;
    engine::ui::CanvasGroup* _assignedVehicleCount = nullptr;

    void Init(Buildable* buildable);
    void UpdateSellPrice();
    void Open();
    void Close();
    // TrySell; on success the information popup closes.
    bool Sell();
    bool IsConfirming() const;
    Buildable* CurrentBuildable() const { return _buildable.Get(); }
    std::string TypeName() const override { return "PopupInfoDismantle"; }

private:
    engine::Ref<Buildable> _buildable;
    int _openListener = 0;
    int _cancelListener = 0;
};

// One upgrade row: title, current value and gain, level gauges, price or the maximum badge, and
// the button that buys the next level in the buildable's financial category.
class PopupInfoUpgrade : public engine::MonoBehaviour {
public:
    static constexpr const char* kFundsErrorKey = "FloatingText/Equipment/UpgradeFundsError";

    engine::ui::Text* _upgradeName = nullptr;
    engine::ui::Text* _upgradeCurrentValue = nullptr;
    engine::ui::Text* _upgradeGain = nullptr;
    engine::GameObject* _arrowObject = nullptr;
    engine::ui::Text* _upgradeCost = nullptr;
    engine::GameObject* _maxUpgradeParent = nullptr;
    engine::ui::Slider* _currentSlider = nullptr;
    engine::ui::Slider* _nextSlider = nullptr;
    BooleanButton* _button = nullptr;
    engine::ui::Text* _descriptionText = nullptr;
    engine::ui::Text* _additionalDailyCosts = nullptr;

    ~PopupInfoUpgrade() override { _subscription.Dispose(); }
    void Init(IUpgrade* upgrade, PopupInfoDismantle* sellButton, FinancialOperationCategory category, bool isVehicleUpgrade);
    void UpdateValues(IUpgrade* upgrade);
    IUpgrade* Upgrade() const { return _upgrade; }
    // The tutorial's position of the row in its list (every hook under it points at it).
    int FunnelIndex() const { return _funnelIndex; }
    void SetFunnelIndex(int index) { _funnelIndex = index; }
    std::string TypeName() const override { return "PopupInfoUpgrade"; }

protected:
    void OnDestroy() override { _subscription.Dispose(); }

private:
    IUpgrade* _upgrade = nullptr;
    engine::Ref<PopupInfoDismantle> _sellButton;
    bool _isVehicleUpgrade = false;
    int _funnelIndex = 0;
    rx::Disposable _subscription;
};

// The daily-cost line: 0 while the equipment is closed.
class EquipmentCostDisplay : public engine::MonoBehaviour {
public:
    static constexpr const char* CostPerDayKey = "Menus/PopupInfos/Elements/CostPerDayValue";
    engine::ui::Text* _equipmentCost = nullptr;
    void DisplayCostPerDay(const IEquipment& equipment);
    void DisplayRepairCostPerDay(const IEquipment& equipment);
    std::string TypeName() const override { return "EquipmentCostDisplay"; }
};

// The processing-speed line: passengers a minute, times the desk positions from two of them,
// halves away from zero; it follows the speed upgrade's purchases.
class EquipmentSpeedDisplay : public engine::MonoBehaviour {
public:
    static constexpr const char* DisplayKey = "Config/Upgrades/Speed/Display";
    engine::ui::Text* _equipmentSpeed = nullptr;

    ~EquipmentSpeedDisplay() override { _subscription.Dispose(); }
    // Reads the speed through `speedAt` (passengers a minute and action point at a game time; the
    // caller's function holds its buildable weakly) and follows the purchases of `speedUpgrade`;
    // a new binding replaces the last.
    void InitSpeedDisplay(std::function<float(int64_t)> speedAt, IUpgrade* speedUpgrade, int actionPoints);
    void UpdateSpeed();
    void Unbind() { _subscription.Dispose(); }
    // value × 60, × action points from two of them, rounded halves away from zero.
    static int64_t DisplayedSpeed(float speed, int actionPoints);
    std::string TypeName() const override { return "EquipmentSpeedDisplay"; }

protected:
    void OnDestroy() override { _subscription.Dispose(); }

private:
    std::function<float(int64_t)> _speedAt;
    int _actionPoints = 0;
    rx::Disposable _subscription;
};

// The performance grade, coloured by a gradient over the rating; "-" without a rating system.
class EquipmentPerformanceDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _performance = nullptr;
    engine::ui::Image* _performanceBorder = nullptr;
    engine::Gradient _performanceGradient;
    engine::Color _transparentColor{1, 1, 1, 0.5f};

    void SetInfo(const IEquipment& equipment);
    void SetNoPerformance();
    std::string TypeName() const override { return "EquipmentPerformanceDisplay"; }
};

// The condition gauge and the repair button with its confirmation (in the popup) or without (the
// airport maintenance list).
class EquipmentRepairDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _wearValueText = nullptr;
    engine::ui::Text* _priceRepairText = nullptr;
    engine::ui::Image* _smallArrowImage = nullptr;
    engine::ui::Slider* _fillSlider = nullptr;
    engine::ui::Image* _fillImage = nullptr;
    engine::ui::Button* _repairButton = nullptr;
    BooleanButton* _repairButtonConfirm = nullptr;
    engine::ui::Button* _repairButtonCancel = nullptr;
    engine::Gradient _wearPercentageGradient;
    engine::ui::Canvas* _canvasNormal = nullptr;
    engine::ui::Canvas* _canvasValidation = nullptr;
    engine::Color _normalColor{0, 0, 0, 0.7f};
    engine::Color _transparentColor{0, 0, 0, 0.5f};

    void Initialize(bool fromAirportScreen);
    void SetRepairAction(Buildable* equipment);
    void UpdateWearInfo(Buildable* equipment);
    void UpdateRepairButton();
    void ShowRepairDetails();
    void HideRepairDetails();
    bool TryRepair();
    void Repair();
    // The condition shown: ceil((1 − wear) × 100).
    static int32_t Condition(float wear);
    std::string TypeName() const override { return "EquipmentRepairDisplay"; }

private:
    IEquipment* Equipment() const;
    engine::Ref<Buildable> _equipment;
    bool _fromAirportScreen = false;
    int _repairListener = 0;
    int _cancelListener = 0;
};

// The open/closed switch of an equipment, or the activation of an airline in its list item.
class SwitchActivationButton : public engine::MonoBehaviour {
public:
    enum class ButtonType { Buildable = 1, Airline = 2 };
    static constexpr const char* CloseUsedEquipmentKey = "FloatingText/Equipment/CloseUsedEquipment";

    engine::ui::Image* _stateBackgroundImage = nullptr;
    engine::ui::RectTransform* _buttonRect = nullptr;
    engine::Color _openColor{0.33f, 0.75f, 0.35f, 1};
    engine::Color _closedColor{0.55f, 0.2f, 0.2f, 1};
    float _sliderPositionX = 33.0f;
    float _tweenDuration = 0.3f;
    ButtonType Type = ButtonType::Buildable;

    void Init(Buildable* equipment);
    void Init(UIAirlineItem* airlineItem, bool active);
    void UpdateButtonVisual(bool closed, bool animate);
    // What a click does: true when the state changed.
    bool OnClick();
    BooleanButton* Button() const { return _button; }
    std::string TypeName() const override { return "SwitchActivationButton"; }

protected:
    void Awake() override;

private:
    BooleanButton* _button = nullptr;
    engine::Ref<Buildable> _equipment;
    UIAirlineItem* _airlineItem = nullptr;
};

}  // namespace airport
