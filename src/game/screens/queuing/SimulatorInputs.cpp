/*
 * Implements the editors behind the simulator's input panel, from single numbers up to whole areas
 * and the flight list. Init and InitValues write parameters into text fields; Parse goes the other
 * way, building new values from the text and reporting failures through a shared SaveErrors. Each
 * system, desk and flight row keeps its own copy of its data, so typing, adding and deleting touch
 * no assets until the caller stores what Parse returned. Deleted rows are hidden first and
 * destroyed later, so code that walks the rows must choose whether to count them. Containers are
 * laid out again after rows are added or removed.
 */
#include "game/screens/queuing/SimulatorInputs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/screens/queuing/SimulatorShapes.h"

namespace airport::Pellumbra::GDView {

using engine::GameObject;
using engine::Transform;

// ---- Numbers

namespace {

// Accepts the text only if the whole of it is one number that fits T. "+12" gives 12, while "12x",
// " 12" and a lone "+" are refused, and so is 3000000000 for a 32-bit T. On failure out keeps its
// old value.
template <class T>
bool ReadInteger(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;  // the standard parsers take a plus sign
    T value{};
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use and still reports success, so ptr must
    // be compared with end to refuse trailing text.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

template <class T>
bool ReadReal(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (*begin == '+') ++begin;
    T value{};
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // from_chars also reads the words for infinity and not-a-number, so a successful read is not
    // enough: isfinite keeps such values out of the parameters.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
    out = value;
    return true;
}

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// value, so showing and saving a field unchanged does not alter it. The type matters: 0.1f gives
// "0.1" as a float, but would give a long tail of digits if it were widened to double first. The
// buffer of 64 is more than that form needs, hence no error check.
template <class T>
std::string ShowReal(T value) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace

std::string Numbers::Show(double value) { return ShowReal(value); }
std::string Numbers::Show(float value) { return ShowReal(value); }
bool Numbers::Read(const std::string& text, int64_t& out) { return ReadInteger(text, out); }
bool Numbers::Read(const std::string& text, int32_t& out) { return ReadInteger(text, out); }
bool Numbers::Read(const std::string& text, double& out) { return ReadReal(text, out); }
bool Numbers::Read(const std::string& text, float& out) { return ReadReal(text, out); }

// Sorts its own copy of the keys and raises the candidate each time it is met. For 3, 0, 1, 1 the
// sorted keys are 0, 1, 1, 3: the candidate goes to 1, then 2, ignores the second 1 and the 3, and
// 2 is returned. Negative keys never match, and an empty list gives 0.
int64_t SmallestFreeNumber(std::vector<int64_t> keys) {
    std::sort(keys.begin(), keys.end());
    int64_t candidate = 0;
    for (const int64_t key : keys)
        if (key == candidate) ++candidate;
    return candidate;
}

namespace {

// Rows under a container, in order: every one, or only those not deleted (a deleted row is
// hidden at once and destroyed at the end of the frame).
template <class Row>
std::vector<Row*> RowsUnder(const Transform* container, bool alive) {
    std::vector<Row*> rows;
    if (container == nullptr) return rows;
    for (int i = 0; i < container->ChildCount(); ++i) {
        GameObject* object = container->GetChild(i)->gameObject();
        // Relies on DeleteRow and ClearChildren having switched the object off. A row that is
        // hidden for some other reason would be taken for a deleted one and left out of a save.
        if (alive && !object->ActiveSelf()) continue;
        // Children without the wanted component are passed over, so a container may hold other
        // objects besides its rows.
        if (Row* row = object->GetComponent<Row>()) rows.push_back(row);
    }
    return rows;
}

// Hides the children before destroying them, so that new rows added in the same frame are not
// mixed up with the old ones by Stack or by a walk over live rows. Counting upwards works because
// destruction is delayed and the child list does not shrink during the loop.
void ClearChildren(Transform* container) {
    if (container == nullptr) return;
    for (int i = 0; i < container->ChildCount(); ++i) {
        GameObject* object = container->GetChild(i)->gameObject();
        object->SetActive(false);
        engine::Object::Destroy(object);
    }
}

void DeleteRow(GameObject* row) {
    row->SetActive(false);
    engine::Object::Destroy(row);
}

// Places the shown rows one under another (or side by side) from the container's top left.
void Stack(Transform* container, float step, bool across) {
    if (container == nullptr) return;
    // Counts shown rows apart from the child index, so a hidden row leaves no gap. With a step of
    // 58 and the second of three rows hidden, the others land at 0 and -58.
    int shown = 0;
    for (int i = 0; i < container->ChildCount(); ++i) {
        GameObject* object = container->GetChild(i)->gameObject();
        if (!object->ActiveSelf()) continue;
        if (auto* rect = object->GetComponent<engine::ui::RectTransform>())
            rect->anchoredPosition = across ? engine::Vector2{step * static_cast<float>(shown), 0} : engine::Vector2{0, -step * static_cast<float>(shown)};
        ++shown;
    }
}

// Steps given to Stack: systems and flights are stacked downwards, desks from left to right. They
// have to be at least as large as the rows that shapes builds, or neighbours overlap.
constexpr float kSystemRowHeight = 58, kDeskWidth = 70, kFlightRowHeight = 30;

}  // namespace

// ---- DropDown, TimeInput

void DropDown::SetValueWithoutNotify(int index) {
    value_ = options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    Show();
}

// Listeners get the index after clamping, and they are called even when it equals the previous
// one.
void DropDown::SetValue(int index) {
    SetValueWithoutNotify(index);
    onValueChanged.Invoke(value_);
}

// The index goes back to 0 together with the options, since Show would otherwise read beyond the
// end once a shorter list is filled in.
void DropDown::ClearOptions() {
    options.clear();
    value_ = 0;
    Show();
}

void DropDown::AddOption(std::string text) {
    options.push_back(std::move(text));
    Show();
}

// Indexes without a check of its own, so it depends on value_ being kept in range by the setters
// and by ClearOptions. An empty list shows an empty label.
void DropDown::Show() {
    if (label) label->SetText(options.empty() ? std::string() : options[static_cast<size_t>(value_)]);
}

// Options are added in counting order, so the selected index is itself the hour, 0 to 23, or the
// minute, 0 to 59. Clearing first lets this be called again without doubling the entries.
void TimeInput::InitDropDown() {
    if (_hourDropDown) {
        _hourDropDown->ClearOptions();
        for (int h = 0; h < 24; ++h) _hourDropDown->AddOption(std::to_string(h) + "h");
    }
    if (_minDropDown) {
        _minDropDown->ClearOptions();
        for (int m = 0; m < 60; ++m) _minDropDown->AddOption(std::to_string(m));
    }
}

// ---- ProcessDeskInputHandler

void ProcessDeskInputHandler::Init(std::shared_ptr<ProcessDesk::Parameters> parameters) {
    _parameters = std::move(parameters);
    InitValues();
}

void ProcessDeskInputHandler::InitValues() {
    if (_processDurationInput && _parameters) _processDurationInput->SetTextWithoutNotify(Numbers::Show(_parameters->ProcessTime));
}

// Works on a copy, so a failed read leaves the row's parameters alone. Failure is seen by
// comparing errors.first before and after: if an earlier field has already failed and the text
// does not change, a value is still returned, which does no harm because the caller refuses the
// save as a whole.
std::optional<ProcessDesk::Parameters> ProcessDeskInputHandler::Parse(const std::string& field, SaveErrors& errors) const {
    ProcessDesk::Parameters parameters = *_parameters;
    const std::string before = errors.first;
    parameters.ProcessTime = errors.Parse<double>(field, _processDurationInput->text(), parameters.ProcessTime);
    if (errors.first != before) return std::nullopt;
    return parameters;
}

// The row is hidden before listeners are called, because the system row answers by laying out its
// desks again and must no longer see this one.
void ProcessDeskInputHandler::DeleteDesk() {
    DeleteRow(gameObject());
    OnDeskDeleted.Invoke();
}

// ---- QueuingSystemParametersInputHandler

void QueuingSystemParametersInputHandler::Init(std::shared_ptr<QueuingSystem::Parameters> parameters) {
    _parameters = std::move(parameters);
    InitValues();
}

void QueuingSystemParametersInputHandler::InitValues() {
    if (_idText) _idText->SetText("Queuing System " + std::to_string(_parameters->Id));
    if (_addDeskText) _addDeskText->SetText("Add Desk (" + std::to_string(_parameters->ProcessDeskParameters.size()) + ")");
    InitProcessDesks();
}

// Gives each desk row its own copy of the desk, so that edits stay out of _parameters until a
// save. Layout is done once at the end and not for each desk.
void QueuingSystemParametersInputHandler::InitProcessDesks() {
    ClearChildren(_processDeskContainer);
    for (const ProcessDesk::Parameters& desk : _parameters->ProcessDeskParameters)
        InstanciateDeskElement(std::make_shared<ProcessDesk::Parameters>(desk));
    Relayout();
}

// Used both for saved desks and for new ones. The caller must lay out the container afterwards.
// The listener is attached here so that deleting the desk also lowers the count on the add button.
ProcessDeskInputHandler* QueuingSystemParametersInputHandler::InstanciateDeskElement(std::shared_ptr<ProcessDesk::Parameters> parameters) {
    ProcessDeskInputHandler* row = shapes::DeskRow(_processDeskContainer);
    row->Init(std::move(parameters));
    row->OnDeskDeleted.AddListener([this] { OnProcessDeskDetroyed(); });
    _processDeskNumber += 1;
    RefreshDeskNumberText();
    return row;
}

void QueuingSystemParametersInputHandler::RefreshDeskNumberText() {
    if (_addDeskText) _addDeskText->SetText("Add Desks (" + std::to_string(_processDeskNumber) + ")");
}

// A new desk starts with the default parameters and enters the system's own list only when a save
// succeeds.
void QueuingSystemParametersInputHandler::AddNewDesk() {
    InstanciateDeskElement(std::make_shared<ProcessDesk::Parameters>());
    Relayout();
}

// Reached through OnDeskDeleted, after the desk row has been hidden, so the layout below closes
// the gap at once.
void QueuingSystemParametersInputHandler::OnProcessDeskDetroyed() {
    _processDeskNumber -= 1;
    RefreshDeskNumberText();
    Relayout();
}

// The parent is fetched before the row is deleted, and the area editor is then found by searching
// upwards from that container. The layout must come after DeleteRow, or the deleted row would keep
// its place.
void QueuingSystemParametersInputHandler::DeleteSystem() {
    Transform* container = transform()->Parent();
    DeleteRow(gameObject());
    if (container)
        if (auto* area = container->GetComponentInParent<WaitingAreaParametersInputHandler>()) area->Relayout();
}

std::vector<ProcessDeskInputHandler*> QueuingSystemParametersInputHandler::GetProcessDesks(bool alive) const {
    return RowsUnder<ProcessDeskInputHandler>(_processDeskContainer, alive);
}

// Builds the system from nothing but its Id and its desk rows. A system without desks is valid
// here and gives an empty list. The first desk that fails ends the work.
std::optional<QueuingSystem::Parameters> QueuingSystemParametersInputHandler::Parse(const std::string& field, SaveErrors& errors) const {
    QueuingSystem::Parameters parameters;
    parameters.Id = _parameters->Id;
    const std::vector<ProcessDeskInputHandler*> desks = GetProcessDesks();
    for (size_t i = 0; i < desks.size(); ++i) {
        const std::optional<ProcessDesk::Parameters> desk =
            desks[i]->Parse(field + " system " + std::to_string(parameters.Id) + " desk " + std::to_string(i + 1), errors);
        if (!desk) return std::nullopt;
        parameters.ProcessDeskParameters.push_back(*desk);
    }
    return parameters;
}

void QueuingSystemParametersInputHandler::Relayout() { Stack(_processDeskContainer, kDeskWidth, true); }

// ---- WaitingAreaParametersInputHandler

void WaitingAreaParametersInputHandler::InitValues(WaitingArea::Parameters* parameters) {
    _parameters = parameters;
    InitQueuingSystems();
}

void WaitingAreaParametersInputHandler::InitQueuingSystems() {
    ClearChildren(_systemContainers);
    if (_parameters)
        for (const QueuingSystem::Parameters& system : _parameters->QueuingSystemParameters)
            InstanciateQueuingSystemElement(std::make_shared<QueuingSystem::Parameters>(system));
    Relayout();
}

QueuingSystemParametersInputHandler* WaitingAreaParametersInputHandler::InstanciateQueuingSystemElement(
    std::shared_ptr<QueuingSystem::Parameters> parameters) {
    QueuingSystemParametersInputHandler* row = shapes::SystemRow(_systemContainers);
    row->Init(std::move(parameters));
    return row;
}

void WaitingAreaParametersInputHandler::AddQueuingSystem() {
    // Without an area there is nowhere to save a system, so the button does nothing.
    if (_parameters == nullptr) return;
    auto parameters = std::make_shared<QueuingSystem::Parameters>();
    // The Id is chosen before the row is made, since the row itself would otherwise be counted
    // with its default Id.
    parameters->Id = GetNewSystemId();
    InstanciateQueuingSystemElement(std::move(parameters));
    Relayout();
}

// Counts deleted rows as well until they are destroyed, so an Id freed in this frame is not given
// out again at once. With Ids 0 and 2 present the new one is 1.
int32_t WaitingAreaParametersInputHandler::GetNewSystemId() const {
    std::vector<int64_t> ids;
    for (const QueuingSystemParametersInputHandler* row : Rows(false)) ids.push_back(row->GetParameters()->Id);
    // The search runs in 64 bits, and the cap keeps the result inside int32_t before the cast. If
    // every number up to the maximum were taken, the maximum would be given out a second time.
    return static_cast<int32_t>(std::min<int64_t>(SmallestFreeNumber(std::move(ids)), std::numeric_limits<int32_t>::max()));
}

std::vector<QueuingSystemParametersInputHandler*> WaitingAreaParametersInputHandler::Rows(bool alive) const {
    return RowsUnder<QueuingSystemParametersInputHandler>(_systemContainers, alive);
}

// Shares the rows' own parameters instead of copying them, and includes rows deleted in this
// frame. Parse is the one to use for a save, since it takes live rows and the typed text.
std::vector<std::shared_ptr<QueuingSystem::Parameters>> WaitingAreaParametersInputHandler::CurrentSystems() const {
    std::vector<std::shared_ptr<QueuingSystem::Parameters>> systems;
    for (const QueuingSystemParametersInputHandler* row : Rows(false)) systems.push_back(row->GetParameters());
    return systems;
}

// All or nothing: the first system that fails gives nullopt, and the systems read so far are
// dropped. An area without rows gives an empty list, which the caller stores as a real value.
std::optional<std::vector<QueuingSystem::Parameters>> WaitingAreaParametersInputHandler::Parse(SaveErrors& errors) const {
    std::vector<QueuingSystem::Parameters> systems;
    for (const QueuingSystemParametersInputHandler* row : Rows(true)) {
        std::optional<QueuingSystem::Parameters> system = row->Parse(areaName, errors);
        if (!system) return std::nullopt;
        systems.push_back(std::move(*system));
    }
    return systems;
}

void WaitingAreaParametersInputHandler::Relayout() { Stack(_systemContainers, kSystemRowHeight, false); }

// ---- AirportParametersInputHandler

WaitingArea::Parameters* AirportParametersInputHandler::GetParameters(AirportArea::Parameters& area, WaitingAreaType type) {
    // The first entry of the wanted type wins if there are several. The result points into the
    // area's own list, so it is valid only as long as that list is not replaced or resized.
    for (WaitingArea::Parameters& waiting : area.WaitingAreaParameters)
        if (waiting.Type == type) return &waiting;
    return nullptr;
}

// Connects each of the four editors to its waiting area and rebuilds its rows, which discards any
// unsaved changes in them.
void AirportParametersInputHandler::InitValues() {
    Airport::Parameters& p = GetParameters();
    _checkIn->InitValues(GetParameters(p.CheckInParameters, WaitingAreaType::CheckIn));
    _security->InitValues(GetParameters(p.SecurityParameters, WaitingAreaType::Security));
    _boardingGates->InitValues(GetParameters(p.GateAreaParameters, WaitingAreaType::BoardingGate));
    // The police control belongs to the security area.
    _policeControl->InitValues(GetParameters(p.SecurityParameters, WaitingAreaType::PoliceControl));
}

// ---- FlightInputHandler

std::string FlightInputHandler::AircraftOption(const AircraftModel& model) {
    std::string type;
    // Only the first character of the type's id is shown. A model named "Jet" with 180 seats and a
    // type id of "Medium" reads "Jet (180) M". With no type, or an empty id, the text ends after
    // the bracket and a space.
    if (const PAXAircraftType* aircraftType = model.AircraftType(); aircraftType && !aircraftType->Id().empty())
        type = aircraftType->Id().substr(0, 1);
    return model.Name() + " (" + std::to_string(model.Pax()) + ") " + type;
}

// The flight is copied but the model list is only pointed to, so the list must live as long as the
// row and keep its order.
void FlightInputHandler::Init(const Flight& flight, const std::vector<const AircraftModel*>* models) {
    _flight = flight;
    _aicraftModelList = models;
    InitValues();
}

void FlightInputHandler::InitValues() {
    if (_flightNumberText) _flightNumberText->SetText(std::to_string(_flight.FlightNumber));
    if (_paxText) _paxText->SetText(std::to_string(_flight.Pax()));
    if (_gateIdField) _gateIdField->SetTextWithoutNotify(std::to_string(_flight.BoardingGateId));
    if (_landingField) _landingField->SetTextWithoutNotify(std::to_string(_flight.LandingTime));
    if (_boardingField) _boardingField->SetTextWithoutNotify(std::to_string(_flight.BoardingDurationSec));
    if (_parkingField) _parkingField->SetTextWithoutNotify(std::to_string(_flight.ParkingDurationSec));
    // The list must be filled before the info is refreshed, because the passenger count is then
    // taken from the selected model and replaces the one written above.
    InitAircraftModelDropDown();
    RefreshAircraftInfo();
}

void FlightInputHandler::InitAircraftModelDropDown() {
    if (_aircraftModelDropDown == nullptr) return;
    _aircraftModelDropDown->ClearOptions();
    int selected = 0;
    if (_aicraftModelList)
        for (size_t i = 0; i < _aicraftModelList->size(); ++i) {
            const AircraftModel* model = (*_aicraftModelList)[i];
            _aircraftModelDropDown->AddOption(AircraftOption(*model));
            if (model->Name() == _flight.Aircraft.Name) selected = static_cast<int>(i);  // the last of that name
        }
    // A flight whose aircraft name matches no model falls back to the first option. Listeners are
    // not called, since this is filling and not a choice by the user.
    _aircraftModelDropDown->SetValueWithoutNotify(selected);
}

const AircraftModel* FlightInputHandler::GetSelectedAircraft() const {
    if (_aicraftModelList == nullptr || _aircraftModelDropDown == nullptr) return nullptr;
    const int index = _aircraftModelDropDown->value();
    // The index is checked against the model list and not only the options: with no models the
    // list's value is 0, and the result must be null instead of a read beyond the end.
    return index >= 0 && static_cast<size_t>(index) < _aicraftModelList->size() ? (*_aicraftModelList)[static_cast<size_t>(index)] : nullptr;
}

// Updates only the text. The flight itself takes the chosen model in Parse, so changing the
// selection is not a saved change. With no model selected the old text stays.
void FlightInputHandler::RefreshAircraftInfo() {
    if (const AircraftModel* model = GetSelectedAircraft(); model && _paxText) _paxText->SetText(std::to_string(model->Pax()));
}

void FlightInputHandler::DeleteFlight() {
    engine::Debug::Log("Delete flight: " + _flight.ToString());
    Transform* container = transform()->Parent();
    DeleteRow(gameObject());
    if (container)
        if (auto* schedule = container->GetComponentInParent<FlightScheduleInputHandler>()) schedule->Relayout();
}

// Starts from the stored flight, so members without a field here, such as its number, pass through
// unchanged. The selected model is applied first, then the four typed values. The row's own
// _flight is left alone; the scene updates it after a successful save.
std::optional<Flight> FlightInputHandler::Parse(SaveErrors& errors) const {
    Flight flight = _flight;
    if (const AircraftModel* model = GetSelectedAircraft()) flight.SetAircraftModel(*model);
    const std::string field = "Flight " + std::to_string(flight.FlightNumber);
    const std::string before = errors.first;
    flight.BoardingGateId = errors.Parse<int32_t>(field + " gate", _gateIdField->text(), flight.BoardingGateId);
    flight.LandingTime = errors.Parse<int64_t>(field + " landing", _landingField->text(), flight.LandingTime);
    flight.BoardingDurationSec = errors.Parse<int64_t>(field + " boarding", _boardingField->text(), flight.BoardingDurationSec);
    flight.ParkingDurationSec = errors.Parse<int64_t>(field + " parking", _parkingField->text(), flight.ParkingDurationSec);
    // All four fields are read before this test, and a changed first error rejects the whole
    // flight.
    if (errors.first != before) return std::nullopt;
    return flight;
}

// ---- FlightScheduleInputHandler

void FlightScheduleInputHandler::InitValues() {
    const FlightSchedule::Parameters& p = _airportParameters->Value.FlightScheduleParameters;
    _earlyPassengerPrcField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnDepartureParameters.EarlyPassengersPrc));
    _latePassengerPrcField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnDepartureParameters.LatePassengersPrc));
    _earlyPassengerPeriodPrcField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnDepartureParameters.EarlyPeriodPrc));
    _latePassengerPeriodPrcField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnDepartureParameters.LatePeriodPrc));
    _disembarkationMinDurationField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnArrivalParameters.MinDisembarkationDuration));
    _disembarkationMaxDurationField->SetTextWithoutNotify(Numbers::Show(p.PassengerFlowOnArrivalParameters.MaxDisembarkationDuration));
}

// Throws away the present rows and makes new ones from the saved flights, so unsaved rows and
// typed text are lost.
void FlightScheduleInputHandler::InitFlights() {
    ClearChildren(_flightsContainer);
    for (const Flight& flight : GetSavedFlights()) InstanciateFlightElement(flight);
    Relayout();
}

FlightInputHandler* FlightScheduleInputHandler::InstanciateFlightElement(const Flight& flight) {
    FlightInputHandler* row = shapes::FlightRow(_flightsContainer);
    row->Init(flight, &_aircraftModelList->Value);
    return row;
}

void FlightScheduleInputHandler::AddNewFlight() {
    engine::Debug::Log("AddNewFlight");
    Flight flight;
    // Taken before the row exists, for otherwise the new flight's own default number would count
    // as used.
    flight.FlightNumber = GetNewFlightNumber();
    InstanciateFlightElement(flight);
    Relayout();
}

// Same rule as for system Ids: the lowest number from 0 upwards that no row holds, with rows
// deleted in this frame still counted and the result capped to fit int32_t.
int32_t FlightScheduleInputHandler::GetNewFlightNumber() const {
    std::vector<int64_t> numbers;
    for (const FlightInputHandler* row : Rows(false)) numbers.push_back(row->GetFlight().FlightNumber);
    return static_cast<int32_t>(std::min<int64_t>(SmallestFreeNumber(std::move(numbers)), std::numeric_limits<int32_t>::max()));
}

std::vector<FlightInputHandler*> FlightScheduleInputHandler::Rows(bool alive) const {
    return RowsUnder<FlightInputHandler>(_flightsContainer, alive);
}

std::vector<Flight> FlightScheduleInputHandler::CurrentFlights() const {
    std::vector<Flight> flights;
    for (const FlightInputHandler* row : Rows(false)) flights.push_back(row->GetFlight());
    return flights;
}

void FlightScheduleInputHandler::Relayout() { Stack(_flightsContainer, kFlightRowHeight, false); }

// ---- SimulationParametersInputHandler

void SimulationParametersInputHandler::InitValues() {
    const SimulationParameters& p = GetParameters();
    _startTimeInput->SetTextWithoutNotify(std::to_string(p.StartTime));
    _durationInput->SetTextWithoutNotify(std::to_string(p.DurationSec));
    _deltaInput->SetTextWithoutNotify(std::to_string(p.DeltaTimeSec));
    _savePeriodInput->SetTextWithoutNotify(std::to_string(p.SaveResultsStepSec));
}

// Returns a complete set even when a field fails, so the result must not be used before
// errors.first has been checked. The step is read as a 32-bit number and the other three as
// 64-bit, which makes the largest accepted step smaller.
SimulationParameters SimulationParametersInputHandler::Parse(SaveErrors& errors) const {
    SimulationParameters p = GetParameters();
    p.StartTime = errors.Parse<int64_t>("Start time", _startTimeInput->text(), p.StartTime);
    p.DurationSec = errors.Parse<int64_t>("Duration", _durationInput->text(), p.DurationSec);
    p.DeltaTimeSec = errors.Parse<int32_t>("Step", _deltaInput->text(), p.DeltaTimeSec);
    p.SaveResultsStepSec = errors.Parse<int64_t>("Snapshot period", _savePeriodInput->text(), p.SaveResultsStepSec);
    return p;
}

}  // namespace airport::Pellumbra::GDView
