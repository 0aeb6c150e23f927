/*
 * Declares the panels together with the row, cell and label components they create. A panel takes
 * its data through Init, which stores it and fills the view. The list panels hold pointers to
 * results owned elsewhere, while row and cell components that need their data again keep a copy.
 * Text, image and container pointers have to be assigned before Init: the .cpp does so for the
 * rows it builds, and the panels' own ones must be set by whoever creates the panel. The period
 * list and the detailed view point to each other, and control passes between them through Show.
 */
#pragma once
// The result panels of the queuing simulator's design scene: general figures, one row a flight,
// one row a period with a cell a waiting area, and the detailed view of one waiting area with a
// column a queuing system. Every panel rebuilds its rows from the results it is given; the texts
// come from ResultTexts.
#include <string>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace airport::engine

namespace airport::Pellumbra::GDView {

// Shows six summary texts and builds no rows. RefreshView rewrites them from the stored pointer
// and does nothing while it is null.
class SimulationGeneralResultsDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _departurePassengers = nullptr;
    engine::ui::Text* _arrivalPassengers = nullptr;
    engine::ui::Text* _missedFlightPrc = nullptr;
    engine::ui::Text* _averageQueuingTimeDeparture = nullptr;
    engine::ui::Text* _averageTimeInAirportArrival = nullptr;
    engine::ui::Text* _maxPassengersInAirport = nullptr;
    // Not owned. The results must stay alive for as long as RefreshView may be called.
    const SimulationResults* _results = nullptr;

    void Init(const SimulationResults* results);
    void RefreshView();
    std::string TypeName() const override { return "SimulationGeneralResultsDisplay"; }
};

// One flight's row. It keeps no data: Init formats its arguments at once, and arrival may be null
// for a flight without arrival statistics.
class SimulationFlightResultElementDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _fightID = nullptr;
    engine::ui::Text* _missedFlight = nullptr;
    engine::ui::Text* _waitingTimeDeparture = nullptr;
    engine::ui::Text* _waitingTimeArrival = nullptr;
    void Init(const std::string& flightId, const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
              const LeftPassengersArrivalRelevantData::StatsByFlight* arrival);
    std::string TypeName() const override { return "SimulationFlightResultElementDisplay"; }
};

// Lists the flights that have departure statistics. RefreshView discards the old rows and builds
// new ones, so pointers to earlier row elements must not be kept across a refresh.
class SimulationResultsByFlightsDisplay : public engine::MonoBehaviour {
public:
    engine::Transform* _flightResultsContainer = nullptr;
    const SimulationResults* _results = nullptr;
    // Rows past this many are left out: a list of thousands would be slow to build.
    int maxRows = 2000;

    void Init(const SimulationResults* results);
    void RefreshView();
    SimulationFlightResultElementDisplay* InstanciateFlightElement(const std::string& flightId,
                                                                   const LeftPassengersDepartureRelevantData::StatsByFlight& departure,
                                                                   const LeftPassengersArrivalRelevantData::StatsByFlight* arrival);
    std::string TypeName() const override { return "SimulationResultsByFlightsDisplay"; }
};

// One waiting area's cell within a period row. Init writes the texts and then tints the background
// by the average saturation.
class SimulationPeriodicResultWaitingAreaElementDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _rhoText = nullptr;
    engine::ui::Text* _paxInArea = nullptr;
    engine::ui::Text* _averagePaxPerLineText = nullptr;
    engine::ui::Text* _averageWaitingTimeText = nullptr;
    engine::ui::Image* _background = nullptr;
    // A copy of the last data given to Init, from which RefreshSaturationBackground can work by
    // itself.
    WaitingAreaRelevantData _data;

    void Init(const WaitingAreaRelevantData& data);
    void RefreshSaturationBackground();
    std::string TypeName() const override { return "SimulationPeriodicResultWaitingAreaElementDisplay"; }
};

// One period's row: six texts of its own and four waiting-area cells, to which Init hands the
// matching part of the period's data.
class SimulationPeriodicResultElementDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _timeText = nullptr;
    engine::ui::Text* _paxInAirportText = nullptr;
    engine::ui::Text* _departurePaxText = nullptr;
    engine::ui::Text* _arrivalPaxText = nullptr;
    engine::ui::Text* _departureFlowInText = nullptr;
    // The cells are separate components on child objects of the row. Init skips one that is null.
    SimulationPeriodicResultWaitingAreaElementDisplay* _checkInResults = nullptr;
    SimulationPeriodicResultWaitingAreaElementDisplay* _securityResults = nullptr;
    SimulationPeriodicResultWaitingAreaElementDisplay* _gateResults = nullptr;
    engine::ui::Text* _arrivalFlowInText = nullptr;
    SimulationPeriodicResultWaitingAreaElementDisplay* _policeControlResults = nullptr;

    void Init(const AirportRelevantData::PeriodicData& data);
    std::string TypeName() const override { return "SimulationPeriodicResultElementDisplay"; }
};

// Heads one column of the detailed view with the system's id on the colour of its waiting area.
class SimulationPeriodicDetailedResultsLabelDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Image* _image = nullptr;
    engine::ui::Text* _IdText = nullptr;
    void Init(WaitingAreaType type, int32_t systemId);
    std::string TypeName() const override { return "SimulationPeriodicDetailedResultsLabelDisplay"; }
};

// One queuing system's cell in a detailed row. It receives the data of the whole waiting area and
// picks its own figures by the position of the system's id.
class SimulationPeriodicDetailedResultQueuingSystemElementDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Image* _image = nullptr;
    // May be the same image as _image, as it is in the cells built by the .cpp. Init sets the area
    // colour before the warning tint for that reason.
    engine::ui::Image* _warningBackground = nullptr;
    engine::ui::Text* _saturationText = nullptr;
    engine::ui::Text* _paxLeftText = nullptr;
    engine::ui::Text* _paxPerLineText = nullptr;
    engine::ui::Text* _waitingTimeText = nullptr;
    WaitingAreaRelevantData _waitingAreaData;
    WaitingAreaType _waitingArea = WaitingAreaType::None;
    // Place of the system in SystemsIds, and so in the lists that run parallel to it; -1 before
    // Init and for an unknown id, in which case no tint is applied.
    int32_t _systemIndex = -1;

    void Init(const WaitingAreaRelevantData& data, WaitingAreaType type, int32_t systemId);
    void RefreshSaturationBackground();
    std::string TypeName() const override { return "SimulationPeriodicDetailedResultQueuingSystemElementDisplay"; }
};

// One period's row in the detailed view. Init writes the three texts, then creates a cell for each
// queuing system of the area.
class SimulationPeriodicDetailedResultElementDisplay : public engine::MonoBehaviour {
public:
    engine::ui::Text* _timeText = nullptr;
    engine::ui::Text* _flowInText = nullptr;
    engine::ui::Text* _paxInAreaText = nullptr;
    // Holds the system cells and nothing else, since it is emptied each time they are rebuilt.
    engine::Transform* _container = nullptr;
    // A copy of the period, because InitQueuingSystemElements takes no arguments and reads its
    // data from here.
    AirportRelevantData::PeriodicData _periodicData;
    WaitingAreaType _waitingAreaType = WaitingAreaType::None;

    void Init(const AirportRelevantData::PeriodicData& data, WaitingAreaType type);
    void InitQueuingSystemElements();
    std::string TypeName() const override { return "SimulationPeriodicDetailedResultElementDisplay"; }
};

// Declared ahead because the two views hold pointers to each other.
class SimulationPeriodicResultsDisplay;

// Shows one waiting area over the periods: labels on one side, rows on the other.
// OpenDetailedResults makes it visible and calls Init; ReturnToPeriodicResults hides it and brings
// the list back.
class SimulationPeriodicWaitingAreaResultsDetailedDisplay : public engine::MonoBehaviour {
public:
    SimulationPeriodicResultsDisplay* _periodicResults = nullptr;
    engine::Transform* _leftPanelContainer = nullptr;
    engine::Transform* _resultContainer = nullptr;
    // Points into the results held by the period list, so it is valid no longer than they are.
    const AirportRelevantData* _airportData = nullptr;
    WaitingAreaType _waitingAreaType = WaitingAreaType::None;
    int maxRows = 2000;

    void Init(const AirportRelevantData* data, WaitingAreaType type);
    void InitLeftPanel();
    void InitResultContent();
    void ClearLeftPanel();
    void ClearResultPanel();
    void ReturnToPeriodicResults();
    void Show(bool shown);
    std::string TypeName() const override { return "SimulationPeriodicWaitingAreaResultsDetailedDisplay"; }
};

// Lists the periods and leads to the detailed view of an area. Init must be called again when the
// results change, as it renews both the rows and the visibility of the detail buttons.
class SimulationPeriodicResultsDisplay : public engine::MonoBehaviour {
public:
    // Ties a button to the area it opens. InitDetailsButton shows or hides the button object; a
    // null one is skipped.
    struct DetailButtonWaitingArea {
        engine::GameObject* Button = nullptr;
        WaitingAreaType Type = WaitingAreaType::None;
    };
    engine::Transform* _periodResultsContainer = nullptr;
    SimulationPeriodicWaitingAreaResultsDetailedDisplay* _periodicDetailedResults = nullptr;
    std::vector<DetailButtonWaitingArea> _detailsButtons;
    // Not owned. OpenDetailedResults passes on a pointer into it, so it must outlive the detailed
    // view's use as well.
    const SimulationResults* _results = nullptr;
    int maxRows = 2000;

    void Init(const SimulationResults* results);
    void InitResultsView();
    void InitDetailsButton();
    SimulationPeriodicResultElementDisplay* InstanciatePeriodicElement(const AirportRelevantData::PeriodicData& data);
    void OpenDetailedResults(WaitingAreaType type);
    void Show(bool shown);
    std::string TypeName() const override { return "SimulationPeriodicResultsDisplay"; }
};

}  // namespace airport::Pellumbra::GDView
