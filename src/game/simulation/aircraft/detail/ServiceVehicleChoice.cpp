#include "game/simulation/aircraft/detail/ServiceVehicleChoice.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "rx/Observable.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/aircraft/AircraftStatus.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport::detail {

std::vector<ServiceVehicleCandidate> ServiceVehicleCandidates(const IEngineServiceEquipment& building, IEngineAircraft* aircraft,
                                                              int64_t requestTime, int64_t maximumTime) {
    std::vector<ServiceVehicleCandidate> candidates;
    for (IEngineVehicle* vehicle : building.GetEngineVehicles()) {
        IEngineServiceVehicle* service = vehicle ? vehicle->AsServiceVehicle() : nullptr;
        if (!service) continue;
        const std::optional<int64_t> first = service->SimulationFirstStart(aircraft, requestTime, maximumTime);
        if (first) candidates.push_back({vehicle, service, *first});
    }
    return candidates;
}

void StartOfflineService(const ServiceVehicleCandidate& chosen, int64_t saveTime, int64_t now, IEngineAircraft* aircraft,
                         int64_t requestTime, float quantity) {
    IEngineVehicle* vehicle = chosen.vehicle;
    IEngineServiceVehicle* service = chosen.service;
    const int64_t start = std::max(requestTime, chosen.first);
    if (!vehicle->ServingAircraft().Value()) {
        service->LightSimulate(saveTime, now, start, aircraft, quantity);
        return;
    }
    // Once, on the first of: the vehicle stops serving (the catch-up still runs: offline service),
    // the catch-up ends (play's queue takes the aircraft).
    rx::Observable<bool> freed = vehicle->ServingAircraft().Where([](bool serving) { return !serving; }).Select([](bool) { return true; });
    rx::Observable<bool> ended =
        LightSimulation::SimulationIsRunning().Where([](bool running) { return !running; }).Select([](bool) { return false; });
    // The aircraft may be gone by then (it left, or ended with its chunk): nothing to serve.
    const EngineAircraftHandle handle(aircraft);
    service->AddEnqueueDisposable(freed.Merge(ended).First().Subscribe([=](bool catchUpRunning) {
        IEngineAircraft* waiting = handle.Get();
        if (!waiting || waiting->Status().Value() == AircraftStatus::Gone) return;
        if (!catchUpRunning || !LightSimulation::SimulationIsRunning().Value()) {
            vehicle->EnqueueAircraft(now, waiting);
            return;
        }
        // Several aircraft may wait for one vehicle: the first served makes it busy again, and
        // the others wait on (one service at a time).
        if (vehicle->ServingAircraft().Value()) {
            StartOfflineService(chosen, saveTime, now, waiting, requestTime, quantity);
            return;
        }
        service->LightSimulate(saveTime, now, start, waiting, quantity);
    }));
}

}  // namespace airport::detail
