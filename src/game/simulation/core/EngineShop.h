#pragma once
// A shop's simulation twin: a passenger service of the gate area with its money. In play a
// customer only counts (the placed shop adds the income to the uncollected earnings); in the
// offline simulation each purchase books its income per day in two maps that the daily
// processing reads. Each new game day books the rent of the shop's tiles and starts the day's
// takings again. IsDirty tells the save code that values changed since they were last saved.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/config/ShopInfo.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/equipment/PAXServiceEngineEquipment.h"

namespace airport {

class IEquipment;
class ShopRow;

// Instantiated once, in EngineShop.cpp.
extern template class EngineBuildable<ShopInfo>;
extern template class EngineEquipment<ShopInfo>;
extern template class EngineEquipmentWithQueue<ShopInfo>;
extern template class PAXServiceEngineEquipment<ShopInfo>;

class EngineShop : public PAXServiceEngineEquipment<ShopInfo> {
public:
    static constexpr int32_t RentEarningPerTile = ShopInfo::RentEarningPerTile;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::Shop; }
    std::string TypeName() const override { return "EngineShop"; }
    // The shop's "shop" row: the equipment columns of its scene object and this twin's earnings.
    ShopRow SaveRow(const IEquipment& shop) const;
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }

    // The configuration's values (neutral ones without configuration).
    float Attractiveness() const { return Config() ? Config()->Attractiveness() : 0.0f; }
    // The income of one purchase (0 without configuration).
    int64_t IncomeByPaxAmount() const { return Config() ? Config()->IncomeByPax().Value() : 0; }
    int32_t TilesCount() const { return Config() ? Config()->TilesCount() : 0; }
    int32_t StaffCount() const { return Config() ? Config()->StaffCount() : 0; }
    int32_t StaffCharge() const { return Config() ? Config()->StaffCharge() : 0; }

    int32_t RentEarnings() const { return TilesCount() * RentEarningPerTile; }
    // The base daily cost with the upgrades, plus the staff.
    int32_t DailyCost() const override;
    // The bought levels of its passenger speed.
    int32_t UpgradeDailyCosts() const override;

    // One more customer today, bought by a passenger in play.
    void MakeInGamePurchase();
    // One purchase of the offline simulation on the day keyed `day` (its 00:00:00 game time).
    void MakeSimulationPurchase(int64_t day);
    // The rent, then a new day of takings.
    void OnNewDay();
    // Earns the rent and announces it ("Duty Free Rent Earned", the rent as a 32-bit integer).
    void GiveDailyRent();
    void ResetDailyValues();
    bool IsDirty() const { return _isDirty; }
    void SetClean() { _isDirty = false; }

    // "12.50 %"-style (the "P" format) / "<customers><passenger icon>".
    std::string GetFormattedAttractiveness() const;
    std::string GetFormattedDailyCustomers() const;

    // The queued-equipment reset, nobody inside, and both offline maps emptied (a replay that
    // left the counts would give the next one's daily processing customers without their cash).
    void Reset() override;

    rx::ReactiveProperty<int64_t> DailyCashEarned{0};
    rx::ReactiveProperty<int64_t> TotalCashEarned{0};
    rx::ReactiveProperty<int64_t> TotalRentEarned{0};
    rx::ReactiveProperty<int64_t> DailyCustomers{0};
    // Kept by the placed shop.
    rx::ReactiveProperty<int64_t> UncollectedEarnings{0};
    std::map<int64_t, int64_t> SimulationShopPurchases;
    std::map<int64_t, int64_t> SimulationShopPurchasesCount;

private:
    bool _isDirty = false;
};

}  // namespace airport
