#pragma once
// The simulation twin of a worksite, an obstacle the player clears: it has no state of its own and
// answers its configuration's values. It has no upgrade to restore and no ledger id (its cost, if
// one is ever configured, is reported, not booked).
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/EngineWorksiteInfo.h"
#include "game/simulation/equipment/EngineEquipment.h"

namespace airport {

// Instantiated once, in EngineEquipmentTemplates.cpp.
extern template class EngineBuildable<EngineWorksiteInfo>;
extern template class EngineEquipment<EngineWorksiteInfo>;

class EngineWorksite : public EngineEquipment<EngineWorksiteInfo> {
public:
    EngineBuildableKind Kind() const override { return EngineBuildableKind::Worksite; }
    std::string TypeName() const override { return "EngineWorksite"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    int32_t UpgradeDailyCosts() const override { return 0; }
    // Nothing is restored, not even the speed upgrade.
    void RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) override { (void)row; }

    // The configuration's values; 0 (dollars, no link) before the configuration is set.
    int32_t UnlockLevel() const { return Config() ? Config()->UnlockLevel() : 0; }
    airport::CurrencyType CurrencyType() const { return Config() ? Config()->CurrencyType() : airport::CurrencyType::Dollar; }
    int32_t CurrencyAmount() const { return Config() ? Config()->CurrencyAmount() : 0; }
    int32_t DeliveryTimer() const { return Config() ? Config()->DeliveryTimer() : 0; }
    int32_t DeliveryAmount() const { return Config() ? Config()->DeliveryAmount() : 0; }
    // Its configuration; null before it is set.
    const EngineWorksiteInfo* WorksiteInfo() const { return Config(); }
    // The worksite this one is linked to; null when none.
    const EngineWorksiteInfo* LinkedWorksite() const { return Config() ? Config()->LinkedToWorksite() : nullptr; }
};

}  // namespace airport
