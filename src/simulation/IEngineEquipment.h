#pragma once
// A placed piece of equipment in the simulation: it pays its daily costs (one or more dollar
// operations a day) and may wear out. Its kind's simulation fills in the figures.
#include <cstdint>
#include <vector>

#include "save/rows/FinancialOperationRow.h"
#include "simulation/IEngineBuildable.h"

namespace airport {

class IEngineEquipment : public IEngineBuildable {
public:
    static constexpr const char* kBuildableDailyCostCategory = "BuildableDailyCost";

    // The configured daily cost plus bought upgrades plus repairs; 0 in the base.
    virtual int32_t TotalDailyCost() const { return 0; }
    // As a rule one dollar operation of category BuildableDailyCost worth TotalDailyCost, dated time.
    virtual std::vector<FinancialOperationRow> DailyCostFinancialOperations(int64_t time) const;
    virtual bool CanWearOut() const { return false; }
    virtual void SaveCurrentWear() {}
    virtual void SaveCurrentWearResistance() {}
    // The operation id of the base's single daily-cost operation.
    virtual std::string DailyCostOperationId() const { return "BuildableDailyCost"; }
};

}  // namespace airport
