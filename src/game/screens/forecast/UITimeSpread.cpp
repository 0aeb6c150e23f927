/*
 * Builds and runs the window that shows a day's aircraft forecast as rows of runways and taxiways
 * over a 24-hour axis. Opening it or choosing another day runs the simulation for that day, then
 * rebuilds each row with its ramp sub-rows, flight cells and saturation markers. Rows and markers
 * report clicks through the messenger, which the footer and the window listen to, so they need no
 * pointer to the footer or the popups. The footer and the information popup read the last
 * simulation result back from the window, and this has to be wired before they are used. Rows are
 * destroyed and rebuilt on a refresh, so pointers to them do not last beyond it.
 */
#include "game/screens/forecast/UITimeSpread.h"

#include <algorithm>
#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/Colors.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/forecast/UITimeline.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/kit/ElementCanvas.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using AircraftFlowSimulator::AircraftFlowSimulationMain;
using AircraftFlowSimulator::SaturationTemporalData;

const engine::Color kRowColour{0.14f, 0.17f, 0.23f, 1};
const engine::Color kRampColour{0.11f, 0.13f, 0.18f, 1};
const engine::Color kAxisColour{0.07f, 0.08f, 0.11f, 1};
const engine::Color kPopupColour{0.10f, 0.12f, 0.17f, 0.97f};

// The element is owned here because the window and its canvas get it by raw pointer. The window
// itself belongs to the scene and is only pointed at.
struct UiState {
    std::unique_ptr<Orvelle::ScreenElement> element;
    UITimeSpread* window = nullptr;
};
UiState& U() {
    static UiState state;
    return state;
}
// The window pointer goes first, so that nothing finds a window through it whose element has
// already been freed.
const RuntimeReset kReset("screens.TimeSpreadScreensUi", [] {
    U().window = nullptr;
    U().element.reset();
});

// Null when there is no game engine instance. Callers then turn to the simulation's own lists.
GameEngineBuildableManager* Buildables() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Searches all flights in turn on each call and passes over those that are not PAXFlight. The
// result points at the simulation's object and is null for an unknown id.
const PAXFlight* FindFlight(const std::string& flightId) {
    for (const IFlight* flight : SimulationEngine::Flights())
        if (const auto* pax = dynamic_cast<const PAXFlight*>(flight); pax && pax->FlightId() == flightId) return pax;
    return nullptr;
}

// A colour of the airline's own while its logo sprites are not drawn.
engine::Color StandInLogoColour(const std::string& sprite) {
    // The hash is read as three digits of base 50, one for each channel, which keeps channels
    // between 0.35 and 0.84. A hash of 7628 has the digits 28, 2 and 3 and gives 0.63, 0.37 and
    // 0.38. Equal sprite names get equal colours within a run.
    const size_t hash = std::hash<std::string>{}(sprite);
    return {0.35f + static_cast<float>(hash % 50) / 100.0f, 0.35f + static_cast<float>((hash / 50) % 50) / 100.0f,
            0.35f + static_cast<float>((hash / 2500) % 50) / 100.0f, 1};
}

// The runways and taxiways the window lists: the scene's, else the registry's twins.
std::vector<TimeSpreadEquipment> ListedEquipment() {
    std::vector<TimeSpreadEquipment> out;
    // Once a buildable manager exists its lists are final: even when they are empty, the
    // simulation's are not consulted.
    if (GameEngineBuildableManager* buildables = Buildables()) {
        for (Runway* runway : buildables->Runways())
            if (runway) out.push_back({runway->UID(), runway->BuildableName(), true});
        for (Taxiway* taxiway : buildables->Taxiways())
            if (taxiway) out.push_back({taxiway->UID(), taxiway->BuildableName(), false});
        return out;
    }
    // The uid fills the name's place as well, so rows and popups still have something to show.
    for (const EngineRunway* runway : SimulationEngine::EngineRunways()) out.push_back({runway->UID(), runway->UID(), true});
    for (const EngineTaxiway* taxiway : SimulationEngine::EngineTaxiways()) out.push_back({taxiway->UID(), taxiway->UID(), false});
    return out;
}

}  // namespace

// ---- flight cells ------------------------------------------------------------------------------

void UITimeSpreadFlight::Initialize(float width, const AircraftSimuData& data) {
    // Expects _config, _rectTransform and _airlineLogo to be set already, as AddFlight does; each
    // may be null, and its part is then skipped.
    _data = data;
    _axisWidth = width;
    _flight = FindFlight(data.FlightId);
    const Airline* airline = _flight ? _flight->GetAirline() : nullptr;
    // Without a flight or an airline the sprite name is empty, and the logo still gets a colour
    // from it.
    _logoSprite = airline ? "AirlinesLogo1L/" + airline->SpriteLargeId() : std::string();
    if (_airlineLogo) {
        _airlineLogo->sprite = _logoSprite;
        _airlineLogo->color = StandInLogoColour(_logoSprite);
    }
    // The configuration chooses between the simulated times and the flight's theoretical ones.
    // When the latter are wanted but the flight was not found, both values stay 0 and the cell
    // sits at the axis's left end without width.
    int64_t start = 0, length = 0;
    if (_config && _config->FlightTimeEstimation()) {
        start = data.LandingStartTime;
        // The cell spans the whole stay, from the start of landing to the end of take-off. With
        // landing at 06:00 and take-off ending at 08:00, an axis of 1200 gives a position of 300
        // and a width of 100.
        length = data.TakeOffEndTime - data.LandingStartTime;
    } else if (_flight) {
        start = _flight->TheoreticalLandingStartTime();
        length = _flight->TheoreticalTakeOffEndTime() - _flight->TheoreticalLandingStartTime();
    }
    _x = TimeUtility::GetPositionFromTime(start, width);
    _width = TimeUtility::GetWidth(static_cast<float>(length), width);
    if (_rectTransform) {
        _rectTransform->anchoredPosition.x = _x;
        _rectTransform->sizeDelta.x = _width;
    }
}

void UITimeSpreadFlightRunway::Initialize(float width, const AircraftSimuData& data) {
    // The base has to run first: it finds _flight and computes _width, and both are used below.
    UITimeSpreadFlight::Initialize(width, data);
    int64_t landing = 0, takeOff = 0;
    // A setting separate from the one for the cell's span: the marker widths come either from the
    // simulated landing and take-off or from the aircraft type's durations.
    if (_config && _config->EquipmentUsageEstimation()) {
        landing = data.LandingEndTime - data.LandingStartTime;
        takeOff = data.TakeOffEndTime - data.TakeOffStartTime;
    } else if (_flight && _flight->AircraftType()) {
        landing = _flight->AircraftType()->LandingDuration();
        takeOff = _flight->AircraftType()->TakeOffDuration();
    }
    _landingWidth = TimeUtility::GetWidth(static_cast<float>(landing), width);
    _takeOffWidth = TimeUtility::GetWidth(static_cast<float>(takeOff), width);
    // Both markers are sized by the same steps; the last value tells whether the marker sits at
    // the cell's right end, as take-off does.
    for (auto [marker, markerWidth, atEnd] : {std::tuple{_landingMarker, _landingWidth, false}, std::tuple{_takeOffMarker, _takeOffWidth, true}}) {
        if (!marker) continue;
        marker->color = Colors::PositiveValue;
        if (auto* rect = marker->rectTransform()) {
            // At least 2 wide, so that a short landing or take-off can still be seen.
            rect->sizeDelta.x = std::max(markerWidth, 2.0f);
            // Counts back from the cell's right edge: a cell of 40 and a marker of 2 give 38. In a
            // cell narrower than its marker the position is held at 0.
            rect->anchoredPosition.x = atEnd ? std::max(0.0f, _width - rect->sizeDelta.x) : 0.0f;
        }
    }
}

// ---- ramp sub-rows -----------------------------------------------------------------------------

void UITimeSpreadRamp::Initialize(std::string rampUid, std::string rampName, bool runwayCells, const AircraftTimeSpreadConfig* config) {
    _rampUid = std::move(rampUid);
    _runwayCells = runwayCells;
    _config = config;
    if (_rampName) _rampName->SetText(rampName);
    Flights.clear();
}

// Builds the cell's objects, sets the component's fields, and only then calls Initialize, which
// works from those fields. The row's kind decides the component: runway cells carry landing and
// take-off markers, taxiway cells do not.
UITimeSpreadFlight* UITimeSpreadRamp::AddFlight(const AircraftSimuData& data) {
    // Without a flight container the cell hangs from the ramp row itself.
    Transform* parent = _flightContainer ? _flightContainer->transform() : transform();
    engine::ui::Image* cell = stand_in::Fill(_runwayCells ? "UITimeSpreadFlightRunway" : "UITimeSpreadFlightTaxiway", parent, 0, 3,
                                             10, UITimeSpreadEquipment::kRampHeight - 8, {0.24f, 0.40f, 0.62f, 1});
    UITimeSpreadFlight* flight = nullptr;
    if (_runwayCells) {
        auto* runway = cell->gameObject()->AddComponent<UITimeSpreadFlightRunway>();
        // Both markers begin at the left with a width of 2; Initialize gives them their real size
        // and place.
        runway->_landingMarker = stand_in::Fill("_landingMarker", cell->transform(), 0, 0, 2, UITimeSpreadEquipment::kRampHeight - 8, Colors::PositiveValue);
        runway->_takeOffMarker = stand_in::Fill("_takeOffMarker", cell->transform(), 0, 0, 2, UITimeSpreadEquipment::kRampHeight - 8, Colors::PositiveValue);
        flight = runway;
    } else {
        flight = cell->gameObject()->AddComponent<UITimeSpreadFlightTaxiway>();
    }
    flight->_config = _config;
    flight->_rectTransform = cell->rectTransform();
    flight->_airlineLogo = stand_in::Fill("_airlineLogo", cell->transform(), 3, 3, 14, 14, {1, 1, 1, 1});
    // _axisWidth has to be set on the ramp before this, as it scales both position and width.
    flight->Initialize(_axisWidth, data);
    Flights.push_back(flight);
    return flight;
}

// ---- markers -----------------------------------------------------------------------------------

void UITimeSpreadSaturationMarker::Initialize(const SaturationInfo& info, float width) {
    // Keeps a copy of the run, because OnClick sends it long after the caller's own is gone.
    _info = info;
    const float x = TimeUtility::GetPositionFromTime(info.start, width);
    const float w = TimeUtility::GetWidth(info.start, info.end, width);
    if (_rectTransform) {
        _rectTransform->anchoredPosition.x = x;
        // A short run still gets 2 units, enough to be seen; this also catches a zero or negative
        // width.
        _rectTransform->sizeDelta.x = std::max(w, 2.0f);
    }
    if (_text) _text->SetText(std::to_string(info.charge));
    // The thresholds without a configuration. The saturation popup uses the same 3 and 4, and the
    // two have to agree for a marker's colour to match its popup.
    const int32_t low = _config ? _config->LowChargeThreshold() : 3;
    const int32_t high = _config ? _config->HighChargeThreshold() : 4;
    const ChargeLevel level = TimeSpreadCharges::Level(info.charge, low, high);
    if (_marker) _marker->color = TimeSpreadCharges::LevelColor(level);
    if (_icon) {
        // The icon shows from the low threshold up. Its sprite is set in either case, but below
        // that threshold it stays hidden.
        _icon->gameObject()->SetActive(level != ChargeLevel::Normal);
        _icon->sprite = level == ChargeLevel::Danger ? "_dangerIcon" : "_warningIcon";
    }
}

// The window listens for this message and passes the run to its popup, which decides by the charge
// whether to open.
void UITimeSpreadSaturationMarker::OnClick() { platform::Messenger::Broadcast<SaturationInfo>(BroadcastEvents::SaturationMarkerClicked, _info); }

// ---- rows --------------------------------------------------------------------------------------

void UITimeSpreadEquipment::SetEquipment(const TimeSpreadEquipment& equipment) {
    _equipment = equipment;
    if (_equipmentName) _equipmentName->SetText(equipment.name);
    if (_equipmentIcon) _equipmentIcon->gameObject()->SetActive(false);
}

// Follows the order of the scene's ramps, not that of the flights, and names each listed ramp once
// however many flights use it. A ramp uid that only occurs in a flight record is left out.
std::vector<std::pair<std::string, std::string>> UITimeSpreadEquipment::GetUsedRamps(const std::vector<AircraftSimuData>& aircraft) const {
    std::vector<std::pair<std::string, std::string>> used;
    for (const auto& ramp : UITimeSpread::SceneRamps())
        if (std::any_of(aircraft.begin(), aircraft.end(), [&](const AircraftSimuData& data) { return data.RampUID == ramp.first; }))
            used.push_back(ramp);
    return used;
}

// Makes a sub-row for each used ramp first, then hands each flight to the sub-row with its ramp's
// uid. A flight whose ramp has no sub-row gets no cell.
void UITimeSpreadEquipment::SetFlights(const std::vector<AircraftSimuData>& aircraft) {
    const AircraftTimeSpreadConfig* config = _window ? &_window->Settings() : nullptr;
    for (const auto& [uid, name] : GetUsedRamps(aircraft)) {
        // Sub-rows stack under the row's own head: the first starts at kRowHeight, the next one
        // kRampHeight lower. The count of existing ramps gives the place, so the push at the
        // loop's end matters to the next one.
        const float top = kRowHeight + kRampHeight * static_cast<float>(_ramps.size());
        GameObject* object = stand_in::Box("UITimeSpreadRamp", _rampContainer ? _rampContainer : transform(), 0, top, _axisLeft + _axisWidth, kRampHeight - 2);
        object->AddComponent<engine::ui::Image>()->color = kRampColour;
        auto* ramp = object->AddComponent<UITimeSpreadRamp>();
        // The name label has to exist before Initialize, which writes the ramp's name into it.
        ramp->_rampName = stand_in::Label("_rampName", object->transform(), 24, 4, _axisLeft - 30, kRampHeight - 8, {}, 13);
        engine::ui::Image* axis = stand_in::Fill("_flightContainer", object->transform(), _axisLeft, 0, _axisWidth, kRampHeight - 2, kAxisColour);
        ramp->_flightContainer = axis->rectTransform();
        // Set before any flight is added, since AddFlight passes it on to the cells.
        ramp->_axisWidth = _axisWidth;
        ramp->Initialize(uid, name, _equipment.isRunway, config);
        // The sub-row goes into the expandable item's list, while _ramps keeps the typed pointers
        // that the flights are matched against below.
        AddSubListItem(ramp);
        _ramps.push_back(ramp);
    }
    for (const AircraftSimuData& record : aircraft)
        for (UITimeSpreadRamp* ramp : _ramps)
            if (ramp->RampUid() == record.RampUID) {
                // The first ramp with the uid takes the flight, and the break keeps it from
                // getting a second cell.
                ramp->AddFlight(record);
                break;
            }
    // Called after the sub-rows are in, so the row starts out folded with all of them included.
    Fold();
}

void UITimeSpreadEquipment::GenerateSaturationMarkersFromSimulation(const std::vector<SaturationTemporalData>& data, const DateTime& day) {
    for (const SaturationInfo& run : TimeSpreadCharges::MarkerRuns(_equipment, data, day)) CreateSaturationMarker(run);
}

void UITimeSpreadEquipment::CreateSaturationMarker(const SaturationInfo& info) {
    Transform* parent = _saturationMarkerContainer ? _saturationMarkerContainer->transform() : transform();
    // The position and width given here are provisional; Initialize replaces them from the run's
    // times.
    engine::ui::Button* button = stand_in::MakeButton("_saturationMarker", parent, 0, 2, 4, 16, {}, Colors::PositiveValue);
    auto* marker = button->gameObject()->AddComponent<UITimeSpreadSaturationMarker>();
    // The window's settings come by address, from its configuration or its fallback, so markers
    // and durations use the same thresholds.
    marker->_config = _window ? &_window->Settings() : nullptr;
    marker->_marker = button->gameObject()->GetComponent<engine::ui::Image>();
    marker->_rectTransform = button->gameObject()->GetComponent<engine::ui::RectTransform>();
    marker->_text = stand_in::Label("_text", button->transform(), 2, 0, 30, 16, {}, 12);
    marker->_icon = stand_in::Fill("_icon", button->transform(), -14, 2, 12, 12, {1, 1, 1, 1});
    // Marker and button are on the same object, so the captured pointer lasts as long as the
    // button that calls it.
    button->onClick.AddListener([marker] { marker->OnClick(); });
    marker->Initialize(info, _axisWidth);
    _markers.push_back(marker);
}

void UITimeSpreadEquipment::OnExpandButtonClicked() {
    // A row without sub-rows has nothing to unfold, so the click changes nothing and sends no
    // message.
    if (_ramps.empty()) return;
    // The base runs before the rest because the layout reads the row's height and the broadcast
    // depends on Unfolded, both of which must reflect the click.
    ExpandableListItem::OnExpandButtonClicked();
    // A changed height moves the rows below it, so the whole list is laid out again.
    if (_window) _window->LayoutRows();
    if (Unfolded)
        platform::Messenger::Broadcast<UITimeSpreadEquipment*>(BroadcastEvents::TimeSpreadEquipmentExpanded, this);
    else
        platform::Messenger::Broadcast(BroadcastEvents::TimeSpreadEquipmentFolded);
}

// ---- footer, gauge and popups ------------------------------------------------------------------------

void UITimeSpreadChargePercentage::Initialize(int value) {
    // The bar is held to 0 to 100 while the text shows the value as given: with a slider width of
    // 280, a value of 130 fills all 280 and reads "130%".
    _valueNumber = value;
    if (_slider) _slider->sizeDelta.x = _sliderWidth * static_cast<float>(std::clamp(value, 0, 100)) / 100.0f;
    if (_value) _value->SetText(TimeSpreadCharges::GaugeText(value));
}

UITimeSpreadFooter::~UITimeSpreadFooter() {
    // Removes the two listeners only if Initialize added them; they are bound to this object and
    // must not outlive it.
    if (!_listening) return;
    platform::Messenger::RemoveListener(BroadcastEvents::TimeSpreadEquipmentFolded, this, &UITimeSpreadFooter::Hide);
    platform::Messenger::RemoveListener(BroadcastEvents::TimeSpreadEquipmentExpanded, this, &UITimeSpreadFooter::OnEquipmentExpanded);
}

void UITimeSpreadFooter::Initialize() {
    // Hidden until a row is expanded.
    Hide();
    if (_informationButton) _informationButton->onClick.AddListener([this] { OnInformationButtonClicked(); });
    // The flag keeps the messenger from holding the same listener twice and tells the destructor
    // that there is something to remove.
    if (!_listening) {
        platform::Messenger::AddListener(BroadcastEvents::TimeSpreadEquipmentFolded, this, &UITimeSpreadFooter::Hide);
        platform::Messenger::AddListener(BroadcastEvents::TimeSpreadEquipmentExpanded, this, &UITimeSpreadFooter::OnEquipmentExpanded);
        _listening = true;
    }
}

// Keeps both a pointer to the row, for the live figures, and a copy of its equipment, for the
// information popup. The copy stays usable once the row itself has been destroyed.
void UITimeSpreadFooter::OnEquipmentExpanded(UITimeSpreadEquipment* equipment) {
    _equipment = equipment;
    if (equipment) {
        _shown = equipment->Equipment();
        _hasEquipment = true;
    }
    Refresh();
    Show();
}

int UITimeSpreadFooter::GetChargePercentage(const TimeSpreadEquipment& equipment) const {
    // The share comes from the window's last simulation. Without a window the gauge shows 0.
    return _timeSpread ? TimeSpreadCharges::ChargePercentage(_timeSpread->SimulationData(), equipment.uid) : 0;
}

// Counts cells over all the row's ramps, folded or not. A cell without a known flight or aircraft
// type belongs to no haul and is left out, so the three counts can add up to less than the number
// of cells.
int UITimeSpreadFooter::GetCount(const UITimeSpreadEquipment& equipment, HaulType type) {
    int count = 0;
    for (const UITimeSpreadRamp* ramp : equipment.Ramps())
        for (const UITimeSpreadFlight* cell : ramp->GetFlights())
            if (cell->Flight() && cell->Flight()->AircraftType() && cell->Flight()->AircraftType()->GetHaulType() == type) ++count;
    return count;
}

void UITimeSpreadFooter::Refresh() {
    // With no row to read, the texts stay as they were.
    if (!_equipment) return;
    if (_equipmentName) _equipmentName->SetText(_equipment->Equipment().name);
    if (_chargePercentage) _chargePercentage->Initialize(GetChargePercentage(_equipment->Equipment()));
    if (_aircraft)
        _aircraft->SetText("Short " + std::to_string(GetCount(*_equipment, HaulType::ShortHaul)) + "   Medium " +
                           std::to_string(GetCount(*_equipment, HaulType::MediumHaul)) + "   Long " +
                           std::to_string(GetCount(*_equipment, HaulType::LongHaul)));
}

void UITimeSpreadFooter::Show() {
    if (_footerContent) _footerContent->SetActive(true);
}
void UITimeSpreadFooter::Hide() {
    if (_footerContent) _footerContent->SetActive(false);
}
bool UITimeSpreadFooter::IsShown() const { return _footerContent && _footerContent->ActiveSelf(); }

void UITimeSpreadFooter::OnInformationButtonClicked() {
    // Works from the copy, so it needs a row to have been expanded once, not one that still
    // exists.
    if (_informationPopup && _hasEquipment) _informationPopup->Open(_shown);
}

void UITimeSpreadInformationPopup::Open(const TimeSpreadEquipment& equipment) {
    // The texts are filled in before the popup is shown, so it does not appear with those of the
    // last equipment.
    Refresh(equipment);
    if (_canvas) _canvas->SetActive(true);
}

void UITimeSpreadInformationPopup::Refresh(const TimeSpreadEquipment& equipment) {
    if (!_timeSpread) return;
    // A null list means that the simulation has no record for this uid. The empty list used
    // instead makes all three durations "0mn".
    const auto* list = _timeSpread->SimulationData().FindSaturation(equipment.uid);
    const TimeSpreadCharges::Durations durations =
        TimeSpreadCharges::InformationDurations(list ? *list : std::vector<SaturationTemporalData>{}, _timeSpread->Settings());
    if (_runwayDailyDuration) _runwayDailyDuration->SetText(durations.runwayDailyDuration);
    if (_peekTimeDuration) _peekTimeDuration->SetText(durations.peekTimeDuration);
    if (_flightDelayRisk) _flightDelayRisk->SetText(durations.flightDelayRisk);
}

void UITimeSpreadInformationPopup::Close() {
    if (_canvas) _canvas->SetActive(false);
}
bool UITimeSpreadInformationPopup::IsOpen() const { return _canvas && _canvas->ActiveSelf(); }

void UITimeSpreadSaturationPopup::Open(const SaturationInfo& info) {
    const int32_t low = _config ? _config->LowChargeThreshold() : 3;
    // A marker below the low threshold is clickable but opens nothing: with a threshold of 3, a
    // charge of 2 returns here, and a popup already open keeps its content.
    if (!TimeSpreadCharges::OpensPopup(info.charge, low)) return;
    // Stored before Open(), whose Refresh builds the texts from it.
    _info = info;
    Open();
}

void UITimeSpreadSaturationPopup::Open() {
    Refresh();
    if (_canvas) _canvas->SetActive(true);
}

void UITimeSpreadSaturationPopup::Refresh() {
    // Read afresh on each refresh, because _config may be set after the popup is built, as
    // CreateInScene does when it has no configuration.
    const int32_t low = _config ? _config->LowChargeThreshold() : 3;
    const int32_t high = _config ? _config->HighChargeThreshold() : 4;
    const TimeSpreadCharges::SaturationTexts texts = TimeSpreadCharges::SaturationPopupTexts(_info, low, high);
    if (_lowRiskImage) _lowRiskImage->gameObject()->SetActive(texts.lowRiskImage);
    if (_highRiskImage) _highRiskImage->gameObject()->SetActive(texts.highRiskImage);
    if (_title) _title->SetText(texts.title);
    if (_saturationProjection) _saturationProjection->SetText(texts.saturationProjection);
    if (_saturationInformation) _saturationInformation->SetText(texts.saturationInformation);
    if (_riskInformation) _riskInformation->SetText(texts.riskInformation);
}

void UITimeSpreadSaturationPopup::Close() {
    if (_canvas) _canvas->SetActive(false);
}
bool UITimeSpreadSaturationPopup::IsOpen() const { return _canvas && _canvas->ActiveSelf(); }

// ---- the window --------------------------------------------------------------------------------

UITimeSpread::UITimeSpread(Orvelle::ScreenElement* element, const AircraftTimeSpreadConfig* config, Parts parts)
    : TypedUIWindow<AircraftTimeSpreadConfig>(element, config), _parts(parts) {}

UITimeSpread::~UITimeSpread() {
    // The listener is bound to this object, so it is removed before the object goes.
    if (_listening) platform::Messenger::RemoveListener(BroadcastEvents::SaturationMarkerClicked, this, &UITimeSpread::OpenSaturationPopup);
    // Compares first, so that destroying an older window does not clear the pointer to a newer
    // one.
    if (U().window == this) U().window = nullptr;
}

UITimeSpread* UITimeSpread::Instance() { return U().window; }

// The fallback is a member, so the returned reference lasts as long as the window; markers and the
// saturation popup keep its address.
const AircraftTimeSpreadConfig& UITimeSpread::Settings() const { return Config() ? *Config() : _fallback; }

// Pairs of uid and shown name. As with the equipment, the scene's list is used when there is one,
// and otherwise the simulation's, with the uid in place of the name.
std::vector<std::pair<std::string, std::string>> UITimeSpread::SceneRamps() {
    std::vector<std::pair<std::string, std::string>> out;
    if (GameEngineBuildableManager* buildables = Buildables()) {
        for (Ramp* ramp : buildables->Ramps())
            if (ramp) out.emplace_back(ramp->UID(), ramp->RampName().Value());
        return out;
    }
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps()) out.emplace_back(ramp->UID(), ramp->UID());
    return out;
}

// Runs when CreateInScene activates the root, by which time the footer and popups have been given
// their window. The timeline starts from the current game time.
void UITimeSpread::Awake() {
    TypedUIWindow<AircraftTimeSpreadConfig>::Awake();
    platform::Messenger::AddListener(BroadcastEvents::SaturationMarkerClicked, this, &UITimeSpread::OpenSaturationPopup);
    _listening = true;
    _equipmentItems.clear();
    if (_parts.timeline) _parts.timeline->Initialize(Utils::ToDateTime(GameEngine::GetTime(), DateTimeKind::Utc));
    if (_parts.footer) _parts.footer->Initialize();
}

// Rebuilds the content on each opening, so the rows show the forecast as of now rather than that
// of the last visit.
void UITimeSpread::OpenActions() {
    if (_parts.timeline) {
        _parts.timeline->Refresh();
        _parts.timeline->gameObject()->SetActive(true);
        // Subscribed after the timeline's Refresh, so that a selection made there does not set off
        // this callback; the call below builds the rows once. The returned token is needed to
        // unsubscribe on closing.
        _dayChangedSubscription = _parts.timeline->SubscribeSelectedDayChanged([this] { RefreshContent(); });
    }
    RefreshContent();
}

void UITimeSpread::CloseActions() {
    if (!_parts.timeline) return;
    _parts.timeline->gameObject()->SetActive(false);
    // Ends what OpenActions began, so a closed window runs no simulation on a change of day and a
    // new opening does not add a second callback. The rows stay until the next refresh.
    _parts.timeline->UnsubscribeSelectedDayChanged(_dayChangedSubscription);
    _dayChangedSubscription = 0;
}

void UITimeSpread::OpenSaturationPopup(SaturationInfo info) {
    if (_parts.saturationPopup) _parts.saturationPopup->Open(info);
}

// The footer holds a raw pointer to the expanded row, so it has to let go before the rows are
// destroyed. The list is emptied last, as its pointers are then no longer valid.
void UITimeSpread::Clear() {
    if (_parts.footer) _parts.footer->ForgetRow();
    for (UITimeSpreadEquipment* item : _equipmentItems) GameObject::Destroy(item->gameObject());
    _equipmentItems.clear();
}

// Builds one row and adds it to _equipmentItems. Its top is left at 0, since only LayoutRows knows
// the heights of the rows above it.
UITimeSpreadEquipment* UITimeSpread::InstantiateEquipment(const TimeSpreadEquipment& equipment) {
    Transform* layout = _parts.equipmentLayout ? _parts.equipmentLayout : transform();
    GameObject* object = GameObject::Create("UITimeSpreadEquipment", layout);
    stand_in::TopLeft(object, 10, 0, kPanelWidth - 20, UITimeSpreadEquipment::kRowHeight);
    object->AddComponent<engine::ui::Image>()->color = kRowColour;
    // Inactive while the component is added and wired, so that it does not start before its
    // window, axis and containers are set.
    object->SetActive(false);
    auto* row = object->AddComponent<UITimeSpreadEquipment>();
    row->_window = this;
    // The row itself starts 10 to the right of the panel's edge, so 10 is taken off to keep its
    // axis under the hour labels, which count from the panel.
    row->_axisLeft = kAxisLeft - 10;
    row->_axisWidth = kAxisWidth;
    engine::ui::Button* fold = stand_in::MakeButton("_foldButton", object->transform(), 4, 4, 28, UITimeSpreadEquipment::kRowHeight - 8, "+");
    fold->onClick.AddListener([row] { row->OnExpandButtonClicked(); });
    row->_equipmentName = stand_in::Label("_equipmentName", object->transform(), 40, 10, kNameWidth - 40, 26, {}, 16);
    row->_equipmentIcon = stand_in::Fill("_equipmentIcon", object->transform(), kNameWidth - 30, 10, 24, 24, {1, 1, 1, 1});
    engine::ui::Image* markers = stand_in::Fill("_saturationMarkerContainer", object->transform(), kAxisLeft - 10, 12, kAxisWidth, 20, kAxisColour);
    row->_saturationMarkerContainer = markers->rectTransform();
    // Sub-rows hang from the row itself, so they move with it and their tops count from its upper
    // edge.
    row->_rampContainer = object->transform();
    object->SetActive(true);
    row->SetEquipment(equipment);
    _equipmentItems.push_back(row);
    return row;
}

// Places rows from the top down in list order with a gap of 6. Call it after any change of a row's
// height, as a fold or unfold shifts those below.
void UITimeSpread::LayoutRows() {
    float top = kRowsTop;
    for (UITimeSpreadEquipment* row : _equipmentItems) {
        if (auto* rect = row->gameObject()->GetComponent<engine::ui::RectTransform>()) {
            // The vertical position grows upwards, so a distance from the top is negative.
            rect->anchoredPosition.y = -top;
            rect->sizeDelta.y = row->Height();
        }
        top += row->Height() + 6;
    }
}

// Runs the whole path for the chosen day: clears the old rows, simulates, builds a row for each
// piece of equipment and lays them out. Without a timeline the current game day is used.
void UITimeSpread::RefreshContent() {
    Clear();
    const DateTime day = _parts.timeline ? _parts.timeline->SelectedDate()
                                         : Utils::ToDateTime(GameEngine::GetTime(), DateTimeKind::Utc).Date();
    // Takes the same midnight again marked as UTC, so that the timestamp, the flights asked for
    // and the markers all start from one instant.
    const DateTime utcDay(day.Date().Ticks(), DateTimeKind::Utc);
    const int64_t start = Utils::DateTimeToTimestamp(utcDay);
    // Kept in a member because the footer's gauge and the information popup read it after this
    // method has returned.
    _simulationData = AircraftFlowSimulationMain::Run(start, static_cast<int64_t>(Settings().SimulationTimeStep()),
                                                      Settings().SimulationRecordInterval(), SimulationEngine::GetFlights(utcDay));
    for (const TimeSpreadEquipment& equipment : ListedEquipment()) {
        UITimeSpreadEquipment* row = InstantiateEquipment(equipment);
        std::vector<AircraftSimuData> flights;
        // A record is matched by runway uid for a runway row and by taxiway uid for a taxiway row,
        // so one aircraft can appear in a row of each kind.
        for (const AircraftSimuData& data : _simulationData.AircraftSimuDatas)
            if ((equipment.isRunway ? data.RunwayUID : data.TaxiwayUID) == equipment.uid) flights.push_back(data);
        row->SetFlights(flights);
        // Equipment without a saturation list keeps its row and flights but gets no markers.
        if (const auto* list = _simulationData.FindSaturation(equipment.uid)) row->GenerateSaturationMarkersFromSimulation(*list, utcDay);
    }
    // Comes after the loop because a row's place depends on the heights above it, which are known
    // once its flights are in.
    LayoutRows();
}

// ---- layout, HUD button and key ------------------------------------------------------------------------

namespace {

// K opens the forecast over the homepage; the HUD's button shows with the homepage.
class TimeSpreadKeys : public engine::MonoBehaviour {
public:
    // The canvas may be null; the key still works then, and only the button's part of Update is
    // skipped.
    explicit TimeSpreadKeys(engine::ui::Canvas* hudButton) : hudButton_(hudButton) {}
    std::string TypeName() const override { return "TimeSpreadKeys"; }

protected:
    void Update() override {
        // Read anew each frame, so that a reset or a replaced window is noticed.
        UITimeSpread* window = U().window;
        const bool open = window && window->IsVisible();
        // Ignored while the forecast is open, so the key opens the window but does not close it.
        if (engine::Input::GetKeyDown(engine::KeyCode::K) && !open && window) {
            engine::Debug::Log("[Window] Key K: opening the time-spread forecast");
            UIManager::OpenAircraftTimeSpreadScreen();
        }
        // The button gives way to the open forecast even if the homepage still counts as visible.
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !open;
        // Compared first, so the canvas is switched only when its state changes and not in each
        // frame.
        if (hudButton_ && hudButton_->Enabled() != shown) hudButton_->SetEnabled(shown);
        // It moves with the homepage's bottom buttons, as the planning's does.
        if (hudButton_)
            if (auto* rect = hudButton_->gameObject()->GetComponent<engine::ui::RectTransform>())
                rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
    }

private:
    engine::ui::Canvas* hudButton_;
};

// Makes a label without text, to be filled later or by a SetText on the result.
engine::ui::Text* Label(const std::string& name, Transform* parent, float left, float top, float width, float height, float size = 15) {
    return stand_in::Label(name, parent, left, top, width, height, {}, size);
}

}  // namespace

// Builds the timeline, rows, footer and popups first and gathers them in parts, because the window
// component takes them all at once. What needs the window itself is wired after that, while the
// root is still inactive. A null config is allowed.
UITimeSpread* TimeSpreadScreensUi::CreateInScene(Transform* parent, const AircraftTimeSpreadConfig* config) {
    using platform::Localization;
    // Made before the canvas component and the window, which are both given its address. The
    // assignment frees an earlier element, so a window that uses it must be gone by then.
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UITimeSpread");
    const window_layout::WindowShell shell = window_layout::CreateWindowShell("TimeSpreadWindow", parent, 25, UITimeSpread::kPanelWidth, UITimeSpread::kPanelHeight);
    GameObject* root = shell.root;
    engine::ui::Canvas* canvas = shell.canvas;
    GameObject* panel = shell.panel;
    engine::ui::Image* panelImage = shell.panelImage;
    panelImage->raycastTarget = true;
    Transform* box = panel->transform();
    UITimeSpread::Parts parts;

    // The week timeline along the top.
    GameObject* timelineObject = stand_in::Box("_timeline", box, 0, 0, UITimeSpread::kPanelWidth, 70);
    // Stays hidden until OpenActions shows it.
    timelineObject->SetActive(false);
    auto* timeline = timelineObject->AddComponent<UITimeline>();
    timeline->_currentWeekText = Label("_currentWeekText", timelineObject->transform(), 16, 22, 280, 28, 18);
    timeline->_previousWeekButton = stand_in::MakeButton("_previousWeekButton", timelineObject->transform(), UITimeSpread::kAxisLeft - 60, 14, 48, 44, "<");
    timeline->_nextWeekButton = stand_in::MakeButton("_nextWeekButton", timelineObject->transform(),
                                                     UITimeSpread::kAxisLeft + UITimeSpread::kAxisWidth + 12 - 40, 14, 48, 44, ">");
    // Seven equal cells share the axis less 60 units, which stay free at the right for the
    // next-week button. That button starts 28 before the axis's end, clear of the last cell.
    const float cellWidth = (UITimeSpread::kAxisWidth - 60) / 7.0f;
    for (int i = 0; i < 7; ++i) {
        engine::ui::Button* button = stand_in::MakeButton("UITimelineDay" + std::to_string(i), timelineObject->transform(),
                                                          UITimeSpread::kAxisLeft + static_cast<float>(i) * cellWidth, 10, cellWidth - 6, 52, {});
        auto* day = button->gameObject()->AddComponent<UITimelineDay>();
        day->_button = button;
        day->_background = button->gameObject()->GetComponent<engine::ui::Image>();
        day->_dayName = Label("_dayName", button->transform(), 8, 4, cellWidth - 20, 22, 14);
        day->_dayNumber = Label("_dayNumber", button->transform(), 8, 26, cellWidth - 20, 22, 16);
        day->_currentDayIndicator = stand_in::Fill("_currentDayIndicator", button->transform(), cellWidth - 22, 6, 10, 10, Colors::HighlightYellow)->gameObject();
        timeline->_days.push_back(day);
    }
    parts.timeline = timeline;

    // The rows, and the now marker over their axis.
    GameObject* rows = stand_in::Box("_equipmentLayout", box, 0, 0, UITimeSpread::kPanelWidth, UITimeSpread::kPanelHeight - 70);
    parts.equipmentLayout = rows->transform();
    // Labels from 00:00 to 21:00 are placed by the same function as the flights, so they agree
    // with the cells: hour 6 is 21600 seconds and lands on a quarter of the axis. Hour 24 would
    // map back to the left end and is not drawn.
    for (int hour = 0; hour < 24; hour += 3)
        Label("Hour" + std::to_string(hour), box, UITimeSpread::kAxisLeft + TimeUtility::GetPositionFromTime(int64_t{hour} * 3600, UITimeSpread::kAxisWidth),
              UITimeSpread::kRowsTop - 18, 60, 16, 12)
            ->SetText((hour < 10 ? "0" : "") + std::to_string(hour) + ":00");
    engine::ui::Image* now = stand_in::Fill("UITimelineTimeMarker", box, UITimeSpread::kAxisLeft, UITimeSpread::kRowsTop - 4, 2, 330, Colors::HighlightYellow);
    auto* marker = now->gameObject()->AddComponent<UITimelineTimeMarker>();
    // The marker gets the timeline along with the axis's left edge and width, the same two values
    // the hour labels use.
    marker->_timeline = timeline;
    marker->_areaLeft = UITimeSpread::kAxisLeft;
    marker->_areaWidth = UITimeSpread::kAxisWidth;
    marker->_timeDisplay = Label("_timeDisplay", now->transform(), 4, -16, 60, 16, 12);

    // The footer along the bottom.
    GameObject* footerObject = stand_in::Box("UITimeSpreadFooter", box, 0, UITimeSpread::kPanelHeight - 64, UITimeSpread::kPanelWidth, 64);
    auto* footer = footerObject->AddComponent<UITimeSpreadFooter>();
    engine::ui::Image* content = stand_in::Fill("_footerContent", footerObject->transform(), 10, 4, UITimeSpread::kPanelWidth - 20, 56, {0.18f, 0.22f, 0.30f, 1});
    // Only the content is switched on and off. The footer component sits on the object around it,
    // which stays active.
    footer->_footerContent = content->gameObject();
    footer->_equipmentName = Label("_equipmentName", content->transform(), 16, 16, 280, 26, 17);
    GameObject* gauge = stand_in::Box("_chargePercentage", content->transform(), 320, 14, 360, 28);
    auto* chargePercentage = gauge->AddComponent<UITimeSpreadChargePercentage>();
    stand_in::Fill("_sliderTrack", gauge->transform(), 0, 6, 280, 16, stand_in::kTrack);
    // Starts with no width; the gauge's Initialize sets it from the percentage.
    chargePercentage->_slider = stand_in::Fill("_slider", gauge->transform(), 0, 6, 0, 16, Colors::NeutralValue)->rectTransform();
    // Has to equal the track's width of 280 drawn above, so that 100 percent fills it exactly; 50
    // percent gives 140.
    chargePercentage->_sliderWidth = 280;
    chargePercentage->_value = Label("_value", gauge->transform(), 292, 2, 70, 24, 16);
    footer->_chargePercentage = chargePercentage;
    footer->_aircraft = Label("_aircraft", content->transform(), 700, 16, 330, 26, 15);
    footer->_informationButton = stand_in::MakeButton("_informationButton", content->transform(), UITimeSpread::kPanelWidth - 80, 10, 50, 36, "i");
    // The window does not exist yet; it is assigned once it has been created below.
    footer->_timeSpread = nullptr;
    parts.footer = footer;

    // The information popup.
    engine::ui::Image* infoCanvas = stand_in::Fill("UITimeSpreadInformationPopup", box, 360, 150, 520, 220, kPopupColour, true);
    auto* information = infoCanvas->gameObject()->AddComponent<UITimeSpreadInformationPopup>();
    information->_canvas = infoCanvas->gameObject();
    Label("RunwayDailyDurationLabel", infoCanvas->transform(), 20, 20, 300, 26)->SetText("Normal traffic");
    Label("PeekTimeDurationLabel", infoCanvas->transform(), 20, 60, 300, 26)->SetText("Peak time");
    Label("FlightDelayRiskLabel", infoCanvas->transform(), 20, 100, 300, 26)->SetText("Flight delay risk");
    information->_runwayDailyDuration = Label("_runwayDailyDuration", infoCanvas->transform(), 340, 20, 160, 26);
    information->_peekTimeDuration = Label("_peekTimeDuration", infoCanvas->transform(), 340, 60, 160, 26);
    information->_flightDelayRisk = Label("_flightDelayRisk", infoCanvas->transform(), 340, 100, 160, 26);
    stand_in::MakeButton("CloseInformationPopup", infoCanvas->transform(), 200, 160, 120, 40, "OK")->onClick.AddListener([information] {
        information->Close();
    });
    // Closed at first. The popup's state is simply whether this object is active, which IsOpen
    // reads.
    infoCanvas->gameObject()->SetActive(false);
    footer->_informationPopup = information;
    parts.informationPopup = information;

    // The saturation popup.
    engine::ui::Image* saturationCanvas = stand_in::Fill("UITimeSpreadSaturationPopup", box, 300, 130, 640, 260, kPopupColour, true);
    auto* saturation = saturationCanvas->gameObject()->AddComponent<UITimeSpreadSaturationPopup>();
    // May be null here; the window's own settings are then filled in further down.
    saturation->_config = config;
    saturation->_canvas = saturationCanvas->gameObject();
    // Both images share one place, which works because Refresh shows at most one of them.
    saturation->_lowRiskImage = stand_in::Fill("_lowRiskImage", saturationCanvas->transform(), 20, 20, 40, 40, Colors::NeutralValue);
    saturation->_highRiskImage = stand_in::Fill("_highRiskImage", saturationCanvas->transform(), 20, 20, 40, 40, Colors::NegativeValue);
    saturation->_title = Label("_title", saturationCanvas->transform(), 80, 24, 540, 30, 19);
    saturation->_saturationProjection = Label("_saturationProjection", saturationCanvas->transform(), 20, 76, 600, 26, 16);
    saturation->_saturationInformation = Label("_saturationInformation", saturationCanvas->transform(), 20, 112, 600, 60, 15);
    saturation->_riskInformation = Label("_riskInformation", saturationCanvas->transform(), 20, 176, 600, 26, 14);
    stand_in::MakeButton("CloseSaturationPopup", saturationCanvas->transform(), 260, 206, 120, 40, "OK")->onClick.AddListener([saturation] {
        saturation->Close();
    });
    saturationCanvas->gameObject()->SetActive(false);
    parts.saturationPopup = saturation;

    // The root stays inactive while the window is added, so that its Awake waits until the
    // pointers set below are in place.
    root->SetActive(false);
    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "TimeSpreadCanvas");
    U().window = root->AddComponent<UITimeSpread>(U().element.get(), config, parts);
    // The footer and the information popup take their figures from the window's simulation result;
    // without this link the gauge shows 0 and the popup's texts are not filled.
    footer->_timeSpread = U().window;
    information->_timeSpread = U().window;
    // Without a configuration the popup shares the window's fallback settings, which the markers
    // use too, so both judge a charge by the same thresholds.
    if (!config) saturation->_config = &U().window->Settings();
    // Activated after the wiring and before registration, so the window is registered in a
    // finished state.
    root->SetActive(true);
    U().window->RegisterAs(UIWindowId::AircraftTimeSpread);

    // The HUD's button, bottom right beside the planning's.
    GameObject* buttonRoot = GameObject::Create("OpenTimeSpreadButtonCanvas", parent);
    stand_in::Stretch(buttonRoot);
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    engine::ui::Button* open =
        stand_in::MakeButton("OpenTimeSpreadButton", buttonRoot->transform(), 0, 0, 150, 56, Localization::Translate("Menus/Homepage/TimeSpread"));
    if (auto* rect = open->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        // Anchor and pivot are all at the bottom right, so the position below counts from that
        // corner of the screen: the button's right edge lies 656 to its left and its lower edge 76
        // above it.
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 0};
        rect->anchoredPosition = {-656, 76};
    }
    open->onClick.AddListener([] { UIManager::OpenAircraftTimeSpreadScreen(); });
    // Sits on the window's root, which therefore has to stay active while the window is closed;
    // otherwise Update would not run and neither the key nor the button's visibility would be
    // handled.
    root->AddComponent<TimeSpreadKeys>(buttonCanvas);
    return U().window;
}

}  // namespace airport
