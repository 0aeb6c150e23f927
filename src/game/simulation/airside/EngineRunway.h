#pragma once
// The simulation twin of the airport's runway: its six fixed points (where aircraft enter it for
// take-off and where landing aircraft leave it), chosen by haul type and by the taxiway expansions
// unlocked; its occupation (the "in use" flag and the time until which it stays busy); the offline
// run's reservations, shared by every runway twin; and its haul-type compatibility, asphalt and
// wear-reduction upgrades. Every aircraft uses the first registered runway.
//
// Set-up by the placed runway: SetInfo, InitializeUpgrades (RestoreUpgrades when loaded), SetPoints
// with its six points, then UpdateCurrentEntryAndExitPoints (again after a taxiway expansion is
// bought), and registration.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/SimulationReservation.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"

namespace airport {

class EngineTaxiway;

// A fixed point of the placed runway and the taxiway link attached to it (not owned; null when
// the runway has none there).
struct RunwayPoint {
    engine::Vector3 Position;
    TaxiwayLink* Link = nullptr;
};

// The placed runway's six points.
struct RunwayPoints {
    // Take-off and touch-down start of short-haul and general-aviation aircraft.
    RunwayPoint DefaultStart;
    // Start of medium-haul aircraft once the runway is upgraded.
    RunwayPoint StartForMediumHaul;
    // Entry used with the general-aviation holding-position expansion.
    RunwayPoint StartForHoldingGeneralAviation;
    RunwayPoint DefaultEnd;
    RunwayPoint EndForRapidExit;
    RunwayPoint EndForRapidExit2;
};

// Instantiated once, in EngineRunway.cpp.
extern template class EngineBuildable<EngineRunwayInfo>;
extern template class EngineEquipment<EngineRunwayInfo>;

class EngineRunway : public EngineEquipment<EngineRunwayInfo> {
public:
    using HaulTypeFactory =
        UpgradeFactory<EngineEquipmentHaulTypeCompatibility, HaulTypeCompatibilityInfo, HaulTypeCompatibilityUpgradeLevel>;
    using AsphaltFactory = UpgradeFactory<EngineEquipmentAsphalt, AsphaltInfo, AsphaltUpgradeLevel>;
    using WearReductionFactory = UpgradeFactory<EngineEquipmentWearReduction, WearReductionInfo, WearReductionUpgradeLevel>;

    // World-z margin beyond a rapid exit within which a ramp is still served by it.
    static constexpr float kRapidExitZMargin = 160.0f;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::Runway; }
    std::string TypeName() const override { return "EngineRunway"; }

    // Points.
    void SetPoints(RunwayPoints points) { _points = points; }
    const RunwayPoints& Points() const { return _points; }
    const RunwayPoint& Start() const { return _points.DefaultStart; }
    const RunwayPoint& End() const { return _points.DefaultEnd; }
    engine::Vector3 StartForHoldingGeneralAviationPosition() const { return _points.StartForHoldingGeneralAviation.Position; }
    // The end position and the links of the default start and end become the current ones.
    void UpdateCurrentEntryAndExitPoints();

    // Touch-down and take-off start. Long haul (no start of its own) gives the default start and
    // reports a non-fatal issue; a value outside the enumeration throws std::out_of_range naming
    // "aircraftHaulType".
    engine::Vector3 RunwayStartPosition(HaulType aircraftHaulType) const;
    // The runway entry for take-off, for the last link of an outbound route.
    TaxiwayLink* ClosestRunwayStartLink(engine::Vector3 finalLinkPosition, int64_t time, HaulType aircraftHaulType) const;
    // The runway exit after landing, for the ramp entry `targetPosition`: a rapid exit only when it
    // was unlocked strictly before the landing started.
    TaxiwayLink* ClosestRunwayEndLink(engine::Vector3 targetPosition, int64_t currentTime, HaulType aircraftHaulType,
                                      int64_t landingStartTime) const;

    engine::Vector3 RunwayEndPosition() const { return _runwayEndPosition; }
    void SetRunwayEndPosition(engine::Vector3 position) { _runwayEndPosition = position; }
    // Null until the placed runway's points are set.
    TaxiwayLink* RunwayStartLink() const { return _runwayStartLink; }
    void SetRunwayStartLink(TaxiwayLink* link) { _runwayStartLink = link; }
    TaxiwayLink* RunwayEndLink() const { return _runwayEndLink; }
    void SetRunwayEndLink(TaxiwayLink* link) { _runwayEndLink = link; }

    // Occupation: in use, and busy until now + duration.
    void TagAsUsed(int64_t currentTime, int64_t duration);
    int64_t NextTimeItIsAvailable() const { return _nextTimeItIsAvailable; }
    void SetNextTimeItIsAvailable(int64_t time) { _nextTimeItIsAvailable = time; }
    int64_t LastSimulationTakeOffTime() const { return _lastSimulationTakeOffTime; }
    void SetLastSimulationTakeOffTime(int64_t time) { _lastSimulationTakeOffTime = time; }

    // The offline run's reservations, shared by every runway twin, ordered by start time (equal
    // starts in insertion order).
    static const std::vector<SimulationReservation>& SimulationReservations();
    // Books [fromTime, fromTime + duration) for the flight; the runway is busy at least until its end.
    void AddRunwayReservation(int64_t fromTime, int64_t duration, const std::string& flightId);
    // Leaves one reservation, from 0 to the time the runway is busy until.
    void ClearRunwayReservations();

    // Upgrades of the current level; null without their configuration.
    EngineEquipmentHaulTypeCompatibility* HaulTypeCompatibility() const { return _haulTypeUpgradeFactory.UpgradeInstance(UID()); }
    EngineEquipmentAsphalt* Asphalt() const { return _asphaltUpgradeFactory.UpgradeInstance(UID()); }
    EngineEquipmentWearReduction* WearReduction() const { return _wearReductionUpgradeFactory.UpgradeInstance(UID()); }
    // Whether medium-haul aircraft enter at the medium-haul start for take-off: the haul-type
    // upgrade index is above 1.
    bool HasMediumHaulUpgrade() const;

    // Equipment overrides.
    void Reset() override;
    float WearReductionValue() const override;
    int32_t GetMaxWearResistance() const override;
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    int32_t UpgradeDailyCosts() const override;

private:
    RunwayPoints _points;
    mutable HaulTypeFactory _haulTypeUpgradeFactory;
    mutable AsphaltFactory _asphaltUpgradeFactory;
    mutable WearReductionFactory _wearReductionUpgradeFactory;
    int64_t _nextTimeItIsAvailable = 0;
    int64_t _lastSimulationTakeOffTime = 0;
    engine::Vector3 _runwayEndPosition;
    TaxiwayLink* _runwayStartLink = nullptr;
    TaxiwayLink* _runwayEndLink = nullptr;
};

}  // namespace airport
