/*
 * Builds the simulator's screen in code and carries the typed values through saving, running and
 * showing. Open finds or loads the assets and hands them to Create, which stores them before Build
 * wires the editors to addresses inside them. SaveParameters parses the live rows into a staged
 * copy and moves that into _assets only when no value failed. Run calls it first, gives the saved
 * assets to QueuingRun and passes the results on to three displays. Close only hides the scene, so
 * g_scene, the typed text and the last results are still there at the next Open.
 */
#include "game/screens/queuing/SimulatorGDScene.h"

#include <filesystem>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContentPack.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/queuing/SimulationResultsDisplays.h"
#include "game/screens/queuing/SimulatorInputs.h"
#include "game/screens/queuing/SimulatorShapes.h"
#include "game/simulation/queuing/QueuingRun.h"
#include "game/simulation/queuing/SimulationMain.h"

namespace airport::Pellumbra::GDView {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Transform;
using shapes::ButtonBox;
using shapes::Label;
using shapes::LabelledField;

namespace {

// Set by Create once Build has finished. Close does not clear it, which is how Open can tell a
// hidden scene from one that was never built.
SimulatorGDScene* g_scene = nullptr;
// The callback drops the pointer and nothing else, so the next Open after a reset takes the
// loading path instead of reactivating the old scene.
const RuntimeReset kReset("screens.SimulatorGDScene", [] { g_scene = nullptr; });

// Lookup handed to QueuingAssets::Load to turn an aircraft id into its model. It gives null when
// no pack is current, when the id is not found, and, through the dynamic_cast, when the id names
// some other kind of pack entry.
const AircraftModel* PackModel(const std::string& id) {
    const ContentPack* pack = ContentPack::Current();
    return pack ? dynamic_cast<const AircraftModel*>(pack->Find(id)) : nullptr;
}

// Makes one waiting area's box with its title, its add button and the container for its system
// rows. The title is also the areaName that Parse puts in front of its error texts, so changing a
// caption changes those messages too. No rows are made here: they come when InitValues gives the
// editor its parameters.
WaitingAreaParametersInputHandler* AreaEditor(Transform* parent, const std::string& name, const std::string& title, float y, float height) {
    GameObject* box = shapes::Box(name, parent, 800, y, 464, height, shapes::kPanel);
    auto* editor = box->AddComponent<WaitingAreaParametersInputHandler>();
    editor->areaName = title;
    Label(box->transform(), "Title", 8, -4, 200, title, 15);
    ButtonBox("AddSystem", box->transform(), 300, -3, 150, 22, "Add queuing system", [editor] { editor->AddQueuingSystem(); });
    // The container starts 30 below the box's top and leaves 4 free at the bottom. A box 156 high
    // gives 156 - 34 = 122, room for two system rows of 58.
    editor->_systemContainers = shapes::Container("_systemContainers", box->transform(), 12, -30, 440, height - 34);
    return editor;
}

}  // namespace

SimulatorGDScene* SimulatorGDScene::Instance() { return g_scene; }

// An existing scene is shown again as it was left, without reading the assets again, so text that
// was typed but not saved is still in its fields. Only the first call, or one after a reset, goes
// on to load.
SimulatorGDScene* SimulatorGDScene::Open() {
    if (g_scene) {
        g_scene->gameObject()->SetActive(true);
        return g_scene;
    }
    // The designer's copy in the data folder, made from the pack's the first time.
    const std::string folder = (fs::path(engine::Application::PersistentDataPath()) / kDataFolderName).string();
    // With the error code, exists gives false instead of throwing when the path cannot be queried,
    // and the pack's assets are then used.
    std::error_code ec;
    // Only the airport file is looked for. When it is there the whole set is loaded from the data
    // folder, so the files in that folder have to be kept together.
    const bool own = fs::exists(fs::path(folder) / QueuingAssets::kAirportFile, ec);
    const std::string from = own ? folder : QueuingAssets::PackFolder(engine::Application::ContentPath());
    std::string error;
    std::optional<QueuingAssets> assets = QueuingAssets::Load(from, PackModel, error);
    if (!assets) {
        engine::Debug::LogError("[QueuingSimulator] Cannot read the simulator's assets: " + error);
        return nullptr;
    }
    // The save folder is passed on even when the assets came from the pack, so the first save
    // writes to the data folder and the next load finds that copy.
    return Create(std::move(*assets), folder);
}

// The order of the steps matters: Build takes addresses inside _assets, so the assets must already
// be in their final place on the heap, and g_scene is set only once the scene is complete.
SimulatorGDScene* SimulatorGDScene::Create(QueuingAssets assets, std::string saveFolder) {
    GameObject* root = GameObject::Create("SimulatorGDScene");
    auto* rect = root->AddComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the root fill its parent, whatever
    // the resolution. The two panels inside keep a fixed 1280 x 720 size around the centre.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = 80;
    auto* scene = root->AddComponent<SimulatorGDScene>();
    scene->_assets = std::make_unique<QueuingAssets>(std::move(assets));
    scene->_saveFolder = std::move(saveFolder);
    scene->Build();
    g_scene = scene;
    return scene;
}

// Creates both panels and connects each handler's public fields by hand, then fills the editors at
// the end. The handlers point into _assets, which is why later saves assign to *_assets in place
// and never replace the object that _assets owns.
void SimulatorGDScene::Build() {
    Transform* root = transform();
    // The input panel.
    _inputUI = GameObject::Create("_inputUI", root);
    // The three columns share the width of 1280 with a margin of 16: parameters from 16 to 316,
    // flights from 324 to 794, waiting areas from 800 to 1264. A column that is widened has to
    // take the space from its neighbour.
    ui_shapes::Place(_inputUI, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    ui_shapes::AddImage(_inputUI, {0.06f, 0.07f, 0.1f, 1}, true);
    Transform* in = _inputUI->transform();
    Label(in, "Title", 16, -10, 400, "Queuing simulator: inputs", 20);
    // The text that Run and SaveParameters return is dropped here, because both have already put
    // it on the panel through ShowError. The return value serves callers in code.
    ButtonBox("QueuingRunButton", in, 900, -8, 110, 28, "Run", [this] { Run(); });
    ButtonBox("QueuingSaveButton", in, 1016, -8, 110, 28, "Save", [this] { SaveParameters(); });
    ButtonBox("QueuingResultsButton", in, 1132, -8, 70, 28, "Results", [this] { GoToResultUI(); });
    ButtonBox("QueuingCloseButton", in, 1208, -8, 56, 28, "Close", [this] { Close(); }, shapes::kDelete);
    _errorText = Label(in, "_errorText", 16, -40, 1240, "", 14);
    _errorText->color = shapes::kError;

    // Time window and passenger flows.
    GameObject* left = shapes::Box("Parameters", in, 16, -64, 300, 640, shapes::kPanel);
    Transform* l = left->transform();
    _parameters = left->AddComponent<SimulationParametersInputHandler>();
    // Points at the member inside _assets, so the editor sees the values of the latest save
    // without being connected again.
    _parameters->_simulationParameters = &_assets->Simulation;
    Label(l, "TimeTitle", 8, -6, 280, "Simulation window (s)", 15);
    _parameters->_startTimeInput = LabelledField("_startTimeInput", l, 8, -30, 136, "Start time");
    _parameters->_durationInput = LabelledField("_durationInput", l, 152, -30, 136, "Duration");
    _parameters->_deltaInput = LabelledField("_deltaInput", l, 8, -76, 136, "Step");
    _parameters->_savePeriodInput = LabelledField("_savePeriodInput", l, 152, -76, 136, "Snapshot period");
    // SaveParameters takes nothing from these two lists. The start time that is used comes from
    // _startTimeInput, in seconds.
    auto* timeInput = left->AddComponent<TimeInput>();
    Label(l, "TimeInputLabel", 8, -122, 280, "Time of day (not read)", 12);
    timeInput->_hourDropDown = shapes::DropDownBox("_hourDropDown", l, 8, -138, 60);
    timeInput->_minDropDown = shapes::DropDownBox("_minDropDown", l, 72, -138, 60);
    // Has to come after both fields are assigned, since InitDropDown skips a list that is still
    // null and would leave it empty.
    timeInput->InitDropDown();

    // The flights and their passenger flows.
    GameObject* middle = shapes::Box("Flights", in, 324, -64, 470, 640, shapes::kPanel);
    Transform* m = middle->transform();
    _flights = middle->AddComponent<FlightScheduleInputHandler>();
    // These three pointers must be set before InitValues and InitFlights run at the end of Build,
    // because both read through them without a check.
    _flights->_aircraftModelList = &_assets->Aircraft;
    _flights->_flightScheduleList = &_assets->Flights;
    _flights->_airportParameters = &_assets->Airport;
    Label(l, "FlowTitle", 8, -178, 280, "Passenger flows", 15);
    // The passenger flow fields stand in the left column under the time window, yet they belong to
    // the flight handler, which sits on the middle box. Their parent transform is therefore l and
    // not m.
    _flights->_earlyPassengerPrcField = LabelledField("_earlyPassengerPrcField", l, 8, -202, 136, "Early passengers share");
    _flights->_latePassengerPrcField = LabelledField("_latePassengerPrcField", l, 152, -202, 136, "Late passengers share");
    _flights->_earlyPassengerPeriodPrcField = LabelledField("_earlyPassengerPeriodPrcField", l, 8, -248, 136, "Early period share");
    _flights->_latePassengerPeriodPrcField = LabelledField("_latePassengerPeriodPrcField", l, 152, -248, 136, "Late period share");
    _flights->_disembarkationMinDurationField = LabelledField("_disembarkationMinDurationField", l, 8, -294, 136, "Disembark min (s)");
    _flights->_disembarkationMaxDurationField = LabelledField("_disembarkationMaxDurationField", l, 152, -294, 136, "Disembark max (s)");
    Label(m, "FlightsTitle", 8, -6, 200, "Flights", 15);
    ButtonBox("AddFlight", m, 340, -4, 120, 22, "Add flight", [this] { _flights->AddNewFlight(); });
    Label(m, "FlightsHeader", 8, -30, 460, "N   aircraft                     pax  gate  landing  boarding  parking", 12);
    _flights->_flightsContainer = shapes::ScrollContainer("_flightsContainer", m, 0, -48, 470, 588, 4);

    // The waiting areas.
    _airportInput = _inputUI->AddComponent<AirportParametersInputHandler>();
    _airportInput->_parameters = &_assets->Airport;
    // The heights add up to the column: 64 + 156 = 220, then a gap of 4 before 224, and so on down
    // to 572 + 132 = 704, the same bottom edge as the two columns on the left.
    _airportInput->_checkIn = AreaEditor(in, "_checkIn", "Check-in", -64, 156);
    _airportInput->_security = AreaEditor(in, "_security", "Security", -224, 130);
    _airportInput->_boardingGates = AreaEditor(in, "_boardingGates", "Boarding gates", -358, 210);
    _airportInput->_policeControl = AreaEditor(in, "_policeControl", "Police control", -572, 132);

    // The results panel.
    _resultsUI = GameObject::Create("_resultsUI", root);
    ui_shapes::Place(_resultsUI, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    ui_shapes::AddImage(_resultsUI, {0.06f, 0.07f, 0.1f, 1}, true);
    Transform* out = _resultsUI->transform();
    Label(out, "Title", 16, -10, 400, "Queuing simulator: results", 20);
    ButtonBox("QueuingInputsButton", out, 1132, -8, 132, 28, "Back to inputs", [this] { GoToInputUI(); });

    GameObject* general = shapes::Box("_generalResultsDisplay", out, 16, -48, 616, 170, shapes::kPanel);
    _generalResultsDisplay = general->AddComponent<SimulationGeneralResultsDisplay>();
    const char* captions[] = {"Departing passengers", "Arriving passengers", "Missed flights", "Departure queuing (avg)",
                              "Arrival time in airport (avg)", "Most passengers in airport"};
    // Addresses of the display's own text members, in the same order as captions, so that the loop
    // below can create each label and store it in its member. An entry added to one array needs
    // its partner at the same index in the other, and a higher loop bound.
    engine::ui::Text** values[] = {&_generalResultsDisplay->_departurePassengers, &_generalResultsDisplay->_arrivalPassengers,
                                   &_generalResultsDisplay->_missedFlightPrc, &_generalResultsDisplay->_averageQueuingTimeDeparture,
                                   &_generalResultsDisplay->_averageTimeInAirportArrival, &_generalResultsDisplay->_maxPassengersInAirport};
    Label(general->transform(), "GeneralTitle", 8, -4, 300, "General results", 15);
    for (int i = 0; i < 6; ++i) {
        // Rows go down in steps of 22: the first at -28, the sixth at -28 - 110 = -138, inside the
        // box height of 170.
        const float y = -28 - 22 * static_cast<float>(i);
        Label(general->transform(), std::string("Caption") + std::to_string(i), 8, y, 220, captions[i], 14);
        *values[i] = Label(general->transform(), std::string("Value") + std::to_string(i), 230, y, 380, "", 14);
    }

    GameObject* byFlight = shapes::Box("_resultsByFlightsDisplay", out, 16, -226, 616, 478, shapes::kPanel);
    _resultsByFlightsDisplay = byFlight->AddComponent<SimulationResultsByFlightsDisplay>();
    Label(byFlight->transform(), "ByFlightTitle", 8, -4, 300, "Results by flight", 15);
    Label(byFlight->transform(), "ByFlightHeader", 8, -24, 600, "Flight           missed (early, normal, late)                          queuing     in airport", 12);
    _resultsByFlightsDisplay->_flightResultsContainer = shapes::ScrollContainer("_flightResultsContainer", byFlight->transform(), 8, -42, 600, 430);

    GameObject* periodic = shapes::Box("_periodicResultsDisplay", out, 640, -48, 624, 656, shapes::kPanel);
    _periodicResultsDisplay = periodic->AddComponent<SimulationPeriodicResultsDisplay>();
    Label(periodic->transform(), "PeriodTitle", 8, -4, 200, "Results by period", 15);
    Label(periodic->transform(), "PeriodHeader", 8, -48, 616,
          "end      pax   arr   dep   in d  in a  check-in             security             gates                police", 12);
    _periodicResultsDisplay->_periodResultsContainer = shapes::ScrollContainer("_periodResultsContainer", periodic->transform(), 8, -66, 616, 586);
    const std::pair<const char*, WaitingAreaType> details[] = {{"Check-in", WaitingAreaType::CheckIn},
                                                               {"Security", WaitingAreaType::Security},
                                                               {"Gates", WaitingAreaType::BoardingGate},
                                                               {"Police", WaitingAreaType::PoliceControl}};
    // Buttons 96 wide in steps of 100 start at 220, 320, 420 and 520. The last one ends at 616,
    // just inside the panel's 624.
    float x = 220;
    for (const auto& [name, type] : details) {
        // A plain copy for the lambda, since a structured binding cannot be captured before C++20.
        const WaitingAreaType detailType = type;
        auto* button = ButtonBox(std::string("Details") + WaitingAreaTypeName(type), periodic->transform(), x, -4, 96, 22, name,
                                 [this, detailType] { _periodicResultsDisplay->OpenDetailedResults(detailType); });
        // The display gets each button together with its area type, so it can tell them apart
        // without reading the captions.
        _periodicResultsDisplay->_detailsButtons.push_back({button->gameObject(), type});
        x += 100;
    }
    // Covers exactly the same rectangle as the periodic panel. It is wired in both directions, so
    // that the details buttons can open it and its own Back button can return, and it starts
    // hidden.
    GameObject* detailed = shapes::Box("_periodicDetailedResults", out, 640, -48, 624, 656, shapes::kPanel);
    auto* detailedView = detailed->AddComponent<SimulationPeriodicWaitingAreaResultsDetailedDisplay>();
    detailedView->_periodicResults = _periodicResultsDisplay;
    Label(detailed->transform(), "DetailedTitle", 8, -4, 300, "Queuing systems by period", 15);
    ButtonBox("ReturnToPeriodicResults", detailed->transform(), 500, -4, 116, 22, "Back", [detailedView] { detailedView->ReturnToPeriodicResults(); });
    Label(detailed->transform(), "DetailedHeader", 8, -30, 140, "start   in     pax", 12);
    detailedView->_leftPanelContainer = shapes::Container("_leftPanelContainer", detailed->transform(), 148, -28, 470, 22);
    detailedView->_resultContainer = shapes::ScrollContainer("_resultContainer", detailed->transform(), 8, -54, 616, 598);
    _periodicResultsDisplay->_periodicDetailedResults = detailedView;
    detailed->SetActive(false);

    // Start: the input panel, its editors filled.
    _resultsUI->SetActive(false);
    _inputUI->SetActive(true);
    // Filling comes last because these calls write into the fields created above. The airport
    // editors also receive their waiting area pointers here, and an area type that the assets lack
    // leaves its editor with null and no rows.
    _parameters->InitValues();
    _flights->InitValues();
    _flights->InitFlights();
    _airportInput->InitValues();
}

// Keeps the text for LastError as well as showing it. An empty text clears both, which is how a
// successful save removes an older message.
void SimulatorGDScene::ShowError(const std::string& error) {
    _lastError = error;
    if (_errorText) _errorText->SetText(error);
}

std::string SimulatorGDScene::SaveParameters() {
    engine::Debug::Log("SaveParameters.");
    // Every row is read before anything changes: a value that does not read changes nothing.
    SaveErrors errors;
    // All edits go into this copy. If a value fails, the function returns before the copy is used
    // and _assets is exactly as it was.
    QueuingAssets staged = *_assets;
    staged.Simulation.Value = _parameters->Parse(errors);
    // References into staged, so the assignments below change the copy and not the live assets.
    auto& dep = staged.Airport.Value.FlightScheduleParameters.PassengerFlowOnDepartureParameters;
    auto& arr = staged.Airport.Value.FlightScheduleParameters.PassengerFlowOnArrivalParameters;
    dep.EarlyPassengersPrc = errors.Parse<float>("Early passengers share", _flights->_earlyPassengerPrcField->text(), dep.EarlyPassengersPrc);
    dep.LatePassengersPrc = errors.Parse<float>("Late passengers share", _flights->_latePassengerPrcField->text(), dep.LatePassengersPrc);
    dep.EarlyPeriodPrc = errors.Parse<float>("Early period share", _flights->_earlyPassengerPeriodPrcField->text(), dep.EarlyPeriodPrc);
    dep.LatePeriodPrc = errors.Parse<float>("Late period share", _flights->_latePassengerPeriodPrcField->text(), dep.LatePeriodPrc);
    arr.MinDisembarkationDuration =
        errors.Parse<float>("Disembark min", _flights->_disembarkationMinDurationField->text(), arr.MinDisembarkationDuration);
    arr.MaxDisembarkationDuration =
        errors.Parse<float>("Disembark max", _flights->_disembarkationMaxDurationField->text(), arr.MaxDisembarkationDuration);
    // Live rows only, so a flight deleted earlier in this frame is left out although its object
    // may still exist. The same list is used again after the commit.
    std::vector<FlightInputHandler*> flightRows = _flights->Rows(true);
    // The saved schedule is rebuilt from the rows in their display order, which is what makes
    // deleted flights disappear and new ones enter.
    staged.Flights.Value.clear();
    for (FlightInputHandler* row : flightRows)
        if (std::optional<Flight> flight = row->Parse(errors)) staged.Flights.Value.push_back(Flight(*flight));
    Airport::Parameters& airport = staged.Airport.Value;
    // Each editor is paired with its target inside staged. Security and police control both look
    // in SecurityParameters and differ only by type. A target is null when the area has no entry
    // of that type, and the editor's rows are then parsed but stored nowhere.
    const std::pair<WaitingAreaParametersInputHandler*, WaitingArea::Parameters*> areas[] = {
        {_airportInput->_checkIn, AirportParametersInputHandler::GetParameters(airport.CheckInParameters, WaitingAreaType::CheckIn)},
        {_airportInput->_security, AirportParametersInputHandler::GetParameters(airport.SecurityParameters, WaitingAreaType::Security)},
        {_airportInput->_boardingGates, AirportParametersInputHandler::GetParameters(airport.GateAreaParameters, WaitingAreaType::BoardingGate)},
        {_airportInput->_policeControl, AirportParametersInputHandler::GetParameters(airport.SecurityParameters, WaitingAreaType::PoliceControl)}};
    std::vector<std::vector<QueuingSystem::Parameters>> systems;
    for (const auto& [editor, parameters] : areas) {
        // An empty list and a missing one differ: an area whose systems were all deleted gives an
        // empty list, which clears the saved systems, while a value that failed gives nullopt and
        // leaves the staged ones alone.
        std::optional<std::vector<QueuingSystem::Parameters>> parsed = editor->Parse(errors);
        if (parsed && parameters) parameters->QueuingSystemParameters = std::move(*parsed);
    }
    // The one gate for every field read above. One error anywhere, even in a single desk, refuses
    // the whole save.
    if (!errors.first.empty()) {
        engine::Debug::LogError("[QueuingSimulator] Nothing saved: " + errors.first);
        ShowError("Nothing saved: " + errors.first);
        return _lastError;
    }
    *_assets = std::move(staged);
    // The editors point into the assets again; the rows keep what they show.
    for (FlightInputHandler* row : flightRows)
        if (std::optional<Flight> flight = row->Parse(errors)) row->_flight = *flight;
    // The move may have replaced the storage of the waiting area lists, so the pointers to their
    // entries are looked up afresh. Pointers to whole members of _assets, such as the aircraft
    // list, need no such step because the object itself stayed in place.
    _airportInput->_checkIn->_parameters = AirportParametersInputHandler::GetParameters(_assets->Airport.Value.CheckInParameters, WaitingAreaType::CheckIn);
    _airportInput->_security->_parameters = AirportParametersInputHandler::GetParameters(_assets->Airport.Value.SecurityParameters, WaitingAreaType::Security);
    _airportInput->_boardingGates->_parameters =
        AirportParametersInputHandler::GetParameters(_assets->Airport.Value.GateAreaParameters, WaitingAreaType::BoardingGate);
    _airportInput->_policeControl->_parameters =
        AirportParametersInputHandler::GetParameters(_assets->Airport.Value.SecurityParameters, WaitingAreaType::PoliceControl);
    // Each system row works on its own parameters, separate from the assets. This second pass
    // brings those up to date with what was just saved, and since the same texts were read without
    // error a moment ago, it is not expected to fail.
    for (WaitingAreaParametersInputHandler* editor : _airportInput->Editors())
        for (QueuingSystemParametersInputHandler* row : editor->Rows(true)) {
            // Writes through the shared pointer instead of replacing it, so other holders of the
            // same parameters see the new values too.
            if (std::optional<QueuingSystem::Parameters> parsed = row->Parse("", errors)) *row->_parameters = *parsed;
            std::vector<ProcessDeskInputHandler*> desks = row->GetProcessDesks();
            // Parse adds one entry for each desk row in row order, so index i means the same desk
            // on both sides. The double bound still guards against lists of different length.
            for (size_t i = 0; i < desks.size() && i < row->_parameters->ProcessDeskParameters.size(); ++i)
                *desks[i]->_parameters = row->_parameters->ProcessDeskParameters[i];
        }
    if (!_saveFolder.empty()) {
        std::string error;
        // By now the new values are already in _assets. A failed write is logged and shown, but
        // the function still returns an empty string, so Run goes on with the values in memory.
        if (!_assets->Save(_saveFolder, error)) {
            engine::Debug::LogError("[QueuingSimulator] Cannot save the simulator's assets: " + error);
            ShowError("Saved in memory only: " + error);
            return {};
        }
    }
    ShowError({});
    return {};
}

std::string SimulatorGDScene::Run() {
    engine::Debug::Log("Run simulation");
    // Saving first means that the run uses what the fields show now. A refused save ends here,
    // before the model is started.
    if (std::string error = SaveParameters(); !error.empty()) return error;
    // The model's errors are caught here: logged and shown, the input panel stays, the previous
    // results are kept.
    QueuingRunOutcome outcome = QueuingRun::Run(*_assets);
    if (!outcome.Results) {
        engine::Debug::LogError("[QueuingSimulator] The simulation failed: " + outcome.Error);
        ShowError("The simulation failed: " + outcome.Error);
        return _lastError;
    }
    // Stored before RefreshResultsUI, because the displays are given pointers to the object held
    // by _results and not to the outcome, which ends with this function.
    _results = std::move(outcome.Results);
    engine::Debug::Log("[QueuingSimulator] Run done: " + std::to_string(_results->AirportRelevantData.PeriodicDataList.size()) + " snapshots");
    RefreshResultsUI();
    GoToResultUI();
    return {};
}

// Hands the same results to all three displays, and does nothing before the first successful run.
// It must be called again whenever _results is replaced.
void SimulatorGDScene::RefreshResultsUI() {
    if (!_results) return;
    _generalResultsDisplay->Init(&*_results);
    _resultsByFlightsDisplay->Init(&*_results);
    _periodicResultsDisplay->Init(&*_results);
}

void SimulatorGDScene::GoToInputUI() {
    _inputUI->SetActive(true);
    _resultsUI->SetActive(false);
}

// Only switches panels. The Results button comes here directly, so it shows the last successful
// run even if the inputs were changed since, and value labels without text when there was no run
// yet.
void SimulatorGDScene::GoToResultUI() {
    _inputUI->SetActive(false);
    _resultsUI->SetActive(true);
}

// Hides the root and with it both panels, without saving. Open makes the root active again, with
// the panel that was showing last.
void SimulatorGDScene::Close() { gameObject()->SetActive(false); }

}  // namespace airport::Pellumbra::GDView
