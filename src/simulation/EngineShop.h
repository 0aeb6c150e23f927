#pragma once
// A shop's simulation twin, as far as the daily processing and the replay use it: its rent, its
// daily and total earnings and the purchases the offline replay made in it per day.
#include <cstdint>
#include <map>

#include "rx/ReactiveProperty.h"
#include "foundation/config/EquipmentInfo.h"
#include "simulation/equipment/EngineEquipment.h"

namespace airport {

class EngineShop : public EngineEquipment<EquipmentInfo> {
public:
    static constexpr int32_t RentEarningPerTile = 100;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::Shop; }
    std::string TypeName() const override { return "EngineShop"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override { return SameKindInRegistry(); }
    // The bought levels of its passenger speed (its staff charge comes with the shop's configuration).
    int32_t UpgradeDailyCosts() const override {
        const EngineEquipmentSpeed* speed = EngineEquipmentPAXSpeed();
        return speed ? speed->GetAdditionalDailyCosts() : 0;
    }

    int32_t TileCount() const { return _tileCount; }
    void SetTileCount(int32_t tiles) { _tileCount = tiles; }
    int32_t RentEarnings() const { return _tileCount * RentEarningPerTile; }
    // Books the day's rent and starts a new day of takings.
    void OnNewDay();
    // Records one offline purchase of the given money on the day of time (keyed by its 00:00:00).
    void MakeSimulationPurchase(int64_t time, int64_t money);
    void Reset() override;

    rx::ReactiveProperty<int64_t> DailyCashEarned{0};
    rx::ReactiveProperty<int64_t> DailyCustomers{0};
    rx::ReactiveProperty<int64_t> TotalCashEarned{0};
    rx::ReactiveProperty<int64_t> TotalRentEarned{0};
    rx::ReactiveProperty<int64_t> UncollectedEarnings{0};
    std::map<int64_t, int64_t> SimulationShopPurchases;
    std::map<int64_t, int64_t> SimulationShopPurchasesCount;

private:
    int32_t _tileCount = 0;
};

}  // namespace airport
