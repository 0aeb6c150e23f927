#include "game/simulation/core/PaxDensityManager.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftModel.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEntry.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"

namespace airport {
namespace {

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, ""));
}

EngineEntry* FirstEntry() {
    const std::vector<EngineEntry*>& entries = SimulationEngine::EngineEntries();
    return entries.empty() ? nullptr : entries.front();
}

}  // namespace

PaxDensityProgress& PaxDensityManager::CreatePaxDensityProgress(PAXFlight& flight, Pellumbra::PassengerFlow passengerFlow) {
    auto progress = std::make_unique<PaxDensityProgress>();
    progress->Flight = &flight;
    progress->PassengerFlow = std::move(passengerFlow);
    const AircraftModel* model = flight.AircraftModel();
    if (!model) Report("Flight " + flight.FlightId() + " has no aircraft model: none of its passengers arrive");
    progress->TotalPax = model ? model->Pax() : 0;
    ++_entriesByFlight[&flight];
    _paxDensityProgressList.push_back(std::move(progress));
    return *_paxDensityProgressList.back();
}

void PaxDensityManager::RemovePaxDensity(const PAXFlight& flight) {
    // Counted by flight: the replay asks for each flight it brings passengers of, while the list
    // keeps an entry of every flight replayed so far (nothing is spawned until play resumes).
    const auto counted = _entriesByFlight.find(&flight);
    if (counted == _entriesByFlight.end()) return;
    const auto ofFlight = [&flight](const auto& progress) { return progress->Flight == &flight; };
    // Its only entry is the first one, and the latest entries are the likeliest (the chunk before).
    if (counted->second == 1) {
        const auto last = std::find_if(_paxDensityProgressList.rbegin(), _paxDensityProgressList.rend(), ofFlight);
        if (last != _paxDensityProgressList.rend()) Erase(std::next(last).base());
        return;
    }
    const auto it = std::find_if(_paxDensityProgressList.begin(), _paxDensityProgressList.end(), ofFlight);
    if (it != _paxDensityProgressList.end()) Erase(it);
}

void PaxDensityManager::Erase(std::vector<std::unique_ptr<PaxDensityProgress>>::iterator entry) {
    const auto counted = _entriesByFlight.find((*entry)->Flight);
    if (counted != _entriesByFlight.end() && --counted->second == 0) _entriesByFlight.erase(counted);
    _paxDensityProgressList.erase(entry);
}

bool PaxDensityManager::AllPaxIsInTerminal(const PaxDensityProgress& paxDensityProgress) {
    return paxDensityProgress.PaxAlreadyInTerminal >= paxDensityProgress.TotalPax;
}

bool PaxDensityManager::ShouldSpawnPassengers(const PaxDensityProgress& paxDensityProgress) {
    const auto& values = paxDensityProgress.PassengerFlow.Values();
    return !values.empty() && values.front()->Time <= GameEngine::GetTime();
}

bool PaxDensityManager::CanSpawn() {
    const bool entry = FirstEntry() != nullptr;
    const bool generator = IEnginePassengerFactory::Current() != nullptr;
    if (entry && generator) {
        _cannotSpawnReported = false;
        return true;
    }
    if (!_cannotSpawnReported) {
        _cannotSpawnReported = true;
        Report(!entry ? "No terminal entrance: arriving departing passengers are held until one exists"
                      : "No passenger generator: arriving departing passengers are held until one exists");
    }
    return false;
}

void PaxDensityManager::SpawnNewPassenger(PaxDensityProgress& paxDensityProgress) {
    auto& values = paxDensityProgress.PassengerFlow.Values();
    if (values.empty() || !CanSpawn()) return;
    const int64_t spawnTime = GameEngine::GetTime();
    const int32_t index = paxDensityProgress.PaxAlreadyInTerminal;
    EnginePassenger* passenger = IEnginePassengerFactory::Current()->MakeEnginePassenger(paxDensityProgress.Flight, spawnTime, true, index,
                                                                                       FirstEntry()->Position());
    // A passenger with no open check-in desk is destroyed as it is made and stays out of the world;
    // it still counts as arrived, so that the flow moves on.
    if (passenger && !passenger->NeedsDestroy()) {
        passenger->GoToCheckInDesk();
        SimulationEngine::AddPassenger(passenger);
    }
    ++paxDensityProgress.PaxAlreadyInTerminal;
    values.erase(values.begin());
}

void PaxDensityManager::PaxDensityManagement() {
    // The replay's clock stands at its end, where the rest of a flow its chunk handed over is all
    // due; the next chunk makes those passengers itself, so nothing comes until play resumes.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    std::vector<PaxDensityProgress*> finished;
    bool blocked = false;
    // Indexed: a passenger's creation does not touch this list, but stay safe if it ever does.
    for (size_t i = 0; i < _paxDensityProgressList.size(); ++i) {
        PaxDensityProgress& progress = *_paxDensityProgressList[i];
        if (AllPaxIsInTerminal(progress) || progress.PassengerFlow.N() == 0) {
            finished.push_back(&progress);
            continue;
        }
        while (!blocked && ShouldSpawnPassengers(progress)) {
            if (!CanSpawn()) {
                blocked = true;
                break;
            }
            SpawnNewPassenger(progress);
        }
    }
    for (PaxDensityProgress* progress : finished) {
        const auto it = std::find_if(_paxDensityProgressList.begin(), _paxDensityProgressList.end(),
                                     [progress](const auto& entry) { return entry.get() == progress; });
        if (it != _paxDensityProgressList.end()) Erase(it);
    }
}

}  // namespace airport
