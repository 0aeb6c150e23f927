/*
 * Builds the default daily cost operation from virtual calls, so a kind can override its parts.
 */
#include "simulation/IEngineEquipment.h"

namespace airport {

std::vector<FinancialOperationRow> IEngineEquipment::DailyCostFinancialOperations(int64_t time) const {
    return {FinancialOperationRow(DailyCostOperationId(), "Dollar", time, TotalDailyCost(), kBuildableDailyCostCategory)};
}

}  // namespace airport
