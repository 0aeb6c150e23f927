#pragma once
// The rows of the maintenance lists: one placed buildable each, its name, daily cost, performance,
// open/closed switch and a button that moves the camera to it. While the buildable is not in
// normal operation (being built, waiting to be validated, a passenger ramp without a boarding
// desk) a construction overlay takes the normal content's place with its gauge, its state icon and
// the actions that fit: finish at once for hard currency, shorten by a rewarded ad, validate, or
// go and add the missing desk. A tinted mask tells the state. A row bound again drops what its
// last binding followed. The airport list's rows add the wear gauge and repair button (or a
// details line); the terminal list's add the speed, and the duty-free row the shop's figures.
// Buildables are held weakly. Main thread only.
#include <string>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "game/data/core/BuilderStatus.h"
#include "game/data/orvelle/BaseButton.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class BooleanButton;
class Buildable;
class EquipmentCostDisplay;
class EquipmentPerformanceDisplay;
class EquipmentRepairDisplay;
class IEquipment;
class SpeedUpBuildableWithAdButton;
class SwitchActivationButton;

class MaskLayout : public engine::MonoBehaviour {
public:
    enum class ColorState { Normal = 0, Validate = 1, AddMissingEquipment = 2, Disabled = 3, Special = 4 };
    engine::ui::Image* _maskLayout = nullptr;
    engine::Color _normalColor{0, 0, 0, 0};
    engine::Color _validateColor{0.2f, 0.75f, 0.3f, 0.35f};
    engine::Color _addMissingEquipmentColor{0.95f, 0.55f, 0.1f, 0.35f};
    engine::Color _disabledColor{0.05f, 0.05f, 0.08f, 0.55f};
    engine::Color _speedUpColor{0.55f, 0.35f, 0.9f, 0.35f};

    void SetColor(ColorState state);
    ColorState State() const { return state_; }
    engine::Color ColorOf(ColorState state) const;
    std::string TypeName() const override { return "MaskLayout"; }

private:
    ColorState state_ = ColorState::Normal;
};

// The state icon: in construction, action required (a ramp without desk) or done.
class BuildableConstructionIcon : public engine::MonoBehaviour {
public:
    engine::ui::Image* _image = nullptr;
    std::string _doneIcon = "Icons/SP_Icon_Done";
    std::string _inConstructionIcon = "Icons/SP_Icon_BuildTime";
    std::string _actionRequiredIcon = "Common/SP_icon_Warning";

    void SetBuildable(Buildable* buildable);
    void Refresh();
    std::string TypeName() const override { return "BuildableConstructionIcon"; }

private:
    engine::Ref<Buildable> _buildable;
};

// The construction gauge: the time left (or "Require boarding desk", "Done"), the done part, a
// second slider previewing what an ad removes.
class EquipmentConstructionGauge : public engine::MonoBehaviour {
public:
    static constexpr const char* kRequireBoardingDesk = "Require boarding desk";
    static constexpr const char* kDone = "Done";
    static constexpr float kAdAnimationSeconds = 1.0f;

    engine::ui::Text* _constructionTimeLeft = nullptr;
    engine::ui::Slider* _gauge = nullptr;
    engine::ui::Image* _gaugeFill = nullptr;
    engine::Gradient _gaugeGradient;
    engine::ui::Slider* _adSlider = nullptr;
    engine::ui::Image* _adFill = nullptr;

    void SetBuildable(Buildable* buildable);
    void Refresh();
    // The ad slider jumps to the end, the gauge follows it over a second (OutQuint), then the ad
    // slider returns to 0. The starting value is not used.
    void PlayAdGaugeAnimation(float startingValue, float endValue);
    std::string TypeName() const override { return "EquipmentConstructionGauge"; }

private:
    void Show(float value);
    engine::Ref<Buildable> _buildable;
};

// Moves the player camera to its buildable.
class GoToBuildableButton : public Orvelle::BaseButton {
public:
    void SetBuildable(Buildable* buildable);
    Buildable* Target() const { return _buildable.Get(); }
    std::string TypeName() const override { return "GoToBuildableButton"; }

protected:
    void OnClick() override;

private:
    engine::Ref<Buildable> _buildable;
};

class UIMaintenantItemConstructionOverlay : public engine::MonoBehaviour {
public:
    static constexpr const char* kFinishConstructionKey = "Menus/Maintenance/FinishConstruction";
    static constexpr const char* kSpeedUpKey = "Menus/Maintenance/SpeedUp";
    static constexpr const char* kAdPastList = "[UIMaintenantItemConstructionOverlay] A construction ad counted at or past the list's end removes nothing: ";

    BuildableConstructionIcon* _constructionIcon = nullptr;
    EquipmentConstructionGauge* _constructionGauge = nullptr;
    engine::ui::Button* _validateButton = nullptr;
    GoToBuildableButton* _addEquipmentButton = nullptr;
    BooleanButton* _speedUpButton = nullptr;
    engine::ui::Text* _speedUpButtonText = nullptr;
    engine::ui::CanvasGroup* _showSpeedUpButtonObject = nullptr;
    engine::GameObject* _speedUpConstruction = nullptr;
    engine::ui::Text* _speedUpCost = nullptr;
    MaskLayout* _maskLayout = nullptr;
    SpeedUpBuildableWithAdButton* _speedUpBuildableWithAdButton = nullptr;

    ~UIMaintenantItemConstructionOverlay() override;
    void SetBuildable(Buildable* buildable);
    void Refresh();
    void SetSpeedUpLayout(bool show);
    void ValidateConstruction();
    // Ends the ad subscription.
    void Clear();
    // A completed ad: today's next value off the construction; the whole rest finishes it. False
    // when no value is left for today's count (nothing removed).
    bool PartialSpeedup();
    bool SpeedUpLayoutShown() const { return _showInConstruction; }
    bool FollowsAds() const { return !_adSpeedupDisposable.IsDisposed(); }
    // "{0}{1}": the price and the hard-currency tag.
    static std::string CostText(int32_t cost);
    std::string TypeName() const override { return "UIMaintenantItemConstructionOverlay"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<Buildable> _buildable;
    bool _showInConstruction = false;
    rx::Disposable _adSpeedupDisposable;
    int _validateListener = 0;
};

class UIMaintenanceItem : public engine::MonoBehaviour {
public:
    engine::ui::Text* _equipmentName = nullptr;
    EquipmentCostDisplay* _costPerDay = nullptr;
    EquipmentPerformanceDisplay* _performance = nullptr;  // may be none
    SwitchActivationButton* _stateButton = nullptr;
    GoToBuildableButton* _locateButton = nullptr;
    UIMaintenantItemConstructionOverlay* _constructionLayout = nullptr;
    engine::GameObject* _normalLayout = nullptr;
    MaskLayout* _maskLayout = nullptr;

    ~UIMaintenanceItem() override;
    // Binds the row; what the last binding followed ends first.
    virtual void Initialize(Buildable* buildable);
    // The buildable as equipment; none when it is gone or is no equipment.
    IEquipment* Equipment() const;
    Buildable* GetBuildable() const { return _buildable.Get(); }
    std::string TypeName() const override { return "UIMaintenanceItem"; }

protected:
    virtual void SetEquipment(IEquipment& equipment);
    virtual void UpdateLayout(BuilderStatus status);
    void OnDestroy() override;
    bool HasEquipment() const { return _hasEquipment; }

private:
    engine::Ref<Buildable> _buildable;
    bool _hasEquipment = false;
    IEquipment* _equipment = nullptr;  // the buildable as equipment, set with _hasEquipment
    rx::CompositeDisposable _subscriptions;
};

class UIAirportItem : public UIMaintenanceItem {
public:
    EquipmentRepairDisplay* _repairDisplay = nullptr;
    engine::GameObject* _wearParent = nullptr;
    engine::GameObject* _detailsParent = nullptr;
    engine::ui::Text* _detailsText = nullptr;
    engine::ui::CanvasGroup* _equipmentCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _performanceCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _saturationCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _costCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _wearGaugeCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _wearRepairCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _detailsCanvasGroup = nullptr;
    engine::ui::CanvasGroup* _stateCanvasGroup = nullptr;

    static constexpr float kClosedAlpha = 0.5f;

    EquipmentRepairDisplay* RepairDisplay() const { return _repairDisplay; }
    void SetWearable();
    void SetService();
    void SetCanvasGroupAlpha(bool isClosed);
    std::string TypeName() const override { return "UIAirportItem"; }
    // The per-frame step, also run by the benchmark: the wear, or the details of an active row.
    void UpdateFrame();

protected:
    void SetEquipment(IEquipment& equipment) override;
    void UpdateLayout(BuilderStatus status) override;
    void Update() override;

private:
    // What the wear line last showed: it is formatted again only when one of them moves.
    float _shownWear = -1.0f;
    int32_t _shownRepairCost = -1;
};

class UITerminalItem : public UIMaintenanceItem {
public:
    engine::ui::Text* _speed = nullptr;

protected:
    void SetEquipment(IEquipment& equipment) override;
};

class UITerminalItemService : public UITerminalItem {
public:
    std::string TypeName() const override { return "UITerminalItemService"; }

protected:
    void SetEquipment(IEquipment& equipment) override;
};

class UITerminalItemDutyFree : public UITerminalItem {
public:
    engine::ui::Text* _dailyCustomer = nullptr;
    engine::ui::Text* _attractiveness = nullptr;
    std::string TypeName() const override { return "UITerminalItemDutyFree"; }

protected:
    void SetEquipment(IEquipment& equipment) override;
};

}  // namespace airport
