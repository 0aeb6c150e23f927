/*
 * Moves a shop's takings on from day to day and sums replayed purchases per day.
 */
#include "simulation/EngineShop.h"

namespace airport {

void EngineShop::OnNewDay() {
    TotalRentEarned.SetValue(TotalRentEarned.Value() + RentEarnings());
    DailyCashEarned.SetValue(0);
    DailyCustomers.SetValue(0);
}

void EngineShop::MakeSimulationPurchase(int64_t time, int64_t money) {
    // The second modulo keeps the remainder from going negative, so times before zero also round
    // down: 90000 gives 86400, and -1 gives -86400.
    const int64_t dayStart = time - ((time % 86400) + 86400) % 86400;
    SimulationShopPurchases[dayStart] += money;
    SimulationShopPurchasesCount[dayStart] += 1;
}

void EngineShop::Reset() {
    EngineEquipment<airport::EquipmentInfo>::Reset();
    SimulationShopPurchases.clear();
    SimulationShopPurchasesCount.clear();
}

}  // namespace airport
