#pragma once
// One queuing-simulator run from the four assets, as the design scene and the headless command
// line make it: a fresh airport, SimulationMain::Run, and the results as JSON. Every error of the
// model or the parameters is caught here and given back as text; nothing of a failed run is kept.
#include <optional>
#include <string>

#include "game/simulation/queuing/QueuingAssets.h"
#include "game/simulation/queuing/SimulationResults.h"

namespace airport::Pellumbra {

struct QueuingRunOutcome {
    std::optional<SimulationResults> Results;
    std::string Error;  // empty on success
};

class QueuingRun {
public:
    static QueuingRunOutcome Run(const QueuingAssets& assets);
    // The snapshots, the per-flight departure and arrival statistics and the general figures;
    // a figure that is not a number is null. The same results give the same text.
    static std::string ResultsJson(const SimulationParameters& parameters, const SimulationResults& results);
    // Loads the folder (the content pack's aircraft models resolve its model ids), runs, writes
    // outFile. Gives the error or empty.
    static std::string RunToFile(const std::string& assetsFolder, const std::string& contentRoot, const std::string& outFile);
};

}  // namespace airport::Pellumbra
