#pragma once
// The simulation twin of the airport's taxiway: the taxiway graph (its installed links), the
// expansions the player unlocked and when, the aircraft moving on the taxilane in either
// direction, and the asphalt, road-markings and wear-reduction upgrades that set the taxi speed.
// It plans an aircraft's route over the graph and answers the expansion questions of the runway,
// the ramps and the aircraft. Every aircraft uses the first registered taxiway.
//
// Set-up by the placed taxiway: SetInfo, InitializeUpgrades (RestoreUpgrades when loaded),
// InitExpansions with its expansions, registration, then UpdateTaxiwayLinks with the Default links
// and once per unlocked expansion with that expansion's links; again whenever one is unlocked.
// The ramps register their path hooks (AddRampPathHooks), which the installation calls.
//
// Main thread only. Expansion tests without a date use the current game time.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/TaxiwayInfo.h"
#include "game/simulation/equipment/UpgradeFactory.h"
#include "game/data/config/WearReductionInfo.h"
#include "game/simulation/airside/TaxiwayLink.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"
#include "game/simulation/equipment/EngineTaxiwayRoadMarkings.h"

namespace airport {

class IEngineAircraft;

// How a placed ramp re-fits its aircraft path when taxiway links are installed. A passenger ramp
// answers the aircraft-flux expansion only; a general-aviation ramp also the default taxiway.
struct TaxiwayRampPathHooks {
    bool generalAviation = false;
    std::function<void()> adaptAircraftPathForDefault;
    std::function<void()> adaptAircraftPathForAircraftFluxExpansion;
};

// Instantiated once, in EngineTaxiway.cpp.
extern template class EngineBuildable<TaxiwayInfo>;
extern template class EngineEquipment<TaxiwayInfo>;

class EngineTaxiway : public EngineEquipment<TaxiwayInfo> {
public:
    using AsphaltFactory = UpgradeFactory<EngineEquipmentAsphalt, AsphaltInfo, AsphaltUpgradeLevel>;
    using RoadMarkingsFactory = UpgradeFactory<EngineTaxiwayRoadMarkings, RoadMarkingsInfo, RoadMarkingsUpgradeLevel>;
    using WearReductionFactory = UpgradeFactory<EngineEquipmentWearReduction, WearReductionInfo, WearReductionUpgradeLevel>;

    // The z coordinates of the airport layout: the taxilane runs above kTaxilaneZ, the
    // general-aviation area lies between kGeneralAviationAreaZ and kTaxilaneZ.
    static constexpr float kTaxilaneZ = 370.0f;
    static constexpr float kGeneralAviationAreaZ = 270.0f;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::Taxiway; }
    std::string TypeName() const override { return "EngineTaxiway"; }

    // Expansions (not owned: each belongs to its placed expansion), in the given order.
    void InitExpansions(std::vector<TaxiwayEngineExpansion*> expansions) { _taxiwayEngineExpansions = std::move(expansions); }
    const std::vector<TaxiwayEngineExpansion*>& TaxiwayEngineExpansions() const { return _taxiwayEngineExpansions; }

    // Installs links: Default replaces the graph, AircraftFlux, RapidExit, RapidExit2,
    // HoldingPositionGeneralAviation and RunwayMediumHaulUpgrade add to it; then disabled links
    // leave it. TakeOffHold or a value outside the enumeration throws std::out_of_range naming
    // "taxiwayExpansionType" and changes nothing. Calls the ramps' path hooks for Default and
    // AircraftFlux.
    void UpdateTaxiwayLinks(const std::vector<TaxiwayLink*>& newTaxiwayLinks, TaxiwayExpansionType type);
    const std::vector<TaxiwayLink*>& TaxiwayLinks() const { return _taxiwayLinks; }
    void SetTaxiwayLinks(std::vector<TaxiwayLink*> links) { _taxiwayLinks = std::move(links); }

    // A greedy route from the link nearest to `start` towards `target`, inserted at the front of
    // `result` in travel order; returns the distance covered. Without a start link, or with a
    // route that comes back to one of its links, reports a non-fatal issue: nothing is inserted,
    // respectively the route ends before the repeated link. A type other than In and Out throws
    // std::out_of_range naming "taxiwayLinkType" with `result` unchanged.
    float FindShortestPath(int64_t currentTime, std::vector<TaxiwayLink*>& result, engine::Vector3 start, engine::Vector3 target,
                           TaxiwayLinkType taxiwayLinkType, HaulType haulType) const;
    // The link after `link` on a route of that type (null when none); std::out_of_range naming
    // "taxiwayLinkType" for a type other than In and Out.
    TaxiwayLink* NextLink(const TaxiwayLink& link, TaxiwayLinkType type, HaulType haulType, engine::Vector3 targetPoint) const;

    // The aircraft's taxi speed on this taxiway at `date`: its wear's speed factor, plus the
    // asphalt and road-markings bonuses (percent).
    float GetTaxiwaySpeed(float aircraftTaxiwaySpeed, int64_t date) const;

    // Expansions.
    std::vector<TaxiwayEngineExpansion*> GetUnlockedExpansions(int64_t date) const;
    bool IsExpansionUnlocked(int64_t date, TaxiwayExpansionType type) const;
    bool IsAircraftFluxExpansionUnlocked(int64_t date) const { return IsExpansionUnlocked(date, TaxiwayExpansionType::AircraftFlux); }
    bool IsRapidExitExpansionUnlocked(int64_t date) const { return IsExpansionUnlocked(date, TaxiwayExpansionType::RapidExit); }
    bool IsSecondRapidExitExpansionUnlocked(int64_t date) const { return IsExpansionUnlocked(date, TaxiwayExpansionType::RapidExit2); }
    bool IsTakeOffHoldExpansionUnlocked(int64_t date) const { return IsExpansionUnlocked(date, TaxiwayExpansionType::TakeOffHold); }
    bool IsHoldingPositionGeneralAviationUnlocked(int64_t date) const {
        return IsExpansionUnlocked(date, TaxiwayExpansionType::HoldingPositionGeneralAviation);
    }
    // Whether the first unlocked expansion of the type (at `date`) was unlocked strictly before it.
    bool ExpansionWasUnlockedBefore(TaxiwayExpansionType type, int64_t date) const;

    // Taxilane: used in one direction at a time; the aircraft add and remove themselves.
    std::vector<IEngineAircraft*>& MovingOnTaxilaneInAircraftList() { return _movingOnTaxilaneInAircraftList; }
    std::vector<IEngineAircraft*>& MovingOnTaxilaneOutAircraftList() { return _movingOnTaxilaneOutAircraftList; }
    bool CanUseTaxilaneIn() const { return _movingOnTaxilaneOutAircraftList.empty(); }
    bool CanUseTaxilaneOut() const { return _movingOnTaxilaneInAircraftList.empty(); }
    // When the taxilane frees for the other direction: currentTime plus the taxilane time left of
    // each aircraft on it (outbound ones to the end of the taxilane, inbound ones to their ramp).
    int64_t NextTimeTaxilaneInIsAvailable(int64_t currentTime) const;
    int64_t NextTimeTaxilaneOutIsAvailable(int64_t currentTime) const;

    // The ramps' path hooks, called in registration order (passenger ramps before general-aviation
    // ones). Returns the handle to remove them with.
    int32_t AddRampPathHooks(TaxiwayRampPathHooks hooks);
    void RemoveRampPathHooks(int32_t handle);

    // Upgrades of the current level; null without their configuration.
    EngineEquipmentAsphalt* Asphalt() const { return _asphaltUpgradeFactory.UpgradeInstance(UID()); }
    EngineTaxiwayRoadMarkings* RoadMarkings() const { return _roadMarkingsUpgradeFactory.UpgradeInstance(UID()); }
    EngineEquipmentWearReduction* WearReduction() const { return _wearReductionUpgradeFactory.UpgradeInstance(UID()); }

    // Equipment overrides.
    void Reset() override;
    float WearReductionValue() const override;
    int32_t GetMaxWearResistance() const override;
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    void InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) override;
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override;
    int32_t UpgradeDailyCosts() const override;

private:
    void CallRampPathHooks(TaxiwayExpansionType type) const;

    std::vector<IEngineAircraft*> _movingOnTaxilaneInAircraftList;
    std::vector<IEngineAircraft*> _movingOnTaxilaneOutAircraftList;
    std::vector<TaxiwayLink*> _taxiwayLinks;
    mutable AsphaltFactory _asphaltUpgradeFactory;
    mutable RoadMarkingsFactory _roadMarkingsUpgradeFactory;
    std::vector<TaxiwayEngineExpansion*> _taxiwayEngineExpansions;
    mutable WearReductionFactory _wearReductionUpgradeFactory;
    std::vector<std::pair<int32_t, TaxiwayRampPathHooks>> _rampPathHooks;
    int32_t _nextRampPathHooksHandle = 1;
};

}  // namespace airport
