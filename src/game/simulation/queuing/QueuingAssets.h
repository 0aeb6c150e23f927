#pragma once
// The queuing simulator's four data assets, one JSON file each in a folder (the pack's is
// <content>/config/queuing_simulator): AirportParametersDataHolder.json (the terminal layout),
// FlightDataHolderList.json (the flights), GameAircraftDataHolderList.json (ids of the content
// pack's aircraft models offered when a flight is edited) and SimulationParametersDataHolder.json
// (the time settings). Each file is {"$type": its class, "value": ...}, fields keyed by the
// records' fields in camelCase ("deltaTimeSec"); a missing field keeps its default, an unknown
// one, a wrong type or a value outside its range refuses the whole folder.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/simulation/queuing/QueuingModel.h"

namespace airport {
class AircraftModel;
}

namespace airport::Pellumbra {

// The data-asset base: one value of T.
template <class T>
struct DataHolder {
    T Value;
};

struct AirportParametersDataHolder : DataHolder<Airport::Parameters> {};
struct FlightDataHolderList : DataHolder<std::vector<Flight>> {};
// The model ids as stored, and the models they name once resolved against a content pack.
struct GameAircraftDataHolderList : DataHolder<std::vector<const AircraftModel*>> {
    std::vector<std::string> ModelIds;
};
struct SimulationParametersDataHolder : DataHolder<SimulationParameters> {};

struct QueuingAssets {
    static constexpr const char* kAirportFile = "AirportParametersDataHolder.json";
    static constexpr const char* kFlightsFile = "FlightDataHolderList.json";
    static constexpr const char* kAircraftFile = "GameAircraftDataHolderList.json";
    static constexpr const char* kSimulationFile = "SimulationParametersDataHolder.json";
    // Input bounds: a typed file cannot make a run build millions of passengers or desks.
    static constexpr int32_t kMaxFlights = 10000;
    static constexpr int32_t kMaxPaxPerFlight = 100000;
    static constexpr int32_t kMaxSystemsPerArea = 1000;
    static constexpr int32_t kMaxDesksPerSystem = 1000;

    AirportParametersDataHolder Airport;
    FlightDataHolderList Flights;
    GameAircraftDataHolderList Aircraft;
    SimulationParametersDataHolder Simulation;

    // The pack's folder below a content root.
    static std::string PackFolder(const std::string& contentRoot);
    // Reads the four files; resolve gives the model of an id (null: unknown, refused); without
    // it the ids are kept unresolved. The error names the file and the field.
    static std::optional<QueuingAssets> Load(const std::string& folder,
                                             const std::function<const AircraftModel*(const std::string&)>& resolve,
                                             std::string& error);
    // Writes the four files (the folder made when missing); the error names what failed.
    bool Save(const std::string& folder, std::string& error) const;

    // Each file's text, as Save writes it (two-space indent, a final new line).
    std::string AirportText() const;
    std::string FlightsText() const;
    std::string AircraftText() const;
    std::string SimulationText() const;
};

}  // namespace airport::Pellumbra
