#pragma once
// The airfield's taxiway, built from the designer-made blocks of its template: the base
// constructor's blocks after every load, each unlocked expansion's blocks and, once the first
// runway can take medium-haul aircraft, the medium-haul blocks. Each block carries one link of the
// graph the twin routes aircraft over; the blocks, links and constructors belong to the taxiway.
// It offers the general-aviation ramps their snap points beside compatible blocks and saves its
// upgrades and unlocked expansions with its row.
//
// Each expansion is a TaxiwayExpansion component beside the constructors; the taxiway owns their
// engine halves.
//
// Once its blocks are laid (after a load, an expansion or the medium-haul upgrade) and its skin is
// ready, its wear views are collected again and show its wear.
//
// Missing here: the general-aviation ramps' re-snap after the blocks are built.
#include "engine/Object.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/airfield/TaxiwayExpansion.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/scene/builder/GeneralAviationSnapPointVisual.h"
#include "game/scene/builder/TaxiwayBlock.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport {

// Instantiated once, in Taxiway.cpp.
extern template class BuildableWithEngineEquivalent<EngineTaxiway>;
extern template class Equipment<EngineTaxiway>;

class Taxiway : public Equipment<EngineTaxiway> {
public:
    // (snap point, ramp angle) with whether the point lies on the taxilane, in insertion order.
    using SnapPoint = std::pair<std::pair<engine::Vector3, engine::Vector3>, bool>;

    AIRPORT_EQUIPMENT_SAVE_HOOKS(TaxiwayRow, DatabaseUserSave::TaxiwayTable, TaxiwayRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and expansions, and its constructors their blocks, from its
    // template where it stands.
    void InitializeFromSave(BuilderStatus status) override;
    // The twin gets its expansions, is registered, then the taxiway is built from its blocks.
    void AddToGameEngine() override;
    void RestoreInfoFromSave(const BuildableRow& buildableRow) override;
    // The base refund plus the asphalt, wear-reduction and road-markings refunds.
    int64_t GetRefundValue() const override;
    // Asphalt, road-markings and wear-reduction rows, each under this taxiway's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;
    // One row per unlocked expansion, in the template's order.
    std::vector<EquipmentExpansionRow> SaveExpansions() const override;
    // Marks the saved expansions unlocked at their dates; their blocks come with the building.
    void SetUnlockedExpansions(const std::vector<EquipmentExpansionRow>& unlockedExpansions) override;

    // Builds the graph from the blocks: the base blocks, then every unlocked expansion's, then the
    // medium-haul blocks when the first runway has that upgrade. The blocks are built once; a
    // later call (the save loader's) only lets the runways find their links again, so that no
    // ramp or runway keeps a link that was replaced.
    void ConstructTaxiwayAfterLoading();
    // After a constructor laid and joined its blocks: every block is told of the expansion, the
    // snap points follow, the twin takes the constructor's links and the runways find theirs.
    void UpdateTaxiwayAfterExpansionUnlock(TaxiwayConstructor& constructor);
    // Lays the medium-haul blocks, once: false when they are there already or the template has none.
    bool UpdateTaxiwayAfterRunwayMediumHaulUpgrade();
    // Lays an unlocked expansion's blocks once the taxiway is built (before, its build lays
    // them); false when they are laid already or there are none.
    bool LayExpansionBlocks(TaxiwayExpansionType type);
    // The placed expansion of a type; null when the template has none.
    TaxiwayExpansion* ExpansionOf(TaxiwayExpansionType type) const;
    const std::vector<TaxiwayExpansion*>& PlacedExpansions() const { return placedExpansions_; }
    std::vector<IEquipmentExpansion*> GetUnlockedExpansions() const override;

    const std::vector<TaxiwayBlock*>& AllTaxiwayBlocks() const { return allTaxiwayBlocks_; }
    const std::vector<SnapPoint>& GetGeneralAviationSnapPoints() const { return generalAviationSnapPoints_; }
    // Shows (made anew) or hides the 40 x 40 markers of the spots a general-aviation ramp snaps to;
    // nothing when they already are in the asked state.
    static constexpr float kGeneralAviationMarkerSize = 40.0f;
    static constexpr const char* kGeneralAviationMaterial = "M_GeneralAviationSlot";
    void DisplayGeneralAviationBuildableZones(bool display);
    bool GeneralAviationBuildableZonesShown() const { return generalAviationZonesShown_; }
    const std::vector<std::unique_ptr<TaxiwayEngineExpansion>>& Expansions() const { return expansions_; }
    // The constructor of an expansion type; null when the template has none.
    TaxiwayConstructor* ConstructorOf(TaxiwayExpansionType type) const;
    // The link of a built block by its id, or null.
    TaxiwayLink* FindLink(std::string_view id) const;
    // The links of the airfield's taxiway (the first registered one); none while there is none.
    static StartingAirside::LinkLookup FirstLinkLookup();

private:
    void SetUpTwinAndConstructors();
    // Lays and joins a constructor's blocks, then applies them.
    void ApplyConstructor(TaxiwayConstructor& constructor);
    void UpdateGeneralAviationSnapPoints(TaxiwayConstructor& constructor);
    void RelinkRunways() const;
    void UpdateWearViews();

    std::vector<std::unique_ptr<TaxiwayConstructorSetting>> settings_;
    std::vector<TaxiwayConstructor*> constructors_;
    std::vector<std::unique_ptr<TaxiwayEngineExpansion>> expansions_;
    std::vector<TaxiwayExpansion*> placedExpansions_;  // one per engine half, in the template's order
    std::vector<TaxiwayBlock*> allTaxiwayBlocks_;
    std::vector<TaxiwayExpansionType> laid_;  // the constructors whose blocks are built
    std::vector<SnapPoint> generalAviationSnapPoints_;
    bool twinSetUp_ = false;
    bool constructed_ = false;
    bool generalAviationZonesShown_ = false;
    engine::Ref<engine::GameObject> generalAviationZonesHolder_;
    std::vector<std::unique_ptr<GeneralAviationSnapPointVisual>> generalAviationSnapPointVisuals_;
};

}  // namespace airport
