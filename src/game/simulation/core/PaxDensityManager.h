#pragma once
// Departing passengers arriving at the terminal by density: each flight whose arrivals have
// started is handed over with its departure flow, and every frame the passengers whose arrival
// time has come are created at the first terminal entrance and sent to check in. Every passenger
// due in a frame gets the current game time as its spawn time, so one long frame (a high game
// speed) releases them all together, with consecutive indices.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/simulation/core/PassengerFlow.h"

namespace airport {

class PAXFlight;

// The spawn progress of one flight.
struct PaxDensityProgress {
    PAXFlight* Flight = nullptr;
    // The passengers still to come, earliest first; consumed from the front.
    Pellumbra::PassengerFlow PassengerFlow;
    // The seats of the flight's aircraft model.
    int32_t TotalPax = 0;
    // Passengers of the flight already created; also the index of the next one.
    int32_t PaxAlreadyInTerminal = 0;
};

class PaxDensityManager : public engine::MonoBehaviour {
public:
    // Appended to the list; the manager keeps it until its passengers are all in (or its flow has
    // run out), the flight's arrivals are stopped or the game is reset.
    PaxDensityProgress& CreatePaxDensityProgress(PAXFlight& flight, Pellumbra::PassengerFlow passengerFlow);
    // Removes the first entry of that very flight; nothing when there is none.
    void RemovePaxDensity(const PAXFlight& flight);
    void ResetPaxDensities() {
        _paxDensityProgressList.clear();
        _entriesByFlight.clear();
    }

    static bool AllPaxIsInTerminal(const PaxDensityProgress& paxDensityProgress);
    // The flow's first passenger is due (at or before the current game time).
    static bool ShouldSpawnPassengers(const PaxDensityProgress& paxDensityProgress);
    // Creates the next passenger at the first terminal entrance with the current game time and
    // consumes the front of the flow. With no entrance or no passenger generator nothing is
    // created or consumed, and the issue is reported.
    void SpawnNewPassenger(PaxDensityProgress& paxDensityProgress);
    // The per-frame pass: entries in list order spawn all their due passengers; an entry found
    // complete, or with nothing left in its flow, is removed (so one frame after its last spawn).
    void PaxDensityManagement();

    const std::vector<std::unique_ptr<PaxDensityProgress>>& PaxDensityProgressList() const { return _paxDensityProgressList; }

protected:
    void Update() override { PaxDensityManagement(); }

private:
    // An entrance to spawn at and a generator to make passengers; reported once until both exist.
    bool CanSpawn();

    // Takes the entry out of the list and of the count of its flight's entries.
    void Erase(std::vector<std::unique_ptr<PaxDensityProgress>>::iterator entry);

    std::vector<std::unique_ptr<PaxDensityProgress>> _paxDensityProgressList;
    // How many entries of the list each flight has (none: not counted).
    std::unordered_map<const PAXFlight*, int32_t> _entriesByFlight;
    bool _cannotSpawnReported = false;
};

}  // namespace airport
