#pragma once
// The airfield's runway: its twin with the points authored on its template and the links of the
// taxiway, its three upgrades (haul-type compatibility, asphalt, wear reduction) saved with its
// row, and the model and taxiway that follow the compatibility level: every level bought applies
// that level's skin, and once medium-haul aircraft may use the runway the taxiway lays the
// medium-haul blocks (once).
//
// Missing here: the model-updates holder's children (no models in the engine stand-in).
#include <cstdint>
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/core/Equipment.h"
#include "game/data/core/HaulType.h"
#include "rx/CompositeDisposable.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/airside/EngineRunway.h"

namespace airport {

// Instantiated once, in Runway.cpp.
extern template class BuildableWithEngineEquivalent<EngineRunway>;
extern template class Equipment<EngineRunway>;

class Runway : public Equipment<EngineRunway> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(RunwayRow, DatabaseUserSave::RunwayTable, RunwayRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings and points from its template where it stands, with the links of
    // the taxiway when there is one.
    void InitializeFromSave(BuilderStatus status) override;
    // The equipment's creation step, then the twin's entry and exit points again.
    void Initialize() override;
    // Registered, the model and the taxiway follow the compatibility level now and at every
    // purchase.
    void AddToGameEngine() override;
    // The base refund plus the asphalt and compatibility refunds (not the wear reduction's).
    int64_t GetRefundValue() const override;
    // Compatibility, asphalt and wear-reduction rows, each under this runway's uid.
    std::vector<EquipmentUpgradeRow> SaveUpgrades() const override;

    // More than one compatibility level bought.
    bool HasMediumHaulUpgrade() const { return Twin().HasMediumHaulUpgrade(); }
    // The compatibility level in effect now accepts the haul type.
    bool IsHaulEligible(HaulType haulType) const;
    // The skin of the current compatibility level, when it has one; on the grid, the medium-haul
    // taxiway blocks once the runway has that upgrade.
    void UpdateModelOnUpgrade();
    // Its points find their taxiway links again (the taxiway may come after the runway, and it
    // lays blocks later).
    void LinkToTaxiway();

private:
    rx::CompositeDisposable subscriptions_;
    bool twinSetUp_ = false;
};

}  // namespace airport
