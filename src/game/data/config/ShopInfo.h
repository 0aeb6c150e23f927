#pragma once
// The configuration of a shop: a passenger service with an attractiveness, an income per
// customer, rented tiles and staff.
//
// Content-pack form (besides PAXServiceInfo's): "attractiveness" (0..1, required), "incomeByPax"
// (FinancialOperationConfig, amount >= 0, required), "tilesCount", "staffCount", "costByStaff"
// (>= 0, default 0). The daily rent (tiles × RentEarningPerTile) and the staff charge (staff ×
// cost) must stay within 32 bits.
#include <cstdint>

#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/config/PAXServiceInfo.h"

namespace airport {

class ShopInfo : public PAXServiceInfo {
public:
    // Dollars of rent a tile earns a day.
    static constexpr int32_t RentEarningPerTile = 100;

    float Attractiveness() const { return _attractiveness; }
    const FinancialOperationConfig& IncomeByPax() const { return _incomeByPax; }
    int32_t TilesCount() const { return _tilesCount; }
    int32_t StaffCount() const { return _staffCount; }
    int32_t CostByStaff() const { return _costByStaff; }
    int32_t StaffCharge() const { return _staffCount * _costByStaff; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code (the same limits as at load; std::invalid_argument beyond them).
    void SetShop(float attractiveness, FinancialOperationConfig incomeByPax, int32_t tilesCount, int32_t staffCount, int32_t costByStaff);

private:
    float _attractiveness = 0.0f;
    FinancialOperationConfig _incomeByPax;
    int32_t _tilesCount = 0;
    int32_t _staffCount = 0;
    int32_t _costByStaff = 0;
};

}  // namespace airport
