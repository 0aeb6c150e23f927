#pragma once
// The time-spread window: for the day picked on its week timeline, the aircraft-flow forecast is
// run (on each opening and each change of day) and shown as one foldable row per runway, then per
// taxiway, each with a sub-row per ramp its flights use, the flights' cells on a 24-hour axis and
// saturation markers where several aircraft are on the equipment at once. A footer shows the
// unfolded row's charge and haul counts; an information popup its durations by charge level; a
// tapped marker of warning or danger level its alert. It reads only: no live object, save or
// preference changes.
//
// Drawn with stand-in shapes until the designers' artwork exists; the objects carry the field
// names (`_equipmentName`, `_saturationMarker`...) for the input scripts. The HUD's button
// "Forecast" and the key K open it, as does --open-screen time-spread.
#include <memory>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/screens/forecast/TimeSpreadModel.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/kit/ExpandableList.h"
#include "game/simulation/forecast/AircraftFlowSimulationMain.h"

namespace airport {
namespace Orvelle {
class ScreenElement;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class PAXFlight;
class UITimeSpread;
class UITimeline;

using AircraftFlowSimulator::AircraftSimuData;

// One flight's cell on a ramp sub-row's axis.
class UITimeSpreadFlight : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadFlight"; }
    // Places the cell on an axis `width` wide; its flight is the registry's flight of that id.
    virtual void Initialize(float width, const AircraftSimuData& data);
    const PAXFlight* Flight() const { return _flight; }
    const AircraftSimuData& Data() const { return _data; }
    float X() const { return _x; }
    float Width() const { return _width; }
    // "AirlinesLogo1L/" + the airline's large sprite id (empty without an airline).
    const std::string& LogoSprite() const { return _logoSprite; }

    const AircraftTimeSpreadConfig* _config = nullptr;
    engine::ui::Image* _airlineLogo = nullptr;
    engine::ui::RectTransform* _rectTransform = nullptr;

protected:
    AircraftSimuData _data;
    const PAXFlight* _flight = nullptr;
    float _x = 0, _width = 0, _axisWidth = 0;
    std::string _logoSprite;
};

class UITimeSpreadFlightRunway final : public UITimeSpreadFlight {
public:
    std::string TypeName() const override { return "UITimeSpreadFlightRunway"; }
    void Initialize(float width, const AircraftSimuData& data) override;
    float LandingWidth() const { return _landingWidth; }
    float TakeOffWidth() const { return _takeOffWidth; }

    engine::ui::Image* _landingMarker = nullptr;
    engine::ui::Image* _takeOffMarker = nullptr;

private:
    float _landingWidth = 0, _takeOffWidth = 0;
};

class UITimeSpreadFlightTaxiway final : public UITimeSpreadFlight {
public:
    std::string TypeName() const override { return "UITimeSpreadFlightTaxiway"; }
};

// A ramp's sub-row under a runway or taxiway row.
class UITimeSpreadRamp final : public SubListItem {
public:
    std::string TypeName() const override { return "UITimeSpreadRamp"; }
    void Initialize(std::string rampUid, std::string rampName, bool runwayCells, const AircraftTimeSpreadConfig* config);
    UITimeSpreadFlight* AddFlight(const AircraftSimuData& data);
    const std::vector<UITimeSpreadFlight*>& GetFlights() const { return Flights; }
    const std::string& RampUid() const { return _rampUid; }

    engine::ui::Text* _rampName = nullptr;
    engine::ui::RectTransform* _flightContainer = nullptr;
    float _axisWidth = 0;
    std::vector<UITimeSpreadFlight*> Flights;

private:
    std::string _rampUid;
    bool _runwayCells = false;
    const AircraftTimeSpreadConfig* _config = nullptr;
};

// One saturation run's marker: a bar coloured by charge level, a tap target.
class UITimeSpreadSaturationMarker final : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadSaturationMarker"; }
    void Initialize(const SaturationInfo& info, float width);
    // Tells the window: "Saturation Marker Cliked" with the marker's information.
    void OnClick();
    const SaturationInfo& Info() const { return _info; }

    const AircraftTimeSpreadConfig* _config = nullptr;
    engine::ui::Image* _marker = nullptr;
    engine::ui::Image* _icon = nullptr;
    engine::ui::Text* _text = nullptr;
    engine::ui::RectTransform* _rectTransform = nullptr;

private:
    SaturationInfo _info;
};

// One runway's or taxiway's row.
class UITimeSpreadEquipment final : public ExpandableListItem {
public:
    static constexpr float kRowHeight = 44, kRampHeight = 30;
    std::string TypeName() const override { return "UITimeSpreadEquipment"; }

    void SetEquipment(const TimeSpreadEquipment& equipment);
    void SetFlights(const std::vector<AircraftSimuData>& aircraft);
    void GenerateSaturationMarkersFromSimulation(const std::vector<AircraftFlowSimulator::SaturationTemporalData>& data, const DateTime& day);
    void CreateSaturationMarker(const SaturationInfo& info);
    void OnExpandButtonClicked() override;
    // The scene's ramps, in its order, that a record names.
    std::vector<std::pair<std::string, std::string>> GetUsedRamps(const std::vector<AircraftSimuData>& aircraft) const;
    const TimeSpreadEquipment& Equipment() const { return _equipment; }
    const std::vector<UITimeSpreadRamp*>& Ramps() const { return _ramps; }
    const std::vector<UITimeSpreadSaturationMarker*>& Markers() const { return _markers; }
    float Height() const { return kRowHeight + (Unfolded ? kRampHeight * static_cast<float>(_ramps.size()) : 0.0f); }

    UITimeSpread* _window = nullptr;
    engine::ui::Text* _equipmentName = nullptr;
    engine::ui::Image* _equipmentIcon = nullptr;
    engine::ui::RectTransform* _saturationMarkerContainer = nullptr;
    engine::Transform* _rampContainer = nullptr;
    float _axisLeft = 0, _axisWidth = 0;

private:
    TimeSpreadEquipment _equipment;
    std::vector<UITimeSpreadRamp*> _ramps;
    std::vector<UITimeSpreadSaturationMarker*> _markers;
};

// The footer's gauge: a bar of 100 and "{0}%".
class UITimeSpreadChargePercentage final : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadChargePercentage"; }
    void Initialize(int value);
    int Value() const { return _valueNumber; }

    engine::ui::RectTransform* _slider = nullptr;
    engine::ui::Text* _value = nullptr;
    float _sliderWidth = 0;

private:
    int _valueNumber = 0;
};

class UITimeSpreadInformationPopup final : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadInformationPopup"; }
    void Open(const TimeSpreadEquipment& equipment);
    void Refresh(const TimeSpreadEquipment& equipment);
    void Close();
    bool IsOpen() const;

    UITimeSpread* _timeSpread = nullptr;
    engine::GameObject* _canvas = nullptr;
    engine::ui::Text* _runwayDailyDuration = nullptr;
    engine::ui::Text* _peekTimeDuration = nullptr;
    engine::ui::Text* _flightDelayRisk = nullptr;
};

class UITimeSpreadSaturationPopup final : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadSaturationPopup"; }
    // Nothing for a charge under the low threshold.
    void Open(const SaturationInfo& info);
    void Open();
    void Refresh();
    void Close();
    bool IsOpen() const;
    const SaturationInfo& Info() const { return _info; }

    const AircraftTimeSpreadConfig* _config = nullptr;
    engine::GameObject* _canvas = nullptr;
    engine::ui::Image* _lowRiskImage = nullptr;
    engine::ui::Image* _highRiskImage = nullptr;
    engine::ui::Text* _title = nullptr;
    engine::ui::Text* _saturationProjection = nullptr;
    engine::ui::Text* _saturationInformation = nullptr;
    engine::ui::Text* _riskInformation = nullptr;

private:
    SaturationInfo _info;
};

class UITimeSpreadFooter final : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimeSpreadFooter"; }
    ~UITimeSpreadFooter() override;
    void Initialize();
    void OnEquipmentExpanded(UITimeSpreadEquipment* equipment);
    void Refresh();
    void Show();
    void Hide();
    void OnInformationButtonClicked();
    int GetChargePercentage(const TimeSpreadEquipment& equipment) const;
    // The cells of the row's sub-rows whose flight's type has that haul type.
    static int GetCount(const UITimeSpreadEquipment& equipment, HaulType type);
    bool IsShown() const;
    // The equipment of the last row unfolded (kept when a refresh destroys the row).
    const TimeSpreadEquipment* ShownEquipment() const { return _hasEquipment ? &_shown : nullptr; }
    // A refresh destroys the rows: the footer keeps what it shows, not the row.
    void ForgetRow() { _equipment = nullptr; }

    engine::GameObject* _footerContent = nullptr;
    engine::ui::Text* _equipmentName = nullptr;
    engine::ui::Button* _informationButton = nullptr;
    UITimeSpread* _timeSpread = nullptr;
    UITimeSpreadInformationPopup* _informationPopup = nullptr;
    UITimeSpreadChargePercentage* _chargePercentage = nullptr;
    engine::ui::Text* _aircraft = nullptr;

private:
    UITimeSpreadEquipment* _equipment = nullptr;
    TimeSpreadEquipment _shown;
    bool _hasEquipment = false;
    bool _listening = false;
};

class UITimeSpread final : public TypedUIWindow<AircraftTimeSpreadConfig> {
public:
    // Layout, in UI pixels of the 1280 by 720 reference (the window test reads these): the panel
    // 1240 by 560 from (20, 96); rows from 80 below its top, the axis 880 wide from x 330.
    static constexpr float kPanelWidth = 1240, kPanelHeight = 560;
    static constexpr float kRowsTop = 80, kNameWidth = 300, kAxisLeft = 330, kAxisWidth = 880;

    struct Parts {
        UITimeline* timeline = nullptr;
        UITimeSpreadFooter* footer = nullptr;
        UITimeSpreadSaturationPopup* saturationPopup = nullptr;
        UITimeSpreadInformationPopup* informationPopup = nullptr;
        engine::Transform* equipmentLayout = nullptr;
    };

    UITimeSpread(Orvelle::ScreenElement* element, const AircraftTimeSpreadConfig* config, Parts parts);
    ~UITimeSpread() override;
    std::string TypeName() const override { return "UITimeSpread"; }
    static UITimeSpread* Instance();

    void RefreshContent();
    void OpenSaturationPopup(SaturationInfo info);
    void Clear();
    UITimeSpreadEquipment* InstantiateEquipment(const TimeSpreadEquipment& equipment);
    // Restacks the rows after one folds or unfolds.
    void LayoutRows();

    const AircraftFlowSimulator::AircraftFlowSimulationResult& SimulationData() const { return _simulationData; }
    void SetSimulationData(AircraftFlowSimulator::AircraftFlowSimulationResult data) { _simulationData = std::move(data); }
    const std::vector<UITimeSpreadEquipment*>& EquipmentItems() const { return _equipmentItems; }
    const Parts& GetParts() const { return _parts; }
    const AircraftTimeSpreadConfig& Settings() const;
    // The scene's ramps (uid, name) in its order; the registry's with their uids as names without a scene.
    static std::vector<std::pair<std::string, std::string>> SceneRamps();

protected:
    void Awake() override;
    void OpenActions() override;
    void CloseActions() override;

private:
    Parts _parts;
    AircraftFlowSimulator::AircraftFlowSimulationResult _simulationData;
    std::vector<UITimeSpreadEquipment*> _equipmentItems;
    int _dayChangedSubscription = 0;
    bool _listening = false;
    AircraftTimeSpreadConfig _fallback;
};

class TimeSpreadScreensUi {
public:
    // The window, its HUD button and key K, under parent (the scene root when null).
    static UITimeSpread* CreateInScene(engine::Transform* parent, const AircraftTimeSpreadConfig* config);
};

}  // namespace airport
