/*
 * Fills the result panels and builds their rows, cells and labels in code. A panel's Init stores
 * the results pointer, clears its container and creates one row per record up to maxRows; each new
 * row gets its text pointers assigned first and its own Init called after, which writes the
 * strings from ResultTexts. Saturation tints are painted over the area colour, so the area colour
 * has to be set before them. The period list and the detailed view switch places by activating one
 * and deactivating the other. The panels keep pointers into the results, which must therefore
 * outlive them or be replaced through Init.
 */
#include "game/screens/queuing/SimulationResultsDisplays.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/queuing/ResultTexts.h"
#include "game/screens/queuing/SimulatorShapes.h"

namespace airport::Pellumbra::GDView {

using engine::GameObject;
using engine::Transform;

namespace {

// Row height, distance between neighbouring cells, and distance between the texts inside a cell.
// The label panel and the detailed rows both step by kCell, which keeps their columns aligned.
constexpr float kRow = 22, kCell = 96, kCellText = 24;
constexpr engine::Color kCellGround{0.12f, 0.14f, 0.19f, 1};

// A text that was not assigned is skipped, so a panel may be wired up in part.
void Set(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Empties a container before its rows are rebuilt; a null container is accepted.
void Clear(Transform* container) {
    if (container == nullptr) return;
    for (int i = 0; i < container->ChildCount(); ++i) {
        GameObject* object = container->GetChild(i)->gameObject();
        // Deactivated before being destroyed because NextRowY counts active children: an old row
        // that is still attached must not push the new ones down.
        object->SetActive(false);
        engine::Object::Destroy(object);
    }
}

// The next row's place: under the rows still shown.
float NextRowY(Transform* container) {
    // The row being placed is already a child and is counted too, hence the minus one. The first
    // row lands at 0, the third at -44.
    int shown = 0;
    for (int i = 0; i < container->ChildCount(); ++i) shown += container->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
    return -kRow * static_cast<float>(shown - 1);
}

GameObject* Row(const std::string& name, Transform* container, float width) {
    // Created inside the container first, since NextRowY relies on the new row being among the
    // children.
    GameObject* row = GameObject::Create(name, container);
    ui_shapes::Place(row, {0, 1}, {0, 0}, {width, kRow});
    // Replaces the position given to Place, which serves here for the anchor and the size.
    row->GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, NextRowY(container)};
    return row;
}

engine::ui::Text* Cell(Transform* row, const std::string& name, float x, float width) { return shapes::Label(row, name, x, -3, width, "", 12); }

// The four texts of a waiting-area or queuing-system cell, side by side on a coloured ground.
GameObject* AreaCell(Transform* row, const std::string& name, float x, engine::ui::Text** texts) {
    // Two units narrower and lower than its slot, which leaves a gap between neighbours placed
    // kCell apart.
    GameObject* cell = shapes::Box(name, row, x, 0, kCell - 2, kRow - 2, kCellGround);
    // The caller's array must have room for four pointers. The texts start at 2, 26, 50 and 74,
    // and the caller decides which figure each one carries.
    for (int i = 0; i < 4; ++i) texts[i] = Cell(cell->transform(), "Text" + std::to_string(i), 2 + kCellText * static_cast<float>(i), kCellText);
    return cell;
}

}  // namespace

// ---- general

void SimulationGeneralResultsDisplay::Init(const SimulationResults* results) {
    // Keeps the pointer, not a copy, so RefreshView can be called again later to show changed
    // figures.
    _results = results;
    RefreshView();
}

void SimulationGeneralResultsDisplay::RefreshView() {
    // Without results the texts keep what they showed before.
    if (_results == nullptr) return;
    const std::array<std::string, 6> texts = ResultTexts::General(*_results);
    // The indices follow the order in which ResultTexts::General returns its entries; a change
    // there must be repeated here.
    Set(_departurePassengers, texts[0]);
    Set(_arrivalPassengers, texts[1]);
    Set(_missedFlightPrc, texts[2]);
    Set(_averageQueuingTimeDeparture, texts[3]);
    Set(_averageTimeInAirportArrival, texts[4]);
    Set(_maxPassengersInAirport, texts[5]);
}

// ---- by flight

void SimulationFlightResultElementDisplay::Init(const std::string& flightId, const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
                                                const LeftPassengersArrivalRelevantData::StatsByFlight* arrival) {
    const std::array<std::string, 4> texts = ResultTexts::Flight(flightId, departure, arrival);
    Set(_fightID, texts[0]);
    Set(_missedFlight, texts[1]);
    Set(_waitingTimeDeparture, texts[2]);
    Set(_waitingTimeArrival, texts[3]);
}

void SimulationResultsByFlightsDisplay::Init(const SimulationResults* results) {
    _results = results;
    RefreshView();
}

void SimulationResultsByFlightsDisplay::RefreshView() {
    // Clearing comes before the null test, so that Init with null empties the list.
    Clear(_flightResultsContainer);
    if (_results == nullptr) return;
    int rows = 0;
    for (const auto& [id, stats] : _results->LeftPassengersDepartureData.StatsByFlights) {
        // The counter is compared before it grows: with maxRows 2, rows 0 and 1 are built and the
        // third record ends the loop. A limit of 0 builds nothing.
        if (rows++ >= maxRows) break;
        // The departure statistics decide which flights get a row; the arrival ones are looked up
        // by the same id. Find's result is passed on unchecked because ResultTexts::Flight accepts
        // a null pointer.
        InstanciateFlightElement(id, stats, _results->LeftPassengersArrivalData.StatsByFlights.Find(id));
    }
}

// Builds one row and fills it. The flight container must be set, as Row places the new object in
// it without a null test.
SimulationFlightResultElementDisplay* SimulationResultsByFlightsDisplay::InstanciateFlightElement(
    const std::string& flightId, const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
    const LeftPassengersArrivalRelevantData::StatsByFlight* arrival) {
    GameObject* row = Row("FlightResult", _flightResultsContainer, 600);
    auto* element = row->AddComponent<SimulationFlightResultElementDisplay>();
    element->_fightID = Cell(row->transform(), "_fightID", 0, 110);
    element->_missedFlight = Cell(row->transform(), "_missedFlight", 112, 260);
    element->_waitingTimeDeparture = Cell(row->transform(), "_waitingTimeDeparture", 376, 110);
    element->_waitingTimeArrival = Cell(row->transform(), "_waitingTimeArrival", 490, 110);
    // Runs after the four assignments above, since Init writes through those pointers and skips
    // the ones that are null.
    element->Init(flightId, departure, arrival);
    return element;
}

// ---- periodic

void SimulationPeriodicResultWaitingAreaElementDisplay::Init(const WaitingAreaRelevantData& data) {
    // Stored first because RefreshSaturationBackground reads the saturation from this copy, not
    // from the argument.
    _data = data;
    const std::array<std::string, 4> texts = ResultTexts::WaitingAreaCell(data);
    Set(_rhoText, texts[0]);
    Set(_paxInArea, texts[1]);
    Set(_averagePaxPerLineText, texts[2]);
    Set(_averageWaitingTimeText, texts[3]);
    RefreshSaturationBackground();
}

void SimulationPeriodicResultWaitingAreaElementDisplay::RefreshSaturationBackground() {
    if (_background == nullptr) return;
    // Red or orange replaces the background colour; None leaves it as it is, which for a newly
    // built cell is the colour of its waiting area.
    const SaturationFlag flag = ResultTexts::FlagOf(_data.AverageSaturationCoeff);
    if (flag == SaturationFlag::Red) _background->color = ResultTexts::Red;
    else if (flag == SaturationFlag::Orange) _background->color = ResultTexts::Orange;
}

void SimulationPeriodicResultElementDisplay::Init(const AirportRelevantData::PeriodicData& data) {
    const std::array<std::string, 6> texts = ResultTexts::Period(data);
    Set(_timeText, texts[0]);
    Set(_paxInAirportText, texts[1]);
    Set(_arrivalPaxText, texts[2]);
    Set(_departurePaxText, texts[3]);
    Set(_departureFlowInText, texts[4]);
    Set(_arrivalFlowInText, texts[5]);
    // Pairs each cell with the area it shows, so the assignment does not depend on the order of
    // the fields. Cells that are null are passed over.
    const std::pair<SimulationPeriodicResultWaitingAreaElementDisplay*, WaitingAreaType> cells[] = {
        {_checkInResults, WaitingAreaType::CheckIn},
        {_securityResults, WaitingAreaType::Security},
        {_gateResults, WaitingAreaType::BoardingGate},
        {_policeControlResults, WaitingAreaType::PoliceControl}};
    for (const auto& [cell, type] : cells)
        if (cell) cell->Init(data.GetWaitingAreaData(type));
}

void SimulationPeriodicResultsDisplay::Init(const SimulationResults* results) {
    _results = results;
    // The rows and the buttons are derived from the same stored results, so both are renewed
    // whenever the results change.
    InitResultsView();
    InitDetailsButton();
}

void SimulationPeriodicResultsDisplay::InitResultsView() {
    // As in the flight list, the old rows go even when the new results are null.
    Clear(_periodResultsContainer);
    if (_results == nullptr) return;
    int rows = 0;
    for (const AirportRelevantData::PeriodicData& data : _results->AirportRelevantData.PeriodicDataList) {
        if (rows++ >= maxRows) break;
        InstanciatePeriodicElement(data);
    }
}

void SimulationPeriodicResultsDisplay::InitDetailsButton() {
    // One branch is a temporary, so the conditional yields a value: periods refers to a copy of
    // the list that lives until the method ends. Without results it is an empty list.
    const auto& periods = _results ? _results->AirportRelevantData.PeriodicDataList : std::vector<AirportRelevantData::PeriodicData>{};
    for (const DetailButtonWaitingArea& button : _detailsButtons) {
        // A details button appears when its area has at least two queuing systems in the first
        // period. With one system or no periods it is hidden. The first period stands for all of
        // them.
        const bool several = !periods.empty() && periods.front().GetWaitingAreaData(button.Type).SystemsIds.size() > 1;
        if (button.Button) button.Button->SetActive(several);
    }
}

SimulationPeriodicResultElementDisplay* SimulationPeriodicResultsDisplay::InstanciatePeriodicElement(const AirportRelevantData::PeriodicData& data) {
    GameObject* row = Row("PeriodResult", _periodResultsContainer, 640);
    Transform* t = row->transform();
    auto* element = row->AddComponent<SimulationPeriodicResultElementDisplay>();
    element->_timeText = Cell(t, "_timeText", 0, 50);
    element->_paxInAirportText = Cell(t, "_paxInAirportText", 50, 36);
    element->_arrivalPaxText = Cell(t, "_arrivalPaxText", 86, 36);
    element->_departurePaxText = Cell(t, "_departurePaxText", 122, 36);
    element->_departureFlowInText = Cell(t, "_departureFlowInText", 158, 36);
    element->_arrivalFlowInText = Cell(t, "_arrivalFlowInText", 194, 36);
    // Addresses of the element's cell pointers, in the same order as types below. The loop uses
    // one index for both, so the two arrays must be changed together.
    SimulationPeriodicResultWaitingAreaElementDisplay** cells[] = {&element->_checkInResults, &element->_securityResults, &element->_gateResults,
                                                                   &element->_policeControlResults};
    const WaitingAreaType types[] = {WaitingAreaType::CheckIn, WaitingAreaType::Security, WaitingAreaType::BoardingGate, WaitingAreaType::PoliceControl};
    for (int i = 0; i < 4; ++i) {
        engine::ui::Text* texts[4];
        // The cells start at 232, 328, 424 and 520, to the right of the six text columns, which
        // end at 230.
        GameObject* cell = AreaCell(t, std::string("Cell") + WaitingAreaTypeName(types[i]), 232 + kCell * static_cast<float>(i), texts);
        // Has to precede element->Init, which may paint the saturation tint on this same image.
        cell->GetComponent<engine::ui::Image>()->color = Constants::ColorDict(types[i]);
        auto* display = cell->AddComponent<SimulationPeriodicResultWaitingAreaElementDisplay>();
        display->_rhoText = texts[0];
        display->_paxInArea = texts[1];
        display->_averagePaxPerLineText = texts[2];
        display->_averageWaitingTimeText = texts[3];
        display->_background = cell->GetComponent<engine::ui::Image>();
        *cells[i] = display;
    }
    // Called last, once the row's texts and its four cells are connected.
    element->Init(data);
    return element;
}

void SimulationPeriodicResultsDisplay::OpenDetailedResults(WaitingAreaType type) {
    // Does nothing unless both the detailed view and some results are present, so the list is
    // never hidden without a view to replace it.
    if (_periodicDetailedResults == nullptr || _results == nullptr) return;
    _periodicDetailedResults->Show(true);
    Show(false);
    // Passes the address of the data inside the stored results. The detailed view keeps it, so it
    // shares their lifetime. Its Init rebuilds the labels and rows for the chosen area.
    _periodicDetailedResults->Init(&_results->AirportRelevantData, type);
}

void SimulationPeriodicResultsDisplay::Show(bool shown) { gameObject()->SetActive(shown); }

// ---- detailed

void SimulationPeriodicDetailedResultsLabelDisplay::Init(WaitingAreaType type, int32_t systemId) {
    if (_image) _image->color = Constants::ColorDict(type);
    Set(_IdText, ResultTexts::SystemLabel(systemId));
}

void SimulationPeriodicDetailedResultQueuingSystemElementDisplay::Init(const WaitingAreaRelevantData& data, WaitingAreaType type, int32_t systemId) {
    _waitingAreaData = data;
    _waitingArea = type;
    int index = -1;
    // SystemCell finds the position of the id and hands it back through index, so the tint below
    // uses the same entry as the texts. It is -1 when the id is not listed.
    const std::array<std::string, 4> texts = ResultTexts::SystemCell(data, systemId, &index);
    _systemIndex = index;
    // The plain area colour is restored first; a tint from RefreshSaturationBackground then goes
    // over it. In the other order the tint would be lost.
    if (_image) _image->color = Constants::ColorDict(type);
    Set(_saturationText, texts[0]);
    Set(_paxLeftText, texts[1]);
    Set(_paxPerLineText, texts[2]);
    Set(_waitingTimeText, texts[3]);
    RefreshSaturationBackground();
}

void SimulationPeriodicDetailedResultQueuingSystemElementDisplay::RefreshSaturationBackground() {
    // An id that was not found, or a saturation list shorter than the id list, leaves the colour
    // alone. The sign is tested before the conversion to size_t, which would turn -1 into a huge
    // index.
    if (_warningBackground == nullptr || _systemIndex < 0 || static_cast<size_t>(_systemIndex) >= _waitingAreaData.Saturations.size()) return;
    const SaturationFlag flag = ResultTexts::FlagOf(_waitingAreaData.Saturations[static_cast<size_t>(_systemIndex)]);
    if (flag == SaturationFlag::Red) _warningBackground->color = ResultTexts::Red;
    else if (flag == SaturationFlag::Orange) _warningBackground->color = ResultTexts::Orange;
}

void SimulationPeriodicDetailedResultElementDisplay::Init(const AirportRelevantData::PeriodicData& data, WaitingAreaType type) {
    // The period and the area are stored before InitQueuingSystemElements runs, as it works from
    // these fields.
    _periodicData = data;
    _waitingAreaType = type;
    const std::array<std::string, 3> texts = ResultTexts::DetailedRow(data, type);
    Set(_timeText, texts[0]);
    Set(_flowInText, texts[1]);
    Set(_paxInAreaText, texts[2]);
    InitQueuingSystemElements();
}

void SimulationPeriodicDetailedResultElementDisplay::InitQueuingSystemElements() {
    Clear(_container);
    const WaitingAreaRelevantData& area = _periodicData.GetWaitingAreaData(_waitingAreaType);
    float x = 0;
    // One cell for each id of this period, placed at 0, 96, 192 and so on in the order of the
    // list.
    for (const int32_t id : area.SystemsIds) {
        engine::ui::Text* texts[4];
        GameObject* cell = AreaCell(_container, "QueuingSystem" + std::to_string(id), x, texts);
        x += kCell;
        auto* display = cell->AddComponent<SimulationPeriodicDetailedResultQueuingSystemElementDisplay>();
        display->_image = cell->GetComponent<engine::ui::Image>();
        // Ground and warning are one image here, so a saturation tint replaces the area colour.
        display->_warningBackground = display->_image;
        display->_saturationText = texts[0];
        display->_paxLeftText = texts[1];
        display->_paxPerLineText = texts[2];
        display->_waitingTimeText = texts[3];
        display->Init(area, _waitingAreaType, id);
    }
}

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::Init(const AirportRelevantData* data, WaitingAreaType type) {
    // Both fields are set before the two builders, which read the data and the area from them.
    _airportData = data;
    _waitingAreaType = type;
    InitLeftPanel();
    InitResultContent();
}

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::InitLeftPanel() {
    ClearLeftPanel();
    if (_airportData == nullptr || _airportData->PeriodicDataList.empty()) return;
    float x = 0;
    // The labels come from the first period, while each row below lists the ids of its own period.
    // Columns and labels match as long as the periods name the same systems in the same order.
    for (const int32_t id : _airportData->PeriodicDataList.front().GetWaitingAreaData(_waitingAreaType).SystemsIds) {
        GameObject* label = shapes::Box("Label" + std::to_string(id), _leftPanelContainer, x, 0, kCell - 2, kRow - 2, {1, 1, 1, 1});
        x += kCell;
        auto* display = label->AddComponent<SimulationPeriodicDetailedResultsLabelDisplay>();
        display->_image = label->GetComponent<engine::ui::Image>();
        display->_IdText = Cell(label->transform(), "_IdText", 4, kCell - 8);
        display->Init(_waitingAreaType, id);
    }
}

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::InitResultContent() {
    // The old rows are removed even when there is no data to replace them.
    ClearResultPanel();
    if (_airportData == nullptr) return;
    int rows = 0;
    for (const AirportRelevantData::PeriodicData& data : _airportData->PeriodicDataList) {
        if (rows++ >= maxRows) break;
        GameObject* row = Row("DetailedResult", _resultContainer, 640);
        auto* element = row->AddComponent<SimulationPeriodicDetailedResultElementDisplay>();
        element->_timeText = Cell(row->transform(), "_timeText", 0, 56);
        element->_flowInText = Cell(row->transform(), "_flowInText", 56, 40);
        element->_paxInAreaText = Cell(row->transform(), "_paxInAreaText", 96, 40);
        // The cells get a container of their own, to the right of the three texts. That way
        // InitQueuingSystemElements can clear them without touching the texts.
        element->_container = shapes::Container("_container", row->transform(), 140, 0, 500, kRow);
        element->Init(data, _waitingAreaType);
    }
}

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::ClearLeftPanel() { Clear(_leftPanelContainer); }
void SimulationPeriodicWaitingAreaResultsDetailedDisplay::ClearResultPanel() { Clear(_resultContainer); }

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::ReturnToPeriodicResults() {
    // The period list is shown again as it was built, without a new Init. This view is hidden even
    // if no list is connected.
    if (_periodicResults) _periodicResults->Show(true);
    Show(false);
}

void SimulationPeriodicWaitingAreaResultsDetailedDisplay::Show(bool shown) { gameObject()->SetActive(shown); }

}  // namespace airport::Pellumbra::GDView
