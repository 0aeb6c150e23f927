/*
 * Keeps a shop's customer counts, cash and rent up to date and copies them into its save row.
 * Purchases in play and in the offline simulation take separate paths: the first adds a customer
 * and raises the dirty flag, the second also books the income under its day. OnNewDay adds the
 * rent to its running total before it clears the day's figures.
 */
#include "game/simulation/core/EngineShop.h"

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/SpriteAtlas.h"
#include "platform/messenger/Messenger.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/UpgradeTexts.h"

namespace airport {

int32_t EngineShop::DailyCost() const {
    return UpgradeTexts::SaturatedAdd32(PAXServiceEngineEquipment<ShopInfo>::DailyCost(), StaffCharge());
}

int32_t EngineShop::UpgradeDailyCosts() const {
    // Without a passenger speed there are no bought levels to pay for.
    const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
    return speed ? speed->GetAdditionalDailyCosts() : 0;
}

void EngineShop::MakeInGamePurchase() {
    DailyCustomers.SetValue(DailyCustomers.Value() + 1);
    _isDirty = true;
}

void EngineShop::MakeSimulationPurchase(int64_t day) {
    // Read once, so that the day's entry and both cash counters grow by the same amount.
    const int64_t income = IncomeByPaxAmount();
    // A day not seen before starts at 0 in both maps: two purchases of 50 leave 100 here and a
    // count of 2.
    SimulationShopPurchases[day] += income;
    SimulationShopPurchasesCount[day] += 1;
    DailyCashEarned.SetValue(DailyCashEarned.Value() + income);
    TotalCashEarned.SetValue(TotalCashEarned.Value() + income);
    DailyCustomers.SetValue(DailyCustomers.Value() + 1);
}

void EngineShop::OnNewDay() {
    GiveDailyRent();
    ResetDailyValues();
}

void EngineShop::GiveDailyRent() {
    const int32_t rent = RentEarnings();
    // Booked before the broadcast, so a listener that reads the total finds this rent included.
    TotalRentEarned.SetValue(TotalRentEarned.Value() + rent);
    platform::Messenger::Broadcast<int32_t>(BroadcastEvents::DutyFreeRentEarned, rent);
}

// Clears the day's two counters only; the totals and the uncollected earnings carry on.
void EngineShop::ResetDailyValues() {
    DailyCashEarned.SetValue(0);
    DailyCustomers.SetValue(0);
}

std::string EngineShop::GetFormattedAttractiveness() const { return NumberFormat::Format(Attractiveness(), "P", CultureInfo::CurrentCulture()); }

std::string EngineShop::GetFormattedDailyCustomers() const {
    return NumberFormat::Format(DailyCustomers.Value()) + SpriteAtlasExtensions::ToSpriteTag(kPassengerSpriteKey, true);
}

void EngineShop::Reset() {
    PAXServiceEngineEquipment<ShopInfo>::Reset();
    SimulationShopPurchases.clear();
    SimulationShopPurchasesCount.clear();
}

// These match the extern declarations in the header, which keep other files from instantiating the
// same templates.
template class EngineBuildable<ShopInfo>;
template class EngineEquipment<ShopInfo>;
template class EngineEquipmentWithQueue<ShopInfo>;
template class PAXServiceEngineEquipment<ShopInfo>;

ShopRow EngineShop::SaveRow(const IEquipment& shop) const {
    return ShopRow(shop, TotalCashEarned.Value(), TotalRentEarned.Value(), DailyCustomers.Value(), UncollectedEarnings.Value());
}

}  // namespace airport
