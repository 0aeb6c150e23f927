/*
 * Fills a shop's configuration from the content pack or from code. Both ways apply the same
 * product test, so that StaffCharge in the header can multiply in 32 bits without a check of its
 * own.
 */
#include "game/data/config/ShopInfo.h"

#include <limits>
#include <stdexcept>

#include "game/data/config/ConfigReader.h"

namespace airport {

namespace {

// Multiplies in 64 bits so that the test itself cannot overflow. It tests only the upper limit, so
// callers refuse negatives themselves. At 100 per tile, 21,474,836 tiles pass (2,147,483,600) and
// 21,474,837 do not.
bool ProductFits(int32_t a, int32_t b) {
    return static_cast<int64_t>(a) * static_cast<int64_t>(b) <= std::numeric_limits<int32_t>::max();
}

}  // namespace

void ShopInfo::Read(ConfigReader& reader) {
    PAXServiceInfo::Read(reader);
    _attractiveness = reader.Float("attractiveness", Bound::Fraction);
    _incomeByPax.Read(reader, "incomeByPax", Bound::NonNegative);
    _tilesCount = reader.Int("tilesCount", 0, Bound::NonNegative);
    if (!ProductFits(_tilesCount, RentEarningPerTile)) reader.Fail("tilesCount", "the daily rent must fit in 32 bits");
    _staffCount = reader.Int("staffCount", 0, Bound::NonNegative);
    _costByStaff = reader.Int("costByStaff", 0, Bound::NonNegative);
    if (!ProductFits(_staffCount, _costByStaff)) reader.Fail("costByStaff", "the staff charge must fit in 32 bits");
}

void ShopInfo::SetShop(float attractiveness, FinancialOperationConfig incomeByPax, int32_t tilesCount, int32_t staffCount,
                       int32_t costByStaff) {
    // Tested before the first assignment, so a throw leaves the shop unchanged.
    if (tilesCount < 0 || staffCount < 0 || costByStaff < 0 || !ProductFits(tilesCount, RentEarningPerTile) ||
        !ProductFits(staffCount, costByStaff))
        throw std::invalid_argument("SetShop: counts and costs are not negative and their products fit in 32 bits");
    _attractiveness = attractiveness;
    _incomeByPax = incomeByPax;
    _tilesCount = tilesCount;
    _staffCount = staffCount;
    _costByStaff = costByStaff;
}

}  // namespace airport
