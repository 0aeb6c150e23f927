/*
 * Answers the vehicle interface with constants and with public properties that a test writes
 * directly. The property getters return references to those members, so a new value is seen at the
 * next read. The actions (Init, EnqueueAircraft, AssignAgents and the updates) do nothing, so the
 * state changes only when the test changes it.
 */
#pragma once
// A ground vehicle that only has a status, for the buildings that list vehicles.
#include <vector>

#include "rx/ReactiveProperty.h"
#include "game/simulation/vehicles/IEngineVehicle.h"

namespace airport::testing {

struct FakeVehicle : IEngineVehicle {
    // The parameter hides the member of the same name; status(status) sets the member from it.
    explicit FakeVehicle(VehicleStatus status = VehicleStatus::Available) : status(status) {}

    const rx::IReadOnlyReactiveProperty<bool>& ServingAircraft() const override { return serving; }
    int64_t TheoreticalNextTimeItIsAvailable() const override { return 0; }
    const std::vector<SimulationReservation>& SimulationReservations() const override { return reservations; }
    int32_t RequiredAgentsCount() const override { return 1; }
    const rx::IReadOnlyReactiveProperty<int32_t>& AssignedAgentsCount() const override { return agents; }
    const rx::IReadOnlyReactiveProperty<VehicleStatus>& Status() const override { return status; }
    const rx::IReadOnlyReactiveProperty<IEngineAircraft*>& CurrentAircraft() const override { return aircraft; }
    void Init(engine::Transform*, int64_t) override {}
    void EnqueueAircraft(int64_t, IEngineAircraft*) override {}
    int32_t AssignAgents(int32_t) override { return 0; }
    VehicleInfo* GetVehicleInfo() const override { return nullptr; }
    // Shares `serving` with ServingAircraft, so setting it changes both answers; it starts false.
    const rx::IReadOnlyReactiveProperty<bool>& IsOperational() const override { return serving; }
    // Fixed, and not worked out from the counts: it stays true with 0 agents assigned and 1
    // required.
    bool HasRequiredAgents() const override { return true; }
    void UpdateVehicleInfo(VehicleInfo*) override {}
    void UpdateVehiclePositionIfNeeded() override {}
    int64_t TimeForTheoreticalFullProcess(IEngineAircraft*) override { return 0; }
    void SetFinalPositionAfterSimulation() override {}
    engine::Vector3 Position() const override { return {}; }

    rx::ReactiveProperty<bool> serving{false};
    rx::ReactiveProperty<int32_t> agents{0};
    rx::ReactiveProperty<VehicleStatus> status;
    rx::ReactiveProperty<IEngineAircraft*> aircraft{nullptr};
    std::vector<SimulationReservation> reservations;
};

}  // namespace airport::testing
