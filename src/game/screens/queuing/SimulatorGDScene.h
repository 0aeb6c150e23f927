#pragma once
// The queuing simulator's design scene: the input panel (time window, flights, passenger flows,
// waiting areas with their queuing systems and desks) and the results panel, one shown at a time.
// Nothing in the game opens it; --open-screen queuing-simulator does. It edits its own copy of
// the four assets in the data folder (<data>/queuing_simulator, made from the pack's the first
// time), never the pack. A run saves, builds a fresh airport and runs it; an error (a value that
// does not read, refused time settings, an error of the model) is logged and shown on the input
// panel, which stays, and the previous results are kept.
#include <memory>
#include <optional>
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/simulation/queuing/QueuingAssets.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::engine {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace airport::engine

namespace airport::Pellumbra::GDView {

class SimulationParametersInputHandler;
class FlightScheduleInputHandler;
class AirportParametersInputHandler;
class SimulationGeneralResultsDisplay;
class SimulationResultsByFlightsDisplay;
class SimulationPeriodicResultsDisplay;

class SimulatorGDScene : public engine::MonoBehaviour {
public:
    static constexpr const char* kDataFolderName = "queuing_simulator";

    engine::GameObject* _inputUI = nullptr;
    engine::GameObject* _resultsUI = nullptr;
    SimulationParametersInputHandler* _parameters = nullptr;
    FlightScheduleInputHandler* _flights = nullptr;
    AirportParametersInputHandler* _airportInput = nullptr;
    SimulationGeneralResultsDisplay* _generalResultsDisplay = nullptr;
    SimulationResultsByFlightsDisplay* _resultsByFlightsDisplay = nullptr;
    SimulationPeriodicResultsDisplay* _periodicResultsDisplay = nullptr;
    std::optional<SimulationResults> _results;
    std::unique_ptr<Airport> _airport;
    engine::ui::Text* _errorText = nullptr;

    // Builds the scene over the game (or shows it again); null when its assets cannot be read
    // (the reason logged).
    static SimulatorGDScene* Open();
    static SimulatorGDScene* Instance();
    // The scene over `assets`, saving to `saveFolder` (empty: in memory only), for tests.
    static SimulatorGDScene* Create(QueuingAssets assets, std::string saveFolder);

    // Gives the error of a failed save or run (also shown), empty when it worked.
    std::string Run();
    std::string SaveParameters();
    void RefreshResultsUI();
    void GoToInputUI();
    void GoToResultUI();
    void Close();
    const QueuingAssets& Assets() const { return *_assets; }
    const std::string& LastError() const { return _lastError; }
    std::string TypeName() const override { return "SimulatorGDScene"; }

private:
    void Build();
    void ShowError(const std::string& error);

    std::unique_ptr<QueuingAssets> _assets;
    std::string _saveFolder;
    std::string _lastError;
};

}  // namespace airport::Pellumbra::GDView
